/* The element set, the records' lifetime and the text-shadow colour. */
#include <gtest/gtest.h>
#include <windows.h>
#include <stddef.h>
#include <string.h>

#include "style/element_style.h"

namespace {

// One row per element: the id with the two texts the program must give for it. The tests below
// hold the element tables against literal copies of these texts, and measure the shadow colours
// and the follow and field rules on the global records, which each test that needs known values
// clears or fills first.
struct ExpectedElement {
    ElementId id;
    // The word that names the element in a command, as in Clone WindowHandleUnfocus.
    const char* idName;
    // The start of the element's keys in a style file; window.handle.focus.color is this prefix
    // with a field name added.
    const char* keyPrefix;
};

// The rows stand in the order of the ids, because the test compares them with elementRows position
// by position. The array takes its length from the rows, so an element added to the set without a
// row here makes the counts differ.
const ExpectedElement expectedElements[] = {
    {WindowTitleFocus, "WindowTitleFocus", "window.title.focus"},
    {WindowLabelFocus, "WindowLabelFocus", "window.label.focus"},
    {WindowHandleFocus, "WindowHandleFocus", "window.handle.focus"},
    {WindowGripFocus, "WindowGripFocus", "window.grip.focus"},
    {WindowButtonFocus, "WindowButtonFocus", "window.button.focus"},
    {WindowButtonPressed, "WindowButtonPressed", "window.button.pressed"},
    {WindowTitleUnfocus, "WindowTitleUnfocus", "window.title.unfocus"},
    {WindowLabelUnfocus, "WindowLabelUnfocus", "window.label.unfocus"},
    {WindowHandleUnfocus, "WindowHandleUnfocus", "window.handle.unfocus"},
    {WindowGripUnfocus, "WindowGripUnfocus", "window.grip.unfocus"},
    {WindowButtonUnfocus, "WindowButtonUnfocus", "window.button.unfocus"},
};

TEST(ElementSet, ElevenElementsInCreationOrderWithTheirNames)
{
    // This must stop the test when it fails: the loop indexes both tables up to ELEMENT_COUNT and
    // would read past the shorter one.
    ASSERT_EQ(dimof(expectedElements), (size_t)ELEMENT_COUNT);
    for (int i = 0; i < ELEMENT_COUNT; i++) {
        EXPECT_EQ(expectedElements[i].id, elementRows[i].id) << "row " << i;
        // The same row must also sit at the index equal to its id, so a matching but reordered
        // pair of tables still fails.
        EXPECT_EQ(i, (int)elementRows[i].id) << "row " << i << ": the table is indexed by id";
        EXPECT_STREQ(expectedElements[i].idName, elementCloneWord((ElementId)(i))) << "row " << i;
        EXPECT_STREQ(expectedElements[i].keyPrefix, elementKeyPrefix((ElementId)(i))) << "row " << i;
    }
}

// Pointer and id convert both ways for all real elements, and ELEMENT_COUNT and NULL stand for no
// element in either direction.
TEST(ElementSet, RecordAndIdFindEachOther)
{
    for (int i = 0; i < ELEMENT_COUNT; i++) {
        ElementStyle* record = elementStyle((ElementId)i);
        EXPECT_EQ(&elementStyles[i], record) << "element " << i;
        EXPECT_EQ((ElementId)i, elementIdOf(record)) << "element " << i;
    }
    // Only the address of this record is used, so its fields need no values.
    ElementStyle outside;
    EXPECT_EQ(ELEMENT_COUNT, elementIdOf(&outside));
    EXPECT_EQ(ELEMENT_COUNT, elementIdOf(NULL));
    // The address just past the last record may be formed but not read; it checks that the upper
    // bound is exclusive.
    EXPECT_EQ(ELEMENT_COUNT, elementIdOf(elementStyles + ELEMENT_COUNT));
    EXPECT_EQ(NULL, elementStyle(ELEMENT_COUNT));
}

// Looks at raw bytes, so padding and unused buffer space count too. A size of zero gives true.
bool allBytesAre(const void* data, size_t size, unsigned char value)
{
    const unsigned char* bytes = (const unsigned char*)data;
    for (size_t i = 0; i < size; i++)
        if (bytes[i] != value)
            return false;
    return true;
}

TEST(ElementSet, ClearingZeroesEveryRecord)
{
    // Globals start out as zeros, so without this fill the check would pass even if clearing did
    // nothing.
    memset(elementStyles, 0xb0, sizeof elementStyles);
    clearElementStyles();
    EXPECT_TRUE(allBytesAre(elementStyles, sizeof elementStyles, 0));
}

/* ---- shadow colour ---- */

struct Look {
    int texture;
    bool parentRelative;
    COLORREF color;
    // Counts only for gradients: the solid cases put white or black here and the expected shadow
    // doesn't move.
    COLORREF colorTo;
};

struct ShadowCase {
    const char* name;
    // Each label comes after the title it falls back on when it is parent-relative.
    Look titleFocus, labelFocus, titleUnfocus, labelUnfocus;
    COLORREF focusedShadow, unfocusedShadow;
};

const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF WHITE = RGB(255, 255, 255);
// A title for cases where the label has its own look. Measured by mistake it would give 84,84,84,
// a shadow that no case expects.
const Look plainGrey = {TEXTURE_SOLID, false, RGB(100, 100, 100), RGB(100, 100, 100)};

// The expected shadow is the measured colour less 16 on each channel, stopping at 0: 15,32,48
// gives 0,16,32. A gradient is first averaged from its two colours, rounding down: 17 and 20 give
// 18, then 2; 255 and 250 give 252, then 236. A parent-relative label is measured on its title's
// texture and colours, even if that title is parent-relative itself: 200 and 100 average to 150,
// then 134.
const ShadowCase shadowCases[] = {
    {"solid 16,16,16 gives black", plainGrey, {TEXTURE_SOLID, false, RGB(16, 16, 16), WHITE},
     plainGrey, {TEXTURE_SOLID, false, RGB(16, 16, 16), WHITE}, BLACK, BLACK},
    {"solid 15,32,48 gives 0,16,32", plainGrey, {TEXTURE_SOLID, false, RGB(15, 32, 48), WHITE},
     plainGrey, {TEXTURE_SOLID, false, RGB(15, 32, 48), BLACK}, RGB(0, 16, 32), RGB(0, 16, 32)},
    {"gradient white to black", plainGrey, {TEXTURE_VERTICAL, false, WHITE, BLACK},
     plainGrey, {TEXTURE_PYRAMID, false, BLACK, WHITE}, RGB(111, 111, 111), RGB(111, 111, 111)},
    {"averages each channel, rounded down", plainGrey,
     {TEXTURE_HORIZONTAL, false, RGB(17, 100, 255), RGB(20, 31, 250)},
     plainGrey, {TEXTURE_DIAGONAL, false, RGB(0, 0, 0), RGB(33, 1, 31)},
     RGB(2, 49, 236), RGB(0, 0, 0)},
    {"a parent-relative title lends the colours of the texture it keeps",
     {TEXTURE_HORIZONTAL, true, RGB(200, 100, 50), RGB(100, 50, 30)}, {TEXTURE_SOLID, true, WHITE, WHITE},
     {TEXTURE_SOLID, true, RGB(200, 100, 50), RGB(100, 50, 30)}, {TEXTURE_VERTICAL, true, WHITE, WHITE},
     RGB(134, 59, 24), RGB(184, 84, 34)},
    {"parent-relative labels measure their own title",
     {TEXTURE_SOLID, false, RGB(80, 90, 100), RGB(1, 2, 3)},
     {TEXTURE_SOLID, true, WHITE, WHITE},
     {TEXTURE_VERTICAL, false, RGB(40, 60, 80), RGB(60, 80, 100)},
     {TEXTURE_PYRAMID, true, BLACK, BLACK},
     RGB(64, 74, 84), RGB(34, 54, 74)},
    {"only the parent-relative label looks at its title",
     {TEXTURE_SOLID, false, RGB(80, 90, 100), RGB(80, 90, 100)},
     {TEXTURE_SOLID, false, RGB(30, 30, 30), RGB(30, 30, 30)},
     {TEXTURE_SOLID, false, RGB(200, 200, 200), RGB(200, 200, 200)},
     {TEXTURE_SOLID, true, RGB(50, 50, 50), RGB(50, 50, 50)},
     RGB(14, 14, 14), RGB(184, 184, 184)},
};

// Sets just the four fields of a Look; the others keep what they held, so the records are cleared
// before it is called. The id must be a real element, since elementStyle gives NULL for
// ELEMENT_COUNT.
void apply(ElementId id, const Look& look)
{
    ElementStyle* record = elementStyle(id);
    record->texture = look.texture;
    record->parentRelative = look.parentRelative;
    record->color = look.color;
    record->colorTo = look.colorTo;
}

TEST(ShadowColor, FromTheLabelOrItsTitle)
{
    for (size_t i = 0; i < dimof(shadowCases); i++) {
        const ShadowCase& c = shadowCases[i];
        clearElementStyles();
        apply(WindowTitleFocus, c.titleFocus);
        apply(WindowLabelFocus, c.labelFocus);
        apply(WindowTitleUnfocus, c.titleUnfocus);
        apply(WindowLabelUnfocus, c.labelUnfocus);
        // A stale value that no case expects, so a label whose shadow is not recomputed fails.
        elementStyle(WindowLabelFocus)->shadowColor = 0xb0b0b0;
        elementStyle(WindowLabelUnfocus)->shadowColor = 0xb0b0b0;
        // One call computes both labels, so all four records have to be filled in by now.
        updateShadowColors();
        EXPECT_EQ(c.focusedShadow, elementStyle(WindowLabelFocus)->shadowColor) << "case " << i << ": " << c.name;
        EXPECT_EQ(c.unfocusedShadow, elementStyle(WindowLabelUnfocus)->shadowColor)
            << "case " << i << ": " << c.name;
        // The title's shadow is still the zero from clearing. A shadow computed for it would show,
        // as none of these focused titles would come out black.
        EXPECT_EQ(0u, elementStyle(WindowTitleFocus)->shadowColor) << "case " << i << ": labels only";
    }
}

}  // namespace

