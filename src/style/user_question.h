/* The questions the style operations ask before they write or discard, and
 * the notices they give. */
#ifndef VANTIGLAZE_USER_QUESTION_H
#define VANTIGLAZE_USER_QUESTION_H

#include <windows.h>

/* A modal box of no owner window, with the plugin's caption, Yes and No and
 * the question icon, brought to the foreground; true for Yes. */
bool userSaysYes(const char* question);

/* The window the plugin's notices belong to: the preview window while it
 * exists (the shell sets it), else NULL. */
void setBoxOwner(HWND window);

/* A modal box owned by that window, with the plugin's caption and OK
 * alone, the warning icon or the information icon; returns when the user
 * closes it. */
void tellUser(const char* text, bool warning);

#endif
