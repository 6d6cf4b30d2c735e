/* Pictures of a window as it is shown: for the stand-in host's driver, which
 * saves what the plugin's window looks like, and for tests that check shapes
 * and colours on screen rather than in a memory bitmap.
 *
 * Both functions let the window finish its pending paints first, then copy the
 * pixels of its whole window rectangle. Pixels inside the window's region
 * (GetWindowRgn; a window without a region is all inside) are opaque, pixels
 * outside it are fully transparent and black.
 */
#ifndef HOSTSIM_HOST_SCREENSHOT_H
#define HOSTSIM_HOST_SCREENSHOT_H

#include <windows.h>

#include <vector>

/* The window's pixels, rows from the top, one value per pixel laid out like a
 * COLORREF with alpha in the top byte: 0xAABBGGRR, so the bytes in memory are
 * red, green, blue, alpha (pixel & 0xFFFFFF is the COLORREF). Alpha is 255
 * inside the region and 0 outside it (the whole value is then 0). Returns
 * false and leaves the outputs untouched when `window` is not a window, its
 * rectangle is empty, or the copy fails. */
bool hostCaptureWindowPixels(HWND window, std::vector<unsigned int>* rgba, int* width, int* height);

/* The same pixels written as an RGBA PNG file at `pngPath` (8-bit path as
 * fopen takes it). Returns false when the capture or the writing fails. */
bool hostSaveWindowScreenshot(HWND window, const char* pngPath);

/* The header of a 32-bit top-down DIB of that size, rows from the top, one
 * 0x00RRGGBB value per pixel. */
BITMAPINFO hostTopDownDibInfo(int width, int height);

/* A pixel of such a DIB, 0x00RRGGBB, as an opaque pixel laid out as above,
 * 0xFFBBGGRR. */
unsigned int hostOpaqueFromDib(unsigned int pixel);

/* Writes width * height pixels laid out as above (0xAABBGGRR, rows from the
 * top) as an RGBA PNG file; false when it cannot. */
bool hostWritePng(const char* pngPath, const unsigned int* rgba, int width, int height);

#endif
