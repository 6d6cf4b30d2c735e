#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "host/host_messages.h"
#include "host_core.h"
#include "host_log.h"
#include "host_menu.h"
#include "host_menu_view.h"
#include "host_menu_window.h"
#include "input_box_answerer.h"
#include "log_lines.h"
#include "popup_watch.h"
#include "test_windows.h"

namespace {

std::vector<std::string> broadcasts;
// Set by a test to have the listener delete this menu during the next broadcast; the listener
// clears it again.
Menu* menuToDeleteOnBroadcast;

// Stands in for a plugin: it records the broadcast and can delete a menu while the host is still
// inside the send.
LRESULT CALLBACK listenerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != MSG_HOST_BROADCAST)
        return DefWindowProcA(window, message, wParam, lParam);
    // Stored as a string copy, so the text outlives the menu that may be deleted just below.
    broadcasts.push_back((const char*)lParam);
    if (menuToDeleteOnBroadcast) {
        DelMenu(menuToDeleteOnBroadcast); /* as a plugin rebuilding its menu would */
        // Cleared after one use, so a later broadcast does not delete the same menu again.
        menuToDeleteOnBroadcast = NULL;
    }
    return 0;
}

// Only the address of this list is sent with the registration, so the zero has to mark its end.
const UINT listenList[] = {MSG_HOST_BROADCAST, 0};

