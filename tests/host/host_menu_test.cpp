#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "host/host_messages.h"
#include "host_core.h"
#include "host_log.h"
#include "host_menu.h"

namespace {

std::vector<std::string> broadcasts;
Menu* menuToDeleteOnBroadcast;

LRESULT CALLBACK listenerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != MSG_HOST_BROADCAST)
        return DefWindowProcA(window, message, wParam, lParam);
    broadcasts.push_back((const char*)lParam);
    if (menuToDeleteOnBroadcast) {
        DelMenu(menuToDeleteOnBroadcast); /* as a plugin rebuilding its menu would */
        menuToDeleteOnBroadcast = NULL;
    }
    return 0;
}

const UINT listenList[] = {MSG_HOST_BROADCAST, 0};

struct HostMenu : ::testing::Test {
    HWND listener = NULL;
    void SetUp() override
    {
        hostInit();
        hostReset();
        broadcasts.clear();
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = listenerProc;
        windowClass.hInstance = GetModuleHandleA(NULL);
        windowClass.lpszClassName = "HostMenuTestListener";
        RegisterClassA(&windowClass);
        listener = CreateWindowExA(0, "HostMenuTestListener", "", WS_POPUP, 0, 0, 1, 1, NULL, NULL,
                                   windowClass.hInstance, NULL);
        ASSERT_TRUE(listener);
        SendMessageA(GetBBWnd(), MSG_HOST_REGISTER, (WPARAM)listener, (LPARAM)listenList);
    }
    void TearDown() override
    {
        DestroyWindow(listener);
        hostReset();
    }
};

/* A small element menu, built the way the plugin builds its own: colour
 * texts made one after another in one reused buffer. */
Menu* buildLabelMenu(void)
{
    Menu* root = MakeMenu("window.label.focus");
    Menu* appearance = MakeMenu("Appearance");
    MakeMenuItem(appearance, "Flat", "@Vantiglaze SetAppearance Flat", false);
    MakeMenuItem(appearance, "Raised", "@Vantiglaze SetAppearance Raised", true);
    MakeMenuNOP(appearance, "-------");
    MakeSubmenu(root, appearance, "Appearance");
    Menu* border = MakeMenu("Border");
    MakeMenuItem(border, "Draw border", "@Vantiglaze ToggleBorder", true);
    MakeMenuItemInt(border, "Width:", "@Vantiglaze SetBorderWidth", 3, 0, 30);
    MakeSubmenu(root, border, "Border");
    Menu* color = MakeMenu("Color");
    char colorText[16];
    snprintf(colorText, sizeof colorText, "%s", "#ff8000");
    MakeMenuItemString(color, "Background1:", "@Vantiglaze SetColor1", colorText);
    snprintf(colorText, sizeof colorText, "%s", "#102030");
    MakeMenuItemString(color, "Background2:", "@Vantiglaze SetColor2", colorText);
    memset(colorText, 0xb0, sizeof colorText - 1);
    MakeSubmenu(root, color, "Color");
    MakeMenuNOP(root, "-------");
    return root;
}

