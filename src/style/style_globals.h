/* Style-wide values and the path of the previewed style file; the reader's
 * entry points. */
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

/* Sets currentStylePath; a path that does not fit is refused (false), never
 * cut, since a cut path names another file that a later save would write. */
bool setCurrentStylePath(const char* path);

/* Reads the whole style at currentStylePath; callers relayout afterwards. */
void loadStyle(void);

/* Fills the style fields of one record from the section named by keyPrefix. */
void readElementStyle(const char* path, ElementStyle* record, const char* keyPrefix);

/* Fills the font fields of window.label.focus. */
void readLabelFont(const char* path);

#endif
