/* Operations that change which style file is shown: a dropped file and the
 * host's own style change. */
#ifndef VANTIGLAZE_STYLE_FILES_H
#define VANTIGLAZE_STYLE_FILES_H

#include <windows.h>

LRESULT onDropFiles(HWND window, WPARAM wParam, LPARAM lParam);
LRESULT onHostReconfigure(HWND window, WPARAM wParam, LPARAM lParam);

#endif
