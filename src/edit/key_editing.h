/* Single-key editing of the selected element. */
#ifndef VANTIGLAZE_KEY_EDITING_H
#define VANTIGLAZE_KEY_EDITING_H

#include <windows.h>

LRESULT onCharacter(HWND window, WPARAM wParam, LPARAM lParam);

#endif
