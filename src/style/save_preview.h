/* What Save would write now, shown before anything is written (Show
 * changes): the very plan a save carries out (planSave, style_writer.h),
 * made against the very file a save would plan it against, and for each
 * write the line it would replace, or none when it would add one. So what
 * is shown and what a save does can never differ.
 *
 * Nothing here writes or remembers anything: no record, no file, no
 * setting, no step of the undo history. Only the dialect, which every plan
 * decides anew from the file, is set as a save sets it.
 *
 * The box text lists a write a line, in the order a save writes them:
 *   "12: window.title.focus.color: #102030 -> #0a0b0c"  line 12 replaced
 *   "+ window.label.focus.colorTo: #abcdef"              a line added
 * the value shown after "->" (or after the key of an added line) being the
 * text the save hands the host's writer, the one before it the value the
 * line holds now, as the host reads it (a long one cut, ending "..."). The
 * host's writer replaces the first line of exactly a key, and adds a key
 * without one at the end, so a line is found as its reader finds it
 * (util/key_lines.h); a key that only a shared wildcard line answers gets
 * a line of its own. */
#ifndef VANTIGLAZE_SAVE_PREVIEW_H
#define VANTIGLAZE_SAVE_PREVIEW_H

#include <stddef.h>

#include "style/save_plan.h"
#include "util/bounded_text.h"

enum {
    CHANGES_PER_BOX = 20,          /* the lines of one box, as the check's box shows its findings */
    SHOWN_LINE_VALUE_LENGTH = 100, /* longer values of the file are shown cut */
    CHANGES_BOX_SIZE = 16384       /* one box's text: its header and its lines fit */
};

/* Where a planned write goes. */
struct PlannedLine {
    int line;                               /* the line it replaces; 0: it adds one */
    char now[SHOWN_LINE_VALUE_LENGTH + 1];  /* that line's value, cut; "" for an added line */
};

struct SavePreview {
    bool possible;              /* false: no save can be made there, and refusal says why */
    char refusal[TEXT_SIZE];    /* the status text then */
    char path[PATH_SIZE];       /* the file a save writes: currentStylePath */
    char copiedFrom[PATH_SIZE]; /* the loaded file a save makes it a copy of first; "" for none */
    bool newFile;               /* there is no file: a save makes it, the window keys alone */
    bool sourceGone;            /* the loaded file a copy would come from is gone: the window keys alone */
    SavePlan plan;              /* what a save writes, in order */
    PlannedLine lines[MAX_SAVED_VALUES]; /* where each write of the plan goes */
};

/* What a save into currentStylePath would write now. The preview lives
 * until the next call. */
const SavePreview* previewSave(void);

/* The box text of the writes from first on: the header (what is written
 * into which file), as many lines as the box holds (at most
 * CHANGES_PER_BOX), and when more follow, "... and N more" and the
 * question whether to show them, in *more true. "Nothing to save: PATH
 * holds the window style as shown" when a save would change no byte.
 * Returns how many writes it lists. */
int formatSavePreview(const SavePreview* preview, int first, char* text, size_t size, bool* more);

#endif
