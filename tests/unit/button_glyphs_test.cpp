/*
 * Each glyph is checked pixel by pixel, so a stray pixel fails a test just as a missing one does.
 * A table of pixel runs is expanded into a set of (button, dx, dy, colour) entries; the painter
 * then draws on a freshly filled canvas, and what it left there is read back into a set of the
 * same form and compared. The painter takes its input from shared globals (settings, glyph size,
 * hit area, element styles and geometry), so these must be set before each paint. The last two
 * tests look at button corners and at GDI objects instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "render/preview_paint.h"
#include "gdi_accounting.h"
#include "unit/render_fixture.h"

using namespace render_test;

namespace {

// Must differ from the three pen colours below: paintedPixels skips pixels of this colour, so a
// glyph drawn in it would count as missing.
const COLORREF background = RGB(255, 0, 255);
const COLORREF focusedPic = RGB(10, 20, 30);
const COLORREF unfocusedPic = RGB(40, 50, 60);
const COLORREF pressedPic = RGB(70, 80, 90);

/* The coloured pixels of one glyph, row by row: in row dy, dx from fromDx to toDx. */
struct PixelRun {
    // Offsets are from the button's centre and both ends are included, so {3, -4, 4} is nine
    // pixels. A row with a gap takes several runs with the same dy.
    int dy, fromDx, toDx;
};

// Lies outside the states 0 and 1 and the baselines 7 and 9, so it can't be mistaken for a real
// value.
enum { ANY = -1 };

struct GlyphPixels {
    int button;
    int on;       /* the state the button shows, or ANY */
    int baseline; /* 7, 9 or ANY */
    std::vector<PixelRun> runs;
};

// Two single pixels per row, one on each diagonal. At dy 0 both are the centre, which the pixel
// set later merges: reach 4 gives 18 runs but 17 pixels.
std::vector<PixelRun> crossRuns(int reach)
{
    std::vector<PixelRun> runs;
    for (int dy = -reach; dy <= reach; dy++) {
        runs.push_back({dy, dy, dy});
        runs.push_back({dy, -dy, -dy});
    }
    return runs;
}

