/* The built plugin used as a user uses it: clicks on its buttons and
 * labels, keys, right clicks and the host's show and hide, with the effects
 * read where the user and the host see them: the window, its pixels, the
 * settings file, the status texts and the menus the host was asked to show. */
#include <gtest/gtest.h>

#include <stdio.h>

#include "host/host_messages.h"
#include "host_core.h"
#include "host_log.h"
#include "host_menu.h"
#include "host_replay.h"
#include "plugin_harness.h"
#include "real_input.h"
#include "window_pixels.h"

/* The worked layout (428 wide; 239 tall unshaded, 39 shaded) with a solid
 * focused handle of a known colour. */
static const char interactionStyle[] = "style.name: Interaction\r\n" WORKED_LAYOUT_LINES SOLID_HANDLE_LINES;

/* Window coordinates of the worked layout. */
static const POINT FOCUSED_BUTTON_1 = {6, 6};
static const POINT FOCUSED_BUTTON_5 = {408, 6};
static const POINT FOCUSED_LABEL = {200, 6};
static const POINT SHADED_FOCUSED_HANDLE = {200, 15}; /* handle top 13, 5 tall */
static const POINT OUTSIDE = {-5, -5};

class Interaction : public LivePlugin {
protected:
    void SetUp() override
    {
        releaseAllInput();
        ASSERT_NO_FATAL_FAILURE(loadWithStyle(interactionStyle, "interaction.style"));
        start();
    }
    void TearDown() override
    {
        releaseAllInput();
        hostPumpMessages();
        stopAndUnload();
    }
    /* With the log and the status texts of what the test does alone. */
    void start()
    {
        startPlugin();
        hostLogClear();
        hostClearStatusTexts();
    }
    void restart()
    {
        plugin.endPlugin(plugin.module);
        start();
    }
    int height() { RECT r = windowRect(); return r.bottom - r.top; }
    POINT onScreen(POINT point)
    {
        RECT r = windowRect();
        POINT screen = {point.x + r.left, point.y + r.top};
        return screen;
    }
    void click(POINT point)
    {
        POINT screen = onScreen(point);
        SetCursorPos(screen.x, screen.y);
        send(WM_LBUTTONDOWN, point);
        send(WM_LBUTTONUP, point);
    }
    COLORREF pixel(POINT point) { return shownPixel(window, point); }
};

TEST_F(Interaction, TheShadeButtonUnfoldsThePanelAndTheNextStartKeepsIt)
{
    EXPECT_EQ(39, height());
    click(FOCUSED_BUTTON_1);
    EXPECT_EQ(239, height());
    EXPECT_NE(std::string::npos, settingsBytes().find("vantiglaze.shaded: false\r\n"));
    std::vector<std::string> said = {"Vantiglaze -> Selected: window.button.focus", "Vantiglaze -> Window unshaded!"};
    EXPECT_EQ(said, hostStatusTexts());
    restart();
    EXPECT_EQ(239, height());
}

TEST_F(Interaction, TheGapLastsOnlyUntilTheStop)
{
    click(FOCUSED_BUTTON_5);
    EXPECT_EQ(39 - 3 + 18, height());
    EXPECT_EQ("Vantiglaze -> Window gap maximized!", hostStatusTexts().back());
    restart();
    EXPECT_EQ(39, height());
    EXPECT_EQ(std::string::npos, settingsBytes().find("gap"));
}

TEST_F(Interaction, AClickSelectsAndAKeyRecolours)
{
    ASSERT_EQ(RGB(0x10, 0x20, 0x30), pixel(SHADED_FOCUSED_HANDLE));
    click(SHADED_FOCUSED_HANDLE);
    SendMessageA(window, WM_CHAR, 'n', 1);
    EXPECT_EQ(RGB(0xef, 0xdf, 0xcf), pixel(SHADED_FOCUSED_HANDLE));
    SendMessageA(window, WM_CHAR, '*', 1);
    EXPECT_EQ(RGB(0xf7, 0xe7, 0xd7), pixel(SHADED_FOCUSED_HANDLE));

    /* A click outside every element selects none: keys then do nothing. */
    click(OUTSIDE);
    SendMessageA(window, WM_CHAR, 'n', 1);
    EXPECT_EQ(RGB(0xf7, 0xe7, 0xd7), pixel(SHADED_FOCUSED_HANDLE));
}

TEST_F(Interaction, RightClicksOpenTheMenuOfWhatIsUnderThem)
{
    send(WM_RBUTTONDOWN, FOCUSED_LABEL);
    send(WM_RBUTTONUP, FOCUSED_LABEL);
    ASSERT_TRUE(hostLastShownMenu() != NULL);
    EXPECT_EQ("window.label.focus", hostLastShownMenu()->title);
    send(WM_RBUTTONDOWN, OUTSIDE);
    send(WM_RBUTTONUP, OUTSIDE);
    ASSERT_TRUE(hostLastShownMenu() != NULL);
    EXPECT_EQ("Vantiglaze", hostLastShownMenu()->title);
    EXPECT_TRUE(hostFindMenuItem("About Vantiglaze...") != NULL);
}

