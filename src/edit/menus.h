/* The element and main menus, built through the host's menu service on the
 * right-button release. The plugin keeps only the root menu it built last;
 * its submenus belong to it. The menus change nothing themselves: each item
 * carries a broadcast command that the host sends back when it is chosen. */
#ifndef VANTIGLAZE_MENUS_H
#define VANTIGLAZE_MENUS_H

#include "host/host_api.h"

extern Menu* keptMenu; /* root menu built last, or NULL */

/* What the main menu shows of the shell's own settings. */
struct MenuState {
    bool followStyleFile; /* "Follow style file" is marked */
};

/* Deletes the kept menu with its submenus, if there is one. */
void deleteKeptMenu(void);

/* Replaces the kept menu by the menu of the area pressed (hitArea): the
 * main menu for none and the panel, the selected element's menu for an
 * element. Shows it and clears hitArea, without a repaint. */
void showMenu(const MenuState* state);

#endif
