/* What one paint makes and the next can use again: the fonts, the glyph
 * pens, the window's off-screen bitmap, with the information panel
 * drawn into it, and the region a paint draws. Making them is most of what a paint of its own would cost (a new
 * font must be matched and realised, a new bitmap allocated and cleared),
 * and they change far more rarely than the window is painted.
 *
 * Each is kept together with what it was made from, and made anew by the
 * first paint that asks for something else; so no edit, load, relayout or
 * page turn needs to say what it changed, and what a paint shows is what a
 * paint with new objects would show. releaseKeptPaintObjects (in
 * preview_paint.h) frees them all. Painters only borrow them: none is
 * deleted or left selected by the painter that asks for it. */
#ifndef VANTIGLAZE_KEPT_OBJECTS_H
#define VANTIGLAZE_KEPT_OBJECTS_H

#include <windows.h>

#include "style/element_style.h"

struct KeptFont {
    HFONT font;                /* NULL until made, or when the making failed */
    int height;
    int weight;
    char face[FONT_NAME_SIZE];
};

struct KeptPen {
    HPEN pen;
    COLORREF color;
};

struct KeptRegion {
    HRGN region;
};

/* A memory context with a bitmap of one size selected into it. */
struct KeptBitmap {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previousBitmap; /* what the context held before */
    int width, height;
};

/* The font of these parameters; NULL when it cannot be made. */
HFONT keptFont(KeptFont* kept, int height, int weight, const char* face);

/* A solid pen one pixel wide of this colour; NULL when it cannot be made. */
HPEN keptPen(KeptPen* kept, COLORREF color);

/* The memory context of a width x height bitmap compatible with reference,
 * made anew at another size; its pixels are what was last drawn into it
 * (black when new). NULL when it cannot be made. fresh, when given, says
 * whether it was made by this call. */
HDC keptBitmap(KeptBitmap* kept, HDC reference, int width, int height, bool* fresh);

/* A region to fill (what a paint is to draw); NULL when it cannot be made. */
HRGN keptRegion(KeptRegion* kept);

/* Each deletes what is kept, if anything, and leaves it empty. */
void releaseKeptFont(KeptFont* kept);
void releaseKeptRegion(KeptRegion* kept);
void releaseKeptPen(KeptPen* kept);
void releaseKeptBitmap(KeptBitmap* kept);

/* Every object the paints keep, each made by the painter that uses it. */
struct KeptPaintObjects {
    KeptFont labelFont;     /* both labels' text, as window.label.focus describes it */
    KeptPen glyphPens[2];   /* by PreviewIndex: the buttons' glyph colour */
    KeptPen pressedPen;     /* the glyph colour of the focused button held down */
    KeptFont panelTextFont; /* the information panel's lines */
    KeptFont panelNameFont; /* the name on the about page */
    KeptBitmap offScreen;   /* the window's, of its size */
    KeptRegion invalidRegion; /* what of the window a paint draws */
};

extern KeptPaintObjects keptPaintObjects;

#endif
