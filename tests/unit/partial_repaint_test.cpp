/* An edit repaints only what it changed: the rectangles of the elements
 * whose look changed and of those whose look follows them, through the
 * window's update region; and what the window then shows is, to the pixel,
 * what a paint of the whole window in a new bitmap shows.
 *
 * The table drives the real preview window as a user does: every key and
 * every element command, on every element in turn (selected by the Select
 * command), from styles where the followers show their leaders (parent-
 * relative handles, grips, labels and buttons; label shadows that reach
 * past their title bar, with the panel shown and folded away). */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/command_words.h"
#include "edit/edit_history.h"
#include "host/host_messages.h"
#include "host_registry.h"
#include "unit/live_preview_fixture.h"

using namespace live_preview;

namespace {

const char CTRL_Z_KEY[] = "\x1a";
const char CTRL_Y_KEY[] = "\x19";

/* An edit as the user makes it: keys typed (WM_CHAR), a command broadcast
 * by the host, or a middle click on the element. */
struct Edit {
    const char* keys;    /* NULL unless keys */
    const char* command; /* NULL unless a command: word and argument */
    bool middleClick;
};

Edit keys(const char* typed) { return {typed, NULL, false}; }
Edit command(const char* text) { return {NULL, text, false}; }

const Edit edits[] = {
    keys("1r+"), keys("+"), keys("2g-"), keys("3b+"), keys("4r+"), keys("1*"), keys("/"), keys("1c"),
    keys("n"), keys("3n"), keys("4n"), keys("s"), keys("t"), keys("tt"), keys("l"), keys("p"), keys("i"),
    keys("o"), keys("f"), keys(" "), keys(CTRL_Z_KEY), keys(CTRL_Z_KEY), keys(CTRL_Y_KEY),
    command(COMMAND_SET_APPEARANCE " Raised Gradient Diagonal Bevel2 Interlaced"),
    command(COMMAND_SET_APPEARANCE " ParentRelative"),
    command(COMMAND_SET_APPEARANCE " Sunken Pyramid"),
    command(COMMAND_TOGGLE_INTERLACED),
    command(COMMAND_TOGGLE_BORDER),
    command(COMMAND_SET_BORDER_WIDTH " 2"),
    command(COMMAND_SET_COLOR_1 " #102030"),
    command(COMMAND_SET_COLOR_2 " #c0ffee"),
    command(COMMAND_SET_COLOR_3 " #ff0000"),
    command(COMMAND_SET_COLOR_4 " #00ff00"),
    command(COMMAND_SET_MARGIN_WIDTH " 3"),
    command(COMMAND_SET_HANDLE_HEIGHT " 8"),
    command(COMMAND_SET_FONT " Verdana"),
    command(COMMAND_SET_PRESET_FONT " snap"),
    command(COMMAND_SET_FONT_HEIGHT " 15"),
    command(COMMAND_SET_FONT_WEIGHT " Bold"),
    command(COMMAND_TOGGLE_TEXT_SHADOW),
    command(COMMAND_SET_ALIGNMENT " Right"),
    command(COMMAND_CLONE " WindowTitleUnfocus"),
    command(COMMAND_CLONE " WindowHandleFocus"),
    command(COMMAND_UNDO),
    command(COMMAND_REDO),
    command(COMMAND_SET_GLYPH_SIZE " 7"),
    command(COMMAND_SET_GLYPH_SIZE " 9"),
    {NULL, NULL, true},
};

std::string editName(const Edit& edit)
{
    if (edit.middleClick)
        return "a middle click";
    if (edit.command)
        return std::string("@Vantiglaze ") + edit.command;
    std::string name = "keys \"";
    for (const char* key = edit.keys; *key; key++)
        name += *key == CTRL_Z_KEY[0] ? std::string("Ctrl+Z") : *key == CTRL_Y_KEY[0] ? std::string("Ctrl+Y")
                                                                                        : std::string(1, *key);
    return name + "\"";
}

/* Where the followers draw their leaders: every element but the title bars
 * without a background of its own, the labels shadowed, and no title
 * margin, so that a label's shadow reaches one row past its title bar. */
void makeFollowersShowTheirLeaders(void)
{
    for (int id = 0; id < ELEMENT_COUNT; id++)
        if (!elementRows[id].title)
            makeParentRelative(&elementStyles[id]);
    ElementStyle* title = &elementStyles[WindowTitleFocus];
    title->marginWidth = 0;
    setElementTexture(title, TEXTURE_DIAGONAL);
    title->colorTo = RGB(250, 240, 10);
    title->bevelStyle = BEVEL_RAISED;
    setElementTexture(&elementStyles[WindowTitleUnfocus], TEXTURE_VERTICAL);
    elementStyles[WindowTitleUnfocus].colorTo = RGB(5, 5, 90);
    ElementStyle* label = &elementStyles[WindowLabelFocus];
    label->textShadow = true;
    label->fontHeight = 16;
    label->fontWeight = FONT_WEIGHT_BOLD;
    copyText(styleGlobals.styleName, sizeof styleGlobals.styleName, "|||___gjpqy|||___");
}

struct StartingStyle {
    const char* name;
    void (*make)(void);
    bool shaded;
};

const StartingStyle startingStyles[] = {
    {"each element its own colour", [] {}, false},
    {"followers showing their leaders", makeFollowersShowTheirLeaders, false},
    {"followers showing their leaders, the panel folded", makeFollowersShowTheirLeaders, true},
};

class PartialRepaint : public LivePreview {
protected:
    void SetUp() override
    {
        LivePreview::SetUp();
        SendMessageA(GetBBWnd(), MSG_HOST_REGISTER, (WPARAM)window, (LPARAM)hostMessageList);
        updateShadowColors(); /* as a load leaves them */
        applyLayout();
        pumpMessages();
    }

