/* A menu as the shell draws it, one level at a time: a title bar in the
 * style's menu.title, under it the frame (menu.frame) with the items, the
 * item under the mouse in menu.hilite.
 *
 * An item's line holds its title, justified as the frame says; an integer
 * or a text item its value at the right end; a submenu the style's bullet
 * (menu.bullet, on the side menu.bullet.position names); a marked item a
 * check mark on the other side. Inert lines are drawn in the frame's
 * disabled colour: a separator ("-------", or no text) as a rule across a
 * half-high line, any other text as dimmed text; they are never hilited.
 *
 * A view is laid out once for a menu and a style, in its own coordinates
 * from its top left corner, and then painted at any origin of any DC: a
 * live menu's window and a picture show the same pixels. A view is at most
 * 1000 pixels wide (longer texts are cut with an ellipsis) and 4000 high:
 * the items past that are left out, their rects empty.
 */
#ifndef HOSTSIM_HOST_MENU_VIEW_H
#define HOSTSIM_HOST_MENU_VIEW_H

#include <windows.h>

#include <string>
#include <vector>

#include "host_menu_records.h"
#include "host_shell_style.h"

struct MenuView {
    const Menu* menu;
    int width, height;
    RECT title;              /* the title bar */
    RECT frame;              /* the frame holding the items */
    std::vector<RECT> items; /* one per item of the menu, in its order; empty for one left out */
    int glyphRoom;           /* the room at either end of an item for a bullet or a mark */
};

MenuView hostLayoutMenu(const Menu& menu, const ShellStyle& style);

/* Paints the view with its top left corner at origin; hilite is the index
 * of the item under the mouse, or -1. */
void hostPaintMenu(HDC dc, POINT origin, const MenuView& view, const ShellStyle& style, int hilite);

/* The index of the item at point (view coordinates), or -1 (the title, a
 * border, outside). */
int hostMenuItemAt(const MenuView& view, POINT point);

/* What an item's line shows at its right end: an integer item's number, a
 * text item's text, nothing for the others. */
std::string hostMenuItemValue(const MenuItem& item);

/* Whether the mouse and the keys stop at the item: every item but the
 * inert lines. */
bool hostMenuItemSelectable(const MenuItem& item);

/* An inert line drawn as a rule. */
bool hostMenuItemIsSeparator(const MenuItem& item);

#endif
