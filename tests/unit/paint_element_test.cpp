/* paintElement against the host's painter called by hand: for each row, one
 * canvas painted through paintElement and one by MakeGradient with the
 * arguments the element and the style-wide values should give, compared
 * pixel for pixel. Rows use gradients, bevels, interlacing and borders, so
 * that an argument passed wrongly, swapped or fixed shows in the pixels. */
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "host/host_api.h"
#include "render/preview_paint.h"
#include "unit/render_fixture.h"

using namespace render_test;

namespace {

// No row uses this colour, so a pixel that still has it counts as unpainted. A new row must keep
// its colours and gradients clear of it.
const COLORREF background = RGB(255, 0, 255);
const COLORREF red = RGB(230, 20, 10);
const COLORREF blue = RGB(10, 40, 220);
const COLORREF grey = RGB(128, 128, 128);
const COLORREF teal = RGB(20, 160, 150);
// The record, the style-wide default and the frame each get a border colour of their own, so a
// border taken from the wrong source differs in colour as well as in width.
const COLORREF ownBorder = RGB(250, 200, 0);
const COLORREF styleBorder = RGB(0, 90, 30);
const COLORREF frameBorder = RGB(90, 0, 90);

/* What the row puts into the record and the style-wide values. */
struct ElementInput {
    int texture, bevelStyle, bevelPosition;
    bool interlaced, border, parentRelative;
    COLORREF color, colorTo;
    // Counts only while border is true. Zero or less means the style-wide pair: 0 with a default
    // of 3 gives width 3 in styleBorder, while 2 gives width 2 in borderColor.
    int borderWidth;
    COLORREF borderColor;
    // These last three go into styleGlobals, not into the record.
    int bevelWidth, defaultBorderWidth;
    COLORREF defaultBorderColor;
};

/* The MakeGradient arguments the row stands for; none when paintsNothing. */
struct GradientCall {
    // When true, the remaining fields are mere fillers and are not read.
    bool paintsNothing;
    int texture;
    // Both colours are expected to be handed on even for a Solid texture, as in the interlaced
    // Solid row with grey and blue.
    COLORREF color, colorTo;
    bool interlaced;
    int bevelStyle, bevelPosition, bevelWidth;
    // With the border off, colour and width are both 0, even if the record has a width of its own.
    COLORREF borderColor;
    int borderWidth;
};

struct PaintRow {
    const char* name;
    RECT rect;
    ElementInput in;
    GradientCall expected;
};

// The values are positional, so a change to the field order of either struct must be followed in
// each row. In expected the border colour comes before the border width; in the input it comes
// after.
const PaintRow paintRows[] = {
    {"vertical gradient, two colours", {3, 2, 43, 30},
     {TEXTURE_VERTICAL, BEVEL_FLAT, BEVEL_POSITION_1, false, false, false, red, blue, 0, 0, 1, 1, styleBorder},
     {false, TEXTURE_VERTICAL, red, blue, false, BEVEL_FLAT, BEVEL_POSITION_1, 1, 0, 0}},
    {"horizontal gradient, raised Bevel2, bevel width 3", {6, 5, 40, 31},
     {TEXTURE_HORIZONTAL, BEVEL_RAISED, BEVEL_POSITION_2, false, false, false, grey, teal, 0, 0, 3, 1,
      styleBorder},
     {false, TEXTURE_HORIZONTAL, grey, teal, false, BEVEL_RAISED, BEVEL_POSITION_2, 3, 0, 0}},
    {"solid, raised Bevel2, bevel width 3", {2, 3, 30, 33},
     {TEXTURE_SOLID, BEVEL_RAISED, BEVEL_POSITION_2, false, false, false, grey, grey, 0, 0, 3, 1, styleBorder},
     {false, TEXTURE_SOLID, grey, grey, false, BEVEL_RAISED, BEVEL_POSITION_2, 3, 0, 0}},
    {"pyramid, sunken Bevel1, interlaced", {4, 1, 44, 29},
     {TEXTURE_PYRAMID, BEVEL_SUNKEN, BEVEL_POSITION_1, true, false, false, teal, grey, 0, 0, 2, 1, styleBorder},
     {false, TEXTURE_PYRAMID, teal, grey, true, BEVEL_SUNKEN, BEVEL_POSITION_1, 2, 0, 0}},
    {"solid, sunken Bevel1, interlaced", {1, 1, 21, 21},
     {TEXTURE_SOLID, BEVEL_SUNKEN, BEVEL_POSITION_1, true, false, false, grey, blue, 0, 0, 1, 1, styleBorder},
     {false, TEXTURE_SOLID, grey, blue, true, BEVEL_SUNKEN, BEVEL_POSITION_1, 1, 0, 0}},
    {"diagonal, own border width 2 and colour", {5, 4, 45, 34},
     {TEXTURE_DIAGONAL, BEVEL_FLAT, BEVEL_POSITION_1, false, true, false, red, teal, 2, ownBorder, 1, 3,
      styleBorder},
     {false, TEXTURE_DIAGONAL, red, teal, false, BEVEL_FLAT, BEVEL_POSITION_1, 1, ownBorder, 2}},
    {"cross diagonal, border on with width 0: the style's width and colour", {2, 2, 38, 32},
     {TEXTURE_CROSS_DIAGONAL, BEVEL_RAISED, BEVEL_POSITION_1, false, true, false, blue, red, 0, ownBorder, 1, 3,
      styleBorder},
     {false, TEXTURE_CROSS_DIAGONAL, blue, red, false, BEVEL_RAISED, BEVEL_POSITION_1, 1, styleBorder, 3}},
    {"elliptic, border on with negative width: the style's width and colour", {0, 0, 36, 26},
     {TEXTURE_ELLIPTIC, BEVEL_FLAT, BEVEL_POSITION_1, false, true, false, teal, red, -2, ownBorder, 1, 2,
      styleBorder},
     {false, TEXTURE_ELLIPTIC, teal, red, false, BEVEL_FLAT, BEVEL_POSITION_1, 1, styleBorder, 2}},
    {"rectangle, border off with its own width: no border", {3, 3, 41, 31},
     {TEXTURE_RECTANGLE, BEVEL_FLAT, BEVEL_POSITION_1, false, false, false, red, grey, 4, ownBorder, 1, 3,
      styleBorder},
     {false, TEXTURE_RECTANGLE, red, grey, false, BEVEL_FLAT, BEVEL_POSITION_1, 1, 0, 0}},
    {"a texture outside 0 to 8 is painted Solid: the host's painter takes no other", {2, 3, 30, 33},
     {255, BEVEL_RAISED, BEVEL_POSITION_1, false, false, false, grey, blue, 0, 0, 1, 1, styleBorder},
     {false, TEXTURE_SOLID, grey, blue, false, BEVEL_RAISED, BEVEL_POSITION_1, 1, 0, 0}},
    {"parentRelative, bordered: nothing at all", {3, 3, 41, 31},
     {TEXTURE_VERTICAL, BEVEL_RAISED, BEVEL_POSITION_1, false, true, true, red, blue, 2, ownBorder, 1, 3,
      styleBorder},
     {true, 0, 0, 0, false, 0, 0, 0, 0, 0}},
};

// The rows' rectangles reach at most to x 45 and y 34, which leaves a strip at the right and
// bottom where painting outside the rectangle shows.
const int canvasWidth = 48;
const int canvasHeight = 36;

/* Every field paintElement has no business reading is left poisoned. */
void fillRecord(ElementStyle* record, const ElementInput& in)
{
    // Must come first, as it overwrites the whole record, including the fields set below.
    memset(record, 0xb0, sizeof *record);
    record->texture = in.texture;
    record->bevelStyle = in.bevelStyle;
    record->bevelPosition = in.bevelPosition;
    record->interlaced = in.interlaced;
    record->border = in.border;
    record->parentRelative = in.parentRelative;
    // The same for every row and no part of the table; set so that it does not keep the poison.
    record->textShadow = false;
    record->color = in.color;
    record->colorTo = in.colorTo;
    record->borderWidth = in.borderWidth;
    record->borderColor = in.borderColor;
}

/* The frame border values are set too, as a border that must not be taken. */
void setStyleWide(const ElementInput& in)
{
    // styleGlobals outlives a row, and SetUp runs only once for the whole table, so each value
    // that varies has to be written again for each row.
    styleGlobals.bevelWidth = in.bevelWidth;
    styleGlobals.defaultBorderWidth = in.defaultBorderWidth;
    styleGlobals.defaultBorderColor = in.defaultBorderColor;
    // No row has 5 as a border width, so a width taken from the frame cannot pass for the right
    // one.
    styleGlobals.frameBorderWidth = 5;
    styleGlobals.frameFocusBorderColor = frameBorder;
}

void paintByHand(HDC dc, const RECT& rect, const GradientCall& call)
{
    // The canvas keeps its background, so the comparison then demands that paintElement leave its
    // own canvas untouched.
    if (call.paintsNothing)
        return;
    MakeGradient(dc, rect, call.texture, call.color, call.colorTo, call.interlaced, call.bevelStyle,
                 call.bevelPosition, call.bevelWidth, call.borderColor, call.borderWidth);
}

/* A failure message streams each value on its own, so std::hex would not last. */
std::string colorName(COLORREF color)
{
    // The longest text, "RGB(255, 255, 255)", takes 18 characters and the terminator.
    char text[32];
    formatText(text, sizeof text, "RGB(%u, %u, %u)", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

::testing::AssertionResult samePixels(const Canvas* expected, const Canvas* actual)
{
    // Goes over the whole canvas, not just the row's rectangle, so stray painting outside it fails
    // too. The bounds come from expected alone; both canvases must have the same size.
    for (int y = 0; y < expected->height; y++)
        for (int x = 0; x < expected->width; x++) {
            COLORREF want = canvasPixel(expected, x, y);
            COLORREF got = canvasPixel(actual, x, y);
            if (want != got)
                return ::testing::AssertionFailure() << "first differing pixel (" << x << ", " << y << "): expected "
                                                     << colorName(want) << ", painted " << colorName(got);
        }
    return ::testing::AssertionSuccess();
}

/* A row whose reference left the rectangle as it was would compare equal
 * to a paintElement that paints nothing. */
bool paintedSomething(const Canvas* canvas, const RECT& rect)
{
    // Meaningful only on a canvas that was filled with background before the painting.
    return !rectHasColor(canvas, rect, background);
}

class PaintElement : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetRenderState();
        // A fatal failure in SetUp keeps the test body from running, so the loop can rely on both
        // canvases.
        ASSERT_TRUE(createCanvas(&expected, canvasWidth, canvasHeight));
        ASSERT_TRUE(createCanvas(&actual, canvasWidth, canvasHeight));
    }
    void TearDown() override
    {
        destroyCanvas(&expected);
        destroyCanvas(&actual);
    }

    Canvas expected;
    Canvas actual;
};

} // namespace

