/* A hidden popup window with a procedure of the test's own, for tests that
 * need something to receive messages. */
#ifndef TESTS_TEST_WINDOWS_H
#define TESTS_TEST_WINDOWS_H

#include <windows.h>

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

#endif
