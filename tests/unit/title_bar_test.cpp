/*
 * Checks the title bar painter by the DrawTextA calls it makes and by the pixels it leaves on a
 * canvas. The painter reads its input from globals, namely elementStyles, styleGlobals,
 * previewGeometry and editorState, so a test sets these first, then paints, then looks at the
 * result. The fixture resets them before each test. Tests that loop over cases refill the canvas
 * or start a new recording for each case, so that no drawing carries over from the one before.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "render/preview_paint.h"
#include "gdi_accounting.h"
#include "unit/render_fixture.h"
#include "unit/text_recording.h"

using namespace render_test;

namespace {

const COLORREF background = RGB(255, 0, 255);

RECT rectOf(int left, int top, int right, int bottom)
{
    RECT rect = {left, top, right, bottom};
    return rect;
}

// Four different colours, so that a draw with the wrong label's record, or with text and shadow
// swapped, shows in the colour alone.
const COLORREF focusText = RGB(1, 101, 201);
const COLORREF focusShadow = RGB(2, 102, 202);
const COLORREF unfocusText = RGB(3, 103, 203);
const COLORREF unfocusShadow = RGB(4, 104, 204);

class TitleBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetRenderState();
        // The layout comes first: the canvas takes its size from previewGeometry, and the label
        // rectangles set by hand below have to be the last word.
        layOut();
        ElementStyle* focus = &elementStyles[WindowLabelFocus];
        ElementStyle* unfocus = &elementStyles[WindowLabelUnfocus];
        focus->textColor = focusText;
        focus->shadowColor = focusShadow;
        unfocus->textColor = unfocusText;
        unfocus->shadowColor = unfocusShadow;
        /* Values only window.label.focus may supply to either label. */
        unfocus->fontHeight = 30;
        unfocus->fontWeight = FONT_WEIGHT_BOLD;
        unfocus->justify = JUSTIFY_RIGHT;
        unfocus->textShadow = true;
        unfocus->marginWidth = 9;
        copyText(unfocus->font, sizeof unfocus->font, "Courier New");
        previewGeometry.labelRect[PREVIEW_FOCUSED] = rectOf(63, 0, 413, 21);
        previewGeometry.labelRect[PREVIEW_UNFOCUSED] = rectOf(63, 100, 413, 121);
        ASSERT_TRUE(createCanvas(&canvas, previewGeometry.windowWidth, previewGeometry.windowHeight));
        fillCanvas(&canvas, background);
    }
    void TearDown() override { destroyCanvas(&canvas); }

    Canvas canvas;
};

struct ExpectedDraw {
    RECT rect;
    COLORREF color;
};

struct LabelCase {
    const char* name;
    bool focused;
    int focusMargin;
    bool focusBorder, unfocusBorder;
    int focusBorderWidth, unfocusBorderWidth;
    bool shadow;
    int justify;
    UINT format;
    int drawCount;
    ExpectedDraw draws[2];
};

// The text starts at the label's left plus 3, plus the focused record's margin, plus the border
// width in use, and ends one pixel further in on the right. In the first row that is 63 + 3 + 3 +
// 2 = 71 and 413 - 8 - 1 = 404; the shadow is the same rectangle moved by 1, 1. Top and bottom get
// no inset. Alignment shows in the last digit of the format: 4 left, 5 centred, 6 right; the odd
// values 7 and -1 centre as well.
const LabelCase labelCases[] = {
    {"focused, margin 3, border 2, shadow", true, 3, true, false, 2, 0, true, JUSTIFY_LEFT, 0x40824, 2,
     {{{72, 1, 405, 22}, focusShadow}, {{71, 0, 404, 21}, focusText}}},
    {"focused, no shadow", true, 3, true, false, 2, 0, false, JUSTIFY_LEFT, 0x40824, 1,
     {{{71, 0, 404, 21}, focusText}}},
    {"focused, border off", true, 0, false, false, 2, 0, false, JUSTIFY_CENTER, 0x40825, 1,
     {{{66, 0, 409, 21}, focusText}}},
    {"unfocused, style-wide border, focused margin", false, 3, true, true, 5, 0, false, JUSTIFY_RIGHT, 0x40826, 1,
     {{{70, 100, 405, 121}, unfocusText}}},
    {"unfocused, own border, shadow in its own colour", false, 1, false, true, 0, 2, true, 7, 0x40825, 2,
     {{{70, 101, 407, 122}, unfocusShadow}, {{69, 100, 406, 121}, unfocusText}}},
    {"unfocused, justify -1 centres", false, 0, false, false, 0, 0, false, -1, 0x40825, 1,
     {{{66, 100, 409, 121}, unfocusText}}},
};

} // namespace

