/* The rows of the keys other shells of the family read: fluxbox's, as its
 * manual page fluxbox-style(5) lists them and its styles give them, and
 * Blackbox 0.70's, as its own styles give them. */
#include "schema/family_keys.h"

#include "util/bounded_text.h"
#include "util/table_order.h"

// Neither word stands inside the other, so a search for them within a longer text cannot take one
// for the other, whatever their order.
static const StyleWord effectWords[] = {{"Shadow", 0}, {"Halo", 1}};

// The numbers run from 0 in the order of the rows; they are plain values, not bits that could be
// joined into a set of corners.
static const StyleWord cornerWords[] = {{"TopLeft", 0}, {"TopRight", 1}, {"BottomLeft", 2}, {"BottomRight", 3}};

static const StyleWord switchWords[] = {{"True", 1}, {"False", 0}};

// Fills two neighbouring fields of a row, words and wordCount, from one name, so the count cannot
// drift from the table. The argument must be the array itself, because a pointer has lost its
// length.
#define WORDS(table) table, dimof(table)
#define NO_WORDS NULL, 0

// The array is indexed by FamilyValue, so a new value needs its row at the same place as in the
// enum. The number behind each list of keys is its count and is kept by hand: a key beyond it is
// passed over by a loop that goes by the count. Keys begin with a dot and end in a colon because
// the prefixes have neither: "menu.title" with ".shadow.x:" makes "menu.title.shadow.x:". The
// table is constexpr so that the assertion below can read it, and the extern declaration in the
// header keeps it visible to other files.
constexpr FamilyValueRow familyValues[FAMILY_VALUE_COUNT] = {
    /* value                    form            keys, after a prefix                                  words */
    {FAMILY_PICTURE,           FORM_FILE_NAME, {{".pixmap:"}, 1},                                    NO_WORDS},
    {FAMILY_BUTTON_PICTURES,   FORM_FILE_NAME, {{".pixmap:", ".pressed.pixmap:", ".unfocus.pixmap:"}, 3}, NO_WORDS},
    {FAMILY_MARK_PICTURES,     FORM_FILE_NAME, {{".selected.pixmap:", ".unselected.pixmap:", ".submenu.pixmap:"}, 3}, NO_WORDS},
    /* The manual page names the effect after the font's part (menu.title.effect:),
     * the styles after the font's key (menu.title.font.effect:). */
    {FAMILY_FONT_EFFECT,       FORM_WORD,      {{".effect:", ".font.effect:"}, 2},                   WORDS(effectWords)},
    {FAMILY_SHADOW_COLOR,      FORM_COLOR,     {{".shadow.color:", ".font.shadow.color:"}, 2},       NO_WORDS},
    {FAMILY_SHADOW_OFFSET,     FORM_NUMBER,    {{".shadow.x:", ".shadow.y:", ".font.shadow.x:", ".font.shadow.y:"}, 4}, NO_WORDS},
    {FAMILY_HALO_COLOR,        FORM_COLOR,     {{".halo.color:", ".font.halo.color:"}, 2},           NO_WORDS},
    {FAMILY_ROUND_CORNERS,     FORM_WORD,      {{".roundCorners:"}, 1},                              WORDS(cornerWords)},
    {FAMILY_ALPHA,             FORM_NUMBER,    {{".alpha:"}, 1},                                     NO_WORDS},
    {FAMILY_TITLE_HEIGHT,      FORM_NUMBER,    {{".title.height:"}, 1},                              NO_WORDS},
    {FAMILY_HANDLE_WIDTH,      FORM_NUMBER,    {{".handleWidth:"}, 1},                               NO_WORDS},
    {FAMILY_ITEM_HEIGHT,       FORM_NUMBER,    {{".itemHeight:"}, 1},                                NO_WORDS},
    {FAMILY_MENU_TITLE_HEIGHT, FORM_NUMBER,   {{".titleHeight:"}, 1},                               NO_WORDS},
    {FAMILY_BAR_HEIGHT,        FORM_NUMBER,    {{".height:"}, 1},                                    NO_WORDS},
    {FAMILY_BUTTON_SCALE,      FORM_NUMBER,    {{".button.scale:"}, 1},                              NO_WORDS},
    {FAMILY_SHAPED,            FORM_WORD,      {{".shaped:"}, 1},                                    WORDS(switchWords)},
    {FAMILY_UNDERLINE_COLOR,   FORM_COLOR,     {{".underlineColor:"}, 1},                            NO_WORDS},
};

