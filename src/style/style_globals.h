/* Style-wide values and the path of the previewed style file; loading it,
 * and the border rule. The records themselves are in element_style.h,
 * where reading the style model starts; what a load reads is the schema's
 * (schema/record_reader.h). */
#ifndef VANTIGLAZE_STYLE_GLOBALS_H
#define VANTIGLAZE_STYLE_GLOBALS_H

#include <windows.h>

#include "schema/record_reader.h"
#include "style/element_style.h"
#include "util/bounded_text.h"

extern StyleGlobals styleGlobals;
extern char currentStylePath[PATH_SIZE]; /* the file previewed, read and written */

/* The file the records were last loaded from or saved into: a save into any
 * other file (Save as, or a Save after a Save as answered No) makes that
 * file a copy of this one first, so that the rest of the style comes along.
 * "" before the first load. */
extern char loadedStylePath[PATH_SIZE];

/* The baseline of the button glyphs, 7 or 9 pixels: the glyphs are drawn
 * to it, and a style without a title margin gets a thinner one for the
 * small glyphs. It lives here, below the painters, because a load's
 * default follows it; the SetGlyphSize command changes it. */
extern int glyphSize; /* GLYPH_SIZE_SMALL or GLYPH_SIZE_DEFAULT */

/* The border an element draws: none (width 0, black) when its border flag
 * is off; its own width and colour when it has a width above 0; otherwise
 * the style's default width and colour. */
struct ElementBorder {
    int width;
    COLORREF color;
};
ElementBorder drawnBorder(const ElementStyle* element);

/* The border width an element takes up in the layout: its drawn border, or
 * 0 when it has no background of its own. */
int effectiveBorderWidth(const ElementStyle* element);

/* The other sizes as the layout and the painters take them, each bounded
 * as the border widths are; the records keep what the file says. */
int drawnMargin(ElementId id);
int drawnFontHeight(void); /* the label font's, which window.label.focus carries */
int drawnBevelWidth(void);
int drawnFrameBorderWidth(void);
int drawnHandleHeight(void);

/* Why the plugin cannot take a path as its style file. A file that is not
 * there can be taken (it reads as the default style, and a save makes it);
 * a path that does not fit currentStylePath cannot (cut, it would name
 * another file that a later save would write), nor one of a folder, nor
 * one of a device (nul, con, prn, aux, com1 to com9, lpt1 to lpt9, in any
 * folder and with any extension, as nul.style), whose "file" a save would
 * write into and a load might wait on. */
enum StylePathProblem {
    STYLE_PATH_FINE,
    STYLE_PATH_NONE,     /* empty */
    STYLE_PATH_TOO_LONG,
    STYLE_PATH_FOLDER,
    STYLE_PATH_DEVICE
};

StylePathProblem stylePathProblemOf(const char* path);

/* "Style path names a device: nul.style" and the like, into text. */
void describeStylePathProblem(StylePathProblem problem, const char* path, char* text, size_t size);

/* Sets currentStylePath; a path the plugin cannot take is refused (false)
 * and currentStylePath stays as it was. */
bool setCurrentStylePath(const char* path);

/* Reads the whole style at currentStylePath, which becomes loadedStylePath;
 * callers relayout afterwards. */
void loadStyle(void);

/* No file shown or loaded, the default glyph size: the reader as a start
 * finds it. */
void resetStyleReader(void);

/* How many loads there have been. A load replaces every record, so whatever
 * remembers edits of the records (the editor's undo history) compares this
 * to tell that its edits belong to a file no longer shown. */
extern unsigned styleLoadCount;

/* Fills the values of one record from the section named by keyPrefix, as
 * a load would, with the style-wide values and the glyph size of now: the
 * values of the element the record is (its margin keys go by it), or of a
 * window element of its own for a record outside the set. The label font
 * is not read. */
void readElementStyle(const char* path, ElementStyle* record, const char* keyPrefix);

/* Fills the label font values of window.label.focus. */
void readLabelFont(const char* path);

#endif
