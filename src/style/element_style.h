/* The plugin's eleven element records, and the style-wide values beside
 * them (style_globals.h).
 *
 * Start reading the style model here. The facts of an element (its keys,
 * what it draws, whose look and font it takes) are the schema's
 * (schema/window_elements.h); here are the records the preview shows and
 * the editor changes, in one fixed array reached by element: a load
 * re-creates the records in place, so a pointer to one (the editor's
 * selection) always names the new record of the same element and can
 * never dangle. Then style_globals.h (the style-wide values, the path of
 * the file shown, loading, which paths can be a style file, the border
 * rule), style_writer.h (saving: what a save writes, planned in
 * save_plan.h, shown before it is written by save_preview.h, the file
 * kept first by style_backup.h, copied whole by style_copy.h),
 * style_files.h (the operations on whole files: a drop, the
 * host's style, Save as, Clone) and style_file_watch.h (the file on disk
 * as last loaded or saved).
 *
 * Data flows: a style file -> the schema's reader -> these records ->
 * render's layout and paint; an edit changes the records, a save writes
 * them back through the schema's keys.
 *
 * Dependencies: style/ reads and writes style files through the schema
 * (schema/) and the host's configuration functions (host/), and uses
 * util/; it knows nothing of the painters, the editor or the shell, and
 * opens no box or dialog: what an operation did, and what it would ask
 * first, it returns for the shell to say and to ask. */
#ifndef VANTIGLAZE_ELEMENT_STYLE_H
#define VANTIGLAZE_ELEMENT_STYLE_H

#include "schema/window_elements.h"

extern ElementStyle elementStyles[ELEMENT_COUNT]; /* the records, by ElementId */

/* The record of an element; NULL for ELEMENT_COUNT. */
ElementStyle* elementStyle(ElementId id);

/* Which element a record is; ELEMENT_COUNT for a pointer outside the set. */
ElementId elementIdOf(const ElementStyle* record);

/* window.label.focus or window.label.unfocus: the records whose text the
 * label font draws. */
bool isLabel(const ElementStyle* record);

/* The records as a start finds them: all zero, until a load fills them. */
void clearElementStyles(void);

/* Recomputes shadowColor of both labels from their colours, or, while one
 * is parent-relative, from those of the element its row names. */
void updateShadowColors(void);

#endif
