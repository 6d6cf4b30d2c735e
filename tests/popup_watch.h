/* The host's live menus as a test sees them. A menu stays open while the
 * host's loop runs, so a test acts in it from a thread timer; to tell a
 * menu just opened from one it has acted in already, a thread-local CBT
 * hook notes every menu window (HOST_MENU_CLASS) made: each menu's root,
 * and each submenu it opens, is a fresh window. */
#ifndef TESTS_POPUP_WATCH_H
#define TESTS_POPUP_WATCH_H

#include <windows.h>
#include <string.h>

#include "host_core.h"
#include "host_menu_window.h"

/* Set when a menu window is made; the test clears it once it has seen the
 * menu. */
inline bool popupMenuCreated;

inline LRESULT CALLBACK notePopupMenus(int code, WPARAM wParam, LPARAM lParam)
{
    char className[32] = "";
    if (code == HCBT_CREATEWND && GetClassNameA((HWND)wParam, className, sizeof className) &&
        strcmp(className, HOST_MENU_CLASS) == 0)
        popupMenuCreated = true;
    return CallNextHookEx(NULL, code, wParam, lParam);
}

/* Starts noting the menus of this thread; UnhookWindowsHookEx ends it. */
inline HHOOK watchPopupMenus(void)
{
    popupMenuCreated = false;
    return SetWindowsHookExA(WH_CBT, notePopupMenus, NULL, GetCurrentThreadId());
}

/* The window of the open menu's root, which takes the keys, or NULL. */
inline HWND openPopupMenu(void)
{
    std::vector<MenuWindowLevel> levels = hostOpenMenuLevels();
    return levels.empty() || !IsWindowVisible(levels[0].window) ? NULL : levels[0].window;
}

/* Lets the thread's messages run until the menu is closed, and about two
 * seconds at most; true when it closed. */
inline bool pumpWhileMenuOpen(void)
{
    for (int round = 0; round < 200; round++) {
        hostPumpMessages();
        if (openPopupMenu() == NULL)
            return true;
        Sleep(10);
    }
    return false;
}

#endif
