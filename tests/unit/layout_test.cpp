/*
 * Checks how style records, glyph size and settings become the rectangles of the preview, and what
 * applying them does to a real window. The expected numbers stand in tables, row by row.
 * computeLayout() fills a geometry handed to it, layoutPreview() works on the shared
 * previewGeometry and keeps the position on the screen, and applyLayout() also carries the result
 * to shell.previewWindow. These globals outlive a test, so the loops reset them between unrelated
 * rows and then hand the window back to the shell. Where the system calls themselves matter,
 * imports of user32.dll are replaced for the length of a scope.
 */
#include <gtest/gtest.h>
#include <limits.h>
#include <string.h>

#include <string>
#include <vector>

#include "render/preview_geometry.h"
#include "gdi_accounting.h"
#include "unit/render_fixture.h"

using namespace render_test;

namespace {

// Takes edges, not sizes. Right and bottom lie one past the last pixel, as in all Win32
// rectangles, so a bar 428 wide starting at 0 ends at 428.
RECT rectOf(int left, int top, int right, int bottom)
{
    RECT rect = {left, top, right, bottom};
    return rect;
}

// Gives every test the same starting style. A test that loops over independent rows calls the
// reset again itself, since SetUp() runs once per test.
class PreviewLayout : public ::testing::Test {
protected:
    void SetUp() override { resetRenderState(); }
};

/* The second worked style: every element bordered through the style-wide
 * width 1, and margins 2 on the three elements whose margins count. */
void borderedWithMargins(void)
{
    // Width 0 on every record makes them fall back on the style's default, so the one assignment
    // below sets all the borders.
    for (int id = 0; id < ELEMENT_COUNT; id++) {
        elementStyles[id].border = true;
        elementStyles[id].borderWidth = 0;
    }
    styleGlobals.defaultBorderWidth = 1;
    // With these margins the label needs 12 + 2 * 2 + 2 * 1 = 18, raised to the odd 19, and the
    // buttons 9 + 4 + 2 = 15, so the shared side is 19. The bar inset is 2 + 1 = 3 and the title
    // 19 + 2 * 3 = 25 high.
    elementStyles[WindowTitleFocus].marginWidth = 2;
    elementStyles[WindowLabelFocus].marginWidth = 2;
    elementStyles[WindowButtonFocus].marginWidth = 2;
}

// Empty on purpose: the state after a reset is the plain style, and a function here lets each row
// be prepared the same way.
void plainStyle(void) {}

void borderedShadedGapMaximizedSmallGlyphs(void)
{
    borderedWithMargins();
    // Folds the info panel from 200 to 0; its rectangle keeps its place and width but becomes
    // empty.
    pluginSettings.shaded = true;
    // The gap grows from 3 to 32, the height of one folded window, so the window is 3 * 32 = 96
    // high.
    pluginSettings.gapMaximized = true;
    // Smaller glyphs change no number here: the buttons need 7 + 4 + 2 = 13, still below the 19 of
    // the label.
    glyphSize = 7;
}

// A complete expected geometry. The rows fill it by position, mostly with plain ints, so swapping
// two members here would compile and silently exchange their values.
struct WorkedLayout {
    const char* name;
    // Called after a reset, so it states just what differs from the plain style.
    void (*prepare)(void);
    int buttonSize, halfButton, barInset;
    // Shared by the focused and the unfocused window, whose buttons differ in their top alone.
    int buttonX[BUTTON_COUNT];
    int labelX, windowWidth, titleHeight, infoPanelHeight;
    RECT infoPanelRect;
    // The heights add up: in the plain row 13 + 5 = 18 for a folded window, and 18 + 200 + 3 + 18
    // = 239 for the whole.
    int gripWidth, handleSpan, handleBlockHeight, handleTop, previewHeight, gapHeight, windowHeight;
    // The first is where the unfocused window starts, the second the way from one handle down to
    // the other. Plain: 18 + 200 + 3 = 221, and 213 + 21 = 234. They differ by the info panel, so
    // they are equal when it is folded.
    int unfocusedOffset, unfocusedHandleOffset;
    int buttonTop, unfocusedButtonTop;
    RECT titleFocus, labelFocus, handleFocus, titleUnfocus, labelUnfocus, handleUnfocus;
    // Focused left and right, then unfocused left and right.
    RECT grips[4];
    // The two parts of the window region. The upper one holds title, info panel and handle; the
    // rows between the two belong to neither.
    RECT upperShape, lowerShape;
};

// The button columns can be followed by hand. Plain, they stand side by side: 0, 13, 26, then the
// label from 39 to 389. With margins they start at the inset 3 and step by 19 + 2 to 24 and 45,
// the label runs from 66 to 416, and the last button ends at 479, 3 short of the width 482.
const WorkedLayout workedLayouts[] = {
    {"plain", plainStyle, 13, 6, 0, {0, 13, 26, 389, 402, 415}, 39, 428, 13, 200, {0, 13, 428, 213},
     25, 378, 5, 213, 18, 3, 239, 221, 21, 0, 221,
     {0, 0, 428, 13}, {39, 0, 389, 13}, {25, 213, 403, 218},
     {0, 221, 428, 234}, {39, 221, 389, 234}, {25, 234, 403, 239},
     {{0, 213, 25, 218}, {403, 213, 428, 218}, {0, 234, 25, 239}, {403, 234, 428, 239}},
     {0, 0, 428, 218}, {0, 221, 428, 239}},
    {"bordered with margins", borderedWithMargins, 19, 9, 3, {3, 24, 45, 418, 439, 460}, 66, 482, 25, 200,
     {0, 25, 482, 225}, 27, 428, 7, 225, 32, 3, 267, 235, 35, 3, 238,
     {0, 0, 482, 25}, {66, 3, 416, 22}, {27, 225, 455, 232},
     {0, 235, 482, 260}, {66, 238, 416, 257}, {27, 260, 455, 267},
     {{0, 225, 27, 232}, {455, 225, 482, 232}, {0, 260, 27, 267}, {455, 260, 482, 267}},
     {0, 0, 482, 232}, {0, 235, 482, 267}},
    {"bordered, shaded, gap maximized, 7-pixel glyphs", borderedShadedGapMaximizedSmallGlyphs, 19, 9, 3,
     {3, 24, 45, 418, 439, 460}, 66, 482, 25, 0, {0, 25, 482, 25}, 27, 428, 7, 25, 32, 32, 96, 64, 64, 3, 67,
     {0, 0, 482, 25}, {66, 3, 416, 22}, {27, 25, 455, 32},
     {0, 64, 482, 89}, {66, 67, 416, 86}, {27, 89, 455, 96},
     {{0, 25, 27, 32}, {455, 25, 482, 32}, {0, 89, 27, 96}, {455, 89, 482, 96}},
     {0, 0, 482, 32}, {0, 64, 482, 96}},
};

// Uses EXPECT throughout, so one wrong base value shows together with all the fields that follow
// from it.
void checkWorkedLayout(const WorkedLayout& c, const PreviewGeometry& g)
{
    EXPECT_EQ(c.buttonSize, g.buttonSize);
    // Compared with the button size because label and buttons share one side; the table has no
    // column for it.
    EXPECT_EQ(c.buttonSize, g.labelHeight);
    EXPECT_EQ(c.halfButton, g.halfButton);
    EXPECT_EQ(c.barInset, g.barInset);
    for (int n = 0; n < BUTTON_COUNT; n++)
        EXPECT_EQ(c.buttonX[n], g.buttonX[n]) << "button " << n + 1;
    EXPECT_EQ(c.labelX, g.labelX);
    // The same in all the rows: neither borders, margins nor glyph size change the width of the
    // label.
    EXPECT_EQ(350, g.labelWidth);
    EXPECT_EQ(c.windowWidth, g.windowWidth);
    EXPECT_EQ(c.titleHeight, g.titleHeight);
    EXPECT_EQ(c.infoPanelHeight, g.infoPanelHeight);
    EXPECT_TRUE(sameRect(c.infoPanelRect, g.infoPanelRect)) << "infoPanelRect";
    EXPECT_EQ(c.gripWidth, g.gripWidth);
    EXPECT_EQ(c.handleSpan, g.handleSpan);
    EXPECT_EQ(c.handleBlockHeight, g.handleBlockHeight);
    EXPECT_EQ(c.handleTop, g.handleTop);
    EXPECT_EQ(c.previewHeight, g.previewHeight);
    EXPECT_EQ(c.gapHeight, g.gapHeight);
    EXPECT_EQ(c.windowHeight, g.windowHeight);
    EXPECT_EQ(c.unfocusedOffset, g.unfocusedOffset);
    EXPECT_EQ(c.unfocusedHandleOffset, g.unfocusedHandleOffset);
    // The button rectangles are built from column, top and side instead of being listed. The
    // unfocused ones follow the focused ones in the same array, BUTTON_COUNT places further on.
    for (int n = 0; n < BUTTON_COUNT; n++) {
        int x = c.buttonX[n];
        EXPECT_TRUE(sameRect(rectOf(x, c.buttonTop, x + c.buttonSize, c.buttonTop + c.buttonSize), g.buttonRect[n]))
            << "focused button " << n + 1;
        EXPECT_TRUE(sameRect(rectOf(x, c.unfocusedButtonTop, x + c.buttonSize, c.unfocusedButtonTop + c.buttonSize),
                             g.buttonRect[BUTTON_COUNT + n]))
            << "unfocused button " << n + 1;
    }
    EXPECT_TRUE(sameRect(c.titleFocus, g.titleRect[PREVIEW_FOCUSED])) << "window.title.focus";
    EXPECT_TRUE(sameRect(c.labelFocus, g.labelRect[PREVIEW_FOCUSED])) << "window.label.focus";
    EXPECT_TRUE(sameRect(c.handleFocus, g.handleRect[PREVIEW_FOCUSED])) << "window.handle.focus";
    EXPECT_TRUE(sameRect(c.titleUnfocus, g.titleRect[PREVIEW_UNFOCUSED])) << "window.title.unfocus";
    EXPECT_TRUE(sameRect(c.labelUnfocus, g.labelRect[PREVIEW_UNFOCUSED])) << "window.label.unfocus";
    EXPECT_TRUE(sameRect(c.handleUnfocus, g.handleRect[PREVIEW_UNFOCUSED])) << "window.handle.unfocus";
    for (int i = 0; i < 4; i++)
        EXPECT_TRUE(sameRect(c.grips[i], g.gripRect[i])) << "grip " << i;
}

} // namespace