/* ---- what the rows say of each element ---- */

/* Whose look an element's may change with: a partial repaint goes by these. */
TEST(ElementRows, EachElementFollowsTheElementsItDrawsFrom)
{
    struct {
        // The order matters: the relation runs one way, from the element that borrows a look to
        // the one that lends it.
        ElementId follower, leader;
        bool follows;
        const char* why;
    } cases[] = {
        {WindowGripFocus, WindowHandleFocus, true, "a parent-relative grip takes the handle's look"},
        {WindowGripFocus, WindowTitleFocus, true, "and then the title's"},
        {WindowHandleFocus, WindowTitleFocus, true, "a parent-relative handle takes the title's look"},
        {WindowGripUnfocus, WindowHandleUnfocus, true, "the same in the unfocused preview"},
        {WindowHandleUnfocus, WindowTitleUnfocus, true, ""},
        {WindowLabelFocus, WindowTitleFocus, true, "a parent-relative label's shadow is measured on its title"},
        {WindowLabelUnfocus, WindowTitleUnfocus, true, ""},
        {WindowLabelUnfocus, WindowLabelFocus, true, "the unfocused label is drawn in the focused label's font"},
        {WindowLabelFocus, WindowLabelUnfocus, false, "but not the other way"},
        {WindowTitleFocus, WindowGripFocus, false, "a title takes from nothing below it"},
        {WindowGripFocus, WindowHandleUnfocus, false, "nor does a preview take from the other"},
        {WindowButtonFocus, WindowTitleFocus, false, "buttons draw their own look"},
        {WindowTitleFocus, WindowTitleFocus, false, "an element is no follower of itself"},
    };
    // Taken by reference to auto because the row type has no name.
    for (const auto& c : cases)
        EXPECT_EQ(c.follows, elementFollows(c.follower, c.leader))
            << elementKeyPrefix(c.follower) << " after " << elementKeyPrefix(c.leader) << ": " << c.why;
}

