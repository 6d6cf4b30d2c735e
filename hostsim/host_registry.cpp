/* Registrations of plugin windows, delivery to them, and the flags the
 * files above the registry share. */
#include "host_registry.h"

#include <set>
#include <string>

#include "host/host_messages.h"
#include "host_log.h"

// Keeps one record per window with the set of message numbers it wants, and delivers messages
// synchronously to the windows whose set holds the number. Registering merges into a window's
// record and unregistering subtracts from it; a record left empty is removed, so a window found
// here wants at least one message. Broadcasts pass through the general send, which walks a
// snapshot of handles and looks each one up again before sending. The live flag and core window
// are plain stored values.
struct Registration {
    HWND window;
    std::set<UINT> messages; /* what the host sends it */
};

static std::vector<Registration> registrations; /* in the order windows first registered */
static bool liveMode;                          /* ShowMenu opens real popups */
static HWND coreWindow;                        /* what GetBBWnd returns, once made */

// The pointer goes into the vector's storage, so adding or erasing a record can invalidate it.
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
    // The NULL test matters because both callers log the list before they check it themselves.
    for (const UINT* number = list; number && *number; number++) {
        if (!text.empty())
            text += ",";
        text += std::to_string(*number);
    }
    return text;
}

void hostRegisterWindow(HWND window, const UINT* list)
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
    // Only a record appended just now can be empty, as with a new window and the list {0}, so the
    // last one is the right one to drop.
    if (entry->messages.empty())
        registrations.pop_back();
}

void hostUnregisterWindow(HWND window, const UINT* list)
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

/* The list is copied first: a receiver may register or unregister while it
 * handles the message. */
void hostSendToRegistered(UINT message, LPARAM lParam)
{
    std::vector<HWND> receivers = hostWindowsRegisteredFor(message);
    // Destroyed windows can still have a record, hence IsWindow; windows registered during the
    // loop wait for the next message.
    for (HWND window : receivers)
        if (findRegistration(window) && IsWindow(window))
            SendMessageA(window, message, 0, lParam);
}

void hostBroadcast(const char* text)
{
    // The copy outlives the synchronous sends, even if a receiver frees the caller's text.
    std::string copy = text ? text : "";
    hostLog("broadcast %s", copy.c_str());
    hostSendToRegistered(MSG_HOST_BROADCAST, (LPARAM)copy.c_str());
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

void hostResetRegistrations(void)
{
    registrations.clear();
}

void hostSetLiveMode(bool live)
{
    liveMode = live;
}

bool hostLiveMode(void)
{
    return liveMode;
}

HWND hostCoreWindow(void)
{
    return coreWindow;
}

void hostSetCoreWindow(HWND window)
{
    coreWindow = window;
}