    void start(const StartingStyle& style)
    {
        style.make();
        pluginSettings.shaded = style.shaded;
        updateShadowColors();
        forgetEditHistory();
        applyLayout();
        pumpMessages();
    }

    void broadcast(const std::string& text) { hostBroadcast((std::string(COMMAND_PREFIX " ") + text).c_str()); }

    void select(ElementId id)
    {
        broadcast(std::string(COMMAND_SELECT " ") + elementKeyPrefix(id));
        ASSERT_EQ(elementStyle(id), editorState.selected);
    }

    void make(const Edit& edit, ElementId id)
    {
        if (edit.keys)
            type(edit.keys);
        else if (edit.command)
            broadcast(edit.command);
        else {
            send(WM_MBUTTONDOWN, pointOf(id));
            send(WM_MBUTTONUP, pointOf(id));
        }
    }

    /* A point of the element: a title bar's corner, which its buttons
     * leave free while it has a margin (without one, the click selects the
     * first button, which is an edit all the same). */
    POINT pointOf(ElementId id)
    {
        RECT rects[ELEMENT_RECTS_MAX];
        elementRectsOf(&previewGeometry, id, rects);
        if (elementRows[id].title) {
            POINT corner = {rects[0].left, rects[0].top};
            return corner;
        }
        return centerOf(rects[0]);
    }

    /* The window as it shows itself after its pending paints, against a
     * paint of the whole window in a new bitmap, pixel by pixel inside its
     * shape; the first pixel that differs is named. */
    ::testing::AssertionResult showsAWholePaint(std::vector<unsigned int>* shownNow = NULL)
    {
        int width = 0, height = 0;
        std::vector<unsigned int> shown = shownPixels(window, &width, &height);
        if (shownNow)
            *shownNow = shown;
        PaintState state = currentPaintState();
        WindowPicture whole = {};
        if (!paintWindowPicture(&state, &whole))
            return ::testing::AssertionFailure() << "no picture of a whole paint";
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        if (width != whole.width || height != whole.height)
            result = ::testing::AssertionFailure() << "the window is " << width << " x " << height
                                                   << ", its layout " << whole.width << " x " << whole.height;
        for (int y = 0; y < height && result; y++)
            for (int x = 0; x < width && result; x++) {
                const unsigned char* pixel = whole.rgba + ((size_t)y * width + x) * 4;
                COLORREF expected = RGB(pixel[0], pixel[1], pixel[2]);
                if (pixel[3] != 0 && shown[(size_t)y * width + x] != expected)
                    result = ::testing::AssertionFailure()
                             << "at (" << x << ", " << y << ") the window shows 0x" << std::hex
                             << shown[(size_t)y * width + x] << ", a whole paint 0x" << expected;
            }
        freeWindowPicture(&whole);
        return result;
    }
};

} // namespace

TEST_F(PartialRepaint, EveryEditOnEveryElementShowsWhatAWholePaintShows)
{
    for (const StartingStyle& style : startingStyles)
        for (int id = 0; id < ELEMENT_COUNT; id++) {
            SCOPED_TRACE(std::string(style.name) + ", " + elementKeyPrefix((ElementId)id));
            resetRenderStyle();
            elementStyles[WindowTitleFocus].marginWidth = TITLE_MARGIN;
            start(style);
            std::vector<unsigned int> before, after;
            ASSERT_TRUE(showsAWholePaint(&before)) << "as it starts";
            int shownEdits = 0;
            for (const Edit& edit : edits) {
                select((ElementId)id);
                make(edit, (ElementId)id);
                ASSERT_TRUE(showsAWholePaint(&after)) << "after " << editName(edit);
                shownEdits += after != before;
                before.swap(after);
            }
            EXPECT_GT(shownEdits, 0) << "the edits changed what the window shows";
        }
}

