/* Window pictures: the window's own pixels copied into a 32-bpp memory bitmap,
 * then given alpha from the window's region. The copy reads the window DC
 * (the whole window, frame included), so windows lying over ours do not
 * spoil the picture and a window partly off the screen is still complete.
 */
#include "host_screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

/* Copies the window DC's pixels into `dib` (width * height, top-down). */
bool copyWindowPixels(HWND window, int width, int height, std::vector<unsigned int>* dib)
{
    // The window DC has its origin at the window's top left corner, not the client area's, so
    // copying from (0, 0) lines up with the size hostCaptureWindowPixels takes from GetWindowRect.
    HDC source = GetWindowDC(window);
    if (source == NULL)
        return false;
    BITMAPINFO info = hostTopDownDibInfo(width, height);
    void* bits = NULL;
    bool copied = false;
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    // A creation that failed skips the copy and leaves copied false; the cleanup below then frees
    // whichever of the two objects exists.
    if (memory != NULL && bitmap != NULL && bits != NULL) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        copied = BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY) != 0;
        // GDI may batch its calls, so the blit has to be flushed before the bitmap's memory is
        // read directly.
        GdiFlush();
        if (copied) {
            const unsigned int* pixels = (const unsigned int*)bits;
            // Rows of 32-bit pixels need no padding, so the picture is one unbroken run of width *
            // height values. It has to be copied out here because the memory goes away with the
            // bitmap.
            dib->assign(pixels, pixels + (size_t)width * height);
        }
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first.
        SelectObject(memory, previous);
    }
    if (bitmap != NULL)
        DeleteObject(bitmap);
    if (memory != NULL)
        DeleteDC(memory);
    ReleaseDC(window, source);
    return copied;
}

/* Marks with `true` the pixels inside `rect`, clipped to the picture. */
void markRect(const RECT& rect, int width, int height, std::vector<bool>* inside)
{
    // Right and bottom are exclusive: a rect from -5 to 3 marks columns 0, 1 and 2. One wholly
    // outside the picture ends up with left >= right or top >= bottom, and the loops mark nothing.
    int left = rect.left < 0 ? 0 : rect.left, top = rect.top < 0 ? 0 : rect.top;
    int right = rect.right > width ? width : rect.right;
    int bottom = rect.bottom > height ? height : rect.bottom;
    for (int y = top; y < bottom; y++)
        for (int x = left; x < right; x++)
            (*inside)[(size_t)y * width + x] = true;
}

/* Which pixels lie inside the window's region, in window coordinates. */
std::vector<bool> regionMask(HWND window, int width, int height)
{
    std::vector<bool> inside((size_t)width * height, false);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // GetWindowRgn copies into a region that must already exist, hence the empty one made above.
    // It answers ERROR for a window without a region, which then counts as all inside. An empty
    // region (NULLREGION) marks nothing, so the whole picture turns transparent.
    int kind = region == NULL ? ERROR : GetWindowRgn(window, region);
    if (kind == ERROR) {
        RECT all = {0, 0, width, height};
        markRect(all, width, height, &inside);
    } else if (kind != NULLREGION) {
        // The first call only asks for the size in bytes, the second fills the buffer with a
        // header followed by the rectangles that make up the region.
        DWORD size = GetRegionData(region, 0, NULL);
        std::vector<char> buffer(size);
        RGNDATA* data = (RGNDATA*)buffer.data();
        if (size > 0 && GetRegionData(region, size, data) == size) {
            const RECT* rects = (const RECT*)data->Buffer;
            for (DWORD i = 0; i < data->rdh.nCount; i++)
                markRect(rects[i], width, height, &inside);
        }
    }
    if (region != NULL)
        DeleteObject(region);
    return inside;
}

}  // namespace

bool hostCaptureWindowPixels(HWND window, std::vector<unsigned int>* rgba, int* width, int* height)
{
    RECT bounds;
    if (!IsWindow(window) || !GetWindowRect(window, &bounds))
        return false;
    int w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
    if (w <= 0 || h <= 0)
        return false;
    // Pending paints are handled here, before the copy, or the picture would show stale content.
    UpdateWindow(window);
    std::vector<unsigned int> pixels;
    if (!copyWindowPixels(window, w, h, &pixels))
        return false;
    std::vector<bool> inside = regionMask(window, w, h);
    for (size_t i = 0; i < pixels.size(); i++)
        pixels[i] = inside[i] ? hostOpaqueFromDib(pixels[i]) : 0;
    // The outputs are written only from here on, when nothing can fail any more.
    rgba->swap(pixels);
    *width = w;
    *height = h;
    return true;
}

bool hostSaveWindowScreenshot(HWND window, const char* pngPath)
{
    std::vector<unsigned int> pixels;
    int width = 0, height = 0;
    if (pngPath == NULL || !hostCaptureWindowPixels(window, &pixels, &width, &height))
        return false;
    return hostWritePng(pngPath, pixels.data(), width, height);
}

unsigned int hostOpaqueFromDib(unsigned int pixel)
{
    // Red and blue change places: 0x00112233 has red 0x11 and blue 0x33 and becomes 0xFF332211.
    // Whatever the DIB held in its top byte is dropped.
    unsigned int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
    return 0xFF000000u | (blue << 16) | (green << 8) | red;
}

BITMAPINFO hostTopDownDibInfo(int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; /* top-down rows */
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

bool hostWritePng(const char* pngPath, const unsigned int* rgba, int width, int height)
{
    if (pngPath == NULL || rgba == NULL || width <= 0 || height <= 0)
        return false;
    // Four components per pixel and a row stride of width * 4 bytes; the writer takes the bytes in
    // memory order, red first.
    return stbi_write_png(pngPath, width, height, 4, rgba, width * 4) != 0;
}
