/* The stand-in host, Blackbox.exe: a shell of our own that exports the
 * functions a plugin calls (src/host/host_api.h), loads one plugin and
 * drives it.
 *
 * Where to start reading: host_main.cpp's main() for the command line; this
 * header for the host's state and its core window; host_registry.h for who
 * hears which message.
 *
 * The files depend one way, each only on files below it:
 *
 *   host_main                 the command line
 *   host_script host_gallery  script lines: broadcasts, user actions, menu
 *                             choices, pictures; the contact sheet of styles
 *   host_core                 core window, status texts, style path, hostReset
 *   host_shell_picture        pictures of the window with the shell around it
 *   host_menu                 menus, choices, live menus
 *   host_menu_window          the live menu's windows, and the live
 *     host_toolbar_window     toolbar's under the plugin's window
 *   host_menu_view            a menu and the toolbar as the shell draws them,
 *     host_toolbar            in the style (host_menu_records: the menus'
 *                             records)
 *   host_shell_paint          a section's texture, its texts, glyphs
 *   host_input  host_services the input box; pinning, snapping, task list
 *   host_registry             registrations, broadcast delivery, live flag,
 *                             the core window's handle
 *   host_log  host_strings    the log; text helpers
 *
 * and beside them, needing none of the files above: host_config (over
 * host_color), host_shell_style (the toolbar's and the menus' sections, over
 * host_config and the style schema of src/schema), host_gradient, host_text,
 * host_screenshot, host_replay (real mouse and key input for a window),
 * host_answers (answers to modal boxes, over host_color) and host_paths
 * (command-line paths made whole Windows paths and checked). The core is the
 * one place that knows every file below it: hostReset resets them all, and
 * the style path and the reconfigure reach the shell's style from here.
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
 *   "status TEXT"
 *   "reconfigure"
 * besides the "register", "unregister" and "broadcast" lines of the registry
 * (host_registry.h) and those of the menus and services.
 *
 * Everything runs on the thread that made the core window; nothing is locked.
 */
#ifndef HOSTSIM_HOST_CORE_H
#define HOSTSIM_HOST_CORE_H

#include <windows.h>

#include <string>
#include <vector>

#include "host/host_api.h"
#include "host_registry.h"

/* Creates the hidden core window (once; later calls do nothing) and records
 * it in the registry (hostCoreWindow). GetBBWnd calls it when nobody did. */
void hostInit(void);

/* The path that stylePath returns from now on ("" until set). NULL sets "". */
void hostSetStylePath(const char* path);

/* When on, every status text is also printed to stdout as "status: TEXT". */
void hostSetEchoStatus(bool echo);

/* Dispatches every message waiting for this thread until none is left. */
void hostPumpMessages(void);

/* For tests. */
const std::vector<std::string>& hostStatusTexts(void);
void hostClearStatusTexts(void);

/* Forgets registrations, status texts, pinned windows, menus, the task list
 * set by a test, and the log. The core window and the style path stay. */
void hostReset(void);

#endif
