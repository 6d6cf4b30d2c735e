/*
 * Paints the grips and the handle of the focused and unfocused previews onto a canvas and reads
 * the pixels back to see which style record each area took its colour from. The fixture resets the
 * global style records, lays them out and makes a canvas of the resulting window size. A test then
 * changes records, fills the canvas with a marker colour, paints and compares rectangles. Records
 * and geometry are shared globals, so a change that affects sizes needs a new layout before
 * painting. The last test looks at the GDI objects and the device context's selection instead of
 * pixels.
 */
#include <gtest/gtest.h>

#include "render/preview_paint.h"
#include "gdi_accounting.h"
#include "unit/render_fixture.h"

using namespace render_test;

namespace {

// Marks what was left unpainted. The checks can tell painted from unpainted only as long as no
// record in use has this colour.
const COLORREF background = RGB(255, 0, 255);
enum { NOTHING = -1 };

/* Which parentRelative flags are set, and which record's colour the grips
 * and the handle then show (NOTHING: left unpainted). */
struct FallbackCase {
    bool gripParentRelative, handleParentRelative, titleParentRelative;
    int gripSource, handleSource; /* 0 grip, 1 handle, 2 title of the preview */
};

// A grip falls back to the handle and the handle to the title, each step only while the flag is
// set. In the third row the grip passes on to the handle and that to the title, so both show 2; in
// the last the handle stops the chain and the title's flag does not matter.
const FallbackCase fallbackCases[] = {
    {false, false, false, 0, 1},
    {true, false, false, 1, 1},
    {true, true, false, 2, 2},
    {true, true, true, NOTHING, NOTHING},
    {false, true, false, 0, 2},
    {false, true, true, 0, NOTHING},
    {true, false, true, 1, 1},
};

// What belongs to one of the two previews, so the same test body can take either as its own and
// the other as the one to leave alone.
struct PreviewRecords {
    ElementId grip, handle, title;
    GripIndex left, right;
};

const PreviewRecords unfocusedRecords = {WindowGripUnfocus, WindowHandleUnfocus, WindowTitleUnfocus,
                                         GRIP_UNFOCUSED_LEFT, GRIP_UNFOCUSED_RIGHT};
const PreviewRecords focusedRecords = {WindowGripFocus, WindowHandleFocus, WindowTitleFocus, GRIP_FOCUSED_LEFT,
                                       GRIP_FOCUSED_RIGHT};

COLORREF sourceColor(const PreviewRecords& records, int source)
{
    // Must come before the lookup: NOTHING is -1 and would index in front of the chain. Source 1
    // with the focused records gives the colour of WindowHandleFocus.
    if (source == NOTHING)
        return background;
    const ElementId chain[] = {records.grip, records.handle, records.title};
    return recordColor(chain[source]);
}

class HandlePaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetRenderState();
        // Comes before the canvas, whose size is taken from the geometry made here.
        layOut();
        ASSERT_TRUE(createCanvas(&canvas, previewGeometry.windowWidth, previewGeometry.windowHeight));
    }
    void TearDown() override { destroyCanvas(&canvas); }

    Canvas canvas;
};

} // namespace

