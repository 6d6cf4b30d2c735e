/* The questions the style operations ask before they write or discard. */
#ifndef VANTIGLAZE_USER_QUESTION_H
#define VANTIGLAZE_USER_QUESTION_H

/* A modal box of no owner window, with the plugin's caption, Yes and No and
 * the question icon, brought to the foreground; true for Yes. While another
 * box or dialog of the plugin is open (open_dialog.h) no box is shown and
 * the answer is false: afterNoAnswer tells the two apart. */
bool userSaysYes(const char* question);

#endif
