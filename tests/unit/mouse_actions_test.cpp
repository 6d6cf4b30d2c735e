/* Hit testing and the mouse, on the real preview window: presses select,
 * the focused buttons act on their release, the labels shade on a double
 * click and drag the window, the middle button cycles textures or flashes a
 * task, the right button opens the menus. Alt and Ctrl are real key states. */
#include <gtest/gtest.h>

#include "host_menu.h"
#include "host_replay.h"
#include "host_services.h"
#include "log_lines.h"
#include "test_windows.h"
#include "import_patch.h"
#include "unit/live_preview_fixture.h"

using namespace live_preview;

namespace {

class MouseActions : public LivePreview {
protected:
    void poisonSelection(void)
    {
        editorState.hitArea = 77;
        editorState.selected = elementStyle(WindowGripUnfocus);
    }
    ElementStyle* record(ElementId id) { return elementStyle(id); }
    std::string selectedName(void)
    {
        ElementId id = elementIdOf(editorState.selected);
        return id == ELEMENT_COUNT ? "none" : elementKeyPrefix((ElementId)(id));
    }
    /* Moves the window (the non-client points are taken relative to it). */
    void moveWindowTo(int x, int y)
    {
        SetWindowPos(window, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_EQ(x, pluginSettings.x);
        ASSERT_EQ(y, pluginSettings.y);
    }
};

// Stands for no element in the tables. The hit test passes it to elementStyle and expects the same
// value that an empty selection has.
enum { NONE = ELEMENT_COUNT };

// One point with its results without and with Alt. Where Alt makes no difference both are written
// out all the same, so an unwanted effect of the key is caught too.
struct HitCase {
    const char* name;
    POINT point;
    int area, altArea;
    int element, altElement;
};

} // namespace

/* Every area, with and without Alt, through the right press (which runs
 * the hit test and nothing else). Buttons and labels lie on their title
 * bars and win over them. */
TEST_F(MouseActions, HitTestFindsEveryAreaWithAndWithoutAlt)
{
    // The points come from the layout in use and not from fixed numbers, so the table stays right
    // when sizes change.
    const PreviewGeometry& g = geometry();
    std::vector<HitCase> cases;
    // Buttons count from 1 and the areas are built on that number. For n = 2 the focused button is
    // area 2, or 32 with Alt, and the unfocused one is area 12 either way.
    for (int n = 1; n <= BUTTON_COUNT; n++) {
        cases.push_back({"focused button", focusedButton(n), n, 30 + n, WindowButtonFocus, WindowButtonPressed});
        cases.push_back({"unfocused button", unfocusedButton(n), 10 + n, 10 + n, WindowButtonUnfocus,
                         WindowButtonUnfocus});
    }
    // Index 0 holds button 1, so its areas are 1 and 31.
    const RECT& firstButton = g.buttonRect[0];
    POINT buttonCorner = {firstButton.left, firstButton.top};
    // The right and bottom of a RECT lie just outside it, so the last pixel that belongs to the
    // button is one less in both directions.
    POINT buttonLastPixel = {firstButton.right - 1, firstButton.bottom - 1};
    // The first pixel past the button, which must already count as title bar. Together with the
    // point above it pins the edge to a single pixel.
    POINT afterButton = {firstButton.right, firstButton.top};
    POINT labelLeft = {g.labelRect[0].left, g.labelRect[0].top};
    // One pixel left of the label's first column. This pair fixes the left edge as the previous
    // pair fixed the button's right edge.
    POINT beforeLabel = {g.labelRect[0].left - 1, g.labelRect[0].top};
    cases.push_back({"button corner", buttonCorner, 1, 31, WindowButtonFocus, WindowButtonPressed});
    cases.push_back({"button's last pixel", buttonLastPixel, 1, 31, WindowButtonFocus, WindowButtonPressed});
    cases.push_back({"between buttons", afterButton, 10, 10, WindowTitleFocus, WindowTitleFocus});
    // Alt reaches through a label to the title bar under it: 7 becomes 10 here, and 17 becomes 20
    // for the unfocused window.
    cases.push_back({"focused label", label(PREVIEW_FOCUSED), 7, 10, WindowLabelFocus, WindowTitleFocus});
    cases.push_back({"label's left edge", labelLeft, 7, 10, WindowLabelFocus, WindowTitleFocus});
    cases.push_back({"before the label", beforeLabel, 10, 10, WindowTitleFocus, WindowTitleFocus});
    cases.push_back({"unfocused label", label(PREVIEW_UNFOCUSED), 17, 20, WindowLabelUnfocus, WindowTitleUnfocus});
    cases.push_back({"focused title", titleOnly(PREVIEW_FOCUSED), 10, 10, WindowTitleFocus, WindowTitleFocus});
    cases.push_back({"unfocused title", titleOnly(PREVIEW_UNFOCUSED), 20, 20, WindowTitleUnfocus, WindowTitleUnfocus});
    // Left and right grip of one window share an area and a record, so they are told apart only by
    // their rectangles.
    const GripIndex grips[] = {GRIP_FOCUSED_LEFT, GRIP_FOCUSED_RIGHT, GRIP_UNFOCUSED_LEFT, GRIP_UNFOCUSED_RIGHT};
    for (GripIndex grip : grips) {
        bool focused = grip == GRIP_FOCUSED_LEFT || grip == GRIP_FOCUSED_RIGHT;
        // Areas of the unfocused window are those of the focused one plus ten, as with 7 and 17
        // for the labels or 9 and 19 for the handles.
        int area = focused ? 8 : 18;
        int element = focused ? WindowGripFocus : WindowGripUnfocus;
        cases.push_back({"grip", centerOf(g.gripRect[grip]), area, area, element, element});
    }
    cases.push_back({"focused handle", centerOf(g.handleRect[0]), 9, 9, WindowHandleFocus, WindowHandleFocus});
    cases.push_back({"unfocused handle", centerOf(g.handleRect[1]), 19, 19, WindowHandleUnfocus,
                     WindowHandleUnfocus});
    // The panel is an area without an element: it is hit, so a click can turn its pages, but the
    // selection becomes empty.
    cases.push_back({"information panel", infoPanel(), 99, 99, NONE, NONE});
    // Lies just below the focused handle, inside the window but on no part of either preview.
    POINT gap = {200, g.handleRect[0].bottom + 1};
    // Negative coordinates have to survive being packed into the message. Read as unsigned they
    // would become large positive ones.
    POINT outside = {-3, -3};
    // The width itself is the first column outside the window, the same half-open rule as for the
    // rectangles.
    POINT rightOfWindow = {g.windowWidth, 5};
    cases.push_back({"gap", gap, 0, 0, NONE, NONE});
    cases.push_back({"outside", outside, 0, 0, NONE, NONE});
    cases.push_back({"right of the window", rightOfWindow, 0, 0, NONE, NONE});

    // The complete table runs once without and once with the key, so each point is tried both ways
    // on the same layout.
    for (bool alt : {false, true}) {
        // An empty pointer means that no key is pressed. The key is released when the pointer goes
        // out of scope at the end of each pass.
        std::unique_ptr<HeldKey> held(alt ? new HeldKey(VK_MENU) : NULL);
        // Makes sure that the keyboard really is in the intended state. Otherwise a key stuck from
        // elsewhere would show up as dozens of wrong areas.
        ASSERT_EQ(alt, keyIsDown(VK_MENU));
        for (size_t i = 0; i < cases.size(); i++) {
            const HitCase& c = cases[i];
            // Without this an area expected to be 0 could pass merely because the press wrote
            // nothing after an earlier 0.
            poisonSelection();
            // Only the press is sent. A release would open a menu and clear the area before it
            // could be looked at.
            send(WM_RBUTTONDOWN, c.point);
            EXPECT_EQ(alt ? c.altArea : c.area, editorState.hitArea)
                << c.name << " (case " << i << ")" << (alt ? " with Alt" : "");
            EXPECT_EQ(elementStyle((ElementId)(alt ? c.altElement : c.element)), editorState.selected)
                << c.name << " (case " << i << ")" << (alt ? " with Alt" : "") << ": " << selectedName();
        }
    }
}

/* A press that changes the selection names the element now selected, or
 * says that none is; a press that leaves it as it was says nothing. Every
 * press that selects does it: left, right and middle, and the caption hit
 * of a label. (No release follows the presses: the focused buttons would
 * act on it.) */
TEST_F(MouseActions, APressThatChangesTheSelectionSaysWhich)
{
    // The rows below form one sequence: whether a press is silent depends on the selection that
    // the row before left behind.
    const PreviewGeometry& g = geometry();
    POINT outside = {-3, -3};
    POINT grip = centerOf(g.gripRect[GRIP_UNFOCUSED_RIGHT]);
    // A NULL in said means silence. The second focused button is silent because all focused
    // buttons share one record, and the title bar because Alt on the label has just selected it.
    // The panel is silent because nothing was selected before it either.
    struct { const char* name; UINT message; POINT point; bool alt; const char* said; } cases[] = {
        {"the focused handle",        WM_LBUTTONDOWN, centerOf(g.handleRect[0]), false,
         "Vantiglaze -> Selected: window.handle.focus"},
        {"the same again",            WM_LBUTTONDOWN, centerOf(g.handleRect[0]), false, NULL},
        {"a focused button",          WM_LBUTTONDOWN, focusedButton(4),          false,
         "Vantiglaze -> Selected: window.button.focus"},
        {"another focused button",    WM_LBUTTONDOWN, focusedButton(6),          false, NULL},
        {"a focused button with Alt", WM_LBUTTONDOWN, focusedButton(4),          true,
         "Vantiglaze -> Selected: window.button.pressed"},
        {"the label with Alt",        WM_RBUTTONDOWN, label(PREVIEW_FOCUSED),    true,
         "Vantiglaze -> Selected: window.title.focus"},
        {"the title bar itself",      WM_RBUTTONDOWN, titleOnly(PREVIEW_FOCUSED), false, NULL},
        {"the unfocused label",       WM_RBUTTONDOWN, label(PREVIEW_UNFOCUSED),  false,
         "Vantiglaze -> Selected: window.label.unfocus"},
        {"a grip, by the middle",     WM_MBUTTONDOWN, grip,                      false,
         "Vantiglaze -> Selected: window.grip.unfocus"},
        {"nothing",                   WM_LBUTTONDOWN, outside,                   false, "Vantiglaze -> Nothing selected"},
        {"nothing again",             WM_RBUTTONDOWN, outside,                   false, NULL},
        {"the information panel",     WM_LBUTTONDOWN, infoPanel(),               false, NULL},
        {"the unfocused title",       WM_MBUTTONDOWN, titleOnly(PREVIEW_UNFOCUSED), false,
         "Vantiglaze -> Selected: window.title.unfocus"},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        // The real cursor is put on the point as well, so that a pointer resting elsewhere doesn't
        // count as having left the window.
        cursorTo(cases[i].point);
        std::unique_ptr<HeldKey> alt(cases[i].alt ? new HeldKey(VK_MENU) : NULL);
        // Cleared after the cursor has moved and just before the press, so that only the texts of
        // this press are compared.
        hostClearStatusTexts();
        send(cases[i].message, cases[i].point);
        // Compared as a list of none or one, so a second text or a repeated one fails as well as a
        // missing one.
        std::vector<std::string> said;
        if (cases[i].said)
            said.push_back(cases[i].said);
        EXPECT_EQ(said, hostStatusTexts()) << cases[i].name << " (case " << i << ")";
    }

    /* With Ctrl the right press keeps the selection, and says nothing. */
    HeldKey ctrl(VK_CONTROL);
    hostClearStatusTexts();
    // The selection is still window.title.unfocus from the last row, so without Ctrl this press
    // would announce window.button.focus.
    send(WM_RBUTTONDOWN, focusedButton(2));
    EXPECT_TRUE(hostStatusTexts().empty());
}

/* The label a press drags the window by is selected by the caption hit,
 * which says it once, however often the system asks while the button is
 * held. */
TEST_F(MouseActions, TheCaptionHitSaysTheLabelItSelectsOnce)
{
    cursorTo(label(PREVIEW_FOCUSED));
    settlePointer();
    // Real input is needed here, because the caption hit depends on the left button being down and
    // a sent message doesn't change that state.
    sendInputs({buttonInput(MOUSEEVENTF_LEFTDOWN)});
    // Only the first question changes the selection. The other two find the label already selected
    // and must keep silent.
    for (int ask = 0; ask < 3; ask++)
        EXPECT_EQ(HTCAPTION, SendMessageA(window, WM_NCHITTEST, 0, 0));
    // The button has to come up again here, or the tests that follow would run with it held.
    sendInputs({buttonInput(MOUSEEVENTF_LEFTUP)});
    // The real press and release left messages in the queue. Handled later, they would act as a
    // click that no test asked for.
    discardMouseMessages();
    EXPECT_EQ(std::vector<std::string>({"Vantiglaze -> Selected: window.label.focus"}), hostStatusTexts());
}

TEST_F(MouseActions, AFoldedPanelIsNeverHit)
{
    // Taken before the window is folded, while the panel still has a place. Afterwards the same
    // point must hit nothing.
    POINT panel = infoPanel();
    pluginSettings.shaded = true;
    // The setting alone moves nothing; the rectangles follow only with a new layout.
    applyLayout();
    // The title takes rows 0 to titleHeight - 1, so this is the first row below it.
    POINT underTitle = {200, geometry().titleHeight};
    send(WM_RBUTTONDOWN, panel);
    EXPECT_EQ(HIT_NONE, editorState.hitArea);
    send(WM_RBUTTONDOWN, underTitle);
    EXPECT_EQ(HIT_FOCUSED_HANDLE, editorState.hitArea) << "the handle follows the title directly";
}

TEST_F(MouseActions, ARightPressWithCtrlKeepsTheSelection)
{
    // Selects the label first, so that there is something for Ctrl to keep.
    send(WM_RBUTTONDOWN, label(PREVIEW_FOCUSED));
    HeldKey ctrl(VK_CONTROL);
    send(WM_RBUTTONDOWN, focusedButton(2));
    // The area is cleared although the selection stays. The release therefore finds no element and
    // opens the main menu.
    EXPECT_EQ(HIT_NONE, editorState.hitArea);
    EXPECT_EQ(record(WindowLabelFocus), editorState.selected);
}

/* The press shows the focused button down in the pressed record's glyph
 * colour; the release (here cancelled with Ctrl) shows it up again. */
TEST_F(MouseActions, APressedFocusedButtonShowsPressedUntilItsRelease)
{
    // Blue and red are far apart and each belongs to one record, so a single pixel tells which of
    // the two drew the glyph.
    record(WindowButtonFocus)->picColor = RGB(0, 0, 255);
    record(WindowButtonPressed)->picColor = RGB(255, 0, 0);
    POINT center = focusedButton(1);
    POINT glyphPixel = {center.x - 3, center.y - 3}; /* the hourglass's top line */
    // The records were changed directly, which doesn't draw anything, so the window is painted
    // again before the first look.
    repaintPreview();
    EXPECT_EQ(RGB(0, 0, 255), screenPixel(glyphPixel));

    cursorTo(center);
    // Button 1 shades the window when it is released. Cancelling that keeps the layout, so the
    // same pixel can be read again afterwards.
    HeldKey ctrl(VK_CONTROL); /* read at the release only */
    send(WM_LBUTTONDOWN, center);
    EXPECT_EQ(1, editorState.hitArea);
    // The selection is the focused button's record although the pressed one supplies the look.
    // Only Alt selects the pressed record.
    EXPECT_EQ(record(WindowButtonFocus), editorState.selected);
    EXPECT_EQ(RGB(255, 0, 0), screenPixel(glyphPixel));

    send(WM_LBUTTONUP, center);
    EXPECT_EQ(RGB(0, 0, 255), screenPixel(glyphPixel));
    EXPECT_FALSE(pluginSettings.shaded);
}

TEST_F(MouseActions, AltSelectsThePressedButtonWithoutItsAction)
{
    // Button 3 toggles always on top, which leaves a setting that can be checked.
    POINT button = focusedButton(3);
    cursorTo(button);
    {
        // Alt is held for the press alone. The release below comes without it, so what suppresses
        // the action must be the area remembered from the press.
        HeldKey alt(VK_MENU);
        send(WM_LBUTTONDOWN, button);
    }
    // 30 + 3, the area of button 3 with Alt.
    EXPECT_EQ(33, editorState.hitArea);
    EXPECT_EQ(record(WindowButtonPressed), editorState.selected);
    send(WM_LBUTTONUP, button);
    EXPECT_FALSE(pluginSettings.alwaysOnTop);
    EXPECT_EQ(std::vector<std::string>({"Vantiglaze -> Selected: window.button.pressed"}), hostStatusTexts())
        << "no toggle's text";
    // The release clears the area but not the selection, so the pressed record stays open for
    // editing.
    EXPECT_EQ(HIT_NONE, editorState.hitArea);
    EXPECT_EQ(record(WindowButtonPressed), editorState.selected);
}

TEST_F(MouseActions, CtrlAtTheReleaseCancelsThePress)
{
    POINT button = focusedButton(1);
    cursorTo(button);
    {
        HeldKey ctrl(VK_CONTROL);
        send(WM_LBUTTONDOWN, button);
        ASSERT_EQ(1, editorState.hitArea);
        UpdateWindow(window); /* the button is shown held down */
        send(WM_LBUTTONUP, button);
    }
    EXPECT_FALSE(pluginSettings.shaded);
    EXPECT_EQ(std::vector<std::string>({"Vantiglaze -> Selected: window.button.focus"}), hostStatusTexts())
        << "no toggle's text";
    EXPECT_EQ(HIT_NONE, editorState.hitArea);
    EXPECT_EQ(record(WindowButtonFocus), editorState.selected) << "the press still selected it";
    EXPECT_TRUE(invalid());
}

TEST_F(MouseActions, ThePressDecidesWhereverTheButtonComesUp)
{
    cursorTo(focusedButton(2));
    send(WM_LBUTTONDOWN, focusedButton(2));
    // Released on the label of the other window, yet button 2 acts, because the release goes by
    // the area stored at the press and not by its own point.
    send(WM_LBUTTONUP, label(PREVIEW_UNFOCUSED));
    EXPECT_TRUE(pluginSettings.sticky);

    /* Released over a button it was not pressed on: the press's area was the label. */
    cursorTo(label(PREVIEW_FOCUSED));
    send(WM_LBUTTONDOWN, label(PREVIEW_FOCUSED));
    // The other way round: the release is over button 1, but the stored area is the label's, and
    // that has no action on release.
    send(WM_LBUTTONUP, focusedButton(1));
    EXPECT_FALSE(pluginSettings.shaded);
    // The second click adds only its selection. A text about shading here would mean that the
    // release looked at its own position.
    std::vector<std::string> said = {"Vantiglaze -> Selected: window.button.focus",
                                     "Vantiglaze -> Window pinned! (sticky)",
                                     "Vantiglaze -> Selected: window.label.focus"};
    EXPECT_EQ(said, hostStatusTexts());
}

TEST_F(MouseActions, UnfocusedButtonsOnlySelect)
{
    // The six buttons share one record, so the first click changes the selection and the other
    // five find it unchanged. That is why a single text is expected below.
    for (int n = 1; n <= BUTTON_COUNT; n++)
        leftClick(unfocusedButton(n));
    EXPECT_EQ(std::vector<std::string>({"Vantiglaze -> Selected: window.button.unfocus"}), hostStatusTexts())
        << "said once, and no toggle's text";
    // A click that worked like one on a focused button could also have hidden the window, which
    // would leave the texts alone.
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(record(WindowButtonUnfocus), editorState.selected);
}

TEST_F(MouseActions, AReleaseOverThePanelTurnsToTheNextPage)
{
    const int expected[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    for (const int* pages : expected) {
        editorState.infoPage = pages[0];
        UpdateWindow(window); /* the window shows that page */
        leftClick(infoPanel());
        EXPECT_EQ(pages[1], editorState.infoPage) << "from page " << pages[0];
        EXPECT_EQ(NULL, editorState.selected);
        EXPECT_TRUE(invalid());
    }
    /* Cancelled with Ctrl, the page stays. */
    cursorTo(infoPanel());
    HeldKey ctrl(VK_CONTROL);
    send(WM_LBUTTONDOWN, infoPanel());
    ASSERT_EQ(HIT_INFO_PANEL, editorState.hitArea);
    send(WM_LBUTTONUP, infoPanel());
    EXPECT_EQ(1, editorState.infoPage);
}

/* The wheel leaves the pages alone while an element is selected; a click
 * on the panel selects none, and then the wheel turns them. */
TEST_F(MouseActions, AClickOnThePanelLetsTheWheelTurnThePages)
{
    ASSERT_FALSE(pluginSettings.shaded);
    // An unfocused button is used because clicking it selects an element and does nothing else.
    leftClick(unfocusedButton(1));
    ASSERT_EQ(record(WindowButtonUnfocus), editorState.selected);
    editorState.infoPage = 2;
    // The upper word is the signed distance turned, and -120 is one notch towards the user. The
    // cast keeps the sign bits while the value is packed.
    SendMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-120), 0);
    EXPECT_EQ(2, editorState.infoPage) << "the wheel turned a page with an element selected";
    // One click does two things: it empties the selection and, at its release, turns page 2 to
    // page 3. Both are checked before the wheel is tried again.
    leftClick(infoPanel());
    ASSERT_EQ(NULL, editorState.selected);
    ASSERT_EQ(3, editorState.infoPage);
    SendMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-120), 0);
    EXPECT_EQ(4, editorState.infoPage);
}

