/* Windows in tests: a hidden popup with a procedure of the test's own, for
 * tests that need something to receive messages, and the texts and values
 * that tests give to and read from any window. */
#ifndef TESTS_TEST_WINDOWS_H
#define TESTS_TEST_WINDOWS_H

#include <windows.h>
#include <stdio.h>

#include <string>

/* Registers the class on first use (a second registration fails harmlessly)
 * and creates a 10 x 10 popup of it, not shown. */
inline HWND createMessageWindow(const char* className, WNDPROC procedure, DWORD extendedStyle = 0)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    return CreateWindowExA(extendedStyle, className, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL,
                           windowClass.hInstance, NULL);
}

/* A point as the mouse messages carry it in lParam; the casts keep the
 * sign of a point left of or above the window. */
inline LPARAM pointParam(POINT point)
{
    return MAKELPARAM((WORD)(short)point.x, (WORD)(short)point.y);
}

/* "%p" of a window, as the host log prints it. */
inline std::string handleText(HWND window)
{
    char text[64];
    snprintf(text, sizeof text, "%p", (void*)window);
    return text;
}

#endif
