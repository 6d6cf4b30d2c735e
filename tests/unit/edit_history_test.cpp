/* Undo and redo on the real preview window, registered with the host:
 * edits made as a user makes them (keys, broadcast commands, menu items,
 * the middle button, the colour pick), undone with Ctrl+Z and redone with
 * Ctrl+Y (the characters 26 and 25) or with the commands Undo and Redo,
 * every record compared before and after, and what followed each undo
 * read from the window (editing_fixture.h). */
#include <gtest/gtest.h>

#include <string.h>

#include <functional>

#include "dialog_answers.h"
#include "edit/edit_history.h"
#include "host/host_messages.h"
#include "host_menu.h"
#include "test_drops.h"
#include "unit/editing_fixture.h"
#include "unit/style_values.h"

using namespace editing_test;

namespace {

const char UNDO[] = "\x1a"; /* Ctrl+Z */
const char REDO[] = "\x19"; /* Ctrl+Y */

const char secondStyle[] =
    "style.name: Second\n"
    "menu.frame: Flat Solid\n"
    "window.handleHeight: 9\n"
    "window.title.focus: Raised Gradient Vertical\n"
    "window.title.focus.color: #123456\n"
    "window.title.focus.colorTo: #654321\n"
    "window.handle.focus: Sunken Solid\n"
    "window.handle.focus.color: #abcdef\n";

class EditHistory : public EditingPreview {
public:
    /* The table's edits call these. */
    using LivePreview::label;
    using LivePreview::rightClick;
    using LivePreview::send;
    using LivePreview::titleOnly;
    using LivePreview::type;
    using LivePreview::window;
    using EditingPreview::record;

    void SetUp() override
    {
        EditingPreview::SetUp();
        SendMessageA(GetBBWnd(), MSG_HOST_REGISTER, (WPARAM)window, (LPARAM)hostMessageList);
    }

    void TearDown() override
    {
        stopAnsweringMessageBoxes();
        EditingPreview::TearDown();
    }

    void broadcast(const std::string& text) { hostBroadcast(text.c_str()); }

    /* A right click on point, then the item of the menu it opened. */
    void choose(POINT point, const char* path, const char* value)
    {
        rightClick(point);
        EXPECT_TRUE(hostChooseMenuItem(path, value)) << path << " is no item";
    }

    /* The fixture's style with consistent shadows, taken as loaded: the
     * history starts from it. */
    void startFromHere(void)
    {
        updateShadowColors();
        applyLayout();
        forgetEditHistory();
        pumpMessages();
    }

    /* Does action with the shadows poisoned and the gap changed behind the
     * layout's back, and tells what followed. */
    Followed observed(const std::function<void(void)>& action)
    {
        int height = windowHeight();
        StyleValues before = currentValues();
        poison();
        action();
        Followed followed = observe(height);
        if (!followed.shadows) /* the poison stays where nothing recomputed it */
            for (int id : {WindowLabelFocus, WindowLabelUnfocus})
                record(id)->shadowColor = before.records[id].shadowColor;
        return followed;
    }

    Followed typeObserved(const char* keys)
    {
        return observed([&] { type(keys); });
    }

    /* Takes the colour of the unfocused title bar from the screen. */
    void pickColor(void)
    {
        cursorTo(titleOnly(PREVIEW_UNFOCUSED));
        settlePointer();
        type(" ");
    }

    std::string writeStyle(const char* name, const char* text)
    {
        std::string path = folder + name;
        EXPECT_TRUE(writeFileBytes(path, text));
        return path;
    }
};

typedef std::function<void(EditHistory*)> TestStep;

struct EditCase {
    const char* name;
    int selected;     /* ElementId selected before the edit */
    TestStep prepare; /* the style the edit starts from, as loaded; or none */
    TestStep edit;
    bool relayout;    /* the edit, and so its undo and redo, relayouts */
};

/* The two ways to undo and redo. */
struct HistoryWay {
    const char* name;
    TestStep undo, redo;
};

const HistoryWay historyWays[] = {
    {"Ctrl+Z and Ctrl+Y", [](EditHistory* t) { t->type(UNDO); }, [](EditHistory* t) { t->type(REDO); }},
    {"the commands", [](EditHistory* t) { t->broadcast("@Vantiglaze Undo"); },
     [](EditHistory* t) { t->broadcast("@Vantiglaze Redo"); }},
};

} // namespace