TEST_F(PaintElement, PassesTheRecordAndStyleWideValuesToTheHostPainter)
{
    for (size_t i = 0; i < dimof(paintRows); i++) {
        const PaintRow& row = paintRows[i];
        ElementStyle record;
        fillRecord(&record, row.in);
        setStyleWide(row.in);
        // The canvases are shared by all rows; without a refill, what an earlier row painted could
        // hide that this one painted nothing.
        fillCanvas(&expected, background);
        fillCanvas(&actual, background);

        paintByHand(expected.dc, row.rect, row.expected);
        // A copy, so that the table's constant rectangle stays what the checks below use, whatever
        // the callee does with the one it is given.
        RECT rect = row.rect;
        paintElement(actual.dc, &rect, &record);

        // EXPECT, not ASSERT: a failing row does not stop the later ones, hence the index and name
        // in the message.
        EXPECT_TRUE(samePixels(&expected, &actual)) << "case " << i << " (" << row.name << ")";
        // Checks the table and the host's painter, not paintElement. For the parentRelative row
        // paintsNothing is true, so paintedSomething must be false; for the others it must be
        // true.
        EXPECT_EQ(!row.expected.paintsNothing, paintedSomething(&expected, row.rect))
            << "case " << i << " (" << row.name << "): the reference itself";
    }
}
