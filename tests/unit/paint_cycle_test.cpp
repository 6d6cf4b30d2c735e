/*
 * Checks that painting the preview fills the right areas with the right colours, leaves the gap
 * alone and gives back the GDI objects it makes. The tests set shared settings, run the layout,
 * paint either straight onto a memory canvas or through a real window, then compare pixels in
 * small probe areas with the expected record colours. The probes read the current layout, so the
 * layout has to run before them and before a canvas is sized. Paints whose GDI use matters run
 * inside a short accounting scope.
 */
#include <gtest/gtest.h>

#include "render/preview_paint.h"
#include "gdi_accounting.h"
#include "unit/render_fixture.h"

using namespace render_test;

namespace {

const COLORREF background = RGB(255, 0, 255);

/* Areas no glyph or text reaches, and the record whose colour they show. */
struct Probe {
    const char* name;
    // A function rather than a stored rectangle, because the layout changes between cases and the
    // area has to be worked out at check time.
    RECT (*area)(void);
    ElementId source;
};

// RECT excludes its bottom edge, so top + 1 gives a row one pixel high: {10, 20, 30, 40} becomes
// {10, 20, 30, 21}.
RECT topRowOf(const RECT& r)
{
    RECT row = {r.left, r.top, r.right, r.top + 1};
    return row;
}

RECT labelStart(const RECT& label)
{
    RECT strip = {label.left, label.top, label.left + 2, label.bottom};
    return strip;
}

RECT focusedLabel(void) { return labelStart(elementStyles[WindowLabelFocus].rect); }
RECT unfocusedLabel(void) { return labelStart(elementStyles[WindowLabelUnfocus].rect); }
RECT focusedButton4(void) { return topRowOf(previewGeometry.buttonRect[3]); }
// The unfocused buttons follow the focused ones in the same array, so index 3 of the second set is
// BUTTON_COUNT + 3.
RECT unfocusedButton4(void) { return topRowOf(previewGeometry.buttonRect[BUTTON_COUNT + 3]); }
RECT focusedHandle(void) { return elementStyles[WindowHandleFocus].rect; }
RECT unfocusedHandle(void) { return elementStyles[WindowHandleUnfocus].rect; }
RECT focusedRightGrip(void) { return previewGeometry.gripRect[GRIP_FOCUSED_RIGHT]; }
RECT unfocusedLeftGrip(void) { return previewGeometry.gripRect[GRIP_UNFOCUSED_LEFT]; }

const Probe probes[] = {
    {"focused label", focusedLabel, WindowLabelFocus},
    {"unfocused label", unfocusedLabel, WindowLabelUnfocus},
    {"focused button 4", focusedButton4, WindowButtonFocus},
    {"unfocused button 4", unfocusedButton4, WindowButtonUnfocus},
    {"focused handle", focusedHandle, WindowHandleFocus},
    {"unfocused handle", unfocusedHandle, WindowHandleUnfocus},
    {"focused right grip", focusedRightGrip, WindowGripFocus},
    {"unfocused left grip", unfocusedLeftGrip, WindowGripUnfocus},
};

// EXPECT lets the loop go on after a mismatch, so one run names each wrong probe.
void checkProbes(const Canvas& canvas)
{
    for (size_t i = 0; i < dimof(probes); i++)
        EXPECT_TRUE(rectHasColor(&canvas, probes[i].area(), recordColor(probes[i].source))) << probes[i].name;
}

RECT gapRect(void)
{
    // The gap lies below the info panel and the preview. With heights 100, 80 and 10 it runs from
    // y = 180 to 190 across the full window width.
    const PreviewGeometry& g = previewGeometry;
    int top = g.infoPanelHeight + g.previewHeight;
    RECT gap = {0, top, g.windowWidth, top + g.gapHeight};
    return gap;
}

/* The window's pixels as the screen shows them. */
void readWindow(HWND window, Canvas* canvas)
{
    HDC windowDc = GetDC(window);
    BitBlt(canvas->dc, 0, 0, canvas->width, canvas->height, windowDc, 0, 0, SRCCOPY);
    ReleaseDC(window, windowDc);
}

class PaintCycle : public ::testing::Test {
protected:
    // Tests change global settings, styles and the window handle, so each one starts from a reset
    // state.
    void SetUp() override { resetRenderState(); }
};

} // namespace

TEST_F(PaintCycle, PreviewPaintsBothPreviewsAndLeavesTheGap)
{
    const bool gapMaximized[] = {false, true};
    for (size_t i = 0; i < dimof(gapMaximized); i++) {
        SCOPED_TRACE(::testing::Message() << "case " << i);
        pluginSettings.shaded = true;
        pluginSettings.gapMaximized = gapMaximized[i];
        layOut();
        Canvas canvas;
        ASSERT_TRUE(createCanvas(&canvas, previewGeometry.windowWidth, previewGeometry.windowHeight));
        // The gap check needs this fill: the gap still showing the background afterwards proves
        // that the paint did not touch it.
        fillCanvas(&canvas, background);
        paintPreviewNow(canvas.dc);
        checkProbes(canvas);
        EXPECT_TRUE(rectHasColor(&canvas, gapRect(), background));
        destroyCanvas(&canvas);
    }
}

