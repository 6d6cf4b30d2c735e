/* Style-wide values and the path of the previewed style file; the reader's
 * entry points and the border rule. The records themselves are in
 * element_style.h, where reading the style model starts. */
#ifndef VANTIGLAZE_STYLE_GLOBALS_H
#define VANTIGLAZE_STYLE_GLOBALS_H

#include <windows.h>

#include "style/element_style.h"
#include "util/bounded_text.h"

struct StyleGlobals {
    char styleName[TEXT_SIZE];              /* "style.name:" */
    char styleAuthor[TEXT_SIZE];            /* "style.author:" */
    int defaultBorderWidth;                 /* "borderWidth:" */
    COLORREF defaultBorderColor;            /* "borderColor:" as a colour */
    char defaultBorderColorText[TEXT_SIZE]; /* "borderColor:" as text: every element's default */
    int handleHeight;                       /* "window.handleHeight:", "handleWidth:" */
    int bevelWidth;                         /* "bevelWidth:" */
    COLORREF frameFocusBorderColor;         /* border of the information panel */
    int frameBorderWidth;                   /* width of that border */
};

extern StyleGlobals styleGlobals;
extern char currentStylePath[PATH_SIZE]; /* the file previewed, read and written */

/* The file the records were last loaded from or saved into: a save into any
 * other file (Save as, or a Save after a Save as answered No) makes that
 * file a copy of this one first, so that the rest of the style comes along.
 * "" before the first load. */
extern char loadedStylePath[PATH_SIZE];

/* The baseline of the button glyphs, 7 or 9 pixels: the glyphs are drawn
 * to it, and a style without a title margin gets a thinner one for the
 * small glyphs. It lives here, below the painters, because the reader's
 * default follows it; the SetGlyphSize command changes it. */
enum { GLYPH_SIZE_SMALL = 7, GLYPH_SIZE_DEFAULT = 9 };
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

/* What loadStyle would make of the file at path, into the caller's places:
 * the style-wide values and ELEMENT_COUNT records by ElementId (no shadow
 * colours). Nothing of the plugin's own changes. */
void readStyleInto(const char* path, StyleGlobals* globals, ElementStyle* records);

/* How many loads there have been. A load replaces every record, so whatever
 * remembers edits of the records (the editor's undo history) compares this
 * to tell that its edits belong to a file no longer shown. */
extern unsigned styleLoadCount;

/* Fills the style fields of one record from the section named by keyPrefix. */
void readElementStyle(const char* path, ElementStyle* record, const char* keyPrefix);

/* Fills the font fields of window.label.focus. */
void readLabelFont(const char* path);

#endif
