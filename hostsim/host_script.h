/* Scripts of a session with a plugin: broadcasts, clicks, keys, menu choices
 * and pictures, one a line, for the command line (--script) and for tests
 * that drive a window as a user would.
 *
 * Lines (words separated by blanks; a word in double quotes may hold blanks,
 * and \" and \\ inside the quotes stand for " and \):
 *   # ...                   a comment; blank lines are skipped too
 *   @...                    the line, from the @ on, sent as a broadcast
 *   click X Y               left click at X Y
 *   rclick X Y              right click
 *   mclick X Y              middle click
 *   xclick X Y              click of the first X button
 *   dblclick X Y            left double click
 *   drag X1 Y1 X2 Y2        left button pressed at X1 Y1, moved, released at X2 Y2
 *   wheel X Y N             N notches of the wheel at X Y (1 to 100, negative
 *                           towards the user)
 *   key "TEXT"              types the characters of TEXT (UTF-8) to the window
 *   key C                   types the one character C (unquoted)
 *   key NAME                presses a named key: F1 to F12, space, enter, tab,
 *                           escape, backspace, delete, insert, home, end,
 *                           pageup, pagedown, left, right, up, down
 *   key MOD+KEY             a chord: the modifiers held while KEY is pressed
 *                           (ctrl+z, ctrl+shift+f1); KEY is a letter, a digit,
 *                           a character of the keyboard or a named key
 *                           Any other unquoted word is refused: key escape
 *                           presses Escape, key "escape" types six letters.
 *   choose PATH [VALUE]     chooses the item of the menu shown last, by its
 *                           titles from the root down separated by '>', as
 *                           hostChooseMenuItem does; VALUE is what an integer
 *                           or text item sends (default: its current value)
 *   select NAME             selects an element of the plugin's preview by its
 *                           key prefix or Clone word ("@Vantiglaze Select
 *                           NAME"); a name the plugin does not know fails
 *   screenshot PNG          saves a picture of the window, with what the
 *                           shell shows around it (host_shell_picture.h; the
 *                           path a Unix or a Windows one, relative to the
 *                           current folder; host_paths.h)
 *   wait MS                 lets MS milliseconds (0 to 600000) pass, the
 *                           window's messages handled meanwhile
 * The mouse lines take modifiers held during the action as a prefix, each
 * once, in any order: "alt+", "ctrl+", "shift+" (ctrl+alt+rclick 10 20).
 * Action words, modifiers and chord keys are read in any case (Click,
 * Ctrl+Z). Points are in the window's coordinates (from its top left
 * corner, frame included), whole numbers from -32768 to 32767.
 *
 * Running a line: the mouse and key lines give real input (host_replay.h);
 * after every line the host's messages are pumped (hostPumpMessages). Two
 * clicks at one spot are two single clicks: the replay waits out the
 * double-click time between them, and only dblclick is a double click. A
 * point where the input would not reach the window (outside its shape, off
 * the screen, the window hidden; host_replay.h) fails the line, which
 * names the point. Keys need the window shown and focused: a hidden window,
 * or one that cannot take the focus, fails the line, as the keys would
 * reach another window.
 */
#ifndef HOSTSIM_HOST_SCRIPT_H
#define HOSTSIM_HOST_SCRIPT_H

#include <windows.h>

#include <string>
#include <vector>

#include "host_replay.h"

enum ScriptAction {
    SCRIPT_NOTHING,   /* a blank line or a comment */
    SCRIPT_BROADCAST,
    SCRIPT_CLICK,
    SCRIPT_DRAG,
    SCRIPT_WHEEL,
    SCRIPT_KEY,
    SCRIPT_CHORD,
    SCRIPT_CHOOSE,
    SCRIPT_SELECT,
    SCRIPT_SCREENSHOT,
    SCRIPT_WAIT
};

struct ScriptLine {
    ScriptAction action;
    ReplayButton button; /* SCRIPT_CLICK */
    int clicks;          /* SCRIPT_CLICK: 1, or 2 for a double click */
    unsigned modifiers;  /* ReplayModifier bits: held during a mouse action or a chord */
    POINT point;         /* where; a drag's start */
    POINT end;           /* a drag's end */
    int notches;         /* SCRIPT_WHEEL */
    WORD virtualKey;     /* SCRIPT_CHORD (a named key alone: modifiers 0) */
    DWORD milliseconds;  /* SCRIPT_WAIT */
    std::string text;    /* the broadcast, the typed text, the key word, the item path, the
                            element or the picture's path (made a whole Windows path) */
    bool hasValue;       /* SCRIPT_CHOOSE */
    std::string value;
};

/* A line of a script file and where it stands. */
struct ScriptStep {
    int lineNumber; /* from 1 */
    ScriptLine line;
};

/* Reads one line (without its line break). False, with the reason in
 * problem, when it is not a line of the format above. */
bool hostParseScriptLine(const char* text, ScriptLine* line, std::string* problem);

enum ScriptFileResult {
    SCRIPT_FILE_READ,
    SCRIPT_FILE_UNREADABLE,
    SCRIPT_FILE_BAD_LINE
};

/* Reads a whole file (lines end in LF or CR LF); its blank and comment lines
 * are left out of steps. A line that cannot be read gives its number in
 * badLine (from 1) and the reason in problem. */
ScriptFileResult hostReadScriptFile(const char* path, std::vector<ScriptStep>* steps, int* badLine,
                                    std::string* problem);

/* Runs one line against window (the mouse and key lines, and screenshot,
 * need it; a broadcast and a choice go through the host). False, with the
 * reason in problem, when the line could not be carried out. */
bool hostRunScriptLine(HWND window, const ScriptLine& line, std::string* problem);

/* Parses and runs one line: what a test calls to act as the user would. */
bool hostRunScriptText(HWND window, const char* text, std::string* problem);

#endif
