/*
 * Checks three services the host offers to plugins: the set of pinned windows, snapping a window
 * to the screen edges, and the task list. They keep their state and their log for the whole
 * process, so the fixture resets the host before and after each test and destroys the windows that
 * makeWindow created. The snapping tests derive their positions from the work area of the primary
 * monitor, so they do not depend on one screen size or taskbar position.
 */
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host_core.h"
#include "host_log.h"
#include "host_services.h"

namespace {

struct HostServices : ::testing::Test {
    // Filled by makeWindow and emptied onto DestroyWindow in TearDown. A window a test has
    // destroyed itself may stay in it: the second call just fails.
    std::vector<HWND> windows;
    void SetUp() override
    {
        hostInit();
        hostReset();
    }
    void TearDown() override
    {
        for (HWND window : windows)
            DestroyWindow(window);
        hostReset();
    }
    // Uses the system class STATIC, so no class has to be registered. The window is always created
    // hidden; one with WS_VISIBLE is then shown without being activated, which creation with that
    // style would not ensure.
    HWND makeWindow(DWORD exStyle, DWORD style, HWND owner, int width = 100, int height = 50)
    {
        HWND window = CreateWindowExA(exStyle, "STATIC", "task", style & ~WS_VISIBLE, 10, 10, width, height,
                                      owner, NULL, GetModuleHandleA(NULL), NULL);
        if (style & WS_VISIBLE)
            ShowWindow(window, SW_SHOWNOACTIVATE);
        windows.push_back(window);
        return window;
    }
};

RECT primaryWorkArea(void)
{
    POINT origin = {0, 0};
    MONITORINFO monitor = {};
    // GetMonitorInfoA fails unless the size is set first. The work area it returns leaves out the
    // taskbar.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromPoint(origin, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

TEST_F(HostServices, StickySetFollowsMakeAndRemove)
{
    HWND a = makeWindow(WS_EX_TOOLWINDOW, WS_POPUP, NULL);
    HWND b = makeWindow(WS_EX_TOOLWINDOW, WS_POPUP, NULL);
    MakeSticky(a);
    EXPECT_TRUE(hostIsSticky(a));
    EXPECT_FALSE(hostIsSticky(b));
    MakeSticky(a); /* twice: still one pin */
    RemoveSticky(a);
    EXPECT_FALSE(hostIsSticky(a));
    RemoveSticky(b); /* never pinned */
    EXPECT_FALSE(hostIsSticky(b));
    char expected[64];
    snprintf(expected, sizeof expected, "MakeSticky %p", (void*)a);
    // Four calls, four entries: two pins of a, its removal, and the removal of b, which was not
    // pinned. Calls that change nothing are logged too, while hostIsSticky logs nothing. That puts
    // the removal of a at index 2.
    ASSERT_EQ(4u, hostLogEntries().size());
    EXPECT_EQ(expected, hostLogEntries()[0]);
    snprintf(expected, sizeof expected, "RemoveSticky %p", (void*)a);
    EXPECT_EQ(expected, hostLogEntries()[2]);
    // Pinned again so that the reset has something to clear.
    MakeSticky(b);
    hostReset();
    EXPECT_FALSE(hostIsSticky(b));
}

TEST_F(HostServices, SnappingMovesOnlyNearEdges)
{
    RECT area = primaryWorkArea();
    // The distance is exclusive: with 10, an edge 9 pixels away snaps and one 10 pixels away does
    // not, on either side of the border.
    const int w = 200, h = 100, d = 10;
    struct Row {
        int x, y;
        // Also true when the window already lies on the edge and does not move, as in the last
        // row.
        bool snapped;
        int expectedX, expectedY;
    } rows[] = {
        {area.left + 50, area.top + 50, false, area.left + 50, area.top + 50},            /* far from all */
        {area.left + 7, area.top + 50, true, area.left, area.top + 50},                   /* near left */
        {area.left - 4, area.top + 50, true, area.left, area.top + 50},                   /* just past left */
        {area.left + 50, area.top + 3, true, area.left + 50, area.top},                   /* near top */
        {area.right - w - 9, area.top + 50, true, area.right - w, area.top + 50},         /* near right */
        {area.left + 50, area.bottom - h + 5, true, area.left + 50, area.bottom - h},     /* past bottom */
        {area.right - w + 2, area.bottom - h - 2, true, area.right - w, area.bottom - h}, /* corner */
        {area.left + d - 1, area.top + 50, true, area.left, area.top + 50},               /* one inside distance */
        {area.left + d, area.top + 50, false, area.left + d, area.top + 50},              /* exactly at distance */
        {area.left - d, area.top + 50, false, area.left - d, area.top + 50},              /* exactly, outside */
        {area.left + 50, area.bottom - h - d + 1, true, area.left + 50, area.bottom - h}, /* one inside, bottom */
        {area.left + 50, area.bottom - h - d, false, area.left + 50, area.bottom - h - d}, /* exactly, bottom */
        {area.left, area.top, true, area.left, area.top},                                 /* already on it */
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        WINDOWPOS proposed;
        // Junk first, then every field is set, so the result cannot rest on memory that happens to
        // be zero.
        memset(&proposed, 0xb0, sizeof proposed);
        proposed.hwnd = NULL;
        proposed.hwndInsertAfter = NULL;
        proposed.x = rows[i].x;
        proposed.y = rows[i].y;
        proposed.cx = w;
        proposed.cy = h;
        // Neither SWP_NOMOVE nor SWP_NOSIZE is given, so both the position and the size of the
        // proposal count.
        proposed.flags = SWP_NOZORDER;
        EXPECT_EQ(rows[i].snapped, SnapWindowToEdge(&proposed, d, SNAP_TO_SCREEN_EDGES)) << "case " << i;
        EXPECT_EQ(rows[i].expectedX, proposed.x) << "case " << i;
        EXPECT_EQ(rows[i].expectedY, proposed.y) << "case " << i;
        // Snapping moves the window as a whole; stretching it to the edge would be an error.
        EXPECT_EQ(w, proposed.cx) << "case " << i;
        EXPECT_EQ(h, proposed.cy) << "case " << i;
    }
}

TEST_F(HostServices, SnappingTakesTheSizeFromTheWindowWhenNoneIsProposed)
{
    RECT area = primaryWorkArea();
    HWND window = makeWindow(WS_EX_TOOLWINDOW, WS_POPUP, NULL, 300, 120);
    // The size must come from the window in both rows: once because SWP_NOSIZE makes 77 x 33
    // meaningless, once because 0 x 0 is no size.
    struct Row { UINT flags; int cx, cy; } rows[] = {
        {SWP_NOSIZE | SWP_NOZORDER, 77, 33}, /* sizes ignored */
        {SWP_NOZORDER, 0, 0},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        // With the real 300 x 120 the right edge is 6 short of the area and the bottom 4 past it,
        // so both snap. With a width of 77 the right edge would be 229 away and stay there.
        WINDOWPOS proposed = {window, NULL, (int)area.right - 300 - 6, (int)area.bottom - 120 + 4,
                              rows[i].cx, rows[i].cy, rows[i].flags};
        EXPECT_TRUE(SnapWindowToEdge(&proposed, 10, SNAP_TO_SCREEN_EDGES)) << "case " << i;
        EXPECT_EQ(area.right - 300, proposed.x) << "case " << i;
        EXPECT_EQ(area.bottom - 120, proposed.y) << "case " << i;
    }
}

TEST_F(HostServices, NoSnappingWithoutTheFlagOrAPosition)
{
    RECT area = primaryWorkArea();
    // Each proposal is 3 pixels from the left and top edges and would snap if it were allowed. Two
    // rows lack the snap flag, and in the third SWP_NOMOVE says that x and y do not count.
    struct Row { UINT windowFlags; UINT snapFlags; } rows[] = {
        {SWP_NOZORDER, 0},
        {SWP_NOZORDER, 2},
        {SWP_NOMOVE, SNAP_TO_SCREEN_EDGES},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        WINDOWPOS proposed = {NULL, NULL, (int)area.left + 3, (int)area.top + 3, 100, 100, rows[i].windowFlags};
        EXPECT_FALSE(SnapWindowToEdge(&proposed, 10, rows[i].snapFlags)) << "case " << i;
        EXPECT_EQ(area.left + 3, proposed.x) << "case " << i;
        EXPECT_EQ(area.top + 3, proposed.y) << "case " << i;
    }
    EXPECT_FALSE(SnapWindowToEdge(NULL, 10, SNAP_TO_SCREEN_EDGES));
}

bool contains(const std::vector<HWND>& list, HWND window)
{
    return std::find(list.begin(), list.end(), window) != list.end();
}

// Reads the list as a plugin does, by size and then by index, so it tests GetTaskListSize and
// GetTask together.
std::vector<HWND> taskList(void)
{
    std::vector<HWND> tasks;
    int size = GetTaskListSize();
    for (int i = 0; i < size; i++)
        tasks.push_back(GetTask(i));
    return tasks;
}

TEST_F(HostServices, DefaultTaskListHoldsVisibleUnownedApplicationWindows)
{
    /* Popups shown without activation: on a bare X display Wine waits seconds
     * for a window manager when a captioned or active window goes away. */
    HWND application = makeWindow(0, WS_POPUP | WS_VISIBLE, NULL);
    // This window and the next two each miss just one condition: being visible, not being a tool
    // window, having no owner. The first window meets all three.
    HWND hidden = makeWindow(0, WS_POPUP, NULL);
    HWND tool = makeWindow(WS_EX_TOOLWINDOW, WS_POPUP | WS_VISIBLE, NULL);
    HWND owned = makeWindow(0, WS_POPUP | WS_VISIBLE, application);
    std::vector<HWND> tasks = taskList();
    EXPECT_TRUE(contains(tasks, application));
    EXPECT_FALSE(contains(tasks, hidden));
    EXPECT_FALSE(contains(tasks, tool));
    EXPECT_FALSE(contains(tasks, owned));
    EXPECT_FALSE(contains(tasks, GetBBWnd()));
    EXPECT_FALSE(contains(tasks, NULL));
    // Destroyed in the middle of the test, to show that the list does not keep a window that is
    // gone.
    DestroyWindow(application);
    EXPECT_FALSE(contains(taskList(), application)) << "looked up again at each call";
}

TEST_F(HostServices, TaskListSetByATestAndOutOfRangeIndexes)
{
    // Hidden tool windows, which the default list leaves out. When they turn up below, they can
    // only come from the list set here.
    HWND a = makeWindow(WS_EX_TOOLWINDOW, WS_POPUP, NULL);
    HWND b = makeWindow(WS_EX_TOOLWINDOW, WS_POPUP, NULL);
    hostSetTaskList({a, b});
    EXPECT_EQ(2, GetTaskListSize());
    EXPECT_EQ(a, GetTask(0));
    EXPECT_EQ(b, GetTask(1));
    // One below the first index, one just past the last of two, and one far outside.
    int outside[] = {-1, 2, 1000};
    for (size_t i = 0; i < sizeof outside / sizeof outside[0]; i++)
        EXPECT_EQ(NULL, GetTask(outside[i])) << "case " << i;
    // An empty list that was set is still a set list: it gives no tasks and does not fall back to
    // the default one.
    hostSetTaskList({});
    EXPECT_EQ(0, GetTaskListSize());
    EXPECT_EQ(NULL, GetTask(0));
    hostUseDefaultTaskList();
    EXPECT_FALSE(contains(taskList(), a)) << "tool windows are no tasks";
    // Set once more, so that the reset has a list to drop.
    hostSetTaskList({a});
    hostReset();
    EXPECT_FALSE(contains(taskList(), a)) << "reset returns to the default list";
}

} // namespace
