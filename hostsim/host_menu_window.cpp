/* The live menu's windows.
 *
 * Start reading at hostOpenMenuWindow. Every level's window has the same
 * procedure; the state is one list of levels, root first, so that the mouse
 * (captured by the root, in the root's coordinates) and the keys (sent to
 * the root, the active window) act on whichever level they concern. A
 * level's window is destroyed only through closeLevelsAfter, which also
 * takes the level out of the list. */
#include "host_menu_window.h"

#include "host_menu_view.h"
#include "host_shell_paint.h"
#include "host_shell_style.h"

const char HOST_MENU_CLASS[] = "BlackboxMenu";

enum { MSG_CLOSE_MENU = WM_APP + 1 }; /* posted: close once activation has settled */

struct Level {
    HWND window;
    MenuView view;
    int hilite;     /* -1: none */
    int openedFrom; /* the parent level's item that opened this one; -1 for the root */
};

static std::vector<Level> levels;      /* root first */
static MenuChoiceHandler choiceHandler;
static bool closing;                   /* windows are being destroyed: their messages change nothing */

/* ------------------------------------------------------------ levels */

static int levelOfWindow(HWND window)
{
    for (size_t i = 0; i < levels.size(); i++)
        if (levels[i].window == window)
            return (int)i;
    return -1;
}

static void closeLevelsAfter(size_t keep)
{
    bool wasClosing = closing;
    closing = true;
    while (levels.size() > keep) {
        HWND window = levels.back().window;
        levels.pop_back();
        DestroyWindow(window);
    }
    closing = wasClosing;
}

static void repaintLevel(size_t level)
{
    InvalidateRect(levels[level].window, NULL, FALSE);
}

static void setHilite(size_t level, int item)
{
    if (levels[level].hilite == item)
        return;
    levels[level].hilite = item;
    repaintLevel(level);
}

static const MenuItem* itemOf(size_t level, int item)
{
    const Menu* menu = levels[level].view.menu;
    if (item < 0 || (size_t)item >= menu->items.size())
        return NULL;
    return menu->items[item].get();
}

/* ------------------------------------------------------------ placing */

static RECT workAreaAt(POINT point)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

/* The left edge: at x when the width fits there, else at otherwise, else
 * against the right edge of the work area. */
static int fittingLeft(const RECT& work, int x, int otherwise, int width)
{
    if (x + width <= work.right)
        return x;
    if (otherwise >= work.left)
        return otherwise;
    return work.right - width > work.left ? work.right - width : work.left;
}

static int fittingTop(const RECT& work, int y, int height)
{
    if (y + height > work.bottom)
        y = work.bottom - height;
    return y < work.top ? work.top : y;
}

static LRESULT CALLBACK menuProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

static void openLevel(const Menu* menu, int left, int top, int openedFrom)
{
    hostRegisterShellClass(HOST_MENU_CLASS, menuProc);
    Level level = {NULL, hostLayoutMenu(*menu, hostShellStyle()), -1, openedFrom};
    bool root = levels.empty();
    DWORD exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | (root ? 0 : WS_EX_NOACTIVATE);
    level.window = CreateWindowExA(exStyle, HOST_MENU_CLASS, menu->title.c_str(), WS_POPUP, left, top,
                                   level.view.width, level.view.height, NULL, NULL, GetModuleHandleA(NULL), NULL);
    if (level.window == NULL)
        return;
    levels.push_back(level);
    ShowWindow(level.window, root ? SW_SHOW : SW_SHOWNOACTIVATE);
    UpdateWindow(level.window);
}

/* Beside the level's window, its first item level with the item that
 * holds it: to the right, or to the left where the right has no room. */