/* Each edit is one step: undone, every record is as before it (shadows
 * recomputed), with the follow-up the edit had; redone, as after it. The
 * selection stays as it is. Both ways, with the keys and the commands. */
TEST_F(EditHistory, EveryKindOfEditIsUndoneAndRedone)
{
    const EditCase cases[] = {
        {"key n on the handle", WindowHandleFocus, nullptr, [](EditHistory* t) { t->type("n"); }, false},
        {"key o on the title", WindowTitleFocus, nullptr, [](EditHistory* t) { t->type("o"); }, true},
        {"key f on the unfocused label changes the focused one", WindowLabelUnfocus, nullptr,
         [](EditHistory* t) { t->type("f"); }, true},
        {"slot 4 colour key that brings a border width", WindowHandleFocus,
         [](EditHistory* t) {
             t->record(WindowHandleFocus)->border = true;
             t->record(WindowHandleFocus)->borderWidth = 0;
         },
         [](EditHistory* t) { t->type("4n"); }, false},
        {"middle click on the unfocused label", WindowHandleFocus, nullptr,
         [](EditHistory* t) { t->send(WM_MBUTTONDOWN, t->label(PREVIEW_UNFOCUSED)); }, false},
        {"middle click on a title at Pyramid", WindowHandleFocus,
         [](EditHistory* t) { t->record(WindowTitleFocus)->texture = TEXTURE_PYRAMID; },
         [](EditHistory* t) { t->send(WM_MBUTTONDOWN, t->titleOnly(PREVIEW_FOCUSED)); }, false},
        {"colour pick", WindowGripFocus, nullptr, [](EditHistory* t) { t->pickColor(); }, false},
        {"command SetColor1", WindowHandleFocus, nullptr,
         [](EditHistory* t) { t->broadcast("@Vantiglaze SetColor1 #ff8000"); }, false},
        {"command SetHandleHeight, style-wide", WindowGripUnfocus, nullptr,
         [](EditHistory* t) { t->broadcast("@Vantiglaze SetHandleHeight 12"); }, true},
        {"command Clone of an element", WindowLabelFocus, nullptr,
         [](EditHistory* t) { t->broadcast("@Vantiglaze Clone WindowHandleUnfocus"); }, true},
        {"menu item Color>Background: of the focused label", WindowHandleFocus, nullptr,
         [](EditHistory* t) { t->choose(t->label(PREVIEW_FOCUSED), "Color>Background:", "#010203"); }, false},
        {"menu item Border>Draw border of the unfocused label", WindowHandleFocus, nullptr,
         [](EditHistory* t) { t->choose(t->label(PREVIEW_UNFOCUSED), "Border>Draw border", NULL); }, true},
    };
    for (const HistoryWay& way : historyWays) {
        for (size_t i = 0; i < dimof(cases); i++) {
            const EditCase& c = cases[i];
            std::string name = std::string(c.name) + " (case " + std::to_string(i) + ", " + way.name + ")";
            resetCase();
            elementStyles[WindowLabelFocus].textShadow = true;
            if (c.prepare)
                c.prepare(this);
            startFromHere();
            editorState.selected = record(c.selected);
            StyleValues before = currentValues();
            c.edit(this);
            StyleValues after = currentValues();
            ASSERT_FALSE(sameValues(before, after)) << name << ": the edit changed nothing";
            ElementStyle* selected = editorState.selected;

            Followed undone = observed([&] { way.undo(this); });
            EXPECT_TRUE(sameValues(before, currentValues())) << name << ": undo";
            EXPECT_TRUE(undone.repainted) << name << ": undo repaints";
            EXPECT_TRUE(undone.shadows) << name << ": undo recomputes the shadows";
            EXPECT_EQ(c.relayout, undone.relaidOut) << name << ": undo relayouts";
            EXPECT_EQ(selected, editorState.selected) << name << ": the selection stays";

            Followed redone = observed([&] { way.redo(this); });
            EXPECT_TRUE(sameValues(after, currentValues())) << name << ": redo";
            EXPECT_TRUE(redone.repainted) << name << ": redo repaints";
            EXPECT_EQ(c.relayout, redone.relaidOut) << name << ": redo relayouts";
            EXPECT_EQ(selected, editorState.selected) << name << ": the selection stays";
        }
    }
}

