/* Operations on whole style files: which file is shown (a dropped one, the
 * host's own), reading it again, saving it under another name, and copying
 * a look into one element. Each asks the user where it discards or writes,
 * and returns what must follow it; none lays the window out itself. */
#ifndef VANTIGLAZE_STYLE_FILES_H
#define VANTIGLAZE_STYLE_FILES_H

#include <windows.h>
#include <shellapi.h>

#include "style/element_style.h"
#include "util/follow_up.h"

/* WM_DROPFILES: takes the first dropped file when it is a style file, with
 * a status text naming the style; refuses anything else with a message
 * box. The drop is always released. */
FollowUp takeDroppedFiles(HDROP drop);

/* The host's style changed: reads the style the host names now. A path the
 * plugin cannot take (style_globals.h) is said in the status text, and the
 * preview keeps the style it shows. */
FollowUp followHostStyle(void);

/* Takes the host's style path as currentStylePath; false, with the status
 * text that says why in *refusal, for one the plugin cannot take. */
bool takeHostStylePath(FollowUp* refusal);

/* Lets the user choose a file in the open-file dialog, makes it the current
 * style file and saves into it (saveStyle, with its question), which makes
 * it a copy of the loaded style first. A file that is there already is
 * replaced only after the user says so; a path the plugin cannot take as a
 * style file is said in the status text, and nothing changes. */
FollowUp saveStyleAs(void);

/* Asks, then reads the current style file again. */
FollowUp revertStyle(void);

/* Asks, then asks the host to reconfigure (which reaches us later as the
 * host's reconfigure message). */
FollowUp reconfigureStyle(void);

/* Copies a look into the selected record (NULL: nothing is selected, and
 * nothing happens): sourceName is the Clone word of a section, read from
 * the file, or of a window element, whose record lends the fields the
 * selected one has too. The focused label keeps its font settings. */
FollowUp cloneStyle(ElementStyle* selected, const char* sourceName);

/* The CheckStyle command: checks currentStylePath and shows the report in
 * a box owned by the preview window. */
FollowUp checkCurrentStyle(void);

#endif
