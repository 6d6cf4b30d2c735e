/* The paint cycle: the whole window is drawn into an off-screen bitmap and
 * copied in one step, so the screen never shows a half-drawn preview. */
#include "render/preview_geometry.h"
#include "render/preview_paint.h"
#include "style/style_globals.h"

void createPaintTools(PaintTools* tools, const PaintState* state)
{
    tools->state = state;
    tools->labelFont = createLabelFont();
    tools->glyphPens[PREVIEW_FOCUSED] = CreatePen(PS_SOLID, 1, elementStyle(WindowButtonFocus)->picColor);
    tools->glyphPens[PREVIEW_UNFOCUSED] = CreatePen(PS_SOLID, 1, elementStyle(WindowButtonUnfocus)->picColor);
    tools->pressedPen = CreatePen(PS_SOLID, 1, elementStyle(WindowButtonPressed)->picColor);
}

void deletePaintTools(PaintTools* tools)
{
    DeleteObject(tools->labelFont);
    DeleteObject(tools->glyphPens[PREVIEW_FOCUSED]);
    DeleteObject(tools->glyphPens[PREVIEW_UNFOCUSED]);
    DeleteObject(tools->pressedPen);
}

void paintPreview(HDC dc, const PaintState* state)
{
    PaintTools tools;
    createPaintTools(&tools, state);
    paintTitleBar(dc, &tools, true);
    paintHandle(dc, true);
    paintTitleBar(dc, &tools, false);
    paintHandle(dc, false);
    if (!state->shaded)
        paintInfoPanel(dc, state);
    deletePaintTools(&tools);
}

void paintWindow(HWND window, const PaintState* state)
{
    int width = previewGeometry.windowWidth;
    int height = previewGeometry.windowHeight;
    PAINTSTRUCT paint;
    HDC windowDc = BeginPaint(window, &paint);
    HDC memoryDc = CreateCompatibleDC(NULL);
    HBITMAP bitmap = CreateCompatibleBitmap(windowDc, width, height);
    /* Without either, the copy would put an undrawn bitmap on the screen. */
    if (memoryDc && bitmap) {
        HGDIOBJ previousBitmap = SelectObject(memoryDc, bitmap);
        paintPreview(memoryDc, state);
        BitBlt(windowDc, 0, 0, width, height, memoryDc, 0, 0, SRCCOPY);
        SelectObject(memoryDc, previousBitmap);
    }
    if (memoryDc)
        DeleteDC(memoryDc);
    if (bitmap)
        DeleteObject(bitmap);
    EndPaint(window, &paint);
}
