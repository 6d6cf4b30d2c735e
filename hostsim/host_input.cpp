/* The input box of live menus: built from plain controls, run by a local
 * modal loop. */
#include "host_input.h"

#include <windows.h>

#include <stdio.h>

#include "host/host_api.h"
#include "host_registry.h"
#include "host_strings.h"
#include "util/bounded_text.h"

const char HOST_INPUT_CLASS[] = "StandInHostInput";

static const char BOX_CAPTION[] = "Blackbox";

/* Client-area layout, in pixels: prompt above the edit field, buttons below
 * at the right. */
enum {
    BOX_CLIENT_WIDTH = 320,
    BOX_MARGIN = 10,
    PROMPT_HEIGHT = 32,
    EDIT_TOP = BOX_MARGIN + PROMPT_HEIGHT + 4,
    EDIT_HEIGHT = 22,
    BUTTON_WIDTH = 80,
    BUTTON_HEIGHT = 24,
    BUTTON_GAP = 8,
    BUTTON_TOP = EDIT_TOP + EDIT_HEIGHT + BOX_MARGIN,
    BOX_CLIENT_HEIGHT = BUTTON_TOP + BUTTON_HEIGHT + BOX_MARGIN
};

static const DWORD BOX_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU;
static const DWORD BOX_EX_STYLE = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST;

struct InputBox {
    HWND edit;
    bool finished;           /* OK or Cancel was given, or the box went away */
    bool accepted;           /* it was OK */
    char entered[TEXT_SIZE]; /* the edit field's text when OK was given */
};

/* --- numbers --- */

/* What a user typed into the box: blanks around the number are forgiven,
 * since an edit field hides them; anything else makes no number. Its range
 * is settled after, by clamping, as the caller says. */
static bool readEnteredNumber(const char* text, long long* number)
{
    const char* cursor = hostTextOrEmpty(text);
    while (hostIsWordBlank(*cursor))
        cursor++;
    cursor = hostReadDecimal(cursor, number);
    if (cursor == NULL)
        return false;
    while (hostIsWordBlank(*cursor))
        cursor++;
    return *cursor == '\0';
}

void hostSettleMenuNumber(const char* entered, const char* current, int minimum, int maximum,
                          char* answer, size_t size)
{
    long long number = 0;
    if (!readEnteredNumber(entered, &number)) {
        hostCopyText(answer, size, current);
        return;
    }
    if (number < minimum)
        number = minimum;
    if (number > maximum)
        number = maximum;
    if (answer && size > 0)
        snprintf(answer, size, "%d", (int)number);
}

/* --- the window --- */

static void finishBox(InputBox* box, bool accepted)
{
    if (box == NULL || box->finished)
        return;
    box->finished = true;
    box->accepted = accepted;
    if (accepted)
        GetWindowTextA(box->edit, box->entered, (int)dimof(box->entered));
}

static LRESULT CALLBACK inputBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA, (LONG_PTR)((CREATESTRUCTA*)lParam)->lpCreateParams);
    InputBox* box = (InputBox*)GetWindowLongPtrA(window, GWLP_USERDATA);
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
        return finishBox(box, LOWORD(wParam) == IDOK), 0;
    if (message == WM_CLOSE)
        return finishBox(box, false), 0;
    if (message == WM_DESTROY)
        return finishBox(box, false), 0; /* destroyed with its owner: nothing was entered */
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && box && box->edit)
        return SetFocus(box->edit), 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

static void registerBoxClass(void)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = inputBoxProc;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = HOST_INPUT_CLASS;
    RegisterClassA(&windowClass); /* fails harmlessly when already registered */
}

/* The box's frame rectangle for the fixed client size, centred on the work
 * area of the monitor the cursor is on. */
static RECT boxFrameOnCursorMonitor(void)
{
    RECT frame = {0, 0, BOX_CLIENT_WIDTH, BOX_CLIENT_HEIGHT};
    AdjustWindowRectEx(&frame, BOX_STYLE, FALSE, BOX_EX_STYLE);
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    POINT cursor = {};
    GetCursorPos(&cursor);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    int left = (work.left + work.right - width) / 2, top = (work.top + work.bottom - height) / 2;
    return RECT{left, top, left + width, top + height};
}

