/* The stand-in host's menus: the tree that MakeMenu and its companions build,
 * kept by the host, and what a user's choice sends back.
 *
 * Menus and items are host records; the plugin only holds pointers to them.
 * Every live menu is tracked, so a call with a pointer the host did not hand
 * out, or one already freed, is ignored (Make* then return NULL). A menu
 * becomes a submenu of one parent only: attaching it a second time, to itself
 * or to one of its own submenus is ignored. DelMenu frees the menu with all
 * its submenus; a submenu deleted on its own is first taken out of its parent.
 *
 * ShowMenu remembers the menu as the last shown (hostLastShownMenu); in live
 * mode (hostSetLiveMode, host_registry.h) it also opens the menu as the shell
 * draws it, in the style's menu sections, in windows of the shell at the
 * cursor (host_menu_window.h), once the caller is back in its message loop;
 * the chosen item's command arrives later as a broadcast, like a choice in
 * hostChooseMenuItem. Several ShowMenu calls before the loop comes round open
 * one menu, the one shown last; a menu opening closes the one open before.
 * Choosing an integer or text item opens the input box (host_input.h) first:
 * OK sends the command, a blank and the entered value; Cancel sends nothing.
 * As the shell does, DelMenu of a menu that is open (or of a menu holding
 * it, or of a submenu in it) closes it, on the host's thread, and nothing is
 * sent for it; the plugin deletes its previous menu before it builds the
 * next, also while the previous one is still on screen. hostReset closes
 * the open menu. Freeing any other menu while one is open changes nothing
 * it shows or sends.
 *
 * Log lines: "ShowMenu TITLE", "DelMenu TITLE", "popup TITLE" (a live menu
 * is opened), "close TITLE" (the open menu of that title is closed because
 * a menu of its tree was deleted), "choose COMMAND" (the text broadcast for a chosen
 * item).
 */
#ifndef HOSTSIM_HOST_MENU_H
#define HOSTSIM_HOST_MENU_H

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "host/host_api.h"
#include "host_menu_records.h"

/* The menu ShowMenu was last given, or NULL (none yet, or deleted since). */
const Menu* hostLastShownMenu(void);

/* Finds an item of the last shown menu by the titles from its root down,
 * separated by '>' ("Color>Background1:"). NULL when there is none. */
const MenuItem* hostFindMenuItem(const char* titlePath);

/* How far a title path reaches into the last shown menu: the item it names,
 * or, where it goes astray, the menu whose items were looked through last
 * and the path of the titles found before it ("" for the root). level is
 * NULL when no menu is shown, and also when the path goes on past an item
 * that holds no submenu (levelPath then names that item). */
struct MenuPathWalk {
    const MenuItem* item;
    const Menu* level;
    std::string levelPath;
};
MenuPathWalk hostWalkMenuPath(const char* titlePath);

/* Chooses an item of the last shown menu as a user would: broadcasts its
 * command; for integer and text items followed by one blank and input (the
 * item's value or text when input is NULL). False when no such item exists
 * or it has no command (submenu, NOP). */
bool hostChooseMenuItem(const char* titlePath, const char* input);

/* The menu a user sees now: in live mode the one whose window is open;
 * otherwise the menu shown last, until an item of it is chosen
 * (hostChooseMenuItem) or it is deleted. NULL when there is none. */
const Menu* hostMenuOnScreen(void);

/* Menus allocated and not yet freed (submenus counted). */
int hostLiveMenuCount(void);

/* Frees every live menu and forgets the last shown one (used by hostReset). */
void hostResetMenus(void);

#endif