const std::vector<GlyphPixels>& glyphPixels(void)
{
    // Static, so the pointers expectedGlyph hands out stay valid after it returns.
    static const std::vector<GlyphPixels> table = {
        {1, 0, ANY, {{-3, -3, 3}, {-2, -2, 2}, {-1, -1, 1}, {0, 0, 0}, {1, -1, 1}, {2, -2, 2}, {3, -3, 3}}},
        {1, 1, 9, {{-4, 0, 0}, {-3, -1, 1}, {-2, -2, 2}, {-1, -3, 3}, {1, -3, 3}, {2, -2, 2}, {3, -1, 1}, {4, 0, 0}}},
        {1, 1, 7, {{-3, 0, 0}, {-2, -1, 1}, {-1, -2, 2}, {1, -2, 2}, {2, -1, 1}, {3, 0, 0}}},
        {2, 0, ANY, {{-3, -3, -2}, {-2, -3, -2}, {-1, -3, -2}, {0, -3, 3}, {1, -3, -2}, {2, -3, -2}, {3, -3, -2}}},
        {2, 1, ANY, {{-3, -3, 3}, {-2, -3, 3}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
        {3, 0, ANY, {{-1, -3, 3}, {0, -2, 2}, {1, -1, 1}, {2, 0, 0}}},
        {3, 1, ANY, {{-2, 0, 0}, {-1, -1, 1}, {0, -2, 2}, {1, -3, 3}}},
        {4, ANY, 9, {{3, -4, 4}, {4, -4, 4}}},
        {4, ANY, 7, {{3, -3, 3}}},
        {5, 0, 9, {{-4, -4, 4}, {-3, -4, 4}, {-2, -4, -4}, {-2, 4, 4}, {-1, -4, -4}, {-1, 4, 4}, {0, -4, -4},
                   {0, 4, 4}, {1, -4, -4}, {1, 4, 4}, {2, -4, -4}, {2, 4, 4}, {3, -4, -4}, {3, 4, 4}, {4, -4, 4}}},
        {5, 0, 7, {{-3, -3, 3}, {-2, -3, 3}, {-1, -3, -3}, {-1, 3, 3}, {0, -3, -3}, {0, 3, 3}, {1, -3, -3},
                   {1, 3, 3}, {2, -3, -3}, {2, 3, 3}, {3, -3, 3}}},
        {5, 1, 9, {{-4, -1, 4}, {-3, -1, 4}, {-2, -1, -1}, {-2, 4, 4}, {-1, -4, 1}, {-1, 4, 4}, {0, -4, 1},
                   {0, 4, 4}, {1, -4, -4}, {1, 1, 4}, {2, -4, -4}, {2, 1, 1}, {3, -4, -4}, {3, 1, 1}, {4, -4, 1}}},
        {5, 1, 7, {{-3, -1, 3}, {-2, -1, 3}, {-1, -3, 1}, {-1, 3, 3}, {0, -3, 1}, {0, 3, 3}, {1, -3, -3},
                   {1, 1, 3}, {2, -3, -3}, {2, 1, 1}, {3, -3, 1}}},
        {6, ANY, 9, crossRuns(4)},
        {6, ANY, 7, crossRuns(3)},
    };
    return table;
}

struct WindowStates {
    const char* name;
    bool shaded, sticky, alwaysOnTop, gapMaximized;
};

// With one flag set at a time, a glyph that follows another button's flag shows up. Later tests
// pick "all off" and "all on" by index 0 and 1, so these two must keep their places.
const WindowStates windowStates[] = {
    {"all off", false, false, false, false}, {"all on", true, true, true, true},
    {"shaded", true, false, false, false},   {"sticky", false, true, false, false},
    {"on top", false, false, true, false},   {"gap maximized", false, false, false, true},
};

// Buttons 4 and 6 have no state; false does for them because their table entries accept ANY.
bool buttonOn(const WindowStates& states, int button)
{
    switch (button) {
    case 1: return states.shaded;
    case 2: return states.sticky;
    case 3: return states.alwaysOnTop;
    case 5: return states.gapMaximized;
    default: return false;
    }
}

// The first match wins. expectedPixels uses the result without a NULL check, so the table needs an
// entry for every button, state and baseline that a test asks for.
const GlyphPixels* expectedGlyph(int button, bool on, int baseline)
{
    for (const GlyphPixels& glyph : glyphPixels())
        if (glyph.button == button && (glyph.on == ANY || glyph.on == (int)on) &&
            (glyph.baseline == ANY || glyph.baseline == baseline))
            return &glyph;
    return NULL;
}

/* A coloured pixel as (button, dx, dy, colour); button 0 when outside every button. */
typedef std::tuple<int, int, int, COLORREF> GlyphPixel;

std::set<GlyphPixel> expectedPixels(const WindowStates& states, int baseline, bool focused, int hitArea)
{
    std::set<GlyphPixel> pixels;
    for (int button = 1; button <= BUTTON_COUNT; button++) {
        // Focus is decided first: an unfocused row never expects the pressed colour, whatever the
        // hit area. In a focused row the hit area is compared with the button number itself, so 5
        // presses button 5 and 35 presses none.
        COLORREF color = !focused ? unfocusedPic : hitArea == button ? pressedPic : focusedPic;
        const GlyphPixels* glyph = expectedGlyph(button, buttonOn(states, button), baseline);
        for (const PixelRun& run : glyph->runs)
            for (int dx = run.fromDx; dx <= run.toDx; dx++)
                pixels.insert(GlyphPixel(button, dx, run.dy, color));
    }
    return pixels;
}

std::set<GlyphPixel> paintedPixels(const Canvas& canvas, bool focused)
{
    // GDI may batch its drawing; without the flush the bits read below could lack the last
    // strokes.
    GdiFlush();
    std::set<GlyphPixel> pixels;
    const PreviewGeometry& g = previewGeometry;
    DWORD clear = colorToPixel(background);
    for (int y = 0; y < canvas.height; y++)
        for (int x = 0; x < canvas.width; x++) {
            DWORD pixel = canvas.bits[y * canvas.width + x];
            if (pixel == clear)
                continue;
            // A pixel outside every button of the row asked for keeps owner 0 and its canvas
            // coordinates. No expected entry has button 0, so such a pixel always fails the
            // comparison, including one drawn on the other row's buttons.
            int owner = 0, dx = x, dy = y;
            for (int n = 0; n < BUTTON_COUNT; n++) {
                // The focused row's buttons come first in buttonRect, the unfocused row's follow.
                // Right and bottom edges are exclusive, as usual for a RECT.
                const RECT& r = g.buttonRect[(focused ? 0 : BUTTON_COUNT) + n];
                if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
                    owner = n + 1;
                    dx = x - (r.left + g.halfButton);
                    dy = y - (r.top + g.halfButton);
                }
            }
            pixels.insert(GlyphPixel(owner, dx, dy, pixelToColor(pixel)));
        }
    return pixels;
}

// Keeps the failure message short: at most 12 missing pixels are written, and extra ones only
// while fewer than 24 differences have been counted, so 5 missing leave room for 19 extra. Colours
// print as raw COLORREF values with blue in the high byte: RGB(10, 20, 30) reads 0x1e140a.
std::string describeDifference(const std::set<GlyphPixel>& expected, const std::set<GlyphPixel>& actual)
{
    std::ostringstream text;
    int shown = 0;
    for (const GlyphPixel& p : expected)
        if (!actual.count(p) && shown++ < 12)
            text << " missing(button " << std::get<0>(p) << ", " << std::get<1>(p) << ", " << std::get<2>(p)
                 << ", 0x" << std::hex << std::get<3>(p) << std::dec << ")";
    for (const GlyphPixel& p : actual)
        if (!expected.count(p) && shown++ < 24)
            text << " extra(button " << std::get<0>(p) << ", " << std::get<1>(p) << ", " << std::get<2>(p)
                 << ", 0x" << std::hex << std::get<3>(p) << std::dec << ")";
    return text.str();
}

class ButtonGlyphs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first so that it can't undo the colours set after it, and the layout
        // precedes the canvas, whose size is taken from the geometry.
        resetRenderState();
        elementStyles[WindowButtonFocus].picColor = focusedPic;
        elementStyles[WindowButtonUnfocus].picColor = unfocusedPic;
        elementStyles[WindowButtonPressed].picColor = pressedPic;
        layOut();
        ASSERT_TRUE(createCanvas(&canvas, previewGeometry.windowWidth, previewGeometry.windowHeight));
    }
    void TearDown() override { destroyCanvas(&canvas); }

    // Sets every global the expectation depends on, so calls can follow one another in any order.
    // A mismatch is reported with EXPECT, which lets the loops go on to the other combinations.
    void paintAndCompare(const WindowStates& states, int baseline, bool focused, int hitArea)
    {
        pluginSettings.shaded = states.shaded;
        pluginSettings.sticky = states.sticky;
        pluginSettings.alwaysOnTop = states.alwaysOnTop;
        pluginSettings.gapMaximized = states.gapMaximized;
        glyphSize = baseline;
        editorState.hitArea = hitArea;
        // Refilled for each paint; otherwise pixels of the glyph drawn before would be read as
        // extra.
        fillCanvas(&canvas, background);
        drawButtonGlyphsNow(canvas.dc, focused);
        std::set<GlyphPixel> expected = expectedPixels(states, baseline, focused, hitArea);
        std::set<GlyphPixel> actual = paintedPixels(canvas, focused);
        EXPECT_TRUE(expected == actual) << states.name << ", baseline " << baseline
                                        << (focused ? ", focused" : ", unfocused") << ", hitArea " << hitArea
                                        << ":" << describeDifference(expected, actual);
    }

    Canvas canvas;
};

} // namespace