TEST_F(PreviewLayout, WorkedExamplesGiveEveryFieldAndRectangle)
{
    for (size_t i = 0; i < dimof(workedLayouts); i++) {
        const WorkedLayout& c = workedLayouts[i];
        // Names the row in failures reported from inside checkWorkedLayout(), which does not know
        // which row it was given.
        SCOPED_TRACE(c.name);
        // The prepare functions set values but never take any back, so without a reset the borders
        // of one row would stay for the next.
        resetRenderState();
        c.prepare();
        // The screen size is passed in, not measured, so the result does not depend on the machine
        // the test runs on.
        LayoutInputs inputs = {pluginSettings.shaded, pluginSettings.gapMaximized, 800, 600};
        PreviewGeometry g;
        // Filled with a pattern because many expected values are 0: a field that is never written
        // would otherwise pass by accident.
        memset(&g, 0xb0, sizeof g);
        ElementStyle recordsBefore[ELEMENT_COUNT];
        // A copy of all the records, for the check that computing a layout reads the style and
        // leaves it alone.
        memcpy(recordsBefore, elementStyles, sizeof elementStyles);
        // Computing must not move the window either: pulling the position onto the screen is left
        // to layoutPreview().
        int x = pluginSettings.x, y = pluginSettings.y;
        computeLayout(&inputs, &g);
        checkWorkedLayout(c, g);
        EXPECT_EQ(800, g.screenWidth);
        EXPECT_EQ(600, g.screenHeight);
        EXPECT_EQ(0, memcmp(recordsBefore, elementStyles, sizeof elementStyles)) << "records written";
        EXPECT_EQ(x, pluginSettings.x) << "position moved";
        EXPECT_EQ(y, pluginSettings.y) << "position moved";

        EXPECT_TRUE(sameRect(c.titleFocus, *elementRectOf(&g, WindowTitleFocus))) << "window.title.focus";
        EXPECT_TRUE(sameRect(c.labelFocus, *elementRectOf(&g, WindowLabelFocus))) << "window.label.focus";
        EXPECT_TRUE(sameRect(c.handleFocus, *elementRectOf(&g, WindowHandleFocus))) << "window.handle.focus";
        EXPECT_TRUE(sameRect(c.titleUnfocus, *elementRectOf(&g, WindowTitleUnfocus))) << "window.title.unfocus";
        EXPECT_TRUE(sameRect(c.labelUnfocus, *elementRectOf(&g, WindowLabelUnfocus))) << "window.label.unfocus";
        EXPECT_TRUE(sameRect(c.handleUnfocus, *elementRectOf(&g, WindowHandleUnfocus))) << "window.handle.unfocus";
        // A button id stands for six rectangles, or three per window state, so no single one can
        // be returned and callers have to expect NULL.
        EXPECT_EQ(NULL, elementRectOf(&g, WindowButtonFocus)) << "six buttons have no rectangle of one";
    }
}

