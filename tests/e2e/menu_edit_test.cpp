/* One edit as a user makes it, with the built plugin in the host's live
 * mode: a right click on the focused label opens the host's live menu of
 * the label (drawn in the style, in windows of the host's own), the keyboard goes to its Color submenu and chooses
 * "Background:", the host's input box takes the new colour, and the host
 * broadcasts the item's command with it. The label is then drawn in that
 * colour, and Save, chosen in the main menu (Ctrl and the right button) and
 * answered Yes, writes it into the style file. Mouse and keys are real
 * input; the input box is answered as a user would answer it. */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "host/input_box_answerer.h"
#include "host_core.h"
#include "host_log.h"
#include "host_registry.h"
#include "host_replay.h"
#include "plugin_harness.h"
#include "popup_watch.h"
#include "real_input.h"
#include "window_pixels.h"
#include "util/product_texts.h"

namespace {

/* The worked layout (428 wide, 39 tall shaded): the focused label from x 39
 * to 389 over the first 13 rows, its text in the middle. Every key the
 * writer writes is in the file already, in the form the host writes it,
 * so that a save changes only what was edited. */
const char editStyle[] =
    "style.name: Edit\r\n"
    "menu.frame: Flat Solid\r\n"
    "window.title.focus: Flat Solid Bevel1\r\n"
    "window.title.focus.color: #5d7096\r\n"
    "window.title.unfocus: Flat Solid Bevel1\r\n"
    "window.title.unfocus.color: #6a7286\r\n"
    "window.label.focus: Flat Solid Bevel1\r\n"
    "window.label.focus.color: #102030\r\n"
    "window.label.focus.textColor: #fff4e8\r\n"
    "window.label.unfocus: ParentRelative\r\n"
    "window.label.unfocus.textColor: #b8bfcc\r\n"
    "window.handle.focus: Flat Solid Bevel1\r\n"
    "window.handle.focus.color: #4a5a78\r\n"
    "window.handle.unfocus: Flat Solid Bevel1\r\n"
    "window.handle.unfocus.color: #565e72\r\n"
    "window.grip.focus: Flat Solid Bevel1\r\n"
    "window.grip.focus.color: #e07a3c\r\n"
    "window.grip.unfocus: Flat Solid Bevel1\r\n"
    "window.grip.unfocus.color: #6a7286\r\n"
    "window.button.focus: Flat Solid Bevel1\r\n"
    "window.button.focus.color: #6f84ac\r\n"
    "window.button.focus.picColor: #f4f6fa\r\n"
    "window.button.unfocus: Flat Solid Bevel1\r\n"
    "window.button.unfocus.color: #5a6276\r\n"
    "window.button.unfocus.picColor: #a8b0c0\r\n"
    "window.button.pressed: Flat Solid Bevel1\r\n"
    "window.button.pressed.color: #2c3854\r\n"
    "window.button.pressed.picColor: #e07a3c\r\n"
    WORKED_LAYOUT_LINES
    "window.font: Verdana/12/Normal\r\n"
    "window.justify: Center\r\n"
    "handleWidth: 5\r\n";

const POINT LABEL_LEFT = {60, 6}; /* on the label, clear of its text */

/* ---- a user's keyboard in the host's menus ----
 * When a menu window appears, the keys planned for it are pressed, one each
 * tick, as real input; the submenus it opens meanwhile get no plan of their
 * own. A menu still open long after its keys is closed, so that a menu that
 * did not react fails the test instead of hanging it. */

std::deque<WORD> plannedKeys;
bool pressing; /* the keys of one plan are being pressed */
int idleTicks;

void CALLBACK pressPlannedKeys(HWND, UINT, UINT_PTR, DWORD)
{
    bool open = openPopupMenu() != NULL;
    if (popupMenuCreated && open && !pressing && !plannedKeys.empty())
        pressing = true;
    popupMenuCreated = false;
    /* The click's modifiers are let go once the menu is up; a key pressed
     * before that would be another key (Ctrl+Enter is no Enter). */
    bool modifierHeld = keyIsDown(VK_CONTROL) || keyIsDown(VK_MENU) || keyIsDown(VK_SHIFT);
    if (pressing && !plannedKeys.empty() && !modifierHeld) {
        WORD key = plannedKeys.front();
        plannedKeys.pop_front();
        sendInputs({keyInput(key, false), keyInput(key, true)});
        idleTicks = 0;
        return;
    }
    if (plannedKeys.empty())
        pressing = false;
    if (open && ++idleTicks > 150)
        hostCloseMenuWindow();
}

class MenuEdit : public LivePlugin {
protected:
    HHOOK hook = NULL;
    UINT_PTR timer = 0;

