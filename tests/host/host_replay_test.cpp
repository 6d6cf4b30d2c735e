/* Real input replayed against a recording window of the test's own, through
 * script lines (host_script.h), as the command line and the plugin's tests
 * use them. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_core.h"
#include "host_script.h"
#include "real_input.h"
#include "test_files.h"

namespace {

// Runs script lines through hostRunScriptText against a small topmost popup window and checks what
// that window really received. The window procedure appends each message of interest to the global
// seen, together with the key state at that moment. The fixture's replay empties the list, runs
// one line and returns a copy, usually without mouse moves. Global switches change how the window
// reacts: it can pose as a caption, record key presses or ask the thread to quit. They are set
// back before each test, since the window procedure outlives any one fixture.
const char RECORDER_CLASS[] = "HostReplayTestRecorder";
// Screen position and size. Window points run from 0 0 to 299 199, so 300 or 200 is already
// outside.
const int RECORDER_LEFT = 900, RECORDER_TOP = 700, RECORDER_WIDTH = 300, RECORDER_HEIGHT = 200;
// PtInRect leaves out the right and bottom edges, so x 100 to 199 and y 0 to 29 count as caption.
const RECT CAPTION_AREA = {100, 0, 200, 30}; /* dragging here moves the window, while captionOn */

/* What the recorder saw while it handled one message. */
struct Seen {
    UINT message;
    POINT point;   /* window coordinates; the character code for WM_CHAR */
    // Kept raw, because the tests take several things from it: the X button and wheel delta in the
    // high word, the MK_ flags in the low word, or the virtual key.
    WPARAM wParam;
    // Sampled while the message is handled, so a modifier released too early by the host shows up
    // as false here even when the message's own flags still carry it.
    bool alt, ctrl, shift, left; /* GetAsyncKeyState in the handler */
};

// Global because the window procedure has no way to the fixture. Anyone who compares its contents
// must empty it first, as SetUp and replay do.
std::vector<Seen> seen;
// Off by default, so that tests counting messages after a key line see the characters alone.
bool keysOn;   /* key presses are recorded too */
// Not reset by SetUp; the test that reads it sets it to 0 itself.
int timerTicks; /* WM_TIMER messages handled */
bool captionOn;
bool quitOnPress; /* the thread is told to quit when the left button goes down */

// Decides which messages reach the list. Key releases are never recorded, whatever keysOn says.
bool isRecorded(UINT message)
{
    // The range holds down, up and double click of the left, right and middle button. Moves lie
    // just below it, the wheel and the X buttons just above, so they are named one by one.
    return (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) || message == WM_XBUTTONDOWN ||
           message == WM_XBUTTONUP || message == WM_XBUTTONDBLCLK || message == WM_MOUSEWHEEL ||
           message == WM_MOUSEMOVE || message == WM_CHAR ||
           (keysOn && (message == WM_KEYDOWN || message == WM_SYSKEYDOWN));
}

// Brings each message into one form, so that the tests can compare points in window coordinates
// whatever the message carried.
void record(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The casts to short keep the sign: a low word of 0xFFFB is -5, not 65531. Points left of or
    // above the window, or on a screen left of the main one, are negative.
    POINT point = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    // With the window at 900 700, a wheel turn at 940 750 becomes 40 50, the numbers written in
    // the script line.
    if (message == WM_MOUSEWHEEL) { /* screen coordinates */
        RECT frame;
        GetWindowRect(window, &frame);
        point.x -= frame.left;
        point.y -= frame.top;
    }
    // The lParam of a character holds repeat count and scan code, so the point worked out above
    // means nothing here and is replaced.
    if (message == WM_CHAR)
        point = POINT{(LONG)wParam, 0};
    // Bit 24 of lParam is the extended flag: Home pressed on its own key gives y 1, the letter Z
    // gives x 90 and y 0.
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) /* the key, and whether it is an extended one */
        point = POINT{(LONG)wParam, (LONG)((lParam >> 24) & 1)};
    seen.push_back({message, point, wParam, keyIsDown(VK_MENU), keyIsDown(VK_CONTROL), keyIsDown(VK_SHIFT), keyIsDown(VK_LBUTTON)});
}