TEST_F(HostMenu, ShownTreeKeepsEveryFieldInOrder)
{
    Menu* root = buildLabelMenu();
    EXPECT_EQ(nullptr, hostLastShownMenu());
    ShowMenu(root);
    const Menu* shown = hostLastShownMenu();
    ASSERT_EQ(root, shown);
    EXPECT_EQ("window.label.focus", shown->title);
    ASSERT_EQ(4u, shown->items.size());

    struct Row {
        const char* path;
        MenuItemKind kind;
        const char* command;
        bool marked;
        int value, minimum, maximum;
        const char* text;
    } rows[] = {
        {"Appearance", MENU_ITEM_SUBMENU, "", false, 0, 0, 0, ""},
        {"Appearance>Flat", MENU_ITEM_COMMAND, "@Vantiglaze SetAppearance Flat", false, 0, 0, 0, ""},
        {"Appearance>Raised", MENU_ITEM_COMMAND, "@Vantiglaze SetAppearance Raised", true, 0, 0, 0, ""},
        {"Appearance>-------", MENU_ITEM_NOP, "", false, 0, 0, 0, ""},
        {"Border>Draw border", MENU_ITEM_COMMAND, "@Vantiglaze ToggleBorder", true, 0, 0, 0, ""},
        {"Border>Width:", MENU_ITEM_INTEGER, "@Vantiglaze SetBorderWidth", false, 3, 0, 30, ""},
        {"Color>Background1:", MENU_ITEM_TEXT, "@Vantiglaze SetColor1", false, 0, 0, 0, "#ff8000"},
        {"Color>Background2:", MENU_ITEM_TEXT, "@Vantiglaze SetColor2", false, 0, 0, 0, "#102030"},
        {"-------", MENU_ITEM_NOP, "", false, 0, 0, 0, ""},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        const MenuItem* item = hostFindMenuItem(rows[i].path);
        ASSERT_NE(nullptr, item) << "case " << i << " " << rows[i].path;
        EXPECT_EQ(rows[i].kind, item->kind) << "case " << i;
        EXPECT_EQ(rows[i].command, item->command) << "case " << i;
        EXPECT_EQ(rows[i].marked, item->marked) << "case " << i;
        EXPECT_EQ(rows[i].value, item->value) << "case " << i;
        EXPECT_EQ(rows[i].minimum, item->minimum) << "case " << i;
        EXPECT_EQ(rows[i].maximum, item->maximum) << "case " << i;
        EXPECT_EQ(rows[i].text, item->text) << "case " << i;
    }
    const char* order[] = {"Appearance", "Border", "Color", "-------"};
    for (size_t i = 0; i < 4; i++)
        EXPECT_EQ(order[i], shown->items[i]->title) << "case " << i;
    EXPECT_EQ("Appearance", shown->items[0]->submenu->title);
    EXPECT_EQ(shown, shown->items[0]->submenu->parent);
    EXPECT_EQ(nullptr, hostFindMenuItem("Appearance>Sunken"));
    EXPECT_EQ(nullptr, hostFindMenuItem("Border>Width:>x"));
    EXPECT_EQ("ShowMenu window.label.focus", hostLogEntries().back());
}

TEST_F(HostMenu, ChoosingSendsTheCommandWithTheEnteredValueAfterABlank)
{
    ShowMenu(buildLabelMenu());
    struct Row { const char* path; const char* input; const char* expected; } rows[] = {
        {"Appearance>Raised", NULL, "@Vantiglaze SetAppearance Raised"},
        {"Appearance>Flat", "ignored", "@Vantiglaze SetAppearance Flat"},
        {"Border>Width:", "12", "@Vantiglaze SetBorderWidth 12"},
        {"Border>Width:", NULL, "@Vantiglaze SetBorderWidth 3"},
        {"Color>Background1:", "#00ff00", "@Vantiglaze SetColor1 #00ff00"},
        {"Color>Background2:", NULL, "@Vantiglaze SetColor2 #102030"},
        {"Color>Background1:", "", "@Vantiglaze SetColor1 "},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        broadcasts.clear();
        EXPECT_TRUE(hostChooseMenuItem(rows[i].path, rows[i].input)) << "case " << i;
        ASSERT_EQ(1u, broadcasts.size()) << "case " << i;
        EXPECT_EQ(rows[i].expected, broadcasts[0]) << "case " << i;
    }
}

TEST_F(HostMenu, InertOrMissingItemsSendNothing)
{
    ShowMenu(buildLabelMenu());
    const char* paths[] = {"Appearance", "Appearance>-------", "Nothing", "Color>Text:", "", NULL};
    for (size_t i = 0; i < sizeof paths / sizeof paths[0]; i++)
        EXPECT_FALSE(hostChooseMenuItem(paths[i], "1")) << "case " << i;
    EXPECT_TRUE(broadcasts.empty());
}

TEST_F(HostMenu, DeletingARootFreesItsSubmenus)
{
    Menu* root = buildLabelMenu();
    EXPECT_EQ(4, hostLiveMenuCount());
    ShowMenu(root);
    DelMenu(root);
    EXPECT_EQ(0, hostLiveMenuCount());
    EXPECT_EQ(nullptr, hostLastShownMenu());
    EXPECT_EQ(nullptr, hostFindMenuItem("Appearance>Flat"));
    EXPECT_FALSE(hostChooseMenuItem("Appearance>Flat", NULL));
}