// A value added to the enum without a row leaves a zeroed row at the end, whose value is 0 instead
// of its own place, and the build stops here.
static_assert(rowsInKeyOrder(familyValues, &FamilyValueRow::value), "each family value row stands at its value");
// The 17 values use bits 0 to 16. A 33rd would make familyBit shift a 32-bit unsigned by 32, which
// the language leaves undefined.
static_assert(FAMILY_VALUE_COUNT <= 32, "a part's family values fit its bits");

// OWN and FAMILY make bits of two separate enums, so the same bit means different things in the
// two columns of a row. FAMILY(FAMILY_SHADOW_COLOR) is 1u << 4, or 16, and belongs in the last
// column only.
#define OWN(value) valueBit(value)
#define FAMILY(value) familyBit(value)
// The prefix is joined by the compiler from neighbouring string literals, so name must be a
// literal. BUTTON("close") gives the prefix "window.close", which with the three keys of its one
// value covers "window.close.pixmap:", "window.close.pressed.pixmap:" and
// "window.close.unfocus.pixmap:".
#define BUTTON(name) {"window." name, 0, FAMILY(FAMILY_BUTTON_PICTURES)}

// A row stands for each key made from its prefix and the keys of the values in its two masks.
// Nested parts get rows of their own and take nothing from a shorter prefix: "toolbar.iconbar"
// lists only its border, while its focused, unfocused and empty states list their textures.
const FamilyPartRow familyParts[] = {
    /* prefix                       the schema's values                                                 family values */
    /* fluxbox's window as a whole; its font and alignment are the schema's window.font: and window.justify: */
    {"window",                      OWN(VALUE_BEVEL_WIDTH) | OWN(VALUE_BORDER_WIDTH) | OWN(VALUE_BORDER_COLOR),
                                    FAMILY(FAMILY_TITLE_HEIGHT) | FAMILY(FAMILY_HANDLE_WIDTH) | FAMILY(FAMILY_ROUND_CORNERS) |
                                    FAMILY(FAMILY_ALPHA) | FONT_EFFECT_VALUES},
    /* Blackbox 0.70 fills the window's frame with a texture */
    {"window.frame.focus",          TEXTURED_VALUES,                                                    0},
    {"window.frame.unfocus",        TEXTURED_VALUES,                                                    0},
    /* fluxbox: the label of a window that is active, and the tabs of grouped windows */
    {"window.label.active",         TEXTURED_VALUES | OWN(VALUE_TEXT_COLOR),                            FAMILY(FAMILY_PICTURE)},
    {"window.tab",                  OWN(VALUE_BORDER_WIDTH) | OWN(VALUE_BORDER_COLOR) | OWN(VALUE_FONT) | OWN(VALUE_JUSTIFY),
                                    FONT_EFFECT_VALUES},
    {"window.tab.label.focus",      TEXTURED_VALUES | OWN(VALUE_TEXT_COLOR),                            FAMILY(FAMILY_PICTURE)},
    {"window.tab.label.unfocus",    TEXTURED_VALUES | OWN(VALUE_TEXT_COLOR),                            FAMILY(FAMILY_PICTURE)},
    /* fluxbox's window buttons drawn as pictures */
    BUTTON("close"), BUTTON("iconify"), BUTTON("maximize"), BUTTON("shade"), BUTTON("unshade"),
    BUTTON("stick"), BUTTON("stuck"), BUTTON("lhalf"), BUTTON("rhalf"), BUTTON("menuicon"),
    /* fluxbox's toolbar: the workspace's name, and the iconbar of the windows */
    {"toolbar.workspace",           TEXTURED_VALUES | TEXT_FACE_VALUES,                                 FAMILY(FAMILY_PICTURE) | FONT_EFFECT_VALUES},
    {"toolbar.iconbar",             OWN(VALUE_BORDER_WIDTH) | OWN(VALUE_BORDER_COLOR),                  0},
    {"toolbar.iconbar.focused",     TEXTURED_VALUES | TEXT_FACE_VALUES,                                 FAMILY(FAMILY_PICTURE) | FONT_EFFECT_VALUES},
    {"toolbar.iconbar.unfocused",   TEXTURED_VALUES | TEXT_FACE_VALUES,                                 FAMILY(FAMILY_PICTURE) | FONT_EFFECT_VALUES},
    {"toolbar.iconbar.empty",       TEXTURED_VALUES,                                                    FAMILY(FAMILY_PICTURE)},
};