static HWND addControl(HWND box, const char* className, const char* text, int id, DWORD style,
                       int x, int y, int width, int height)
{
    HWND control = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                                   box, (HMENU)(INT_PTR)id, GetModuleHandleA(NULL), NULL);
    SendMessageA(control, WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), FALSE);
    return control;
}

static void addControls(HWND window, InputBox* box, const char* prompt, const char* initial, size_t limit)
{
    const int inner = BOX_CLIENT_WIDTH - 2 * BOX_MARGIN;
    const int cancelLeft = BOX_CLIENT_WIDTH - BOX_MARGIN - BUTTON_WIDTH;
    const int okLeft = cancelLeft - BUTTON_GAP - BUTTON_WIDTH;
    addControl(window, "STATIC", prompt, HOST_INPUT_PROMPT_ID, SS_LEFT | SS_NOPREFIX,
               BOX_MARGIN, BOX_MARGIN, inner, PROMPT_HEIGHT);
    box->edit = addControl(window, "EDIT", initial, HOST_INPUT_EDIT_ID, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                           BOX_MARGIN, EDIT_TOP, inner, EDIT_HEIGHT);
    addControl(window, "BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON,
               okLeft, BUTTON_TOP, BUTTON_WIDTH, BUTTON_HEIGHT);
    addControl(window, "BUTTON", "Cancel", IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON,
               cancelLeft, BUTTON_TOP, BUTTON_WIDTH, BUTTON_HEIGHT);
    SendMessageA(box->edit, EM_SETLIMITTEXT, (WPARAM)limit, 0);
    SendMessageA(box->edit, EM_SETSEL, 0, -1);
}

/* Runs until the box is answered or gone. A WM_QUIT ends it as Cancel and is
 * handed on to the caller's loop. */
static void runModalLoop(HWND window, InputBox* box)
{
    MSG message;
    while (!box->finished) {
        BOOL got = GetMessageA(&message, NULL, 0, 0);
        if (got <= 0) {
            if (got == 0)
                PostQuitMessage((int)message.wParam);
            finishBox(box, false);
            break;
        }
        if (!IsDialogMessageA(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

static void formatPrompt(char* prompt, size_t size, const char* title, bool integer, int minimum, int maximum)
{
    if (integer)
        snprintf(prompt, size, "%s (%d to %d)", title ? title : "", minimum, maximum);
    else
        hostCopyText(prompt, size, title);
}

bool hostAskMenuInput(const char* title, const char* initial, bool integer, int minimum, int maximum,
                      char* answer, size_t size)
{
    hostCopyText(answer, size, "");
    InputBox box = {}; /* on the stack: a box may open while another waits (a popup shown meanwhile) */
    char prompt[TEXT_SIZE];
    formatPrompt(prompt, sizeof prompt, title, integer, minimum, maximum);
    size_t limit = (size > 1 && size < dimof(box.entered) ? size : dimof(box.entered)) - 1;

    registerBoxClass();
    HWND owner = hostCoreWindow();
    RECT frame = boxFrameOnCursorMonitor();
    HWND window = CreateWindowExA(BOX_EX_STYLE, HOST_INPUT_CLASS, BOX_CAPTION, BOX_STYLE, frame.left, frame.top,
                                  frame.right - frame.left, frame.bottom - frame.top, owner, NULL,
                                  GetModuleHandleA(NULL), &box);
    if (window == NULL)
        return false;
    addControls(window, &box, prompt, initial ? initial : "", limit);
    BOOL ownerWasDisabled = EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    runModalLoop(window, &box);
    if (!ownerWasDisabled)
        EnableWindow(owner, TRUE); /* before the box goes, so that activation can return to it */
    DestroyWindow(window);

    if (!box.accepted)
        return false;
    if (integer)
        hostSettleMenuNumber(box.entered, initial, minimum, maximum, answer, size);
    else
        hostCopyText(answer, size, box.entered);
    return true;
}
