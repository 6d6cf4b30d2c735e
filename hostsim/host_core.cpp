/* The host core window and the host-wide state around it. */
#include "host_core.h"

#include <stdio.h>

#include "host/host_messages.h"
#include "host_config.h"
#include "host_log.h"
#include "host_menu.h"
#include "host_services.h"
#include "host_shell_style.h"
#include "host_toolbar_window.h"

static const char CORE_CLASS_NAME[] = "StandInHostCore";

static std::vector<std::string> statusTexts;   /* every 10304 text, in order */
static std::string currentStylePath;           /* what stylePath returns */
static bool echoStatus;                        /* print status texts to stdout */

/* --- the core window's messages --- */

static void onStatusText(const char* text)
{
    std::string copy = text ? text : "";
    statusTexts.push_back(copy);
    hostLog("status %s", copy.c_str());
    if (echoStatus) {
        printf("status: %s\n", copy.c_str());
        fflush(stdout);
    }
}

/* The style may have changed on disk or by hostSetStylePath: the host reads
 * its files afresh (parsing again only what changed), and receivers read
 * stylePath again when 10103 reaches them. */
static void onReconfigure(void)
{
    hostLog("reconfigure");
    hostRereadConfigFiles();
    hostForgetShellStyle();
    hostSendToRegistered(MSG_HOST_RECONFIGURE, 0);
}

static LRESULT CALLBACK coreWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_HOST_REGISTER)
        return hostRegisterWindow((HWND)wParam, (const UINT*)lParam), 0;
    if (message == MSG_HOST_UNREGISTER)
        return hostUnregisterWindow((HWND)wParam, (const UINT*)lParam), 0;
    if (message == MSG_HOST_TOOLBAR_TEXT)
        return onStatusText((const char*)lParam), 0;
    if (message == MSG_HOST_REQUEST_RECONFIGURE)
        return onReconfigure(), 0;
    if (message == WM_CLOSE)
        return 0; /* only the host itself ends its core window */
    return DefWindowProcA(window, message, wParam, lParam);
}

/* --- public --- */

void hostInit(void)
{
    HWND coreWindow = hostCoreWindow();
    if (coreWindow && IsWindow(coreWindow))
        return;
    HINSTANCE instance = GetModuleHandleA(NULL);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = coreWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = CORE_CLASS_NAME;
    RegisterClassA(&windowClass); /* fails harmlessly when already registered */
    hostSetCoreWindow(CreateWindowExA(WS_EX_TOOLWINDOW, CORE_CLASS_NAME, "Blackbox", WS_POPUP,
                                      0, 0, 0, 0, NULL, NULL, instance, NULL));
}

void hostSetStylePath(const char* path)
{
    currentStylePath = path ? path : "";
    hostSetShellStylePath(currentStylePath.c_str());
}

void hostSetEchoStatus(bool echo)
{
    echoStatus = echo;
}

void hostPumpMessages(void)
{
    MSG message;
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage((int)message.wParam); /* leave it for the caller's loop */
            return;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

const std::vector<std::string>& hostStatusTexts(void)
{
    return statusTexts;
}

void hostClearStatusTexts(void)
{
    statusTexts.clear();
}

void hostReset(void)
{
    hostResetRegistrations();
    statusTexts.clear();
    hostResetMenus();
    hostCloseToolbar();
    hostResetServices();
    hostLogClear();
}

/* --- exported --- */

HWND GetBBWnd(void)
{
    hostInit();
    return hostCoreWindow();
}

/* The stand-in has one current style; a plugin asking about another file
 * gets the current one too. */
const char* stylePath(const char* other)
{
    return currentStylePath.c_str();
}
