/* The pixels of a window as it is shown on the screen, for the tests of the
 * plugin's window in the unit and end-to-end tests alike. */
#ifndef TESTS_WINDOW_PIXELS_H
#define TESTS_WINDOW_PIXELS_H

#include <windows.h>

#include <vector>

#include "host_core.h"
#include "host_screenshot.h"

/* The window's pixels row by row as 0x00BBGGRR (COLORREF), its pending
 * paints done first; none, and width and height 0, when it cannot be
 * captured. */
inline std::vector<unsigned int> shownPixels(HWND window, int* width, int* height)
{
    hostPumpMessages();
    std::vector<unsigned int> pixels;
    if (!hostCaptureWindowPixels(window, &pixels, width, height)) {
        *width = *height = 0;
        return std::vector<unsigned int>();
    }
    for (unsigned int& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

/* The colour at a point of the window (window coordinates), its pending
 * paints done first; CLR_INVALID outside it. */
inline COLORREF shownPixel(HWND window, POINT point)
{
    int width = 0, height = 0;
    std::vector<unsigned int> pixels = shownPixels(window, &width, &height);
    if (point.x < 0 || point.y < 0 || point.x >= width || point.y >= height)
        return CLR_INVALID;
    return pixels[point.y * width + point.x];
}

#endif