// The header declares the array without a length, so other files cannot measure it and need this
// count. It has to follow the initialiser that fixes the length.
const size_t familyPartCount = dimof(familyParts);

// Both ends of a range belong to it, and a single section is written with first and last alike.
// Ranges go by the order of StyleSection, so a section inserted in that enum between two ends
// joins the row without any change here. The masks add to what the schema gives a section.
constexpr FamilySectionRow familySectionValues[] = {
    /* first                          last                             the schema's values                      family values */
    {SECTION_WINDOW_TITLE_FOCUS,     SECTION_WINDOW_BUTTON_UNFOCUS,   0,                                       FAMILY(FAMILY_PICTURE)},
    {SECTION_TOOLBAR,                SECTION_TOOLBAR,                 0,
                                     FAMILY(FAMILY_PICTURE) | FONT_EFFECT_VALUES | FAMILY(FAMILY_BAR_HEIGHT) |
                                     FAMILY(FAMILY_BUTTON_SCALE) | FAMILY(FAMILY_SHAPED) | FAMILY(FAMILY_ALPHA)},
    /* Blackbox 0.70 gives the toolbar's and the menus' parts margins of their own */
    {SECTION_TOOLBAR_LABEL,          SECTION_TOOLBAR_CLOCK,           OWN(VALUE_MARGIN_WIDTH),                 FAMILY(FAMILY_PICTURE) | FONT_EFFECT_VALUES},
    {SECTION_TOOLBAR_BUTTON,         SECTION_TOOLBAR_BUTTON_PRESSED,  OWN(VALUE_MARGIN_WIDTH),                 FAMILY(FAMILY_PICTURE)},
    {SECTION_MENU,                   SECTION_MENU,                    0,
                                     FAMILY(FAMILY_ITEM_HEIGHT) | FAMILY(FAMILY_MENU_TITLE_HEIGHT) | FAMILY(FAMILY_ROUND_CORNERS) |
                                     FAMILY(FAMILY_MARK_PICTURES)},
    /* and the menu's title a foreground colour */
    {SECTION_MENU_TITLE,             SECTION_MENU_TITLE,              OWN(VALUE_PIC_COLOR) | OWN(VALUE_MARGIN_WIDTH),
                                     FAMILY(FAMILY_PICTURE) | FONT_EFFECT_VALUES},
    {SECTION_MENU_FRAME,             SECTION_MENU_FRAME,              OWN(VALUE_MARGIN_WIDTH),
                                     FAMILY(FAMILY_PICTURE) | FONT_EFFECT_VALUES | FAMILY(FAMILY_UNDERLINE_COLOR)},
    {SECTION_MENU_HILITE,            SECTION_MENU_HILITE,             OWN(VALUE_MARGIN_WIDTH),
                                     FAMILY(FAMILY_PICTURE) | FONT_EFFECT_VALUES | FAMILY(FAMILY_MARK_PICTURES)},
    {SECTION_SLIT,                   SECTION_SLIT,                    0,                                       FAMILY(FAMILY_PICTURE)},
};

const size_t familySectionValueCount = dimof(familySectionValues);

// Runs at compile time, which is why the table it walks is constexpr. It looks at one row at a
// time and says nothing about overlaps or gaps between rows; equal ends pass.
static constexpr bool rangesInOrder(void)
{
    // A reversed range would contain no section, and its values would drop out without a sign.
    for (const FamilySectionRow& row : familySectionValues)
        if (row.first > row.last)
            return false;
    return true;
}
static_assert(rangesInOrder(), "each range of sections runs from its first to its last");

// Compares the whole word, so the caller must have split the appearance text into words first.
bool isFamilyAppearanceWord(const char* word)
{
    return equalsIgnoringCase(word, "Pixmap");
}
