/* The information panel: what each page writes where, its frame, what a
 * paint leaves behind, and the wheel turning the pages through the preview
 * window's own procedure. Text is checked as the DrawTextA calls that draw
 * it; pixels only where no font reaches. */
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "edit/editor_state.h"
#include "edit/help_pages.h"
#include "render/preview_paint.h"
#include "shell/plugin_shell.h"
#include "test_windows.h"
#include "gdi_accounting.h"
#include "unit/render_fixture.h"
#include "unit/text_recording.h"

using namespace render_test;

// Tests the information panel at two levels. One fixture paints onto a canvas and compares the
// recorded text calls, pixels and GDI counts with fixed expectations; the other sends wheel
// messages to a real window and reads the page from editorState and from the paint that follows.
// They work through shared globals: editorState holds the page, page count and selection,
// pluginSettings.shaded folds the panel away, styleGlobals gives the frame, and previewGeometry
// holds the boxes of the last layout. A change of shaded therefore needs a new layout before the
// paint, and drawnTexts is read once the recording's scope has closed.
extern "C" const char* __cdecl pluginInfo(int field);

namespace {

// A colour that differs from the panel's black, white, grey and frame colour, so pixels the paint
// did not reach can be told apart.
const COLORREF background = RGB(255, 0, 255);
const COLORREF black = RGB(0, 0, 0);
const COLORREF white = RGB(255, 255, 255);
const COLORREF grey = RGB(0x88, 0x88, 0x88);

const char hintText[] = "Left click to continue...";
const char nameText[] = PLUGIN_CAPTION;

/* What help page `page` of four says, as the editor makes it from its rows
 * (help_pages_test.cpp has what the rows say). */
std::string pageText(int page)
{
    // pageCases calls this while the program's statics are initialised, before any SetUp has run.
    // The count of 4 is passed by hand, so the comparison holds only while the panel too draws
    // with four pages.
    char text[TEXT_SIZE];
    helpPageText(page, 4, text, sizeof text);
    return text;
}

/* One expected DrawTextA call; an empty text is the credits, checked apart. */
struct ExpectedDraw {
    std::string text;
    RECT rect;
    UINT format;
    COLORREF color;
    int fontHeight;
    int fontWeight;
};

struct PageCase {
    int page;
    size_t drawCount;
    // Room for the longest page; drawCount says how many entries count. Pages 1 to 3 fill two and
    // leave the third zeroed, so a loop must stop at drawCount.
    ExpectedDraw draws[3];
};

/* The boxes of the first worked layout: window 428 wide, title bar 13 tall. */
const PageCase pageCases[] = {
    {1, 2, {{pageText(1), {10, 21, 418, 205}, 0x40000, white, 10, 400},
            {hintText, {10, 195, 417, 205}, 0x4000a, grey, 10, 400}}},
    {2, 2, {{pageText(2), {10, 21, 418, 205}, 0x40000, white, 10, 400},
            {hintText, {10, 195, 417, 205}, 0x4000a, grey, 10, 400}}},
    {3, 2, {{pageText(3), {10, 21, 418, 205}, 0x40000, white, 10, 400},
            {hintText, {10, 195, 417, 205}, 0x4000a, grey, 10, 400}}},
    {4, 3, {{nameText, {11, 82, 419, 206}, 0x40005, grey, 24, 700},
            {nameText, {10, 81, 418, 205}, 0x40005, white, 24, 700},
            {"", {10, 81, 418, 205}, 0x40005, white, 10, 400}}},
};

class InfoPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetRenderState();
        // The canvas takes its size from previewGeometry, so the layout comes before createCanvas.
        // The frame's colour and width are set after it and do not enter this geometry.
        layOut();
        styleGlobals.frameFocusBorderColor = RGB(200, 30, 40);
        styleGlobals.frameBorderWidth = 1;
        ASSERT_TRUE(createCanvas(&canvas, previewGeometry.windowWidth, previewGeometry.windowHeight));
        fillCanvas(&canvas, background);
    }
    void TearDown() override { destroyCanvas(&canvas); }

    /* The panel alone, on the given page, with the texts recorded. */
    void paintPage(int page)
    {
        // The page is set before currentPaintState is taken, so the state and editorState agree on
        // it. The ASSERT leaves only this helper, not the calling test, which is why callers check
        // drawnTexts before they index it. They also rely on a recording starting from an empty
        // list, as they compare its size with the count of a single page.
        editorState.infoPage = page;
        PaintState state = currentPaintState();
        ScopedTextRecording recording;
        ASSERT_TRUE(recording.active());
        paintInfoPanel(canvas.dc, &state);
    }

    Canvas canvas;
};

} // namespace

