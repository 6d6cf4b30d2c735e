/* The window-state toggles, reached as a user reaches them: the focused
 * preview's buttons, and the shell requests that the broadcast commands and
 * the menu will ask for. Their effects are read from the window, the host's
 * log (pinning, settings writes and status texts in the order the host saw
 * them) and the settings file. */
#include <gtest/gtest.h>

#include "host/host_messages.h"
#include "host_services.h"
#include "dialog_answers.h"
#include "log_lines.h"
#include "shell/toggles.h"
#include "unit/live_preview_fixture.h"
#include "util/product_texts.h"

using namespace live_preview;

namespace {

class Toggles : public LivePreview {
protected:
    /* The host's log lines of pinning, writing and status texts. */
    std::vector<std::string> hostEffects(void)
    {
        // The tests compare this whole filtered list, so an extra write or a wrong order fails as
        // well as a missing line.
        return logLinesStartingWith({"MakeSticky ", "RemoveSticky ", "Write", "status"});
    }
    std::string write(const char* key, const char* value)
    {
        return "WriteBool " + settingsPath() + " " + key + " " + value;
    }
    /* With the buttons selected already, the press says nothing of the
     * selection, and the effects are the toggle's alone. */
    void clickFocusedButton(int n)
    {
        editorState.selected = elementStyle(WindowButtonFocus);
        leftClick(focusedButton(n));
    }
    bool topmost(void) { return (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
    // SendMessageA returns only when the window has handled the message, so the effects can be
    // checked at once.
    void broadcast(const char* text) { SendMessageA(window, MSG_HOST_BROADCAST, 0, (LPARAM)text); }
};

struct ButtonToggleCase {
    int button;
    bool PluginSettings::*flag;
    const char* key; /* NULL: never stored */
    const char* whenTrue;
    const char* whenFalse;
};

// Buttons 4 and 6 are absent because they hide the window and have a test of their own.
const ButtonToggleCase buttonToggles[] = {
    {1, &PluginSettings::shaded, "vantiglaze.shaded:", "Vantiglaze -> Window shaded!", "Vantiglaze -> Window unshaded!"},
    {2, &PluginSettings::sticky, "vantiglaze.sticky:", "Vantiglaze -> Window pinned! (sticky)",
     "Vantiglaze -> Window unpinned! (not sticky)"},
    {3, &PluginSettings::alwaysOnTop, "vantiglaze.alwaysontop:", "Vantiglaze -> Always on top enabled!",
     "Vantiglaze -> Always on top disabled!"},
    {5, &PluginSettings::gapMaximized, NULL, "Vantiglaze -> Window gap maximized!",
     "Vantiglaze -> Window gap restored!"},
};

} // namespace

/* Each button flips its flag, stores it (all but the gap) and announces it;
 * a second click puts everything back, the settings file included. */
TEST_F(Toggles, FocusedButtonsFlipStoreAndAnnounceTheirFlags)
{
    for (const ButtonToggleCase& c : buttonToggles) {
        // The start value is read rather than assumed, so the loop works for flags that begin on
        // or off: the first click must give the opposite, the second the start value again.
        bool before = pluginSettings.*c.flag;
        for (int click = 1; click <= 2; click++) {
            bool expected = click == 1 ? !before : before;
            hostLogClear();
            clickFocusedButton(c.button);
            EXPECT_EQ(expected, pluginSettings.*c.flag) << "button " << c.button << " click " << click;
            std::vector<std::string> effects = hostEffects();
            std::string status = std::string("status ") + (expected ? c.whenTrue : c.whenFalse);
            std::string writes = c.key ? write(c.key, expected ? "true" : "false") : "";
            std::vector<std::string> expectedEffects;
            // The order is part of the check: pinning with the host first, then the settings
            // write, then the status text. Button 5 has no key, so its list is the status alone.
            if (c.button == 2)
                expectedEffects.push_back((expected ? "MakeSticky " : "RemoveSticky ") + handleText(window));
            if (c.key)
                expectedEffects.push_back(writes);
            expectedEffects.push_back(status);
            EXPECT_EQ(expectedEffects, effects) << "button " << c.button << " click " << click;
            if (c.key) {
                EXPECT_EQ(expected ? "true" : "false", storedSetting(c.key)) << "button " << c.button;
            }
            // The hit area must be cleared after the click, because the title bar paints a focused
            // button as pressed while the hit area names it.
            EXPECT_EQ(HIT_NONE, editorState.hitArea) << "button " << c.button;
        }
    }
    std::string bytes;
    readFileBytes(settingsPath(), &bytes);
    EXPECT_EQ(std::string::npos, bytes.find("gap")) << "the gap is never stored";
}

TEST_F(Toggles, ShadingFoldsThePanelAwayAndBack)
{
    ASSERT_FALSE(pluginSettings.shaded);
    // Shading leaves 22 + 3 + 22 = 47 of the 247 pixels, so the panel accounts for the other 200.
    EXPECT_EQ(247, windowHeight());
    clickFocusedButton(1);
    EXPECT_EQ(47, windowHeight()) << "two previews of 22 pixels and the gap";
    EXPECT_TRUE(IsRectEmpty(&geometry().infoPanelRect));
    clickFocusedButton(1);
    EXPECT_EQ(247, windowHeight());
}

TEST_F(Toggles, StickyPinsWithTheHostAndRepaints)
{
    // Clears any pending paint, so that the invalid state checked below comes from the toggle.
    validate();
    clickFocusedButton(2);
    EXPECT_TRUE(hostIsSticky(window));
    EXPECT_TRUE(invalid()) << "the sticky glyph shows the state";
    clickFocusedButton(2);
    EXPECT_FALSE(hostIsSticky(window)) << "two toggles leave it unpinned";
    EXPECT_EQ("false", storedSetting("vantiglaze.sticky:"));
}

TEST_F(Toggles, AlwaysOnTopRestacksWithoutMovingOrActivating)
{
    // Position and active window are noted first, since restacking a window can change both unless
    // the call rules it out.
    RECT before = windowRect();
    HWND active = GetActiveWindow();
    clickFocusedButton(3);
    EXPECT_TRUE(topmost());
    EXPECT_TRUE(sameRect(before, windowRect()));
    EXPECT_EQ(active, GetActiveWindow());
    clickFocusedButton(3);
    EXPECT_FALSE(topmost());
}

TEST_F(Toggles, GapGrowsToAPreviewAndShrinksBack)
{
    clickFocusedButton(5);
    EXPECT_TRUE(pluginSettings.gapMaximized);
    // The gap goes from 3 pixels to the 22 of a preview: 247 - 3 + 22 = 266.
    EXPECT_EQ(247 - 3 + 22, windowHeight());
    clickFocusedButton(5);
    EXPECT_EQ(247, windowHeight());
}

/* Buttons 4 and 6 hide the window; the hidden window is shown again by the
 * toggle's request (the broadcast command's way), laid out first. */
TEST_F(Toggles, HideButtonsHideAndTheToggleShowsAgain)
{
    for (int button : {4, 6}) {
        hostLogClear();
        clickFocusedButton(button);
        EXPECT_FALSE(IsWindowVisible(window)) << "button " << button;
        EXPECT_TRUE(pluginSettings.hideWindow);
        std::vector<std::string> hidden = {write("vantiglaze.hidewindow:", "true"),
                                           "status Vantiglaze -> Window hidden! (@Vantiglaze ToggleWindow)"};
        EXPECT_EQ(hidden, hostEffects()) << "button " << button;

        hostLogClear();
        // Set directly, without a request, so the window keeps its old height until something lays
        // it out. A height of 47 after the show then proves that the toggle did so.
        pluginSettings.shaded = true; /* only a layout shows it */
        carryOut(shellRequest(REQUEST_TOGGLE_WINDOW));
        EXPECT_TRUE(IsWindowVisible(window)) << "button " << button;
        EXPECT_EQ(47, windowHeight()) << "laid out before it was shown";
        std::vector<std::string> shown = {write("vantiglaze.hidewindow:", "false"),
                                          "status Vantiglaze -> Window shown! (@Vantiglaze ToggleWindow)"};
        EXPECT_EQ(shown, hostEffects()) << "button " << button;
        // Undoes the shading so that the second button starts from the same full window.
        pluginSettings.shaded = false;
        applyLayout();
    }
}

// Shading must change the stored flag and the size of a hidden window without making it appear, so
// that its height is already right when it is next shown.
TEST_F(Toggles, ShadingAHiddenWindowLaysItOutButLeavesItHidden)
{
    carryOut(shellRequest(REQUEST_TOGGLE_WINDOW));
    ASSERT_FALSE(IsWindowVisible(window));
    carryOut(shellRequest(REQUEST_TOGGLE_SHADED));
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(47, windowHeight());
    EXPECT_EQ("true", storedSetting("vantiglaze.shaded:"));
}

// Snapping concerns later moves, so the toggle itself must neither repaint nor move the window.
TEST_F(Toggles, SnapToEdgesIsStoredAndAnnouncedWithoutARedraw)
{
    ASSERT_TRUE(pluginSettings.snapWindow);
    RECT before = windowRect();
    validate();
    carryOut(shellRequest(REQUEST_TOGGLE_SNAP_WINDOW_TO_EDGE));
    EXPECT_FALSE(pluginSettings.snapWindow);
    EXPECT_FALSE(invalid());
    EXPECT_TRUE(sameRect(before, windowRect()));
    std::vector<std::string> off = {write("vantiglaze.snapwindow:", "false"),
                                    "status Vantiglaze -> Snap window to edge disabled!"};
    EXPECT_EQ(off, hostEffects());

    /* The next move is not snapped any more. */
    SetWindowPos(window, NULL, 4, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(4, windowRect().left);

    hostLogClear();
    carryOut(shellRequest(REQUEST_TOGGLE_SNAP_WINDOW_TO_EDGE));
    std::vector<std::string> on = {write("vantiglaze.snapwindow:", "true"),
                                   "status Vantiglaze -> Snap window to edge enabled!"};
    EXPECT_EQ(on, hostEffects());
}

/* ---- the host-wide show and hide ---- */

TEST_F(Toggles, HostWideHideAndShowChangeOnlyTheVisibility)
{
    // The rows build on each other: visible is the state after the row's text. The ignored texts
    // come last, while the window is shown, so a match that is too loose would hide it and fail.
    // The whole text must match, but upper and lower case do not matter.
    struct { const char* text; bool visible; } cases[] = {
        {"@BBHidePlugins", false},
        {"@BBShowPlugins", true},
        {"@bbhideplugins", false},
        {"@BBSHOWPLUGINS", true},
        {"@BBHidePlugins now", true}, /* not the whole text: ignored */
        {" @BBHidePlugins", true},
        {"@BBHidePlugin", true},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        hostLogClear();
        validate();
        broadcast(cases[i].text);
        EXPECT_EQ(cases[i].visible, (bool)IsWindowVisible(window)) << "case " << i << ": " << cases[i].text;
        // The host-wide commands leave this flag alone, so it does not tell whether the window is
        // on screen.
        EXPECT_FALSE(pluginSettings.hideWindow) << "case " << i;
        EXPECT_TRUE(hostEffects().empty()) << "case " << i << ": nothing stored or announced";
    }
    /* The show repaints. */
    broadcast("@BBHidePlugins");
    // Validated after the hide, so the repaint can come only from the show.
    validate();
    broadcast("@BBShowPlugins");
    EXPECT_TRUE(invalid());
}

// Flag and real visibility can disagree, since the host's commands change only the visibility. The
// toggle inverts the flag and makes the window follow it: with the flag false and the window
// already hidden it sets true and the window stays hidden; with the flag true and the window
// already shown it stores false and the window stays shown.
TEST_F(Toggles, ToggleWindowAfterTheHostWideCommandsGoesByTheStoredFlag)
{
    /* Hidden by the host: the toggle still sets the flag and says hidden. */
    broadcast("@BBHidePlugins");
    carryOut(shellRequest(REQUEST_TOGGLE_WINDOW));
    EXPECT_TRUE(pluginSettings.hideWindow);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ("Vantiglaze -> Window hidden! (@Vantiglaze ToggleWindow)", hostStatusTexts().back());

    /* Shown by the host while the flag says hidden: the flag stays. */
    broadcast("@BBShowPlugins");
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(pluginSettings.hideWindow);
    EXPECT_EQ("true", storedSetting("vantiglaze.hidewindow:"));

    /* The next toggle shows, stores false and says shown. */
    carryOut(shellRequest(REQUEST_TOGGLE_WINDOW));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(pluginSettings.hideWindow);
    EXPECT_EQ("false", storedSetting("vantiglaze.hidewindow:"));
    EXPECT_EQ("Vantiglaze -> Window shown! (@Vantiglaze ToggleWindow)", hostStatusTexts().back());
}

/* ---- the About box ---- */

TEST_F(Toggles, AboutBoxNamesThePluginAndItsMaker)
{
    // The returned pointer is handed back to stopFakingMessageBoxes to end the faking. That
    // happens before the recorded call is checked, so a failing check cannot leave the fake in
    // place.
    void* original = startFakingMessageBoxes(IDOK);
    ASSERT_TRUE(original != NULL);
    carryOut(shellRequest(REQUEST_SHOW_ABOUT));
    stopFakingMessageBoxes(original);

    ASSERT_EQ(1u, fakeBoxCalls.size());
    const FakeBoxCall& call = fakeBoxCalls[0];
    EXPECT_EQ(NULL, call.owner);
    EXPECT_EQ("About this plugin...", call.caption);
    EXPECT_EQ((UINT)(MB_OK | MB_ICONINFORMATION), call.flags);
    const std::string head = PLUGIN_CAPTION "   \n\n";
    // Fatal, because the substr below throws when the text is shorter than the head.
    ASSERT_EQ(head, call.text.substr(0, head.size()));
    EXPECT_EQ(PLUGIN_CREDITS, call.text.substr(head.size()));
    EXPECT_TRUE(hostStatusTexts().empty());
}

// Here the box is not faked. It is modal, so carryOut does not return until it is closed, and the
// answering has to be started beforehand or the test would hang.
TEST_F(Toggles, AboutBoxIsModalAndAnsweredByTheUser)
{
    startAnsweringMessageBoxes(IDOK);
    carryOut(shellRequest(REQUEST_SHOW_ABOUT));
    stopAnsweringMessageBoxes();
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    const MessageBoxRecord& box = answeredMessageBoxes()[0];
    EXPECT_TRUE(box.messageBox);
    EXPECT_EQ("About this plugin...", box.caption);
    // Position 0 means that the text begins with the caption and does not merely contain it.
    EXPECT_EQ(0u, box.text.find(PLUGIN_CAPTION)) << box.text;
    EXPECT_TRUE(box.hasOk);
    EXPECT_FALSE(box.hasYesNo);
    EXPECT_FALSE(box.hasCancel);
}
