/* The rows of the values and sections of a style file. */
#include "schema/style_schema.h"

#include "util/bounded_text.h"
#include "util/table_order.h"

// Each mark is a whole key with its colon. The 4 is written by hand: a key added without raising
// it would never be reached by a loop bounded by the count. Wildcard keys like the first three
// would be turned away by addKey, which takes no suffix holding * or ?.
const KeyChain dialectMarks = {{"*appearance:", "*.appearance:", "menu.*.appearance:", "menu.title.appearance:"}, 4};

// The bound is spelled out, so a tenth word does not compile until it grows, while a row taken
// away would leave an empty entry at the end that the searches still visit. Change the rows and
// the bound together.
const StyleWord textureWords[9] = {
    {"Solid",         TEXTURE_SOLID},
    {"Horizontal",    TEXTURE_HORIZONTAL},
    {"Vertical",      TEXTURE_VERTICAL},
    {"CrossDiagonal", TEXTURE_CROSS_DIAGONAL},
    {"Diagonal",      TEXTURE_DIAGONAL},
    {"PipeCross",     TEXTURE_PIPE_CROSS},
    {"Elliptic",      TEXTURE_ELLIPTIC},
    {"Rectangle",     TEXTURE_RECTANGLE},
    {"Pyramid",       TEXTURE_PYRAMID},
};

// Searched in both directions: valueOfWord turns "raised" in any case into BEVEL_RAISED, and
// wordOf gives back the spelling that stands here.
const StyleWord bevelStyleWords[3] = {{"Flat", BEVEL_FLAT}, {"Raised", BEVEL_RAISED}, {"Sunken", BEVEL_SUNKEN}};

const StyleWord bevelPositionWords[2] = {{"Bevel1", BEVEL_POSITION_1}, {"Bevel2", BEVEL_POSITION_2}};

/* Semibold and heavier say Bold too. */
const StyleWord fontWeightWords[2] = {{"Bold", FONT_WEIGHT_BOLD}, {"Normal", FONT_WEIGHT_NORMAL}};

// Shared by two value rows, justify and labelAlignment, so a word added here is accepted for the
// keys of both.
const StyleWord justifyWords[3] = {{"Left", JUSTIFY_LEFT}, {"Right", JUSTIFY_RIGHT}, {"Center", JUSTIFY_CENTER}};

// No bound is written because WORDS counts the rows with dimof; a new bullet needs its row and no
// number elsewhere in this file.
static const StyleWord bulletWords[] = {
    {"Empty", BULLET_EMPTY}, {"Square", BULLET_SQUARE}, {"Triangle", BULLET_TRIANGLE}, {"Diamond", BULLET_DIAMOND},
};

// Kept apart from justifyWords although the words look alike, because Left and Right here stand
// for BULLET_LEFT and BULLET_RIGHT, and a bullet has no Center.
static const StyleWord bulletPositionWords[] = {{"Left", BULLET_LEFT}, {"Right", BULLET_RIGHT}};

