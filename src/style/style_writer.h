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
 * not reach the file is named in the report's box text, which the shell
 * shows, the status text says how much was saved, and the values not
 * written count as unsaved. The writer asks nothing: the shell asks the
 * question saveQuestion makes before it saves.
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

/* The dialect of the last plan of a save (planSave), which Show changes
 * makes too; Classic at start. Read only by the writer. */
extern StyleDialect styleDialect;

/* The dialect as a start finds it. */
void resetStyleWriter(void);

/* What a save into currentStylePath asks first, or why there is none. */
struct SaveQuestion {
    bool possible;             /* false: nothing can be saved there, and refusal says why */
    char text[2 * TEXT_SIZE];  /* the question, naming the file (and that the window keys go in alone) */
    char refusal[TEXT_SIZE];   /* the status text of a save that cannot be made */
};

SaveQuestion saveQuestion(void);

/* What a save did: the status text of how much reached the file, and the
 * box of what did not. */
struct SaveReport {
    char status[TEXT_SIZE];  /* "Vantiglaze -> Saved 3 values into PATH", "Nothing saved: ..." */
    char failure[TEXT_SIZE]; /* the file and the keys that did not read back; "" when every one did */
};

/* Saves into currentStylePath, no question asked: copies the loaded file
 * there first when it is another, decides the dialect and writes what
 * changed. currentStylePath is then the loaded file. */
SaveReport saveStyle(void);

/* True for a path the plugin cannot take as a style file (style_globals.h),
 * with the status text "Nothing saved: ..." that says why in refusal. */
bool cannotSaveInto(const char* path, char* refusal, size_t size);

/* Whether Save as into chosen replaces a file there that is not the
 * loaded style: the user is asked first, by *question ("Are you sure you
 * want to replace PATH ?"). */
bool replacingNeedsQuestion(const char* chosen, char* question, size_t size);

/* The one plan of a save, which Save carries out and Show changes shows
 * (save_preview.h): the dialect decided from the file at path as it is
 * now, then what a save into it would write (planWindowStyle). */
void planSave(const char* path, SavePlan* plan);

/* Whether a save into path first makes it a copy of the loaded style file
 * (Save as, or a Save after a Save as answered No). */
bool saveCopiesInto(const char* path);

/* The file whose lines a save into path is planned against: the loaded
 * file when the save copies it there first (the copy is byte for byte),
 * else path itself. */
const char* plannedStyleFileOf(const char* path);

/* Whether a save into path makes the file, the window keys alone: there is
 * none, and no loaded file to copy there. */
bool saveMakesNewFile(const char* path);

/* What a save into the file at path would write, in styleDialect: the
 * eleven sections, the margins, the label font and alignment, the handle
 * height and the other values of the style as a whole that the window
 * draws (style.name, the frame, borderWidth, bevelWidth ...), each value
 * that a load would read otherwise. */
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
