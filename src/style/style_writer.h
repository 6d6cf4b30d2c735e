/* Writing the edited window style back into the style file.
 *
 * Start reading at saveStyle. A save writes only what the preview edits
 * (the eleven window sections, three margins, the label font and alignment,
 * the handle height), through the host's writers, which replace a key's line
 * or append one; every other line stays as it was.
 *
 * A save changes only what changed. Each value the preview edits is read
 * by a chain of keys (style_words.h), and the save goes by what a load
 * would take from the file now:
 *   - a value the file already gives is left alone, its line byte for byte,
 *     however the line spells it ("Flat Solid" for Flat Solid Bevel1,
 *     0x102030 for #102030);
 *   - a value the file gives otherwise is written into the line the load
 *     takes it from, the strongest key of its chain that the file answers
 *     for, in that line's form;
 *   - a value no key of its chain gives is added under the key of the
 *     file's dialect, decided anew at every save, so the file then holds
 *     what the preview showed.
 * A key answered only by a shared wildcard line ("*color1:") gets a line of
 * its own when its value differs; the shared line stays for the other
 * sections. So a save right after a load only adds what the file lacked,
 * and a second save writes nothing.
 *
 * A save into a file the records were not loaded from (Save as) first makes
 * it a copy of the loaded file (style_copy.h), then writes into it. */
#ifndef VANTIGLAZE_STYLE_WRITER_H
#define VANTIGLAZE_STYLE_WRITER_H

#include <windows.h>

#include "style/element_style.h"
#include "style/style_words.h"
#include "util/follow_up.h"

/* The dialect of the last save; Classic at start. Read only by the writer. */
extern StyleDialect styleDialect;

/* The dialect as a start finds it. */
void resetStyleWriter(void);

/* Asks whether to save into currentStylePath; on Yes copies the loaded
 * file there when it is another, decides the dialect and writes what
 * changed. currentStylePath is then the loaded file. Nothing follows on
 * screen but a status text when the copy could not be made. */
FollowUp saveStyle(void);

/* Appearance when the file has a non-empty appearance key of the menus. */
StyleDialect styleDialectOf(const char* path);

/* One element's values, the new ones under the keys of styleDialect. */
void writeElementStyle(const char* path, const ElementStyle* record, const char* keyPrefix);

/* The label font and alignment, from window.label.focus. */
void writeLabelFont(const char* path);

/* The appearance text a save writes for the record, such as "Raised
 * Gradient Vertical Bevel1" or "ParentRelative". */
void appearanceTextOf(const ElementStyle* record, char* text, size_t size);

/* colorToText of the colour under the key. */
void writeColor(const char* path, const char* key, COLORREF color);

/* "#rrggbb", lower-case hexadecimal. */
struct ColorText {
    char text[8];
};
ColorText colorToText(COLORREF color);

#endif
