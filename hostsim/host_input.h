/* The stand-in host's input box: what a live popup asks when the user picks
 * an integer or a text item, so that the broadcast command carries a value
 * the user typed.
 *
 * The box is a plain popup window (no dialog resource): a prompt with the
 * item's title (and, for integers, the range), an edit field prefilled with
 * the current value and selected, and OK and Cancel. Enter is OK, Escape and
 * closing the window are Cancel. It is owned by the host's core window
 * (GetBBWnd; hostCoreWindow of host_registry.h), which stays disabled while
 * the box is up, sits centred on the monitor under the cursor, and runs its
 * own message loop: the caller gets the answer when the box is gone. A
 * WM_QUIT seen meanwhile cancels the box and is posted again for the
 * caller's loop.
 */
#ifndef HOSTSIM_HOST_INPUT_H
#define HOSTSIM_HOST_INPUT_H

#include <stddef.h>

/* Window class of the box, and its controls' ids, for tests that answer it
 * (buttons: IDOK and IDCANCEL). */
extern const char HOST_INPUT_CLASS[];
enum {
    HOST_INPUT_PROMPT_ID = 100,
    HOST_INPUT_EDIT_ID = 101
};

/* Asks for a value. On OK: true, answer holds the entered text; for an
 * integer the number settled by hostSettleMenuNumber. On Cancel: false,
 * answer is "". The answer is cut to size (terminator included); the edit
 * field lets the user type no more than fits, and never more than 4095
 * characters. */
bool hostAskMenuInput(const char* title, const char* initial, bool integer, int minimum, int maximum,
                      char* answer, size_t size);

/* The number an integer item sends for entered: when entered is a decimal
 * number (blanks around it, an optional sign, digits and nothing else) the
 * number clamped to minimum..maximum, otherwise the current value's text
 * unchanged (the user entered nothing usable, so nothing changes). */
void hostSettleMenuNumber(const char* entered, const char* current, int minimum, int maximum,
                          char* answer, size_t size);

#endif
