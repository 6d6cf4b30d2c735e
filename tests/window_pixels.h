/* A pixel of a window as it is shown on the screen, for the tests of the
 * plugin's window in the unit and end-to-end tests alike. */
#ifndef TESTS_WINDOW_PIXELS_H
#define TESTS_WINDOW_PIXELS_H

#include <windows.h>

#include <vector>

#include "host_core.h"
#include "host_screenshot.h"

/* The colour at a point of the window (window coordinates), its pending
 * paints done first; CLR_INVALID outside it. */
inline COLORREF shownPixel(HWND window, POINT point)
{
    hostPumpMessages();
    std::vector<unsigned int> pixels;
    int width = 0, height = 0;
    if (!hostCaptureWindowPixels(window, &pixels, &width, &height) || point.x < 0 || point.y < 0 ||
        point.x >= width || point.y >= height)
        return CLR_INVALID;
    return pixels[point.y * width + point.x] & 0xFFFFFF;
}

#endif
