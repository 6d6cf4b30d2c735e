/* The questions the style operations ask before they write or discard, and
 * the notice of a write that failed. */
#ifndef VANTIGLAZE_USER_QUESTION_H
#define VANTIGLAZE_USER_QUESTION_H

/* A modal box of no owner window, with the plugin's caption, Yes and No and
 * the question icon, brought to the foreground; true for Yes. While another
 * box or dialog of the plugin is open (open_dialog.h) no box is shown and
 * the answer is false: afterNoAnswer tells the two apart. */
bool userSaysYes(const char* question);

/* A modal box of no owner window, with the plugin's caption, an OK button
 * and the error icon, brought to the foreground: what could not be done and
 * why. Returns when the user has read it. */
void tellUserOfFailure(const char* text);

#endif