TEST_F(TitleBar, LabelTextRectangleFormatAndColours)
{
    for (size_t i = 0; i < dimof(labelCases); i++) {
        const LabelCase& c = labelCases[i];
        SCOPED_TRACE(c.name);
        ElementStyle* focus = &elementStyles[WindowLabelFocus];
        ElementStyle* unfocus = &elementStyles[WindowLabelUnfocus];
        focus->marginWidth = c.focusMargin;
        focus->border = c.focusBorder;
        focus->borderWidth = c.focusBorderWidth;
        // Unlike the margin, the border comes from the label's own record. In the fourth row it is
        // on with width 0, so the style-wide width applies: left is 63 + 3 + 3 + 1 = 70, and the
        // focused width of 5 has no effect.
        unfocus->border = c.unfocusBorder;
        unfocus->borderWidth = c.unfocusBorderWidth;
        focus->textShadow = c.shadow;
        focus->justify = c.justify;
        {
            // The recorder lives for this one paint. Its destructor ends the recording, while
            // drawnTexts keeps the calls for the checks until the next recording clears them.
            ScopedTextRecording recording;
            ASSERT_TRUE(recording.active());
            paintTitleBarNow(canvas.dc, c.focused);
        }
        ASSERT_EQ((size_t)c.drawCount, drawnTexts.size());
        for (int d = 0; d < c.drawCount; d++) {
            const DrawnText& drawn = drawnTexts[d];
            EXPECT_TRUE(sameRect(c.draws[d].rect, drawn.rect)) << "draw " << d;
            EXPECT_EQ(c.draws[d].color, drawn.textColor) << "draw " << d;
            EXPECT_EQ(c.format, drawn.format) << "draw " << d;
            EXPECT_EQ(TRANSPARENT, drawn.backgroundMode) << "draw " << d;
            EXPECT_EQ(c.focused ? "\"MyStyle\" (focused) - Vantiglaze" : "\"MyStyle\" (unfocused) - Vantiglaze",
                      drawn.text);
        }
    }
}

TEST_F(TitleBar, BothLabelsUseTheFocusedLabelsFont)
{
    ElementStyle* focus = &elementStyles[WindowLabelFocus];
    focus->fontHeight = 17;
    focus->fontWeight = FONT_WEIGHT_BOLD;
    copyText(focus->font, sizeof focus->font, "Verdana");
    const bool focusedFlags[] = {true, false};
    for (size_t i = 0; i < dimof(focusedFlags); i++) {
        {
            ScopedTextRecording recording;
            paintTitleBarNow(canvas.dc, focusedFlags[i]);
        }
        // One draw each time: the focused record has no shadow here, and the one switched on in
        // the unfocused record must not count.
        ASSERT_EQ(1u, drawnTexts.size()) << "case " << i;
        EXPECT_TRUE(isPlainFont(drawnTexts[0].font, 17, FONT_WEIGHT_BOLD, "Verdana")) << "case " << i;
        EXPECT_EQ(0x40824u, drawnTexts[0].format) << "case " << i << ": alignment not from window.label.focus";
    }
}

// The label text is an opening quote, the style name and a suffix that begins with the closing
// quote. When this exceeds TEXT_SIZE - 1 characters, the name must give way and the suffix stay
// whole.
TEST_F(TitleBar, TooLongStyleNameIsCutKeepingTheSuffix)
{
    std::string longName(TEXT_SIZE - 1, 'n');
    copyText(styleGlobals.styleName, sizeof styleGlobals.styleName, longName.c_str());
    {
        ScopedTextRecording recording;
        paintTitleBarNow(canvas.dc, false);
    }
    ASSERT_EQ(1u, drawnTexts.size());
    const std::string& text = drawnTexts[0].text;
    const std::string suffix = "\" (unfocused) - Vantiglaze";
    EXPECT_EQ((size_t)TEXT_SIZE - 1, text.size());
    EXPECT_EQ('"', text[0]);
    EXPECT_EQ(suffix, text.substr(text.size() - suffix.size()));
    // The suffix has 26 characters, so TEXT_SIZE - 28 letters of the name remain between it and
    // the opening quote.
    EXPECT_EQ(std::string(TEXT_SIZE - 2 - suffix.size(), 'n'), text.substr(1, text.size() - 1 - suffix.size()));
}

