/* Replaying mouse and keyboard input as steps taken when the queue is idle. */
#include "host_replay.h"

#include <vector>

/* One step: the window brought to the front (when activate), the cursor
 * moved (when moveCursor), then the inputs sent, one SendInput call each;
 * the next step comes pause milliseconds later at the earliest. */
struct ReplayStep {
    HWND activate;
    bool moveCursor;
    POINT cursor; /* screen coordinates */
    std::vector<INPUT> inputs;
    DWORD pause;
};

struct ModifierKey {
    unsigned modifier;
    WORD key;
};

/* In the order they are pressed; released the other way round. */
static const ModifierKey modifierKeys[] = {
    {REPLAY_CTRL, VK_CONTROL},
    {REPLAY_ALT, VK_MENU},
    {REPLAY_SHIFT, VK_SHIFT},
};

struct ButtonEvents {
    DWORD down, up;
    DWORD data; /* mouseData: which X button */
    WORD key;   /* its virtual key, for the record of what is held */
};

static const ButtonEvents buttonEvents[] = {
    /* REPLAY_LEFT */   {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 0, VK_LBUTTON},
    /* REPLAY_RIGHT */  {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 0, VK_RBUTTON},
    /* REPLAY_MIDDLE */ {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, 0, VK_MBUTTON},
    /* REPLAY_X1 */     {MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON1, VK_XBUTTON1},
};

/* --- making steps --- */

/* The keys of the block between the letters and the number pad, which share
 * their scan codes with the pad's and are told apart by the extended flag. */
static bool isExtendedKey(WORD key)
{
    static const WORD extended[] = {VK_INSERT, VK_DELETE, VK_HOME, VK_END, VK_PRIOR,
                                    VK_NEXT,   VK_LEFT,   VK_RIGHT, VK_UP, VK_DOWN};
    for (WORD candidate : extended)
        if (candidate == key)
            return true;
    return false;
}