static void openSubmenu(size_t level, int item)
{
    const MenuItem* holder = itemOf(level, item);
    if (holder == NULL || holder->kind != MENU_ITEM_SUBMENU || holder->submenu == NULL)
        return;
    if (levels.size() > level + 1 && levels[level + 1].openedFrom == item)
        return;
    closeLevelsAfter(level + 1);
    RECT parent;
    GetWindowRect(levels[level].window, &parent);
    MenuView view = hostLayoutMenu(*holder->submenu, hostShellStyle());
    int firstItemTop = view.items.empty() ? view.frame.top : (int)view.items[0].top;
    POINT corner = {parent.right, parent.top + levels[level].view.items[item].top - firstItemTop};
    RECT work = workAreaAt(corner);
    openLevel(holder->submenu, fittingLeft(work, corner.x, (int)parent.left - view.width, view.width),
              fittingTop(work, corner.y, view.height), item);
}

void hostOpenMenuWindow(const Menu* root, POINT at, MenuChoiceHandler onChoice)
{
    hostCloseMenuWindow();
    if (root == NULL)
        return;
    choiceHandler = onChoice;
    MenuView view = hostLayoutMenu(*root, hostShellStyle());
    RECT work = workAreaAt(at);
    openLevel(root, fittingLeft(work, at.x, at.x - view.width, view.width), fittingTop(work, at.y, view.height), -1);
    if (levels.empty())
        return;
    SetForegroundWindow(levels[0].window);
    SetFocus(levels[0].window);
    SetCapture(levels[0].window);
}

void hostCloseMenuWindow(void)
{
    if (closing || levels.empty())
        return;
    closing = true;
    if (GetCapture() == levels[0].window)
        ReleaseCapture();
    closeLevelsAfter(0);
    closing = false;
}

/* ------------------------------------------------------------ choosing */

static void choose(size_t level, int item)
{
    const MenuItem* chosen = itemOf(level, item);
    if (chosen == NULL || !hostMenuItemSelectable(*chosen))
        return;
    if (chosen->kind == MENU_ITEM_SUBMENU) {
        openSubmenu(level, item);
        return;
    }
    MenuItem copy = *chosen;
    copy.submenu = NULL;
    MenuChoiceHandler handler = choiceHandler;
    hostCloseMenuWindow();
    if (handler)
        handler(copy);
}

/* ------------------------------------------------------------ the mouse */

struct MenuSpot {
    int level; /* -1: outside every level */
    int item;  /* -1: on no item (the title, a border) */
};

/* The deepest level under the screen point, and the item there. */
static MenuSpot spotAt(POINT screen)
{
    for (size_t i = levels.size(); i-- > 0;) {
        RECT frame;
        GetWindowRect(levels[i].window, &frame);
        if (!PtInRect(&frame, screen))
            continue;
        POINT inside = {screen.x - frame.left, screen.y - frame.top};
        return MenuSpot{(int)i, hostMenuItemAt(levels[i].view, inside)};
    }
    return MenuSpot{-1, -1};
}

static POINT screenPointOf(HWND window, LPARAM lParam)
{
    POINT point = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    ClientToScreen(window, &point);
    return point;
}

static void mouseMoved(POINT screen)
{
    MenuSpot spot = spotAt(screen);
    if (spot.level < 0 || spot.item < 0)
        return;
    const MenuItem* item = itemOf(spot.level, spot.item);
    setHilite(spot.level, hostMenuItemSelectable(*item) ? spot.item : -1);
    if (item->kind == MENU_ITEM_SUBMENU)
        openSubmenu(spot.level, spot.item);
    else
        closeLevelsAfter(spot.level + 1);
}

static void buttonPressed(POINT screen)
{
    if (spotAt(screen).level < 0)
        hostCloseMenuWindow(); /* a press elsewhere: the user is done with the menu */
}

static void buttonReleased(POINT screen)
{
    MenuSpot spot = spotAt(screen);
    if (spot.level >= 0 && spot.item >= 0)
        choose(spot.level, spot.item);
}

/* ------------------------------------------------------------ the keys */

/* The next selectable item after item in direction (+1 or -1), wrapping
 * round; from -1 the first (or the last); -1 when there is none. */
static int nextSelectable(size_t level, int item, int direction)
{
    int count = (int)levels[level].view.menu->items.size();
    int start = item >= 0 ? item : direction > 0 ? -1 : count;
    for (int step = 1; step <= count; step++) {
        int candidate = ((start + direction * step) % count + count) % count;
        if (hostMenuItemSelectable(*itemOf(level, candidate)) && !IsRectEmpty(&levels[level].view.items[candidate]))
            return candidate;
    }
    return -1;
}

