/* The stand-in host's registry: which plugin windows hear which host
 * messages, the delivery of messages and broadcasts to them, the live-mode
 * flag, and the handle of the host's core window.
 *
 * This is what the menus, the input box and the window services need of the
 * host's state, kept below all of them: the core (host_core.h) fills it from
 * the messages its window receives, the files above read it, and nothing
 * here calls back up.
 *
 * Log lines (host_log.h):
 *   "register %p N,N,..."    the window and the numbers of its list
 *   "unregister %p N,N,..."
 *   "broadcast TEXT"         one per hostBroadcast call
 * (%p as printf prints the window handle; an empty list prints nothing after
 * the blank.)
 *
 * Everything runs on the host's thread; nothing is locked.
 */
#ifndef HOSTSIM_HOST_REGISTRY_H
#define HOSTSIM_HOST_REGISTRY_H

#include <windows.h>

#include <vector>

/* The window receives the messages of the zero-terminated list from now on,
 * in addition to what it had. A NULL window or list registers nothing. */
void hostRegisterWindow(HWND window, const UINT* list);

/* Takes those messages away; a window left with none is forgotten. */
void hostUnregisterWindow(HWND window, const UINT* list);

/* Sends message with lParam to every window registered for it, in
 * registration order, synchronously. A receiver may register or unregister
 * while it handles the message: windows gone from the registry by then are
 * skipped. */
void hostSendToRegistered(UINT message, LPARAM lParam);

/* Sends MSG_HOST_BROADCAST with a copy of text to every window registered for
 * it, in registration order, synchronously. */
void hostBroadcast(const char* text);

std::vector<UINT> hostRegisteredMessages(HWND window); /* ascending; empty when none */
std::vector<HWND> hostWindowsRegisteredFor(UINT message); /* in registration order */
HWND hostFirstRegisteredWindow(void); /* the oldest window still registered, or NULL */
bool hostAnyRegisteredWindowAlive(void);

/* Forgets every registration (used by hostReset). */
void hostResetRegistrations(void);

/* When on, ShowMenu opens a real popup menu (host_menu.h). Off by default. */
void hostSetLiveMode(bool live);
bool hostLiveMode(void);

/* The host's core window, the one GetBBWnd returns, as hostInit recorded it;
 * NULL before hostInit. The files below the core name it through this (as
 * the owner of the input box, or to leave it out of the task list). */
HWND hostCoreWindow(void);
void hostSetCoreWindow(HWND window);

#endif