TEST_F(Interaction, TheHostHidesAndShowsThePluginWithoutStoringIt)
{
    hostBroadcast("@BBHidePlugins");
    EXPECT_FALSE(IsWindowVisible(window));
    hostBroadcast("@bbshowplugins");
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(logLinesStartingWith({"Write", "status"}).empty());
}

/* A real drag by the label moves the window; the stop stores where it went. */
TEST_F(Interaction, DraggingByTheLabelMovesTheWindowAndTheStopStoresIt)
{
    RECT before = windowRect();
    POINT to = {FOCUSED_LABEL.x + 50, FOCUSED_LABEL.y + 40};
    std::string problem;
    ASSERT_TRUE(hostReplayDrag(window, FOCUSED_LABEL, to, 0, &problem)) << problem;
    RECT after = windowRect();
    EXPECT_EQ(before.left + 50, after.left);
    EXPECT_EQ(before.top + 40, after.top);
    EXPECT_EQ(std::vector<std::string>({"Vantiglaze -> Selected: window.label.focus"}), hostStatusTexts())
        << "the label is selected, and no button acted";
    plugin.endPlugin(plugin.module);
    EXPECT_NE(std::string::npos, settingsBytes().find("vantiglaze.x: " + std::to_string(after.left) + "\r\n"));
    EXPECT_NE(std::string::npos, settingsBytes().find("vantiglaze.y: " + std::to_string(after.top) + "\r\n"));
    start();
}

/* Whatever does nothing says why, on the host's status bar: an unknown
 * command, an element command or key without a selection, a value that is
 * none, a key that does not apply. A change the selected element does not
 * show is made all the same, and says why and what would show it: the
 * picture stays as it was until that is done, and then shows the change. */
TEST_F(Interaction, TheStatusBarSaysWhyNothingHappenedOrWhyAChangeDoesNotShow)
{
    const struct {
        const char* action; /* a broadcast, or "click X Y", or "key C" */
        const char* said;
    } steps[] = {
        {"@Vantiglaze Frobnicate", "Vantiglaze -> Unknown command: Frobnicate"},
        {"@Vantiglaze SetColor1 #ff0000", "Vantiglaze -> Select an element first: SetColor1"},
        {"key n", "Vantiglaze -> Select an element first: n"},
        {"click 200 6", "Vantiglaze -> Selected: window.label.focus"},
        {"@Vantiglaze SetColor1 reddish", "Vantiglaze -> Not a colour: reddish"},
        {"@Vantiglaze SetFontHeight big", "Vantiglaze -> Not a number: big"},
        {"@Vantiglaze SetBorderWidth 2",
         "Vantiglaze -> The border of window.label.focus is off: the width shows once it is on (o, ToggleBorder)"},
        {"click 200 32", "Vantiglaze -> Selected: window.label.unfocus"},
        {"@Vantiglaze SetMarginWidth 2",
         "Vantiglaze -> window.label.unfocus uses the margin of window.label.focus: select that one"},
        {"click 200 15", "Vantiglaze -> Selected: window.handle.focus"},
        {"@Vantiglaze SetFont Verdana", "Vantiglaze -> window.handle.focus has no text: select window.label.focus"},
        {"@Vantiglaze SetMarginWidth 3",
         "Vantiglaze -> The layout takes no margin from window.handle.focus: select a focused title, label or button"},
        {"key f", "Vantiglaze -> window.handle.focus has no text: select a label"},
        {"click -5 -5", "Vantiglaze -> Nothing selected"},
    };
    int pictureWidth = 0, pictureHeight = 0;
    const std::vector<unsigned int> before = shownPixels(window, &pictureWidth, &pictureHeight);
    ASSERT_EQ(39, pictureHeight);
    for (const auto& step : steps) {
        hostClearStatusTexts();
        std::string action = step.action;
        POINT point;
        if (sscanf(step.action, "click %ld %ld", &point.x, &point.y) == 2)
            click(point);
        else if (action.compare(0, 4, "key ") == 0)
            SendMessageA(window, WM_CHAR, (WPARAM)(unsigned char)action[4], 1);
        else
            hostBroadcast(step.action);
        EXPECT_EQ(std::vector<std::string>({step.said}), hostStatusTexts()) << step.action;
    }
    EXPECT_TRUE(before == shownPixels(window, &pictureWidth, &pictureHeight)) << "the picture changed";

    /* The focused label's border on: its width of 2 makes the labels, and
     * with them the title bars, 17 pixels tall where the style's width of 1
     * would make them 15. */
    click(FOCUSED_LABEL);
    hostBroadcast("@Vantiglaze ToggleBorder");
    EXPECT_EQ(2 * (17 + 5) + 3, height());
}
