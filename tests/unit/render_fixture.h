/* Shared ground for the rendering tests: a known style in the records and a
 * 32-bpp bitmap to paint into and read back pixel by pixel. */
#ifndef VANTIGLAZE_TESTS_RENDER_FIXTURE_H
#define VANTIGLAZE_TESTS_RENDER_FIXTURE_H

#include <gtest/gtest.h>
#include <string.h>
#include <windows.h>

#include "edit/editor_state.h"
#include "render/preview_geometry.h"
#include "render/preview_paint.h"
#include "shell/plugin_settings.h"
#include "shell/plugin_shell.h"
#include "style/element_style.h"
#include "style/style_globals.h"

namespace render_test {

/* Compares rectangles and names both in the failure. */
inline ::testing::AssertionResult sameRect(const RECT& expected, const RECT& actual)
{
    if (EqualRect(&expected, &actual))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.left << ", " << expected.top << ", "
                                         << expected.right << ", " << expected.bottom << ") but got ("
                                         << actual.left << ", " << actual.top << ", " << actual.right << ", "
                                         << actual.bottom << ")";
}

/* Every record zeroed, solid, flat, without border or margin, and in its
 * own colour, so a pixel tells which record painted it. */
inline COLORREF recordColor(int id)
{
    return RGB(20 + 20 * id, 200 - 15 * id, 60 + 10 * id);
}

inline void plainElement(ElementStyle* record, COLORREF color)
{
    memset(record, 0, sizeof *record);
    record->texture = TEXTURE_SOLID;
    record->bevelStyle = BEVEL_FLAT;
    record->bevelPosition = BEVEL_POSITION_1;
    record->color = color;
    record->colorTo = color;
}

/* The style of the first worked layout: margins 0, no borders, label font
 * height 12, handle height 5, the panel shown; the rest as it is. */
inline void resetRenderStyle(void)
{
    for (int id = 0; id < ELEMENT_COUNT; id++)
        plainElement(&elementStyles[id], recordColor(id));
    ElementStyle* label = &elementStyles[WindowLabelFocus];
    label->fontHeight = 12;
    label->fontWeight = FONT_WEIGHT_NORMAL;
    copyText(label->font, sizeof label->font, "Tahoma");
    memset(&styleGlobals, 0, sizeof styleGlobals);
    copyText(styleGlobals.styleName, sizeof styleGlobals.styleName, "MyStyle");
    styleGlobals.handleHeight = 5;
    styleGlobals.defaultBorderWidth = 1;
    styleGlobals.defaultBorderColor = RGB(1, 2, 3);
    pluginSettings.shaded = false;
}

/* That style over the plugin's own starting state: glyph baseline 9, gap
 * restored, no window. */
inline void resetRenderState(void)
{
    setStartingState();
    resetRenderStyle();
    shell.previewWindow = NULL;
}

/* The geometry of the current records with the panel and the gap as the
 * settings say, on a screen larger than any test window; the position is
 * left alone. */
inline void layOut(void)
{
    LayoutInputs inputs = {pluginSettings.shaded, pluginSettings.gapMaximized, 4000, 4000};
    computeLayout(&inputs, &previewGeometry);
}

/* Where the last layout put an element that has a rectangle of its own. */
inline RECT rectOfElement(ElementId id)
{
    return *elementRectOf(&previewGeometry, id);
}

/* The tools of one paint of what the shell shows now (window flags, pressed
 * button, page), for the painters that take them; they stay kept, as after
 * a paint, until releaseKeptPaintObjects. */
struct PaintToolsNow {
    PaintState state;
    PaintTools tools;
    PaintToolsNow()
    {
        state = currentPaintState();
        takePaintTools(&tools, &state);
    }
};

inline void paintTitleBarNow(HDC dc, bool focused)
{
    PaintToolsNow now;
    paintTitleBar(dc, &now.tools, focused);
}

inline void drawButtonGlyphsNow(HDC dc, bool focused)
{
    PaintToolsNow now;
    drawButtonGlyphs(dc, &now.tools, focused);
}

inline void paintPreviewNow(HDC dc)
{
    PaintState state = currentPaintState();
    paintPreview(dc, &state);
}

/* A top-down 32-bpp bitmap selected into a memory DC. */
struct Canvas {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previousBitmap;
    DWORD* bits;
    int width;
    int height;
};

inline bool createCanvas(Canvas* canvas, int width, int height)
{
    memset(canvas, 0, sizeof *canvas);
    BITMAPINFO info;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    canvas->dc = CreateCompatibleDC(NULL);
    canvas->bitmap = CreateDIBSection(canvas->dc, &info, DIB_RGB_COLORS, (void**)&canvas->bits, NULL, 0);
    if (!canvas->dc || !canvas->bitmap)
        return false;
    canvas->previousBitmap = SelectObject(canvas->dc, canvas->bitmap);
    canvas->width = width;
    canvas->height = height;
    return true;
}

inline void destroyCanvas(Canvas* canvas)
{
    if (canvas->dc) {
        SelectObject(canvas->dc, canvas->previousBitmap);
        DeleteDC(canvas->dc);
    }
    if (canvas->bitmap)
        DeleteObject(canvas->bitmap);
    memset(canvas, 0, sizeof *canvas);
}

/* DIB pixels are 0x00RRGGBB; colours are 0x00BBGGRR. */
inline COLORREF pixelToColor(DWORD pixel)
{
    return RGB((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
}

inline DWORD colorToPixel(COLORREF color)
{
    return ((DWORD)GetRValue(color) << 16) | ((DWORD)GetGValue(color) << 8) | GetBValue(color);
}

inline COLORREF canvasPixel(const Canvas* canvas, int x, int y)
{
    GdiFlush();
    return pixelToColor(canvas->bits[y * canvas->width + x]);
}

inline void fillCanvas(Canvas* canvas, COLORREF color)
{
    GdiFlush();
    DWORD pixel = colorToPixel(color);
    for (int i = 0; i < canvas->width * canvas->height; i++)
        canvas->bits[i] = pixel;
}

/* Every pixel of the rectangle has the colour; reports the first that has not. */
inline ::testing::AssertionResult rectHasColor(const Canvas* canvas, const RECT& rect, COLORREF color)
{
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            if (canvasPixel(canvas, x, y) != color)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex
                                                     << canvasPixel(canvas, x, y) << ", not 0x" << color;
    return ::testing::AssertionSuccess();
}

/* What a device context has selected, to check that painting gives it back. */
struct Selection {
    HGDIOBJ pen, brush, font, bitmap;
};

inline Selection currentSelection(HDC dc)
{
    Selection s = {GetCurrentObject(dc, OBJ_PEN), GetCurrentObject(dc, OBJ_BRUSH), GetCurrentObject(dc, OBJ_FONT),
                   GetCurrentObject(dc, OBJ_BITMAP)};
    return s;
}

inline bool sameSelection(const Selection& a, const Selection& b)
{
    return a.pen == b.pen && a.brush == b.brush && a.font == b.font && a.bitmap == b.bitmap;
}

/* A frameless window whose WM_PAINT runs the plugin's paint cycle, standing
 * in for the preview window. */
inline LRESULT CALLBACK testWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
        return paintPreviewWindow(window);
    if (message == WM_ERASEBKGND)
        return 1; /* the paint covers everything; keep the screen as it was */
    if (message == WM_DESTROY)
        releaseKeptPaintObjects();
    return DefWindowProcA(window, message, wParam, lParam);
}

inline HWND createTestWindow(void)
{
    static const char className[] = "VantiglazeRenderTestWindow";
    WNDCLASSA windowClass;
    if (!GetClassInfoA(GetModuleHandleA(NULL), className, &windowClass)) {
        memset(&windowClass, 0, sizeof windowClass);
        windowClass.lpfnWndProc = testWindowProc;
        windowClass.hInstance = GetModuleHandleA(NULL);
        windowClass.lpszClassName = className;
        RegisterClassA(&windowClass);
    }
    return CreateWindowExA(WS_EX_TOOLWINDOW, className, "render test", WS_POPUP, 0, 0, 10, 10, NULL, NULL,
                           GetModuleHandleA(NULL), NULL);
}

/* Lets the window handle what is queued for it, paints included. */
inline void pumpMessages(void)
{
    MSG message;
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

} // namespace render_test

#endif