// Gives each test a host without menus and a registered listener. The reset runs on both sides of
// a test, so menus left behind by one are not counted in the next.
struct HostMenu : ::testing::Test {
    HWND listener = NULL;
    void SetUp() override
    {
        hostInit();
        hostReset();
        broadcasts.clear();
        listener = createMessageWindow("HostMenuTestListener", listenerProc);
        ASSERT_TRUE(listener);
        // Registration follows the reset; tests that reset the host again inside a loop register
        // again as well.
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
    // Spoils the buffer both colour items were made from. An item that had kept the pointer
    // instead of a copy would no longer hold #ff8000 or #102030.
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

    // A path joins item titles with ">": "Border>Width:" finds Border in the root, enters its
    // submenu and looks for "Width:" there. Fields that do not belong to an item's kind are
    // expected to be zero, false or empty.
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
    // Lookup by path says nothing about position, so the order of the top items is checked
    // separately.
    const char* order[] = {"Appearance", "Border", "Color", "-------"};
    for (size_t i = 0; i < 4; i++)
        EXPECT_EQ(order[i], shown->items[i]->title) << "case " << i;
    EXPECT_EQ("Appearance", shown->items[0]->submenu->title);
    // The submenu points back to the menu it hangs in.
    EXPECT_EQ(shown, shown->items[0]->submenu->parent);
    EXPECT_EQ(nullptr, hostFindMenuItem("Appearance>Sunken"));
    // Width: is no submenu, so a path that goes on past it finds nothing.
    EXPECT_EQ(nullptr, hostFindMenuItem("Border>Width:>x"));
    EXPECT_EQ("ShowMenu window.label.focus", hostLogEntries().back());
}

TEST_F(HostMenu, ChoosingSendsTheCommandWithTheEnteredValueAfterABlank)
{
    ShowMenu(buildLabelMenu());
    // Integer and text items append a blank and the value; a plain command ignores the input. NULL
    // means the item's own value. The second Width: row sends 3 right after the first sent 12, so
    // choosing does not change the stored value. Empty text still leaves the blank after the
    // command.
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
    // Covers a submenu title, a line without a command, unknown names at both levels, an empty
    // path and NULL. Input is passed each time to show that it does not make such an item send.
    const char* paths[] = {"Appearance", "Appearance>-------", "Nothing", "Color>Text:", "", NULL};
    for (size_t i = 0; i < sizeof paths / sizeof paths[0]; i++)
        EXPECT_FALSE(hostChooseMenuItem(paths[i], "1")) << "case " << i;
    EXPECT_TRUE(broadcasts.empty());
}

TEST_F(HostMenu, DeletingARootFreesItsSubmenus)
{
    Menu* root = buildLabelMenu();
    // Four menus are the root plus Appearance, Border and Color. Deleting the root must bring the
    // count to zero, since attached submenus belong to it.
    EXPECT_EQ(4, hostLiveMenuCount());
    ShowMenu(root);
    DelMenu(root);
    EXPECT_EQ(0, hostLiveMenuCount());
    // The host must forget the shown menu as well, or the lookups below would walk freed memory.
    EXPECT_EQ(nullptr, hostLastShownMenu());
    EXPECT_EQ(nullptr, hostFindMenuItem("Appearance>Flat"));
    EXPECT_FALSE(hostChooseMenuItem("Appearance>Flat", NULL));
}

TEST_F(HostMenu, UnknownAndFreedMenusAreIgnored)
{
    Menu* root = buildLabelMenu();
    DelMenu(root);
    DelMenu(root); /* twice */
    // Aligned, readable memory that was never made a menu. The calls below have to refuse it
    // without following the pointers it seems to hold.
    long long garbageStorage[8];
    memset(garbageStorage, 0xb0, sizeof garbageStorage);
    Menu* garbage = (Menu*)garbageStorage;
    DelMenu(garbage);
    DelMenu(NULL);
    ShowMenu(garbage);
    // Here root is a pointer to a menu already freed, and it must be refused just like the
    // garbage.
    ShowMenu(root);
    EXPECT_EQ(nullptr, MakeMenuItem(root, "x", "y", false));
    EXPECT_EQ(nullptr, MakeMenuItemInt(garbage, "x", "y", 1, 0, 2));
    EXPECT_EQ(nullptr, MakeMenuItemString(NULL, "x", "y", "z"));
    EXPECT_EQ(nullptr, MakeMenuNOP(garbage, "-------"));
    // The failed attach does not take over the child, so it stays alive on its own and accounts
    // for the one menu counted below.
    EXPECT_EQ(nullptr, MakeSubmenu(garbage, MakeMenu("child"), "child"));
    EXPECT_EQ(1, hostLiveMenuCount()) << "only the lone child is left";
    EXPECT_EQ(nullptr, hostLastShownMenu());
}

TEST_F(HostMenu, SubmenuCannotBeAttachedTwiceOrIntoItself)
{
    Menu* root = MakeMenu("root");
    Menu* child = MakeMenu("child");
    EXPECT_NE(nullptr, MakeSubmenu(root, child, "child"));
    // A menu may hang in one place only; with two parents, deleting the tree would reach it twice.
    EXPECT_EQ(nullptr, MakeSubmenu(root, child, "again"));
    // Root already contains child, so this would close a loop and a walk down the tree would not
    // end.
    EXPECT_EQ(nullptr, MakeSubmenu(child, root, "cycle"));
    EXPECT_EQ(nullptr, MakeSubmenu(root, root, "self"));
    // Refused calls must not leave an item behind, so only the first attach counts.
    EXPECT_EQ(1u, root->items.size());
    DelMenu(root);
    EXPECT_EQ(0, hostLiveMenuCount());
}

TEST_F(HostMenu, DeletingASubmenuTakesItOutOfItsParent)
{
    Menu* root = buildLabelMenu();
    ShowMenu(root);
    // Border was attached second, so it sits at index 1.
    Menu* border = root->items[1]->submenu;
    DelMenu(border);
    // Both counts fall from 4 to 3: one menu is gone and so is the root item that led to it.
    // Without the second step the root would keep a pointer to a freed submenu.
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
    // The listener deletes the root while hostChooseMenuItem is still sending. The call must still
    // return true and deliver the whole text, so it cannot rely on the item once the send has
    // begun.
    menuToDeleteOnBroadcast = root;
    EXPECT_TRUE(hostChooseMenuItem("Color>Background1:", "#abcdef"));
    ASSERT_EQ(1u, broadcasts.size());
    EXPECT_EQ("@Vantiglaze SetColor1 #abcdef", broadcasts[0]);
    EXPECT_EQ(nullptr, hostLastShownMenu());
    EXPECT_EQ(0, hostLiveMenuCount());
}

TEST_F(HostMenu, ResetFreesEveryMenu)
{
    // This tree is never shown and its pointer is dropped, so only the reset can free it. Two
    // trees of four menus make the eight counted below.
    buildLabelMenu();
    ShowMenu(buildLabelMenu());
    EXPECT_EQ(8, hostLiveMenuCount());
    hostReset();
    EXPECT_EQ(0, hostLiveMenuCount());
    EXPECT_EQ(nullptr, hostLastShownMenu());
}

} // namespace