namespace {

/* The part of the window to be painted, as a list of its rectangles' areas
 * would not show: compared as regions. */
::testing::AssertionResult invalidIs(HWND window, HRGN expected)
{
    HRGN invalid = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(window, invalid, FALSE);
    bool same = EqualRgn(invalid, expected) != FALSE;
    RECT shown, wanted;
    GetRgnBox(invalid, &shown);
    GetRgnBox(expected, &wanted);
    DeleteObject(invalid);
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "invalid within (" << shown.left << ", " << shown.top << ", "
                                         << shown.right << ", " << shown.bottom << "), expected within ("
                                         << wanted.left << ", " << wanted.top << ", " << wanted.right << ", "
                                         << wanted.bottom << ")";
}

void addRect(HRGN region, const RECT& rect)
{
    HRGN part = CreateRectRgnIndirect(&rect);
    CombineRgn(region, region, part, RGN_OR);
    DeleteObject(part);
}

/* A label's rectangle and the row below it, where its shadow may reach. */
RECT withShadowRow(const RECT& label)
{
    RECT rect = {label.left, label.top, label.right + 1, label.bottom + 1};
    return rect;
}

} // namespace

/* A colour of one element, set by the command a menu item sends: what is to
 * be painted is where that element shows, and where the elements that show
 * its look show; no more. While every element but the title bars is
 * parent-relative, a title's colour shows in its handle, its grips and its
 * label's shadow, which reaches one row past the title bar; a handle's in
 * nothing else, as the grips show the title's. A label's colour does not
 * change the other label, which takes only its font. */
namespace {

struct Repainted {
    ElementId element;
    std::vector<RECT> rects;
};

/* Each element alone, while every element has a background of its own. */
std::vector<Repainted> ownRectsAlone(const PreviewGeometry& g)
{
    const std::vector<RECT> focusedButtons(g.buttonRect, g.buttonRect + BUTTON_COUNT);
    const std::vector<RECT> unfocusedButtons(g.buttonRect + BUTTON_COUNT, g.buttonRect + 2 * BUTTON_COUNT);
    return {
        {WindowTitleFocus, {g.titleRect[0]}},
        {WindowLabelFocus, {withShadowRow(g.labelRect[0])}},
        {WindowHandleFocus, {g.handleRect[0]}},
        {WindowGripFocus, {g.gripRect[GRIP_FOCUSED_LEFT], g.gripRect[GRIP_FOCUSED_RIGHT]}},
        {WindowButtonFocus, focusedButtons},
        {WindowButtonPressed, focusedButtons},
        {WindowTitleUnfocus, {g.titleRect[1]}},
        {WindowLabelUnfocus, {withShadowRow(g.labelRect[1])}},
        {WindowHandleUnfocus, {g.handleRect[1]}},
        {WindowGripUnfocus, {g.gripRect[GRIP_UNFOCUSED_LEFT], g.gripRect[GRIP_UNFOCUSED_RIGHT]}},
        {WindowButtonUnfocus, unfocusedButtons},
    };
}

/* While every element but the title bars is parent-relative. */
std::vector<Repainted> withFollowers(const PreviewGeometry& g)
{
    return {
        {WindowTitleFocus,
         {g.titleRect[0], withShadowRow(g.labelRect[0]), g.handleRect[0], g.gripRect[GRIP_FOCUSED_LEFT],
          g.gripRect[GRIP_FOCUSED_RIGHT]}},
        {WindowHandleFocus, {g.handleRect[0]}},
        {WindowTitleUnfocus,
         {g.titleRect[1], withShadowRow(g.labelRect[1]), g.handleRect[1], g.gripRect[GRIP_UNFOCUSED_LEFT],
          g.gripRect[GRIP_UNFOCUSED_RIGHT]}},
    };
}

} // namespace

TEST_F(PartialRepaint, AColourRepaintsTheElementAndWhereItsLookShows)
{
    for (int followers = 0; followers <= 1; followers++) {
        if (followers)
            start(startingStyles[1]);
        std::vector<Repainted> cases = followers ? withFollowers(previewGeometry) : ownRectsAlone(previewGeometry);
        for (const Repainted& c : cases) {
            SCOPED_TRACE(std::string(elementKeyPrefix(c.element)) + (followers ? ", followers parent-relative" : ""));
            select(c.element);
            pumpMessages();
            ASSERT_FALSE(invalid());
            broadcast(followers ? COMMAND_SET_COLOR_1 " #654321" : COMMAND_SET_COLOR_1 " #123456");
            HRGN expected = CreateRectRgn(0, 0, 0, 0);
            for (const RECT& rect : c.rects)
                addRect(expected, rect);
            EXPECT_TRUE(invalidIs(window, expected));
            DeleteObject(expected);
            EXPECT_TRUE(showsAWholePaint());
        }
    }
}

