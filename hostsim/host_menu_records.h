/* The records of the host's menus, as MakeMenu and its companions build
 * them: what the menu service keeps (host_menu.h) and its views draw
 * (host_menu_view.h). Plain data, needing nothing of the host. */
#ifndef HOSTSIM_HOST_MENU_RECORDS_H
#define HOSTSIM_HOST_MENU_RECORDS_H

#include <memory>
#include <string>
#include <vector>

#include "host/host_api.h"

enum MenuItemKind {
    MENU_ITEM_COMMAND, /* MakeMenuItem */
    MENU_ITEM_INTEGER, /* MakeMenuItemInt */
    MENU_ITEM_TEXT,    /* MakeMenuItemString */
    MENU_ITEM_SUBMENU, /* MakeSubmenu */
    MENU_ITEM_NOP      /* MakeMenuNOP: an inert line */
};

struct MenuItem {
    MenuItemKind kind;
    std::string title;   /* the NOP's text for MENU_ITEM_NOP */
    std::string command; /* broadcast when chosen; empty for submenus and NOPs */
    bool marked;         /* shown with a check mark */
    int value;           /* integer items: current value and range */
    int minimum;
    int maximum;
    std::string text;    /* text items: the text, copied when the item was made */
    Menu* submenu;       /* submenu items: the child menu, owned by this item */
};

struct Menu {
    std::string title;
    std::vector<std::unique_ptr<MenuItem>> items; /* in the order they were added */
    Menu* parent; /* the menu holding this one as a submenu, or NULL for a root */
};

#endif