TEST_F(InfoPanel, EachPageDrawsItsTextsIntoTheirBoxesWithTheirFlagsAndFonts)
{
    // The boxes in pageCases are plain numbers worked out for this layout. Stopping here when the
    // layout differs gives one clear failure instead of a mismatch for each draw.
    ASSERT_EQ(428, previewGeometry.windowWidth);
    ASSERT_EQ(13, previewGeometry.titleHeight);
    RECT panel = {0, 13, 428, 213};
    ASSERT_TRUE(sameRect(panel, previewGeometry.infoPanelRect));
    for (size_t i = 0; i < dimof(pageCases); i++) {
        const PageCase& c = pageCases[i];
        SCOPED_TRACE(::testing::Message() << "page " << c.page);
        paintPage(c.page);
        ASSERT_EQ(c.drawCount, drawnTexts.size());
        for (size_t d = 0; d < c.drawCount; d++) {
            const ExpectedDraw& expected = c.draws[d];
            const DrawnText& drawn = drawnTexts[d];
            if (!expected.text.empty()) {
                EXPECT_EQ(expected.text, drawn.text) << "draw " << d;
            }
            EXPECT_TRUE(sameRect(expected.rect, drawn.rect)) << "draw " << d;
            EXPECT_EQ(expected.format, drawn.format) << "draw " << d;
            EXPECT_EQ(expected.color, drawn.textColor) << "draw " << d;
            EXPECT_EQ(TRANSPARENT, drawn.backgroundMode) << "draw " << d;
            EXPECT_TRUE(isPlainFont(drawn.font, expected.fontHeight, expected.fontWeight, "cure")) << "draw " << d;
        }
    }
}

TEST_F(InfoPanel, HeadingCountsThePages)
{
    struct Case {
        int page, pageCount;
        const char* firstLine;
    } cases[] = {
        {1, 4, "Vantiglaze Help (1/4)\n"},
        {3, 4, "Vantiglaze Help (3/4)\n"},
        {2, 10, "Vantiglaze Help (2/10)\n"},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        editorState.pageCount = cases[i].pageCount;
        paintPage(cases[i].page);
        ASSERT_FALSE(drawnTexts.empty()) << "case " << i;
        const std::string& text = drawnTexts[0].text;
        // Without a line break, find gives npos, npos + 1 wraps to 0 and the substring is empty,
        // so the check fails instead of throwing.
        EXPECT_EQ(cases[i].firstLine, text.substr(0, text.find('\n') + 1)) << "case " << i;
        EXPECT_EQ('\n', text.back()) << "case " << i << ": the text ends with a line break";
    }
}

TEST_F(InfoPanel, CreditsStandThreeLinesBelowTheNameAndNameTheMaker)
{
    paintPage(4);
    ASSERT_EQ(3u, drawnTexts.size());
    // Page 4 draws the name's shadow, the name and then the credits, hence index 2. The credits
    // share the name's box {10, 81, 418, 205} and its format, so the leading line breaks are what
    // moves them clear of the name.
    const std::string& credits = drawnTexts[2].text;
    ASSERT_GT(credits.size(), 3u);
    EXPECT_EQ("\n\n\n", credits.substr(0, 3));
    EXPECT_NE('\n', credits[3]) << "the first line of the credits is the fourth of the box";
    const int makerFields[] = {3, 5, 6}; /* author, web address, contact */
    for (int field : makerFields)
        EXPECT_NE(std::string::npos, credits.find(pluginInfo(field))) << "field " << field;
    EXPECT_EQ(std::string::npos, credits.find('&')) << "DrawTextA would hide it as a prefix";
    for (size_t d = 0; d < drawnTexts.size(); d++)
        EXPECT_NE(hintText, drawnTexts[d].text) << "the last page has nothing to continue to";
}

struct FrameCase {
    int page;
    int frameWidth;
    int defaultWidth; /* the style-wide border, which the panel never takes */
};

