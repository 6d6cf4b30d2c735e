/* Mouse actions on the preview. Until the editor reads the mouse, the window
 * is all client area and presses select nothing. */
#include "edit/mouse_actions.h"

LRESULT onCaptionHit(HWND window, WPARAM wParam, LPARAM lParam)
{
    return HTCLIENT;
}

LRESULT onLeftPress(HWND window, WPARAM wParam, LPARAM lParam) { return 0; }
LRESULT onLeftRelease(HWND window, WPARAM wParam, LPARAM lParam) { return 0; }
LRESULT onLabelDoubleClick(HWND window, WPARAM wParam, LPARAM lParam) { return 0; }
LRESULT onRightPress(HWND window, WPARAM wParam, LPARAM lParam) { return 0; }
LRESULT onRightRelease(HWND window, WPARAM wParam, LPARAM lParam) { return 0; }
LRESULT onMiddlePress(HWND window, WPARAM wParam, LPARAM lParam) { return 0; }
LRESULT onMouseLeave(HWND window, WPARAM wParam, LPARAM lParam) { return 0; }