// Fills the last two fields of a value row, the table and its count. The argument must be the
// array itself, since dimof cannot count through a pointer. Known keys keep this pointer rather
// than a copy of the words, which holds because the tables live as long as the program.
#define WORDS(table) table, dimof(table)
// Fills the same two fields for a value without words. With a count of 0 the searches end before
// they touch the null table: wordOf answers NULL and valueOfWord its fallback.
#define NO_WORDS NULL, 0
// The two VALUE_APPEARANCE at the end are filler for fields a literal does not use.
// defaultsComeFirst looks at the kind first and so passes over them; otherwise the appearance row
// itself, whose filler is its own value, would stop the build.
#define LITERAL(text) {DEFAULT_LITERAL, {{}, 0}, text, VALUE_APPEARANCE, VALUE_APPEARANCE}
// Also of the literal kind, but with one whole key beside the text, which addPreviewKeys makes
// known through fallback.wholeKeys. For borderWidth the key is "borderWidth:" and the text "1";
// the text stays a string even where the form is a number.
#define STYLE_WIDE(key, text) {DEFAULT_LITERAL, {{key}, 1}, text, VALUE_APPEARANCE, VALUE_APPEARANCE}
// The value is named twice so that both fields hold a real source, and defaultsComeFirst can test
// the two alike for this kind and for a mean.
#define VALUE_OF(value) {DEFAULT_VALUE, {{}, 0}, NULL, value, value}
// Both sources must stand before the row that uses them: the disabled colour is made of the text
// colour and the colour, and both rows come earlier.
#define MEAN_OF(one, other) {DEFAULT_MEAN, {{}, 0}, NULL, one, other}
// Stands for the same three fields as SIZE_BOUNDS: least, most and the name of the size. The zeros
// fill their places and set no range.
#define NO_BOUNDS 0, 0, NULL
/* Every size drawn counts as at most 100 pixels (util/bounded_number.h). */
#define SIZE_BOUNDS(least, called) least, 100, called
/* The key each dialect adds, and one order of the keys for every texture. */
#define KEYS(classic, appearance) classic, appearance, {{}, 0}