TEST_F(PreviewLayout, ApplyGivesTheWindowItsPlaceSizeAndTwoPartShape)
{
    HWND window = createTestWindow();
    ASSERT_TRUE(window != NULL);
    ShowWindow(window, SW_SHOWNOACTIVATE); /* hidden windows take no invalidation */
    shell.previewWindow = window;
    for (size_t i = 0; i < dimof(workedLayouts); i++) {
        const WorkedLayout& c = workedLayouts[i];
        SCOPED_TRACE(c.name);
        resetRenderState();
        // The window is handed over again after each reset, so that applyLayout() has it to work
        // on.
        shell.previewWindow = window;
        c.prepare();
        // Another x in each row, so the window has to move every time and cannot pass by standing
        // where the last row put it.
        pluginSettings.x = 30 + (int)i;
        pluginSettings.y = 40;
        applyLayout();

        RECT windowRect;
        GetWindowRect(window, &windowRect);
        EXPECT_TRUE(sameRect(rectOf(30 + (int)i, 40, 30 + (int)i + c.windowWidth, 40 + c.windowHeight), windowRect));

        // GetWindowRgn copies into a region that must already exist, hence the empty one.
        HRGN actual = CreateRectRgn(0, 0, 0, 0);
        // ERROR would mean that the window has no region at all, and the comparison below would be
        // pointless.
        ASSERT_NE(ERROR, GetWindowRgn(window, actual));
        HRGN expected = CreateRectRgnIndirect(&c.upperShape);
        HRGN lower = CreateRectRgnIndirect(&c.lowerShape);
        // The expected shape is the union of the two parts. Comparing regions instead of boxes
        // matters, as the box of the union also covers the gap.
        CombineRgn(expected, expected, lower, RGN_OR);
        EXPECT_TRUE(EqualRgn(expected, actual));
        // The bottom edge is exclusive, so it is itself the first row of the gap: in the plain row
        // the gap is rows 218 to 220 and the lower part begins at 221.
        EXPECT_FALSE(PtInRegion(actual, 0, c.upperShape.bottom)) << "first gap row belongs to the window";
        EXPECT_FALSE(PtInRegion(actual, c.windowWidth - 1, c.lowerShape.top - 1)) << "last gap row";
        EXPECT_TRUE(PtInRegion(actual, c.windowWidth - 1, c.windowHeight - 1));
        RECT box;
        GetRgnBox(actual, &box);
        EXPECT_TRUE(sameRect(rectOf(0, 0, c.windowWidth, c.windowHeight), box));
        // All three are the test's own: GetWindowRgn handed out a copy, so deleting it does not
        // touch the region of the window.
        DeleteObject(lower);
        DeleteObject(expected);
        DeleteObject(actual);

        RECT invalid;
        EXPECT_TRUE(GetUpdateRect(window, &invalid, FALSE)) << "not invalidated";
        EXPECT_TRUE(sameRect(rectOf(0, 0, c.windowWidth, c.windowHeight), invalid));
        // Clears the update area, or the next row would find this one's and pass without an
        // invalidation of its own.
        ValidateRect(window, NULL);
    }
    DestroyWindow(window);
}

namespace {

/* The window calls of one applyLayout, in order, with the arguments that
 * say how: repaint, erase, stacking flags. */
struct WindowCall {
    // One letter per call, so that a whole layout can be written and compared as a short string.
    char name;         /* 'M' MoveWindow, 'R' SetWindowRgn, 'I' InvalidateRect, 'Z' SetWindowPos */
    bool wholeWindow;  /* InvalidateRect: no rectangle given */
    BOOL flag;         /* repaint, redraw or erase */
    HWND insertAfter;  /* SetWindowPos */
    UINT flags;        /* SetWindowPos */
};

// Global because the recorders must have the exact signatures of the system functions and so have
// no parameter through which to reach a list.
std::vector<WindowCall> windowCalls;
// decltype keeps the calling convention together with the signature, so a recorder of another
// shape does not compile.
decltype(&MoveWindow) realMoveWindow;
decltype(&SetWindowRgn) realSetWindowRgn;
decltype(&InvalidateRect) realInvalidateRect;
decltype(&SetWindowPos) realSetWindowPos;

// Records first, then makes the real call. The window has to change for real, since the next
// layout decides from its actual state what is left to do.
BOOL WINAPI recordMoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    windowCalls.push_back({'M', false, repaint, NULL, 0});
    return realMoveWindow(window, x, y, width, height, repaint);
}

int WINAPI recordSetWindowRgn(HWND window, HRGN region, BOOL redraw)
{
    windowCalls.push_back({'R', false, redraw, NULL, 0});
    return realSetWindowRgn(window, region, redraw);
}

BOOL WINAPI recordInvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    windowCalls.push_back({'I', rect == NULL, erase, NULL, 0});
    return realInvalidateRect(window, rect, erase);
}

BOOL WINAPI recordSetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    // There is no repaint argument to note, so the flag stays FALSE and the two stacking arguments
    // are kept instead.
    windowCalls.push_back({'Z', false, FALSE, insertAfter, flags});
    return realSetWindowPos(window, insertAfter, x, y, width, height, flags);
}

// Stores what replaceImport() hands back, the function that was there before, through which the
// recorder passes its calls on. Function is deduced from both arguments, so real and recorder must
// agree in type.
template <typename Function> void swapImport(const char* name, Function* real, Function recorder)
{
    *real = (Function)replaceImport("user32.dll", name, (void*)recorder);
}

