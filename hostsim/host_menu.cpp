/* The host's menu records, the last shown menu, choices, and live popups. */
#include "host_menu.h"

#include <string.h>

#include <set>

#include "host_input.h"
#include "host_log.h"
#include "host_menu_window.h"
#include "host_registry.h"
#include "host_strings.h"
#include "util/bounded_text.h"

enum {
    MSG_OPEN_POPUP = WM_APP + 1 /* posted to the popup owner: open the last shown menu */
};

static std::set<Menu*> liveMenus; /* every menu handed out and not yet freed */
static Menu* lastShown;           /* what ShowMenu was last given, while it lives */
static bool lastShownOpen;        /* and no item of it has been chosen since */
static HWND popupOwner;           /* host window that opens live popups */

static bool isLive(Menu* menu)
{
    return menu != NULL && liveMenus.count(menu) != 0;
}

static MenuItem* addItem(Menu* menu, MenuItemKind kind, const char* title, const char* command)
{
    if (!isLive(menu))
        return NULL;
    MenuItem* item = new MenuItem{kind, hostTextOrEmpty(title), hostTextOrEmpty(command), false, 0, 0, 0, "", NULL};
    menu->items.emplace_back(item);
    return item;
}

/* Frees menu and its submenus; the caller has detached it from any parent. */
static void freeMenuTree(Menu* menu)
{
    for (const std::unique_ptr<MenuItem>& item : menu->items)
        if (item->submenu)
            freeMenuTree(item->submenu);
    liveMenus.erase(menu);
    if (lastShown == menu)
        lastShown = NULL;
    delete menu;
}

static void detachFromParent(Menu* menu)
{
    Menu* parent = menu->parent;
    if (parent == NULL)
        return;
    for (size_t i = 0; i < parent->items.size(); i++)
        if (parent->items[i]->submenu == menu) {
            parent->items.erase(parent->items.begin() + i);
            break;
        }
    menu->parent = NULL;
}

static bool isAncestorOrSelf(const Menu* candidate, const Menu* menu)
{
    for (const Menu* cursor = menu; cursor; cursor = cursor->parent)
        if (cursor == candidate)
            return true;
    return false;
}

/* --- exported --- */

Menu* MakeMenu(const char* title)
{
    Menu* menu = new Menu{hostTextOrEmpty(title), {}, NULL};
    liveMenus.insert(menu);
    return menu;
}

MenuItem* MakeSubmenu(Menu* parent, Menu* child, const char* title)
{
    if (!isLive(parent) || !isLive(child) || child->parent != NULL || isAncestorOrSelf(child, parent))
        return NULL;
    MenuItem* item = addItem(parent, MENU_ITEM_SUBMENU, title, NULL);
    item->submenu = child;
    child->parent = parent;
    return item;
}

MenuItem* MakeMenuItem(Menu* menu, const char* title, const char* command, bool marked)
{
    MenuItem* item = addItem(menu, MENU_ITEM_COMMAND, title, command);
    if (item)
        item->marked = marked;
    return item;
}

MenuItem* MakeMenuItemInt(Menu* menu, const char* title, const char* command, int value, int minimum, int maximum)
{
    MenuItem* item = addItem(menu, MENU_ITEM_INTEGER, title, command);
    if (item) {
        item->value = value;
        item->minimum = minimum;
        item->maximum = maximum;
    }
    return item;
}

MenuItem* MakeMenuItemString(Menu* menu, const char* title, const char* command, const char* text)
{
    MenuItem* item = addItem(menu, MENU_ITEM_TEXT, title, command);
    if (item)
        item->text = hostTextOrEmpty(text);
    return item;
}

MenuItem* MakeMenuNOP(Menu* menu, const char* text)
{
    return addItem(menu, MENU_ITEM_NOP, text, NULL);
}

static void openPopupLater(void);

void ShowMenu(Menu* menu)
{
    if (!isLive(menu))
        return;
    hostLog("ShowMenu %s", menu->title.c_str());
    lastShown = menu;
    lastShownOpen = true;
    if (hostLiveMode())
        openPopupLater();
}

static void closePopupsShowing(const Menu* menu);

void DelMenu(Menu* menu)
{
    if (!isLive(menu))
        return;
    hostLog("DelMenu %s", menu->title.c_str());
    closePopupsShowing(menu);
    detachFromParent(menu);
    freeMenuTree(menu);
}

/* --- test access --- */

const Menu* hostLastShownMenu(void)
{
    return lastShown;
}

static const MenuItem* findByTitle(const Menu* menu, const std::string& title)
{
    for (const std::unique_ptr<MenuItem>& item : menu->items)
        if (item->title == title)
            return item.get();
    return NULL;
}

MenuPathWalk hostWalkMenuPath(const char* titlePath)
{
    MenuPathWalk walk = {NULL, lastShown, ""};
    std::string path = hostTextOrEmpty(titlePath);
    size_t start = 0;
    while (walk.level) {
        size_t end = path.find('>', start);
        std::string title = path.substr(start, end == std::string::npos ? end : end - start);
        const MenuItem* item = findByTitle(walk.level, title);
        if (item == NULL)
            return walk;
        if (end == std::string::npos) {
            walk.item = item;
            return walk;
        }
        walk.levelPath += (walk.levelPath.empty() ? "" : ">") + title;
        walk.level = item->submenu; /* NULL: the path goes on past an item that holds no menu */
        start = end + 1;
    }
    return walk;
}

