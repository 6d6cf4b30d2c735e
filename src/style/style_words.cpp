/*
 * Holds the constant tables that tie the words and keys of a style file to the plugin's values,
 * and the lookups that search them. Word tables are searched in both directions, by value and by
 * word. A key chain lists the alternative keys for one setting, and dialectKeys picks one of them
 * by index for each dialect. The order inside a chain therefore matters to that table, while the
 * rows of dialectKeys themselves must follow the DialectKey enum, which the build checks.
 */
#include "style/style_words.h"

#include "style/element_style.h"
#include "util/bounded_text.h"

// Rows are found by their value and not by their place, so their order here carries no meaning for
// the lookups.
const ValueWord textureWords[9] = {
    {TEXTURE_SOLID,          "Solid"},
    {TEXTURE_HORIZONTAL,     "Horizontal"},
    {TEXTURE_VERTICAL,       "Vertical"},
    {TEXTURE_CROSS_DIAGONAL, "CrossDiagonal"},
    {TEXTURE_DIAGONAL,       "Diagonal"},
    {TEXTURE_PIPE_CROSS,     "PipeCross"},
    {TEXTURE_ELLIPTIC,       "Elliptic"},
    {TEXTURE_RECTANGLE,      "Rectangle"},
    {TEXTURE_PYRAMID,        "Pyramid"},
};

const ValueWord bevelStyleWords[3] = {
    {BEVEL_FLAT, "Flat"}, {BEVEL_RAISED, "Raised"}, {BEVEL_SUNKEN, "Sunken"},
};

const ValueWord bevelPositionWords[2] = {
    {BEVEL_POSITION_1, "Bevel1"}, {BEVEL_POSITION_2, "Bevel2"},
};

const ValueWord justifyWords[3] = {
    {JUSTIFY_LEFT, "Left"}, {JUSTIFY_CENTER, "Center"}, {JUSTIFY_RIGHT, "Right"},
};

const ValueWord fontWeightWords[2] = {
    {FONT_WEIGHT_NORMAL, "Normal"}, {FONT_WEIGHT_BOLD, "Bold"},
};

// The first row with the value wins. A value in no row gives NULL, which a caller must be ready
// for before using the result as text.
const char* wordOf(const ValueWord* table, size_t count, int value)
{
    for (size_t i = 0; i < count; i++)
        if (table[i].value == value)
            return table[i].word;
    return NULL;
}

// Case does not matter: with bevelStyleWords, "raised" gives BEVEL_RAISED, while a word in no row
// gives the fallback unchanged.
int valueOfWord(const ValueWord* table, size_t count, const char* word, int fallback)
{
    for (size_t i = 0; i < count; i++)
        if (equalsIgnoringCase(table[i].word, word))
            return table[i].value;
    return fallback;
}

const char* textureName(int texture)
{
    return wordOf(textureWords, dimof(textureWords), texture);
}

/* ---- sizes ---- */

const SizeBound borderWidthBound = {"width", 0};
const SizeBound marginWidthBound = {"margin", 0};
const SizeBound handleHeightBound = {"handle height", 0};
const SizeBound fontHeightBound = {"font height", 1};

/* ---- key chains ---- */

const KeyChain appearanceChain = {{":", ".appearance:"}, 2};
// The number after the keys is their count, which loops over a chain rely on, so it changes along
// with the list. The places count as well: dialectKeys names .backgroundColor: as 0, .color1: as 1
// and .color: as 2, and a key put in front of them would shift all three.
const KeyChain backgroundColorChain = {{".backgroundColor:", ".color1:", ".color:"}, 3};
const KeyChain gradientEndChain = {{".color2:", ".colorTo:"}, 2};
// Two rows of dialectKeys share this chain: the text colour takes .textColor: in both dialects,
// the glyph colour one of the other two keys.
const KeyChain foregroundColorChain = {{".foregroundColor:", ".picColor:", ".textColor:"}, 3};
const KeyChain borderWidthChain = {{SUFFIX_BORDER_WIDTH}, 1};
const KeyChain borderColorChain = {{SUFFIX_BORDER_COLOR}, 1};
const KeyChain elementMarginChain = {{SUFFIX_MARGIN_WIDTH}, 1};

const KeyChain labelFontChain = {{"*font:", "window.font:", "window.label.focus.font:"}, 3};
const KeyChain labelFontHeightChain = {
    {"*fontHeight:", "window.fontHeight:", "window.label.focus.fontHeight:"}, 3};
const KeyChain labelFontWeightChain = {{"window.fontWeight:", "window.label.focus.fontWeight:"}, 2};
const KeyChain labelAlignmentChain = {
    {"window.alignment:", "window.justify:", "window.label.focus.alignment:", "window.label.focus.justify:"},
    4};
const KeyChain handleHeightChain = {{"handleWidth:", "window.handleHeight:"}, 2};
// Neither this chain nor the focus colour's below has a row in dialectKeys, so dialectKey gives no
// key for them.
const KeyChain frameBorderWidthChain = {{"frameWidth:", "window.frame.borderWidth:"}, 2};
const KeyChain frameFocusColorChain = {{"window.frame.focusColor:", "window.frame.focus.borderColor:"}, 2};

// In this chain and the next two, dialectKeys points at place 1, the key without "focus", for both
// dialects.
const KeyChain titleMarginChain = {{"window.title.focus.marginWidth:", "window.title.marginWidth:"}, 2};
const KeyChain labelMarginChain = {{"window.label.focus.marginWidth:", "window.label.marginWidth:"}, 2};
const KeyChain buttonMarginChain = {{"window.button.focus.marginWidth:", "window.button.marginWidth:"}, 2};