struct ScopedWindowCallRecording {
    ScopedWindowCallRecording()
    {
        // Emptied on entry and not on exit, so the calls can still be read after the scope has
        // ended.
        windowCalls.clear();
        swapImport("MoveWindow", &realMoveWindow, recordMoveWindow);
        swapImport("SetWindowRgn", &realSetWindowRgn, recordSetWindowRgn);
        swapImport("InvalidateRect", &realInvalidateRect, recordInvalidateRect);
        swapImport("SetWindowPos", &realSetWindowPos, recordSetWindowPos);
    }
    // Puts the real functions back also when a failed ASSERT leaves the test early; otherwise
    // later tests would go on recording.
    ~ScopedWindowCallRecording()
    {
        replaceImport("user32.dll", "MoveWindow", (void*)realMoveWindow);
        replaceImport("user32.dll", "SetWindowRgn", (void*)realSetWindowRgn);
        replaceImport("user32.dll", "InvalidateRect", (void*)realInvalidateRect);
        replaceImport("user32.dll", "SetWindowPos", (void*)realSetWindowPos);
    }
};

} // namespace

/* Successive layouts of one window: each invalidates the whole window
 * without erasing; it moves (with a repaint) only a window that is not
 * already where the layout puts it at its size, sets the region only when
 * the shape changes, and the stacking only when it can change something:
 * always to bring a topmost window to the top, but never to make a window
 * that is not topmost not topmost. */
struct LayoutStep {
    // Settings for this step; the window, its region and its stacking are those the step before
    // left.
    bool alwaysOnTop;
    bool shaded;
    const char* calls; /* M move, R region, I invalidate, Z stacking, in order */
};

TEST_F(PreviewLayout, ApplyMovesInvalidatesAndShapesAndRestacksWhereThatChangesSomething)
{
    HWND window = createTestWindow();
    ASSERT_TRUE(window != NULL);
    shell.previewWindow = window;
    // The steps build on each other and cannot be reordered or reset in between. The first has M
    // and R because the window is new; leaving the topmost windows takes one Z, and the next step
    // needs none. Folding takes the height from 239 to 18 + 3 + 18 = 39, which calls for both a
    // move and a new region.
    const LayoutStep steps[] = {
        {true, false, "MRIZ"},  /* a new window: no place, size or region yet */
        {true, false, "IZ"},    /* to the top of the topmost windows again */
        {false, false, "IZ"},   /* out of the topmost ones */
        {false, false, "I"},    /* nothing to move, reshape or restack */
        {false, true, "MRI"},   /* shaded: a shorter window and shape */
        {false, true, "I"},
    };
    for (size_t i = 0; i < dimof(steps); i++) {
        const LayoutStep& step = steps[i];
        pluginSettings.alwaysOnTop = step.alwaysOnTop;
        pluginSettings.shaded = step.shaded;
        {
            // The scope ends right after the layout, so window calls made by the checks or by the
            // test's clean-up are not recorded.
            ScopedWindowCallRecording recording;
            // A null pointer here would mean an import that was not found, and the recorders call
            // through these pointers.
            ASSERT_TRUE(realMoveWindow && realSetWindowRgn && realInvalidateRect && realSetWindowPos);
            applyLayout();
        }
        std::string names;
        // Joined into one string, so a single comparison checks which calls were made, how many
        // and in what order.
        for (const WindowCall& call : windowCalls)
            names += call.name;
        EXPECT_EQ(step.calls, names) << "step " << i;
        for (const WindowCall& call : windowCalls) {
            // Moves and region changes must ask for a repaint, since both can uncover or cut off
            // parts of the window.
            if (call.name == 'M' || call.name == 'R') {
                EXPECT_TRUE(call.flag) << "step " << i << ": " << call.name << " without repaint";
            }
            if (call.name == 'I') {
                EXPECT_TRUE(call.wholeWindow) << "step " << i;
                EXPECT_FALSE(call.flag) << "step " << i << ": invalidated with erase";
            }
            if (call.name == 'Z') {
                // The handle says which way the window goes: to the top of the topmost windows, or
                // out of them.
                EXPECT_EQ(step.alwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, call.insertAfter) << "step " << i;
                EXPECT_EQ(0x13u, call.flags) << "step " << i;
            }
        }
    }
    DestroyWindow(window);
}

// SetWindowRgn takes ownership of the region when it succeeds and leaves it with the caller when
// it fails. The layout therefore has to delete exactly those regions that no window took, and the
// test counts what is left alive.
TEST_F(PreviewLayout, ApplyKeepsOnlyTheRegionTheWindowOwns)
{
    HWND window = createTestWindow();
    ASSERT_TRUE(window != NULL);
    shell.previewWindow = window;
    GdiCounts counts;
    {
        ScopedGdiAccounting accounting;
        // The second layout finds the same shape, so its region never goes to the window and has
        // to be deleted by the layout itself.
        applyLayout();
        applyLayout();
        // Read while the accounting is still alive, then checked after it has ended.
        counts = gdiCounts();
    }
    EXPECT_EQ(1, counts.live) << "the first region passes to the window; one of the same shape is deleted";
    {
        ScopedGdiAccounting accounting;
        // Toggling the fold changes the shape, so a new region goes to the window; the system
        // frees the one it replaces.
        pluginSettings.shaded = !pluginSettings.shaded;
        applyLayout();
        counts = gdiCounts();
    }
    EXPECT_EQ(1, counts.live) << "a new shape passes to the window";
    DestroyWindow(window);

    // Without a window there is no one to pass the region to, so the layout keeps it and must not
    // leave it behind.
    shell.previewWindow = NULL;
    {
        ScopedGdiAccounting accounting;
        applyLayout();
        counts = gdiCounts();
    }
    EXPECT_EQ(0, counts.live) << "a region no window took is deleted";
}

TEST_F(PreviewLayout, ApplySetsTheStackingOrderWithoutActivating)
{
    HWND window = createTestWindow();
    ASSERT_TRUE(window != NULL);
    shell.previewWindow = window;
    // Goes both ways, into the topmost windows and out of them, and then in again from a window
    // known to have left.
    const bool onTop[] = {true, false, true};
    for (size_t i = 0; i < dimof(onTop); i++) {
        pluginSettings.alwaysOnTop = onTop[i];
        applyLayout();
        // Asks the window for its style, since the setting alone would not show that the stacking
        // call was made.
        bool topmost = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        EXPECT_EQ(onTop[i], topmost) << "case " << i;
        // The preview must not take the activation from the window the user is working in when it
        // is restacked.
        EXPECT_NE(window, GetActiveWindow()) << "case " << i;
    }
    DestroyWindow(window);
}