static INPUT keyInput(WORD key, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = (WORD)MapVirtualKeyA(key, MAPVK_VK_TO_VSC);
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (isExtendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

static INPUT characterInput(wchar_t character, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = character;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

static INPUT mouseInput(DWORD flags, DWORD data)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = data;
    return input;
}

static void addModifiers(std::vector<INPUT>* inputs, unsigned modifiers, bool up)
{
    size_t count = sizeof modifierKeys / sizeof modifierKeys[0];
    for (size_t i = 0; i < count; i++) {
        const ModifierKey& row = modifierKeys[up ? count - 1 - i : i];
        if (modifiers & row.modifier)
            inputs->push_back(keyInput(row.key, up));
    }
}

static ReplayStep cursorStep(POINT screen)
{
    return ReplayStep{NULL, true, screen, {}, 0};
}

static ReplayStep inputStep(const std::vector<INPUT>& inputs)
{
    return ReplayStep{NULL, false, {0, 0}, inputs, 0};
}

static ReplayStep activateStep(HWND window)
{
    return ReplayStep{window, false, {0, 0}, {}, 0};
}

static ReplayStep pauseStep(DWORD milliseconds)
{
    return ReplayStep{NULL, false, {0, 0}, {}, milliseconds};
}

/* --- where input may go --- */

static std::string pointText(POINT point)
{
    return std::to_string(point.x) + " " + std::to_string(point.y);
}

static bool onScreen(POINT screen)
{
    int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return screen.x >= left && screen.x < left + GetSystemMetrics(SM_CXVIRTUALSCREEN) && screen.y >= top &&
           screen.y < top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
}

static bool insideRectangle(const RECT& frame, POINT point)
{
    return point.x >= 0 && point.y >= 0 && point.x < frame.right - frame.left && point.y < frame.bottom - frame.top;
}

/* Inside the window's region; a window without one is all region. */
static bool insideRegion(HWND window, POINT point)
{
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    int kind = GetWindowRgn(window, region);
    bool inside = (kind != SIMPLEREGION && kind != COMPLEXREGION) || PtInRegion(region, point.x, point.y);
    DeleteObject(region);
    return inside;
}

/* The point in screen coordinates; false, saying why, when the input would
 * not reach the window there. A drag's end (mustHit false) needs only to be
 * on the screen. */
static bool screenPoint(HWND window, POINT point, bool mustHit, POINT* screen, std::string* problem)
{
    static const char beneath[] = ": the input would reach what lies beneath";
    RECT frame;
    if (!IsWindow(window) || !GetWindowRect(window, &frame)) {
        *problem = "there is no window to give the input to";
        return false;
    }
    *screen = POINT{frame.left + point.x, frame.top + point.y};
    if (mustHit && !IsWindowVisible(window)) {
        *problem = std::string("the window is hidden") + beneath;
        return false;
    }
    if (mustHit && !insideRectangle(frame, point)) {
        *problem = "the point " + pointText(point) + " lies outside the window (" +
                   std::to_string(frame.right - frame.left) + " x " + std::to_string(frame.bottom - frame.top) +
                   ")" + beneath;
        return false;
    }
    if (mustHit && !insideRegion(window, point)) {
        *problem = "the point " + pointText(point) + " lies outside the window's shape, in a gap of its region" +
                   beneath;
        return false;
    }
    if (!onScreen(*screen)) {
        *problem = "the point " + pointText(point) + " lies off the screen (the window is at " +
                   pointText(POINT{frame.left, frame.top}) + ")";
        return false;
    }
    return true;
}

/* --- double clicks ---
 * The system makes a double click of a press of the button that went down
 * last, near where it did, within the double-click time. */

struct LastPress {
    bool known;
    DWORD buttonDown; /* its MOUSEEVENTF_ flag */
    POINT screen;
    DWORD tick;
};

static LastPress lastPress;

static void notePress(const INPUT& input)
{
    for (const ButtonEvents& row : buttonEvents)
        if (input.type == INPUT_MOUSE && (input.mi.dwFlags & row.down)) {
            lastPress.known = true;
            lastPress.buttonDown = row.down;
            GetCursorPos(&lastPress.screen);
            lastPress.tick = GetTickCount();
        }
}

/* How long a press of this button at screen must wait to be a single one. */
static DWORD doubleClickWait(const ButtonEvents& button, POINT screen)
{
    enum { MARGIN_MS = 50 }; /* the system dates input a little after the call that gave it */
    if (!lastPress.known || lastPress.buttonDown != button.down ||
        labs(screen.x - lastPress.screen.x) > GetSystemMetrics(SM_CXDOUBLECLK) / 2 ||
        labs(screen.y - lastPress.screen.y) > GetSystemMetrics(SM_CYDOUBLECLK) / 2)
        return 0;
    DWORD since = GetTickCount() - lastPress.tick, needed = GetDoubleClickTime() + MARGIN_MS;
    return since < needed ? needed - since : 0;
}

/* --- taking steps ---
 * Wine takes the keyboard state afresh from the X server whenever the
 * pointer enters one of its windows (every cursor move does) or a window
 * gets the focus; the X server knows nothing of keys given by SendInput, so
 * modifiers held then read as released soon after. While modifiers are held,
 * a move or an activation therefore waits at once for that resync and
 * presses them again (so the move's own messages see them held), and every
 * step is followed by a few quiet ticks in which a modifier found released
 * is pressed again; the next step comes once the state has stayed as given
 * for those ticks. */

enum { SETTLE_TICKS = 3 };

struct ReplayRun {
    const std::vector<ReplayStep>* steps;
    size_t next;            /* the step the next tick takes */
    int settle;             /* quiet ticks still to wait before it */
    DWORD resumeAt;         /* and the tick count it waits for, after a pause */
    bool finished;          /* every step taken and its messages handled, or failed */
    bool failed;
    std::vector<WORD> held; /* keys and buttons pressed and not yet released, in order */
};

static ReplayRun run;

static bool isModifierKey(WORD key)
{
    for (const ModifierKey& row : modifierKeys)
        if (row.key == key)
            return true;
    return false;
}

static WORD heldKey(const INPUT& input, bool* up)
{
    if (input.type == INPUT_KEYBOARD) {
        *up = (input.ki.dwFlags & KEYEVENTF_KEYUP) != 0;
        return (input.ki.dwFlags & KEYEVENTF_UNICODE) ? 0 : input.ki.wVk;
    }
    for (const ButtonEvents& row : buttonEvents)
        if (input.mi.dwFlags & (row.down | row.up)) {
            *up = (input.mi.dwFlags & row.up) != 0;
            return row.key;
        }
    return 0;
}

static void noteHeld(const INPUT& input)
{
    bool up = false;
    WORD key = heldKey(input, &up);
    if (key == 0)
        return;
    for (size_t i = 0; i < run.held.size(); i++)
        if (run.held[i] == key)
            run.held.erase(run.held.begin() + i--);
    if (!up)
        run.held.push_back(key);
}

static bool send(const INPUT& input)
{
    INPUT copy = input;
    return SendInput(1, &copy, sizeof copy) == 1;
}

static bool anyModifierHeld(void)
{
    for (WORD key : run.held)
        if (isModifierKey(key))
            return true;
    return false;
}

/* Presses again the held modifiers that read as released; true when there
 * was one. */
static bool pressDroppedModifiers(void)
{
    bool dropped = false;
    for (WORD key : run.held)
        if (isModifierKey(key) && !(GetAsyncKeyState(key) & 0x8000)) {
            send(keyInput(key, false));
            dropped = true;
        }
    return dropped;
}

/* Right after the cursor moved or a window was activated, before the
 * messages that caused come round: waits (a little, busily) for the resync
 * that follows, and presses the modifiers again, so the move's own messages
 * see them held. Reading the key state lets Wine take the X events in. */
static void awaitResync(void)
{
    enum { WAIT_MS = 50 };
    DWORD start = GetTickCount();
    MSG ignored;
    while (anyModifierHeld() && GetTickCount() - start < WAIT_MS) {
        PeekMessageA(&ignored, NULL, WM_NULL, WM_NULL, PM_NOREMOVE | PM_NOYIELD);
        if (pressDroppedModifiers())
            return;
        Sleep(1);
    }
}

static bool takeStep(const ReplayStep& step)
{
    if (step.activate && GetForegroundWindow() != step.activate) {
        SetForegroundWindow(step.activate); /* may be refused; the click still goes where it goes */
        awaitResync();
    }
    if (step.moveCursor) {
        POINT before = {};
        GetCursorPos(&before);
        if (!SetCursorPos(step.cursor.x, step.cursor.y))
            return false;
        if (before.x != step.cursor.x || before.y != step.cursor.y)
            awaitResync();
    }
    for (const INPUT& input : step.inputs) {
        if (!send(input))
            return false;
        noteHeld(input);
        notePress(input);
    }
    if (step.pause)
        run.resumeAt = GetTickCount() + step.pause;
    return true;
}

static INPUT releaseInput(WORD key)
{
    for (const ButtonEvents& row : buttonEvents)
        if (row.key == key)
            return mouseInput(row.up, row.data);
    return keyInput(key, true);
}

/* Whatever an action pressed and did not release, last pressed first. */
static void releaseHeld(void)
{
    while (!run.held.empty()) {
        send(releaseInput(run.held.back()));
        run.held.pop_back();
    }
}

static void CALLBACK onReplayTick(HWND, UINT, UINT_PTR, DWORD)
{
    if (run.finished || run.steps == NULL)
        return;
    if (anyModifierHeld() && pressDroppedModifiers()) {
        run.settle = SETTLE_TICKS;
        return;
    }
    if (run.settle > 0) {
        run.settle--;
        return;
    }
    if ((LONG)(GetTickCount() - run.resumeAt) < 0)
        return;
    if (run.next == run.steps->size()) {
        run.finished = true; /* the queue ran dry after the last step */
        return;
    }
    if (!takeStep((*run.steps)[run.next++])) {
        run.failed = true;
        run.finished = true;
    }
    if (anyModifierHeld())
        run.settle = SETTLE_TICKS;
}

static bool runSteps(const std::vector<ReplayStep>& steps, std::string* problem)
{
    run = ReplayRun{&steps, 0, 0, GetTickCount(), false, false, {}};
    UINT_PTR timer = SetTimer(NULL, 0, USER_TIMER_MINIMUM, onReplayTick);
    bool quit = false;
    MSG message;
    while (!run.finished) {
        BOOL got = GetMessageA(&message, NULL, 0, 0);
        if (got <= 0) {
            quit = got == 0;
            break;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    KillTimer(NULL, timer);
    releaseHeld();
    bool done = run.finished && !run.failed;
    run = ReplayRun{};
    if (quit) {
        PostQuitMessage((int)message.wParam);
        *problem = "the host was told to quit";
    } else if (!done) {
        *problem = "the input could not be given (SendInput or SetCursorPos failed)";
    }
    return done;
}

/* Key and wheel input reach the focused window. */
static void bringToFront(HWND window)
{
    if (GetForegroundWindow() != window)
        SetForegroundWindow(window);
    HWND focus = GetFocus();
    if (focus != window && !IsChild(window, focus))
        SetFocus(window);
}

/* Keys go to whatever has the focus: the window must be shown and take it,
 * or they would reach another window. False, saying why, when it is not. */
static bool focusForKeys(HWND window, std::string* problem)
{
    if (!IsWindow(window)) {
        *problem = "there is no window to give the input to";
        return false;
    }
    if (!IsWindowVisible(window)) {
        *problem = "the window is hidden: the keys would reach another window";
        return false;
    }
    bringToFront(window);
    HWND focus = GetFocus();
    if (focus != window && !IsChild(window, focus)) {
        *problem = "the window did not take the keyboard focus: the keys would reach another window";
        return false;
    }
    return true;
}

/* The first steps of a mouse action: with modifiers, they go down first and
 * the window comes to the front, so that the resyncs of the keyboard state
 * that activation and the cursor's move bring are over before any button
 * goes down; then the cursor moves onto the point. */
static std::vector<ReplayStep> approach(HWND window, POINT screen, unsigned modifiers)
{
    std::vector<INPUT> press;
    addModifiers(&press, modifiers, false);
    if (press.empty())
        return {cursorStep(screen)};
    return {inputStep(press), activateStep(window), cursorStep(screen)};
}

static void addRelease(std::vector<ReplayStep>* steps, unsigned modifiers)
{
    std::vector<INPUT> release;
    addModifiers(&release, modifiers, true);
    if (!release.empty())
        steps->push_back(inputStep(release));
}

/* --- actions --- */

bool hostReplayClick(HWND window, POINT point, ReplayButton button, int clicks, unsigned modifiers,
                     std::string* problem)
{
    POINT screen;
    if (!screenPoint(window, point, true, &screen, problem))
        return false;
    const ButtonEvents& events = buttonEvents[button];
    std::vector<ReplayStep> steps = approach(window, screen, modifiers);
    if (DWORD wait = doubleClickWait(events, screen))
        steps.push_back(pauseStep(wait));
    for (int i = 0; i < clicks; i++) {
        steps.push_back(inputStep({mouseInput(events.down, events.data)}));
        steps.push_back(inputStep({mouseInput(events.up, events.data)}));
    }
    addRelease(&steps, modifiers);
    return runSteps(steps, problem);
}

bool hostReplayDrag(HWND window, POINT from, POINT to, unsigned modifiers, std::string* problem)
{
    enum { MOVES = 5 }; /* small steps, as a hand moves the mouse */
    POINT start, end;
    if (!screenPoint(window, from, true, &start, problem) || !screenPoint(window, to, false, &end, problem))
        return false;
    std::vector<ReplayStep> steps = approach(window, start, modifiers);
    if (DWORD wait = doubleClickWait(buttonEvents[REPLAY_LEFT], start))
        steps.push_back(pauseStep(wait));
    steps.push_back(inputStep({mouseInput(MOUSEEVENTF_LEFTDOWN, 0)}));
    for (int i = 1; i <= MOVES; i++)
        steps.push_back(cursorStep(POINT{start.x + (end.x - start.x) * i / MOVES, start.y + (end.y - start.y) * i / MOVES}));
    steps.push_back(inputStep({mouseInput(MOUSEEVENTF_LEFTUP, 0)}));
    addRelease(&steps, modifiers);
    return runSteps(steps, problem);
}

bool hostReplayWheel(HWND window, POINT point, int notches, unsigned modifiers, std::string* problem)
{
    POINT screen;
    if (!screenPoint(window, point, true, &screen, problem))
        return false;
    bringToFront(window);
    std::vector<ReplayStep> steps = approach(window, screen, modifiers);
    int direction = notches < 0 ? -1 : 1;
    for (int i = 0; i < notches * direction; i++)
        steps.push_back(inputStep({mouseInput(MOUSEEVENTF_WHEEL, (DWORD)(direction * WHEEL_DELTA))}));
    addRelease(&steps, modifiers);
    return runSteps(steps, problem);
}

bool hostReplayTyping(HWND window, const std::wstring& text, std::string* problem)
{
    if (!focusForKeys(window, problem))
        return false;
    std::vector<ReplayStep> steps;
    for (wchar_t character : text)
        steps.push_back(inputStep({characterInput(character, false), characterInput(character, true)}));
    return runSteps(steps, problem);
}

bool hostReplayChord(HWND window, unsigned modifiers, WORD virtualKey, std::string* problem)
{
    if (!focusForKeys(window, problem))
        return false;
    std::vector<INPUT> press;
    addModifiers(&press, modifiers, false);
    std::vector<ReplayStep> steps;
    if (!press.empty())
        steps.push_back(inputStep(press));
    steps.push_back(inputStep({keyInput(virtualKey, false), keyInput(virtualKey, true)}));
    addRelease(&steps, modifiers);
    return runSteps(steps, problem);
}

bool hostReplayPause(DWORD milliseconds, std::string* problem)
{
    return runSteps({pauseStep(milliseconds)}, problem);
}
