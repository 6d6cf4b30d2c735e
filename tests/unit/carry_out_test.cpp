/* What follows a change is carried out in one place, in one order: the
 * change becomes a step of the undo history, then the request, the redraw
 * and the status text. Each order is seen from outside: the step from what
 * an undo takes back, the request from the status texts it sends, the
 * redraw from the window as the host meets it when the status text comes. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_answers.h"
#include "edit/edit_history.h"
#include "edit/editor_state.h"
#include "host/host_messages.h"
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

/* The paint that shows them comes later, as the window's own message: the
 * shadows are new by then either way. */
TEST_F(CarryOut, ShadowsAreRecomputedWithTheRedraw)
{
    ElementStyle* label = &elementStyles[WindowLabelFocus];
    label->color = RGB(100, 100, 100);
    label->colorTo = label->color;
    label->shadowColor = RGB(1, 2, 3);
    carryOut(followUp(AFTER_SHADOWS_REPAINT));
    EXPECT_EQ(RGB(84, 84, 84), label->shadowColor);
    EXPECT_TRUE(invalid());

    label->color = RGB(40, 40, 40);
    label->colorTo = label->color;
    carryOut(followUp(AFTER_SHADOWS_RELAYOUT));
    EXPECT_EQ(RGB(24, 24, 24), label->shadowColor);
}

namespace {

/* The host's core window, looked over: what the preview's width was when
 * each status text reached it. */
WNDPROC hostProcedure;
HWND watchedWindow;
std::vector<int> widthsAtStatus;

LRESULT CALLBACK watchingHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_HOST_TOOLBAR_TEXT) {
        RECT rect;
        GetWindowRect(watchedWindow, &rect);
        widthsAtStatus.push_back(rect.right - rect.left);
    }
    return CallWindowProcA(hostProcedure, window, message, wParam, lParam);
}

} // namespace

TEST_F(CarryOut, StatusTextGoesToTheHostAfterTheRedraw)
{
    FollowUp change = followUp(AFTER_RELAYOUT);
    copyText(change.statusText, sizeof change.statusText, "Vantiglaze -> done");
    elementStyles[WindowTitleFocus].marginWidth = 5;
    int width = windowWidth();
    watchedWindow = window;
    widthsAtStatus.clear();
    hostProcedure = (WNDPROC)SetWindowLongPtrA(GetBBWnd(), GWLP_WNDPROC, (LONG_PTR)watchingHost);
    carryOut(change);
    SetWindowLongPtrA(GetBBWnd(), GWLP_WNDPROC, (LONG_PTR)hostProcedure);
    ASSERT_EQ(1u, hostStatusTexts().size());
    EXPECT_EQ("Vantiglaze -> done", hostStatusTexts()[0]);
    ASSERT_EQ(1u, widthsAtStatus.size());
    EXPECT_EQ(width + 8 * 5, widthsAtStatus[0]) << "the host heard of the change before the window showed it";
}

/* A toggle says its own text: the change's comes after it. */
TEST_F(CarryOut, TheRequestComesBeforeTheStatusText)
{
    FollowUp change = shellRequest(REQUEST_TOGGLE_GAP);
    copyText(change.statusText, sizeof change.statusText, "Vantiglaze -> done");
    carryOut(change);
    EXPECT_EQ(std::vector<std::string>({"Vantiglaze -> Window gap maximized!", "Vantiglaze -> done"}),
              hostStatusTexts());
    carryOut(shellRequest(REQUEST_TOGGLE_GAP));
}

/* A dialog's answer is a change of its own, carried out while the request
 * runs: the change that asked for the dialog is a step before it, so an
 * undo takes back the answer alone, a second one the change. */
TEST_F(CarryOut, TheChangeIsAStepBeforeTheRequestRuns)
{
    ElementStyle* handle = &elementStyles[WindowHandleFocus];
    COLORREF color = handle->color;
    editorState.selected = handle;
    forgetEditHistory();
    prepareEditHistory();
    handle->marginWidth = 4;
    HostFontAnswer font = {"Tahoma", 9, false};
    hostStartAnswering(chooserPlan(IDNO, RGB(0x12, 0x34, 0x56), font));
    carryOut(shellRequest(REQUEST_CHOOSE_COLOR_1));
    hostStopAnswering();
    ASSERT_EQ(RGB(0x12, 0x34, 0x56), handle->color) << "the dialog was answered";
    carryOut(undoEdit());
    EXPECT_EQ(color, handle->color);
    EXPECT_EQ(4, handle->marginWidth) << "the change and the answer were one step";
    carryOut(undoEdit());
    EXPECT_EQ(0, handle->marginWidth);
    editorState.selected = NULL;
}

TEST_F(CarryOut, HostReconfigureIsPostedNotSent)
{
    hostLogClear();
    startAnsweringMessageBoxes(IDYES);
    carryOut(shellRequest(REQUEST_RECONFIGURE));
    stopAnsweringMessageBoxes();
    EXPECT_TRUE(hostLogEntries().empty()) << "the host heard of it before its loop came round";
    hostPumpMessages();
    std::vector<std::string> expected = {"reconfigure"};
    EXPECT_EQ(expected, hostLogEntries());
}
