/* ReplaceColor through the host's broadcast to the real preview window:
 * every colour place of every element that holds FROM holds TO after it,
 * whatever is selected, as one step of the undo history; and nothing else
 * changes. The fixture's records are each solid in a colour of their own,
 * with black text and borders (render_fixture.h). */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/edit_history.h"
#include "host/host_messages.h"
#include "host_registry.h"
#include "unit/editing_fixture.h"

using namespace editing_test;

namespace {

const COLORREF FROM = RGB(0x10, 0x20, 0x30);
const COLORREF BLUE = RGB(0, 0, 0xff);

/* A colour field of one record. */
struct Place {
    ElementId element;
    COLORREF ElementStyle::*field;
};

/* FROM in a place of each kind: a background, a gradient's second
 * colour, a label's text, a button's glyphs (text and glyph colour are
 * one colour, held in both fields, as a load reads them), a border: six
 * places. */
const Place seeded[] = {
    {WindowTitleFocus, &ElementStyle::color},     {WindowTitleFocus, &ElementStyle::colorTo},
    {WindowHandleUnfocus, &ElementStyle::colorTo}, {WindowLabelUnfocus, &ElementStyle::textColor},
    {WindowLabelUnfocus, &ElementStyle::picColor},
    {WindowButtonPressed, &ElementStyle::textColor}, {WindowButtonPressed, &ElementStyle::picColor},
    {WindowGripFocus, &ElementStyle::borderColor},
};

class ReplaceColor : public EditingPreview {
protected:
    void SetUp() override
    {
        EditingPreview::SetUp();
        SendMessageA(GetBBWnd(), MSG_HOST_REGISTER, (WPARAM)window, (LPARAM)hostMessageList);
    }

    void seed(void)
    {
        resetCase();
        for (const Place& place : seeded)
            record(place.element)->*place.field = FROM;
        forgetEditHistory();
    }

    std::vector<std::string> said(const std::string& text)
    {
        hostClearStatusTexts();
        hostBroadcast(text.c_str());
        return hostStatusTexts();
    }
};

} // namespace

/* Two colours in every form a colour command takes, a colour name with
 * blanks among them: each pair is split where both sides are colours. */
TEST_F(ReplaceColor, EveryPlaceOfTheColourTakesTheOtherInAnyColourForm)
{
    const char* const pairs[] = {
        "#102030 #0000ff", "102030 0000FF", "0x102030 blue", "#102030    #00f", "rgb:10/20/30 Blue",
        "#102030\t0000ff",
    };
    for (const char* pair : pairs) {
        SCOPED_TRACE(pair);
        seed();
        Snapshot before = snapshot();
        editorState.selected = NULL;
        EXPECT_EQ(std::vector<std::string>({"Vantiglaze -> Replaced #102030 with #0000ff in 6 places"}),
                  said(std::string("@Vantiglaze ReplaceColor ") + pair));
        for (int id = 0; id < ELEMENT_COUNT; id++) {
            ElementStyle expected = before.records[id];
            for (const Place& place : seeded)
                if (place.element == id)
                    expected.*place.field = BLUE;
            ElementStyle* now = record(id);
            EXPECT_EQ(expected.color, now->color) << elementKeyPrefix((ElementId)id);
            EXPECT_EQ(expected.colorTo, now->colorTo) << elementKeyPrefix((ElementId)id);
            EXPECT_EQ(expected.textColor, now->textColor) << elementKeyPrefix((ElementId)id);
            EXPECT_EQ(expected.picColor, now->picColor) << elementKeyPrefix((ElementId)id);
            EXPECT_EQ(expected.borderColor, now->borderColor) << elementKeyPrefix((ElementId)id);
            EXPECT_EQ(before.records[id].borderWidth, now->borderWidth) << "a colour, and only the colour";
        }
        EXPECT_EQ(NULL, editorState.selected);
    }
}

/* The whole replacement is one step: one undo gives every place back, one
 * redo takes it again; the selection plays no part and stays. */
TEST_F(ReplaceColor, IsOneStepToUndoWhateverIsSelected)
{
    seed();
    Snapshot before = snapshot();
    editorState.selected = record(WindowHandleFocus);
    said("@Vantiglaze ReplaceColor #102030 #0000ff");
    EXPECT_EQ(BLUE, record(WindowTitleFocus)->color);
    EXPECT_EQ(record(WindowHandleFocus), editorState.selected);
    said("@Vantiglaze Undo");
    for (int id = 0; id < ELEMENT_COUNT; id++)
        EXPECT_EQ(0, memcmp(&before.records[id], record(id), offsetof(ElementStyle, shadowColor)))
            << elementKeyPrefix((ElementId)id);
    EXPECT_EQ(std::vector<std::string>({"Vantiglaze -> Nothing to undo"}), said("@Vantiglaze Undo"));
    said("@Vantiglaze Redo");
    EXPECT_EQ(BLUE, record(WindowGripFocus)->borderColor);
    EXPECT_EQ(BLUE, record(WindowButtonPressed)->picColor);
}

/* What is not two colours, or finds nothing to replace, changes nothing,
 * says why and leaves no step. A title draws no text: its text colour is
 * no colour of the style, and is left as it is. */
TEST_F(ReplaceColor, NothingToReplaceSaysWhyAndChangesNothing)
{
    struct Row {
        const char* argument;
        const char* status;
    } rows[] = {
        {"", "Vantiglaze -> Not two colours: "},
        {"#102030", "Vantiglaze -> Not two colours: #102030"},
        {"#102030 #0000ff #ffffff", "Vantiglaze -> Not two colours: #102030 #0000ff #ffffff"},
        {"#102030 bluish", "Vantiglaze -> Not two colours: #102030 bluish"},
        {"navy blue violet",
         "Vantiglaze -> Two colours can be read from \"navy blue violet\" in more than one way: give them as #rrggbb"},
        {"#102030 102030", "Vantiglaze -> Nothing replaced: both colours are #102030"},
        {"#abcdef #0000ff", "Vantiglaze -> No colour of the window style is #abcdef"},
        {"#405060 #0000ff", "Vantiglaze -> No colour of the window style is #405060"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.argument);
        seed();
        record(WindowTitleUnfocus)->textColor = RGB(0x40, 0x50, 0x60);
        Snapshot before = snapshot();
        EXPECT_EQ(std::vector<std::string>({row.status}),
                  said(std::string("@Vantiglaze ReplaceColor ") + row.argument));
        EXPECT_EQ(0, memcmp(before.records, elementStyles, sizeof before.records));
        EXPECT_EQ(std::vector<std::string>({"Vantiglaze -> Nothing to undo"}), said("@Vantiglaze Undo"));
    }
}