/* Like the plugin: a left press on the caption area is a press on a caption. */
LRESULT captionHit(HWND window, LPARAM lParam)
{
    RECT frame;
    // WM_NCHITTEST carries screen coordinates, so the window's present place is subtracted; this
    // still holds after a drag has moved the window.
    GetWindowRect(window, &frame);
    POINT point = {(short)LOWORD(lParam) - frame.left, (short)HIWORD(lParam) - frame.top};
    // The button must be down as well, so merely moving over the area stays a client move.
    // HTCAPTION makes the system send the press as a non-client one, from which DefWindowProcA
    // starts its move loop.
    return captionOn && keyIsDown(VK_LBUTTON) && PtInRect(&CAPTION_AREA, point) ? HTCAPTION : HTCLIENT;
}

// Records first and then lets the message take its normal course, so the window behaves like an
// ordinary one while being watched.
LRESULT CALLBACK recorderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The answer decides whether the following press arrives as WM_LBUTTONDOWN or as a caption
    // press, which isRecorded does not let through.
    if (message == WM_NCHITTEST)
        return captionHit(window, lParam);
    if (isRecorded(message))
        record(window, message, wParam, lParam);
    if (message == WM_TIMER)
        timerTicks++;
    // Posted in the middle of a click, while the script still holds the button and any modifiers.
    // The 5 is looked for again in the quit message.
    if (message == WM_LBUTTONDOWN && quitOnPress)
        PostQuitMessage(5);
    // Comes after the recording, so alt chords are still seen. Passed on to DefWindowProcA, Alt
    // could open the menu mode, which would then take the next keys.
    if (message == WM_SYSKEYDOWN || message == WM_SYSKEYUP)
        return 0; /* no system menu for Alt pressed and released */
    // Needed for more than tidiness: this call runs the move loop that the caption test depends
    // on.
    return DefWindowProcA(window, message, wParam, lParam);
}

// Makes a new visible window each time; the caller owns it and destroys it. One test calls this
// once per row.
HWND makeRecorder(void)
{
    WNDCLASSA windowClass = {};
    // Without this style the second press of a double click arrives as a plain WM_LBUTTONDOWN and
    // no WM_LBUTTONDBLCLK is ever sent.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = recorderProc;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    windowClass.lpszClassName = RECORDER_CLASS;
    // The class stays registered after the first call. Later calls fail here, and the window is
    // made from the class that already exists.
    RegisterClassA(&windowClass);
    // Topmost, so that ordinary windows do not cover the points clicked. A popup without a border
    // has a client area as large as the window, so client and window coordinates are the same
    // numbers.
    return CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, RECORDER_CLASS, "", WS_POPUP | WS_VISIBLE,
                           RECORDER_LEFT, RECORDER_TOP, RECORDER_WIDTH, RECORDER_HEIGHT, NULL, NULL,
                           windowClass.hInstance, NULL);
}

/* The keys and buttons a line may press: none may stay down after it. */
std::string heldKeys(void)
{
    // VK_MENU, VK_CONTROL and VK_SHIFT stand for the left and the right key alike.
    struct Key { int key; const char* name; } keys[] = {
        {VK_LBUTTON, "left"}, {VK_RBUTTON, "right"}, {VK_MBUTTON, "middle"}, {VK_XBUTTON1, "x1"},
        {VK_MENU, "alt"}, {VK_CONTROL, "ctrl"}, {VK_SHIFT, "shift"},
    };
    std::string held;
    // Names are joined with a blank: left button and Alt both down give "left alt". An empty
    // result means nothing is stuck, and a failed comparison prints the culprits.
    for (const Key& key : keys)
        if (keyIsDown(key.key))
            held += std::string(held.empty() ? "" : " ") + key.name;
    return held;
}