const MenuItem* hostFindMenuItem(const char* titlePath)
{
    return hostWalkMenuPath(titlePath).item;
}

/* The text a choice broadcasts: the command, and for integer and text items
 * a blank and the entered (or current) value. Empty for inert items. */
static std::string choiceText(const MenuItem& item, const char* input)
{
    if (item.kind == MENU_ITEM_SUBMENU || item.kind == MENU_ITEM_NOP)
        return "";
    if (item.kind == MENU_ITEM_INTEGER)
        return item.command + " " + (input ? std::string(input) : std::to_string(item.value));
    if (item.kind == MENU_ITEM_TEXT)
        return item.command + " " + (input ? std::string(input) : item.text);
    return item.command;
}

/* Takes a copy of text: the receiver may delete the menu it came from while
 * it handles the broadcast. False for an empty text (nothing to send). */
static bool broadcastChoice(const std::string& text)
{
    if (text.empty())
        return false;
    hostLog("choose %s", text.c_str());
    hostBroadcast(text.c_str());
    return true;
}

bool hostChooseMenuItem(const char* titlePath, const char* input)
{
    const MenuItem* item = hostFindMenuItem(titlePath);
    if (item == NULL)
        return false;
    std::string text = choiceText(*item, input);
    if (text.empty())
        return false;
    lastShownOpen = false; /* the shell closes a menu once an item is chosen */
    return broadcastChoice(text);
}

const Menu* hostMenuOnScreen(void)
{
    if (hostLiveMode())
        return hostOpenMenuRoot();
    return lastShownOpen ? lastShown : NULL;
}

int hostLiveMenuCount(void)
{
    return (int)liveMenus.size();
}

void hostResetMenus(void)
{
    closePopupsShowing(NULL);
    while (!liveMenus.empty()) {
        Menu* root = *liveMenus.begin();
        while (root->parent)
            root = root->parent;
        freeMenuTree(root);
    }
    lastShown = NULL;
}

/* --- live popups ---
 * ShowMenu returns at once, as the real shell's does: the menu's window
 * opens when the owner's posted message comes round, and the choice is
 * broadcast once it has closed (host_menu_window.h). */

/* After the menu has closed: integer and text items ask the user for the
 * value to send; Cancel sends nothing. */
static void sendPopupChoice(const MenuItem& choice)
{
    if (choice.kind != MENU_ITEM_INTEGER && choice.kind != MENU_ITEM_TEXT) {
        broadcastChoice(choiceText(choice, NULL));
        return;
    }
    bool integer = choice.kind == MENU_ITEM_INTEGER;
    char current[TEXT_SIZE];
    hostCopyText(current, sizeof current, integer ? std::to_string(choice.value).c_str() : choice.text.c_str());
    char answer[TEXT_SIZE];
    if (hostAskMenuInput(choice.title.c_str(), current, integer, choice.minimum, choice.maximum, answer, sizeof answer))
        broadcastChoice(choiceText(choice, answer));
}

/* The shell closes a menu that is deleted while it is on screen: so does
 * DelMenu here, of the menu the window shows, of a menu holding it, or of
 * a submenu in it. Nothing is sent for it. NULL closes it whatever it
 * shows. */
static void closePopupsShowing(const Menu* menu)
{
    const Menu* open = hostOpenMenuRoot();
    if (open == NULL)
        return;
    if (menu == NULL || isAncestorOrSelf(menu, open) || isAncestorOrSelf(open, menu)) {
        hostLog("close %s", open->title.c_str());
        hostCloseMenuWindow();
    }
}

static void openPopupNow(void)
{
    if (lastShown == NULL)
        return;
    hostLog("popup %s", lastShown->title.c_str());
    POINT cursor = {};
    GetCursorPos(&cursor);
    hostOpenMenuWindow(lastShown, cursor, sendPopupChoice);
}

static LRESULT CALLBACK popupOwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_OPEN_POPUP)
        return openPopupNow(), 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

/* The request always opens the menu shown last, so a request still waiting
 * in the queue is taken back first: two ShowMenu calls before the loop comes
 * round make one popup. */
static void openPopupLater(void)
{
    static const char className[] = "StandInHostMenuOwner";
    if (popupOwner == NULL) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = popupOwnerProc;
        windowClass.hInstance = GetModuleHandleA(NULL);
        windowClass.lpszClassName = className;
        RegisterClassA(&windowClass);
        popupOwner = CreateWindowExA(WS_EX_TOOLWINDOW, className, "", WS_POPUP, 0, 0, 0, 0,
                                     NULL, NULL, windowClass.hInstance, NULL);
    }
    MSG waiting;
    while (PeekMessageA(&waiting, popupOwner, MSG_OPEN_POPUP, MSG_OPEN_POPUP, PM_REMOVE))
        ;
    PostMessageA(popupOwner, MSG_OPEN_POPUP, 0, 0);
}
