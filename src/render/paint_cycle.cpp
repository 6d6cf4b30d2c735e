/* The paint cycle: the whole window is drawn into an off-screen bitmap and
 * copied in one step, so the screen never shows a half-drawn preview. */
#include "render/preview_geometry.h"
#include "render/preview_paint.h"
#include "style/style_globals.h"

void createPaintTools(PaintTools* tools, const PaintState* state)
{
    const ElementStyle* fontSource = elementStyle(WindowLabelFocus);
    tools->state = state;
    tools->labelFont = CreateFontA(drawnFontHeight(), 0, 0, 0, fontSource->fontWeight, FALSE,
                                   FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, fontSource->font);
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
    paintHandle(dc, state->geometry, true);
    paintTitleBar(dc, &tools, false);
    paintHandle(dc, state->geometry, false);
    if (!state->shaded)
        paintInfoPanel(dc, state);
    deletePaintTools(&tools);
}

void paintWindow(HWND window, const PaintState* state)
{
    int width = state->geometry->windowWidth;
    int height = state->geometry->windowHeight;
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