// Gives each test a fresh window in the foreground and an empty record. Input goes through the
// real desktop, so the tests need one where the window can be shown and take the focus.
struct HostReplay : ::testing::Test {
    // May be replaced by a test; TearDown destroys whichever window it holds at the end.
    HWND recorder = NULL;
    void SetUp() override
    {
        hostInit();
        hostReset();
        // These switches are globals, so a value left by the test before would otherwise still
        // apply.
        captionOn = false;
        keysOn = false;
        quitOnPress = false;
        recorder = makeRecorder();
        // A fatal failure in SetUp keeps the test body from running with no window; TearDown still
        // runs.
        ASSERT_TRUE(recorder);
        SetForegroundWindow(recorder);
        // Showing and activating the window causes messages of its own. They are handled before
        // the list is emptied, so that they are not taken for replayed input.
        hostPumpMessages();
        seen.clear();
    }
    void TearDown() override
    {
        DestroyWindow(recorder);
        hostPumpMessages();
    }
    /* Runs the line; what the recorder saw, without mouse moves. */
    std::vector<Seen> replay(const char* line, bool keepMoves = false)
    {
        seen.clear();
        std::string problem;
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT.
        // After a failure the caller still gets what was recorded up to then.
        EXPECT_TRUE(hostRunScriptText(recorder, line, &problem)) << line << ": " << problem;
        std::vector<Seen> kept;
        // Moves depend on where the cursor was and how many steps the host took, so they would
        // make exact message counts unsteady.
        for (const Seen& entry : seen)
            if (keepMoves || entry.message != WM_MOUSEMOVE)
                kept.push_back(entry);
        return kept;
    }
};

// One message as a table row gives it. The defaults let {WM_LBUTTONDOWN, 10, 20} mean no
// modifiers; the order of the flags is alt, ctrl, shift, so true, false, true is Alt with Shift.
struct Expected {
    UINT message;
    int x, y;
    bool alt = false, ctrl = false, shift = false;
};

TEST_F(HostReplay, ClicksArriveAtTheirPointsWithTheModifiersHeldWhileHandled)
{
    // The points include 0 0 and 299 199, the first and last that lie inside the window.
    struct Row {
        const char* line;
        std::vector<Expected> expected;
    } rows[] = {
        {"click 10 20", {{WM_LBUTTONDOWN, 10, 20}, {WM_LBUTTONUP, 10, 20}}},
        {"rclick 30 40", {{WM_RBUTTONDOWN, 30, 40}, {WM_RBUTTONUP, 30, 40}}},
        {"mclick 50 60", {{WM_MBUTTONDOWN, 50, 60}, {WM_MBUTTONUP, 50, 60}}},
        {"xclick 70 80", {{WM_XBUTTONDOWN, 70, 80}, {WM_XBUTTONUP, 70, 80}}},
        {"dblclick 15 25",
         {{WM_LBUTTONDOWN, 15, 25}, {WM_LBUTTONUP, 15, 25}, {WM_LBUTTONDBLCLK, 15, 25}, {WM_LBUTTONUP, 15, 25}}},
        {"alt+click 110 120", {{WM_LBUTTONDOWN, 110, 120, true}, {WM_LBUTTONUP, 110, 120, true}}},
        {"ctrl+rclick 5 6", {{WM_RBUTTONDOWN, 5, 6, false, true}, {WM_RBUTTONUP, 5, 6, false, true}}},
        {"ctrl+alt+mclick 299 199",
         {{WM_MBUTTONDOWN, 299, 199, true, true}, {WM_MBUTTONUP, 299, 199, true, true}}},
        {"shift+alt+xclick 0 0", {{WM_XBUTTONDOWN, 0, 0, true, false, true}, {WM_XBUTTONUP, 0, 0, true, false, true}}},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        std::vector<Seen> got = replay(rows[i].line);
        // Fatal, since the loop below indexes the expected list by the position in got.
        ASSERT_EQ(rows[i].expected.size(), got.size()) << "case " << i << ": " << rows[i].line;
        for (size_t at = 0; at < got.size(); at++) {
            const Expected& expected = rows[i].expected[at];
            EXPECT_EQ(expected.message, got[at].message) << "case " << i << " message " << at;
            EXPECT_EQ(expected.x, got[at].point.x) << "case " << i << " message " << at;
            EXPECT_EQ(expected.y, got[at].point.y) << "case " << i << " message " << at;
            EXPECT_EQ(expected.alt, got[at].alt) << "case " << i << " message " << at;
            EXPECT_EQ(expected.ctrl, got[at].ctrl) << "case " << i << " message " << at;
            EXPECT_EQ(expected.shift, got[at].shift) << "case " << i << " message " << at;
            // Both X buttons share the same messages; only the high word of wParam tells which one
            // it was.
            if (got[at].message == WM_XBUTTONDOWN || got[at].message == WM_XBUTTONUP) {
                EXPECT_EQ(XBUTTON1, HIWORD(got[at].wParam)) << "case " << i << " message " << at;
            }
        }
        EXPECT_EQ("", heldKeys()) << "case " << i << ": left pressed";
        // A capture left behind would draw the mouse input of later rows to its window.
        EXPECT_EQ(nullptr, GetCapture()) << "case " << i;
    }
}