/* Five edits of four elements, by keys, the middle button and a command: undone
 * one by one back to the start, where one more undo changes nothing; then
 * redone one by one to the end, where one more redo changes nothing. */
TEST_F(EditHistory, AChainOfEditsIsUndoneToTheStartAndRedoneToTheEnd)
{
    startFromHere();
    std::vector<StyleValues> states = {currentValues()};
    editorState.selected = record(WindowHandleFocus);
    type("n");
    states.push_back(currentValues());
    editorState.selected = record(WindowTitleFocus);
    type("o");
    states.push_back(currentValues());
    send(WM_MBUTTONDOWN, unfocusedButton(2));
    states.push_back(currentValues());
    editorState.selected = record(WindowLabelFocus);
    type("f");
    states.push_back(currentValues());
    editorState.selected = record(WindowLabelUnfocus);
    broadcast("@Vantiglaze Clone WindowHandleFocus");
    states.push_back(currentValues());
    for (size_t i = 1; i < states.size(); i++)
        ASSERT_FALSE(sameValues(states[i - 1], states[i])) << "edit " << i << " changed nothing";

    for (size_t i = states.size() - 1; i > 0; i--) {
        type(UNDO);
        EXPECT_TRUE(sameValues(states[i - 1], currentValues())) << "undo of edit " << i;
    }
    Followed followed = typeObserved(UNDO);
    EXPECT_TRUE(sameValues(states[0], currentValues())) << "an undo before the first edit";
    EXPECT_FALSE(followed.repainted) << "nothing to undo: nothing follows";

    for (size_t i = 1; i < states.size(); i++) {
        type(REDO);
        EXPECT_TRUE(sameValues(states[i], currentValues())) << "redo of edit " << i;
    }
    followed = typeObserved(REDO);
    EXPECT_TRUE(sameValues(states.back(), currentValues())) << "a redo after the last edit";
    EXPECT_FALSE(followed.repainted) << "nothing to redo: nothing follows";
}

/* Undone edits are gone once another edit is made: there is nothing to
 * redo, and the undo goes back over the new edit to what came before. */
TEST_F(EditHistory, ANewEditAfterAnUndoDropsTheRedoSteps)
{
    ElementStyle* handle = record(WindowHandleFocus);
    handle->color = RGB(10, 20, 30);
    startFromHere();
    editorState.selected = handle;
    StyleValues start = currentValues();
    type("n");
    StyleValues inverted = currentValues();
    type("*/");
    type(UNDO);
    type(UNDO);
    ASSERT_TRUE(sameValues(inverted, currentValues()));

    type("i");
    StyleValues interlaced = currentValues();
    Followed followed = typeObserved(REDO);
    EXPECT_TRUE(sameValues(interlaced, currentValues())) << "the undone edits are no longer there to redo";
    EXPECT_FALSE(followed.repainted);
    type(UNDO);
    EXPECT_TRUE(sameValues(inverted, currentValues())) << "the first undo takes back the new edit";
    type(UNDO);
    EXPECT_TRUE(sameValues(start, currentValues()));
    type(UNDO);
    EXPECT_TRUE(sameValues(start, currentValues()));
}

/* Each step a different record or value, so that no two sets of values
 * along the way are alike: after 101 steps the first has fallen off, after
 * 250 (the ring wrapped twice) the first 150 have. */
TEST_F(EditHistory, TheHistoryHoldsTheLast100Steps)
{
    ASSERT_EQ(100, EDIT_HISTORY_STEPS);
    for (int steps : {EDIT_HISTORY_STEPS + 1, 2 * EDIT_HISTORY_STEPS + 50}) {
        startFromHere();
        editorState.colorChannel = CHANNEL_RED;
        std::vector<StyleValues> states = {currentValues()};
        for (int i = 0; i < steps; i++) {
            editorState.selected = record(i % ELEMENT_COUNT);
            type("+");
            states.push_back(currentValues());
        }
        for (int i = 1; i <= EDIT_HISTORY_STEPS; i++) {
            type(UNDO);
            ASSERT_TRUE(sameValues(states[steps - i], currentValues())) << steps << " steps: undo " << i;
        }
        Followed followed = typeObserved(UNDO);
        EXPECT_TRUE(sameValues(states[steps - EDIT_HISTORY_STEPS], currentValues()))
            << steps << " steps: the oldest steps fell off";
        EXPECT_FALSE(followed.repainted) << steps << " steps";
        for (int i = 1; i <= EDIT_HISTORY_STEPS; i++)
            type(REDO);
        EXPECT_TRUE(sameValues(states[steps], currentValues())) << steps << " steps: redone to the end";
    }
}