// The style default is part of the row because it decides the result whenever the record has no
// positive width.
struct BorderCase {
    bool border;
    int borderWidth;
    bool parentRelative;
    int defaultBorderWidth;
    int expected;
};

TEST_F(PreviewLayout, EffectiveBorderWidthFallsBackAndIgnoresParentRelative)
{
    // A border that is off or parent-relative counts 0 whatever its width. Otherwise a positive
    // width counts as it is, and 0 or less falls back on the default: -2 with default 4 gives 4.
    const BorderCase cases[] = {
        {false, 3, false, 1, 0}, {true, 3, false, 1, 3},  {true, 0, false, 1, 1},
        {true, -2, false, 4, 4}, {true, 3, true, 1, 0},   {true, 0, true, 4, 0},
        {false, 0, false, 4, 0},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        ElementStyle record;
        // Starts the record from zeros, so nothing but the three fields set below can influence
        // the result.
        memset(&record, 0, sizeof record);
        record.border = cases[i].border;
        record.borderWidth = cases[i].borderWidth;
        record.parentRelative = cases[i].parentRelative;
        styleGlobals.defaultBorderWidth = cases[i].defaultBorderWidth;
        EXPECT_EQ(cases[i].expected, effectiveBorderWidth(&record)) << "case " << i;
    }
}

// The margins count twice, once on either side; the borders are off here, so they add nothing.
struct SizeCase {
    int glyphSize, buttonMargin, fontHeight, labelMargin;
    int expectedButtonSize;
};

TEST_F(PreviewLayout, ButtonAndLabelShareTheLargerOddSide)
{
    // The buttons need glyph + 2 * margin, the label font height + 2 * margin, and an even label
    // is raised by one. The larger side serves both: in the seventh row 9 + 2 * 5 = 19 wins over
    // the label's 13.
    const SizeCase cases[] = {
        {9, 0, 0, 0, 9},   /* 9 stays */
        {7, 0, 12, 0, 13}, /* even label 12 raised to 13, larger than the buttons */
        {7, 0, 14, 0, 15},
        {7, 0, 13, 0, 13},
        {9, 1, 0, 0, 11},
        {7, 0, 8, 1, 11},  /* 8 + 2 = 10 raised */
        {9, 5, 12, 0, 19}, /* buttons larger than the label */
        {7, 0, 0, 0, 7},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        resetRenderState();
        glyphSize = cases[i].glyphSize;
        elementStyles[WindowButtonFocus].marginWidth = cases[i].buttonMargin;
        elementStyles[WindowLabelFocus].fontHeight = cases[i].fontHeight;
        elementStyles[WindowLabelFocus].marginWidth = cases[i].labelMargin;
        // Runs without a window of the test's own: the numbers are read from previewGeometry
        // alone.
        layoutPreview();
        EXPECT_EQ(cases[i].expectedButtonSize, previewGeometry.buttonSize) << "case " << i;
        EXPECT_EQ(cases[i].expectedButtonSize, previewGeometry.labelHeight) << "case " << i;
        // The side is odd, so the division drops the half and names the middle pixel: 13 gives 6,
        // with 6 pixels on either side of it.
        EXPECT_EQ(cases[i].expectedButtonSize / 2, previewGeometry.halfButton) << "case " << i;
    }
}

/* Which borders widen what: one element bordered (width 3, style default 1)
 * at a time, font height 0 so that the buttons decide unless the label grows. */
struct BorderInfluenceCase {
    // The element under test; all the others stay without a border, so a changed number can come
    // from this one alone.
    ElementId element;
    bool parentRelative;
    int buttonSize, barInset, windowWidth, gripWidth, handleBlockHeight;
};

TEST_F(PreviewLayout, EachBorderWidensItsOwnPart)
{
    /* Unbordered: buttons 9, window 3*9*2 + 350 = 404. */
    const BorderInfluenceCase cases[] = {
        {WindowButtonFocus, false, 15, 0, 440, 25, 5},
        {WindowButtonUnfocus, false, 15, 0, 440, 25, 5},
        {WindowButtonPressed, false, 15, 0, 440, 25, 5},
        {WindowButtonUnfocus, true, 9, 0, 404, 25, 5}, /* parentRelative counts 0 */
        {WindowLabelUnfocus, false, 9, 0, 404, 25, 5}, /* label 0 + 6 = 6 -> 7, below the buttons */
        {WindowTitleUnfocus, false, 9, 3, 410, 25, 5},
        {WindowTitleFocus, true, 9, 0, 404, 25, 5},
        {WindowGripUnfocus, false, 9, 0, 404, 31, 11},
        {WindowHandleFocus, false, 9, 0, 404, 25, 11},
        {WindowHandleUnfocus, true, 9, 0, 404, 25, 5},
    };
    // A button border adds 2 * 3 to the side of all six buttons: 9 + 6 = 15, and 6 * 15 + 350 =
    // 440. A title border widens the window by its two insets, 404 + 6 = 410. A grip border counts
    // both ways, 25 + 6 = 31 and 5 + 6 = 11, while a handle border adds to the height alone.
    for (size_t i = 0; i < dimof(cases); i++) {
        // Needed for each row, as the border set on one element would otherwise stay when the next
        // is tested.
        resetRenderState();
        elementStyles[WindowLabelFocus].fontHeight = 0;
        ElementStyle* record = &elementStyles[cases[i].element];
        record->border = true;
        record->borderWidth = 3;
        if (cases[i].parentRelative)
            makeParentRelative(record);
        layoutPreview();
        EXPECT_EQ(cases[i].buttonSize, previewGeometry.buttonSize) << "case " << i;
        EXPECT_EQ(cases[i].barInset, previewGeometry.barInset) << "case " << i;
        EXPECT_EQ(cases[i].windowWidth, previewGeometry.windowWidth) << "case " << i;
        EXPECT_EQ(cases[i].gripWidth, previewGeometry.gripWidth) << "case " << i;
        EXPECT_EQ(cases[i].handleBlockHeight, previewGeometry.handleBlockHeight) << "case " << i;
    }
}

// Focused and unfocused label share one height, so the larger need decides. The focused label
// alone would give 12 raised to 13.
TEST_F(PreviewLayout, TallerUnfocusedLabelBorderMakesTheLabelTaller)
{
    elementStyles[WindowLabelUnfocus].border = true;
    elementStyles[WindowLabelUnfocus].borderWidth = 4;
    layoutPreview();
    EXPECT_EQ(21, previewGeometry.buttonSize); /* 12 + 2 * 4 = 20, raised */
}

