/* The stand-in host's core: the hidden core window that GetBBWnd returns, the
 * registrations of plugin windows for host messages, broadcasts, status texts
 * and the current style path. Start reading here for the host's state; menus
 * are in host_menu.h, pinning, snapping and the task list in host_services.h.
 *
 * The core window understands what a plugin sends it:
 *   10001 register    wParam window, lParam zero-terminated UINT list: the
 *                     window receives those messages from now on (added to
 *                     what it had);
 *   10002 unregister  the same arguments: those numbers are taken away;
 *   10304 status text lParam the text: kept in order (hostStatusTexts), and
 *                     printed to stdout as "status: TEXT" when echo is on;
 *   10104 reconfigure (posted) the style path is taken again and 10103 is
 *                     sent to every window registered for 10103.
 *
 * Log lines (hostLogEntries of host_log.h), one per event, exactly:
 *   "register %p N,N,..."    the window and the numbers of its list
 *   "unregister %p N,N,..."
 *   "status TEXT"
 *   "reconfigure"
 *   "broadcast TEXT"         one per hostBroadcast call
 * (%p as printf prints the window handle; an empty list prints nothing after
 * the blank.)
 *
 * Everything runs on the thread that made the core window; nothing is locked.
 */
#ifndef HOSTSIM_HOST_CORE_H
#define HOSTSIM_HOST_CORE_H

#include <windows.h>

#include <string>
#include <vector>

#include "host/host_api.h"

/* Creates the hidden core window (once; later calls do nothing). GetBBWnd
 * calls it when nobody did. */
void hostInit(void);

/* The path that stylePath returns from now on ("" until set). NULL sets "". */
void hostSetStylePath(const char* path);

/* When on, every status text is also printed to stdout as "status: TEXT". */
void hostSetEchoStatus(bool echo);

/* When on, ShowMenu opens a real popup menu (host_menu.h). Off by default. */
void hostSetLiveMode(bool live);
bool hostLiveMode(void);

/* Sends MSG_HOST_BROADCAST with a copy of text to every window registered for
 * it, in registration order, synchronously. */
void hostBroadcast(const char* text);

/* Dispatches every message waiting for this thread until none is left. */
void hostPumpMessages(void);

/* For tests. */
const std::vector<std::string>& hostStatusTexts(void);
void hostClearStatusTexts(void);
std::vector<UINT> hostRegisteredMessages(HWND window); /* ascending; empty when none */
std::vector<HWND> hostWindowsRegisteredFor(UINT message); /* in registration order */
HWND hostFirstRegisteredWindow(void); /* the oldest window still registered, or NULL */
bool hostAnyRegisteredWindowAlive(void);

/* Forgets registrations, status texts, pinned windows, menus, the task list
 * set by a test, and the log. The core window and the style path stay. */
void hostReset(void);

#endif
