/* The toolbar as the shell draws it: the bar, the workspace's name between
 * its two buttons, the window's title and the clock, each in its section
 * of the style, in the painter's calls and in the pixels, the same in both
 * dialects; a button held down in its pressed look. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_config_fixture.h"
#include "host_core.h"
#include "host_screenshot.h"
#include "host_shell_picture.h"
#include "host_toolbar.h"
#include "host_toolbar_window.h"
#include "shell_sections_fixture.h"
#include "import_patch.h"
#include "test_windows.h"

namespace {

// The first group of tests lays out the bar from a style, paints it into a memory bitmap and
// checks the outcome twice: as the logged sequence of paint calls and as pixel colours. The second
// group runs the real toolbar window under a followed window and compares its captured pixels with
// a fresh paint made from the same style and texts. Layout rectangles are relative to the bar's
// own corner, so the bitmap tests shift them by ORIGIN before comparing. A style has to be read
// before layout, and the live tests have to pump messages before they look at the window.
const int ORIGIN = 10;
const ToolbarTexts texts = {"Workspace 1", "A window", "12:34"};

// Indexed by toolbar part, so the order has to match the part constants and partSections below.
// The two buttons share one section name.
const char* const partSection[TOOLBAR_PART_COUNT] = {"toolbar.button", "toolbar.label", "toolbar.button",
                                                     "toolbar.windowLabel", "toolbar.clock"};
const StyleSection partSections[TOOLBAR_PART_COUNT] = {SECTION_TOOLBAR_BUTTON, SECTION_TOOLBAR_LABEL,
                                                       SECTION_TOOLBAR_BUTTON, SECTION_TOOLBAR_WINDOW_LABEL,
                                                       SECTION_TOOLBAR_CLOCK};

// Keeps the parsed style between readStyle and paint. A test calls readStyle first, since layout
// and painting both take their measures and colours from it.
struct ToolbarPicture : ConfigFileTest {
    ShellStyle style;

    void readStyle(const std::string& bytes)
    {
        hostReadShellStyle(writeFile("sections.style", bytes).c_str(), &style);
    }
    ToolbarView paint(ShellCanvas* canvas, int width, int pressed)
    {
        ToolbarView view = hostLayoutToolbar(width, style, texts);
        // Clearing the log just before painting means paintLines() returns this paint's calls and
        // none from an earlier round.
        hostLogClear();
        hostPaintToolbar(canvas->dc, POINT{ORIGIN, ORIGIN}, view, style, texts, pressed);
        return view;
    }
};

TEST_F(ToolbarPicture, EachSectionIsPaintedInItsPlaceInBothDialects)
{
    // Holds the older dialect's pixels from round 0 until round 1 compares its own with them.
    std::vector<uint32_t> first;
    for (int dialect = 0; dialect < 2; dialect++) {
        SCOPED_TRACE(dialect ? "newer dialect" : "older dialect");
        readStyle(sectionsStyle(dialect == 1));
        ShellCanvas canvas(460, 80);
        // The next button is painted pressed while the previous one stays up, so one picture
        // covers both button looks.
        ToolbarView view = paint(&canvas, 420, TOOLBAR_NEXT);
        EXPECT_EQ(420, view.width) << "as wide as asked when the parts fit";

        RECT bar = {ORIGIN, ORIGIN, ORIGIN + view.width, ORIGIN + view.height};
        // The whole list is compared, so a missing, extra or reordered call fails: the bar comes
        // first, then the parts by index.
        std::vector<std::string> expected = {paintLine("toolbar", bar)};
        for (int part = 0; part < TOOLBAR_PART_COUNT; part++)
            expected.push_back(paintLine(part == TOOLBAR_NEXT ? "toolbar.button.pressed" : partSection[part],
                                         movedBy(view.parts[part], ORIGIN, ORIGIN)));
        EXPECT_EQ(expected, paintLines());

        EXPECT_EQ(STYLE_BORDER, canvas.at(bar.left, bar.top)) << "the bar's border";
        // Right and bottom edges are exclusive, so the last pixel inside is one less: a bar from
        // 10 that is 420 wide ends at 430, and its last column is 429.
        EXPECT_EQ(STYLE_BORDER, canvas.at(bar.right - 1, bar.bottom - 1)) << "the bar's border";
        RECT previous = movedBy(view.parts[TOOLBAR_PREVIOUS], ORIGIN, ORIGIN);
        // With a border of 2 and a margin of 3 the first part starts at 5 in the bar, so one pixel
        // to its left is column 4, inside the margin.
        EXPECT_EQ(colorsOf(SECTION_TOOLBAR).color, canvas.at(previous.left - 1, previous.top))
            << "the bar between its border and its parts";
        // The bitmap is 460 wide and the bar ends at 430, so this pixel exists. UNPAINTED has its
        // top byte set, so no 24-bit colour can equal it.
        EXPECT_EQ(UNPAINTED, canvas.at(bar.right, bar.top)) << "nothing past the bar";
        for (int part = 0; part < TOOLBAR_PART_COUNT; part++) {
            RECT rect = movedBy(view.parts[part], ORIGIN, ORIGIN);
            StyleSection section = part == TOOLBAR_NEXT ? SECTION_TOOLBAR_BUTTON_PRESSED : partSections[part];
            const SectionColors& colors = colorsOf(section);
            EXPECT_EQ(colors.color, canvas.at(rect.left, rect.top)) << partSection[part] << " " << part;
            EXPECT_EQ(colors.color, canvas.at(rect.right - 1, rect.bottom - 1)) << partSection[part] << " " << part;
            // Buttons draw their glyph in the section's pic colour; the other parts draw text in
            // its text colour.
            COLORREF ink = (part == TOOLBAR_PREVIOUS || part == TOOLBAR_NEXT) ? colors.pic : colors.text;
            EXPECT_GT(canvas.count(rect, ink), 2) << partSection[part] << " " << part << ": its text or glyph";
        }
        if (dialect == 0)
            first = canvas.pixels();
        else
            EXPECT_TRUE(first == canvas.pixels()) << "the dialects' pictures differ";
    }
}

/* The parts stand in their order, a margin apart, the window's title
 * taking what is left; a narrow request still gives every part its room. */
