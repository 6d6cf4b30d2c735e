/* The paint cycle: what is invalid is drawn into an off-screen bitmap and
 * copied in one step, so the screen never shows a half-drawn preview. The
 * bitmap, the fonts and the pens are kept from paint to paint
 * (kept_objects.h), and so the bitmap holds the whole window as last
 * painted: a paint draws only what an edit made out of date
 * (painted_look.h) or what the platform asks for. A snapshot's picture is
 * one such paint, of all of it, into a bitmap of its own, read back
 * instead of copied. */
#include <string.h>

#include "render/kept_objects.h"
#include "render/painted_look.h"
#include "render/preview_geometry.h"
#include "render/preview_paint.h"
#include "style/style_globals.h"

void takePaintTools(PaintTools* tools, const PaintState* state)
{
    KeptPaintObjects* kept = &keptPaintObjects;
    tools->state = state;
    tools->labelFont = keptLabelFont();
    tools->glyphPens[PREVIEW_FOCUSED] = keptPen(&kept->glyphPens[PREVIEW_FOCUSED], elementStyle(WindowButtonFocus)->picColor);
    tools->glyphPens[PREVIEW_UNFOCUSED] =
        keptPen(&kept->glyphPens[PREVIEW_UNFOCUSED], elementStyle(WindowButtonUnfocus)->picColor);
    tools->pressedPen = keptPen(&kept->pressedPen, elementStyle(WindowButtonPressed)->picColor);
}

/* Both title bars and both handles: all but the panel. */
static void paintPreviewsAlone(HDC dc, const PaintState* state)
{
    PaintTools tools;
    takePaintTools(&tools, state);
    paintTitleBar(dc, &tools, true);
    paintHandle(dc, state->geometry, true);
    paintTitleBar(dc, &tools, false);
    paintHandle(dc, state->geometry, false);
}

void paintPreview(HDC dc, const PaintState* state)
{
    paintPreviewsAlone(dc, state);
    if (!state->shaded)
        paintInfoPanel(dc, state);
}

/* The panel the kept bitmap holds, drawn there after the previews of an
 * earlier paint; only while offScreenHoldsPanel, and never in a bitmap
 * made since. */
static InfoPanelLook offScreenPanel;
static bool offScreenHoldsPanel;

/* Draws what is invalid (all of it for a bitmap without a picture yet,
 * invalid NULL) as a paint of the whole window would draw it there: black
 * first, where a paint draws nothing (an element without a background of
 * its own), so that what an earlier paint drew does not show through; then
 * the previews, clipped to it. The panel, drawn last, covers whatever of
 * the previews reaches into it (a label's shadow one pixel below its title
 * bar); a panel that stays is left out of the clip, as it was drawn. */
static void paintOffScreen(HDC dc, const PaintState* state, bool fresh, HRGN invalid)
{
    const PreviewGeometry* geometry = state->geometry;
    const RECT* panel = &geometry->infoPanelRect;
    InfoPanelLook look = infoPanelLook(state);
    bool panelStays = !fresh && !state->shaded && offScreenHoldsPanel && sameInfoPanelLook(&look, &offScreenPanel);
    SelectClipRgn(dc, fresh ? NULL : invalid);
    if (panelStays)
        ExcludeClipRect(dc, panel->left, panel->top, panel->right, panel->bottom);
    RECT box;
    if (GetClipBox(dc, &box) != NULLREGION) {
        PatBlt(dc, box.left, box.top, box.right - box.left, box.bottom - box.top, BLACKNESS);
        paintPreviewsAlone(dc, state);
    }
    SelectClipRgn(dc, NULL);
    if (!state->shaded && !panelStays)
        paintInfoPanel(dc, state);
    offScreenHoldsPanel = !state->shaded;
    offScreenPanel = look;
}

/* The part of the window to draw: what the platform lets a paint show, the
 * update region, as the window's context has it from BeginPaint (asking
 * the window for it would cost a round trip to the window server, dearer
 * than drawing all of it); NULL for all of it, when that is what is
 * invalid (no clipping then to slow the painters down), or when the region
 * cannot be had. */
