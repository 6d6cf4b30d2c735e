/* Undo and redo of edits: the last 100 changes to the style records and
 * the style-wide values the editor edits, in order.
 *
 * What is remembered is what a style file stores: every field the rows of
 * the eleven elements name their own, not the derived shadow colour
 * (recomputed after an undo), and the handle height. The
 * selection, the colour slot and channel, the window's flags and the glyph
 * baseline (a setting of the preview, never written to the style) are not
 * edits of the style and are not remembered.
 *
 * No handler records itself. The shell brackets every message: before it,
 * prepareEditHistory; after every change, recordEdit with the change's
 * redraw. recordEdit compares the values with those the history holds now,
 * so a change that changes nothing is no step, whatever it was.
 *
 * A load (the host's reconfigure, a drop, Revert, the plugin's start)
 * replaces every record, so undoing across it would mix two files: the
 * history notices the style's load count move (styleLoadCount) and starts
 * again from the loaded values. Saving leaves the steps alone, but the
 * values it wrote become those that count as saved (styleSaveCount). */
#ifndef VANTIGLAZE_EDIT_HISTORY_H
#define VANTIGLAZE_EDIT_HISTORY_H

#include "edit/follow_up.h"

enum { EDIT_HISTORY_STEPS = 100 }; /* the oldest step falls off beyond this */

/* Before a message is handled: after a load (or at the first message) the
 * history starts again, from the values as they are now. */
void prepareEditHistory(void);

/* After a change with the given Redraw flags: the values differ from those
 * the history holds now, so they become a new step, and the steps that
 * were undone are gone. A load during the change starts a new history
 * instead: its records replace everything. */
void recordEdit(Redraw redraw);

/* Undoes the last step in effect and answers what must follow: a relayout
 * where the change had one (a size may change), else shadows and a
 * repaint. The selection stays as it is. Without a step to undo it says
 * so, and nothing else. */
FollowUp undoEdit(void);

/* Does the last undone step again, with the same follow-up; says so when
 * there is none. */
FollowUp redoEdit(void);

/* Forgets every step; the next message starts a new history. */
void forgetEditHistory(void);

/* Whether the values differ from the style file as the plugin last loaded
 * or saved it: edits that a load would lose. Edits undone back to that
 * point are none. */
bool hasUnsavedEdits(void);

#endif