TEST_F(ToolbarPicture, PartsStandInARowAndTheWindowsTitleTakesTheRest)
{
    readStyle(sectionsStyle(false));
    // These repeat the bevelWidth and borderWidth that sectionsStyle writes, and have to change
    // with them.
    const int margin = 3, border = STYLE_BORDER_WIDTH; /* the style's bevel width and border */
    // The last width, 10, is far too narrow for the parts and makes the layout choose its own.
    for (int width : {420, 600, 10}) {
        ToolbarView view = hostLayoutToolbar(width, style, texts);
        // For 10 view.width is compared with itself, so it sets no demand here; the checks below
        // then measure against whatever width the layout returned.
        EXPECT_EQ(width > 200 ? width : view.width, view.width) << width;
        EXPECT_EQ(border + margin, view.parts[0].left) << width;
        for (int part = 1; part < TOOLBAR_PART_COUNT; part++)
            EXPECT_EQ(view.parts[part - 1].right + margin, view.parts[part].left) << width << " part " << part;
        EXPECT_EQ(view.width - border - margin, view.parts[TOOLBAR_CLOCK].right) << width;
        EXPECT_GE(view.parts[TOOLBAR_WINDOW].right - view.parts[TOOLBAR_WINDOW].left, 40) << width;
        int buttonSide = view.parts[TOOLBAR_PREVIOUS].bottom - view.parts[TOOLBAR_PREVIOUS].top;
        EXPECT_EQ(buttonSide, view.parts[TOOLBAR_PREVIOUS].right - view.parts[TOOLBAR_PREVIOUS].left) << "square";
        // With these measures the height is the button's side plus 10.
        EXPECT_EQ(view.height, buttonSide + 2 * margin + 2 * border) << width;
        POINT inClock = {view.parts[TOOLBAR_CLOCK].left + 1, view.parts[TOOLBAR_CLOCK].top + 1};
        EXPECT_EQ(TOOLBAR_CLOCK, hostToolbarPartAt(view, inClock));
        // The bar's corner lies on its border, outside the parts, which is reported as -1.
        EXPECT_EQ(-1, hostToolbarPartAt(view, POINT{0, 0}));
    }
}

/* A parent-relative part paints nothing of its own: the bar shows. */
TEST_F(ToolbarPicture, AParentRelativePartShowsTheBar)
{
    std::string bytes = sectionsStyle(false);
    // This exact text occurs in the older dialect only; the newer one writes
    // toolbar.clock.appearance instead. If it were not found, replace would throw.
    const std::string solid = "toolbar.clock: Flat Solid";
    bytes.replace(bytes.find(solid), solid.size(), "toolbar.clock: ParentRelative");
    readStyle(bytes);
    ShellCanvas canvas(460, 80);
    ToolbarView view = paint(&canvas, 420, -1);
    RECT clock = movedBy(view.parts[TOOLBAR_CLOCK], ORIGIN, ORIGIN);
    EXPECT_EQ(colorsOf(SECTION_TOOLBAR).color, canvas.at(clock.left, clock.top));
    EXPECT_GT(canvas.count(clock, colorsOf(SECTION_TOOLBAR_CLOCK).text), 2) << "its text is drawn all the same";
    for (const std::string& line : paintLines())
        EXPECT_EQ(std::string::npos, line.find("toolbar.clock")) << line;
}

