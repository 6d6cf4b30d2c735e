/* The host's live popup menus as a test sees them. A popup runs a message
 * loop of its own, so a test acts in it from a thread timer; to tell a popup
 * just opened from one it has acted in already, a thread-local CBT hook
 * notes every popup menu window ("#32768") made: each popup, and each
 * submenu it opens, is a fresh window. */
#ifndef TESTS_POPUP_WATCH_H
#define TESTS_POPUP_WATCH_H

#include <windows.h>
#include <string.h>

/* Set when a popup menu window is made; the test clears it once it has
 * seen the popup. */
inline bool popupMenuCreated;

inline LRESULT CALLBACK notePopupMenus(int code, WPARAM wParam, LPARAM lParam)
{
    char className[16] = "";
    if (code == HCBT_CREATEWND && GetClassNameA((HWND)wParam, className, sizeof className) &&
        strcmp(className, "#32768") == 0)
        popupMenuCreated = true;
    return CallNextHookEx(NULL, code, wParam, lParam);
}

/* Starts noting the popups of this thread; UnhookWindowsHookEx ends it. */
inline HHOOK watchPopupMenus(void)
{
    popupMenuCreated = false;
    return SetWindowsHookExA(WH_CBT, notePopupMenus, NULL, GetCurrentThreadId());
}

/* The popup menu window on screen, or NULL. */
inline HWND openPopupMenu(void)
{
    HWND popup = FindWindowA("#32768", NULL);
    return popup != NULL && IsWindowVisible(popup) ? popup : NULL;
}

#endif
