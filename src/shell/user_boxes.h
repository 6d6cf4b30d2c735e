/* The questions the plugin asks before it writes or discards, and the
 * notices it gives: its message boxes, all here. Each opens through the
 * guard of dialog_guard.h: while another box or dialog of the plugin is
 * open, none is shown, and the question's answer is false (afterNoAnswer
 * tells the two apart) or the notice answers false. */
#ifndef VANTIGLAZE_USER_BOXES_H
#define VANTIGLAZE_USER_BOXES_H

#include <windows.h>

/* A modal box of no owner window, with the plugin's caption, Yes and No and
 * the question icon, brought to the foreground; true for Yes. */
bool userSaysYes(const char* question);

/* A modal box of no owner window, with the plugin's caption, an OK button
 * and the error icon, brought to the foreground: what could not be done and
 * why. Returns when the user has read it; false when it could not open. */
bool tellUserOfFailure(const char* text);

/* The window the plugin's notices belong to: the preview window while it
 * exists (the shell sets it), else NULL. */
void setBoxOwner(HWND window);

/* A modal box owned by that window, with the plugin's caption and OK
 * alone, the warning icon or the information icon; returns when the user
 * closes it, false when it could not open. */
bool tellUser(const char* text, bool warning);

/* The same box of the information icon with Yes and No instead of OK: a
 * notice that goes on in another box if the user says so (a list too long
 * for one); true for Yes, false for No or when it could not open. */
bool userWantsMore(const char* text);

#endif