static void enterSubmenu(size_t level)
{
    const MenuItem* item = itemOf(level, levels[level].hilite);
    if (item == NULL || item->kind != MENU_ITEM_SUBMENU)
        return;
    openSubmenu(level, levels[level].hilite);
    if (levels.size() > level + 1)
        setHilite(level + 1, nextSelectable(level + 1, -1, 1));
}

static void keyPressed(WPARAM key)
{
    size_t deepest = levels.size() - 1;
    int hilite = levels[deepest].hilite;
    const MenuItem* item = itemOf(deepest, hilite);
    if (key == VK_DOWN || key == VK_UP)
        setHilite(deepest, nextSelectable(deepest, hilite, key == VK_DOWN ? 1 : -1));
    else if (key == VK_HOME || key == VK_END)
        setHilite(deepest, nextSelectable(deepest, -1, key == VK_HOME ? 1 : -1));
    else if (key == VK_RIGHT)
        enterSubmenu(deepest);
    else if (key == VK_RETURN && item != NULL && item->kind == MENU_ITEM_SUBMENU)
        enterSubmenu(deepest);
    else if (key == VK_RETURN)
        choose(deepest, hilite);
    else if ((key == VK_LEFT || key == VK_ESCAPE) && deepest > 0)
        closeLevelsAfter(deepest);
    else if (key == VK_ESCAPE || key == VK_MENU)
        hostCloseMenuWindow();
}

/* ------------------------------------------------------------ the windows */

static void paintShownLevel(HDC dc, const void* what)
{
    const Level* shown = (const Level*)what;
    hostPaintMenu(dc, POINT{0, 0}, shown->view, hostShellStyle(), shown->hilite);
}

static void paintLevel(HWND window)
{
    int level = levelOfWindow(window);
    if (level < 0) {
        ValidateRect(window, NULL);
        return;
    }
    const Level& shown = levels[level];
    hostPaintWindowOffScreen(window, shown.view.width, shown.view.height, paintShownLevel, &shown);
}

/* Another window took the keyboard or the mouse: the menu is done with. */
static void lostInput(HWND gaining)
{
    if (!closing && !levels.empty() && levelOfWindow(gaining) < 0)
        PostMessageA(levels[0].window, MSG_CLOSE_MENU, 0, 0);
}

static LRESULT CALLBACK menuProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
        return paintLevel(window), 0;
    if (message == WM_ERASEBKGND)
        return 1;
    if (message == WM_MOUSEACTIVATE)
        return MA_NOACTIVATE;
    if (closing || levels.empty() || levelOfWindow(window) < 0)
        return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_MOUSEMOVE)
        return mouseMoved(screenPointOf(window, lParam)), 0;
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN)
        return buttonPressed(screenPointOf(window, lParam)), 0;
    if (message == WM_LBUTTONUP || message == WM_RBUTTONUP)
        return buttonReleased(screenPointOf(window, lParam)), 0;
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)
        return keyPressed(wParam), 0;
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE)
        return lostInput((HWND)lParam), 0;
    if (message == WM_CAPTURECHANGED)
        return lostInput((HWND)lParam), 0;
    if (message == MSG_CLOSE_MENU)
        return hostCloseMenuWindow(), 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

/* ------------------------------------------------------------ tests */

const Menu* hostOpenMenuRoot(void)
{
    return levels.empty() ? NULL : levels[0].view.menu;
}

std::vector<MenuWindowLevel> hostOpenMenuLevels(void)
{
    std::vector<MenuWindowLevel> open;
    for (const Level& level : levels)
        open.push_back(MenuWindowLevel{level.window, level.view.menu, level.hilite});
    return open;
}

RECT hostOpenMenuItemRect(size_t level, size_t item)
{
    if (level >= levels.size() || item >= levels[level].view.items.size())
        return RECT{0, 0, 0, 0};
    return levels[level].view.items[item];
}
