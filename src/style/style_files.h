/* Operations on whole style files: which file is shown (a dropped one, the
 * host's own), and copying a look into one element. None of them asks or
 * tells the user anything: what an operation did, or why it did nothing,
 * comes back as a status text, and the shell asks its questions and shows
 * its boxes (shell/style_dialogs.h) before and after. None lays the window
 * out itself either: the caller does after a load. */
#ifndef VANTIGLAZE_STYLE_FILES_H
#define VANTIGLAZE_STYLE_FILES_H

#include <stddef.h>

#include "style/element_style.h"

/* Whether the file at path is a style file: one the plugin can take
 * (style_globals.h), with a menu frame under its bare key or, in the newer
 * dialect, its appearance key. A path it cannot take is not read at all. */
bool isStyleFile(const char* path);

/* Takes the file at path as the style file shown when isStyleFile does:
 * it becomes currentStylePath. False, and nothing changes, otherwise. */
bool takeStyleFile(const char* path);

/* Loads the style file taken, and status names the style and its author
 * ("Previewing "Dusk" by Evening..."). Whatever the file lacks by now
 * (it may have gone since it was taken) takes the reader's defaults. */
void showStyleFile(char* status, size_t size);

/* Takes the host's style path as currentStylePath; false, with the status
 * text that says why in status, for one the plugin cannot take. */
bool takeHostStylePath(char* status, size_t size);

/* The host's style changed: loads the style the host names now, and
 * answers true. A path the plugin cannot take is said in status, and the
 * preview keeps the style it shows (false). */
bool followHostStyle(char* status, size_t size);

/* Copies a look into the selected record: sourceName is the Clone word of
 * a section, read from currentStylePath, or of a window element, whose
 * record lends the fields the selected one has too (the focused label
 * keeps its font settings, which no other has). False, and nothing
 * copied, for a name of neither or the selected element's own. */
bool cloneStyle(ElementStyle* selected, const char* sourceName);

#endif