/* The second press of a double click arrives as a double-click message,
 * which only looks at the labels; its release finds no press to act on. */
TEST_F(MouseActions, ADoubleClickOnAButtonActsOnce)
{
    // The four messages below are the order in which Windows reports a double click: the second
    // press is replaced by WM_LBUTTONDBLCLK, but its release is an ordinary one.
    POINT button = focusedButton(1);
    cursorTo(button);
    send(WM_LBUTTONDOWN, button);
    send(WM_LBUTTONUP, button);
    send(WM_LBUTTONDBLCLK, button);
    send(WM_LBUTTONUP, button);
    // Shading is a toggle, so a second action would have switched it back and this would be false.
    EXPECT_TRUE(pluginSettings.shaded);
    std::vector<std::string> said = {"Vantiglaze -> Selected: window.button.focus", "Vantiglaze -> Window shaded!"};
    EXPECT_EQ(said, hostStatusTexts());
}

TEST_F(MouseActions, DoubleClicksAndXButtonsOnALabelShade)
{
    // Away from the corner of the screen, client and screen coordinates differ. In the last row a
    // client point is read as a screen one, which puts it 300 pixels left of the label and 200
    // above it, so nothing is shaded.
    moveWindowTo(300, 200);
    // The screen flag marks the rows whose point is converted first: the non-client messages carry
    // screen coordinates, the others client ones.
    struct { UINT message; bool screen; POINT point; bool shades; } cases[] = {
        {WM_LBUTTONDBLCLK,   false, label(PREVIEW_FOCUSED),   true},
        {WM_LBUTTONDBLCLK,   false, label(PREVIEW_UNFOCUSED), true},
        {WM_XBUTTONUP,       false, label(PREVIEW_FOCUSED),   true},
        {WM_NCLBUTTONDBLCLK, true,  label(PREVIEW_UNFOCUSED), true},
        {WM_NCXBUTTONUP,     true,  label(PREVIEW_FOCUSED),   true},
        {WM_LBUTTONDBLCLK,   false, titleOnly(PREVIEW_FOCUSED), false},
        {WM_XBUTTONUP,       false, focusedButton(1),         false},
        {WM_NCLBUTTONDBLCLK, false, label(PREVIEW_FOCUSED),   false}, /* window coordinates taken as screen ones */
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        // What is checked is the change and not the value, because these messages toggle the
        // setting.
        bool before = pluginSettings.shaded;
        // These messages look at the labels on their own and must leave the area and the selection
        // of an earlier press as they are.
        poisonSelection();
        if (cases[i].screen)
            sendScreen(cases[i].message, cases[i].point);
        else
            send(cases[i].message, cases[i].point);
        EXPECT_EQ(cases[i].shades, pluginSettings.shaded != before) << "case " << i;
        EXPECT_EQ(77, editorState.hitArea) << "case " << i;
        EXPECT_EQ(record(WindowGripUnfocus), editorState.selected) << "case " << i;
        pluginSettings.shaded = false; /* the points are those of the unshaded layout */
        applyLayout();
    }
}