// A row's place is its StyleValue, so styleValues[value] finds it without a search. The dialect
// columns are positions in the key chain, not keys: colour has 2 and 1, so the classic dialect
// writes ".color:" and the newer one ".backgroundColor:", or ".color1:" from the gradient chain.
// Keys after a prefix bring their own dot or colon, because schemaKey puts nothing between. The
// table is constexpr so that the checks further down can read it while building.
constexpr ValueRow styleValues[STYLE_VALUE_COUNT] = {
    /* value                    name              form             scope
                                keys, weakest first                                                dialects
                                default                                      inherited bounds                        words */
    {VALUE_APPEARANCE,         "appearance",     FORM_APPEARANCE, AFTER_PREFIX,
                               {{":", ".appearance:"}, 2},                                         KEYS(0, 1),
                               LITERAL("Raised Gradient Vertical Bevel1"),  false,    NO_BOUNDS,                     NO_WORDS},
    /* The newer dialect names a solid colour backgroundColor, a gradient's first color1:
       each adds, and reads strongest of the two, the key of the element's texture. */
    {VALUE_COLOR,              "color",          FORM_COLOR,      AFTER_PREFIX,
                               {{".color1:", ".backgroundColor:", ".color:"}, 3},                  2, 1,
                               {{".backgroundColor:", ".color1:", ".color:"}, 3},
                               LITERAL("0xffffff"),                         false,    NO_BOUNDS,                     NO_WORDS},
    {VALUE_COLOR_TO,           "colorTo",        FORM_COLOR,      AFTER_PREFIX,
                               {{".color2:", ".colorTo:"}, 2},                                     KEYS(1, 0),
                               LITERAL("0xdddddd"),                         false,    NO_BOUNDS,                     NO_WORDS},
    {VALUE_TEXT_COLOR,         "textColor",      FORM_COLOR,      AFTER_PREFIX,
                               {{".textColor:"}, 1},                                               KEYS(0, 0),
                               LITERAL("0x000000"),                         true,     NO_BOUNDS,                     NO_WORDS},
    {VALUE_PIC_COLOR,          "picColor",       FORM_COLOR,      AFTER_PREFIX,
                               {{".foregroundColor:", ".picColor:"}, 2},                           KEYS(1, 0),
                               VALUE_OF(VALUE_TEXT_COLOR),                  true,     NO_BOUNDS,                     NO_WORDS},
    {VALUE_DISABLED_COLOR,     "disabledColor",  FORM_COLOR,      AFTER_PREFIX,
                               {{".disabledColor:", ".disableColor:"}, 2},                         KEYS(1, 0),
                               MEAN_OF(VALUE_TEXT_COLOR, VALUE_COLOR),      false,    NO_BOUNDS,                     NO_WORDS},
    {VALUE_BORDER_WIDTH,       "borderWidth",    FORM_NUMBER,     AFTER_PREFIX,
                               {{".borderWidth:"}, 1},                                             KEYS(0, 0),
                               STYLE_WIDE("borderWidth:", "1"),             true,     SIZE_BOUNDS(0, "width"),       NO_WORDS},
    {VALUE_BORDER_COLOR,       "borderColor",    FORM_COLOR,      AFTER_PREFIX,
                               {{".borderColor:"}, 1},                                             KEYS(0, 0),
                               STYLE_WIDE("borderColor:", "0x000000"),       true,     NO_BOUNDS,                     NO_WORDS},
    {VALUE_BEVEL_WIDTH,        "bevelWidth",     FORM_NUMBER,     AFTER_PREFIX,
                               {{".bevelWidth:"}, 1},                                              KEYS(0, 0),
                               STYLE_WIDE("bevelWidth:", "1"),              true,     SIZE_BOUNDS(0, "bevel width"), NO_WORDS},
    {VALUE_MARGIN_WIDTH,       "marginWidth",    FORM_NUMBER,     AFTER_PREFIX,
                               {{".marginWidth:"}, 1},                                             KEYS(0, 0),
                               VALUE_OF(VALUE_BEVEL_WIDTH),                 true,     SIZE_BOUNDS(0, "margin"),      NO_WORDS},
    {VALUE_FONT,               "font",           FORM_FONT,       AFTER_PREFIX,
                               {{".font:"}, 1},                                                    KEYS(0, 0),
                               LITERAL("Tahoma"),                           true,     NO_BOUNDS,                     NO_WORDS},
    {VALUE_FONT_HEIGHT,        "fontHeight",     FORM_NUMBER,     AFTER_PREFIX,
                               {{".fontHeight:"}, 1},                                              KEYS(0, 0),
                               LITERAL("12"),                               true,     SIZE_BOUNDS(1, "font height"), NO_WORDS},
    {VALUE_FONT_WEIGHT,        "fontWeight",     FORM_WORD,       AFTER_PREFIX,
                               {{".fontWeight:"}, 1},                                              KEYS(0, 0),
                               LITERAL("Normal"),                           true,     NO_BOUNDS,                     WORDS(fontWeightWords)},
    {VALUE_JUSTIFY,            "justify",        FORM_WORD,       AFTER_PREFIX,
                               {{".alignment:", ".justify:"}, 2},                                  KEYS(1, 0),
                               LITERAL("Left"),                             true,     NO_BOUNDS,                     WORDS(justifyWords)},
    {VALUE_BULLET,             "bullet",         FORM_WORD,       AFTER_PREFIX,
                               {{":"}, 1},                                                         KEYS(0, 0),
                               LITERAL("Triangle"),                         false,    NO_BOUNDS,                     WORDS(bulletWords)},
    {VALUE_BULLET_POSITION,    "bulletPosition", FORM_WORD,       AFTER_PREFIX,
                               {{".position:"}, 1},                                                KEYS(0, 0),
                               LITERAL("Right"),                            false,    NO_BOUNDS,                     WORDS(bulletPositionWords)},
    {VALUE_STYLE_NAME,         "styleName",      FORM_TEXT,       WHOLE_KEYS,
                               {{"style.name:"}, 1},                                               KEYS(0, 0),
                               LITERAL("[Unknown]"),                        false,    NO_BOUNDS,                     NO_WORDS},
    {VALUE_STYLE_AUTHOR,       "styleAuthor",    FORM_TEXT,       WHOLE_KEYS,
                               {{"style.author:"}, 1},                                             KEYS(0, 0),
                               LITERAL("[Unknown]"),                        false,    NO_BOUNDS,                     NO_WORDS},
    {VALUE_LABEL_FONT,         "labelFont",      FORM_FONT,       WHOLE_KEYS,
                               {{"*font:", "window.font:", "window.label.focus.font:"}, 3},        KEYS(1, 1),
                               LITERAL("Verdana"),                          false,    NO_BOUNDS,                     NO_WORDS},
    {VALUE_LABEL_FONT_HEIGHT,  "labelFontHeight", FORM_NUMBER,    WHOLE_KEYS,
                               {{"*fontHeight:", "window.fontHeight:", "window.label.focus.fontHeight:"}, 3}, KEYS(1, 1),
                               LITERAL("12"),                               false,    SIZE_BOUNDS(1, "font height"), NO_WORDS},
    {VALUE_LABEL_FONT_WEIGHT,  "labelFontWeight", FORM_WORD,      WHOLE_KEYS,
                               {{"window.fontWeight:", "window.label.focus.fontWeight:"}, 2},      KEYS(0, 0),
                               LITERAL("Normal"),                           false,    NO_BOUNDS,                     WORDS(fontWeightWords)},
    {VALUE_LABEL_ALIGNMENT,    "labelAlignment", FORM_WORD,       WHOLE_KEYS,
                               {{"window.alignment:", "window.justify:", "window.label.focus.alignment:",
                                 "window.label.focus.justify:"}, 4},                               KEYS(1, 0),
                               LITERAL("Center"),                           false,    NO_BOUNDS,                     WORDS(justifyWords)},
    {VALUE_HANDLE_HEIGHT,      "handleHeight",   FORM_NUMBER,     WHOLE_KEYS,
                               {{"handleWidth:", "window.handleHeight:"}, 2},                      KEYS(0, 1),
                               LITERAL("5"),                                false,    SIZE_BOUNDS(0, "handle height"), NO_WORDS},
    /* The older key read as text, the newer one as a colour over it. */
    {VALUE_FRAME_FOCUS_COLOR,  "frameFocusColor", FORM_COLOR,     WHOLE_KEYS,
                               {{"window.frame.focusColor:", "window.frame.focus.borderColor:"}, 2}, KEYS(0, 1),
                               LITERAL("#000000"),                          false,    NO_BOUNDS,                     NO_WORDS},
    {VALUE_FRAME_BORDER_WIDTH, "frameBorderWidth", FORM_NUMBER,   WHOLE_KEYS,
                               {{"frameWidth:", "window.frame.borderWidth:"}, 2},                  KEYS(0, 1),
                               VALUE_OF(VALUE_BORDER_WIDTH),                false,    SIZE_BOUNDS(0, "width"),       NO_WORDS},
    {VALUE_FRAME_UNFOCUS_COLOR, "frameUnfocusColor", FORM_COLOR,  WHOLE_KEYS,
                               {{"window.frame.unfocusColor:", "window.frame.unfocus.borderColor:"}, 2}, KEYS(0, 1),
                               LITERAL("#000000"),                          false,    NO_BOUNDS,                     NO_WORDS},
};