TEST_F(HostMenu, UnknownAndFreedMenusAreIgnored)
{
    Menu* root = buildLabelMenu();
    DelMenu(root);
    DelMenu(root); /* twice */
    long long garbageStorage[8];
    memset(garbageStorage, 0xb0, sizeof garbageStorage);
    Menu* garbage = (Menu*)garbageStorage;
    DelMenu(garbage);
    DelMenu(NULL);
    ShowMenu(garbage);
    ShowMenu(root);
    EXPECT_EQ(nullptr, MakeMenuItem(root, "x", "y", false));
    EXPECT_EQ(nullptr, MakeMenuItemInt(garbage, "x", "y", 1, 0, 2));
    EXPECT_EQ(nullptr, MakeMenuItemString(NULL, "x", "y", "z"));
    EXPECT_EQ(nullptr, MakeMenuNOP(garbage, "-------"));
    EXPECT_EQ(nullptr, MakeSubmenu(garbage, MakeMenu("child"), "child"));
    EXPECT_EQ(1, hostLiveMenuCount()) << "only the lone child is left";
    EXPECT_EQ(nullptr, hostLastShownMenu());
}

TEST_F(HostMenu, SubmenuCannotBeAttachedTwiceOrIntoItself)
{
    Menu* root = MakeMenu("root");
    Menu* child = MakeMenu("child");
    EXPECT_NE(nullptr, MakeSubmenu(root, child, "child"));
    EXPECT_EQ(nullptr, MakeSubmenu(root, child, "again"));
    EXPECT_EQ(nullptr, MakeSubmenu(child, root, "cycle"));
    EXPECT_EQ(nullptr, MakeSubmenu(root, root, "self"));
    EXPECT_EQ(1u, root->items.size());
    DelMenu(root);
    EXPECT_EQ(0, hostLiveMenuCount());
}

TEST_F(HostMenu, DeletingASubmenuTakesItOutOfItsParent)
{
    Menu* root = buildLabelMenu();
    ShowMenu(root);
    Menu* border = root->items[1]->submenu;
    DelMenu(border);
    EXPECT_EQ(3, hostLiveMenuCount());
    EXPECT_EQ(nullptr, hostFindMenuItem("Border"));
    EXPECT_EQ(3u, root->items.size());
    DelMenu(root);
    EXPECT_EQ(0, hostLiveMenuCount());
}

TEST_F(HostMenu, ReceiverMayDeleteTheMenuWhileAChoiceIsBroadcast)
{
    Menu* root = buildLabelMenu();
    ShowMenu(root);
    menuToDeleteOnBroadcast = root;
    EXPECT_TRUE(hostChooseMenuItem("Color>Background1:", "#abcdef"));
    ASSERT_EQ(1u, broadcasts.size());
    EXPECT_EQ("@Vantiglaze SetColor1 #abcdef", broadcasts[0]);
    EXPECT_EQ(nullptr, hostLastShownMenu());
    EXPECT_EQ(0, hostLiveMenuCount());
}

TEST_F(HostMenu, ResetFreesEveryMenu)
{
    buildLabelMenu();
    ShowMenu(buildLabelMenu());
    EXPECT_EQ(8, hostLiveMenuCount());
    hostReset();
    EXPECT_EQ(0, hostLiveMenuCount());
    EXPECT_EQ(nullptr, hostLastShownMenu());
}

} // namespace

namespace {

/* What the live popup showed, read from the open menu itself. */
struct PopupLine {
    std::string title;
    bool checked, separator, grayed, hasSubmenu;
};

std::vector<PopupLine> popupLines;
std::vector<PopupLine> popupSubmenuLines; /* of the first submenu */
std::vector<UINT> keysToPress;            /* pressed once the popup is open */
int popupTicks;

std::vector<PopupLine> readPopup(HMENU menu)
{
    std::vector<PopupLine> lines;
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        char title[256] = "";
        GetMenuStringA(menu, i, title, sizeof title, MF_BYPOSITION);
        UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        lines.push_back({title, (state & MF_CHECKED) != 0, (state & MF_SEPARATOR) != 0,
                         (state & MF_GRAYED) != 0, GetSubMenu(menu, i) != NULL});
    }
    return lines;
}

void CALLBACK drivePopup(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND popup = FindWindowA("#32768", NULL);
    if (popup && IsWindowVisible(popup) && popupLines.empty()) {
        HMENU menu = (HMENU)SendMessageA(popup, 0x01E1 /* MN_GETHMENU */, 0, 0);
        popupLines = readPopup(menu);
        for (int i = 0; i < GetMenuItemCount(menu); i++)
            if (GetSubMenu(menu, i)) {
                popupSubmenuLines = readPopup(GetSubMenu(menu, i));
                break;
            }
        for (UINT key : keysToPress) {
            PostMessageA(popup, WM_KEYDOWN, key, 0);
            PostMessageA(popup, WM_KEYUP, key, 0xC0000000);
        }
        return;
    }
    if (++popupTicks > 100)
        EndMenu(); /* never leave a test waiting on a menu that did not react */
}

