#include "edit/menus.h"

Menu* keptMenu;

void deleteKeptMenu(void)
{
    if (keptMenu == NULL)
        return;
    DelMenu(keptMenu);
    keptMenu = NULL;
}