TEST_F(TitleBar, TextIsDrawnWithItsShadowOnePixelDownRight)
{
    ElementStyle* focus = &elementStyles[WindowLabelFocus];
    focus->fontHeight = 16;
    previewGeometry.labelRect[PREVIEW_FOCUSED] = rectOf(39, 0, 389, 24);
    const bool shadows[] = {false, true};
    for (size_t i = 0; i < dimof(shadows); i++) {
        fillCanvas(&canvas, background);
        focus->textShadow = shadows[i];
        paintTitleBarNow(canvas.dc, true);
        int textPixels = 0, shadowPixels = 0, stray = 0;
        for (int y = 0; y < canvas.height; y++)
            for (int x = 0; x < canvas.width; x++) {
                COLORREF pixel = canvasPixel(&canvas, x, y);
                // The label spans 39 to 389, so with an inset of 3 on the left and 4 on the right
                // the text may cover x 42 to 384. The shadow's limits are the same, moved by 1 in
                // both directions.
                bool inText = x >= 42 && x < 385 && y >= 0 && y < 24;
                bool inShadow = x >= 43 && x < 386 && y >= 1 && y < 25;
                if (pixel == focusText)
                    inText ? textPixels++ : stray++;
                if (pixel == focusShadow)
                    inShadow ? shadowPixels++ : stray++;
            }
        EXPECT_GT(textPixels, 20) << "case " << i;
        EXPECT_EQ(0, stray) << "case " << i;
        if (shadows[i])
            EXPECT_GT(shadowPixels, 20) << "case " << i;
        else
            EXPECT_EQ(0, shadowPixels) << "case " << i;
    }
}

// The label is painted over the title. A parent-relative element paints nothing, so its area shows
// what lies beneath: the title under the label, or the untouched canvas when both are
// parent-relative.
TEST_F(TitleBar, BackgroundsLieInOrderAndParentRelativePaintsNothing)
{
    const COLORREF title = recordColor(WindowTitleFocus);
    const COLORREF label = recordColor(WindowLabelFocus);
    struct Case {
        bool titleParentRelative, labelParentRelative;
        COLORREF titleArea, labelStart;
    } cases[] = {
        {false, false, title, label},
        {false, true, title, title}, /* the title shows under the text */
        {true, false, background, label},
        {true, true, background, background},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        // makeParentRelative changes the records themselves, so each case has to start from a
        // reset.
        resetRenderState();
        elementStyles[WindowTitleFocus].marginWidth = 2; /* title shows between the buttons */
        layOut();
        if (cases[i].titleParentRelative)
            makeParentRelative(&elementStyles[WindowTitleFocus]);
        if (cases[i].labelParentRelative)
            makeParentRelative(&elementStyles[WindowLabelFocus]);
        fillCanvas(&canvas, background);
        paintTitleBarNow(canvas.dc, true);
        const PreviewGeometry& g = previewGeometry;
        const RECT& labelRect = rectOfElement((ElementId)(WindowLabelFocus));
        RECT betweenButtons = {g.buttonX[0] + g.buttonSize, 0, g.buttonX[1], g.titleHeight};
        // Only the first two columns of the label are sampled: the text starts at least 3 pixels
        // in and cannot disturb them.
        RECT labelStart = {labelRect.left, labelRect.top, labelRect.left + 2, labelRect.bottom};
        RECT belowTitle = {0, g.titleHeight, g.windowWidth, g.titleHeight + 1};
        ASSERT_EQ(2, betweenButtons.right - betweenButtons.left);
        EXPECT_TRUE(rectHasColor(&canvas, betweenButtons, cases[i].titleArea)) << "case " << i;
        EXPECT_TRUE(rectHasColor(&canvas, labelStart, cases[i].labelStart)) << "case " << i;
        EXPECT_TRUE(rectHasColor(&canvas, belowTitle, background)) << "case " << i;
    }
}

struct PressCase {
    bool focused;
    int hitArea;
    int pressedButton; /* 1 to 6, or 0 */
};

// A button takes the pressed record only when the focused bar is painted and the hit area is one
// of its own buttons, 1 to 6. Other hit areas, such as 35 or an unfocused button, leave all
// buttons in their normal record, and the unfocused bar shows no pressed button even for hit area
// 3.
TEST_F(TitleBar, PressedFocusedButtonPaintsWithThePressedRecord)
{
    layOut();
    const PressCase cases[] = {
        {true, 3, 3}, {true, 1, 1}, {true, 6, 6}, {true, HIT_NONE, 0}, {true, 35, 0},
        {true, HIT_UNFOCUSED_BUTTON_1 + 2, 0}, {false, 3, 0}, {false, HIT_UNFOCUSED_BUTTON_1 + 2, 0},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        editorState.hitArea = cases[i].hitArea;
        fillCanvas(&canvas, background);
        paintTitleBarNow(canvas.dc, cases[i].focused);
        for (int n = 1; n <= BUTTON_COUNT; n++) {
            COLORREF expected = !cases[i].focused ? recordColor(WindowButtonUnfocus)
                                : n == cases[i].pressedButton ? recordColor(WindowButtonPressed)
                                                              : recordColor(WindowButtonFocus);
            // The focused bar's buttons come first in buttonRect, then the unfocused bar's: button
            // 3 is at index 2 or at BUTTON_COUNT + 2.
            RECT r = previewGeometry.buttonRect[(cases[i].focused ? 0 : BUTTON_COUNT) + n - 1];
            r.bottom = r.top + 1; /* the top row: no glyph reaches it */
            EXPECT_TRUE(rectHasColor(&canvas, r, expected)) << "case " << i << ", button " << n;
        }
    }
}

