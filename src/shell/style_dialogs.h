/* The file operations as the user meets them: the drop of a file, the
 * host's change of style, Save, Save as, Revert, Reconfigure and the check,
 * each with its questions, dialogs and boxes. What an operation does to
 * the files and the records is style/'s (style_files.h, style_writer.h),
 * which asks nothing; here the question is asked first (the text a save
 * asks is the writer's), the operation carried out on Yes, and what it
 * reported said and shown. One box or dialog at a time (dialog_guard.h). */
#ifndef VANTIGLAZE_STYLE_DIALOGS_H
#define VANTIGLAZE_STYLE_DIALOGS_H

#include <windows.h>
#include <shellapi.h>

#include "edit/follow_up.h"
#include "schema/style_check.h"

/* WM_DROPFILES: takes the first dropped file when it is a style file, with
 * a status text naming the style; refuses anything else with a message
 * box. The drop is always released. While a dialog is open nothing is
 * taken. */
FollowUp takeDroppedFiles(HDROP drop);

/* The host's style changed: reads the style the host names now, or says
 * why the preview keeps the one it shows. */
FollowUp takeUpHostStyle(void);

/* Asks whether to save into the style file, then saves: the status text
 * of what was saved, and the box of what could not be. */
FollowUp saveCurrentStyle(void);

/* Lets the user choose a file in the open-file dialog, makes it the current
 * style file and saves into it (saveCurrentStyle, with its question), which
 * makes it a copy of the loaded style first. A file that is there already
 * is replaced only after the user says so; a path the plugin cannot take
 * as a style file is said in the status text, and nothing changes. */
FollowUp saveCurrentStyleAs(void);

/* Asks, then reads the current style file again. */
FollowUp revertCurrentStyle(void);

/* Asks, then asks the host to reconfigure (which reaches us later as the
 * host's reconfigure message). */
FollowUp reconfigureHost(void);

/* Checks the current style file for what the scope asks and shows the
 * report in a box owned by the preview window. */
FollowUp checkCurrentStyle(CheckScope scope);

/* Shows what a save into the style file would write now (save_preview.h),
 * in boxes owned by the preview window: a box at a time, the next one
 * when the user asks for it. Writes nothing and changes nothing. */
FollowUp showPlannedChanges(void);

#endif
