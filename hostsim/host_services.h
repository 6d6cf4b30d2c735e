/* The stand-in host's window services: pinned (sticky) windows, edge snapping
 * and the task list.
 *
 * SnapWindowToEdge(proposed, distance, flags):
 *   flags is a set of bits; SNAP_TO_SCREEN_EDGES (host_api.h) snaps to the
 *   edges of the work area of the monitor the proposed rectangle lies on
 *   (the primary work area when no monitor is found). Without that bit
 *   nothing snaps. A proposed position carrying SWP_NOMOVE has no position
 *   and is left alone. Each axis snaps on its own: an edge of the window
 *   that is fewer than distance pixels from the matching screen edge (on
 *   either side of it) is moved onto it, so a window placed exactly distance
 *   pixels in stays put; when both edges of an axis are that close, the
 *   nearer wins, the left or top on a tie. The window's size is the proposed cx, cy, or its
 *   current rectangle when SWP_NOSIZE is set or cx/cy are 0.
 *   Returns true when the proposed position lies on an edge afterwards.
 *
 * Log lines: "MakeSticky %p", "RemoveSticky %p".
 */
#ifndef HOSTSIM_HOST_SERVICES_H
#define HOSTSIM_HOST_SERVICES_H

#include <windows.h>

#include <vector>

#include "host/host_api.h"

bool hostIsSticky(HWND window);

/* The task list: by default the visible, unowned top-level windows that are
 * not tool windows and not the host's own, in z-order, looked up at each
 * call. A test may set a fixed list instead. */
void hostSetTaskList(const std::vector<HWND>& windows);
void hostUseDefaultTaskList(void);

/* Forgets pinned windows and a test's task list (used by hostReset). */
void hostResetServices(void);

#endif