TEST_F(MouseActions, TheMiddleButtonCyclesTheTextureOfWhatItHits)
{
    ElementStyle* title = record(WindowTitleFocus);
    ElementStyle* labelRecord = record(WindowLabelUnfocus);
    title->texture = TEXTURE_PYRAMID;
    labelRecord->texture = TEXTURE_PYRAMID;
    labelRecord->shadowColor = RGB(1, 2, 3);

    send(WM_MBUTTONDOWN, titleOnly(PREVIEW_FOCUSED));
    EXPECT_EQ(TEXTURE_SOLID, title->texture) << "a title goes from Pyramid to Solid";
    EXPECT_FALSE(title->parentRelative);
    EXPECT_EQ(title, editorState.selected);
    EXPECT_EQ(HIT_NONE, editorState.hitArea);

    validate();
    sendScreen(WM_NCMBUTTONDOWN, label(PREVIEW_UNFOCUSED));
    EXPECT_EQ(TEXTURE_PYRAMID, labelRecord->texture);
    EXPECT_TRUE(labelRecord->parentRelative);
    EXPECT_NE(RGB(1, 2, 3), labelRecord->shadowColor) << "the shadows follow the new background";
    EXPECT_TRUE(invalid());

    send(WM_MBUTTONDOWN, label(PREVIEW_UNFOCUSED));
    EXPECT_EQ(TEXTURE_SOLID, labelRecord->texture);
    EXPECT_FALSE(labelRecord->parentRelative);

    /* Nothing under the press: nothing selected, nothing changes. */
    ElementStyle before[ELEMENT_COUNT];
    memcpy(before, elementStyles, sizeof before);
    POINT outside = {-5, -5};
    send(WM_MBUTTONDOWN, outside);
    EXPECT_EQ(NULL, editorState.selected);
    EXPECT_EQ(0, memcmp(before, elementStyles, sizeof before));
}