// Sizes and screen are given in the row, so no real window or display takes part.
struct ClampCase {
    int x, y, width, height, screenWidth, screenHeight;
    int expectedX, expectedY;
};

TEST_F(PreviewLayout, ClampPullsTheWindowOntoTheScreen)
{
    // Follows two steps per axis: below 0 goes to 0, then a far edge past the screen pulls back,
    // 500 + 428 > 800 giving 800 - 428 = 372. The second step wins when the window is larger than
    // the screen: -10 first becomes 0, then 800 - 900 = -100, so the far edge is kept and the near
    // one runs off.
    const ClampCase cases[] = {
        {-50, -20, 428, 239, 800, 600, 0, 0},
        {500, 500, 428, 239, 800, 600, 372, 361},
        {372, 361, 428, 239, 800, 600, 372, 361}, /* exactly fitting */
        {100, 100, 428, 239, 800, 600, 100, 100},
        {-10, 50, 900, 239, 800, 600, -100, 50},  /* wider than the screen */
        {300, -5, 428, 700, 800, 600, 300, -100}, /* taller than the screen */
        /* Any position the settings file can hold lands on the screen: the
         * far-edge test must not overflow past the 32-bit limit. */
        {INT_MAX, INT_MAX, 428, 239, 800, 600, 372, 361},
        {INT_MAX - 1, INT_MAX - 427, 428, 239, 800, 600, 372, 361},
        {INT_MIN, INT_MIN, 428, 239, 800, 600, 0, 0},
        {INT_MAX, INT_MIN + 1, 900, 700, 800, 600, -100, -100},
        {0, 0, INT_MAX, INT_MAX, 800, 600, 800 - INT_MAX, 600 - INT_MAX},
        {0, 0, INT_MIN, INT_MIN, 800, 600, 0, 0},
        {5, 5, -100, -100, INT_MIN, INT_MIN, INT_MIN + 100, INT_MIN + 100},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN, INT_MIN}, /* as far as an int goes */
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        const ClampCase& c = cases[i];
        // Copies, because clampToScreen() changes the position through its pointers and the rows
        // are constant.
        int x = c.x, y = c.y;
        clampToScreen(&x, &y, c.width, c.height, c.screenWidth, c.screenHeight);
        EXPECT_EQ(c.expectedX, x) << "case " << i;
        EXPECT_EQ(c.expectedY, y) << "case " << i;
    }
}

namespace {

/* One Xvfb screen makes the primary and the virtual screen the same size, so
 * the executable's GetSystemMetrics import answers the four screen metrics
 * with sizes of its own while a ScopedScreenSizes lives; every other metric
 * goes to the real function. */
struct ScreenSizes {
    // The two pairs are kept apart so that a result shows which of them was asked for.
    int primaryWidth, primaryHeight, virtualWidth, virtualHeight;
};

// Held in globals because the replacement has the fixed signature of the system function and no
// way to be given anything else.
ScreenSizes fakeScreen;
decltype(&GetSystemMetrics) realGetSystemMetrics;
int screenAsks; /* of the four screen metrics, while a ScopedScreenSizes lives */

int WINAPI fakeGetSystemMetrics(int index)
{
    // Counts the screen metrics alone, so that asking for another metric during a layout does not
    // upset the expected counts.
    if (index == SM_CXSCREEN || index == SM_CYSCREEN || index == SM_CXVIRTUALSCREEN || index == SM_CYVIRTUALSCREEN)
        screenAsks++;
    if (index == SM_CXSCREEN)
        return fakeScreen.primaryWidth;
    if (index == SM_CYSCREEN)
        return fakeScreen.primaryHeight;
    if (index == SM_CXVIRTUALSCREEN)
        return fakeScreen.virtualWidth;
    if (index == SM_CYVIRTUALSCREEN)
        return fakeScreen.virtualHeight;
    // Goes through the saved pointer; calling GetSystemMetrics by name would come back here, as
    // the import is replaced.
    return realGetSystemMetrics(index);
}

// One scope of faked screen sizes. Only one can be alive at a time, since the sizes, the counter
// and the saved function are shared.
struct ScopedScreenSizes {
    explicit ScopedScreenSizes(const ScreenSizes& sizes)
    {
        // The sizes and the counter are set before the import is replaced, so the first call that
        // arrives already finds them.
        fakeScreen = sizes;
        screenAsks = 0;
        realGetSystemMetrics = (decltype(&GetSystemMetrics))replaceImport("user32.dll", "GetSystemMetrics",
                                                                          (void*)fakeGetSystemMetrics);
    }
    ~ScopedScreenSizes()
    {
        // Without the import there is nothing to put back. The tests assert the pointer right
        // after construction, and this destructor still runs when that fails.
        if (realGetSystemMetrics)
            replaceImport("user32.dll", "GetSystemMetrics", (void*)realGetSystemMetrics);
    }
};

// The two screens differ in both directions, so measuring the wrong one cannot give the expected
// numbers.
const ScreenSizes primarySmallVirtualLarge = {800, 600, 1600, 900};
// A global because the steps are plain function pointers: a lambda that captured the local window
// would not convert to one.
HWND shellWindowOfTest; /* the window a step that starts afresh gives the shell again */

/* The plain worked layout is 428 x 239. */
struct ScreenClampCase {
    // The same positions are tried with the flag off and on, so that the flag alone accounts for
    // the different results.
    bool useVirtualScreen;
    int x, y;
    int expectedX, expectedY, expectedScreenWidth, expectedScreenHeight;
};

} // namespace