/* The label font is the focused label's alone: Clone and the undo history
 * take a record's own fields, and no other record has the font's. */
TEST(ElementRows, OnlyTheFocusedLabelHasTheLabelFont)
{
    // elementHasField identifies a field by its offset in the record, so the font fields are
    // listed as offsets.
    const size_t fontFields[] = {offsetof(ElementStyle, font), offsetof(ElementStyle, fontHeight),
                                 offsetof(ElementStyle, fontWeight), offsetof(ElementStyle, justify),
                                 offsetof(ElementStyle, textShadow)};
    for (int id = 0; id < ELEMENT_COUNT; id++) {
        // Checks both directions at once: true is expected for the focused label and false for the
        // other ten elements.
        for (size_t field : fontFields)
            EXPECT_EQ(id == WindowLabelFocus, elementHasField((ElementId)id, field))
                << elementKeyPrefix((ElementId)id) << " field at " << field;
        EXPECT_TRUE(elementHasField((ElementId)id, offsetof(ElementStyle, color))) << elementKeyPrefix((ElementId)id);
        EXPECT_FALSE(elementHasField((ElementId)id, offsetof(ElementStyle, shadowColor)))
            << "the shadow is derived, no value of " << elementKeyPrefix((ElementId)id);
    }
    // The carrier named here must be the same element that the loop found to own the font fields.
    EXPECT_EQ(WindowLabelFocus, labelFontCarrier());
}
