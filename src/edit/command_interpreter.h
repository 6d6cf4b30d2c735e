/* The interpreter of broadcast commands ("@Vantiglaze ..."). */
#ifndef VANTIGLAZE_COMMAND_INTERPRETER_H
#define VANTIGLAZE_COMMAND_INTERPRETER_H

#include <windows.h>

LRESULT onBroadcast(HWND window, WPARAM wParam, LPARAM lParam);

#endif