TEST_F(HostReplay, DragPressesMovesAndReleasesWithTheButtonHeldBetween)
{
    std::vector<Seen> got = replay("ctrl+drag 20 30 120 90", true);
    // Also makes got.back() below valid: press, at least one move and release.
    ASSERT_GE(got.size(), 3u);
    size_t down = 0;
    // The cursor has to travel to the starting point first, so moves may stand before the press
    // and are passed over.
    while (down < got.size() && got[down].message != WM_LBUTTONDOWN)
        down++;
    ASSERT_LT(down, got.size());
    EXPECT_EQ(20, got[down].point.x);
    EXPECT_EQ(30, got[down].point.y);
    EXPECT_EQ(WM_LBUTTONUP, got.back().message);
    EXPECT_EQ(120, got.back().point.x);
    EXPECT_EQ(90, got.back().point.y);
    int moves = 0;
    // Runs from after the press to before the release: the condition at + 1 leaves out the last
    // entry, checked above.
    for (size_t at = down + 1; at + 1 < got.size(); at++) {
        EXPECT_EQ((UINT)WM_MOUSEMOVE, got[at].message) << "message " << at;
        // Two separate witnesses: the key state when the move was handled, and the flag the system
        // put into the message.
        EXPECT_TRUE(got[at].left && (got[at].wParam & MK_LBUTTON)) << "message " << at;
        EXPECT_TRUE(got[at].ctrl) << "message " << at;
        moves++;
    }
    // A single jump to the end would give one move; programs that start a drag only after some
    // distance need several.
    EXPECT_GE(moves, 2) << "moved in steps";
    EXPECT_EQ("", heldKeys());
}

/* The window's own move loop runs inside the press: the rest of the drag
 * must reach it there, and the line ends when the loop has. */
TEST_F(HostReplay, DragOnACaptionMovesTheWindowAndEndsTheMoveLoop)
{
    // The drag starts at 150 15, within the caption area, so the hit test answers HTCAPTION.
    captionOn = true;
    std::vector<Seen> got = replay("drag 150 15 190 45");
    RECT frame;
    GetWindowRect(recorder, &frame);
    // The window follows the cursor by the length of the drag: 190 - 150 is 40 to the right, 45 -
    // 15 is 30 down.
    EXPECT_EQ(RECORDER_LEFT + 40, frame.left);
    EXPECT_EQ(RECORDER_TOP + 30, frame.top);
    for (const Seen& entry : got)
        EXPECT_NE((UINT)WM_LBUTTONDOWN, entry.message) << "the press went to the caption, not the client";
    EXPECT_EQ("", heldKeys());
    // The move loop holds the capture while it runs, so none left is a sign that it has ended.
    EXPECT_EQ(nullptr, GetCapture());

    // captionOn is still set, but x 60 lies left of the area, so this is a client click. The
    // window now stands at 940 730, and 60 70 must be counted from there.
    std::vector<Seen> after = replay("click 60 70"); /* and the window takes clicks again where it is now */
    ASSERT_EQ(2u, after.size());
    EXPECT_EQ((UINT)WM_LBUTTONDOWN, after[0].message);
    EXPECT_EQ(60, after[0].point.x);
    EXPECT_EQ(70, after[0].point.y);
}