/* The font of the focused label is both labels': its face, height, weight,
 * alignment and shadow repaint both, and nothing else. */
TEST_F(PartialRepaint, TheLabelFontRepaintsBothLabels)
{
    const PreviewGeometry& g = previewGeometry;
    const char* const commands[] = {COMMAND_SET_FONT " Verdana", COMMAND_SET_FONT_WEIGHT " Bold",
                                    COMMAND_SET_ALIGNMENT " Right", COMMAND_TOGGLE_TEXT_SHADOW};
    select(WindowLabelUnfocus);
    for (const char* text : commands) {
        SCOPED_TRACE(text);
        pumpMessages();
        broadcast(text);
        HRGN expected = CreateRectRgn(0, 0, 0, 0);
        addRect(expected, withShadowRow(g.labelRect[0]));
        addRect(expected, withShadowRow(g.labelRect[1]));
        EXPECT_TRUE(invalidIs(window, expected));
        DeleteObject(expected);
        EXPECT_TRUE(showsAWholePaint());
    }
}

/* A change that changes nothing repaints nothing; one of the window's size
 * (a border width), of its state (a toggle) or of the glyphs repaints all
 * of it. */
TEST_F(PartialRepaint, WhatIsNoEditOfOneElementRepaintsTheWholeWindowOrNothing)
{
    enum Repainted { NOTHING, A_PART, ALL };
    const struct {
        const char* command;
        Repainted repainted;
    } cases[] = {
        {COMMAND_SET_COLOR_1 " #123456", A_PART},
        {COMMAND_SET_COLOR_1 " #123456", NOTHING},
        {COMMAND_SET_BORDER_WIDTH " 3", ALL},
        {COMMAND_TOGGLE_STICKY, ALL},
        {COMMAND_TOGGLE_STICKY, ALL},
        {COMMAND_SET_GLYPH_SIZE " 7", ALL},
        {COMMAND_SET_GLYPH_SIZE " 9", ALL},
    };
    select(WindowHandleFocus);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        pumpMessages();
        broadcast(c.command);
        RECT all = {0, 0, previewGeometry.windowWidth, previewGeometry.windowHeight};
        HRGN whole = CreateRectRgnIndirect(&all);
        HRGN none = CreateRectRgn(0, 0, 0, 0);
        if (c.repainted == ALL) {
            EXPECT_TRUE(invalidIs(window, whole));
        }
        if (c.repainted == NOTHING) {
            EXPECT_TRUE(invalidIs(window, none));
        }
        if (c.repainted == A_PART) {
            EXPECT_TRUE(invalid());
            EXPECT_FALSE(invalidIs(window, whole));
        }
        DeleteObject(whole);
        DeleteObject(none);
        EXPECT_TRUE(showsAWholePaint());
    }
}

/* A paint shows the records as they are, whatever was invalidated: what
 * changed since the last paint is painted with what the platform asked
 * for. What did not change is not drawn again: a mark drawn on the window
 * from outside stays. */
TEST_F(PartialRepaint, APaintShowsEveryChangeSinceTheLastAndDrawsNothingElse)
{
    pumpMessages();
    const RECT& focusedHandle = previewGeometry.handleRect[PREVIEW_FOCUSED];
    HDC windowDc = GetDC(window);
    RECT mark = {focusedHandle.left, focusedHandle.top, focusedHandle.left + 3, focusedHandle.top + 1};
    HBRUSH white = (HBRUSH)GetStockObject(WHITE_BRUSH);
    FillRect(windowDc, &mark, white);
    ReleaseDC(window, windowDc);

    elementStyles[WindowHandleUnfocus].color = RGB(1, 2, 250);
    elementStyles[WindowHandleUnfocus].colorTo = RGB(1, 2, 250);
    RECT corner = {0, 0, 5, 5};
    InvalidateRect(window, &corner, FALSE);
    UpdateWindow(window);
    POINT unfocusedHandle = centerOf(previewGeometry.handleRect[PREVIEW_UNFOCUSED]);
    EXPECT_EQ(RGB(1, 2, 250), screenPixel(unfocusedHandle)) << "the change is shown";
    POINT marked = {mark.left, mark.top};
    EXPECT_EQ(RGB(255, 255, 255), screenPixel(marked)) << "the unchanged focused handle is not drawn again";

    InvalidateRect(window, NULL, FALSE);
    EXPECT_TRUE(showsAWholePaint()) << "a whole paint draws over the mark";
}