namespace {

struct FlashCall {
    int calls;
    FLASHWINFO info;
};
// A global, because the replacement is called with the arguments of the real function and has no
// other way to reach the test.
FlashCall flashCall;

// Takes the place of a system function, so its signature and calling convention must be exactly
// the same, or the call would corrupt the stack on 32-bit builds.
BOOL WINAPI recordFlash(PFLASHWINFO info)
{
    flashCall.calls++;
    // Copies the structure, because the caller's one may be gone by the time the test looks at it.
    flashCall.info = *info;
    return TRUE;
}

} // namespace

/* With Ctrl the middle button flashes the first task that is not the
 * preview; the host core window when there is none. The record has the
 * platform's size of FLASHWINFO. */
TEST_F(MouseActions, CtrlMiddleClickFlashesATaskWindow)
{
    // The two windows serve only as distinct handles for the task list.
    HWND first = createMessageWindow("VantiglazeFlashTask", DefWindowProcA);
    HWND second = createMessageWindow("VantiglazeFlashTask", DefWindowProcA);
    HWND core = GetBBWnd();
    // The list is searched in order, passing over the preview and empty handles. With {window,
    // NULL, first} it is the third entry that flashes; when nothing is left, as with {window,
    // window}, it is the core window.
    struct { std::vector<HWND> tasks; HWND flashed; } cases[] = {
        {{}, core},
        {{first, second}, first},
        {{window, second}, second},
        {{window, NULL, first}, first},
        {{window}, core},
        {{window, window}, core},
    };
    // Keeps the pointer that was there before. It is put back after the loop, so later tests call
    // the real function again.
    void* original = replaceImport("user32.dll", "FlashWindowEx", (void*)recordFlash);
    ASSERT_TRUE(original != NULL);
    {
        HeldKey ctrl(VK_CONTROL);
        for (size_t i = 0; i < dimof(cases); i++) {
            hostSetTaskList(cases[i].tasks);
            flashCall = FlashCall();
            // Filled with bytes that aren't zero, because two of the expected values are zero and
            // a field left alone could otherwise pass for them.
            memset(&flashCall.info, 0xb0, sizeof flashCall.info);
            poisonSelection();
            send(WM_MBUTTONDOWN, label(PREVIEW_FOCUSED));
            // Stops here when there was no call, since the data checked below would then mean
            // nothing.
            ASSERT_EQ(1, flashCall.calls) << "case " << i;
            EXPECT_EQ(sizeof(FLASHWINFO), flashCall.info.cbSize) << "case " << i;
            EXPECT_EQ(cases[i].flashed, flashCall.info.hwnd) << "case " << i;
            EXPECT_EQ((DWORD)0x0E, flashCall.info.dwFlags) << "case " << i;
            EXPECT_EQ(0u, flashCall.info.uCount) << "case " << i;
            EXPECT_EQ(0u, flashCall.info.dwTimeout) << "case " << i;
            // With Ctrl the middle button does no hit test, so the area and the selection must
            // still be the poisoned ones.
            EXPECT_EQ(77, editorState.hitArea) << "case " << i;
            EXPECT_EQ(record(WindowGripUnfocus), editorState.selected) << "case " << i;
        }
    }
    replaceImport("user32.dll", "FlashWindowEx", original);
    // Each round clicked on the focused label, and a single texture step would have moved it away
    // from Solid.
    EXPECT_EQ(TEXTURE_SOLID, record(WindowLabelFocus)->texture) << "no texture cycle with Ctrl";
    DestroyWindow(first);
    DestroyWindow(second);
}

