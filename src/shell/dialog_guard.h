/* One box or dialog of the plugin at a time.
 *
 * Every modal box and dialog the plugin opens (the boxes of user_boxes.h,
 * the Save as file dialog, the About box, the refusal of a drop, the colour
 * and font choosers) runs a modal loop of the platform's,
 * and that loop goes on delivering the host's broadcasts, its reconfigure
 * message and drops to the preview window. A command that opens a second
 * box on top of the first, or a reload that replaces the records under an
 * open chooser or question (whose answer then lands on another style, or
 * is saved into another file), must not happen. So each of them opens
 * through beginDialog, which refuses while another is open, and ends with
 * endDialog; what was refused says so in the status bar, naming the dialog
 * that is open by its title. The window's other messages (paint, mouse,
 * keys) go on as usual. */
#ifndef VANTIGLAZE_DIALOG_GUARD_H
#define VANTIGLAZE_DIALOG_GUARD_H

#include <windows.h>

#include "edit/follow_up.h"

/* Notes the dialog of this title open and answers true; answers false, and
 * notes nothing, while another is open. The title is kept by address: a
 * text that lives as long as the dialog. */
bool beginDialog(const char* title);

/* The dialog begun last has closed; the messages put off meanwhile
 * (postWhenDialogCloses) are posted now. */
void endDialog(void);

bool dialogIsOpen(void);

/* What follows something refused because a dialog is open: nothing but
 * the status text "Vantiglaze -> A dialog is open: TITLE". */
FollowUp refusedForOpenDialog(void);

/* What follows a question or dialog that did not go ahead: nothing when
 * the user said No or cancelled it, the refusal's status text when it could
 * not open because another was open. (A dialog that did open has closed by
 * the time its caller hears the answer, so one still open is another.) */
FollowUp afterNoAnswer(void);

/* A message that must not be handled while a dialog is open (the host's
 * reconfigure, which reloads the style) is posted to window again once the
 * dialog closes, once however often it came meanwhile. */
void postWhenDialogCloses(HWND window, UINT message);

#endif
