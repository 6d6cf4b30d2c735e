/* The painters of the preview: each draws one part of the window from the
 * element records and the geometry into any device context, so the same
 * drawing goes to the off-screen bitmap of a paint or to a test's bitmap. */
#ifndef VANTIGLAZE_PREVIEW_PAINT_H
#define VANTIGLAZE_PREVIEW_PAINT_H

#include <windows.h>

#include "style/element_style.h"

/* Fills the rectangle with the element's background, bevel and border; a
 * parentRelative element paints nothing. */
void paintElement(HDC dc, const RECT* rect, const ElementStyle* element);

/* Draws the text, first one pixel right and down in the shadow colour when
 * shadow is set. The caller has selected the font and the background mode. */
void drawShadowedText(HDC dc, const char* text, const RECT* rect, UINT format, COLORREF textColor,
                      COLORREF shadowColor, bool shadow);

/* The whole title bar of the focused or the unfocused preview, glyphs included. */
void paintTitleBar(HDC dc, bool focused);

/* The six button glyphs of one title bar, over the buttons already painted. */
void drawButtonGlyphs(HDC dc, bool focused);

/* One grip rectangle, in the first record of its chain that has a background. */
void paintGrip(HDC dc, const RECT* rect, bool focused);

/* Both grips and the handle of one preview. */
void paintHandle(HDC dc, bool focused);

/* Both previews, title bars and handles, into any device context. */
void paintPreview(HDC dc);

/* WM_PAINT: the whole window drawn off screen and copied in one step. */
LRESULT onPaint(HWND window);

#endif