static HRGN invalidRegion(HDC windowDc, int width, int height)
{
    HRGN region = keptRegion(&keptPaintObjects.invalidRegion);
    POINT origin;
    RECT box;
    if (region == NULL || GetRandomRgn(windowDc, region, SYSRGN) != 1 || !GetDCOrgEx(windowDc, &origin))
        return NULL;
    OffsetRgn(region, -origin.x, -origin.y); /* from the screen's coordinates to the window's */
    if (GetRgnBox(region, &box) == ERROR)
        return NULL;
    bool all = box.left <= 0 && box.top <= 0 && box.right >= width && box.bottom >= height;
    return all ? NULL : region;
}

void paintWindow(HWND window, const PaintState* state)
{
    int width = state->geometry->windowWidth;
    int height = state->geometry->windowHeight;
    invalidateChangedParts(window, state);
    PAINTSTRUCT paint;
    HDC windowDc = BeginPaint(window, &paint);
    bool fresh = false;
    HDC off = keptBitmap(&keptPaintObjects.offScreen, windowDc, width, height, &fresh);
    if (off) {
        paintOffScreen(off, state, fresh, invalidRegion(windowDc, width, height));
        const RECT* shown = &paint.rcPaint;
        BitBlt(windowDc, shown->left, shown->top, shown->right - shown->left, shown->bottom - shown->top, off,
               shown->left, shown->top, SRCCOPY);
        rememberPaintedLook(state);
    }
    EndPaint(window, &paint);
}

/* ---- the picture of a snapshot ---- */

static bool insideShape(const RECT parts[SHAPE_PARTS], int x, int y)
{
    POINT point = {x, y};
    for (int i = 0; i < SHAPE_PARTS; i++)
        if (PtInRect(&parts[i], point))
            return true;
    return false;
}

/* The rows as GetDIBits gives them, blue, green, red and an unused byte a
 * pixel, become red, green, blue and alpha: opaque inside the window's
 * shape, nothing at all outside it. */
static void takeShape(const PreviewGeometry* geometry, unsigned char* pixels, int width, int height)
{
    RECT parts[SHAPE_PARTS];
    windowShapeParts(geometry, parts);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            unsigned char* pixel = pixels + ((size_t)y * width + x) * 4;
            unsigned char blue = pixel[0];
            bool inside = insideShape(parts, x, y);
            pixel[0] = inside ? pixel[2] : 0;
            pixel[1] = inside ? pixel[1] : 0;
            pixel[2] = inside ? blue : 0;
            pixel[3] = inside ? 255 : 0;
        }
}

/* 32 bits a pixel, rows from the top. */
static BITMAPINFO pictureFormat(int width, int height)
{
    BITMAPINFO info;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

/* The bitmap is compatible with the screen, as the paint cycle's is with
 * the window, so the picture has the colours the screen shows. */
bool paintWindowPicture(const PaintState* state, WindowPicture* picture)
{
    int width = state->geometry->windowWidth;
    int height = state->geometry->windowHeight;
    unsigned char* pixels = (unsigned char*)HeapAlloc(GetProcessHeap(), 0, (size_t)width * height * 4);
    if (pixels == NULL)
        return false;
    bool painted = false;
    HDC screen = GetDC(NULL);
    KeptBitmap off = {}; /* kept for this picture only */
    HDC dc = keptBitmap(&off, screen, width, height, NULL);
    if (dc) {
        paintPreview(dc, state);
        SelectObject(dc, off.previousBitmap); /* GetDIBits reads no bitmap that is selected */
        off.previousBitmap = NULL;
        BITMAPINFO info = pictureFormat(width, height);
        painted = GetDIBits(dc, off.bitmap, 0, height, pixels, &info, DIB_RGB_COLORS) == height;
    }
    releaseKeptBitmap(&off);
    ReleaseDC(NULL, screen);
    if (!painted) {
        HeapFree(GetProcessHeap(), 0, pixels);
        return false;
    }
    takeShape(state->geometry, pixels, width, height);
    picture->rgba = pixels;
    picture->width = width;
    picture->height = height;
    return true;
}

void freeWindowPicture(WindowPicture* picture)
{
    if (picture->rgba)
        HeapFree(GetProcessHeap(), 0, picture->rgba);
    picture->rgba = NULL;
}