TEST_F(InfoPanel, BackgroundIsBlackInTheFramesBorder)
{
    const COLORREF frame = RGB(200, 30, 40);
    // The second and third cases tell the two widths apart. With {2, 0, 4}, a panel that took the
    // style-wide width would paint 4 pixels of frame colour into the left strip, which starts at x
    // = 0 and must be black.
    const FrameCase cases[] = {{1, 1, 1}, {4, 3, 1}, {2, 0, 4}, {4, 0, 0}};
    for (size_t i = 0; i < dimof(cases); i++) {
        const FrameCase& c = cases[i];
        SCOPED_TRACE(::testing::Message() << "case " << i);
        styleGlobals.frameBorderWidth = c.frameWidth;
        styleGlobals.defaultBorderWidth = c.defaultWidth;
        // Wiped in each round, so pixels of an earlier case cannot satisfy this one. There is no
        // new layout either: the panel stays at {0, 13, 428, 213} and only the border inside it
        // changes.
        fillCanvas(&canvas, background);
        paintPage(c.page);
        int w = c.frameWidth;
        /* Where no text box reaches: 10 columns left, 9 right (shadows end
         * one pixel further), 8 rows above, 7 below. */
        RECT left = {w, 13 + w, 10, 213 - w};
        // The strips begin inside the border. For a width of 3 this one is {3, 16, 425, 21}, the
        // left one {3, 16, 10, 210} and the bottom one {3, 206, 425, 210}.
        RECT top = {w, 13 + w, 428 - w, 21};
        RECT right = {419, 13 + w, 428 - w, 213 - w};
        RECT bottom = {w, 206, 428 - w, 213 - w};
        EXPECT_TRUE(rectHasColor(&canvas, left, black));
        EXPECT_TRUE(rectHasColor(&canvas, top, black));
        EXPECT_TRUE(rectHasColor(&canvas, right, black));
        EXPECT_TRUE(rectHasColor(&canvas, bottom, black));
        // At width 0 the four border rectangles would be empty and have no pixel to check.
        if (w > 0) {
            RECT borderTop = {0, 13, 428, 13 + w};
            RECT borderLeft = {0, 13, w, 213};
            RECT borderRight = {428 - w, 13, 428, 213};
            RECT borderBottom = {0, 213 - w, 428, 213};
            EXPECT_TRUE(rectHasColor(&canvas, borderTop, frame));
            EXPECT_TRUE(rectHasColor(&canvas, borderLeft, frame));
            EXPECT_TRUE(rectHasColor(&canvas, borderRight, frame));
            EXPECT_TRUE(rectHasColor(&canvas, borderBottom, frame));
        }
        RECT above = {0, 12, 428, 13};
        RECT below = {0, 213, 428, 214};
        EXPECT_TRUE(rectHasColor(&canvas, above, background)) << "the title bar is not the panel's";
        EXPECT_TRUE(rectHasColor(&canvas, below, background)) << "the handle is not the panel's";
    }
}

/* The panel's two fonts are made once, by the first page that uses each,
 * and kept for every page after; what a paint selects it selects back. */
TEST_F(InfoPanel, PaintKeepsItsFontsAndGivesTheDeviceContextBack)
{
    // Fonts kept from earlier paints must go first, or round 0 would make none. This happens
    // before the accounting starts, so these deletions do not disturb the check for 0 deleted.
    releaseKeptPaintObjects();
    // The order matters. Page 1 makes the font of height 10, which pages 2 and 3 reuse; page 4
    // needs that one for the credits and makes only the bold one of height 24. Starting with page
    // 4 would make two at once.
    const struct {
        int page;
        int fontsMade; /* by this paint */
    } rounds[] = {{1, 1}, {2, 0}, {3, 0}, {4, 1}, {1, 0}, {4, 0}};
    startGdiAccounting();
    for (size_t i = 0; i < dimof(rounds); i++) {
        SCOPED_TRACE(::testing::Message() << "round " << i << ", page " << rounds[i].page);
        Selection before = currentSelection(canvas.dc);
        int modeBefore = GetBkMode(canvas.dc);
        int fontsBefore = gdiCounts().createdOf[GDI_FONT];
        editorState.infoPage = rounds[i].page;
        PaintState state = currentPaintState();
        paintInfoPanel(canvas.dc, &state);
        GdiCounts counts = gdiCounts();
        EXPECT_EQ(rounds[i].fontsMade, counts.createdOf[GDI_FONT] - fontsBefore);
        // Both counts run from the start of the accounting, so a brush or pen made in any earlier
        // round would still show here.
        EXPECT_EQ(counts.createdOf[GDI_FONT], counts.created) << "the panel makes fonts and nothing else";
        EXPECT_EQ(0, counts.deleted) << "a kept font is never made twice";
        EXPECT_TRUE(sameSelection(before, currentSelection(canvas.dc)));
        // The background mode is put back by the test and not compared, so the paint may leave it
        // changed.
        SetBkMode(canvas.dc, modeBefore);
    }
    // Released while the accounting still runs, so that the two deletions are counted and live can
    // fall to 0.
    releaseKeptPaintObjects();
    GdiCounts counts = gdiCounts();
    stopGdiAccounting();
    EXPECT_EQ(2, counts.created);
    EXPECT_EQ(0, counts.live) << "the release frees both";
    EXPECT_EQ(0, counts.deletedWhileSelected);
}

