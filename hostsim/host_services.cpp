/* Pinned windows, edge snapping and the task list. */
#include "host_services.h"

#include <stdlib.h>

#include <algorithm>
#include <set>

#include "host_log.h"
#include "host_registry.h"

static std::set<HWND> stickyWindows;     /* pinned by MakeSticky */
static std::vector<HWND> fixedTaskList;  /* a test's list, used while useFixedTaskList */
// Kept apart from the list itself, so a fixed list that is empty means no tasks instead of a fresh
// lookup.
static bool useFixedTaskList;

bool hostIsSticky(HWND window)
{
    return stickyWindows.count(window) != 0;
}

void hostSetTaskList(const std::vector<HWND>& windows)
{
    fixedTaskList = windows;
    useFixedTaskList = true;
}

void hostUseDefaultTaskList(void)
{
    fixedTaskList.clear();
    useFixedTaskList = false;
}

void hostResetServices(void)
{
    stickyWindows.clear();
    hostUseDefaultTaskList();
}

/* --- snapping --- */

static RECT workAreaFor(const RECT& window)
{
    RECT area = {};
    MONITORINFO monitor = {};
    // GetMonitorInfoA fails unless cbSize is filled in first.
    monitor.cbSize = sizeof monitor;
    // DEFAULTTONULL yields NULL for a rectangle that touches no monitor, which leads to the
    // primary work area below.
    HMONITOR handle = MonitorFromRect(&window, MONITOR_DEFAULTTONULL);
    if (handle && GetMonitorInfoA(handle, &monitor))
        return monitor.rcWork;
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0))
        SetRect(&area, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    return area;
}

static SIZE proposedSize(const WINDOWPOS& proposed)
{
    SIZE size = {proposed.cx, proposed.cy};
    bool noSize = (proposed.flags & SWP_NOSIZE) != 0;
    RECT current = {};
    // Only the missing dimension is replaced unless SWP_NOSIZE is set: 0 x 300 proposed for a 200
    // x 100 window gives 200 x 300. If the rectangle can't be read, the proposed numbers stand.
    if ((noSize || size.cx == 0 || size.cy == 0) && proposed.hwnd && GetWindowRect(proposed.hwnd, &current)) {
        if (noSize || size.cx == 0)
            size.cx = current.right - current.left;
        if (noSize || size.cy == 0)
            size.cy = current.bottom - current.top;
    }
    return size;
}

/* Moves *start (an edge pair low..low+length) onto the nearer of two screen
 * edges closer than distance; true when it lies on one afterwards. */
static bool snapAxis(int* start, int length, int low, int high, LPARAM distance)
{
    // With low 0, high 1920, length 200 and distance 10, a start of 1715 puts the far edge at
    // 1915; toHigh is 5, so start becomes 1720.
    long toLow = labs((long)*start - low);
    long toHigh = labs((long)*start + length - high);
    bool nearLow = toLow < (long)distance;
    bool nearHigh = toHigh < (long)distance;
    if (nearLow && (!nearHigh || toLow <= toHigh))
        *start = low;
    else if (nearHigh)
        *start = high - length;
    return nearLow || nearHigh;
}

bool SnapWindowToEdge(WINDOWPOS* proposed, LPARAM distance, UINT flags)
{
    if (proposed == NULL || !(flags & SNAP_TO_SCREEN_EDGES) || (proposed->flags & SWP_NOMOVE))
        return false;
    SIZE size = proposedSize(*proposed);
    // Built before either axis moves, so both axes snap to the work area of the same monitor.
    RECT window = {proposed->x, proposed->y, proposed->x + size.cx, proposed->y + size.cy};
    RECT area = workAreaFor(window);
    bool snappedX = snapAxis(&proposed->x, size.cx, area.left, area.right, distance);
    // Both results are stored before they are combined: calling snapAxis inside the || would skip
    // the vertical axis whenever the horizontal one snapped.
    bool snappedY = snapAxis(&proposed->y, size.cy, area.top, area.bottom, distance);
    return snappedX || snappedY;
}

/* --- pinning --- */

void MakeSticky(HWND window)
{
    // NULL is logged but not pinned. The set holds a handle once, so one RemoveSticky undoes
    // repeated pins.
    hostLog("MakeSticky %p", (void*)window);
    if (window)
        stickyWindows.insert(window);
}

void RemoveSticky(HWND window)
{
    hostLog("RemoveSticky %p", (void*)window);
    stickyWindows.erase(window);
}

/* --- task list --- */

static bool isTask(HWND window)
{
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER) != NULL)
        return false;
    if (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)
        return false;
    return window != hostCoreWindow();
}

static BOOL CALLBACK collectTask(HWND window, LPARAM list)
{
    if (isTask(window))
        ((std::vector<HWND>*)list)->push_back(window);
    // FALSE would end the enumeration at this window.
    return TRUE;
}

static std::vector<HWND> currentTaskList(void)
{
    if (useFixedTaskList)
        return fixedTaskList;
    std::vector<HWND> tasks;
    // EnumWindows returns only after its last callback, so the callback may fill this local vector
    // through the pointer.
    EnumWindows(collectTask, (LPARAM)&tasks);
    return tasks;
}

int GetTaskListSize(void)
{
    return (int)currentTaskList().size();
}

HWND GetTask(int index)
{
    // The check and the read share one snapshot. Windows may have closed since the caller asked
    // for the size, so an index that was valid then can give NULL now.
    std::vector<HWND> tasks = currentTaskList();
    if (index < 0 || index >= (int)tasks.size())
        return NULL;
    return tasks[index];
}
