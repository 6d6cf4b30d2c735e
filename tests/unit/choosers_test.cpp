/* The colour and font dialogs on the real preview window, registered with
 * the host: the commands arrive as the host's broadcasts, the dialogs are
 * answered by the host's answerer typing into their fields, and what they
 * did is read from the records, the undo history and the window's pixels.
 * A test that acts inside an open dialog (commands sent meanwhile, keys,
 * the host's reconfigure, a drop) does so from a watch of its own that
 * sees each dialog come up before the answerer answers it. */
#include <gtest/gtest.h>

#include <windows.h>
#include <commdlg.h>
#include <colordlg.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog_answers.h"
#include "edit/chooser_commands.h"
#include "edit/color_slots.h"
#include "edit/edit_history.h"
#include "host/host_messages.h"
#include "host_menu.h"
#include "host_registry.h"
#include "import_patch.h"
#include "style/style_globals.h"
#include "test_drops.h"
#include "unit/editing_fixture.h"
#include "unit/record_invariants.h"
#include "util/product_texts.h"

using namespace editing_test;

namespace {

const HostFontAnswer noFont = {"", 0, false};

/* ---- ChooseColorA as the plugin calls it ---- */

typedef BOOL(WINAPI* ChooseColorFunction)(LPCHOOSECOLORA);
ChooseColorFunction realChooseColor;

struct ColorCall {
    COLORREF* customArray;                /* the array the plugin passed */
    COLORREF custom[CUSTOM_COLOR_COUNT];  /* what it held then */
};
std::vector<ColorCall> colorCalls;

BOOL WINAPI watchChooseColor(LPCHOOSECOLORA dialog)
{
    ColorCall call;
    call.customArray = dialog->lpCustColors;
    memcpy(call.custom, dialog->lpCustColors, sizeof call.custom);
    colorCalls.push_back(call);
    return realChooseColor(dialog);
}

/* ---- acting inside an open dialog ---- */

std::function<void(HWND)> insideDialog; /* once per dialog, before it is answered */
const char INSIDE_MARK[] = "ChooserTestInside";

void actInsideDialog(HWND dialog)
{
    if (!insideDialog || GetPropA(dialog, INSIDE_MARK))
        return;
    SetPropA(dialog, INSIDE_MARK, (HANDLE)1);
    std::function<void(HWND)> act = insideDialog;
    act(dialog);
}

void pressButton(HWND dialog, int id)
{
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
}

std::string colorText(COLORREF color)
{
    return hostColorAnswerText(color);
}

class Choosers : public EditingPreview {
protected:
    void SetUp() override
    {
        EditingPreview::SetUp();
        SendMessageA(GetBBWnd(), MSG_HOST_REGISTER, (WPARAM)window, (LPARAM)hostMessageList);
        labelFont("DejaVu Sans", 12, FONT_WEIGHT_NORMAL);
        insideDialog = nullptr;
        /* Registered before the answerer's: it sees each dialog first. */
        hostWatchActivations("#32770", actInsideDialog);
        colorCalls.clear();
        realChooseColor = (ChooseColorFunction)replaceImportOf(NULL, "comdlg32.dll", "ChooseColorA",
                                                               (void*)watchChooseColor);
        ASSERT_TRUE(realChooseColor != NULL);
    }

    void TearDown() override
    {
        replaceImportOf(NULL, "comdlg32.dll", "ChooseColorA", (void*)realChooseColor);
        stopAnsweringMessageBoxes();
        hostStopWatchingActivations(actInsideDialog);
        insideDialog = nullptr;
        EditingPreview::TearDown();
    }

    void broadcast(const std::string& text) { hostBroadcast(text.c_str()); }

    void labelFont(const char* face, int height, int weight)
    {
        ElementStyle* label = record(WindowLabelFocus);
        copyText(label->font, sizeof label->font, face);
        label->fontHeight = height;
        label->fontWeight = weight;
    }

    /* The records as they are now, laid out and painted, and the history
     * started from them, as after a load. */
    void startFromHere(void)
    {
        updateShadowColors();
        applyLayout();
        forgetEditHistory();
        pumpMessages();
        hostClearStatusTexts();
    }

    void select(int id) { editorState.selected = id == NONE ? NULL : record(id); }

    const std::vector<HostAnsweredBox>& answered(void) { return hostAnsweredBoxes(); }

