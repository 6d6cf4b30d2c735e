/* The element and main menus. The plugin keeps only the root menu it built
 * last; its submenus belong to it. */
#ifndef VANTIGLAZE_MENUS_H
#define VANTIGLAZE_MENUS_H

#include "host/host_api.h"

extern Menu* keptMenu; /* root menu built last, or NULL */

/* Deletes the kept menu with its submenus, if there is one. */
void deleteKeptMenu(void);

#endif