    void SetUp() override
    {
        releaseAllInput();
        ASSERT_NO_FATAL_FAILURE(loadWithStyle(editStyle, "edit.style"));
        ASSERT_NO_FATAL_FAILURE(startPlugin());
        hostSetLiveMode(true);
        plannedKeys.clear();
        pressing = false;
        idleTicks = 0;
        hook = watchPopupMenus();
        timer = SetTimer(NULL, 0, 30, pressPlannedKeys);
        hostLogClear();
    }

    void TearDown() override
    {
        KillTimer(NULL, timer);
        UnhookWindowsHookEx(hook);
        stopAnsweringInputBoxes();
        stopAnsweringMessageBoxes();
        hostSetLiveMode(false);
        releaseAllInput();
        hostPumpMessages();
        stopAndUnload();
    }

    /* A right click with the keys to press in the popup it opens; returns
     * when the popup, and whatever its choice opened, is done. */
    void rightClickAndPress(POINT point, unsigned modifiers, std::initializer_list<WORD> keys)
    {
        plannedKeys.assign(keys);
        pressing = popupMenuCreated = false;
        std::string problem;
        ASSERT_TRUE(hostReplayClick(window, point, REPLAY_RIGHT, 1, modifiers, &problem)) << problem;
        for (int round = 0; round < 100 && !plannedKeys.empty(); round++) {
            hostPumpMessages();
            Sleep(10);
        }
        pumpWhileMenuOpen();
        EXPECT_TRUE(plannedKeys.empty()) << "a popup did not come up for the keys";
    }

    COLORREF pixel(POINT point) { return shownPixel(window, point); }
};

} // namespace

TEST_F(MenuEdit, TheLabelsColourChosenInItsLiveMenuIsDrawnAndSaved)
{
    ASSERT_EQ(RGB(0x10, 0x20, 0x30), pixel(LABEL_LEFT)) << "the point is on the label";

    /* Appearance, Border, Font, Color; into Color, whose first item is
     * "Background:" for a Solid label. */
    answerInputBoxes("#ff0000", CLICK_OK);
    rightClickAndPress(LABEL_LEFT, 0, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN});
    InputBoxSeen seen = stopAnsweringInputBoxes();
    EXPECT_EQ(1, seen.boxes);
    EXPECT_EQ("Background:", seen.prompt);
    EXPECT_EQ("#102030", seen.initial) << "the box shows the label's colour";

    std::vector<std::string> expected = {"ShowMenu window.label.focus", "popup window.label.focus",
                                         "choose @Vantiglaze SetColor1 #ff0000",
                                         "broadcast @Vantiglaze SetColor1 #ff0000"};
    EXPECT_EQ(expected, logLinesStartingWith({"ShowMenu", "popup", "choose", "broadcast"}));
    EXPECT_EQ(RGB(255, 0, 0), pixel(LABEL_LEFT)) << "the label is repainted in the new colour";

    /* Save..., the main menu's first item, answered Yes. */
    hostLogClear();
    startAnsweringMessageBoxes(IDYES);
    rightClickAndPress(LABEL_LEFT, REPLAY_CTRL, {VK_DOWN, VK_RETURN});
    stopAnsweringMessageBoxes();
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    EXPECT_EQ(PLUGIN_CAPTION, answeredMessageBoxes()[0].caption);
    EXPECT_EQ("yes", answeredMessageBoxes()[0].answer);
    expected = {"ShowMenu Vantiglaze", "popup Vantiglaze", "choose @Vantiglaze Save", "broadcast @Vantiglaze Save"};
    EXPECT_EQ(expected, logLinesStartingWith({"ShowMenu", "popup", "choose", "broadcast"}));

    std::string saved;
    ASSERT_TRUE(readFileBytes(stylePath, &saved));
    std::string edited = editStyle;
    const std::string before = "window.label.focus.color: #102030\r\n";
    edited.replace(edited.find(before), before.size(), "window.label.focus.color: #ff0000\r\n");
    EXPECT_EQ(edited, saved);
}
