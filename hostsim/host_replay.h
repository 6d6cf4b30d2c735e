/* Real input for a window, given as a user gives it: the cursor is moved
 * (SetCursorPos) to the window's screen position plus a point in window
 * coordinates, keys and buttons are pressed and released with SendInput,
 * and characters are typed with SendInput, so that the window's messages
 * come from the system's own input handling: hit tests, activation, double
 * clicks, WM_CHAR from TranslateMessage, and the asynchronous key state
 * (GetAsyncKeyState) with the modifiers really down while the button
 * messages are handled.
 *
 * An action is a few steps (move and press, release, ...). Each step is taken
 * when this thread's queue has run dry, by a thread timer, whose message
 * comes only after every other message: so every message a step caused has
 * been handled before the next step, also inside a modal loop a step starts
 * (a window moved by its caption, a message box, a menu), and the function
 * returns once the last step's messages are handled. Every key and button
 * pressed is released again, also when the action fails half-way.
 *
 * A press at a point where the same button went down less than the
 * double-click time ago (and within the double-click rectangle) would make
 * the system report a double click: so the replay first waits that time
 * out, and two clicks at one spot stay two single clicks. A double click is
 * asked for as one, with clicks 2.
 *
 * Where input may go: a point of a click, of a wheel turn or of a drag's
 * press must lie inside the window's shape (its region, GetWindowRgn; the
 * whole rectangle when it has none) and on the screen, and the window must
 * be shown. Outside the shape the input would reach whatever lies beneath,
 * the desktop or another program, and the run would go on as if the plugin
 * had had it. A drag's end may lie anywhere on the screen: the window may
 * move with the drag, and the release goes to the window that has the
 * mouse captured.
 *
 * Key and wheel input goes to the focused window: for those, the window is
 * first brought to the foreground and focused when it is not, as a user
 * clicks on a window before typing into it. Keys fail, saying why, when the
 * window is hidden or does not take the focus: they would reach another. So it is, before anything else,
 * for a mouse action with modifiers: Wine takes the keyboard state afresh
 * from the X server when a window is activated or the pointer enters one,
 * and the X server knows nothing of keys given by SendInput. The replay
 * presses a modifier found released that way again and waits for the state
 * to hold before its next step.
 *
 * Everything runs on the calling thread, which should own the window. A
 * WM_QUIT met meanwhile ends the action (failed) and is posted again for the
 * caller's loop.
 */
#ifndef HOSTSIM_HOST_REPLAY_H
#define HOSTSIM_HOST_REPLAY_H

#include <windows.h>

#include <string>

enum ReplayButton {
    REPLAY_LEFT,
    REPLAY_RIGHT,
    REPLAY_MIDDLE,
    REPLAY_X1 /* the first X button ("back") */
};

enum ReplayModifier {
    REPLAY_SHIFT = 1,
    REPLAY_CTRL = 2,
    REPLAY_ALT = 4
};

/* Presses the modifiers (a set of ReplayModifier), clicks button clicks times
 * at point (2: a double click), releases the modifiers. */
bool hostReplayClick(HWND window, POINT point, ReplayButton button, int clicks, unsigned modifiers,
                     std::string* problem);

/* Presses the left button at from, moves in small steps to to, releases it
 * there; with the modifiers held throughout. */
bool hostReplayDrag(HWND window, POINT from, POINT to, unsigned modifiers, std::string* problem);

/* Turns the wheel with the cursor at point, one notch at a time: notches
 * away from the user when positive, towards the user when negative. */
bool hostReplayWheel(HWND window, POINT point, int notches, unsigned modifiers, std::string* problem);

/* Types the characters of text (UTF-16) to the window, each pressed and
 * released as a key of its own. */
bool hostReplayTyping(HWND window, const std::wstring& text, std::string* problem);

/* Presses the modifiers, presses and releases the virtual key, releases the
 * modifiers (ctrl+z): the window sees the key messages and, as the system
 * translates them, the character. */
bool hostReplayChord(HWND window, unsigned modifiers, WORD virtualKey, std::string* problem);

/* Lets milliseconds pass with the thread's messages handled meanwhile, as
 * the host's own loop would. */
bool hostReplayPause(DWORD milliseconds, std::string* problem);

#endif
