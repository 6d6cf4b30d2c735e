#include <gtest/gtest.h>

#include "render/kept_objects.h"
#include "render/preview_paint.h"
#include "gdi_accounting.h"
#include "test_windows.h"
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

RECT focusedLabel(void) { return labelStart(rectOfElement((ElementId)(WindowLabelFocus))); }
RECT unfocusedLabel(void) { return labelStart(rectOfElement((ElementId)(WindowLabelUnfocus))); }
RECT focusedButton4(void) { return topRowOf(previewGeometry.buttonRect[3]); }
RECT unfocusedButton4(void) { return topRowOf(previewGeometry.buttonRect[BUTTON_COUNT + 3]); }
RECT focusedHandle(void) { return rectOfElement((ElementId)(WindowHandleFocus)); }
RECT unfocusedHandle(void) { return rectOfElement((ElementId)(WindowHandleUnfocus)); }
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

/* The off-screen bitmap: made by the first paint at the window's size,
 * used again while the size stays, made anew (the old one deleted) when the
 * gap changes it; every paint reaches the window. What the paints keep
 * goes with the window. */
TEST_F(PaintCycle, TheOffScreenBitmapIsKeptWhileTheWindowsSizeStays)
{
    HWND window = createTestWindow();
    ASSERT_TRUE(window != NULL);
    shell.previewWindow = window;
    pluginSettings.shaded = true;
    startGdiAccounting();
    applyLayout();
    ShowWindow(window, SW_SHOWNOACTIVATE);
    pumpMessages();
    EXPECT_EQ(1, gdiCallCount("CreateCompatibleBitmap")) << "the first paint";

    const struct {
        bool gapMaximized;
        bool newBitmap;
    } steps[] = {{false, false}, {true, true}, {true, false}, {false, true}, {false, false}};
    for (size_t i = 0; i < dimof(steps); i++) {
        SCOPED_TRACE(::testing::Message() << "step " << i);
        pluginSettings.gapMaximized = steps[i].gapMaximized;
        applyLayout();
        int bitmapsBefore = gdiCallCount("CreateCompatibleBitmap");
        int contextsBefore = gdiCallCount("CreateCompatibleDC(NULL)");
        UpdateWindow(window);
        RECT stillInvalid;
        EXPECT_FALSE(GetUpdateRect(window, &stillInvalid, FALSE)) << "the paint did not validate the window";
        EXPECT_EQ(steps[i].newBitmap ? 1 : 0, gdiCallCount("CreateCompatibleBitmap") - bitmapsBefore);
        EXPECT_EQ(steps[i].newBitmap ? 1 : 0, gdiCallCount("CreateCompatibleDC(NULL)") - contextsBefore);
        if (steps[i].newBitmap) {
            EXPECT_EQ(previewGeometry.windowWidth, lastCompatibleBitmapSize().cx);
            EXPECT_EQ(previewGeometry.windowHeight, lastCompatibleBitmapSize().cy);
        }
        GdiCounts counts = gdiCounts();
        EXPECT_EQ(1, counts.createdOf[GDI_BITMAP] - counts.deletedOf[GDI_BITMAP]) << "one bitmap kept";
        EXPECT_EQ(1, counts.createdOf[GDI_DC] - counts.deletedOf[GDI_DC]) << "one context kept";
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
    GdiCounts counts = gdiCounts();
    stopGdiAccounting();
    for (int kind = 0; kind < GDI_KIND_COUNT; kind++)
        if (kind != GDI_REGION) /* the window's own, freed with it */
            EXPECT_EQ(counts.createdOf[kind], counts.deletedOf[kind]) << gdiKindName(kind) << " left at the window's end";
    EXPECT_EQ(0, counts.deletedWhileSelected);
    EXPECT_EQ(0, counts.dcDeletedHoldingOwn);
}

/* The first paint makes its tools (the labels' font, three glyph pens)
 * and the panel's font, and keeps them; the next paint of the same records
 * makes nothing, one after an edit makes only what the edit changed; the
 * release frees them all. Nothing is left selected in the caller's context. */
TEST_F(PaintCycle, PreviewPaintKeepsItsToolsAndGivesTheDeviceContextBack)
{
    layOut();
    Canvas canvas;
    ASSERT_TRUE(createCanvas(&canvas, previewGeometry.windowWidth, previewGeometry.windowHeight));
    Selection before = currentSelection(canvas.dc);
    const struct {
        const char* change;
        void (*apply)(void);
        int fonts, pens; /* made by the paint after it */
    } rounds[] = {
        {"none: the first paint", [] {}, 2, 3},
        {"none", [] {}, 0, 0},
        {"a glyph colour", [] { elementStyles[WindowButtonUnfocus].picColor = RGB(9, 8, 7); }, 0, 1},
        {"the pressed glyph colour", [] { elementStyles[WindowButtonPressed].picColor = RGB(7, 8, 9); }, 0, 1},
        {"a label colour", [] { elementStyles[WindowLabelFocus].color = RGB(1, 1, 1); }, 0, 0},
        {"the label font's height", [] { elementStyles[WindowLabelFocus].fontHeight = 14; }, 1, 0},
        {"the label font's weight", [] { elementStyles[WindowLabelFocus].fontWeight = FONT_WEIGHT_BOLD; }, 1, 0},
        {"the label face", [] { copyText(elementStyles[WindowLabelFocus].font, FONT_NAME_SIZE, "Verdana"); }, 1, 0},
        {"the panel's page", [] { editorState.infoPage = 2; }, 0, 0},
    };
    startGdiAccounting();
    for (size_t i = 0; i < dimof(rounds); i++) {
        SCOPED_TRACE(rounds[i].change);
        rounds[i].apply();
        GdiCounts start = gdiCounts();
        paintPreviewNow(canvas.dc);
        GdiCounts counts = gdiCounts();
        EXPECT_EQ(rounds[i].fonts, counts.createdOf[GDI_FONT] - start.createdOf[GDI_FONT]);
        EXPECT_EQ(rounds[i].pens, counts.createdOf[GDI_PEN] - start.createdOf[GDI_PEN]);
        EXPECT_EQ(counts.created - start.created, (rounds[i].fonts + rounds[i].pens)) << "nothing of another kind";
        EXPECT_EQ(5, counts.live) << "the labels' font, the panel's and three pens, each kept once";
        EXPECT_EQ(0, counts.deletedWhileSelected);
        EXPECT_TRUE(sameSelection(before, currentSelection(canvas.dc)));
    }
    releaseKeptPaintObjects();
    GdiCounts counts = gdiCounts();
    stopGdiAccounting();
    EXPECT_EQ(0, counts.live) << "the release frees every kept object";
    EXPECT_EQ(0, counts.deletedWhileSelected);
    EXPECT_EQ(0, counts.dcDeletedHoldingOwn);
    destroyCanvas(&canvas);
}

namespace {

/* Every pixel inside the window's shape, on the screen and in a picture of
 * a paint into a new bitmap, equal; the first that differs is named. */
::testing::AssertionResult windowShowsAFreshPaint(HWND window)
{
    const PreviewGeometry& g = previewGeometry;
    PaintState state = currentPaintState();
    WindowPicture picture = {};
    if (!paintWindowPicture(&state, &picture))
        return ::testing::AssertionFailure() << "no picture of a fresh paint";
    Canvas canvas;
    if (!createCanvas(&canvas, g.windowWidth, g.windowHeight)) {
        freeWindowPicture(&picture);
        return ::testing::AssertionFailure() << "no canvas";
    }
    readWindow(window, &canvas);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    for (int y = 0; y < g.windowHeight && result; y++)
        for (int x = 0; x < g.windowWidth && result; x++) {
            const unsigned char* fresh = picture.rgba + ((size_t)y * g.windowWidth + x) * 4;
            if (fresh[3] == 0)
                continue; /* the gap: no part of the window */
            COLORREF shown = canvasPixel(&canvas, x, y);
            COLORREF expected = RGB(fresh[0], fresh[1], fresh[2]);
            if (shown != expected)
                result = ::testing::AssertionFailure() << "at (" << x << ", " << y << ") the window shows 0x" << std::hex
                                                       << shown << ", a new bitmap 0x" << expected;
        }
    destroyCanvas(&canvas);
    freeWindowPicture(&picture);
    return result;
}

void makeAllParentRelative(int first, int last)
{
    for (int id = first; id <= last; id++)
        makeParentRelative(&elementStyles[id]);
}

void makeAllPlain(void)
{
    for (int id = 0; id < ELEMENT_COUNT; id++)
        plainElement(&elementStyles[id], recordColor(id));
}

struct PaintStep {
    const char* change;
    void (*apply)(void);
};

/* Each a change after the one before, the window painted after each: what
 * the kept bitmap and the panel kept in it show must be what a paint into
 * a new bitmap shows. Parent-relative elements leave what lay beneath them
 * undrawn; the panel stays between paints that do not change it; a label's
 * shadow reaches one row into the panel where the title bar has no margin. */
const PaintStep paintSteps[] = {
    {"the plain style", [] {}},
    {"the focused title parent-relative", [] { makeParentRelative(&elementStyles[WindowTitleFocus]); }},
    {"its label and buttons too", [] { makeAllParentRelative(WindowLabelFocus, WindowButtonPressed); }},
    {"every focused element", [] { makeAllParentRelative(WindowTitleFocus, WindowButtonPressed); }},
    {"every element", [] { makeAllParentRelative(0, ELEMENT_COUNT - 1); }},
    {"plain again", makeAllPlain},
    {"page 2", [] { editorState.infoPage = 2; }},
    {"the about page", [] { editorState.infoPage = 4; }},
    {"page 1", [] { editorState.infoPage = 1; }},
    {"the frame's colour", [] { styleGlobals.frameFocusBorderColor = RGB(250, 10, 10); }},
    {"the frame's width", [] { styleGlobals.frameBorderWidth = 4; }},
    {"a shadowed label over no margin",
     [] {
         elementStyles[WindowLabelFocus].textShadow = true;
         elementStyles[WindowLabelFocus].fontHeight = 13;
         elementStyles[WindowLabelFocus].fontWeight = FONT_WEIGHT_BOLD;
         copyText(styleGlobals.styleName, sizeof styleGlobals.styleName, "|||___gjpqy|||___");
     }},
    {"the label's text colour", [] { elementStyles[WindowLabelFocus].textColor = RGB(0, 255, 255); }},
    {"a glyph colour", [] { elementStyles[WindowButtonFocus].picColor = RGB(255, 255, 255); }},
    {"a button held down", [] { editorState.hitArea = HIT_FOCUSED_BUTTON_1 + 2; }},
    {"none held down", [] { editorState.hitArea = HIT_NONE; }},
    {"the label font's height", [] { elementStyles[WindowLabelFocus].fontHeight = 20; }},
    {"folded", [] { pluginSettings.shaded = true; }},
    {"the title parent-relative while folded", [] { makeParentRelative(&elementStyles[WindowTitleFocus]); }},
    {"unfolded", [] { pluginSettings.shaded = false; }},
    {"the gap widened", [] { pluginSettings.gapMaximized = true; }},
    {"the gap restored, plain", [] {
         pluginSettings.gapMaximized = false;
         makeAllPlain();
     }},
};

} // namespace

TEST_F(PaintCycle, TheKeptBitmapShowsWhatANewOneWould)
{
    HWND window = createTestWindow();
    ASSERT_TRUE(window != NULL);
    shell.previewWindow = window;
    applyLayout();
    ShowWindow(window, SW_SHOWNOACTIVATE);
    pumpMessages();
    for (const PaintStep& step : paintSteps) {
        SCOPED_TRACE(step.change);
        step.apply();
        updateShadowColors();
        applyLayout();
        UpdateWindow(window);
        EXPECT_TRUE(windowShowsAFreshPaint(window));
    }
    DestroyWindow(window);
    shell.previewWindow = NULL;
}

namespace {

/* Objects made and not deleted, but the regions a window took over. */
int keptObjects(void)
{
    GdiCounts counts = gdiCounts();
    int kept = 0;
    for (int kind = 0; kind < GDI_KIND_COUNT; kind++)
        if (kind != GDI_REGION)
            kept += counts.createdOf[kind] - counts.deletedOf[kind];
    return kept;
}

} // namespace

/* Through the preview window's own procedure: a change of the installed
 * fonts or of the display frees what the paints keep (a kept font or bitmap
 * would not follow it), the font change repaints, and the next paint makes
 * what it needs anew and shows what a new paint shows; the window's end
 * frees everything. */
TEST_F(PaintCycle, FontAndDisplayChangesAndTheWindowsEndFreeWhatThePaintsKeep)
{
    startGdiAccounting();
    HWND window = createMessageWindow("VantiglazePaintKeepsTest", previewWindowProc, WS_EX_TOOLWINDOW);
    ASSERT_TRUE(window != NULL);
    shell.previewWindow = window;
    applyLayout();
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    int keptByAPaint = keptObjects();
    EXPECT_GT(keptByAPaint, 0);
    const struct {
        const char* change;
        UINT message;
        bool repaints;
    } changes[] = {{"a font installed", WM_FONTCHANGE, true}, {"the display changed", WM_DISPLAYCHANGE, false}};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        SendMessageA(window, change.message, 0, 0);
        EXPECT_EQ(0, keptObjects()) << "all freed";
        if (change.repaints) {
            EXPECT_TRUE(GetUpdateRect(window, NULL, FALSE)) << "the window is to be painted again";
        }
        InvalidateRect(window, NULL, FALSE);
        UpdateWindow(window);
        EXPECT_EQ(keptByAPaint, keptObjects()) << "made anew by the next paint";
        EXPECT_TRUE(windowShowsAFreshPaint(window));
    }
    DestroyWindow(window);
    shell.previewWindow = NULL;
    EXPECT_EQ(0, keptObjects()) << "freed with the window";
    stopGdiAccounting();
}