struct LiveMenu : HostMenu {
    UINT_PTR timer = 0;
    void SetUp() override
    {
        HostMenu::SetUp();
        popupLines.clear();
        popupSubmenuLines.clear();
        keysToPress.clear();
        popupTicks = 0;
        hostSetLiveMode(true);
        timer = SetTimer(NULL, 0, 20, drivePopup);
    }
    void TearDown() override
    {
        KillTimer(NULL, timer);
        hostSetLiveMode(false);
        HostMenu::TearDown();
    }
};

TEST_F(LiveMenu, PopupShowsTitlesMarksValuesAndSubmenus)
{
    Menu* root = MakeMenu("root");
    Menu* border = MakeMenu("Border");
    MakeMenuItem(border, "Draw border", "@Vantiglaze ToggleBorder", true);
    MakeMenuItemInt(border, "Width:", "@Vantiglaze SetBorderWidth", 3, 0, 30);
    MakeMenuItemString(border, "Border:", "@Vantiglaze SetColor4", "#102030");
    MakeSubmenu(root, border, "Border");
    MakeMenuNOP(root, "-------");
    MakeMenuItem(root, "Save", "@Vantiglaze Save", false);
    MakeMenuNOP(root, "a note");
    keysToPress = {VK_ESCAPE, VK_ESCAPE};
    ShowMenu(root);
    EXPECT_TRUE(popupLines.empty()) << "ShowMenu returns before the popup opens";
    hostPumpMessages();

    struct Row { const char* title; bool checked, separator, grayed, hasSubmenu; } top[] = {
        {"Border", false, false, false, true},
        {"", false, true, true, false}, /* separators report themselves grayed */
        {"Save", false, false, false, false},
        {"a note", false, false, true, false},
    }, sub[] = {
        {"Draw border", true, false, false, false},
        {"Width: 3", false, false, false, false},
        {"Border: #102030", false, false, false, false},
    };
    ASSERT_EQ(4u, popupLines.size());
    for (size_t i = 0; i < 4; i++) {
        EXPECT_EQ(top[i].title, popupLines[i].title) << "case " << i;
        EXPECT_EQ(top[i].checked, popupLines[i].checked) << "case " << i;
        EXPECT_EQ(top[i].separator, popupLines[i].separator) << "case " << i;
        EXPECT_EQ(top[i].grayed, popupLines[i].grayed) << "case " << i;
        EXPECT_EQ(top[i].hasSubmenu, popupLines[i].hasSubmenu) << "case " << i;
    }
    ASSERT_EQ(3u, popupSubmenuLines.size());
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(sub[i].title, popupSubmenuLines[i].title) << "case " << i;
        EXPECT_EQ(sub[i].checked, popupSubmenuLines[i].checked) << "case " << i;
    }
    EXPECT_TRUE(broadcasts.empty()) << "closed without a choice";
}

TEST_F(LiveMenu, ChosenPopupItemIsBroadcastAfterThePopupCloses)
{
    Menu* root = MakeMenu("root");
    MakeMenuItem(root, "Save", "@Vantiglaze Save", false);
    MakeMenuItemInt(root, "Width:", "@Vantiglaze SetBorderWidth", 7, 0, 30);
    keysToPress = {VK_DOWN, VK_DOWN, VK_RETURN};
    ShowMenu(root);
    hostPumpMessages();
    ASSERT_EQ(2u, popupLines.size());
    ASSERT_EQ(1u, broadcasts.size());
    EXPECT_EQ("@Vantiglaze SetBorderWidth 7", broadcasts[0]);
}

TEST_F(LiveMenu, MenuDeletedBeforeThePopupOpensShowsNothing)
{
    Menu* root = MakeMenu("root");
    MakeMenuItem(root, "Save", "@Vantiglaze Save", false);
    ShowMenu(root);
    DelMenu(root);
    hostPumpMessages();
    EXPECT_TRUE(popupLines.empty());
    EXPECT_TRUE(broadcasts.empty());
}

} // namespace