TEST_F(MouseActions, LeavingTheWindowClearsThePress)
{
    record(WindowButtonFocus)->picColor = RGB(0, 0, 255);
    record(WindowButtonPressed)->picColor = RGB(255, 0, 0);
    POINT center = focusedButton(1);
    POINT glyphPixel = {center.x - 3, center.y - 3};
    cursorTo(center);
    send(WM_LBUTTONDOWN, center);
    // Proves that the button was drawn pressed, without which the return to blue after the leave
    // would show nothing.
    ASSERT_EQ(RGB(255, 0, 0), screenPixel(glyphPixel));
    // Sent by hand here to test the handling alone. The next test waits for the system to report
    // the leave.
    SendMessageA(window, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(HIT_NONE, editorState.hitArea);
    EXPECT_EQ(RGB(0, 0, 255), screenPixel(glyphPixel));
    // The release still arrives over the button, but with the area cleared it has nothing to act
    // on.
    send(WM_LBUTTONUP, center);
    EXPECT_FALSE(pluginSettings.shaded) << "the release finds no press";
}

/* The system reports the leave by itself: a press whose cursor goes off
 * the window is cleared without a release. */
TEST_F(MouseActions, APressWhoseCursorLeavesIsCleared)
{
    POINT center = focusedButton(1);
    cursorTo(center);
    send(WM_LBUTTONDOWN, center);
    ASSERT_EQ(1, editorState.hitArea);
    // SetCursorPos takes screen coordinates, so the window's position is added. 200 pixels past
    // the right edge is clearly outside.
    SetCursorPos(pluginSettings.x + geometry().windowWidth + 200, pluginSettings.y + 300);
    // The leave arrives through the message queue, so messages are handled until the area is
    // cleared. The limit of 300 rounds, with 10 milliseconds of sleep each, keeps a missing leave
    // from hanging the test.
    for (int i = 0; i < 300 && editorState.hitArea != HIT_NONE; i++) {
        pumpMessages();
        Sleep(10);
    }
    EXPECT_EQ(HIT_NONE, editorState.hitArea);
}

/* ---- dragging by a label ---- */

TEST_F(MouseActions, TheCaptionHitDragsOnlyByALabelWithTheLeftButtonDown)
{
    // Alt on a label still gives HTCAPTION but selects the title bar under it, so the window can
    // be dragged that way too. The rows with HTCLIENT expect the poisoned values, because a
    // refused caption hit must not select.
    struct { POINT point; bool alt; LRESULT result; int area; int element; } cases[] = {
        {label(PREVIEW_FOCUSED),     false, HTCAPTION, 7,  WindowLabelFocus},
        {label(PREVIEW_FOCUSED),     true,  HTCAPTION, 10, WindowTitleFocus},
        {label(PREVIEW_UNFOCUSED),   false, HTCAPTION, 17, WindowLabelUnfocus},
        {label(PREVIEW_UNFOCUSED),   true,  HTCAPTION, 20, WindowTitleUnfocus},
        {focusedButton(2),           false, HTCLIENT,  77, WindowGripUnfocus},
        {titleOnly(PREVIEW_FOCUSED), false, HTCLIENT,  77, WindowGripUnfocus},
        {infoPanel(),                false, HTCLIENT,  77, WindowGripUnfocus},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        cursorTo(cases[i].point);
        settlePointer();
        /* Without the button nothing is a caption, and nothing is selected. */
        poisonSelection();
        // The first question comes before the button goes down. It shows that resting the pointer
        // on a label isn't enough, and that merely asking has no side effect.
        EXPECT_EQ(HTCLIENT, SendMessageA(window, WM_NCHITTEST, 0, 0)) << "case " << i;
        EXPECT_EQ(77, editorState.hitArea) << "case " << i;

        /* The button is really down; the test asks before the system does,
         * and the hit test goes by the cursor, not by the message's point. */
        std::unique_ptr<HeldKey> alt(cases[i].alt ? new HeldKey(VK_MENU) : NULL);
        sendInputs({buttonInput(MOUSEEVENTF_LEFTDOWN)});
        // If the input didn't get through, the answers below would be those for a released button,
        // so the test stops here.
        ASSERT_TRUE(keyIsDown(VK_LBUTTON)) << "case " << i;
        EXPECT_EQ(cases[i].result, SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(1, 1))) << "case " << i;
        EXPECT_EQ(cases[i].area, editorState.hitArea) << "case " << i;
        EXPECT_EQ(record((ElementId)cases[i].element), editorState.selected) << "case " << i;
        // Released before the next row, whose first question expects the button to be up.
        sendInputs({buttonInput(MOUSEEVENTF_LEFTUP)});
        discardMouseMessages();
        poisonSelection();
    }
}

