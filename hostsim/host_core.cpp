/* The host core window and the host-wide state around it. */
#include "host_core.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <set>

#include "host/host_messages.h"
#include "host_config.h"
#include "host_log.h"
#include "host_menu.h"
#include "host_services.h"

static const char CORE_CLASS_NAME[] = "StandInHostCore";

struct Registration {
    HWND window;
    std::set<UINT> messages; /* what the host sends it */
};

static HWND coreWindow;                        /* hidden; what GetBBWnd returns */
static std::vector<Registration> registrations; /* in the order windows first registered */
static std::vector<std::string> statusTexts;   /* every 10304 text, in order */
static std::string currentStylePath;           /* what stylePath returns */
static bool echoStatus;                        /* print status texts to stdout */
static bool liveMode;                          /* ShowMenu opens real popups */

/* --- registrations --- */

static Registration* findRegistration(HWND window)
{
    for (Registration& entry : registrations)
        if (entry.window == window)
            return &entry;
    return NULL;
}

static std::string listText(const UINT* list)
{
    std::string text;
    for (const UINT* number = list; number && *number; number++) {
        if (!text.empty())
            text += ",";
        text += std::to_string(*number);
    }
    return text;
}

static void onRegister(HWND window, const UINT* list)
{
    hostLog("register %p %s", (void*)window, listText(list).c_str());
    if (window == NULL || list == NULL)
        return;
    Registration* entry = findRegistration(window);
    if (entry == NULL) {
        registrations.push_back(Registration{window, {}});
        entry = &registrations.back();
    }
    for (const UINT* number = list; *number; number++)
        entry->messages.insert(*number);
    if (entry->messages.empty())
        registrations.pop_back();
}

static void onUnregister(HWND window, const UINT* list)
{
    hostLog("unregister %p %s", (void*)window, listText(list).c_str());
    Registration* entry = findRegistration(window);
    if (entry == NULL || list == NULL)
        return;
    for (const UINT* number = list; *number; number++)
        entry->messages.erase(*number);
    if (entry->messages.empty())
        registrations.erase(registrations.begin() + (entry - registrations.data()));
}

/* Sends message to every window registered for it. The list is copied first:
 * a receiver may register or unregister while it handles the message. */
static void sendToRegistered(UINT message, LPARAM lParam)
{
    std::vector<HWND> receivers = hostWindowsRegisteredFor(message);
    for (HWND window : receivers)
        if (findRegistration(window) && IsWindow(window))
            SendMessageA(window, message, 0, lParam);
}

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
 * its files afresh, and receivers read stylePath again when 10103 reaches
 * them. */
static void onReconfigure(void)
{
    hostLog("reconfigure");
    hostForgetConfigCache();
    sendToRegistered(MSG_HOST_RECONFIGURE, 0);
}

static LRESULT CALLBACK coreWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_HOST_REGISTER)
        return onRegister((HWND)wParam, (const UINT*)lParam), 0;
    if (message == MSG_HOST_UNREGISTER)
        return onUnregister((HWND)wParam, (const UINT*)lParam), 0;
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
    if (coreWindow && IsWindow(coreWindow))
        return;
    HINSTANCE instance = GetModuleHandleA(NULL);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = coreWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = CORE_CLASS_NAME;
    RegisterClassA(&windowClass); /* fails harmlessly when already registered */
    coreWindow = CreateWindowExA(WS_EX_TOOLWINDOW, CORE_CLASS_NAME, "Blackbox", WS_POPUP,
                                 0, 0, 0, 0, NULL, NULL, instance, NULL);
}

void hostSetStylePath(const char* path)
{
    currentStylePath = path ? path : "";
}

void hostSetEchoStatus(bool echo)
{
    echoStatus = echo;
}

void hostSetLiveMode(bool live)
{
    liveMode = live;
}

bool hostLiveMode(void)
{
    return liveMode;
}

void hostBroadcast(const char* text)
{
    std::string copy = text ? text : "";
    hostLog("broadcast %s", copy.c_str());
    sendToRegistered(MSG_HOST_BROADCAST, (LPARAM)copy.c_str());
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

std::vector<UINT> hostRegisteredMessages(HWND window)
{
    const Registration* entry = findRegistration(window);
    if (entry == NULL)
        return {};
    return std::vector<UINT>(entry->messages.begin(), entry->messages.end());
}

std::vector<HWND> hostWindowsRegisteredFor(UINT message)
{
    std::vector<HWND> windows;
    for (const Registration& entry : registrations)
        if (entry.messages.count(message))
            windows.push_back(entry.window);
    return windows;
}

HWND hostFirstRegisteredWindow(void)
{
    return registrations.empty() ? NULL : registrations.front().window;
}

bool hostAnyRegisteredWindowAlive(void)
{
    for (const Registration& entry : registrations)
        if (IsWindow(entry.window))
            return true;
    return false;
}

void hostReset(void)
{
    registrations.clear();
    statusTexts.clear();
    hostResetMenus();
    hostResetServices();
    hostLogClear();
}

/* --- exported --- */

HWND GetBBWnd(void)
{
    hostInit();
    return coreWindow;
}

/* The stand-in has one current style; a plugin asking about another file
 * gets the current one too. */
const char* stylePath(const char* other)
{
    return currentStylePath.c_str();
}
