/* A live menu of the shell: a window for each open level (the root, and
 * each submenu opened from it), drawn as host_menu_view.h says, taking the
 * mouse and the keys as a popup menu does.
 *
 * The root takes the keyboard and the mouse (it is activated and captures
 * the mouse) until the menu closes; submenus open beside the item that
 * holds them, on the side where they fit the screen.
 *   mouse:  over an item hilites it, over a submenu's item opens the
 *           submenu; a release (left or right button) on an item chooses
 *           it; a press outside every level closes the menu, as does
 *           activating another window
 *   keys:   Down and Up hilite the next and the previous item (inert lines
 *           are passed over, the ends wrap round), Home and End the first
 *           and the last; Right, and Enter on a submenu's item, open the
 *           submenu with its first item hilited; Enter chooses; Left and
 *           Escape close the deepest submenu, Escape at the root (and Alt)
 *           the whole menu
 * A choice closes the menu first; the item's copy then goes to the handler
 * given when the menu was opened, which may open the next menu.
 *
 * One menu is open at a time: opening one closes the other. The windows
 * show the menu records as they are; the menu service (host_menu.h)
 * closes the menu before any record it shows is freed.
 */
#ifndef HOSTSIM_HOST_MENU_WINDOW_H
#define HOSTSIM_HOST_MENU_WINDOW_H

#include <windows.h>

#include <vector>

#include "host_menu_records.h"

/* The window class of every level, for tests that look for the menu. */
extern const char HOST_MENU_CLASS[];

typedef void (*MenuChoiceHandler)(const MenuItem& chosen);

/* Opens root with its top left corner at the screen point (moved where
 * it would leave the screen). */
void hostOpenMenuWindow(const Menu* root, POINT at, MenuChoiceHandler onChoice);

/* Closes every level of the open menu, choosing nothing. */
void hostCloseMenuWindow(void);

/* The root of the open menu, or NULL. */
const Menu* hostOpenMenuRoot(void);

/* The open levels, root first, as a test sees them. */
struct MenuWindowLevel {
    HWND window;
    const Menu* menu;
    int hilite; /* the item hilited, or -1 */
};
std::vector<MenuWindowLevel> hostOpenMenuLevels(void);

/* Where item of the level's menu lies, in that level's window
 * coordinates; empty when there is no such level or item. */
RECT hostOpenMenuItemRect(size_t level, size_t item);

#endif