TEST_F(HandlePaint, GripsAndHandleFallBackAlongTheirChains)
{
    const bool focusedFlags[] = {true, false};
    for (bool focused : focusedFlags) {
        const PreviewRecords& own = focused ? focusedRecords : unfocusedRecords;
        const PreviewRecords& other = focused ? unfocusedRecords : focusedRecords;
        for (size_t i = 0; i < dimof(fallbackCases); i++) {
            const FallbackCase& c = fallbackCases[i];
            SCOPED_TRACE(::testing::Message() << (focused ? "focused" : "unfocused") << " case " << i);
            // The flags set by the previous case remain in the global records until this reset.
            // The layout runs before the new flags are set, so they cannot move the rectangles
            // checked below.
            resetRenderState();
            layOut();
            if (c.gripParentRelative)
                makeParentRelative(&elementStyles[own.grip]);
            if (c.handleParentRelative)
                makeParentRelative(&elementStyles[own.handle]);
            if (c.titleParentRelative)
                makeParentRelative(&elementStyles[own.title]);
            /* The other preview's records in the same state must not be consulted. */
            makeParentRelative(&elementStyles[other.grip]);
            makeParentRelative(&elementStyles[other.handle]);
            // Wipes the previous case's paint, which could otherwise pass for a correct fallback
            // or hide an area left unpainted.
            fillCanvas(&canvas, background);
            paintHandle(canvas.dc, &previewGeometry, focused);
            // Where the source is NOTHING the expected colour is the background itself, so the
            // check turns into one that the grip was not painted.
            EXPECT_TRUE(rectHasColor(&canvas, previewGeometry.gripRect[own.left], sourceColor(own, c.gripSource)));
            EXPECT_TRUE(rectHasColor(&canvas, previewGeometry.gripRect[own.right], sourceColor(own, c.gripSource)));
            EXPECT_TRUE(rectHasColor(&canvas, rectOfElement((ElementId)(own.handle)), sourceColor(own, c.handleSource)));
            EXPECT_TRUE(rectHasColor(&canvas, previewGeometry.gripRect[other.left], background));
            EXPECT_TRUE(rectHasColor(&canvas, rectOfElement((ElementId)(other.handle)), background));
            EXPECT_TRUE(rectHasColor(&canvas, rectOfElement((ElementId)(own.title)), background)) << "title painted";
        }
    }
}

TEST_F(HandlePaint, GripPaintsOnlyTheRectangleItIsGiven)
{
    const RECT area = {100, 100, 140, 110};
    // One pixel wider than the area on each side. Right and bottom are exclusive, so the loop
    // looks at 42 x 12 pixels less the 40 x 10 inside: a ring of 104.
    const RECT around = {99, 99, 141, 111};
    const bool focusedFlags[] = {true, false};
    for (bool focused : focusedFlags) {
        fillCanvas(&canvas, background);
        paintGrip(canvas.dc, &area, focused);
        EXPECT_TRUE(rectHasColor(&canvas, area, recordColor(focused ? WindowGripFocus : WindowGripUnfocus)));
        int outside = 0;
        for (int y = around.top; y < around.bottom; y++)
            for (int x = around.left; x < around.right; x++)
                if (!(x >= area.left && x < area.right && y >= area.top && y < area.bottom) &&
                    canvasPixel(&canvas, x, y) != background)
                    outside++;
        EXPECT_EQ(0, outside) << (focused ? "focused" : "unfocused");
    }
}

TEST_F(HandlePaint, BorderedHandleUsesItsSourcesBorder)
{
    /* Bordered grips widen the grips; the fallback source's border is drawn. */
    ElementStyle* handle = &elementStyles[WindowHandleFocus];
    handle->border = true;
    handle->borderWidth = 1;
    handle->borderColor = RGB(9, 9, 9);
    // Sends the focused grip to the handle's record, so the border set above has to show up on the
    // grip.
    makeParentRelative(&elementStyles[WindowGripFocus]);
    // The geometry from SetUp knows nothing of the new border, so it is made again before
    // painting.
    layOut();
    fillCanvas(&canvas, background);
    paintHandle(canvas.dc, &previewGeometry, true);
    const RECT& grip = previewGeometry.gripRect[GRIP_FOCUSED_LEFT];
    // The top row alone, as the border is 1 pixel wide; the inside is the grip less that pixel on
    // every side and must keep the handle's fill.
    RECT gripTop = {grip.left, grip.top, grip.right, grip.top + 1};
    RECT gripInside = {grip.left + 1, grip.top + 1, grip.right - 1, grip.bottom - 1};
    EXPECT_TRUE(rectHasColor(&canvas, gripTop, RGB(9, 9, 9)));
    EXPECT_TRUE(rectHasColor(&canvas, gripInside, recordColor(WindowHandleFocus)));
}

TEST_F(HandlePaint, PaintLeavesNoObjectBehind)
{
    Selection before = currentSelection(canvas.dc);
    GdiCounts counts;
    {
        ScopedGdiAccounting accounting;
        paintHandle(canvas.dc, &previewGeometry, true);
        paintHandle(canvas.dc, &previewGeometry, false);
        counts = gdiCounts();
    }
    EXPECT_EQ(0, counts.live);
    EXPECT_EQ(0, counts.deletedWhileSelected);
    // Checked apart from the counts: a paint could free all it made and still leave the device
    // context with a different object selected.
    EXPECT_TRUE(sameSelection(before, currentSelection(canvas.dc)));
}