TEST_F(InfoPanel, ThePreviewPaintsThePanelOnlyWhileItShows)
{
    const bool shadedCases[] = {false, true};
    for (bool shaded : shadedCases) {
        SCOPED_TRACE(shaded ? "shaded" : "shown");
        pluginSettings.shaded = shaded;
        editorState.infoPage = 3;
        // SetUp gave the frame a width of 1, which would colour column 0. Without a border the
        // margin checked below is black from the window's edge.
        styleGlobals.frameBorderWidth = 0;
        layOut();
        Canvas window;
        // A canvas of its own, made after layOut, because the window's size is taken anew for the
        // shaded and the open layout.
        ASSERT_TRUE(createCanvas(&window, previewGeometry.windowWidth, previewGeometry.windowHeight));
        fillCanvas(&window, background);
        {
            ScopedTextRecording recording;
            paintPreviewNow(window.dc);
        }
        size_t panelTexts = 0;
        for (const DrawnText& drawn : drawnTexts)
            if (drawn.text == pageText(3) || drawn.text == hintText)
                panelTexts++;
        EXPECT_EQ(shaded ? 2u : 4u, drawnTexts.size()) << "the two labels, and the page with its hint";
        EXPECT_EQ(shaded ? 0u : 2u, panelTexts);
        if (!shaded) {
            RECT margin = {0, 13, 10, 213};
            EXPECT_TRUE(rectHasColor(&window, margin, black));
        }
        destroyCanvas(&window);
    }
}

namespace {

/* The preview window's own procedure behind a window of the test's. */
class InfoPaging : public ::testing::Test {
protected:
    // Starts as NULL because GoogleTest runs TearDown even after an ASSERT in SetUp has failed;
    // DestroyWindow then gets NULL and not an undefined handle.
    HWND window = NULL;

    void SetUp() override
    {
        resetRenderState();
        window = createMessageWindow("VantiglazeInfoPagingTest", previewWindowProc, WS_EX_TOOLWINDOW);
        ASSERT_TRUE(window != NULL);
        shell.previewWindow = window;
        applyLayout();
        // A hidden window gathers no update region, and both invalid() and UpdateWindow depend on
        // one. The first paint and the pumping that follow leave nothing pending for the tests.
        ShowWindow(window, SW_SHOWNOACTIVATE);
        UpdateWindow(window);
        pumpMessages();
    }

    void TearDown() override
    {
        DestroyWindow(window);
        shell.previewWindow = NULL;
    }