// A section's values are one bit each in a single unsigned, so this suits only values below 32.
// Sets may overlap when joined with |, since a bit named twice still counts once.
#define BIT(value) valueBit(value)
#define TEXTURED TEXTURED_VALUES
#define TEXT_FACE TEXT_FACE_VALUES
#define SPACING SPACING_VALUES
/* A window element: its look, its text or glyph colour and its margin;
 * the label font is in whole keys (window_elements.h). */
#define WINDOW_PART (TEXTURED | BIT(VALUE_TEXT_COLOR) | BIT(VALUE_PIC_COLOR) | BIT(VALUE_MARGIN_WIDTH))
// A section without a parent names itself, which keeps the field a valid index at all times. Code
// that climbs from parent to parent must therefore stop when a section is its own parent.
#define NO_PARENT(section) section
// Each window part has one prefix, is its own parent and is neither framed nor a shell part.
// addSectionKeys passes over a section that belongs to a window element, because addPreviewKeys
// has made the keys of the elements already.
#define WINDOW_SECTION(section, word, prefix) {section, word, {prefix}, 1, section, WINDOW_PART, false, false}

// The order of the rows also decides who owns a shared key. The rows of SECTION_MENU_HILITE and
// SECTION_MENU_ACTIVE both have the prefix "menu.active", and addKey keeps the first making.
// addSectionKeys meets the hilite row first, so it makes "menu.active.picColor:" as READ_BY_SHELL,
// and the later row, which is no shell part, cannot change that to READ_ELSEWHERE. The number
// after each list of prefixes must match the list.
constexpr SectionRow styleSections[STYLE_SECTION_COUNT] = {
    /* section                        Clone word              prefixes, weakest first          parent
                                      values                                                         framed shell */
    {SECTION_TOOLBAR,                "Toolbar",              {"toolbar"}, 1,                   NO_PARENT(SECTION_TOOLBAR),
                                     TEXTURED | TEXT_FACE | BIT(VALUE_PIC_COLOR) | SPACING,          true,  true},
    {SECTION_TOOLBAR_LABEL,          "ToolbarLabel",         {"toolbar.label"}, 1,             SECTION_TOOLBAR,
                                     TEXTURED | TEXT_FACE,                                           false, true},
    {SECTION_TOOLBAR_WINDOW_LABEL,   "ToolbarWindowLabel",   {"toolbar.windowLabel"}, 1,       SECTION_TOOLBAR,
                                     TEXTURED | TEXT_FACE,                                           false, true},
    {SECTION_TOOLBAR_CLOCK,          "ToolbarClock",         {"toolbar.clock"}, 1,             SECTION_TOOLBAR,
                                     TEXTURED | TEXT_FACE,                                           false, true},
    {SECTION_TOOLBAR_BUTTON,         "ToolbarButton",        {"toolbar.button"}, 1,            SECTION_TOOLBAR,
                                     TEXTURED | BIT(VALUE_PIC_COLOR),                                false, true},
    {SECTION_TOOLBAR_BUTTON_PRESSED, "ToolbarButtonPressed", {"toolbar.button.pressed"}, 1,    SECTION_TOOLBAR_BUTTON,
                                     TEXTURED | BIT(VALUE_PIC_COLOR),                                false, true},
    {SECTION_MENU,                   NULL,                   {"menu"}, 1,                      NO_PARENT(SECTION_MENU),
                                     BIT(VALUE_BORDER_WIDTH) | BIT(VALUE_BORDER_COLOR) | SPACING,    false, true},
    {SECTION_MENU_TITLE,             "MenuTitle",            {"menu.title"}, 1,                SECTION_MENU,
                                     TEXTURED | TEXT_FACE,                                           true,  true},
    {SECTION_MENU_FRAME,             "MenuFrame",            {"menu.frame"}, 1,                SECTION_MENU,
                                     TEXTURED | TEXT_FACE | BIT(VALUE_PIC_COLOR) | BIT(VALUE_DISABLED_COLOR), true, true},
    /* The newer dialect's name for it is menu.active. */
    {SECTION_MENU_HILITE,            "MenuHilite",           {"menu.active", "menu.hilite"}, 2, SECTION_MENU_FRAME,
                                     TEXTURED | TEXT_FACE | BIT(VALUE_PIC_COLOR),                    false, true},
    {SECTION_MENU_BULLET,            NULL,                   {"menu.bullet"}, 1,               NO_PARENT(SECTION_MENU_BULLET),
                                     BIT(VALUE_BULLET) | BIT(VALUE_BULLET_POSITION),                 false, true},
    {SECTION_MENU_ACTIVE,            "MenuActive",           {"menu.active"}, 1,               SECTION_MENU_FRAME,
                                     TEXTURED | TEXT_FACE | BIT(VALUE_PIC_COLOR),                    false, false},
    {SECTION_SLIT,                   "Slit",                 {"slit"}, 1,                      NO_PARENT(SECTION_SLIT),
                                     TEXTURED | SPACING,                                             true,  false},
    WINDOW_SECTION(SECTION_WINDOW_TITLE_FOCUS,    "WindowTitleFocus",    "window.title.focus"),
    WINDOW_SECTION(SECTION_WINDOW_LABEL_FOCUS,    "WindowLabelFocus",    "window.label.focus"),
    WINDOW_SECTION(SECTION_WINDOW_HANDLE_FOCUS,   "WindowHandleFocus",   "window.handle.focus"),
    WINDOW_SECTION(SECTION_WINDOW_GRIP_FOCUS,     "WindowGripFocus",     "window.grip.focus"),
    WINDOW_SECTION(SECTION_WINDOW_BUTTON_FOCUS,   "WindowButtonFocus",   "window.button.focus"),
    WINDOW_SECTION(SECTION_WINDOW_BUTTON_PRESSED, "WindowButtonPressed", "window.button.pressed"),
    WINDOW_SECTION(SECTION_WINDOW_TITLE_UNFOCUS,  "WindowTitleUnfocus",  "window.title.unfocus"),
    WINDOW_SECTION(SECTION_WINDOW_LABEL_UNFOCUS,  "WindowLabelUnfocus",  "window.label.unfocus"),
    WINDOW_SECTION(SECTION_WINDOW_HANDLE_UNFOCUS, "WindowHandleUnfocus", "window.handle.unfocus"),
    WINDOW_SECTION(SECTION_WINDOW_GRIP_UNFOCUS,   "WindowGripUnfocus",   "window.grip.unfocus"),
    WINDOW_SECTION(SECTION_WINDOW_BUTTON_UNFOCUS, "WindowButtonUnfocus", "window.button.unfocus"),
};