TEST_F(HostReplay, WheelTurnsOneNotchAtATimeEitherWay)
{
    // The sign of the count gives the direction, so the delta is WHEEL_DELTA or its negative,
    // while notches is how many messages must come.
    struct Row { const char* line; int notches; int delta; bool ctrl; } rows[] = {
        {"wheel 40 50 3", 3, WHEEL_DELTA, false},
        {"wheel 40 50 -2", 2, -WHEEL_DELTA, false},
        {"ctrl+wheel 200 100 1", 1, WHEEL_DELTA, true},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        std::vector<Seen> got = replay(rows[i].line);
        // "wheel 40 50 3" must give three messages of one notch each, not one message with three
        // times the delta.
        ASSERT_EQ((size_t)rows[i].notches, got.size()) << "case " << i;
        for (const Seen& entry : got) {
            EXPECT_EQ((UINT)WM_MOUSEWHEEL, entry.message) << "case " << i;
            EXPECT_EQ(rows[i].delta, GET_WHEEL_DELTA_WPARAM(entry.wParam)) << "case " << i;
            EXPECT_EQ(rows[i].ctrl, entry.ctrl) << "case " << i;
            // The low word holds the modifier flags as the system saw them, checked beside the key
            // state sampled in the handler.
            EXPECT_EQ(rows[i].ctrl, (GET_KEYSTATE_WPARAM(entry.wParam) & MK_CONTROL) != 0) << "case " << i;
        }
        EXPECT_EQ("", heldKeys()) << "case " << i;
    }
}

TEST_F(HostReplay, KeyTypesEveryCharacterAsWmChar)
{
    struct Row { const char* line; const char* expected; } rows[] = {
        {"key \"r++\"", "r++"},
        {"key r", "r"},
        {"key +", "+"},
        {"key \"a b\"", "a b"},
        {"key \" \"", " "},
        {"key \"say \\\"hi\\\" \\\\o/\"", "say \"hi\" \\o/"},
        {"key \"1*/-NnTt\"", "1*/-NnTt"},
        {"key \"escape\"", "escape"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        std::vector<Seen> got = replay(rows[i].line);
        std::string typed;
        for (const Seen& entry : got)
            if (entry.message == WM_CHAR)
                typed += (char)entry.point.x;
        EXPECT_EQ(rows[i].expected, typed) << "case " << i;
        // keysOn is off, so key presses do not count here; any surplus would be mouse input that a
        // key line must not cause.
        EXPECT_EQ(typed.size(), got.size()) << "case " << i << ": nothing but characters";
        EXPECT_EQ("", heldKeys()) << "case " << i;
    }
}

TEST_F(HostReplay, KeysReachTheWindowAlsoWhenAnotherHadTheFocus)
{
    HWND other = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, NULL, NULL,
                                 GetModuleHandleA(NULL), NULL);
    // Takes the foreground away from the recorder. The line can only succeed if running it brings
    // the recorder back.
    SetForegroundWindow(other);
    std::vector<Seen> got = replay("key x");
    // Destroyed before the fatal check, so a failure does not leave the window on the desktop.
    DestroyWindow(other);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ('x', got[0].point.x);
}