/* A real press on the label: the system moves the window while the button
 * is held, the label is selected, and no client release follows. */
TEST_F(MouseActions, DraggingByALabelMovesTheWindowAndSelectsTheLabel)
{
    POINT from = label(PREVIEW_UNFOCUSED);
    // The distance is different across and down, so swapped coordinates would be noticed.
    POINT to = {from.x + 40, from.y + 30};
    // Read before the drag, because the move writes the new position into these same settings.
    int x = pluginSettings.x, y = pluginSettings.y;
    std::string problem;
    // Plays the drag with real input, since a move by the caption is carried out by the system and
    // not by the plugin. The text in problem says what went wrong.
    ASSERT_TRUE(hostReplayDrag(window, from, to, 0, &problem)) << problem;
    EXPECT_EQ(record(WindowLabelUnfocus), editorState.selected);
    // The system's move loop takes the release, so the window never gets the client message that
    // would clear the area.
    EXPECT_EQ(HIT_UNFOCUSED_LABEL, editorState.hitArea) << "no client release cleared it";
    EXPECT_EQ(x + 40, pluginSettings.x);
    EXPECT_EQ(y + 30, pluginSettings.y);
    // The stored position and the real one are checked separately, since either could be right
    // without the other.
    EXPECT_EQ(x + 40, windowRect().left);
    EXPECT_EQ(y + 30, windowRect().top);
    EXPECT_EQ(std::vector<std::string>({"Vantiglaze -> Selected: window.label.unfocus"}), hostStatusTexts());
}

