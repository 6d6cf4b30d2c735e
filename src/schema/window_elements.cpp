/* The rows of the window elements, and the parent-relative state of a
 * record. */
#include "schema/window_elements.h"

#include <string.h>

#include "util/table_order.h"

// Answers questions about an element from two constant tables: elementRows, indexed by ElementId,
// and valueFields, which maps a style value to byte spans of ElementStyle. The copy functions join
// the two: elementHasValue tells which values an element has, valueFields which bytes to move.
// Ids, rows and window sections are converted into each other by position, so compile-time checks
// hold their orders together. The background functions at the end need no table and work on the
// record they are given.
static constexpr ElementId NONE = ELEMENT_COUNT;

/* The three margins the layout uses are window keys, read whatever section
 * fills the record (Clone may fill it from another); the title's is thinner
 * for the small glyphs. Every other element's is its own key. */
#define TITLE_MARGIN  {{{"window.title.focus.marginWidth:", "window.title.marginWidth:"}, 2}, 1, 2, 1, WindowTitleFocus}
// The keys stand weakest first, so "window.label.marginWidth:" beats the ".focus" key; the 1 after
// the chain picks that stronger key as the one a save adds.
#define LABEL_MARGIN  {{{"window.label.focus.marginWidth:", "window.label.marginWidth:"}, 2}, 1, 2, 2, WindowLabelFocus}
#define BUTTON_MARGIN {{{"window.button.focus.marginWidth:", "window.button.marginWidth:"}, 2}, 1, 2, 2, WindowButtonFocus}
// The empty chain sends the reader to the section's own ".marginWidth:" key. The written-key index
// 0 then points at no key, so the chain's count has to be looked at first.
#define OWN_MARGIN(layoutFrom) {{{}, 0}, 0, 1, 1, layoutFrom}

// A button's hit area is the first of six: 1 covers 1 to 6, so the focused label starts at 7. The
// unfocused elements stand ten higher: 11 to 16 for the buttons, then 17 for the label. The order
// within lookFrom matters too: a grip tries its handle before the title.
constexpr ElementRow elementRows[ELEMENT_COUNT] = {
    /* element            section                        foreground         title  font   fontFrom          margin                        shadowFrom          lookFrom                                   handle hit alt */
    {WindowTitleFocus,    SECTION_WINDOW_TITLE_FOCUS,    FOREGROUND_NONE,   true,  false, NONE,             TITLE_MARGIN,                 NONE,               {NONE, NONE},                              false, 10, WindowTitleFocus},
    {WindowLabelFocus,    SECTION_WINDOW_LABEL_FOCUS,    FOREGROUND_TEXT,   false, true,  WindowLabelFocus, LABEL_MARGIN,                 WindowTitleFocus,   {NONE, NONE},                              false, 7,  WindowTitleFocus},
    {WindowHandleFocus,   SECTION_WINDOW_HANDLE_FOCUS,   FOREGROUND_NONE,   false, false, NONE,             OWN_MARGIN(NONE),             NONE,               {WindowTitleFocus, NONE},                  true,  9,  WindowHandleFocus},
    {WindowGripFocus,     SECTION_WINDOW_GRIP_FOCUS,     FOREGROUND_NONE,   false, false, NONE,             OWN_MARGIN(NONE),             NONE,               {WindowHandleFocus, WindowTitleFocus},     true,  8,  WindowGripFocus},
    {WindowButtonFocus,   SECTION_WINDOW_BUTTON_FOCUS,   FOREGROUND_GLYPHS, false, false, NONE,             BUTTON_MARGIN,                NONE,               {NONE, NONE},                              false, 1,  WindowButtonPressed},
    {WindowButtonPressed, SECTION_WINDOW_BUTTON_PRESSED, FOREGROUND_GLYPHS, false, false, NONE,             OWN_MARGIN(WindowButtonFocus), NONE,              {NONE, NONE},                              false, 31, WindowButtonPressed},
    {WindowTitleUnfocus,  SECTION_WINDOW_TITLE_UNFOCUS,  FOREGROUND_NONE,   true,  false, NONE,             OWN_MARGIN(WindowTitleFocus), NONE,               {NONE, NONE},                              false, 20, WindowTitleUnfocus},
    {WindowLabelUnfocus,  SECTION_WINDOW_LABEL_UNFOCUS,  FOREGROUND_TEXT,   false, false, WindowLabelFocus, OWN_MARGIN(WindowLabelFocus), WindowTitleUnfocus, {NONE, NONE},                              false, 17, WindowTitleUnfocus},
    {WindowHandleUnfocus, SECTION_WINDOW_HANDLE_UNFOCUS, FOREGROUND_NONE,   false, false, NONE,             OWN_MARGIN(NONE),             NONE,               {WindowTitleUnfocus, NONE},                true,  19, WindowHandleUnfocus},
    {WindowGripUnfocus,   SECTION_WINDOW_GRIP_UNFOCUS,   FOREGROUND_NONE,   false, false, NONE,             OWN_MARGIN(NONE),             NONE,               {WindowHandleUnfocus, WindowTitleUnfocus}, true,  18, WindowGripUnfocus},
    {WindowButtonUnfocus, SECTION_WINDOW_BUTTON_UNFOCUS, FOREGROUND_GLYPHS, false, false, NONE,             OWN_MARGIN(WindowButtonFocus), NONE,              {NONE, NONE},                              false, 11, WindowButtonUnfocus},
};