struct ElementCase {
    bool border;
    int borderWidth;
    int expectedWidth;
    COLORREF expectedBorder;
};

// A border that is on with a width of 0 or less takes both width and colour from the style-wide
// default. One that is off has no width, even when its record says 3.
TEST_F(TitleBar, ElementBorderFallsBackToTheStyleWideBorder)
{
    const COLORREF own = RGB(200, 10, 10);
    const COLORREF styleWide = RGB(10, 200, 10);
    const COLORREF fill = RGB(10, 10, 200);
    styleGlobals.defaultBorderWidth = 2;
    styleGlobals.defaultBorderColor = styleWide;
    const ElementCase cases[] = {
        {true, 3, 3, own}, {true, 0, 2, styleWide}, {true, -4, 2, styleWide}, {false, 3, 0, 0},
    };
    const RECT area = {10, 10, 30, 30};
    for (size_t i = 0; i < dimof(cases); i++) {
        ElementStyle record;
        memset(&record, 0, sizeof record);
        plainElement(&record, fill);
        record.border = cases[i].border;
        record.borderWidth = cases[i].borderWidth;
        record.borderColor = own;
        fillCanvas(&canvas, background);
        paintElement(canvas.dc, &area, &record);
        int w = cases[i].expectedWidth;
        // With width 3 the fill must cover 13 up to 27 on both axes, with width 0 the whole area
        // from 10 up to 30.
        RECT inner = {area.left + w, area.top + w, area.right - w, area.bottom - w};
        EXPECT_TRUE(rectHasColor(&canvas, inner, fill)) << "case " << i;
        if (w > 0) {
            RECT top = {area.left, area.top, area.right, area.top + w};
            RECT left = {area.left, area.top, area.left + w, area.bottom};
            RECT bottom = {area.left, area.bottom - w, area.right, area.bottom};
            EXPECT_TRUE(rectHasColor(&canvas, top, cases[i].expectedBorder)) << "case " << i;
            EXPECT_TRUE(rectHasColor(&canvas, left, cases[i].expectedBorder)) << "case " << i;
            EXPECT_TRUE(rectHasColor(&canvas, bottom, cases[i].expectedBorder)) << "case " << i;
        }
        RECT outside = {area.right, area.top, area.right + 1, area.bottom};
        EXPECT_TRUE(rectHasColor(&canvas, outside, background)) << "case " << i;
    }
    ElementStyle parentRelative;
    plainElement(&parentRelative, fill);
    // The border is on, yet a parent-relative element must leave even its edge unpainted.
    parentRelative.border = true;
    makeParentRelative(&parentRelative);
    fillCanvas(&canvas, background);
    paintElement(canvas.dc, &area, &parentRelative);
    EXPECT_TRUE(rectHasColor(&canvas, area, background));
}

// Counts GDI objects over one paint of each bar. The hit area and the shadow are set so that the
// pressed button and the second text draw are included.
TEST_F(TitleBar, PaintFreesTheFontAndPensAndGivesTheDeviceContextBack)
{
    layOut();
    editorState.hitArea = 4;
    elementStyles[WindowLabelFocus].textShadow = true;
    Selection before = currentSelection(canvas.dc);
    GdiCounts counts;
    {
        // Declared before the accounting, so it is built before counting starts and destroyed
        // after counting ends. Swapping the two lines would charge its objects to the painter.
        PaintToolsNow now; /* made and freed outside the counting */
        ScopedGdiAccounting accounting;
        paintTitleBar(canvas.dc, &now.tools, true);
        paintTitleBar(canvas.dc, &now.tools, false);
        counts = gdiCounts();
    }
    EXPECT_EQ(0, counts.created) << "the painter makes nothing of its own";
    EXPECT_EQ(0, counts.live);
    EXPECT_EQ(0, counts.deletedWhileSelected);
    EXPECT_EQ(0, counts.dcDeletedHoldingOwn);
    EXPECT_TRUE(sameSelection(before, currentSelection(canvas.dc)));
}
