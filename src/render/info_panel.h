/* The information panel between the focused title bar and its handle. */
#ifndef VANTIGLAZE_INFO_PANEL_H
#define VANTIGLAZE_INFO_PANEL_H

#include <windows.h>

LRESULT onMouseWheel(HWND window, WPARAM wParam, LPARAM lParam);

#endif