const KeyChain dialectMarkChain = {
    {"*appearance:", "*.appearance:", "menu.*.appearance:", "menu.title.appearance:"}, 4};

const KeyChain unshownWindowKeys = {{"window.frame.unfocusColor:", "window.frame.unfocus.borderColor:"}, 2};

/* ---- dialects ---- */

struct DialectKeyRow {
    // Read only by the order check; the lookup itself goes straight to the row at the key's
    // number.
    DialectKey what;   /* the row's own place in the table: checked below */
    const KeyChain* chain;
    // Both indexes count from 0 in the row's own chain, and are equal where the two dialects write
    // the same key.
    size_t classic;    /* index of the Classic key in the chain */
    size_t appearance; /* index of the Appearance key */
};

static constexpr DialectKeyRow dialectKeys[DIALECT_KEY_COUNT] = {
    /* what                   chain                  Classic                   Appearance */
    {KEY_APPEARANCE,        &appearanceChain,      0 /* bare key */,         1 /* .appearance: */},
    {KEY_SOLID_COLOR,       &backgroundColorChain, 2 /* .color: */,          0 /* .backgroundColor: */},
    {KEY_COLOR_1,           &backgroundColorChain, 2 /* .color: */,          1 /* .color1: */},
    {KEY_COLOR_2,           &gradientEndChain,     1 /* .colorTo: */,        0 /* .color2: */},
    {KEY_TEXT_COLOR,        &foregroundColorChain, 2 /* .textColor: */,      2 /* .textColor: */},
    {KEY_GLYPH_COLOR,       &foregroundColorChain, 1 /* .picColor: */,       0 /* .foregroundColor: */},
    {KEY_BORDER_WIDTH,      &borderWidthChain,     0,                        0},
    {KEY_BORDER_COLOR,      &borderColorChain,     0,                        0},
    {KEY_ELEMENT_MARGIN,    &elementMarginChain,   0,                        0},
    {KEY_TITLE_MARGIN,      &titleMarginChain,     1 /* window.title.marginWidth: */, 1},
    {KEY_LABEL_MARGIN,      &labelMarginChain,     1 /* window.label.marginWidth: */, 1},
    {KEY_BUTTON_MARGIN,     &buttonMarginChain,    1 /* window.button.marginWidth: */, 1},
    {KEY_LABEL_FONT,        &labelFontChain,       1 /* window.font: */,     1},
    {KEY_LABEL_FONT_HEIGHT, &labelFontHeightChain, 1 /* window.fontHeight: */, 1},
    {KEY_LABEL_FONT_WEIGHT, &labelFontWeightChain, 0 /* window.fontWeight: */, 0},
    {KEY_JUSTIFY,           &labelAlignmentChain,  1 /* window.justify: */,  0 /* window.alignment: */},
    {KEY_HANDLE_HEIGHT,     &handleHeightChain,    0 /* handleWidth: */,     1 /* window.handleHeight: */},
};

/* The table is read by position, so a row out of order, or one missing,
 * would answer for another key: the build stops instead. */
static constexpr bool dialectKeysInOrder(void)
{
    // A row left out in the middle moves the later ones up, and one left out at the end leaves a
    // zeroed row whose what is 0; either way a number differs from its place. The indexes into the
    // chains are not compared here.
    for (int i = 0; i < DIALECT_KEY_COUNT; i++)
        if (dialectKeys[i].what != i)
            return false;
    return true;
}
static_assert(dialectKeysInOrder(), "every row of dialectKeys stands at the place of its DialectKey");

// Any dialect other than DIALECT_APPEARANCE is answered as Classic. KEY_COLOR_1 gives place 1 of
// backgroundColorChain for Appearance and place 2 for Classic. The key itself must be below
// DIALECT_KEY_COUNT, as it indexes the table directly.
ChainPlace dialectKeyPlace(int dialect, DialectKey what)
{
    const DialectKeyRow* row = &dialectKeys[what];
    ChainPlace place = {row->chain, dialect == DIALECT_APPEARANCE ? row->appearance : row->classic};
    return place;
}

// KEY_JUSTIFY, for one, gives "window.alignment:" for Appearance and "window.justify:" for
// Classic. The text belongs to the constant chain, so a caller neither changes nor frees it.
const char* dialectKey(int dialect, DialectKey what)
{
    ChainPlace place = dialectKeyPlace(dialect, what);
    return place.chain->keys[place.index];
}

/* ---- sections ---- */

const StyleSection cloneSections[11] = {
    {"Toolbar",              "toolbar"},
    {"ToolbarLabel",         "toolbar.label"},
    {"ToolbarWindowLabel",   "toolbar.windowLabel"},
    {"ToolbarClock",         "toolbar.clock"},
    {"ToolbarButton",        "toolbar.button"},
    {"ToolbarButtonPressed", "toolbar.button.pressed"},
    {"MenuTitle",            "menu.title"},
    {"MenuFrame",            SECTION_MENU_FRAME},
    {"MenuHilite",           "menu.hilite"},
    {"MenuActive",           "menu.active"},
    {"Slit",                 "slit"},
};

// A row number outside the table stands for a name not found and becomes NULL; otherwise the
// pointer leads into the constant table and stays valid for the whole run.
const StyleSection* cloneSectionNamed(const char* name)
{
    size_t row = rowNamed(cloneSections, dimof(cloneSections), name);
    return row < dimof(cloneSections) ? &cloneSections[row] : NULL;
}