/* Pressing a button and moving onto a label with the button held selects
 * the label; the release is a non-client one and works no button. */
TEST_F(MouseActions, MovingOntoALabelWithTheButtonHeldSelectsItWithoutAnAction)
{
    int x = pluginSettings.x;
    std::string problem;
    // The press starts on button 1 and the release comes on the label. The window is asked for a
    // caption hit on the way, and that is what changes the selection.
    ASSERT_TRUE(hostReplayDrag(window, focusedButton(1), label(PREVIEW_FOCUSED), 0, &problem)) << problem;
    EXPECT_EQ(record(WindowLabelFocus), editorState.selected);
    EXPECT_FALSE(pluginSettings.shaded);
    // Two selections in this order: the press takes the button, and the move with the button held
    // takes the label. A text about shading would be a third line.
    std::vector<std::string> said = {"Vantiglaze -> Selected: window.button.focus",
                                     "Vantiglaze -> Selected: window.label.focus"};
    EXPECT_EQ(said, hostStatusTexts()) << "no toggle's text";
    EXPECT_EQ(x, pluginSettings.x) << "no drag began";
}

/* ---- the right button opens the menus ---- */

TEST_F(MouseActions, TheRightReleaseOpensTheMenuOfTheAreaPressed)
{
    // The last row clicks a focused button with Ctrl and still expects the main menu, because Ctrl
    // keeps the press from recording an area. The row with the unfocused button shows that Alt
    // changes nothing there.
    struct { POINT point; bool alt; bool ctrl; const char* title; } cases[] = {
        {focusedButton(2),              false, false, "window.button.focus"},
        {focusedButton(2),              true,  false, "window.button.pressed"},
        {unfocusedButton(6),            true,  false, "window.button.unfocus"},
        {label(PREVIEW_FOCUSED),        false, false, "window.label.focus"},
        {label(PREVIEW_FOCUSED),        true,  false, "window.title.focus"},
        {label(PREVIEW_UNFOCUSED),      false, false, "window.label.unfocus"},
        {label(PREVIEW_UNFOCUSED),      true,  false, "window.title.unfocus"},
        {titleOnly(PREVIEW_UNFOCUSED),  false, false, "window.title.unfocus"},
        {centerOf(geometry().gripRect[GRIP_FOCUSED_RIGHT]), false, false, "window.grip.focus"},
        {centerOf(geometry().gripRect[GRIP_UNFOCUSED_LEFT]), false, false, "window.grip.unfocus"},
        {centerOf(geometry().handleRect[0]), false, false, "window.handle.focus"},
        {centerOf(geometry().handleRect[1]), false, false, "window.handle.unfocus"},
        {infoPanel(),                   false, false, "Vantiglaze"},
        {{-4, -4},                      false, false, "Vantiglaze"},
        {focusedButton(2),              false, true,  "Vantiglaze"},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        // Both keys are held through press and release and let go at the end of the round, so no
        // row affects the next.
        std::unique_ptr<HeldKey> alt(cases[i].alt ? new HeldKey(VK_MENU) : NULL);
        std::unique_ptr<HeldKey> ctrl(cases[i].ctrl ? new HeldKey(VK_CONTROL) : NULL);
        rightClick(cases[i].point);
        // The lines below read through this pointer, so a missing menu has to end the test here.
        ASSERT_TRUE(hostLastShownMenu() != NULL) << "case " << i;
        EXPECT_EQ(cases[i].title, hostLastShownMenu()->title) << "case " << i;
        // The menu that the plugin keeps must be the very one the host showed, because that is the
        // one it will delete when the next menu opens.
        EXPECT_EQ(keptMenu, (Menu*)hostLastShownMenu()) << "case " << i;
        EXPECT_EQ(HIT_NONE, editorState.hitArea) << "case " << i;
    }
}