TEST(ToolbarTexts, TheWindowsTitleOrElseItsClassAndTheTime)
{
    HWND window = createMessageWindow("ToolbarTextsTestClass", DefWindowProcA);
    EXPECT_EQ("ToolbarTextsTestClass", hostToolbarTexts(window).window);
    SetWindowTextA(window, "Titled");
    // The texts are a snapshot, so they are fetched again after the title changes.
    ToolbarTexts shown = hostToolbarTexts(window);
    EXPECT_EQ("Titled", shown.window);
    EXPECT_EQ("Workspace 1", shown.workspace);
    // An ASSERT, because the next check indexes the string and needs its length to be right.
    ASSERT_EQ(5u, shown.clock.size()) << shown.clock;
    EXPECT_EQ(':', shown.clock[2]) << shown.clock;
    DestroyWindow(window);
}

} // namespace

namespace {

/* The live toolbar under a window: placed and painted as the painter draws
 * it, following the window, pressed while its button is held. */
struct LiveToolbar : ConfigFileTest {
    // A test that destroys this window itself sets the handle to NULL, so that TearDown does not
    // use a stale one.
    HWND followed = NULL;
    void SetUp() override
    {
        ConfigFileTest::SetUp();
        hostInit();
        hostSetStylePath(writeFile("sections.style", sectionsStyle(false)).c_str());
        followed = createMessageWindow("LiveToolbarFollowed", DefWindowProcA);
        SetWindowTextA(followed, "Followed");
        // Spans 100 to 528 across and 100 to 140 down, the numbers the position tests count on.
        SetWindowPos(followed, NULL, 100, 100, 428, 40, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        hostShowToolbarUnder(followed);
        hostPumpMessages();
    }
    void TearDown() override
    {
        // The toolbar goes before the window it follows, and the style path is dropped before the
        // base class tears down.
        hostCloseToolbar();
        DestroyWindow(followed);
        hostSetStylePath(NULL);
        ConfigFileTest::TearDown();
    }
    /* Lets the toolbar's timer come round. */
    void waitForTheToolbar(void)
    {
        // Pumping has to alternate with sleeping, as timer messages arrive through this thread's
        // queue. Forty rounds of 10 ms give at least about 400 ms.
        for (int round = 0; round < 40; round++) {
            hostPumpMessages();
            Sleep(10);
        }
    }
    RECT frame(void)
    {
        RECT rect = {};
        GetWindowRect(hostToolbarWindow(), &rect);
        return rect;
    }
    /* How many of the window's pixels the painter would draw otherwise. */
    int pixelsUnlikeThePainter(int pressed)
    {
        // A failed capture yields -1, so a test expecting 0 fails then too.
        return windowPixelsUnlike(hostToolbarWindow(), [&](HDC dc, int width, int height) {
            ToolbarTexts shown = hostToolbarTexts(followed);
            ToolbarView view = hostLayoutToolbar(width, hostShellStyle(), shown);
            EXPECT_EQ(view.height, height);
            hostPaintToolbar(dc, POINT{0, 0}, view, hostShellStyle(), shown, pressed);
        });
    }
};

TEST_F(LiveToolbar, StandsUnderTheWindowAndFollowsIt)
{
    ASSERT_TRUE(hostToolbarWindow() != NULL);
    RECT rect = frame();
    EXPECT_EQ(100, rect.left);
    EXPECT_EQ(140, rect.top) << "right under the window";
    EXPECT_EQ(528, rect.right) << "as wide";
    EXPECT_TRUE(IsWindowVisible(hostToolbarWindow()));
    EXPECT_EQ(0, pixelsUnlikeThePainter(-1));

    // The new right edge is 300 + 500 = 800 and the new bottom 200 + 40 = 240, where the toolbar's
    // top should land.
    SetWindowPos(followed, NULL, 300, 200, 500, 40, SWP_NOZORDER | SWP_NOACTIVATE);
    waitForTheToolbar();
    rect = frame();
    EXPECT_EQ(300, rect.left);
    EXPECT_EQ(240, rect.top);
    EXPECT_EQ(800, rect.right);

    ShowWindow(followed, SW_HIDE);
    waitForTheToolbar();
    EXPECT_FALSE(IsWindowVisible(hostToolbarWindow())) << "hidden with the window";
    ShowWindow(followed, SW_SHOWNOACTIVATE);
    waitForTheToolbar();
    EXPECT_TRUE(IsWindowVisible(hostToolbarWindow()));

    DestroyWindow(followed);
    followed = NULL;
    waitForTheToolbar();
    EXPECT_EQ(NULL, hostToolbarWindow()) << "closed with the window";
}

// Passes the hour to fakeLocalTime, whose signature is fixed by the function it replaces.
WORD fakeHour;

// WINAPI has to match GetLocalTime, because callers reach this through the import slot with that
// calling convention.
void WINAPI fakeLocalTime(SYSTEMTIME* time)
{
    // The day of the week comes before the day of the month; hour and minute are fifth and sixth,
    // so hour 21 reads as 21:07.
    SYSTEMTIME fake = {2027, 1, 1, 4, fakeHour, 7, 0, 0};
    *time = fake;
}

/* Pictures of one style are the same run after run, to be compared byte
 * for byte: the clock of a picture's toolbar shows a fixed time. The live
 * toolbar shows the time. */
TEST_F(LiveToolbar, APictureShowsAFixedTimeAndTheLiveToolbarTheTime)
{
    // NULL patches this executable's own imports. The returned address is kept to undo the patch.
    void* original = replaceImportOf(NULL, "kernel32.dll", "GetLocalTime", (void*)fakeLocalTime);
    ASSERT_TRUE(original != NULL);
    std::vector<std::vector<unsigned int>> pictures;
    for (WORD hour : {3, 21}) {
        fakeHour = hour;
        char time[8];
        snprintf(time, sizeof time, "%02u:07", (unsigned)hour);
        // Shows that the replacement is in effect; otherwise equal pictures below would prove
        // nothing.
        EXPECT_EQ(time, hostToolbarTexts(followed).clock);
        std::vector<unsigned int> rgba;
        ShellPictureLayout layout = {};
        EXPECT_TRUE(hostCaptureShellPicture(followed, true, &rgba, &layout)) << time;
        EXPECT_GT(layout.toolbar.bottom, layout.toolbar.top) << time;
        pictures.push_back(rgba);
    }
    // The checks in the loop are EXPECTs, which do not leave the test, so a failed one still
    // reaches this restore.
    replaceImportOf(NULL, "kernel32.dll", "GetLocalTime", original);
    EXPECT_TRUE(pictures[0] == pictures[1]) << "the clock of a picture follows the time";
    EXPECT_EQ(PICTURE_CLOCK, hostPictureToolbarTexts(followed).clock);
}

TEST_F(LiveToolbar, AButtonIsPressedWhileTheMouseButtonIsHeldOverIt)
{
    HWND bar = hostToolbarWindow();
    // 428 is the followed window's width from SetUp, so this layout matches the live bar and its
    // rectangles serve as mouse positions.
    ToolbarView view = hostLayoutToolbar(428, hostShellStyle(), hostToolbarTexts(followed));
    RECT next = view.parts[TOOLBAR_NEXT], label = view.parts[TOOLBAR_WINDOW];
    LPARAM onNext = pointParam(POINT{(next.left + next.right) / 2, (next.top + next.bottom) / 2});
    LPARAM onLabel = pointParam(POINT{label.left + 5, label.top + 2});
    // SendMessageA returns after the window has handled the message, so the pressed part can be
    // read at once without pumping.
    SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, onNext);
    EXPECT_EQ(TOOLBAR_NEXT, hostToolbarPressedPart());
    EXPECT_EQ(0, pixelsUnlikeThePainter(TOOLBAR_NEXT)) << "drawn pressed";
    SendMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, onLabel);
    EXPECT_EQ(-1, hostToolbarPressedPart()) << "not while the mouse is off it";
    // Coming back with the mouse button still held presses it again, so leaving the button does
    // not end the hold.
    SendMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, onNext);
    EXPECT_EQ(TOOLBAR_NEXT, hostToolbarPressedPart());
    SendMessageA(bar, WM_LBUTTONUP, 0, onNext);
    EXPECT_EQ(-1, hostToolbarPressedPart());
    EXPECT_EQ(0, pixelsUnlikeThePainter(-1));
    SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, onLabel);
    EXPECT_EQ(-1, hostToolbarPressedPart()) << "a label is no button";
    SendMessageA(bar, WM_LBUTTONUP, 0, onLabel);
}

} // namespace