    std::vector<unsigned int> pixels(void)
    {
        int width, height;
        return shownPixels(window, &width, &height);
    }

    std::vector<std::string> statusTexts(void) { return hostStatusTexts(); }
};

const char* const chooseWords[] = {"", "ChooseColor1", "ChooseColor2", "ChooseColor3", "ChooseColor4"};

} // namespace

/* Each slot on an element of each kind: the dialog comes up full, owned by
 * the preview window, at the slot's colour; OK sets what SetColorN sets,
 * with its rules, and the window shows it; one undo step gives back the
 * old value, and there is no other step. */
TEST_F(Choosers, EachSlotTakesTheColourChosenAsOneStep)
{
    struct Case {
        const char* name;
        int element;
        int slot;
        std::function<void(ElementStyle*)> setUp;
        COLORREF chosen;
        std::vector<FieldValue> after;
        std::function<RECT(ElementStyle*)> shownIn; /* where the window shows the colour */
    };
    auto whole = [](ElementStyle* e) { return rectOfElement(elementIdOf(e)); };
    auto leftColumn = [](ElementStyle* e) {
        RECT r = rectOfElement(elementIdOf(e));
        return RECT{r.left, r.top, r.left + 1, r.bottom};
    };
    auto gradient = [](ElementStyle* e) {
        e->texture = TEXTURE_HORIZONTAL;
        e->color = RGB(0x20, 0x40, 0x60);
        e->colorTo = RGB(0x60, 0x40, 0x20);
    };
    const Case cases[] = {
        {"a gradient's first colour", WindowLabelFocus, 1, gradient, RGB(0xc0, 0x10, 0x20),
         {{COLOR, RGB(0xc0, 0x10, 0x20)}, {COLOR_TO, RGB(0x60, 0x40, 0x20)}}, leftColumn},
        {"a gradient's second colour", WindowTitleUnfocus, 2, gradient, RGB(0x10, 0xc0, 0x20),
         {{COLOR, RGB(0x20, 0x40, 0x60)}, {COLOR_TO, RGB(0x10, 0xc0, 0x20)}},
         [](ElementStyle* e) {
             RECT r = rectOfElement(elementIdOf(e));
             return RECT{r.right - 1, r.top, r.right, r.bottom};
         }},
        {"a solid background", WindowHandleFocus, 1, [](ElementStyle* e) {}, RGB(0x12, 0x34, 0x56),
         {{COLOR, RGB(0x12, 0x34, 0x56)}}, whole},
        {"a label's text", WindowLabelFocus, 3, [](ElementStyle* e) { e->textColor = e->picColor = RGB(1, 1, 1); },
         RGB(0xff, 0xff, 0x00), {{TEXT_COLOR, RGB(0xff, 0xff, 0x00)}, {PIC_COLOR, RGB(0xff, 0xff, 0x00)}}, whole},
        {"a button's glyph", WindowButtonUnfocus, 3, [](ElementStyle* e) { e->textColor = e->picColor = RGB(1, 1, 1); },
         RGB(0x00, 0xff, 0xff), {{TEXT_COLOR, RGB(0x00, 0xff, 0xff)}, {PIC_COLOR, RGB(0x00, 0xff, 0xff)}},
         [](ElementStyle* e) { return previewGeometry.buttonRect[BUTTON_COUNT]; }},
        {"a border of width 0", WindowHandleFocus, 4,
         [](ElementStyle* e) {
             e->border = true;
             e->borderWidth = 0;
             e->borderColor = RGB(9, 9, 9);
             styleGlobals.defaultBorderWidth = 3;
         },
         RGB(0xee, 0x22, 0x99), {{BORDER_COLOR, RGB(0xee, 0x22, 0x99)}, {BORDER_WIDTH, 3}, {BORDER, 1}}, leftColumn},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        const Case& c = cases[i];
        std::string name = std::string(c.name) + " (case " + std::to_string(i) + ")";
        resetCase();
        ElementStyle* element = record(c.element);
        c.setUp(element);
        startFromHere();
        select(c.element);
        const StyleValues before = record_invariants::editedValues();
        COLORREF old = slotColor(element, c.slot);
        EXPECT_EQ(0, pixelsOf(c.chosen, c.shownIn(element))) << name << ": shown before";

        startAnsweringChoosers(c.chosen, noFont);
        broadcast(std::string("@Vantiglaze ") + chooseWords[c.slot]);
        ASSERT_EQ(1u, answered().size()) << name;
        const HostAnsweredBox& box = answered()[0];
        EXPECT_TRUE(box.colorDialog && box.fullOpen) << name;
        EXPECT_EQ(window, box.owner) << name;
        EXPECT_EQ(colorText(old), box.shown) << name << ": the slot's colour to start at";
        EXPECT_EQ(colorText(c.chosen), box.answer) << name;
        expectFields(element, c.after, name);
        EXPECT_GT(pixelsOf(c.chosen, c.shownIn(element)), 0) << name << ": shown after";
        EXPECT_TRUE(statusTexts().empty()) << name << ": SetColorN says nothing";

        broadcast("@Vantiglaze Undo");
        EXPECT_TRUE(sameValues(before, record_invariants::editedValues())) << name << ": undone";
        EXPECT_EQ(0, pixelsOf(c.chosen, c.shownIn(element))) << name << ": undone on screen";
        broadcast("@Vantiglaze Undo");
        EXPECT_TRUE(sameValues(before, record_invariants::editedValues())) << name << ": a single step";
        broadcast("@Vantiglaze Redo");
        expectFields(element, c.after, name + ", redone");
    }
}

