/* Writing the edited window style back into the style file.
 *
 * Start reading at saveStyle. A save writes only what the preview edits
 * (the eleven window sections, three margins, the label font and alignment,
 * the handle height), through the host's writers, which replace a key's line
 * or append one; every other line stays as it was. The keys are those of
 * the dialect the file already uses, decided anew at every save.
 *
 * A key the save writes is one of the reader's chain for its value
 * (style_words.h). Where the file also has a key the reader prefers to it,
 * with another value, that line is rewritten in place with the saved value,
 * in the form the key is read in: otherwise the next load, and the shell,
 * would show the old value. A line that already says the saved value is
 * left byte for byte. No key is added for this, with two exceptions that
 * keep a saved value which could not be kept otherwise: a key answered only
 * by a shared wildcard line ("*color1:") gets a line of its own, the shared
 * line staying for the other sections; and a label face name whose height
 * and weight no key of the label's own carries becomes the compact text. */
#ifndef VANTIGLAZE_STYLE_WRITER_H
#define VANTIGLAZE_STYLE_WRITER_H

#include <windows.h>

#include "style/element_style.h"
#include "style/style_words.h"
#include "util/follow_up.h"

/* The dialect of the last save; Classic at start. Read only by the writer. */
extern StyleDialect styleDialect;

/* Asks whether to save into currentStylePath; on Yes decides the dialect
 * and writes everything. Nothing follows on screen. */
FollowUp saveStyle(void);

/* Appearance when the file has a non-empty appearance key of the menus. */
StyleDialect styleDialectOf(const char* path);

/* One element's keys, in the dialect of styleDialect. */
void writeElementStyle(const char* path, const ElementStyle* record, const char* keyPrefix);

/* The label font and alignment keys, from window.label.focus. */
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