/* The layout is left as computed for the panel shown and the gap restored:
 * the glyphs follow the settings, not the geometry. */
TEST_F(ButtonGlyphs, EveryGlyphInEveryStateMatchesItsPixels)
{
    // Six states, two baselines, three hit areas and both rows make 72 paints.
    const int baselines[] = {9, 7};
    const int hitAreas[] = {HIT_NONE, 5, 35};
    for (const WindowStates& states : windowStates)
        for (int baseline : baselines)
            for (int hitArea : hitAreas) {
                paintAndCompare(states, baseline, true, hitArea);
                paintAndCompare(states, baseline, false, hitArea);
            }
}

TEST_F(ButtonGlyphs, OnlyThePressedFocusedButtonUsesThePressedPen)
{
    // All six buttons are pressed in turn. The unfocused row is painted with the same hit area to
    // show that it keeps its own colour.
    for (int hitArea = HIT_FOCUSED_BUTTON_1; hitArea <= HIT_FOCUSED_BUTTON_1 + 5; hitArea++) {
        paintAndCompare(windowStates[1], 9, true, hitArea);
        paintAndCompare(windowStates[1], 9, false, hitArea);
    }
    const int notPressing[] = {HIT_FOCUSED_LABEL, HIT_UNFOCUSED_BUTTON_1 + 2, HIT_PRESSED_BUTTON_1 + 2, 35};
    for (int hitArea : notPressing)
        paintAndCompare(windowStates[0], 7, true, hitArea);
}