/* Cancel, Escape and the close box alike: no record, no step of the
 * history and no pixel changes. */
TEST_F(Choosers, ADialogNotAnsweredOkChangesNothing)
{
    struct Way {
        const char* name;
        std::function<void(HWND)> close;
    } ways[] = {
        {"Cancel", [](HWND dialog) { pressButton(dialog, IDCANCEL); }},
        {"Escape",
         [](HWND dialog) { /* the dialog's loop hears the keys of the dialog and its controls */
             PostMessageA(dialog, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
             PostMessageA(dialog, WM_KEYUP, VK_ESCAPE, 0xC0010001);
         }},
        {"the close box", [](HWND dialog) { PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (size_t i = 0; i < dimof(ways); i++) {
        std::string name = ways[i].name;
        for (const char* command : {"ChooseColor1", "ChooseFont"}) {
            resetCase();
            startFromHere();
            select(WindowLabelFocus);
            broadcast("@Vantiglaze SetColor2 #abcdef"); /* a step of the history before */
            const StyleValues before = record_invariants::editedValues();
            std::vector<unsigned int> shownBefore = pixels();

            HostAnswerPlan leave = messageBoxPlan(IDNO); /* the dialogs are the test's to close */
            leave.colorDialog = leave.fontDialog = HOST_LEAVE_CHOOSER;
            hostStartAnswering(leave);
            bool opened = false;
            insideDialog = [&](HWND dialog) {
                opened = true;
                ways[i].close(dialog);
            };
            broadcast(std::string("@Vantiglaze ") + command);
            insideDialog = nullptr;
            EXPECT_TRUE(opened) << name << ", " << command;
            EXPECT_TRUE(sameValues(before, record_invariants::editedValues())) << name << ", " << command;
            EXPECT_TRUE(shownBefore == pixels()) << name << ", " << command << ": the window as it was";
            broadcast("@Vantiglaze Undo");
            EXPECT_EQ(colorText(recordColor(WindowLabelFocus)), colorText(record(WindowLabelFocus)->colorTo))
                << name << ", " << command << ": the step before is the one undone";
        }
    }
}

/* The first dialog starts with the style's colours, every background in
 * record order first; the array is the plugin's one, kept with what the
 * user added to it, and not collected again from a changed style. */
TEST_F(Choosers, TheCustomColoursAreTheStylesAndKeepWhatTheUserAdds)
{
    const COLORREF c1 = RGB(1, 0, 1), c2 = RGB(2, 0, 2), c3 = RGB(3, 0, 3), c4 = RGB(4, 0, 4), c5 = RGB(5, 0, 5),
                   c6 = RGB(6, 0, 6);
    record(WindowLabelFocus)->colorTo = c1;
    record(WindowTitleUnfocus)->colorTo = c2;
    record(WindowButtonFocus)->textColor = record(WindowButtonFocus)->picColor = c4;
    record(WindowLabelUnfocus)->textColor = record(WindowLabelUnfocus)->picColor = c3;
    record(WindowGripFocus)->borderColor = c5;
    record(WindowButtonUnfocus)->borderColor = c6;
    /* The same colour twice is there once. */
    record(WindowHandleUnfocus)->color = record(WindowHandleUnfocus)->colorTo = recordColor(WindowTitleFocus);
    startFromHere();
    std::vector<COLORREF> expected;
    for (int id = 0; id < ELEMENT_COUNT; id++)
        if (id != WindowHandleUnfocus)
            expected.push_back(recordColor(id));
    /* The second backgrounds in record order, then the text colours, of
     * which the title's black comes first, then the borders; no room is
     * left for c6. */
    for (COLORREF color : {c1, c2, RGB(0, 0, 0), c4, c3, c5})
        expected.push_back(color);
    ASSERT_EQ((size_t)CUSTOM_COLOR_COUNT, expected.size());

    select(WindowHandleFocus);
    const COLORREF added = RGB(0x77, 0x66, 0x55);
    hostStartAnswering(chooserPlan(IDNO, RGB(1, 2, 3), noFont));
    insideDialog = [&](HWND dialog) {
        /* A user types a colour and adds it to the custom colours. */
        const int fields[] = {COLOR_RED, COLOR_GREEN, COLOR_BLUE};
        const int channels[] = {0x77, 0x66, 0x55};
        for (int i = 0; i < 3; i++)
            SetDlgItemInt(dialog, fields[i], channels[i], FALSE);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(COLOR_ADD, BN_CLICKED), (LPARAM)GetDlgItem(dialog, COLOR_ADD));
    };
    broadcast("@Vantiglaze ChooseColor1");
    insideDialog = nullptr;
    ASSERT_EQ(1u, colorCalls.size());
    for (int i = 0; i < CUSTOM_COLOR_COUNT; i++)
        EXPECT_EQ(colorText(expected[i]), colorText(colorCalls[0].custom[i])) << "custom colour " << i;

    for (int id = 0; id < ELEMENT_COUNT; id++)
        record(id)->color = RGB(0x99, 0x99, id);
    select(WindowGripUnfocus);
    broadcast("@Vantiglaze ChooseColor2");
    ASSERT_EQ(2u, colorCalls.size());
    EXPECT_EQ(colorCalls[0].customArray, colorCalls[1].customArray) << "one array for every dialog";
    int changed = 0;
    for (int i = 0; i < CUSTOM_COLOR_COUNT; i++) {
        if (colorCalls[1].custom[i] == expected[i])
            continue;
        changed++;
        EXPECT_EQ(colorText(added), colorText(colorCalls[1].custom[i])) << "custom colour " << i;
    }
    EXPECT_EQ(1, changed) << "the colour added, in the place of one, and nothing collected anew";
    std::string settings;
    readFileBytes(settingsPath(), &settings);
    EXPECT_EQ(std::string::npos, settings.find("776655")) << "stored nowhere";

    /* A plugin started again collects them again; black after the few. */
    resetCase();
    for (int id = 0; id < ELEMENT_COUNT; id++)
        plainElement(record(id), RGB(0x42, 0x42, 0x42));
    startFromHere();
    select(WindowHandleFocus);
    broadcast("@Vantiglaze ChooseColor1");
    ASSERT_EQ(3u, colorCalls.size());
    EXPECT_EQ(colorText(RGB(0x42, 0x42, 0x42)), colorText(colorCalls[2].custom[0]));
    for (int i = 1; i < CUSTOM_COLOR_COUNT; i++)
        EXPECT_EQ(colorText(RGB(0, 0, 0)), colorText(colorCalls[2].custom[i])) << "custom colour " << i;
}

/* The font dialog starts at the label's face, height and weight; OK sets
 * the three as one step. A size left as the dialog showed it keeps the
 * label's height; any other becomes the font's pixel height, within the
 * Font menu's range. The font is the focused label's, whichever label the
 * dialog was asked for on. */
TEST_F(Choosers, TheFontChosenSetsFaceHeightAndWeightAsOneStep)
{
    struct Case {
        const char* name;
        int selected;
        int height, weight; /* of the label before */
        HostFontAnswer answer;
        const char* face;   /* after */
        int heightAfter, weightAfter;
    };
    /* Sizes in points: at 96 pixels an inch, 14 points are 19 pixels. */
    const Case cases[] = {
        {"all three", WindowLabelFocus, 12, FONT_WEIGHT_NORMAL, {"DejaVu Serif", 14, true}, "DejaVu Serif", 19,
         FONT_WEIGHT_BOLD},
        {"to Normal", WindowLabelFocus, 12, FONT_WEIGHT_BOLD, {"DejaVu Sans Mono", 8, false}, "DejaVu Sans Mono", 11,
         FONT_WEIGHT_NORMAL},
        {"a size too large", WindowLabelFocus, 12, FONT_WEIGHT_NORMAL, {"DejaVu Sans", 72, false}, "DejaVu Sans", 50,
         FONT_WEIGHT_NORMAL},
        {"a size too small", WindowLabelFocus, 12, FONT_WEIGHT_NORMAL, {"DejaVu Sans", 2, false}, "DejaVu Sans", 6,
         FONT_WEIGHT_NORMAL},
        {"on the unfocused label", WindowLabelUnfocus, 12, FONT_WEIGHT_NORMAL, {"DejaVu Serif", 11, true},
         "DejaVu Serif", 15, FONT_WEIGHT_BOLD},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        const Case& c = cases[i];
        std::string name = std::string(c.name) + " (case " + std::to_string(i) + ")";
        resetCase();
        labelFont("DejaVu Sans", c.height, c.weight);
        startFromHere();
        select(c.selected);
        const StyleValues before = record_invariants::editedValues();
        const Snapshot untouched = snapshot();
        std::vector<unsigned int> shownBefore = pixels();

        startAnsweringChoosers(RGB(0, 0, 0), c.answer);
        broadcast("@Vantiglaze ChooseFont");
        ASSERT_EQ(1u, answered().size()) << name;
        const HostAnsweredBox& box = answered()[0];
        EXPECT_TRUE(box.fontDialog) << name;
        EXPECT_EQ(window, box.owner) << name;
        EXPECT_EQ(0u, box.shown.find("DejaVu Sans/")) << name << ": " << box.shown;
        EXPECT_EQ(c.weight == FONT_WEIGHT_BOLD, box.shown.find("/Bold") != std::string::npos) << name;
        ElementStyle* label = record(WindowLabelFocus);
        EXPECT_STREQ(c.face, label->font) << name;
        EXPECT_EQ(c.heightAfter, label->fontHeight) << name;
        EXPECT_EQ(c.weightAfter, label->fontWeight) << name;
        EXPECT_EQ(record(c.selected), editorState.selected) << name << ": the selection stays";
        expectOnlyEdited(untouched, label, name);
        const ElementStyle& unfocused = *record(WindowLabelUnfocus);
        const ElementStyle& unfocusedBefore = untouched.records[WindowLabelUnfocus];
        EXPECT_STREQ(unfocusedBefore.font, unfocused.font) << name << ": the unfocused record's own font";
        EXPECT_EQ(unfocusedBefore.fontHeight, unfocused.fontHeight) << name;
        EXPECT_EQ(unfocusedBefore.fontWeight, unfocused.fontWeight) << name;
        EXPECT_FALSE(shownBefore == pixels()) << name << ": the label is drawn in it";

        broadcast("@Vantiglaze Undo");
        EXPECT_TRUE(sameValues(before, record_invariants::editedValues())) << name << ": one step undone";
        EXPECT_TRUE(shownBefore == pixels()) << name << ": undone on screen";
    }
}

TEST_F(Choosers, ASizeLeftAsTheDialogShowedItKeepsTheHeight)
{
    for (int height : {10, 12, 13, 14, 17}) {
        resetCase();
        labelFont("DejaVu Sans", height, FONT_WEIGHT_NORMAL);
        startFromHere();
        select(WindowLabelFocus);
        startAnsweringMessageBoxes(IDNO); /* cancelled: what does it show? */
        broadcast("@Vantiglaze ChooseFont");
        ASSERT_EQ(1u, answered().size());
        std::string shown = answered()[0].shown;
        int points = atoi(shown.substr(shown.find('/') + 1).c_str());
        startAnsweringChoosers(RGB(0, 0, 0), HostFontAnswer{"DejaVu Serif", points, true});
        broadcast("@Vantiglaze ChooseFont");
        EXPECT_STREQ("DejaVu Serif", record(WindowLabelFocus)->font) << "height " << height;
        EXPECT_EQ(height, record(WindowLabelFocus)->fontHeight) << "height " << height << ", shown as " << points;
        EXPECT_EQ(FONT_WEIGHT_BOLD, record(WindowLabelFocus)->fontWeight) << "height " << height;
    }
}

/* A face that no save could carry as it stands changes nothing of the font,
 * not its height and weight either, and says why. The platform's dialog
 * offers only installed faces, so the answer is handed over as the dialog
 * would hand it. */
TEST_F(Choosers, AFaceNameThatASaveWouldBreakIsRefusedWithTheWholeAnswer)
{
    for (const char* face : {"Deja/Vu", "Sans/14/Bold", ""}) {
        resetCase();
        labelFont("DejaVu Sans", 12, FONT_WEIGHT_NORMAL);
        startFromHere();
        select(WindowLabelFocus);
        const Snapshot untouched = snapshot();
        LOGFONTA chosen = labelLogFont();
        copyText(chosen.lfFaceName, sizeof chosen.lfFaceName, face);
        chosen.lfHeight = -27;
        chosen.lfWeight = FW_BOLD;
        FollowUp result = applyChosenFont(&chosen, 0);
        const ElementStyle* label = record(WindowLabelFocus);
        EXPECT_STREQ("DejaVu Sans", label->font) << face;
        EXPECT_EQ(12, label->fontHeight) << face;
        EXPECT_EQ(FONT_WEIGHT_NORMAL, label->fontWeight) << face;
        expectOnlyEdited(untouched, label, face);
        EXPECT_EQ(AFTER_NOTHING, result.redraw) << face;
        EXPECT_STREQ((std::string("Vantiglaze -> Not a face name: ") + face).c_str(), result.statusText) << face;
        EXPECT_EQ(record(WindowLabelFocus), editorState.selected) << face;
    }
}

/* An element command: nothing selected, nothing opens; and only a label has
 * a font to choose. */
TEST_F(Choosers, WithoutTheirElementTheChoosersDoNotOpen)
{
    startFromHere();
    const StyleValues before = record_invariants::editedValues();
    startAnsweringChoosers(RGB(1, 2, 3), HostFontAnswer{"DejaVu Serif", 11, true});
    select(NONE);
    for (const char* command : {"ChooseColor1", "ChooseColor2", "ChooseColor3", "ChooseColor4", "ChooseFont"})
        broadcast(std::string("@Vantiglaze ") + command);
    EXPECT_TRUE(answered().empty()) << "nothing selected";
    for (int id : {WindowTitleFocus, WindowHandleFocus, WindowGripUnfocus, WindowButtonFocus, WindowButtonPressed}) {
        select(id);
        hostClearStatusTexts();
        broadcast("@Vantiglaze ChooseFont");
        EXPECT_TRUE(answered().empty()) << elementKeyPrefix((ElementId)(id));
        EXPECT_EQ(std::vector<std::string>{"Vantiglaze -> Select a label first"}, statusTexts())
            << elementKeyPrefix((ElementId)(id));
    }
    EXPECT_TRUE(sameValues(before, record_invariants::editedValues()));
    broadcast("@Vantiglaze Undo");
    EXPECT_TRUE(sameValues(before, record_invariants::editedValues())) << "no step was made";
}

/* While a chooser is open, whatever would open another box or dialog is
 * refused and says why; keys and paints go on, each a step of its own in
 * the order they came, and the dialog's answer is the last. */
TEST_F(Choosers, WhileOneIsOpenNoOtherDialogOpens)
{
    struct Opener {
        const char* command;
        int selected;
        const char* title; /* of the dialog open */
    } openers[] = {
        {"ChooseColor1", WindowLabelFocus, "Color"},
        {"ChooseFont", WindowLabelFocus, "Font"},
    };
    const char* const refused[] = {"ChooseColor2", "ChooseColor4", "ChooseFont", "Save", "SaveAs",
                                   "Revert", "Reconfigure", "About"};
    for (const Opener& opener : openers) {
        resetCase();
        startFromHere();
        select(opener.selected);
        const StyleValues before = record_invariants::editedValues();
        hostStartAnswering(chooserPlan(IDYES, RGB(0x44, 0x55, 0x66), HostFontAnswer{"DejaVu Serif", 11, true}));
        std::vector<std::string> statusInside;
        bool interlacedInside = false;
        insideDialog = [&](HWND dialog) {
            hostClearStatusTexts();
            for (const char* command : refused)
                broadcast(std::string("@Vantiglaze ") + command);
            statusInside = statusTexts();
            SendMessageA(window, WM_CHAR, 'i', 1); /* a key works as usual */
            RedrawWindow(window, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
            interlacedInside = record(opener.selected)->interlaced;
        };
        broadcast(std::string("@Vantiglaze ") + opener.command);
        insideDialog = nullptr;

        ASSERT_EQ(1u, answered().size()) << opener.command << ": no second box or dialog";
        std::string refusal = std::string("Vantiglaze -> A dialog is open: ") + opener.title;
        EXPECT_EQ(std::vector<std::string>(dimof(refused), refusal), statusInside) << opener.command;
        EXPECT_TRUE(interlacedInside) << opener.command;
        ElementStyle* label = record(opener.selected);
        EXPECT_TRUE(label->interlaced) << opener.command;
        if (opener.title == std::string("Color"))
            EXPECT_EQ(colorText(RGB(0x44, 0x55, 0x66)), colorText(label->color)) << opener.command;
        else
            EXPECT_STREQ("DejaVu Serif", label->font) << opener.command;

        broadcast("@Vantiglaze Undo");
        EXPECT_TRUE(label->interlaced) << opener.command << ": the answer was the last step";
        StyleValues afterKey = record_invariants::editedValues();
        broadcast("@Vantiglaze Undo");
        EXPECT_FALSE(label->interlaced) << opener.command << ": the key was a step of its own";
        EXPECT_TRUE(sameValues(before, record_invariants::editedValues())) << opener.command;
        EXPECT_FALSE(sameValues(before, afterKey)) << opener.command;

        /* Once it has closed, the others open again. */
        hostClearStatusTexts();
        broadcast("@Vantiglaze About");
        EXPECT_EQ(2u, answered().size()) << opener.command;
    }
}

/* The same guard holds for the plugin's questions: a chooser asked for
 * while the Save question is open does not open. */
TEST_F(Choosers, NoChooserOpensOverAQuestion)
{
    startFromHere();
    ASSERT_TRUE(setCurrentStylePath((folder + "asked.style").c_str())) << "a file to ask about";
    select(WindowHandleFocus);
    const StyleValues before = record_invariants::editedValues();
    hostStartAnswering(chooserPlan(IDNO, RGB(0x44, 0x55, 0x66), noFont));
    std::vector<std::string> statusInside;
    insideDialog = [&](HWND dialog) {
        hostClearStatusTexts();
        broadcast("@Vantiglaze ChooseColor1");
        broadcast("@Vantiglaze Save");
        statusInside = statusTexts();
    };
    broadcast("@Vantiglaze Save");
    insideDialog = nullptr;
    ASSERT_EQ(1u, answered().size());
    EXPECT_TRUE(answered()[0].messageBox);
    EXPECT_EQ(std::vector<std::string>(2, "Vantiglaze -> A dialog is open: " PLUGIN_CAPTION), statusInside);
    EXPECT_TRUE(sameValues(before, record_invariants::editedValues()));
}

/* The host's reconfigure under an open chooser is put off until it has
 * closed and its answer is carried out; a drop meanwhile is refused. */
TEST_F(Choosers, NoStyleIsLoadedUnderAnOpenChooser)
{
    std::string path = folder + "next.style";
    ASSERT_TRUE(writeFileBytes(path, "style.name: Next\r\nwindow.handle.focus: Flat Solid\r\n"
                                     "window.handle.focus.color: #0a0b0c\r\n"));
    hostSetStylePath(path.c_str());
    startFromHere();
    select(WindowHandleFocus);
    hostStartAnswering(chooserPlan(IDNO, RGB(0x44, 0x55, 0x66), noFont));
    COLORREF colorInside = CLR_INVALID;
    std::vector<std::string> statusInside;
    insideDialog = [&](HWND dialog) {
        hostClearStatusTexts();
        SendMessageA(window, MSG_HOST_RECONFIGURE, 0, 0);
        SendMessageA(window, MSG_HOST_RECONFIGURE, 0, 0);
        SendMessageA(window, WM_DROPFILES, (WPARAM)makeDrop({path}), 0);
        statusInside = statusTexts();
        colorInside = record(WindowHandleFocus)->color;
    };
    broadcast("@Vantiglaze ChooseColor1");
    insideDialog = nullptr;
    EXPECT_EQ(colorText(recordColor(WindowHandleFocus)), colorText(colorInside)) << "not loaded while open";
    EXPECT_EQ(std::vector<std::string>{"Vantiglaze -> A dialog is open: Color"}, statusInside) << "the drop";
    EXPECT_EQ(1u, answered().size()) << "the drop's refusal is no box";

    pumpMessages();
    EXPECT_EQ(colorText(RGB(0x0a, 0x0b, 0x0c)), colorText(record(WindowHandleFocus)->color)) << "loaded after";
    EXPECT_STREQ("Next", styleGlobals.styleName);
    EXPECT_STREQ(path.c_str(), currentStylePath);
    const StyleValues loaded = record_invariants::editedValues();
    broadcast("@Vantiglaze Undo");
    EXPECT_TRUE(sameValues(loaded, record_invariants::editedValues())) << "loaded once, after the answer";
    hostSetStylePath(NULL);
}

/* The style file rewritten while a chooser is open is not loaded under it,
 * however often the follow timer looks; the first look after the dialog has
 * closed takes the change up. */
TEST_F(Choosers, TheFollowTimerLoadsNoChangedFileUnderAnOpenChooser)
{
    std::string path = folder + "followed.style";
    ASSERT_TRUE(writeFileBytes(path, "window.handle.focus: Flat Solid\r\nwindow.handle.focus.color: #102030\r\n"));
    ASSERT_TRUE(setCurrentStylePath(path.c_str()));
    loadStyle();
    startFromHere();
    select(WindowHandleFocus);
    unsigned loads = styleLoadCount;
    HostAnswerPlan leave = messageBoxPlan(IDNO); /* the dialog is the test's to close */
    leave.colorDialog = leave.fontDialog = HOST_LEAVE_CHOOSER;
    hostStartAnswering(leave);
    unsigned loadsInside = 0;
    insideDialog = [&](HWND dialog) {
        Sleep(30); /* past a tick of the file clock */
        writeFileBytes(path, "window.handle.focus: Flat Solid\r\nwindow.handle.focus.color: #a0b0c0\r\n");
        for (int i = 0; i < 4; i++)
            SendMessageA(window, WM_TIMER, FOLLOW_TIMER_ID, 0);
        loadsInside = styleLoadCount;
        pressButton(dialog, IDCANCEL);
    };
    broadcast("@Vantiglaze ChooseColor1");
    insideDialog = nullptr;
    EXPECT_EQ(loads, loadsInside) << "no load while the chooser was open";
    EXPECT_EQ(colorText(RGB(0x10, 0x20, 0x30)), colorText(record(WindowHandleFocus)->color));

    for (int i = 0; i < 2; i++)
        SendMessageA(window, WM_TIMER, FOLLOW_TIMER_ID, 0);
    EXPECT_EQ(loads + 1, styleLoadCount) << "loaded once it had closed";
    EXPECT_EQ(colorText(RGB(0xa0, 0xb0, 0xc0)), colorText(record(WindowHandleFocus)->color));
}

/* The menus' items send the commands that open the dialogs. */
TEST_F(Choosers, TheMenuItemsOpenTheDialogs)
{
    startFromHere();
    startAnsweringChoosers(RGB(0x31, 0x32, 0x33), HostFontAnswer{"DejaVu Serif", 11, true});
    struct Item {
        const char* path;
        std::function<bool(void)> done;
    } items[] = {
        {"Color>Choose Background...", [&] { return record(WindowLabelFocus)->color == RGB(0x31, 0x32, 0x33); }},
        {"Color>Choose Text...", [&] { return record(WindowLabelFocus)->textColor == RGB(0x31, 0x32, 0x33); }},
        {"Font>Choose font...", [&] { return strcmp(record(WindowLabelFocus)->font, "DejaVu Serif") == 0; }},
    };
    for (const Item& item : items) {
        rightClick(label(PREVIEW_FOCUSED));
        ASSERT_TRUE(hostChooseMenuItem(item.path, NULL)) << item.path << " is no item";
        EXPECT_TRUE(item.done()) << item.path;
    }
    EXPECT_EQ(3u, answered().size());
}
