/* Sizes at any 32-bit value, as a style file or a command can give them: the
 * layout stays free of overflow, the window and the paint bitmap stay
 * bounded, and painting frees what it made. In the checking build an
 * overflow anywhere on the way stops the program. */
#include <gtest/gtest.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>

#include "render/preview_geometry.h"
#include "gdi_accounting.h"
#include "unit/record_invariants.h"
#include "unit/render_fixture.h"
#include "util/bounded_number.h"

using namespace render_test;
using record_invariants::MAX_WINDOW_HEIGHT;
using record_invariants::MAX_WINDOW_WIDTH;

namespace {

// The flag goes up with any width, so 0 and negative widths also leave the border switched on.
void setBorder(ElementId id, int width)
{
    elementStyles[id].border = true;
    elementStyles[id].borderWidth = width;
}

// One size a style can set. The setter writes straight into the global records and clears nothing,
// so the caller resets them first; the name only labels failures.
struct SizeKind {
    const char* name;
    void (*set)(int value);
};

const SizeKind sizeKinds[] = {
    {"title margin", [](int v) { elementStyles[WindowTitleFocus].marginWidth = v; }},
    {"label margin", [](int v) { elementStyles[WindowLabelFocus].marginWidth = v; }},
    {"button margin", [](int v) { elementStyles[WindowButtonFocus].marginWidth = v; }},
    {"focused button border", [](int v) { setBorder(WindowButtonFocus, v); }},
    {"pressed button border", [](int v) { setBorder(WindowButtonPressed, v); }},
    {"unfocused label border", [](int v) { setBorder(WindowLabelUnfocus, v); }},
    {"unfocused title border", [](int v) { setBorder(WindowTitleUnfocus, v); }},
    {"focused grip border", [](int v) { setBorder(WindowGripFocus, v); }},
    {"unfocused handle border", [](int v) { setBorder(WindowHandleUnfocus, v); }},
    {"style-wide border width",
     [](int v) {
         // Each element's own width goes to 0 first, which leaves the style-wide width as the one
         // border size carrying the value.
         for (int id = 0; id < ELEMENT_COUNT; id++)
             setBorder((ElementId)id, 0);
         styleGlobals.defaultBorderWidth = v;
     }},
    {"label font height", [](int v) { elementStyles[WindowLabelFocus].fontHeight = v; }},
    {"handle height", [](int v) { styleGlobals.handleHeight = v; }},
    {"bevel width", [](int v) { styleGlobals.bevelWidth = v; }},
    {"panel border width", [](int v) { styleGlobals.frameBorderWidth = v; }},
    {"every size at once",
     [](int v) {
         // Unlike the kinds above, this gives every element a margin, not just three, so that the
         // sizes add up in the layout as far as they can.
         for (int id = 0; id < ELEMENT_COUNT; id++) {
             setBorder((ElementId)id, v);
             elementStyles[id].marginWidth = v;
         }
         styleGlobals.defaultBorderWidth = v;
         elementStyles[WindowLabelFocus].fontHeight = v;
         styleGlobals.handleHeight = v;
         styleGlobals.bevelWidth = v;
         styleGlobals.frameBorderWidth = v;
     }},
};

// Both ends of int, where one more step or a change of sign overflows (INT_MIN has no positive
// counterpart), both sides of each bound, and the small values around 0.
const int extremeValues[] = {
    INT_MIN, INT_MIN + 1, -1000000000, -SIZE_LIMIT - 1, -SIZE_LIMIT, -1, 0,
    1, SIZE_LIMIT, SIZE_LIMIT + 1, 1000000000, INT_MAX - 1, INT_MAX,
};

/* A value beyond the bound counts as the bound: the geometry is the same. */
int valueAtTheBound(int value)
{
    // SIZE_LIMIT + 1 becomes SIZE_LIMIT, INT_MIN becomes -SIZE_LIMIT and -1 stays -1. It only
    // compares, so it cannot overflow itself.
    return value > SIZE_LIMIT ? SIZE_LIMIT : value < -SIZE_LIMIT ? -SIZE_LIMIT : value;
}

PreviewGeometry layoutWith(const SizeKind& kind, int value, bool shaded, bool gapMaximized)
{
    // The setters write to global records, so without this a size from the previous call would add
    // to this one.
    resetRenderState();
    kind.set(value);
    pluginSettings.shaded = shaded;
    pluginSettings.gapMaximized = gapMaximized;
    // The flags stand both in the settings and in the inputs, so the two agree. The last two
    // numbers are the same in every call: a difference between two results can come only from the
    // size or the flags.
    LayoutInputs inputs = {shaded, gapMaximized, 1280, 1024};
    PreviewGeometry geometry;
    // The caller compares whole structs with memcmp, so any padding or field the layout leaves
    // unwritten must not hold stray stack bytes.
    memset(&geometry, 0, sizeof geometry);
    computeLayout(&inputs, &geometry);
    return geometry;
}

// Resets on both sides of a test, since the extreme sizes live in globals and would otherwise
// reach whatever test runs next.
class ExtremeNumbers : public ::testing::Test {
protected:
    void SetUp() override { resetRenderState(); }
    void TearDown() override { resetRenderState(); }
};

} // namespace