TEST_F(PreviewLayout, ComputeMeasuresTheScreenTheFlagSelectsAndClamps)
{
    // The far limits are screen minus window: 800 - 428 = 372 and 600 - 239 = 361 on the primary
    // screen, 1600 - 428 = 1172 and 900 - 239 = 661 on the virtual one. So 1000, 650 is pulled
    // back on the first and stays on the second.
    const ScreenClampCase cases[] = {
        {false, 500, 500, 372, 361, 800, 600},
        {true, 500, 500, 500, 500, 1600, 900},
        {false, 1000, 650, 372, 361, 800, 600},
        {true, 1000, 650, 1000, 650, 1600, 900},
        {false, 100000, 100000, 372, 361, 800, 600},
        {true, 100000, 100000, 1172, 661, 1600, 900},
        {false, -50, -20, 0, 0, 800, 600},
        {true, -50, -20, 0, 0, 1600, 900},
    };
    ScopedScreenSizes screens(primarySmallVirtualLarge);
    ASSERT_TRUE(realGetSystemMetrics != NULL) << "the executable does not import GetSystemMetrics";
    for (size_t i = 0; i < dimof(cases); i++) {
        const ScreenClampCase& c = cases[i];
        resetRenderState();
        pluginSettings.useVirtualScreen = c.useVirtualScreen;
        pluginSettings.x = c.x;
        pluginSettings.y = c.y;
        // Overwrites the geometry, so the screen size checked below must have been written by this
        // layout.
        memset(&previewGeometry, 0xb0, sizeof previewGeometry);
        layoutPreview();
        EXPECT_EQ(c.expectedScreenWidth, previewGeometry.screenWidth) << "case " << i;
        EXPECT_EQ(c.expectedScreenHeight, previewGeometry.screenHeight) << "case " << i;
        // The clamped position goes back into the settings, so the next layout starts from where
        // the window really is.
        EXPECT_EQ(c.expectedX, pluginSettings.x) << "case " << i;
        EXPECT_EQ(c.expectedY, pluginSettings.y) << "case " << i;
    }
}

TEST_F(PreviewLayout, ScreenMetricsAreThoseOfTheRealFunctionAgainAfterwards)
{
    // Taken from the real function before it is replaced, as the value to come back to.
    int before = GetSystemMetrics(SM_CXSCREEN);
    {
        ScopedScreenSizes screens(primarySmallVirtualLarge);
        pluginSettings.useVirtualScreen = false;
        layoutPreview();
        // Shows that the fake was in effect inside the scope; otherwise the comparison afterwards
        // would say nothing about putting it back.
        ASSERT_EQ(800, previewGeometry.screenWidth);
    }
    pluginSettings.useVirtualScreen = false;
    memset(&previewGeometry, 0, sizeof previewGeometry); /* as after a start: measured anew */
    layoutPreview();
    // Had the size not been cleared, the layout would have kept the faked 800 it measured last.
    EXPECT_EQ(before, previewGeometry.screenWidth);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), previewGeometry.screenHeight);
}

/* The screen is measured by the first layout after the start, by a change
 * of the display and by a change of the screen the window is kept on; the
 * layouts between take the size measured last. */
TEST_F(PreviewLayout, LayoutsMeasureTheScreenOnlyWhenItMayHaveChanged)
{
    HWND window = createTestWindow();
    ASSERT_TRUE(window != NULL);
    shell.previewWindow = window;
    // One fake for all the steps: its counter runs on from step to step, and a step may change the
    // faked sizes.
    ScopedScreenSizes screens(primarySmallVirtualLarge);
    ASSERT_TRUE(realGetSystemMetrics != NULL) << "the executable does not import GetSystemMetrics";
    // The steps depend on their order. An ask count of 2 is one width and one height, and 0 means
    // that the remembered size was used. The last step expects 1700, a virtual width, so the flag
    // set earlier is still on after the starting state has been restored.
    const struct {
        const char* step;
        void (*act)(void);
        int asks;
        int screenWidth;
    } steps[] = {
        {"the first layout", [] { applyLayout(); }, 2, 800},
        {"another", [] { applyLayout(); }, 0, 800},
        {"folded", [] { pluginSettings.shaded = true; applyLayout(); }, 0, 800},
        {"kept on the virtual screen", [] { pluginSettings.useVirtualScreen = true; applyLayout(); }, 2, 1600},
        {"another", [] { applyLayout(); }, 0, 1600},
        {"the display changed", [] { fakeScreen.virtualWidth = 1700; onDisplayChange(); }, 2, 1700},
        {"a layout after it", [] { applyLayout(); }, 0, 1700},
        {"a start", [] { setStartingState(); shell.previewWindow = shellWindowOfTest; applyLayout(); }, 2, 1700},
    };
    shellWindowOfTest = window;
    for (const auto& step : steps) {
        // The counter is never reset between the steps, so each is judged by the difference.
        int before = screenAsks;
        step.act();
        EXPECT_EQ(step.asks, screenAsks - before) << step.step;
        EXPECT_EQ(step.screenWidth, previewGeometry.screenWidth) << step.step;
    }
    DestroyWindow(window);
    // Cleared once the window is gone, so that nothing later works on a destroyed window.
    shell.previewWindow = NULL;
}

/* A layout places the window where a move to its position would take it:
 * onto a screen edge close by while snapping is on and the window shows,
 * as the window's own snapping does with every move; the position is then
 * where the window is. */
TEST_F(PreviewLayout, ALayoutPutsTheWindowWhereSnappingWouldTakeIt)
{
    // The rows go from both edges close by, to one, to none, and then switch off the setting and
    // the visibility in turn, with the position that snapped in the first row.
    HWND window = createTestWindow();
    ASSERT_TRUE(window != NULL);
    shell.previewWindow = window;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    const struct {
        bool snap;
        bool shown;
        int x, y;
        int expectedX, expectedY;
    } cases[] = {
        {true, true, 4, 6, 0, 0},      /* within reach of the top left corner */
        {true, true, 40, 6, 40, 0},    /* of the top edge only */
        {true, true, 40, 60, 40, 60},  /* of none */
        {false, true, 4, 6, 4, 6},     /* not snapping */
        {true, false, 4, 6, 4, 6},     /* hidden: no move of a hidden window snaps */
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        pluginSettings.snapWindow = cases[i].snap;
        // Set anew in each row: the snapping depends on the window being visible, not on the
        // setting alone.
        ShowWindow(window, cases[i].shown ? SW_SHOWNOACTIVATE : SW_HIDE);
        MoveWindow(window, cases[i].x, cases[i].y, previewGeometry.windowWidth, previewGeometry.windowHeight, FALSE);
        // The settings are given the same place as the window, so any difference afterwards comes
        // from the snapping within the layout.
        pluginSettings.x = cases[i].x;
        pluginSettings.y = cases[i].y;
        applyLayout();
        RECT placed;
        GetWindowRect(window, &placed);
        EXPECT_EQ(cases[i].expectedX, placed.left) << "case " << i;
        EXPECT_EQ(cases[i].expectedY, placed.top) << "case " << i;
        // A window that snapped while the settings kept 4, 6 would be thought to stand elsewhere
        // by the next layout.
        EXPECT_EQ(cases[i].expectedX, pluginSettings.x) << "case " << i;
        EXPECT_EQ(cases[i].expectedY, pluginSettings.y) << "case " << i;
    }
    DestroyWindow(window);
    shell.previewWindow = NULL;
}