/* The tables are read by position: a row out of its place would answer
 * for another value or section, so the build stops instead. */
static_assert(rowsInKeyOrder(styleValues, &ValueRow::value), "each value row stands at its StyleValue");
// addFamilyKeys also walks from row.first to row.last as plain indices, so a section put between
// two others joins every family range that spans its place.
static_assert(rowsInKeyOrder(styleSections, &SectionRow::section), "each section row stands at its StyleSection");

/* A reader takes the rows in order: what a row falls back to must have
 * been read before it, and a section's bits name section values only. */
static constexpr bool parentsComeFirst(void)
{
    // Equal is allowed, since a section without a parent names itself. The enum values can be
    // compared in place of positions because the assertion above ties the two together.
    for (const SectionRow& row : styleSections)
        if (row.parent > row.section)
            return false;
    return true;
}
static constexpr bool defaultsComeFirst(void)
{
    // Here equal fails too: a value made of itself would have nothing to start from. Only the
    // kinds that name other values are tested. The frame's border width, for example, falls back
    // to VALUE_BORDER_WIDTH, which stands well before it.
    for (const ValueRow& row : styleValues)
        if ((row.fallback.kind == DEFAULT_VALUE || row.fallback.kind == DEFAULT_MEAN) &&
            (row.fallback.first >= row.value || row.fallback.second >= row.value))
            return false;
    return true;
}
static constexpr bool sectionsHaveSectionValues(void)
{
    // The test for 32 comes before BIT, so that no bit is asked for beyond the width of the mask.
    // The 26 rows all lie below it today; the test keeps the check valid when the table grows.
    for (const SectionRow& section : styleSections)
        for (const ValueRow& row : styleValues)
            if (row.scope == WHOLE_KEYS && row.value < 32 && (section.values & BIT(row.value)))
                return false;
    return true;
}
static constexpr bool dialectKeysAreKeys(void)
{
    // The comparison with the count also refuses a row with an empty chain, as 0 >= 0. A gradient
    // chain must be as long as the plain one because a single index per dialect serves both: index
    // 1 of the colour row has to exist in either chain.
    for (const ValueRow& row : styleValues)
        if (row.classicKey >= row.keys.count || row.appearanceKey >= row.keys.count ||
            (row.gradientKeys.count != 0 && row.gradientKeys.count != row.keys.count))
            return false;
    return true;
}
// These checks run while building and cost nothing at run time. They can do so only as long as
// both tables and every function they call stay constexpr.
static_assert(parentsComeFirst(), "a section's parent stands before it");
static_assert(defaultsComeFirst(), "the values a default is made of stand before it");
static_assert(sectionsHaveSectionValues(), "a section has keys of section values only");
static_assert(dialectKeysAreKeys(), "each dialect writes one of the row's keys, and a gradient's chain holds as many");
// Stands for all section values by naming the last of them, at position 15. A section value added
// after the bullet's position has to take its place here, or the check no longer covers the
// highest bit.
static_assert(VALUE_BULLET_POSITION < 32, "a section's values fit its bits");

