/* The editor as a whole, for the shell that starts and stops it: the one
 * reset of all of its state. */
#ifndef VANTIGLAZE_EDITOR_H
#define VANTIGLAZE_EDITOR_H

/* The editor as the plugin's start finds it, all of it: nothing selected or
 * pressed, no slot or channel chosen, the first of the panel's pages
 * (editor_state.h), no undo history (edit_history.h) and no menu kept
 * (menus.h). */
void resetEditor(void);

#endif
