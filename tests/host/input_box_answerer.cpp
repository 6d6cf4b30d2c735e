/* The input box answerer (input_box_answerer.h), shared by the host's tests
 * and the end-to-end tests that answer the live menus' boxes. */
#include "input_box_answerer.h"

#include <string.h>

#include "host_core.h"
#include "host_input.h"

namespace {

enum {
    MSG_BOX_UP = WM_APP + 7, /* wParam: the box, activated and about to be answered */
    RESCUE_TIMER = 1,
    RESCUE_TICKS = 50        /* of 100 ms */
};

const char ANSWERER_CLASS[] = "HostInputTestAnswerer";

struct Answerer {
    HHOOK hook;
    HWND window;
    std::string text;
    bool typeText;
    InputBoxAction action;
    HWND answered; /* the box last answered, so that a reactivation is not answered twice */
    int ticks;     /* since the last answer */
    InputBoxSeen seen;
} answerer;

std::string windowText(HWND window)
{
    char text[4096] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

void readBox(HWND box, InputBoxSeen* seen)
{
    HWND edit = GetDlgItem(box, HOST_INPUT_EDIT_ID);
    HWND owner = GetWindow(box, GW_OWNER);
    if (GetActiveWindow() != box)
        SetForegroundWindow(box); /* another program came to the front meanwhile */
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    seen->caption = windowText(box);
    seen->prompt = windowText(GetDlgItem(box, HOST_INPUT_PROMPT_ID));
    seen->initial = windowText(edit);
    seen->allSelected = start == 0 && end == seen->initial.size();
    seen->editFocused = GetFocus() == edit;
    seen->ownerIsHost = owner == GetBBWnd();
    seen->ownerDisabled = owner != NULL && !IsWindowEnabled(owner);
    GetWindowRect(box, &seen->frame);
}

void act(HWND box, InputBoxAction action)
{
    HWND edit = GetDlgItem(box, HOST_INPUT_EDIT_ID);
    if (action == CLICK_OK)
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(box, IDOK));
    else if (action == CLICK_CANCEL)
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)GetDlgItem(box, IDCANCEL));
    else if (action == PRESS_ENTER || action == PRESS_ESCAPE)
        PostMessageA(edit, WM_KEYDOWN, action == PRESS_ENTER ? VK_RETURN : VK_ESCAPE, 1);
    else if (action == CLOSE_BOX)
        PostMessageA(box, WM_CLOSE, 0, 0);
    else
        PostQuitMessage(3);
}

void answerBox(HWND box)
{
    if (box == answerer.answered || !IsWindow(box))
        return;
    answerer.answered = box;
    answerer.ticks = 0;
    readBox(box, &answerer.seen);
    answerer.seen.boxes++;
    if (answerer.typeText)
        SetWindowTextA(GetDlgItem(box, HOST_INPUT_EDIT_ID), answerer.text.c_str());
    act(box, answerer.action);
}

void rescueUnansweredBox(void)
{
    if (++answerer.ticks < RESCUE_TICKS)
        return;
    HWND box = FindWindowA(HOST_INPUT_CLASS, NULL);
    if (box) {
        answerer.seen.rescued = true;
        PostMessageA(box, WM_CLOSE, 0, 0);
    }
    answerer.ticks = 0;
}

LRESULT CALLBACK answererProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_BOX_UP)
        return answerBox((HWND)wParam), 0;
    if (message == WM_TIMER && wParam == RESCUE_TIMER)
        return rescueUnansweredBox(), 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK watchActivations(int code, WPARAM wParam, LPARAM lParam)
{
    char className[64] = "";
    if (code == HCBT_ACTIVATE && GetClassNameA((HWND)wParam, className, sizeof className) &&
        strcmp(className, HOST_INPUT_CLASS) == 0)
        PostMessageA(answerer.window, MSG_BOX_UP, wParam, 0);
    return CallNextHookEx(NULL, code, wParam, lParam);
}

} // namespace

void answerInputBoxes(const char* text, InputBoxAction action)
{
    stopAnsweringInputBoxes();
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = answererProc;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.lpszClassName = ANSWERER_CLASS;
    RegisterClassA(&windowClass);
    answerer.window = CreateWindowExA(0, ANSWERER_CLASS, "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL,
                                      windowClass.hInstance, NULL);
    answerer.text = text ? text : "";
    answerer.typeText = text != NULL;
    answerer.action = action;
    answerer.hook = SetWindowsHookExA(WH_CBT, watchActivations, NULL, GetCurrentThreadId());
    SetTimer(answerer.window, RESCUE_TIMER, 100, NULL);
}

InputBoxSeen stopAnsweringInputBoxes(void)
{
    if (answerer.hook)
        UnhookWindowsHookEx(answerer.hook);
    if (answerer.window)
        DestroyWindow(answerer.window);
    InputBoxSeen seen = answerer.seen;
    answerer = Answerer{};
    return seen;
}

