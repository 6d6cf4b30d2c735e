/* What follows a change is carried out in one place, in one order: the
 * request, the redraw, the status text. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_core.h"
#include "host_log.h"
#include "shell/plugin_shell.h"
#include "unit/render_fixture.h"

using namespace render_test;

namespace {

// Runs carryOut against a real window and the test host, and reads the outcome from the window's
// update region and width, the styles, and the host's status texts and log.
class CarryOut : public ::testing::Test {
protected:
    HWND window = NULL;

    void SetUp() override
    {
        resetRenderState();
        hostReset();
        shell.hostWindow = GetBBWnd();
        window = createTestWindow();
        ASSERT_TRUE(window != NULL);
        // A hidden window collects no update region, so invalid() would stay false; showing it
        // without activation leaves the focus alone.
        ShowWindow(window, SW_SHOWNOACTIVATE);
        shell.previewWindow = window;
        applyLayout();
        // Handles the paints still waiting from showing and laying out, so that a test starts with
        // nothing invalid.
        pumpMessages();
    }

    void TearDown() override
    {
        DestroyWindow(window);
        shell.previewWindow = NULL;
        hostReset();
    }

    // Only asks: GetUpdateRect doesn't validate the region, so the answer stays the same until the
    // window is painted.
    bool invalid(void) { return GetUpdateRect(window, NULL, FALSE) != FALSE; }

    int windowWidth(void)
    {
        RECT rect;
        GetWindowRect(window, &rect);
        return rect.right - rect.left;
    }
};

} // namespace

TEST_F(CarryOut, NothingLeavesTheWindowAsItWas)
{
    EXPECT_EQ(0, carryOut(followUp(AFTER_NOTHING)));
    EXPECT_FALSE(invalid());
    EXPECT_TRUE(hostStatusTexts().empty());
}

TEST_F(CarryOut, RepaintInvalidatesWithoutALayout)
{
    int width = windowWidth();
    // Changed in the record only; the width follows once a layout is made.
    elementStyles[WindowTitleFocus].marginWidth = 5; /* a relayout would widen the window */
    carryOut(followUp(AFTER_REPAINT));
    EXPECT_TRUE(invalid());
    EXPECT_EQ(width, windowWidth());
}

TEST_F(CarryOut, RelayoutAppliesTheNewGeometryAndRepaints)
{
    int width = windowWidth();
    elementStyles[WindowTitleFocus].marginWidth = 5;
    carryOut(followUp(AFTER_RELAYOUT));
    // A margin of 5 counted eight times adds 40 pixels.
    EXPECT_EQ(width + 8 * 5, windowWidth()) << "eight title margins across the bar";
    EXPECT_TRUE(invalid());
}

TEST_F(CarryOut, ShadowsAreRecomputedBeforeTheRedraw)
{
    ElementStyle* label = &elementStyles[WindowLabelFocus];
    label->color = RGB(100, 100, 100);
    label->colorTo = label->color;
    // A stale value that the recomputation has to replace: 100 becomes 84 and, further down, 40
    // becomes 24, each 16 darker per channel.
    label->shadowColor = RGB(1, 2, 3);
    carryOut(followUp(AFTER_SHADOWS_REPAINT));
    EXPECT_EQ(RGB(84, 84, 84), label->shadowColor);
    EXPECT_TRUE(invalid());

    label->color = RGB(40, 40, 40);
    label->colorTo = label->color;
    carryOut(followUp(AFTER_SHADOWS_RELAYOUT));
    EXPECT_EQ(RGB(24, 24, 24), label->shadowColor);
}

TEST_F(CarryOut, StatusTextGoesToTheHostAfterTheRedraw)
{
    FollowUp change = followUp(AFTER_RELAYOUT);
    copyText(change.statusText, sizeof change.statusText, "Vantiglaze -> done");
    elementStyles[WindowTitleFocus].marginWidth = 5;
    // Taken after the margin was changed but before the layout, so it is still the old width.
    int width = windowWidth();
    carryOut(change);
    ASSERT_EQ(1u, hostStatusTexts().size());
    EXPECT_EQ("Vantiglaze -> done", hostStatusTexts()[0]);
    EXPECT_NE(width, windowWidth());
}

TEST_F(CarryOut, HostReconfigureIsPostedNotSent)
{
    // Drops earlier entries, so that the empty log below speaks for this request alone.
    hostLogClear();
    carryOut(shellRequest(REQUEST_HOST_RECONFIGURE));
    EXPECT_TRUE(hostLogEntries().empty()) << "the host heard of it before its loop came round";
    // The posted message is delivered only here; the log must then hold exactly one entry.
    hostPumpMessages();
    std::vector<std::string> expected = {"reconfigure"};
    EXPECT_EQ(expected, hostLogEntries());
}