TEST_F(ButtonGlyphs, NinePixelCrossTouchesTheCornersOfANinePixelButton)
{
    elementStyles[WindowLabelFocus].fontHeight = 8;
    layOut();
    // The corners are reached only at this size: a cross from -4 to 4 spans exactly nine pixels.
    // On a larger button the checks below would fail for the wrong reason.
    ASSERT_EQ(9, previewGeometry.buttonSize);
    fillCanvas(&canvas, background);
    drawButtonGlyphsNow(canvas.dc, false);
    // Index 5 of the unfocused row is button 6, the cross.
    const RECT& r = previewGeometry.buttonRect[BUTTON_COUNT + 5];
    const POINT corners[] = {{r.left, r.top}, {r.right - 1, r.top}, {r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}};
    for (size_t i = 0; i < dimof(corners); i++)
        EXPECT_EQ(unfocusedPic, canvasPixel(&canvas, corners[i].x, corners[i].y)) << "corner " << i;
}

TEST_F(ButtonGlyphs, PensAreFreedAndTheDeviceContextGivenBack)
{
    // A pressed button brings the third pen colour into the focused paint, so that pen is covered
    // by the counts as well.
    editorState.hitArea = 2;
    Selection before = currentSelection(canvas.dc);
    GdiCounts counts;
    {
        PaintToolsNow now; /* made and freed outside the counting */
        ScopedGdiAccounting accounting;
        drawButtonGlyphs(canvas.dc, &now.tools, true);
        drawButtonGlyphs(canvas.dc, &now.tools, false);
        // Read before the block ends, while the accounting is still active. Locals are destroyed
        // in reverse order, so the accounting ends before the tools are freed.
        counts = gdiCounts();
    }
    EXPECT_EQ(0, counts.created) << "the painter makes nothing of its own";
    EXPECT_EQ(0, counts.live);
    EXPECT_EQ(0, counts.deletedWhileSelected);
    EXPECT_TRUE(sameSelection(before, currentSelection(canvas.dc)));
}
