/* The input box answerer (input_box_answerer.h), shared by the host's tests
 * and the end-to-end tests that answer the live menus' boxes. */
#include "input_box_answerer.h"

#include "host_answers.h"
#include "host_core.h"
#include "host_input.h"

namespace {

enum { RESCUE_TICKS = 50 /* of 100 ms */ };

// One shared instance, because the activation and timer callbacks take no context argument; hence
// only one set of answers is in force at a time.
struct Answerer {
    UINT_PTR rescueTimer; /* a thread timer: the modal loop dispatches it as any message */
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
    // Must come before the selection and focus are read, since GetFocus reports no focus in the
    // box while another program is in front.
    if (GetActiveWindow() != box)
        SetForegroundWindow(box); /* another program came to the front meanwhile */
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    seen->caption = windowText(box);
    seen->prompt = windowText(GetDlgItem(box, HOST_INPUT_PROMPT_ID));
    seen->initial = windowText(edit);
    // An empty field passes too: start, end and size are all 0.
    seen->allSelected = start == 0 && end == seen->initial.size();
    seen->editFocused = GetFocus() == edit;
    seen->ownerIsHost = owner == GetBBWnd();
    seen->ownerDisabled = owner != NULL && !IsWindowEnabled(owner);
    GetWindowRect(box, &seen->frame);
}

// Everything is posted, not sent, so the box's modal loop handles it after answerBox has returned.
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
    // Set before readBox, whose SetForegroundWindow may activate the box again and lead to a
    // second call for it.
    answerer.answered = box;
    answerer.ticks = 0;
    readBox(box, &answerer.seen);
    answerer.seen.boxes++;
    // Typed only after readBox has recorded the prefilled text. An empty string clears the field,
    // while NULL leaves it alone.
    if (answerer.typeText)
        SetWindowTextA(GetDlgItem(box, HOST_INPUT_EDIT_ID), answerer.text.c_str());
    act(box, answerer.action);
}

void CALLBACK rescueUnansweredBox(HWND, UINT, UINT_PTR, DWORD)
{
    // 50 ticks of 100 ms make five seconds, counted from the start, the last answer or the last
    // expiry.
    if (++answerer.ticks < RESCUE_TICKS)
        return;
    HWND box = FindWindowA(HOST_INPUT_CLASS, NULL);
    if (box) {
        answerer.seen.rescued = true;
        PostMessageA(box, WM_CLOSE, 0, 0);
    }
    answerer.ticks = 0;
}

} // namespace

void answerInputBoxes(const char* text, InputBoxAction action)
{
    // Has to come first, as it wipes the whole answerer, including the fields set next.
    stopAnsweringInputBoxes();
    answerer.text = text ? text : "";
    answerer.typeText = text != NULL;
    answerer.action = action;
    hostWatchActivations(HOST_INPUT_CLASS, answerBox);
    // With no window, the system picks the timer id, so it must be kept for KillTimer.
    answerer.rescueTimer = SetTimer(NULL, 0, 100, rescueUnansweredBox);
}

InputBoxSeen stopAnsweringInputBoxes(void)
{
    hostStopWatchingActivations(answerBox);
    if (answerer.rescueTimer)
        KillTimer(NULL, answerer.rescueTimer);
    InputBoxSeen seen = answerer.seen;
    // Zeroes the timer id, so a repeated stop kills nothing, and forgets the answered handle,
    // which Windows may reuse for a later box.
    answerer = Answerer{};
    return seen;
}
