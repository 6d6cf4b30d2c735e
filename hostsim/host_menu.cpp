/* The host's menu records, the last shown menu, choices, and live popups. */
#include "host_menu.h"

#include <string.h>

#include <set>

#include "host_input.h"
#include "host_log.h"
#include "host_registry.h"
#include "host_strings.h"
#include "util/bounded_text.h"

enum {
    MSG_OPEN_POPUP = WM_APP + 1 /* posted to the popup owner: open the last shown menu */
};

/* A live popup while TrackPopupMenu runs. A popup can open inside another's
 * loop (the plugin may show a menu while one is open), so they are chained. */
struct OpenPopup {
    const Menu* menu;  /* what it shows; NULL once that was deleted */
    OpenPopup* outer;  /* the popup whose loop this one opened in, or NULL */
};

static std::set<Menu*> liveMenus; /* every menu handed out and not yet freed */
static Menu* lastShown;           /* what ShowMenu was last given, while it lives */
static HWND popupOwner;           /* host window that owns live popups */
static OpenPopup* openPopups;     /* the innermost open popup, or NULL */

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
    return item != NULL && broadcastChoice(choiceText(*item, input));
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
 * ShowMenu returns at once, as the real shell's does: the popup opens when
 * the owner's posted message comes round, and the choice is broadcast after
 * the popup has closed. */

static std::string popupTitle(const MenuItem& item)
{
    if (item.kind == MENU_ITEM_INTEGER)
        return item.title + " " + std::to_string(item.value);
    if (item.kind == MENU_ITEM_TEXT)
        return item.title + " " + item.text;
    return item.title;
}

/* The chosen items are copied (submenu links dropped) as the popup is
 * built: TrackPopupMenu runs a message loop of its own, in which the plugin
 * may free other menus, and the choice is sent from the copies. */
static HMENU buildPopup(const Menu* menu, std::vector<MenuItem>* choices)
{
    HMENU popup = CreatePopupMenu();
    for (const std::unique_ptr<MenuItem>& item : menu->items) {
        std::string title = popupTitle(*item);
        if (item->kind == MENU_ITEM_SUBMENU) {
            AppendMenuA(popup, MF_POPUP | MF_STRING, (UINT_PTR)buildPopup(item->submenu, choices), title.c_str());
        } else if (item->kind == MENU_ITEM_NOP) {
            bool separator = title.empty() || title.find_first_not_of('-') == std::string::npos;
            AppendMenuA(popup, separator ? MF_SEPARATOR : (MF_STRING | MF_GRAYED), 0, title.c_str());
        } else {
            choices->push_back(*item);
            choices->back().submenu = NULL;
            UINT flags = MF_STRING | (item->marked ? MF_CHECKED : 0);
            AppendMenuA(popup, flags, choices->size(), title.c_str());
        }
    }
    return popup;
}

/* After the popup: integer and text items ask the user for the value to
 * send; Cancel sends nothing. */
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
 * DelMenu here, of the menu a popup shows, of a menu holding it, or of a
 * submenu shown in it. The popup then sends nothing. NULL closes every
 * popup. */
static void closePopupsShowing(const Menu* menu)
{
    for (OpenPopup* open = openPopups; open; open = open->outer) {
        if (open->menu == NULL)
            continue;
        if (menu == NULL || isAncestorOrSelf(menu, open->menu) || isAncestorOrSelf(open->menu, menu)) {
            hostLog("close %s", open->menu->title.c_str());
            open->menu = NULL;
            EndMenu();
        }
    }
}

static void openPopupNow(void)
{
    if (lastShown == NULL)
        return;
    std::vector<MenuItem> choices; /* command id - 1 -> copy of the item */
    HMENU popup = buildPopup(lastShown, &choices);
    hostLog("popup %s", lastShown->title.c_str());
    OpenPopup open = {lastShown, openPopups};
    openPopups = &open;
    POINT cursor = {};
    GetCursorPos(&cursor);
    SetForegroundWindow(popupOwner);
    UINT id = (UINT)TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, popupOwner, NULL);
    PostMessageA(popupOwner, WM_NULL, 0, 0);
    DestroyMenu(popup);
    openPopups = open.outer;
    bool deleted = open.menu == NULL;
    if (!deleted && id >= 1 && id <= choices.size())
        sendPopupChoice(choices[id - 1]);
}

static LRESULT CALLBACK popupOwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_OPEN_POPUP)
        return openPopupNow(), 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

/* The request always opens the menu shown last, so a request still waiting
 * in the queue is taken back first: two ShowMenu calls before the loop comes
 * round make one popup, and no second attempt that would find the first
 * still open. */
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