TEST_F(PaintCycle, PaintReachesTheWindowAndFollowsTheLayout)
{
    HWND window = createTestWindow();
    ASSERT_TRUE(window != NULL);
    shell.previewWindow = window;
    pluginSettings.shaded = true;
    applyLayout();
    ShowWindow(window, SW_SHOWNOACTIVATE);
    // Handles the messages from showing the window now, so that they do not mix with the paints
    // measured below.
    pumpMessages();

    // Going back to false checks that the layout can also change from true to false.
    const bool gapMaximized[] = {false, true, false};
    for (size_t i = 0; i < dimof(gapMaximized); i++) {
        SCOPED_TRACE(::testing::Message() << "case " << i);
        pluginSettings.gapMaximized = gapMaximized[i];
        // UpdateWindow() paints only when something is invalid, and this test invalidates nothing
        // itself, so applyLayout() has to do it in each pass.
        applyLayout();
        GdiCounts counts;
        SIZE bitmapSize;
        {
            ScopedGdiAccounting accounting;
            UpdateWindow(window);
            counts = gdiCounts();
            bitmapSize = lastCompatibleBitmapSize();
        }
        // A paint handler that leaves the update region in place would be sent WM_PAINT again and
        // again.
        RECT stillInvalid;
        EXPECT_FALSE(GetUpdateRect(window, &stillInvalid, FALSE)) << "the paint did not validate the window";
        EXPECT_EQ(1, gdiCallCount("CreateCompatibleDC(NULL)"));
        EXPECT_EQ(1, gdiCallCount("CreateCompatibleBitmap"));
        EXPECT_EQ(previewGeometry.windowWidth, bitmapSize.cx);
        EXPECT_EQ(previewGeometry.windowHeight, bitmapSize.cy);
        EXPECT_EQ(0, counts.live);
        EXPECT_EQ(0, counts.deletedWhileSelected);
        EXPECT_EQ(0, counts.dcDeletedHoldingOwn);

        Canvas canvas;
        ASSERT_TRUE(createCanvas(&canvas, previewGeometry.windowWidth, previewGeometry.windowHeight));
        fillCanvas(&canvas, background);
        readWindow(window, &canvas);
        checkProbes(canvas);
        destroyCanvas(&canvas);
    }
    DestroyWindow(window);
    shell.previewWindow = NULL;
}

TEST_F(PaintCycle, PaintDrawsTheWholeWindowWhateverWasInvalid)
{
    HWND window = createTestWindow();
    ASSERT_TRUE(window != NULL);
    shell.previewWindow = window;
    pluginSettings.shaded = true;
    applyLayout();
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    // The whole window has to be painted and valid first, or the next paint would cover more than
    // the corner.
    pumpMessages();

    /* Only a corner is invalid, but the paint still copies one bitmap of the
     * whole window; the platform shows the invalid part of it. */
    elementStyles[WindowHandleUnfocus].color = RGB(1, 2, 250);
    elementStyles[WindowHandleUnfocus].colorTo = RGB(1, 2, 250);
    RECT corner = {0, 0, 5, 5};
    InvalidateRect(window, &corner, FALSE);
    SIZE bitmapSize;
    {
        ScopedGdiAccounting accounting;
        UpdateWindow(window);
        bitmapSize = lastCompatibleBitmapSize();
    }
    EXPECT_EQ(previewGeometry.windowWidth, bitmapSize.cx);
    EXPECT_EQ(previewGeometry.windowHeight, bitmapSize.cy);
    Canvas canvas;
    ASSERT_TRUE(createCanvas(&canvas, previewGeometry.windowWidth, previewGeometry.windowHeight));
    readWindow(window, &canvas);
    // Expects the colour from before the style change, so recordColor() must not follow the edited
    // style here.
    EXPECT_TRUE(rectHasColor(&canvas, unfocusedHandle(), recordColor(WindowHandleUnfocus)))
        << "outside the invalid part the screen keeps what it showed";
    destroyCanvas(&canvas);

    // NULL invalidates the whole client area, so the new colour can now reach the handle.
    InvalidateRect(window, NULL, FALSE);
    UpdateWindow(window);
    ASSERT_TRUE(createCanvas(&canvas, previewGeometry.windowWidth, previewGeometry.windowHeight));
    readWindow(window, &canvas);
    EXPECT_TRUE(rectHasColor(&canvas, unfocusedHandle(), RGB(1, 2, 250)));
    destroyCanvas(&canvas);
    DestroyWindow(window);
    shell.previewWindow = NULL;
}

TEST_F(PaintCycle, PreviewPaintGivesTheDeviceContextBackAndFreesEverything)
{
    layOut();
    Canvas canvas;
    ASSERT_TRUE(createCanvas(&canvas, previewGeometry.windowWidth, previewGeometry.windowHeight));
    Selection before = currentSelection(canvas.dc);
    GdiCounts counts;
    {
        // Starts after the canvas exists, so the canvas's own objects stay out of the counts.
        ScopedGdiAccounting accounting;
        paintPreviewNow(canvas.dc);
        counts = gdiCounts();
    }
    /* The paint makes its tools (the labels' font, three glyph pens) and the
     * panel's fonts, and nothing of any other kind. */
    EXPECT_EQ(3, counts.createdOf[GDI_PEN]) << "the glyph pens, once a paint";
    // An object of another kind would raise only the total: 3 pens and 2 fonts make 5, and an
    // extra brush would make it 6.
    EXPECT_EQ(counts.createdOf[GDI_FONT] + counts.createdOf[GDI_PEN], counts.created);
    EXPECT_EQ(0, counts.live);
    EXPECT_EQ(0, counts.deletedWhileSelected);
    EXPECT_EQ(0, counts.dcDeletedHoldingOwn);
    // Objects selected during the paint have to be swapped back for the earlier ones, or the
    // caller's device context would be left changed.
    EXPECT_TRUE(sameSelection(before, currentSelection(canvas.dc)));
    destroyCanvas(&canvas);
}