// Lookups index the table with the id itself; a row out of place would silently answer for another
// element.
static_assert(rowsInKeyOrder(elementRows, &ElementRow::id), "every element row stands at the place of its element");

// Backs the subtraction in elementOfSection: WindowGripFocus is 3, so its section must be the
// third after SECTION_WINDOW_TITLE_FOCUS.
static constexpr bool sectionsInElementOrder(void)
{
    for (const ElementRow& row : elementRows)
        if (row.section != SECTION_WINDOW_TITLE_FOCUS + row.id)
            return false;
    return true;
}
static_assert(sectionsInElementOrder(), "the window sections stand in the order of the elements");

static const ElementRow looseRecordRow = {
    ELEMENT_COUNT, SECTION_WINDOW_HANDLE_FOCUS, FOREGROUND_NONE, false, false, NONE, OWN_MARGIN(NONE),
    NONE, {NONE, NONE}, false, 0, ELEMENT_COUNT,
};

const ElementRow& elementRowOf(ElementId id)
{
    // Any id outside the table gets the loose row, so callers may pass ELEMENT_COUNT without a
    // test of their own.
    return id >= 0 && id < ELEMENT_COUNT ? elementRows[id] : looseRecordRow;
}

StyleSection sectionOfElement(ElementId id)
{
    return elementRowOf(id).section;
}

const char* elementKeyPrefix(ElementId id)
{
    // Tested before the lookup, because the loose row would give a record of no element the
    // focused handle's name.
    return id < ELEMENT_COUNT ? sectionName(sectionOfElement(id)) : "";
}

const char* elementCloneWord(ElementId id)
{
    return id < ELEMENT_COUNT ? styleSections[sectionOfElement(id)].idName : "";
}

ElementId elementOfSection(StyleSection section)
{
    // Also turns away STYLE_SECTION_COUNT, which sectionNamed returns for an unknown word. The
    // upper bound relies on the window sections being the last in the enum.
    if (section < SECTION_WINDOW_TITLE_FOCUS || section >= STYLE_SECTION_COUNT)
        return ELEMENT_COUNT;
    return (ElementId)(section - SECTION_WINDOW_TITLE_FOCUS);
}

ElementId elementIdOfAnyName(const char* name)
{
    for (int i = 0; i < ELEMENT_COUNT; i++)
        if (equalsIgnoringCase(elementKeyPrefix((ElementId)i), name))
            return (ElementId)i;
    // No key prefix matched, so the name is tried as a Clone word; one of a toolbar or menu
    // section still ends as ELEMENT_COUNT.
    return elementOfSection(sectionNamed(name));
}

bool drawsText(ElementId id)
{
    // Asks fontFrom, not labelFont: the unfocused label draws text but borrows its font from the
    // focused one.
    return id < ELEMENT_COUNT && elementRows[id].fontFrom != NONE;
}

ElementId labelFontCarrier(void)
{
    for (const ElementRow& row : elementRows)
        if (row.labelFont)
            return row.id;
    return ELEMENT_COUNT;
}

static bool isLabelFontValue(StyleValue value)
{
    // A range test: the four label font values must stay adjacent in StyleValue, and a value
    // inserted among them would count as one.
    return value >= VALUE_LABEL_FONT && value <= VALUE_LABEL_ALIGNMENT;
}

bool elementHasValue(ElementId id, StyleValue value)
{
    // These values have whole keys and belong to no section, so the section's bits cannot answer
    // for them.
    if (isLabelFontValue(value))
        return elementRowOf(id).labelFont;
    return sectionHasValue(sectionOfElement(id), value);
}

bool elementFollows(ElementId follower, ElementId leader)
{
    // ELEMENT_COUNT must be stopped here: as a leader it would equal the NONE entries below and
    // match nearly any row. The focused label names itself in fontFrom, hence the test for
    // equality.
    if (follower >= ELEMENT_COUNT || leader >= ELEMENT_COUNT || follower == leader)
        return false;
    // Looks one step deep and ignores the record's present state. The unfocused label follows the
    // focused label through its font and the unfocused title through its shadow, but not the
    // focused title.
    const ElementRow& row = elementRows[follower];
    if (row.fontFrom == leader || row.shadowFrom == leader)
        return true;
    for (ElementId from : row.lookFrom)
        if (from == leader)
            return true;
    return false;
}

/* ---- fields ---- */

#define FIELD(name) {offsetof(ElementStyle, name), sizeof(((ElementStyle*)0)->name)}