/* Keys that change nothing (a slot, a channel, a colour edit that stores
 * the colour back), commands that change nothing (a colour the element
 * has, an element command with nothing selected, an unknown word), the
 * glyph baseline (a setting of the preview, not of the style), a middle
 * click outside every element and a redo with nothing to redo are no
 * steps: one undo takes back the edit before them, which it does with
 * nothing selected, and the next undo finds nothing. */
TEST_F(EditHistory, ChangesThatChangeNothingAreNoSteps)
{
    ElementStyle* handle = record(WindowHandleFocus);
    handle->color = RGB(0x10, 0x20, 0x30);
    startFromHere();
    StyleValues start = currentValues();
    editorState.selected = handle;
    type("n");
    StyleValues inverted = currentValues();
    type("21?+r");
    broadcast("@Vantiglaze SetColor1 #efdfcf");
    broadcast("@Vantiglaze SetGlyphSize 7");
    broadcast("@Vantiglaze Frobnicate");
    type(REDO);
    POINT outside = {-5, -5};
    send(WM_MBUTTONDOWN, outside);
    ASSERT_EQ(NULL, editorState.selected);
    broadcast("@Vantiglaze ToggleBorder");
    broadcast("@Vantiglaze SetHandleHeight 20");
    ASSERT_EQ(7, glyphSize);
    ASSERT_TRUE(sameValues(inverted, currentValues()));

    Followed followed = typeObserved(UNDO);
    EXPECT_TRUE(sameValues(start, currentValues()));
    EXPECT_TRUE(followed.repainted);
    EXPECT_EQ(NULL, editorState.selected) << "the undo selects nothing";
    EXPECT_EQ(7, glyphSize) << "the baseline is not undone";
    followed = typeObserved(UNDO);
    EXPECT_TRUE(sameValues(start, currentValues()));
    EXPECT_FALSE(followed.repainted);
    type(REDO);
    EXPECT_TRUE(sameValues(inverted, currentValues()));
}

/* A face name is its characters: what a buffer holds past the terminator
 * (left there by a longer name before) is no part of it. A face set again
 * as it was, over such bytes, changes nothing, so it is no step: the undo
 * after it takes back the step before. */
TEST_F(EditHistory, BytesPastAFaceNameAreNoPartOfAStep)
{
    ElementStyle* focused = record(WindowLabelFocus);
    copyText(focused->font, sizeof focused->font, "Tahoma");
    startFromHere();
    editorState.selected = focused;
    broadcast("@Vantiglaze SetFontHeight 20");
    const char longer[] = "Tahoma Long Name";
    memcpy(focused->font, longer, sizeof longer);
    focused->font[strlen("Tahoma")] = '\0';
    broadcast("@Vantiglaze SetFont Tahoma");
    ASSERT_STREQ("Tahoma", focused->font);

    type(UNDO);
    EXPECT_EQ(12, focused->fontHeight) << "the undo takes back the height, the step before";
    EXPECT_STREQ("Tahoma", focused->font);
    type(REDO);
    EXPECT_EQ(20, focused->fontHeight);
}

TEST_F(EditHistory, UndoAndRedoWithNothingToDoChangeNothing)
{
    ElementStyle* handle = record(WindowHandleFocus);
    handle->border = true;
    handle->borderWidth = 0;
    startFromHere();
    StyleValues start = currentValues();
    for (ElementStyle* selected : {(ElementStyle*)NULL, handle}) {
        for (const HistoryWay& way : historyWays) {
            std::string name = std::string(way.name) + (selected ? ", selected" : ", none selected");
            editorState.selected = selected;
            editorState.colorSlot = COLOR_SLOT_4;
            for (const TestStep& step : {way.undo, way.redo}) {
                Followed followed = observed([&] { step(this); });
                EXPECT_TRUE(sameValues(start, currentValues())) << name;
                EXPECT_FALSE(followed.repainted) << name;
                EXPECT_FALSE(followed.relaidOut) << name;
            }
        }
    }
}

