/* Writing the edited window style back into the style file.
 *
 * Start reading at saveStyle. A save writes only what the preview edits
 * (the eleven window sections, their margins, the label font and
 * alignment, the handle height), through the host's writers, which replace
 * a key's line or append one; every other line stays as it was.
 *
 * A save writes every value that a load of the file would read otherwise,
 * and nothing else. Each value the preview edits is read by a chain of keys
 * (the schema's rows), and the save goes by what a load would take from
 * the file now:
 *   - a value a load would read as the record holds it is left alone, its
 *     line byte for byte, however the line spells it ("Flat Solid" for Flat
 *     Solid Bevel1, 0x102030 for #102030), and so is a value no key gives
 *     whose default is the record's: a file with few keys keeps them few;
 *   - any other value is written into the line a load takes it from, the
 *     strongest key of its chain that the file answers for, in that line's
 *     form (a colour keeps the spelling of the line it replaces);
 *   - a value no key of its chain gives is added under the key of the
 *     file's dialect, decided anew at every save.
 * That holds for what the preview does not show at the moment as well: the
 * second colour of a solid element, the colours, border and bevel of a
 * parent-relative one, a border width while the border is off. So a load
 * after a save gives what the window showed, a save right after a load
 * writes nothing, and so does a second save.
 *
 * A key answered only by a shared wildcard line ("*color1:") gets a line of
 * its own when its value differs; the shared line stays for the other
 * sections.
 *
 * Every key written is read back through the host (save_plan.h): what did
 * not reach the file is named in a box the shell shows, the status text
 * says how much was saved, and the values not written count as unsaved.
 *
 * A save into a file the records were not loaded from (Save as) first makes
 * it a copy of the loaded file (style_copy.h), then writes into it; the
 * first save of a run into a file that is there keeps a backup of it first
 * (style_backup.h). */
#ifndef VANTIGLAZE_STYLE_WRITER_H
#define VANTIGLAZE_STYLE_WRITER_H

#include <windows.h>

#include "schema/color_text.h"
#include "schema/record_reader.h"
#include "style/element_style.h"
#include "style/save_plan.h"
#include "util/follow_up.h"

/* The dialect of the last save; Classic at start. Read only by the writer. */
extern StyleDialect styleDialect;

/* The dialect as a start finds it. */
void resetStyleWriter(void);

/* Asks whether to save into currentStylePath; on Yes copies the loaded
 * file there when it is another, decides the dialect and writes what
 * changed. currentStylePath is then the loaded file. What follows is the
 * status text of what was saved, and the box of what could not be. */
FollowUp saveStyle(void);

/* True for a path the plugin cannot take as a style file (style_globals.h),
 * with *refusal then the status text "Nothing saved: ..." that says why. */
bool cannotSaveInto(const char* path, FollowUp* refusal);

/* What a save into the file at path would write, in styleDialect: the
 * eleven sections, the margins, the label font and alignment and the
 * handle height, each value that a load would read otherwise. */
void planWindowStyle(const char* path, SavePlan* plan);

/* One element's values; the margin too unless it is one of the three a
 * window key holds. */
void planElementStyle(const char* path, const ElementStyle* record, const char* keyPrefix, SavePlan* plan);

/* The label font and alignment, from window.label.focus. */
void planLabelFont(const char* path, SavePlan* plan);

/* The plan of one element, or of the label font, carried out at once. */
void writeElementStyle(const char* path, const ElementStyle* record, const char* keyPrefix);
void writeLabelFont(const char* path);

#endif