    // GetUpdateRect only asks: it does not validate the region, so a later UpdateWindow still has
    // it to paint.
    bool invalid(void) { return GetUpdateRect(window, NULL, FALSE) != FALSE; }
};

struct WheelCase {
    const char* name;
    bool shaded;
    bool selected;
    int startPage;
    WPARAM wParam;
    int expectedPage;
};

WPARAM wheel(int distance, WORD keys = 0)
{
    // The distance travels as a signed 16-bit number in the high word, the held keys in the low
    // word. For example -120 becomes 0xFF88; -32768 and 32767 are the ends of the range.
    return MAKEWPARAM(keys, (WORD)(short)distance);
}

// Only the sign of the distance decides: below 0 goes on a page, 0 and above goes back, wrapping
// between 1 and 4. Distances are not added up or divided into notches, so -1 turns page 2 to 3 and
// -32768 turns page 1 only to 2.
const WheelCase wheelCases[] = {
    {"towards the user: next", false, false, 1, wheel(-120), 2},
    {"towards the user on the last page: first", false, false, 4, wheel(-120), 1},
    {"away from the user: previous", false, false, 3, wheel(120), 2},
    {"away from the user on the first page: last", false, false, 1, wheel(120), 4},
    {"distance 0 counts as away", false, false, 2, wheel(0), 1},
    {"the smallest step towards", false, false, 2, wheel(-1), 3},
    {"a long turn towards is one page", false, false, 1, wheel(-32768), 2},
    {"a long turn away is one page", false, false, 1, wheel(32767), 4},
    {"keys held with the wheel change nothing", false, false, 1, wheel(-120, MK_CONTROL | MK_SHIFT), 2},
    {"shaded: nothing", true, false, 2, wheel(-120), 2},
    {"an element selected: nothing", false, true, 2, wheel(-120), 2},
    {"shaded and selected: nothing", true, true, 3, wheel(120), 3},
};

/* The page the paint shows: a help page's heading or the about page's name. */
std::string shownPage(void)
{
    for (const DrawnText& drawn : drawnTexts) {
        // 16 is the length of the prefix with its last space. compare stops at the end of a
        // shorter text, so the window's labels simply do not match.
        if (drawn.text.compare(0, 16, "Vantiglaze Help ") == 0)
            return drawn.text.substr(0, drawn.text.find('\n'));
        if (drawn.text == nameText)
            return nameText;
    }
    return "no page";
}

std::string pageTitle(int page)
{
    return page == 4 ? std::string(nameText) : "Vantiglaze Help (" + std::to_string(page) + "/4)";
}

} // namespace

TEST_F(InfoPaging, TheWheelTurnsOnePageAMessageOnlyWhileThePanelShowsAndNothingIsSelected)
{
    for (size_t i = 0; i < dimof(wheelCases); i++) {
        const WheelCase& c = wheelCases[i];
        SCOPED_TRACE(c.name);
        pluginSettings.shaded = c.shaded;
        applyLayout();
        // Paints whatever the layout change left invalid, so that invalid() after the message
        // reports the wheel's doing alone. Setting editorState directly afterwards invalidates
        // nothing.
        UpdateWindow(window);
        editorState.infoPage = c.startPage;
        editorState.selected = c.selected ? elementStyle(WindowLabelFocus) : NULL;
        EXPECT_EQ(0, SendMessageA(window, WM_MOUSEWHEEL, c.wParam, MAKELPARAM(20, 100)));
        EXPECT_EQ(c.expectedPage, editorState.infoPage);
        bool turned = c.expectedPage != c.startPage;
        EXPECT_EQ(turned, invalid()) << "a turned page repaints, nothing else does";
        // Without an invalid region UpdateWindow would send no WM_PAINT, and there would be no new
        // texts to read the page from.
        if (!turned)
            continue;
        {
            ScopedTextRecording recording;
            // UpdateWindow sends WM_PAINT straight to the window procedure, so the paint is over
            // before the recording ends.
            UpdateWindow(window);
        }
        EXPECT_EQ(pageTitle(c.expectedPage), shownPage());
    }
}

TEST_F(InfoPaging, ThePageStaysWhileThePanelIsFoldedAway)
{
    editorState.infoPage = 3;
    pluginSettings.shaded = true;
    applyLayout();
    // One step on and two back do not cancel out. If the folded panel still turned, page 3 would
    // go to 4, 3 and then 2, and the check at the end would see it.
    SendMessageA(window, WM_MOUSEWHEEL, wheel(-120), 0);
    SendMessageA(window, WM_MOUSEWHEEL, wheel(120), 0);
    SendMessageA(window, WM_MOUSEWHEEL, wheel(120), 0);
    pluginSettings.shaded = false;
    // The test invalidates nothing itself; the paint recorded next rests on the layout changes
    // having left the window invalid.
    applyLayout();
    {
        ScopedTextRecording recording;
        UpdateWindow(window);
    }
    EXPECT_EQ(pageTitle(3), shownPage());
}