namespace {

/* The screens before and after the change; the window at (x, y) in the
 * right and bottom halves of whichever old screen the flag selects. */
struct DisplayChangeCase {
    bool useVirtualScreen;
    int x, y;
    int expectedX, expectedY, expectedScreenWidth, expectedScreenHeight;
};

} // namespace

TEST_F(PreviewLayout, DisplayChangeMeasuresTheScreenTheFlagSelects)
{
    // Both pairs change, and by different amounts, so a shift taken from the wrong pair gives
    // another number.
    const ScreenSizes before = {640, 480, 1280, 720};
    const ScreenSizes after = {800, 600, 1600, 900};
    // A window past the middle keeps its distance from the far edge: 500 + (800 - 640) = 660 and
    // 300 + (600 - 480) = 420. On the virtual screen 500 is below 640 and 300 below 360, so
    // neither moves.
    const DisplayChangeCase cases[] = {
        {false, 500, 300, 660, 420, 800, 600},   /* primary 640 x 480 to 800 x 600 */
        {true, 700, 400, 1020, 580, 1600, 900},  /* virtual 1280 x 720 to 1600 x 900 */
        {true, 500, 300, 500, 300, 1600, 900},   /* left and top half of the old virtual screen */
        {false, 100, 100, 100, 100, 800, 600},
    };
    HWND window = createTestWindow();
    ASSERT_TRUE(window != NULL);
    for (size_t i = 0; i < dimof(cases); i++) {
        const DisplayChangeCase& c = cases[i];
        resetRenderState();
        shell.previewWindow = window;
        pluginSettings.useVirtualScreen = c.useVirtualScreen;
        {
            // A layout under the old sizes, so that previewGeometry remembers them; the display
            // change measures the shift against these.
            ScopedScreenSizes screens(before);
            ASSERT_TRUE(realGetSystemMetrics != NULL) << "the executable does not import GetSystemMetrics";
            applyLayout();
        }
        // Set after the layout on purpose: with 500 + 428 past the old width 640, the layout would
        // have pulled the window back to 212.
        pluginSettings.x = c.x;
        pluginSettings.y = c.y;
        {
            ScopedScreenSizes screens(after);
            // 0 is the result for a message that has been handled. The relocation has to take
            // place within this call, while the new sizes are in force.
            EXPECT_EQ(0, onDisplayChange()) << "case " << i;
        }
        EXPECT_EQ(c.expectedScreenWidth, previewGeometry.screenWidth) << "case " << i;
        EXPECT_EQ(c.expectedScreenHeight, previewGeometry.screenHeight) << "case " << i;
        EXPECT_EQ(c.expectedX, pluginSettings.x) << "case " << i;
        EXPECT_EQ(c.expectedY, pluginSettings.y) << "case " << i;
        RECT windowRect;
        GetWindowRect(window, &windowRect);
        // Looks at the window as well as the settings, since both must have moved; its size is
        // still the plain 428 x 239.
        EXPECT_TRUE(sameRect(rectOf(c.expectedX, c.expectedY, c.expectedX + 428, c.expectedY + 239), windowRect))
            << "case " << i;
    }
    DestroyWindow(window);
}

// One axis at a time: the same function serves x with widths and y with heights.
struct FarEdgeCase {
    int position, oldSize, newSize, expected;
};

TEST_F(PreviewLayout, DisplayChangeKeepsTheDistanceFromTheNearerEdge)
{
    // The middle itself still counts as the near half: of 640, 320 stays and 321 becomes 321 + 160
    // = 481. In the last rows the shift must not wrap: INT_MAX - 0 + INT_MIN is exactly -1, while
    // 1 - INT_MIN + INT_MAX is far too large and ends at INT_MAX.
    const FarEdgeCase cases[] = {
        {500, 640, 800, 660}, {300, 640, 800, 300}, {320, 640, 800, 320}, {321, 640, 800, 481},
        {350, 800, 640, 350}, /* left half: stays, though now past the right edge */
        {500, 800, 640, 340}, {-5, 800, 640, -5},
        /* Beyond what an int holds, the position stops at its limit. */
        {INT_MAX, 640, 800, INT_MAX}, {INT_MAX - 100, 640, 800, INT_MAX}, {INT_MIN, 800, 640, INT_MIN},
        {1, INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, 0, INT_MIN, -1}, {0, -2, INT_MAX, INT_MAX},
    };
    for (size_t i = 0; i < dimof(cases); i++)
        EXPECT_EQ(cases[i].expected, followFarEdge(cases[i].position, cases[i].oldSize, cases[i].newSize))
            << "case " << i;
}

TEST_F(PreviewLayout, DisplayChangeMovesTheWindowWithoutRelayout)
{
    HWND window = createTestWindow();
    ASSERT_TRUE(window != NULL);
    shell.previewWindow = window;
    applyLayout();
    // The real screen this time, so the expected shift is computed from it instead of being
    // written as a number.
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    /* As if the screen had been 640 x (screen height) before the change. */
    previewGeometry.screenWidth = 640;
    // The height is left as it is, so y must not change, wherever 600 lies on this screen.
    previewGeometry.screenHeight = screenHeight;
    // Past the middle of the pretended 640, so x has to follow the right edge.
    pluginSettings.x = 500;
    pluginSettings.y = 600;
    int widthBefore = previewGeometry.windowWidth;
    EXPECT_EQ(0, onDisplayChange());
    EXPECT_EQ(500 + screenWidth - 640, pluginSettings.x);
    EXPECT_EQ(600, pluginSettings.y);
    EXPECT_EQ(screenWidth, previewGeometry.screenWidth);
    // The layout itself must be untouched: a new screen size moves the window, but no part of the
    // preview depends on it.
    EXPECT_EQ(widthBefore, previewGeometry.windowWidth);
    RECT windowRect;
    GetWindowRect(window, &windowRect);
    EXPECT_TRUE(sameRect(rectOf(pluginSettings.x, 600, pluginSettings.x + 428, 600 + 239), windowRect));
    DestroyWindow(window);
}
