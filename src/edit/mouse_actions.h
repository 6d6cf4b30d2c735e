/* Handlers of the mouse messages of the preview window. */
#ifndef VANTIGLAZE_MOUSE_ACTIONS_H
#define VANTIGLAZE_MOUSE_ACTIONS_H

#include <windows.h>

LRESULT onCaptionHit(HWND window, WPARAM wParam, LPARAM lParam);
LRESULT onLeftPress(HWND window, WPARAM wParam, LPARAM lParam);
LRESULT onLeftRelease(HWND window, WPARAM wParam, LPARAM lParam);
LRESULT onLabelDoubleClick(HWND window, WPARAM wParam, LPARAM lParam);
LRESULT onRightPress(HWND window, WPARAM wParam, LPARAM lParam);
LRESULT onRightRelease(HWND window, WPARAM wParam, LPARAM lParam);
LRESULT onMiddlePress(HWND window, WPARAM wParam, LPARAM lParam);
LRESULT onMouseLeave(HWND window, WPARAM wParam, LPARAM lParam);

#endif