// Gives a reference to the chain inside the row, not a copy, so it lasts as long as the row does.
const KeyChain& rowKeys(const ValueRow& row, bool gradient)
{
    // Only the colour row has a second chain; any other row gives its plain keys for a gradient
    // too. For colour the two weaker keys change places: ".color1:" outranks ".backgroundColor:"
    // in a gradient and yields to it in a solid, while ".color:" is strongest in both.
    return gradient && row.gradientKeys.count > 0 ? row.gradientKeys : row.keys;
}

// The answer is a position for the chain that rowKeys gives for the same row. For the handle
// height, 0 is "handleWidth:" in the classic dialect and 1 is "window.handleHeight:" in the newer
// one.
size_t dialectKeyIndex(const ValueRow& row, StyleDialect dialect)
{
    // Any dialect but the classic one gets the newer key, so a third dialect would need a case of
    // its own.
    return dialect == DIALECT_CLASSIC ? row.classicKey : row.appearanceKey;
}

// The section must be a real one: STYLE_SECTION_COUNT, which sectionNamed gives for an unknown
// word, lies past the end of the table and has to be ruled out first.
const char* sectionName(StyleSection section)
{
    const SectionRow& row = styleSections[section];
    // Prefixes stand weakest first, so the last is the strongest and names the section:
    // "menu.hilite" rather than "menu.active". The row needs at least one prefix, or the index
    // would fall outside the array.
    return row.prefixes[row.prefixCount - 1];
}