TEST_F(ExtremeNumbers, AnySizeGivesTheLayoutOfItsBoundAndAWindowWithinIt)
{
    int widest = 0, tallest = 0;
    for (const SizeKind& kind : sizeKinds)
        for (int value : extremeValues)
            for (int flags = 0; flags < 4; flags++) {
                // Bit 0 is shaded and bit 1 the maximized gap: 0 is neither, 3 is both.
                bool shaded = flags & 1, gapMaximized = flags & 2;
                PreviewGeometry g = layoutWith(kind, value, shaded, gapMaximized);
                PreviewGeometry bounded = layoutWith(kind, valueAtTheBound(value), shaded, gapMaximized);
                EXPECT_EQ(0, memcmp(&g, &bounded, sizeof g)) << kind.name << " " << value << " flags " << flags;
                EXPECT_LE(g.windowWidth, MAX_WINDOW_WIDTH) << kind.name << " " << value;
                EXPECT_LE(g.windowHeight, MAX_WINDOW_HEIGHT) << kind.name << " " << value;
                // Negative sizes may lead to a negative width, but no further from 0 than the
                // limit.
                EXPECT_GE(g.windowWidth, -MAX_WINDOW_WIDTH) << kind.name << " " << value;
                EXPECT_GE(g.windowHeight, -MAX_WINDOW_HEIGHT) << kind.name << " " << value;
                widest = g.windowWidth > widest ? g.windowWidth : widest;
                tallest = g.windowHeight > tallest ? g.windowHeight : tallest;
            }
    // Equality shows that the limits are actually reached; with the comparisons above alone,
    // limits set far too high would pass as well.
    EXPECT_EQ(MAX_WINDOW_WIDTH, widest) << "every size at the bound makes the widest window";
    EXPECT_EQ(MAX_WINDOW_HEIGHT, tallest);
    printf("extreme sizes: %d kinds x %d values x 4 window states laid out; largest window %d x %d\n",
           (int)dimof(sizeKinds), (int)dimof(extremeValues), widest, tallest);
}

/* Through the real paint cycle of a shown window: every paint's bitmap
 * stays within the largest window, and every object made is freed. */
TEST_F(ExtremeNumbers, AnySizePaintsABoundedBitmapAndFreesEverything)
{
    HWND window = createTestWindow();
    ASSERT_TRUE(window != NULL);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    int paints = 0, largestWidth = 0, largestHeight = 0;
    GdiCounts total = {};
    for (const SizeKind& kind : sizeKinds)
        for (int value : extremeValues) {
            resetRenderState();
            kind.set(value);
            // Stored again in each round, after the reset, so that it stands when the layout is
            // applied.
            shell.previewWindow = window;
            // There are 13 values, an odd number, so the setting flips from one kind to the next:
            // value 0 of the first kind is paint 0 (off), of the second kind paint 13 (on).
            pluginSettings.gapMaximized = (paints % 2) == 1;
            applyLayout();
            SIZE bitmap;
            GdiCounts counts;
            {
                // Opened after the layout, so the counts cover the paint alone; each start clears
                // them, hence the running totals below.
                ScopedGdiAccounting accounting;
                // RDW_UPDATENOW has the window painted before the call returns, so the bitmap size
                // read next belongs to this paint.
                RedrawWindow(window, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
                bitmap = lastCompatibleBitmapSize();
                // Objects kept from one paint to the next would count as live, so they are
                // released before the counts are read.
                releaseKeptPaintObjects();
                counts = gdiCounts();
            }
            paints++;
            EXPECT_LE(bitmap.cx, MAX_WINDOW_WIDTH) << kind.name << " " << value;
            EXPECT_LE(bitmap.cy, MAX_WINDOW_HEIGHT) << kind.name << " " << value;
            EXPECT_EQ(0, counts.live) << kind.name << " " << value;
            EXPECT_EQ(0, counts.deletedWhileSelected) << kind.name << " " << value;
            largestWidth = bitmap.cx > largestWidth ? bitmap.cx : largestWidth;
            largestHeight = bitmap.cy > largestHeight ? bitmap.cy : largestHeight;
            total.created += counts.created;
            total.deleted += counts.deleted;
        }
    DestroyWindow(window);
    shell.previewWindow = NULL;
    printf("extreme sizes: %d paints, largest paint bitmap %d x %d, GDI objects created/deleted %d/%d\n", paints,
           largestWidth, largestHeight, total.created, total.deleted);
}