namespace {

/* What the live menu showed, read from its open levels. */
struct PopupLine {
    std::string title, value;
    bool checked, separator, inert, hasSubmenu;
};

std::vector<std::vector<PopupLine>> openings; /* the root's lines of every menu opened, in order */
std::vector<PopupLine> popupSubmenuLines;     /* of the first menu's first submenu */
std::vector<UINT> keysToPress;                /* pressed in every menu once it is open */
void (*whilePopupOpen)(void);                 /* runs in every menu before the keys */
int ticksSinceKeys;

std::vector<PopupLine> linesOf(const Menu& menu)
{
    std::vector<PopupLine> lines;
    for (const std::unique_ptr<MenuItem>& item : menu.items)
        lines.push_back({item->title, hostMenuItemValue(*item), item->marked, hostMenuItemIsSeparator(*item),
                         !hostMenuItemSelectable(*item), item->kind == MENU_ITEM_SUBMENU});
    return lines;
}

void handleNewPopup(HWND popup, const Menu& menu)
{
    popupMenuCreated = false;
    ticksSinceKeys = 0;
    openings.push_back(linesOf(menu));
    for (size_t i = 0; i < menu.items.size() && openings.size() == 1; i++)
        if (menu.items[i]->submenu) {
            popupSubmenuLines = linesOf(*menu.items[i]->submenu);
            break;
        }
    if (whilePopupOpen)
        whilePopupOpen();
    for (UINT key : keysToPress) {
        PostMessageA(popup, WM_KEYDOWN, key, 0);
        PostMessageA(popup, WM_KEYUP, key, 0xC0000000);
    }
}

void CALLBACK drivePopup(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND popup = openPopupMenu();
    const Menu* menu = hostOpenMenuRoot();
    if (popup && menu && popupMenuCreated)
        handleNewPopup(popup, *menu);
    else if (popup && ++ticksSinceKeys > 100)
        hostCloseMenuWindow(); /* never leave a test waiting on a menu that did not react */
}

/* Lets the menus the test expects come and go: until `count` have opened
 * and none is open, or about two seconds. */
void pumpThroughPopups(size_t count)
{
    for (int round = 0; round < 200; round++) {
        hostPumpMessages();
        if (openings.size() >= count && openPopupMenu() == NULL)
            return;
        Sleep(10);
    }
}

// Adds real popups to the base fixture. The base SetUp runs first because it resets the host; live
// mode, the watching hook and the timer must all be in place before a test pumps messages.
struct LiveMenu : HostMenu {
    UINT_PTR timer = 0;
    HHOOK hook = NULL;
    void SetUp() override
    {
        HostMenu::SetUp();
        openings.clear();
        popupSubmenuLines.clear();
        // Escape is the default, so a popup closes even in a test that sets no keys.
        keysToPress = {VK_ESCAPE};
        whilePopupOpen = NULL;
        hostSetLiveMode(true);
        hook = watchPopupMenus();
        timer = SetTimer(NULL, 0, 20, drivePopup);
    }
    void TearDown() override
    {
        // The timer goes first, so no tick can act on a popup while the rest is taken down; the
        // base TearDown, which resets the host, comes last.
        KillTimer(NULL, timer);
        UnhookWindowsHookEx(hook);
        stopAnsweringInputBoxes();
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
    keysToPress = {VK_ESCAPE};
    ShowMenu(root);
    EXPECT_TRUE(openings.empty()) << "ShowMenu returns before the menu opens";
    pumpThroughPopups(1);

    struct Row { const char* title; const char* value; bool checked, separator, inert, hasSubmenu; } top[] = {
        {"Border", "", false, false, false, true},
        {"-------", "", false, true, true, false},
        {"Save", "", false, false, false, false},
        {"a note", "", false, false, true, false},
    }, sub[] = {
        {"Draw border", "", true, false, false, false},
        {"Width:", "3", false, false, false, false},
        {"Border:", "#102030", false, false, false, false},
    };
    ASSERT_EQ(1u, openings.size());
    const std::vector<PopupLine>& popupLines = openings[0];
    ASSERT_EQ(4u, popupLines.size());
    for (size_t i = 0; i < 4; i++) {
        EXPECT_EQ(top[i].title, popupLines[i].title) << "case " << i;
        EXPECT_EQ(top[i].value, popupLines[i].value) << "case " << i;
        EXPECT_EQ(top[i].checked, popupLines[i].checked) << "case " << i;
        EXPECT_EQ(top[i].separator, popupLines[i].separator) << "case " << i;
        EXPECT_EQ(top[i].inert, popupLines[i].inert) << "case " << i;
        EXPECT_EQ(top[i].hasSubmenu, popupLines[i].hasSubmenu) << "case " << i;
    }
    ASSERT_EQ(3u, popupSubmenuLines.size());
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(sub[i].title, popupSubmenuLines[i].title) << "case " << i;
        EXPECT_EQ(sub[i].value, popupSubmenuLines[i].value) << "case " << i;
        EXPECT_EQ(sub[i].checked, popupSubmenuLines[i].checked) << "case " << i;
    }
    EXPECT_EQ(NULL, openPopupMenu()) << "Escape closes the menu";
    EXPECT_TRUE(broadcasts.empty()) << "closed without a choice";
}

/* Save, then an integer and a text item: the n-th is chosen with n downs. */
Menu* buildValueMenu(const char* saveCommand, const char* widthCommand, const char* colorCommand)
{
    // Save comes first so that one Down reaches a plain command, and the two items behind it open
    // input boxes. The stored 7 and #102030 are what those boxes start with.
    Menu* root = MakeMenu("root");
    MakeMenuItem(root, "Save", saveCommand, false);
    MakeMenuItemInt(root, "Width:", widthCommand, 7, 0, 30);
    MakeMenuItemString(root, "Color:", colorCommand, "#102030");
    return root;
}

std::vector<UINT> keysChoosing(int position)
{
    // Nothing is selected when the popup opens, so the first Down lands on the first item:
    // position 2 gives Down, Down, Enter and chooses Width:. The parentheses matter, as braces
    // would make a list of two numbers instead of repeated keys.
    std::vector<UINT> keys(position, VK_DOWN);
    keys.push_back(VK_RETURN);
    return keys;
}

struct ChoiceRow {
    int position;          /* 1 Save, 2 Width:, 3 Color: */
    const char* typed;     /* into the input box; NULL leaves it as prefilled */
    InputBoxAction action;
    const char* expected;  /* the broadcast; NULL: none */
    const char* expectedPrompt; /* NULL: no box opens */
    const char* expectedInitial;
};

// Compares one finished round with its row, both the broadcast and the input box.
void expectChoice(const ChoiceRow& row, size_t i, const InputBoxSeen& seen)
{
    if (row.expected) {
        // A failed ASSERT leaves only this function, which protects the index below while the
        // caller's loop goes on with the next row.
        ASSERT_EQ(1u, broadcasts.size()) << "case " << i;
        EXPECT_EQ(row.expected, broadcasts[0]) << "case " << i;
    } else {
        EXPECT_TRUE(broadcasts.empty()) << "case " << i;
    }
    EXPECT_FALSE(seen.rescued) << "case " << i;
    EXPECT_EQ(row.expectedPrompt ? 1 : 0, seen.boxes) << "case " << i;
    if (row.expectedPrompt) {
        EXPECT_EQ(row.expectedPrompt, seen.prompt) << "case " << i;
        EXPECT_EQ(row.expectedInitial, seen.initial) << "case " << i;
    }
}

TEST_F(LiveMenu, ChoiceSendsTheCommandWithTheValueTheUserEntered)
{
    ChoiceRow rows[] = {
        {1, "ignored", CLICK_OK, "@Vantiglaze Save", NULL, NULL},
        {2, "12", CLICK_OK, "@Vantiglaze SetBorderWidth 12", "Width: (0 to 30)", "7"},
        {2, "45", PRESS_ENTER, "@Vantiglaze SetBorderWidth 30", "Width: (0 to 30)", "7"},
        {2, "-1", CLICK_OK, "@Vantiglaze SetBorderWidth 0", "Width: (0 to 30)", "7"},
        {2, "wide", CLICK_OK, "@Vantiglaze SetBorderWidth 7", "Width: (0 to 30)", "7"},
        {2, NULL, PRESS_ENTER, "@Vantiglaze SetBorderWidth 7", "Width: (0 to 30)", "7"},
        {2, "12", CLICK_CANCEL, NULL, "Width: (0 to 30)", "7"},
        {3, "#00ff00", CLICK_OK, "@Vantiglaze SetColor1 #00ff00", "Color:", "#102030"},
        {3, "", PRESS_ENTER, "@Vantiglaze SetColor1 ", "Color:", "#102030"},
        {3, "#00ff00", PRESS_ESCAPE, NULL, "Color:", "#102030"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        hostReset();
        SendMessageA(GetBBWnd(), MSG_HOST_REGISTER, (WPARAM)listener, (LPARAM)listenList);
        broadcasts.clear();
        keysToPress = keysChoosing(rows[i].position);
        answerInputBoxes(rows[i].typed, rows[i].action);
        ShowMenu(buildValueMenu("@Vantiglaze Save", "@Vantiglaze SetBorderWidth", "@Vantiglaze SetColor1"));
        pumpThroughPopups(i + 1);
        expectChoice(rows[i], i, stopAnsweringInputBoxes());
        EXPECT_EQ(i + 1, openings.size()) << "case " << i;
    }
}

/* What the plugin deletes while the popup is open. */
enum DeleteWhileOpen {
    DELETE_SHOWN_ROOT,          /* before it builds the next menu */
    DELETE_SHOWN_ROOT_AND_SHOW, /* ... and shows the next one */
    DELETE_SUBMENU_OF_SHOWN,    /* a part of what is on screen */
    DELETE_OTHER_MENU           /* a menu that is not on screen */
};
// These variables carry the row to the hook, which is a plain function pointer and takes no
// arguments.
DeleteWhileOpen deletion;
Menu* shownMenu;
Menu* shownSubmenu;
Menu* otherMenu;
int deletions; /* done while a popup was open */

void deleteWhilePopupOpen(void)
{
    // The hook runs in every popup, so without this check the one opened by the ShowMenu below
    // would trigger another deletion.
    if (deletions > 0)
        return; /* only in the first popup */
    deletions++;
    if (deletion == DELETE_SHOWN_ROOT || deletion == DELETE_SHOWN_ROOT_AND_SHOW)
        DelMenu(shownMenu);
    else if (deletion == DELETE_SUBMENU_OF_SHOWN)
        DelMenu(shownSubmenu);
    else
        DelMenu(otherMenu);
    // Requests the next menu while the old popup is still up. It has to wait for that one to close
    // and then open as the second popup, where the keys choose Next.
    if (deletion == DELETE_SHOWN_ROOT_AND_SHOW)
        ShowMenu(buildValueMenu("@Vantiglaze Next", "@Vantiglaze NextWidth", "@Vantiglaze NextColor"));
}

/* Down and Enter in every popup choose its first item, unless the popup has
 * been closed before the keys reach it. */
TEST_F(LiveMenu, MenuDeletedWhileItsPopupIsOpenClosesThePopupAndSendsNothing)
{
    struct Row {
        DeleteWhileOpen deletion;
        std::vector<std::string> expectedBroadcasts;
        size_t expectedOpenings;
        std::vector<std::string> expectedCloseLines;
    } rows[] = {
        {DELETE_SHOWN_ROOT, {}, 1, {"close root"}},
        {DELETE_SHOWN_ROOT_AND_SHOW, {"@Vantiglaze Next"}, 2, {"close root"}},
        {DELETE_SUBMENU_OF_SHOWN, {}, 1, {"close root"}},
        {DELETE_OTHER_MENU, {"@Vantiglaze Save"}, 1, {}},
    };
    whilePopupOpen = deleteWhilePopupOpen;
    keysToPress = keysChoosing(1);
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        hostReset();
        SendMessageA(GetBBWnd(), MSG_HOST_REGISTER, (WPARAM)listener, (LPARAM)listenList);
        broadcasts.clear();
        openings.clear();
        deletions = 0;
        deletion = rows[i].deletion;
        otherMenu = MakeMenu("other");
        shownMenu = buildValueMenu("@Vantiglaze Save", "@Vantiglaze SetBorderWidth", "@Vantiglaze SetColor1");
        shownSubmenu = MakeMenu("Border");
        MakeMenuItem(shownSubmenu, "Draw border", "@Vantiglaze ToggleBorder", true);
        MakeSubmenu(shownMenu, shownSubmenu, "Border");
        ShowMenu(shownMenu);
        pumpThroughPopups(rows[i].expectedOpenings);
        EXPECT_EQ(1, deletions) << "case " << i;
        EXPECT_EQ(rows[i].expectedBroadcasts, broadcasts) << "case " << i;
        EXPECT_EQ(rows[i].expectedOpenings, openings.size()) << "case " << i;
        EXPECT_EQ(NULL, openPopupMenu()) << "case " << i;
        EXPECT_EQ(rows[i].expectedCloseLines, logLinesStartingWith({"close "})) << "case " << i;
    }
}

TEST_F(LiveMenu, MenuDeletedBeforeThePopupOpensShowsNothing)
{
    Menu* root = MakeMenu("root");
    MakeMenuItem(root, "Save", "@Vantiglaze Save", false);
    ShowMenu(root);
    // Deleted between the request and the pump, so the pending request must go with the menu.
    DelMenu(root);
    hostPumpMessages();
    EXPECT_TRUE(openings.empty());
    EXPECT_TRUE(broadcasts.empty());
}

TEST_F(LiveMenu, OnlyTheMenuShownLastOpensAndOnce)
{
    enum Step { SHOW_A, SHOW_B, DELETE_B, PUMP };
    struct Row { std::vector<Step> steps; std::vector<std::string> expectedOpenings; } rows[] = {
        {{SHOW_A, SHOW_B, PUMP}, {"b"}},
        {{SHOW_A, SHOW_A, SHOW_A, PUMP}, {"a"}},
        {{SHOW_B, SHOW_A, PUMP}, {"a"}},
        {{SHOW_A, PUMP, SHOW_B, PUMP}, {"a", "b"}},
        {{SHOW_A, PUMP, SHOW_A, SHOW_B, PUMP, PUMP}, {"a", "b"}},
        {{SHOW_A, SHOW_B, DELETE_B, PUMP}, {}},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        hostReset();
        openings.clear();
        Menu* a = MakeMenu("A");
        MakeMenuItem(a, "a", "@Vantiglaze A", false);
        Menu* b = MakeMenu("B");
        MakeMenuItem(b, "b", "@Vantiglaze B", false);
        for (Step step : rows[i].steps) {
            if (step == SHOW_A || step == SHOW_B)
                ShowMenu(step == SHOW_A ? a : b);
            else if (step == DELETE_B)
                DelMenu(b);
            else
                pumpWhileMenuOpen(); /* what opens gets Escape */
        }
        std::vector<std::string> opened, expectedLogged;
        for (const std::vector<PopupLine>& lines : openings)
            opened.push_back(lines.empty() ? "" : lines[0].title);
        EXPECT_EQ(rows[i].expectedOpenings, opened) << "case " << i;
        /* Each opening is logged: a request left in the queue would show as a
         * second line. */
        for (const std::string& item : rows[i].expectedOpenings)
            expectedLogged.push_back(item == "a" ? "popup A" : "popup B");
        EXPECT_EQ(expectedLogged, logLinesStartingWith({"popup "})) << "case " << i;
    }
}

} // namespace
