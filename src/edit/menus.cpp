#include "edit/menus.h"

#include "edit/editor_state.h"
#include "edit/hit_test.h"
#include "style/style_globals.h"

Menu* keptMenu;

void deleteKeptMenu(void)
{
    if (keptMenu == NULL)
        return;
    DelMenu(keptMenu);
    keptMenu = NULL;
}

#define MENU_SEPARATOR "-------"

struct MenuCommand {
    const char* title;
    const char* command;
};

static void addCommands(Menu* menu, const MenuCommand* items, size_t count)
{
    for (size_t i = 0; i < count; i++)
        MakeMenuItem(menu, items[i].title, items[i].command, false);
}

static void addSeparator(Menu* menu)
{
    MakeMenuNOP(menu, MENU_SEPARATOR);
}

/* ---- the main menu ---- */

static const MenuCommand fileCommands[] = {
    {"Save...",        "@Vantiglaze Save"},
    {"Save as...",     "@Vantiglaze SaveAs"},
    {"Revert...",      "@Vantiglaze Revert"},
    {"Reconfigure...", "@Vantiglaze Reconfigure"},
};

struct BaselineItem {
    int glyphSize;
    const char* title;
    const char* command;
};

static const BaselineItem baselineItems[] = {
    {9, "9 pixel glyphs (bb4nix/default)", "@Vantiglaze SetGlyphSize 9"},
    {7, "7 pixel glyphs (bbLeanSkin)",     "@Vantiglaze SetGlyphSize 7"},
};

static void addBaselineMenu(Menu* parent)
{
    Menu* baseline = MakeMenu("Baseline");
    for (size_t i = 0; i < dimof(baselineItems); i++)
        MakeMenuItem(baseline, baselineItems[i].title, baselineItems[i].command,
                     glyphSize == baselineItems[i].glyphSize);
    MakeSubmenu(parent, baseline, "Baseline");
}

static Menu* buildMainMenu(void)
{
    Menu* menu = MakeMenu("Vantiglaze");
    addCommands(menu, fileCommands, dimof(fileCommands));
    addSeparator(menu);
    addBaselineMenu(menu);
    addSeparator(menu);
    MakeMenuItem(menu, "About Vantiglaze...", "@Vantiglaze About", false);
    return menu;
}

/* ---- the element menu ---- */

/* The root is titled with the element's key prefix, which the area names
 * (window.button.pressed for a focused button pressed with Alt). */
static Menu* buildElementMenu(ElementId element)
{
    return MakeMenu(elementTable[element].keyPrefix);
}

void showMenu(void)
{
    deleteKeptMenu();
    ElementId element = elementOfHitArea(editorState.hitArea);
    keptMenu = element == ELEMENT_COUNT ? buildMainMenu() : buildElementMenu(element);
    ShowMenu(keptMenu);
    editorState.hitArea = HIT_NONE;
}