bool sectionHasValue(StyleSection section, StyleValue value)
{
    // The limit is tested first because a value of 32 or more has no bit. A whole-key value such
    // as VALUE_STYLE_AUTHOR, at 17, has a bit but no section sets it, so the answer is false.
    return value < 32 && (styleSections[section].values & BIT(value)) != 0;
}

// Searches the Clone words, not the prefixes: "menuhilite" in any case finds SECTION_MENU_HILITE,
// but "menu.hilite" finds nothing.
StyleSection sectionNamed(const char* name)
{
    // The menu and the menu bullet have no word. The null test keeps them out of the comparison,
    // so "Menu" is unknown here although the section exists.
    for (const SectionRow& row : styleSections)
        if (row.idName != NULL && equalsIgnoringCase(row.idName, name))
            return row.section;
    // One past the last section, which means none; it must not be used as an index.
    return STYLE_SECTION_COUNT;
}

// Where two rows share a value the first one gives the word, so the preferred spelling belongs
// first.
const char* wordOf(const StyleWord* table, size_t count, int value)
{
    for (size_t i = 0; i < count; i++)
        if (table[i].value == value)
            return table[i].word;
    // A caller has to test for this before it prints the word or compares it.
    return NULL;
}

// The fallback looks the same as a match if it is also a value of the table. To tell an unknown
// word from a known one, pass a number that no row holds.
int valueOfWord(const StyleWord* table, size_t count, const char* word, int fallback)
{
    // Case is ignored because style files write these words in any case; the first matching row
    // decides.
    for (size_t i = 0; i < count; i++)
        if (equalsIgnoringCase(table[i].word, word))
            return table[i].value;
    return fallback;
}

const char* textureName(int texture)
{
    // NULL for a number that has no texture word, as wordOf answers it.
    return wordOf(textureWords, dimof(textureWords), texture);
}

// Nothing is put between the two parts: "toolbar.button" and ".picColor:" give
// "toolbar.button.picColor:", and a whole key comes with "" as its prefix. On false the text in
// key is not to be used; addKey then returns before it raises keyCount, so the next key takes the
// same entry.
bool schemaKey(char* key, size_t size, const char* prefix, const char* suffix)
{
    return formatText(key, size, "%s%s", prefix, suffix);
}