TEST_F(HostReplay, ALineEndedHalfWayReleasesWhatItPressed)
{
    quitOnPress = true;
    std::string problem;
    // The quit arrives while Ctrl, Alt and the button are down. The line must fail, yet release
    // all three.
    EXPECT_FALSE(hostRunScriptText(recorder, "ctrl+alt+click 10 10", &problem));
    EXPECT_NE(std::string::npos, problem.find("quit")) << problem;
    EXPECT_EQ("", heldKeys());
    MSG quit;
    // Taking the message out also matters for the tests that follow: a WM_QUIT left in the queue
    // would reach their message handling on this thread.
    ASSERT_TRUE(PeekMessageA(&quit, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit stays for the caller's loop";
    EXPECT_EQ(5u, quit.wParam);
}

TEST_F(HostReplay, LinesThatCannotRunSayWhy)
{
    // The handle 1 only has to be non-null: the expected reason concerns the action word, not the
    // window.
    struct Row { HWND window; const char* line; const char* problem; } rows[] = {
        {NULL, "click 1 2", "no window"},
        {NULL, "key x", "no window"},
        {NULL, "screenshot x.png", "no window"},
        {NULL, "choose Color>Background1:", "no menu is shown"},
        {(HWND)1, "clack 1 2", "unknown action"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        std::string problem;
        EXPECT_FALSE(hostRunScriptText(rows[i].window, rows[i].line, &problem)) << "case " << i;
        // The table holds only the telling part of the reason, so the wording around it may
        // change.
        EXPECT_NE(std::string::npos, problem.find(rows[i].problem)) << "case " << i << ": " << problem;
        EXPECT_EQ("", heldKeys()) << "case " << i;
    }
}

/* The button messages of a run of lines, moves left out. */
std::vector<UINT> buttonMessages(const std::vector<Seen>& got)
{
    std::vector<UINT> messages;
    // Only moves are dropped, so wheel turns and characters pass as well. The test of refused
    // points relies on that for its wheel lines and key lines.
    for (const Seen& entry : got)
        if (entry.message != WM_MOUSEMOVE)
            messages.push_back(entry.message);
    return messages;
}

/* The system would pair a press with the one before it at that spot; the
 * host waits the double-click time out, so only dblclick is one. */
TEST_F(HostReplay, TwoClicksAtOneSpotAreTwoSingleClicks)
{
    const UINT down = WM_LBUTTONDOWN, up = WM_LBUTTONUP;
    // A line's first press must always be a plain one. After "click 41 40", the dblclick gives
    // down, up, WM_LBUTTONDBLCLK, up, and its first press is not paired with the click before. The
    // points 60 60 and 61 61 are near enough for the system to pair them by default.
    struct Row {
        std::vector<const char*> lines;
        std::vector<UINT> expected;
    } rows[] = {
        {{"click 40 40", "click 40 40", "click 40 40"}, {down, up, down, up, down, up}},
        {{"click 41 40", "dblclick 41 40"}, {down, up, down, up, WM_LBUTTONDBLCLK, up}},
        {{"dblclick 42 40", "dblclick 42 40"}, {down, up, WM_LBUTTONDBLCLK, up, down, up, WM_LBUTTONDBLCLK, up}},
        {{"rclick 60 60", "rclick 61 61"}, {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP}},
        {{"alt+click 70 70", "click 70 70"}, {down, up, down, up}},
        {{"click 80 80", "drag 80 80 120 80"}, {down, up, down, up}},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        std::vector<Seen> got;
        // replay empties the record for each line, so the parts are joined here to show the whole
        // run.
        for (const char* line : rows[i].lines) {
            std::vector<Seen> more = replay(line);
            got.insert(got.end(), more.begin(), more.end());
        }
        EXPECT_EQ(rows[i].expected, buttonMessages(got)) << "case " << i << ": " << rows[i].lines[0];
    }
}

TEST_F(HostReplay, ChordsHoldTheirModifiersWhileTheKeyGoesDown)
{
    // Must be set before the first replay; otherwise no key press is recorded and each row fails
    // at the search below.
    keysOn = true;
    struct Row {
        const char* line;
        // With Alt held and Ctrl up, the system sends WM_SYSKEYDOWN instead of WM_KEYDOWN.
        UINT message;    /* of the chord's key */
        WPARAM key;
        bool extended;
        bool alt, ctrl, shift;
        // Ctrl with a letter makes its place in the alphabet: Z gives 26, Y gives 25. Alt+x makes
        // a WM_SYSCHAR, which is not recorded, hence 0.
        int character;   /* the WM_CHAR it makes, or 0 for none */
    } rows[] = {
        {"key ctrl+z", WM_KEYDOWN, 'Z', false, false, true, false, 26},
        {"key Ctrl+Y", WM_KEYDOWN, 'Y', false, false, true, false, 25},
        {"key shift+a", WM_KEYDOWN, 'A', false, false, false, true, 'A'},
        {"key alt+x", WM_SYSKEYDOWN, 'X', false, true, false, false, 0},
        {"key ctrl+home", WM_KEYDOWN, VK_HOME, true, false, true, false, 0},
        {"key ctrl+shift+f2", WM_KEYDOWN, VK_F2, false, false, true, true, 0},
        /* a named key alone: pressed, nothing held with it */
        {"key escape", WM_KEYDOWN, VK_ESCAPE, false, false, false, false, 27},
        {"key Enter", WM_KEYDOWN, VK_RETURN, false, false, false, false, 13},
        {"key tab", WM_KEYDOWN, VK_TAB, false, false, false, false, 9},
        {"key f5", WM_KEYDOWN, VK_F5, false, false, false, false, 0},
        {"key left", WM_KEYDOWN, VK_LEFT, true, false, false, false, 0},
        {"key delete", WM_KEYDOWN, VK_DELETE, true, false, false, false, 0},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        std::vector<Seen> got = replay(rows[i].line);
        // Points into got, which must not be changed while this is in use.
        const Seen* pressed = NULL;
        std::string typed;
        for (const Seen& entry : got) {
            // The modifiers' own presses are recorded too, so the chord's key is looked for by its
            // code and not by its position.
            if (entry.message == rows[i].message && entry.wParam == rows[i].key)
                pressed = &entry;
            if (entry.message == WM_CHAR)
                typed += (char)entry.point.x;
        }
        ASSERT_NE(nullptr, pressed) << "case " << i << ": " << rows[i].line << ": the key did not go down";
        // record stored the extended flag in y, so 1 means the key was sent as one of the separate
        // arrow, Home or Delete keys and not as its number pad twin.
        EXPECT_EQ(rows[i].extended, pressed->point.y == 1) << "case " << i;
        EXPECT_EQ(rows[i].alt, pressed->alt) << "case " << i;
        EXPECT_EQ(rows[i].ctrl, pressed->ctrl) << "case " << i;
        EXPECT_EQ(rows[i].shift, pressed->shift) << "case " << i;
        EXPECT_EQ(rows[i].character ? std::string(1, (char)rows[i].character) : std::string(), typed) << "case " << i;
        EXPECT_EQ("", heldKeys()) << "case " << i;
    }
}

/* The width and height a PNG's header gives, or 0 0 when it is none. */
POINT pngSize(const std::string& path)
{
    std::string bytes;
    // 24 bytes are the 8 of the signature, 4 of length, 4 of chunk type, then width and height of
    // 4 each. Anything shorter would be read past its end below.
    if (!readFileBytes(path, &bytes) || bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) != 0)
        return POINT{0, 0};
    // PNG stores numbers with the high byte first: 00 00 01 2C is 256 + 44 = 300. The casts to
    // unsigned char stop a byte such as 0xC8 from being widened to a negative number.
    auto bigEndian = [&](size_t at) {
        return (LONG)((unsigned char)bytes[at] << 24 | (unsigned char)bytes[at + 1] << 16 |
                      (unsigned char)bytes[at + 2] << 8 | (unsigned char)bytes[at + 3]);
    };
    return POINT{bigEndian(16), bigEndian(20)};
}

TEST_F(HostReplay, ScreenshotSavesTheWindowAsItIsShown)
{
    std::string folder = makeTempFolder("shot");
    // The blank in the name is on purpose: the path must be quoted in the line and still arrive
    // whole.
    std::string path = folder + "shot one.png";
    replay(("screenshot \"" + path + "\"").c_str());
    POINT size = pngSize(path);
    // A file that is missing or no PNG gives 0 0 and so fails here too.
    EXPECT_EQ(RECORDER_WIDTH, size.x);
    EXPECT_EQ(RECORDER_HEIGHT, size.y);
    std::string problem;
    // The folder "missing" is never made, so the picture has nowhere to go and the line must
    // report it.
    EXPECT_FALSE(hostRunScriptText(recorder, ("screenshot \"" + folder + "missing\\shot.png\"").c_str(), &problem));
    EXPECT_NE(std::string::npos, problem.find("cannot save the screenshot")) << problem;
    removeFolder(folder);
}

TEST_F(HostReplay, WaitLetsTheTimePassWithTheMessagesHandled)
{
    timerTicks = 0;
    // Every 50 ms, so about six ticks fit into the wait; asking for two leaves room for a busy
    // machine.
    SetTimer(recorder, 1, 50, NULL);
    DWORD start = GetTickCount();
    replay("wait 300");
    // Unsigned subtraction stays right even when the tick count wraps round to 0 in between.
    DWORD waited = GetTickCount() - start;
    KillTimer(recorder, 1);
    EXPECT_GE(waited, 300u);
    EXPECT_GE(timerTicks, 2) << "the window's timer went unhandled while the host waited";
}

void keepWindow(HWND) {}
void cutAGapInTheMiddle(HWND window)
{
    // Keeps the rows 0 to 79 and 120 to 199. Row 100 is in the gap, while 79 and 120 are the last
    // and first rows that still belong to the window.
    HRGN shape = CreateRectRgn(0, 0, RECORDER_WIDTH, 80);
    HRGN lower = CreateRectRgn(0, 120, RECORDER_WIDTH, RECORDER_HEIGHT);
    CombineRgn(shape, shape, lower, RGN_OR);
    // CombineRgn has copied what it needs into shape, so this one is still ours to delete.
    DeleteObject(lower);
    SetWindowRgn(window, shape, TRUE); /* the window owns the region now */
}
void hideWindow(HWND window)
{
    ShowWindow(window, SW_HIDE);
}
void pushOffTheRightEdge(HWND window)
{
    // Leaves the first 100 columns on a virtual screen that starts at 0: 99 is still visible, 150
    // is not. The size arguments 0 0 are ignored because of SWP_NOSIZE.
    SetWindowPos(window, NULL, GetSystemMetrics(SM_CXVIRTUALSCREEN) - 100, RECORDER_TOP, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

/* Input at such a point would reach another window or nothing, and the run
 * would go on as if the window had had it: the line is refused, and nothing
 * reaches the window or stays pressed. */
TEST_F(HostReplay, PointsWhereTheInputWouldMissTheWindowAreRefused)
{
    struct Row {
        // Brings the new window into the state the row is about, before the line runs.
        void (*prepare)(HWND);
        const char* line;
        const char* problem; /* NULL: the line runs */
    } rows[] = {
        {keepWindow, "click 300 10", "the point 300 10 lies outside the window (300 x 200)"},
        {keepWindow, "click 10 -1", "the point 10 -1 lies outside the window"},
        {keepWindow, "Ctrl+RClick 0 200", "the point 0 200 lies outside the window"},
        {keepWindow, "wheel 10 250 1", "the point 10 250 lies outside the window"},
        {keepWindow, "drag 301 10 20 20", "the point 301 10 lies outside the window"},
        {keepWindow, "drag 20 20 320 20", NULL}, /* the end may lie beyond the window */
        {keepWindow, "click 299 199", NULL},
        {cutAGapInTheMiddle, "click 150 100", "the point 150 100 lies outside the window's shape, in a gap of its region"},
        {cutAGapInTheMiddle, "mclick 150 79", NULL},
        {cutAGapInTheMiddle, "dblclick 150 120", NULL},
        {hideWindow, "click 10 10", "the window is hidden"},
        {hideWindow, "wheel 10 10 1", "the window is hidden"},
        {hideWindow, "key x", "the window is hidden: the keys would reach another window"},
        {hideWindow, "key ctrl+z", "the window is hidden: the keys would reach another window"},
        {hideWindow, "key escape", "the window is hidden"},
        {pushOffTheRightEdge, "click 150 10", "the point 150 10 lies off the screen"},
        {pushOffTheRightEdge, "drag 10 10 200 10", "the point 200 10 lies off the screen"},
        {pushOffTheRightEdge, "click 99 10", NULL},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        // A region, a hidden state or a new place would carry over to the next row, so each one
        // starts with a new window.
        DestroyWindow(recorder);
        recorder = makeRecorder();
        ASSERT_TRUE(recorder);
        rows[i].prepare(recorder);
        // Changing the window can cause messages as well; they are handled and dropped so that the
        // check for an empty record is about the line alone.
        hostPumpMessages();
        seen.clear();
        std::string problem;
        bool done = hostRunScriptText(recorder, rows[i].line, &problem);
        if (rows[i].problem == NULL) {
            EXPECT_TRUE(done) << "case " << i << ": " << rows[i].line << ": " << problem;
            // Success alone is not enough: the input must also have arrived at the window.
            EXPECT_FALSE(buttonMessages(seen).empty()) << "case " << i << ": " << rows[i].line;
        } else {
            EXPECT_FALSE(done) << "case " << i << ": " << rows[i].line;
            EXPECT_NE(std::string::npos, problem.find(rows[i].problem)) << "case " << i << ": " << problem;
            // Moves count here too, since seen is read directly. A refused line may not even bring
            // the cursor over the window, so the points have to be checked before any input is
            // sent.
            EXPECT_TRUE(seen.empty()) << "case " << i << ": " << rows[i].line << ": input reached the window";
        }
        EXPECT_EQ("", heldKeys()) << "case " << i;
    }
}

} // namespace
