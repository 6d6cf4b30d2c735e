/* The paint cycle: the whole window is drawn into an off-screen bitmap and
 * copied in one step, so the screen never shows a half-drawn preview. */
#include "render/preview_geometry.h"
#include "render/preview_paint.h"

void paintPreview(HDC dc)
{
    paintTitleBar(dc, true);
    paintHandle(dc, true);
    paintTitleBar(dc, false);
    paintHandle(dc, false);
}

LRESULT onPaint(HWND window)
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
        paintPreview(memoryDc);
        BitBlt(windowDc, 0, 0, width, height, memoryDc, 0, 0, SRCCOPY);
        SelectObject(memoryDc, previousBitmap);
    }
    if (memoryDc)
        DeleteDC(memoryDc);
    if (bitmap)
        DeleteObject(bitmap);
    EndPaint(window, &paint);
    return 0;
}