TEST_F(MouseActions, NothingUnderTheRightClickSelectsNoneAndCtrlKeepsTheSelection)
{
    rightClick(infoPanel());
    EXPECT_EQ(NULL, editorState.selected);
    // Gives the click with Ctrl a selection to keep. It would otherwise start from none, and
    // keeping it would look the same as clearing it.
    rightClick(label(PREVIEW_FOCUSED));
    {
        HeldKey ctrl(VK_CONTROL);
        // The click is on an element other than the selected one, so both a changed selection and
        // that element's own menu would be noticed.
        rightClick(centerOf(geometry().handleRect[1]));
    }
    EXPECT_EQ(record(WindowLabelFocus), editorState.selected);
    EXPECT_EQ("Vantiglaze", hostLastShownMenu()->title);
}

/* Each menu replaces the one before: it is deleted before the next is
 * built, and only the kept one is alive. */
TEST_F(MouseActions, ANewMenuDeletesTheOneBefore)
{
    // The two clicks open different menus, so the titles in the log tell which one was deleted.
    rightClick(focusedButton(1));
    rightClick(infoPanel());
    std::vector<std::string> lines = logLinesStartingWith({"ShowMenu", "DelMenu"});
    // The deletion stands between the two menus shown. Were the old menu deleted after the new one
    // was shown, the last two lines would change places.
    std::vector<std::string> expected = {"ShowMenu window.button.focus", "DelMenu window.button.focus",
                                         "ShowMenu Vantiglaze"};
    EXPECT_EQ(expected, lines);
    // The button's menu had several submenus, so a count of two also shows that they went together
    // with their parent.
    EXPECT_EQ(2, hostLiveMenuCount()) << "the main menu and its Baseline submenu";
}