// Each count must match the spans listed, since the loops stop there. shadowColor is in no row, so
// neither copy function carries it over; it is derived from the colours and has to be worked out
// again after a copy.
static const ValueFields valueFields[] = {
    {VALUE_APPEARANCE,
     {FIELD(texture), FIELD(bevelStyle), FIELD(bevelPosition), FIELD(interlaced), FIELD(border), FIELD(parentRelative)},
     6},
    {VALUE_COLOR,             {FIELD(color)},                  1},
    {VALUE_COLOR_TO,          {FIELD(colorTo)},                1},
    {VALUE_TEXT_COLOR,        {FIELD(textColor)},              1},
    {VALUE_PIC_COLOR,         {FIELD(picColor)},               1},
    {VALUE_BORDER_WIDTH,      {FIELD(borderWidth)},            1},
    {VALUE_BORDER_COLOR,      {FIELD(borderColor)},            1},
    {VALUE_MARGIN_WIDTH,      {FIELD(marginWidth)},            1},
    /* The shadow switch is a flag of the compact font text. */
    {VALUE_LABEL_FONT,        {FIELD(font), FIELD(textShadow)}, 2},
    {VALUE_LABEL_FONT_HEIGHT, {FIELD(fontHeight)},             1},
    {VALUE_LABEL_FONT_WEIGHT, {FIELD(fontWeight)},             1},
    {VALUE_LABEL_ALIGNMENT,   {FIELD(justify)},                1},
};

const ValueFields* fieldsOfValue(StyleValue value)
{
    for (const ValueFields& fields : valueFields)
        if (fields.value == value)
            return &fields;
    return NULL;
}

bool elementHasField(ElementId id, size_t offset)
{
    for (const ValueFields& fields : valueFields) {
        // The same field counts or not depending on the element: textShadow comes with
        // VALUE_LABEL_FONT, so it belongs to the focused label alone.
        if (!elementHasValue(id, fields.value))
            continue;
        for (size_t i = 0; i < fields.count; i++)
            if (fields.fields[i].offset == offset)
                return true;
    }
    return false;
}

static void copyField(ElementStyle* to, const ElementStyle* from, const FieldSpan& span)
{
    // Offsets are in bytes, hence the char pointers. memcpy allows no overlap, so the two records
    // must be distinct.
    memcpy((char*)to + span.offset, (const char*)from + span.offset, span.size);
}

void copySharedFields(ElementStyle* to, ElementId toId, const ElementStyle* from, ElementId fromId)
{
    for (const ValueFields& fields : valueFields)
        for (size_t i = 0; i < fields.count; i++) {
            const FieldSpan& span = fields.fields[i];
            // The target is asked by value, the source by field. Cloning a title onto the focused
            // label thus leaves the label's font, height, weight and alignment as they were.
            if (elementHasValue(toId, fields.value) && elementHasField(fromId, span.offset))
                copyField(to, from, span);
        }
}

void copyOwnFields(ElementStyle* to, const ElementStyle* from, ElementId id)
{
    for (const ValueFields& fields : valueFields)
        if (elementHasValue(id, fields.value))
            for (size_t i = 0; i < fields.count; i++)
                copyField(to, from, fields.fields[i]);
}

/* ---- the background ---- */

static bool isTexture(int texture)
{
    return texture >= TEXTURE_HORIZONTAL && texture <= TEXTURE_SOLID;
}

bool isParentRelative(const ElementStyle* element)
{
    return element->parentRelative;
}

int elementTexture(const ElementStyle* element)
{
    // Corrects the answer, not the record: a stored 12 reads as Solid (8) and stays 12 until one
    // of the setters below writes it.
    return isTexture(element->texture) ? element->texture : TEXTURE_SOLID;
}

bool showsTexture(const ElementStyle* element, int texture)
{
    // A parent-relative element shows no texture, though its record keeps one; isSolid, by
    // contrast, looks at the kept texture.
    return !isParentRelative(element) && elementTexture(element) == texture;
}

bool isSolid(const ElementStyle* element)
{
    return elementTexture(element) == TEXTURE_SOLID;
}

void makeParentRelative(ElementStyle* element)
{
    // Stores the corrected texture, so what leaveParentRelative later brings back is within 0 to
    // 8.
    element->texture = elementTexture(element);
    element->parentRelative = true;
}

void leaveParentRelative(ElementStyle* element)
{
    element->texture = elementTexture(element);
    element->parentRelative = false;
}

void setElementTexture(ElementStyle* element, int texture)
{
    element->texture = isTexture(texture) ? texture : TEXTURE_SOLID;
    element->parentRelative = false;
}

void setBackgroundColor(ElementStyle* element, COLORREF color)
{
    // Compared before color is overwritten, or the old pair could no longer be recognised as one
    // colour. Solid with both 0x202020, set to 0x404040, changes both; with colorTo 0x808080, or
    // with a gradient, colorTo stays.
    if (isSolid(element) && element->colorTo == element->color)
        element->colorTo = color;
    element->color = color;
}
