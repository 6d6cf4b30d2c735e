/* The panel has no pages to turn yet. */
#include "render/info_panel.h"

LRESULT onMouseWheel(HWND window, WPARAM wParam, LPARAM lParam) { return 0; }