/* A load replaces every record: whichever way it comes, there is nothing
 * to undo after it, and an edit after it is undone to the loaded values
 * and no further. */
TEST_F(EditHistory, ALoadStartsANewHistory)
{
    struct LoadCase {
        const char* name;
        std::function<void(EditHistory*, const std::string&)> load;
    };
    const LoadCase loads[] = {
        {"the host's reconfigure",
         [](EditHistory* t, const std::string& path) {
             hostSetStylePath(path.c_str());
             SendMessageA(t->window, MSG_HOST_RECONFIGURE, 0, 0);
         }},
        {"a drop",
         [](EditHistory* t, const std::string& path) {
             SendMessageA(t->window, WM_DROPFILES, (WPARAM)makeDrop({path}), 0);
         }},
        {"Revert",
         [](EditHistory* t, const std::string& path) {
             setCurrentStylePath(path.c_str());
             startAnsweringMessageBoxes(IDYES);
             t->broadcast("@Vantiglaze Revert");
             stopAnsweringMessageBoxes();
         }},
    };
    std::string second = writeStyle("second.style", secondStyle);
    for (size_t i = 0; i < dimof(loads); i++) {
        resetCase();
        startFromHere();
        editorState.selected = record(WindowHandleFocus);
        type("n");
        type("o");
        loads[i].load(this, second);
        ASSERT_EQ(RGB(0xab, 0xcd, 0xef), record(WindowHandleFocus)->color) << loads[i].name << ": loaded";
        ASSERT_EQ(9, styleGlobals.handleHeight) << loads[i].name << ": loaded";
        StyleValues loaded = currentValues();

        Followed followed = typeObserved(UNDO);
        EXPECT_TRUE(sameValues(loaded, currentValues())) << loads[i].name << ": nothing to undo";
        EXPECT_FALSE(followed.repainted) << loads[i].name;
        type("n");
        type(UNDO);
        EXPECT_TRUE(sameValues(loaded, currentValues())) << loads[i].name << ": an edit after the load";
        type(UNDO);
        EXPECT_TRUE(sameValues(loaded, currentValues())) << loads[i].name << ": and no further";
        EXPECT_EQ(record(WindowHandleFocus), editorState.selected) << loads[i].name;
    }
}

/* Saving writes the values and keeps the history: undo and redo go on. */
TEST_F(EditHistory, SaveLeavesTheHistoryAlone)
{
    std::string path = writeStyle("saved.style", secondStyle);
    setCurrentStylePath(path.c_str());
    startFromHere();
    StyleValues start = currentValues();
    editorState.selected = record(WindowTitleFocus);
    type("s");
    StyleValues swapped = currentValues();

    startAnsweringMessageBoxes(IDYES);
    broadcast("@Vantiglaze Save");
    stopAnsweringMessageBoxes();
    std::string saved;
    ASSERT_TRUE(readFileBytes(path, &saved));
    ASSERT_NE(std::string(secondStyle), saved) << "the save wrote";

    type(UNDO);
    EXPECT_TRUE(sameValues(start, currentValues()));
    type(REDO);
    EXPECT_TRUE(sameValues(swapped, currentValues()));
}

/* Ctrl+Z from the keyboard: the system turns it into the character 26. */
TEST_F(EditHistory, CtrlZOnTheKeyboardUndoes)
{
    startFromHere();
    StyleValues start = currentValues();
    editorState.selected = record(WindowHandleFocus);
    type("n");
    SetForegroundWindow(window);
    SetFocus(window);
    settlePointer();
    ASSERT_EQ(window, GetFocus());
    {
        HeldKey control(VK_CONTROL);
        sendInputs({keyInput('Z', false), keyInput('Z', true)});
        settlePointer();
    }
    settlePointer();
    EXPECT_TRUE(sameValues(start, currentValues()));
}
