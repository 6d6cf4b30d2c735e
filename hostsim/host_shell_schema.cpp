/* The rows of the toolbar's and the menus' sections and values. */
#include "host_shell_schema.h"

#include <stdio.h>

const SchemaKeyChain schemaDialectMarks = {
    {"*appearance:", "*.appearance:", "menu.*.appearance:", "menu.title.appearance:"}, 4};

static const SchemaWord weightWords[] = {
    {"Bold", SHELL_WEIGHT_BOLD}, /* semibold and heavier too */
    {"Normal", SHELL_WEIGHT_NORMAL},
};

/* "Right" is tested before "Center", which "centre right" holds as well. */
static const SchemaWord justifyWords[] = {
    {"Left", SHELL_JUSTIFY_LEFT},
    {"Right", SHELL_JUSTIFY_RIGHT},
    {"Center", SHELL_JUSTIFY_CENTER},
};

static const SchemaWord bulletWords[] = {
    {"Empty", SHELL_BULLET_EMPTY},
    {"Square", SHELL_BULLET_SQUARE},
    {"Triangle", SHELL_BULLET_TRIANGLE},
    {"Diamond", SHELL_BULLET_DIAMOND},
};

static const SchemaWord bulletPositionWords[] = {
    {"Left", SHELL_BULLET_LEFT},
    {"Right", SHELL_BULLET_RIGHT},
};

#define WORDS(table) table, sizeof table / sizeof table[0]
#define NO_WORDS NULL, 0
#define LITERAL(text) {DEFAULT_LITERAL, {{}, 0}, text, SHELL_APPEARANCE, SHELL_APPEARANCE}
#define STYLE_WIDE(key, text) {DEFAULT_LITERAL, {{key}, 1}, text, SHELL_APPEARANCE, SHELL_APPEARANCE}
#define VALUE_OF(value) {DEFAULT_VALUE, {{}, 0}, NULL, value, value}
#define MEAN_OF(one, other) {DEFAULT_MEAN, {{}, 0}, NULL, one, other}
#define SIZE_BOUNDS 0, 100 /* as the plugin counts every size drawn */

constexpr ShellValueRow shellValues[SHELL_VALUE_COUNT] = {
    /* value                 name              form             suffixes, weakest first                                   Classic Appearance
                             default                                             inherited bounds       words */
    {SHELL_APPEARANCE,      "appearance",     FORM_APPEARANCE, {{":", ".appearance:"}, 2},                               0, 1,
                            LITERAL("Raised Gradient Vertical Bevel1"),          false,    0, 0,        NO_WORDS},
    {SHELL_COLOR,           "color",          FORM_COLOR,      {{".backgroundColor:", ".color1:", ".color:"}, 3},        2, 0,
                            LITERAL("0xffffff"),                                 false,    0, 0,        NO_WORDS},
    {SHELL_COLOR_TO,        "colorTo",        FORM_COLOR,      {{".color2:", ".colorTo:"}, 2},                           1, 0,
                            LITERAL("0xdddddd"),                                 false,    0, 0,        NO_WORDS},
    {SHELL_TEXT_COLOR,      "textColor",      FORM_COLOR,      {{".textColor:"}, 1},                                     0, 0,
                            LITERAL("0x000000"),                                 true,     0, 0,        NO_WORDS},
    {SHELL_PIC_COLOR,       "picColor",       FORM_COLOR,      {{".foregroundColor:", ".picColor:"}, 2},                 1, 0,
                            VALUE_OF(SHELL_TEXT_COLOR),                          true,     0, 0,        NO_WORDS},
    {SHELL_DISABLED_COLOR,  "disabledColor",  FORM_COLOR,      {{".disabledColor:", ".disableColor:"}, 2},               1, 0,
                            MEAN_OF(SHELL_TEXT_COLOR, SHELL_COLOR),              false,    0, 0,        NO_WORDS},
    {SHELL_BORDER_WIDTH,    "borderWidth",    FORM_NUMBER,     {{".borderWidth:"}, 1},                                   0, 0,
                            STYLE_WIDE("borderWidth:", "1"),                     true,     SIZE_BOUNDS, NO_WORDS},
    {SHELL_BORDER_COLOR,    "borderColor",    FORM_COLOR,      {{".borderColor:"}, 1},                                   0, 0,
                            STYLE_WIDE("borderColor:", "#000000"),               true,     0, 0,        NO_WORDS},
    {SHELL_BEVEL_WIDTH,     "bevelWidth",     FORM_NUMBER,     {{".bevelWidth:"}, 1},                                    0, 0,
                            STYLE_WIDE("bevelWidth:", "1"),                      true,     SIZE_BOUNDS, NO_WORDS},
    {SHELL_MARGIN_WIDTH,    "marginWidth",    FORM_NUMBER,     {{".marginWidth:"}, 1},                                   0, 0,
                            VALUE_OF(SHELL_BEVEL_WIDTH),                         true,     SIZE_BOUNDS, NO_WORDS},
    {SHELL_FONT,            "font",           FORM_FONT,       {{".font:"}, 1},                                          0, 0,
                            LITERAL("Tahoma"),                                   true,     0, 0,        NO_WORDS},
    {SHELL_FONT_HEIGHT,     "fontHeight",     FORM_NUMBER,     {{".fontHeight:"}, 1},                                    0, 0,
                            LITERAL("12"),                                       true,     1, 100,      NO_WORDS},
    {SHELL_FONT_WEIGHT,     "fontWeight",     FORM_WORD,       {{".fontWeight:"}, 1},                                    0, 0,
                            LITERAL("Normal"),                                   true,     0, 0,        WORDS(weightWords)},
    {SHELL_JUSTIFY,         "justify",        FORM_WORD,       {{".alignment:", ".justify:"}, 2},                        1, 0,
                            LITERAL("Left"),                                     true,     0, 0,        WORDS(justifyWords)},
    {SHELL_BULLET,          "bullet",         FORM_WORD,       {{":"}, 1},                                               0, 0,
                            LITERAL("Triangle"),                                 false,    0, 0,        WORDS(bulletWords)},
    {SHELL_BULLET_POSITION, "bulletPosition", FORM_WORD,       {{".position:"}, 1},                                      0, 0,
                            LITERAL("Right"),                                    false,    0, 0,        WORDS(bulletPositionWords)},
};

#define BIT(value) (1u << (value))
/* What a textured part has, as the plugin's reader reads an element. */
#define TEXTURED (BIT(SHELL_APPEARANCE) | BIT(SHELL_COLOR) | BIT(SHELL_COLOR_TO) | BIT(SHELL_BORDER_WIDTH) | \
                  BIT(SHELL_BORDER_COLOR))
#define TEXT_FACE (BIT(SHELL_TEXT_COLOR) | BIT(SHELL_FONT) | BIT(SHELL_FONT_HEIGHT) | BIT(SHELL_FONT_WEIGHT) | \
                   BIT(SHELL_JUSTIFY))
#define SPACING (BIT(SHELL_BEVEL_WIDTH) | BIT(SHELL_MARGIN_WIDTH))

constexpr ShellSectionRow shellSections[SHELL_SECTION_COUNT] = {
    /* section                        Clone word              prefixes, weakest first          parent
                                      values                                                         framed */
    {SECTION_TOOLBAR,                "Toolbar",              {"toolbar"}, 1,                   SECTION_TOOLBAR,
                                     TEXTURED | TEXT_FACE | BIT(SHELL_PIC_COLOR) | SPACING,          true},
    {SECTION_TOOLBAR_LABEL,          "ToolbarLabel",         {"toolbar.label"}, 1,             SECTION_TOOLBAR,
                                     TEXTURED | TEXT_FACE,                                           false},
    {SECTION_TOOLBAR_WINDOW_LABEL,   "ToolbarWindowLabel",   {"toolbar.windowLabel"}, 1,       SECTION_TOOLBAR,
                                     TEXTURED | TEXT_FACE,                                           false},
    {SECTION_TOOLBAR_CLOCK,          "ToolbarClock",         {"toolbar.clock"}, 1,             SECTION_TOOLBAR,
                                     TEXTURED | TEXT_FACE,                                           false},
    {SECTION_TOOLBAR_BUTTON,         "ToolbarButton",        {"toolbar.button"}, 1,            SECTION_TOOLBAR,
                                     TEXTURED | BIT(SHELL_PIC_COLOR),                                false},
    {SECTION_TOOLBAR_BUTTON_PRESSED, "ToolbarButtonPressed", {"toolbar.button.pressed"}, 1,    SECTION_TOOLBAR_BUTTON,
                                     TEXTURED | BIT(SHELL_PIC_COLOR),                                false},
    {SECTION_MENU,                   NULL,                   {"menu"}, 1,                      SECTION_MENU,
                                     BIT(SHELL_BORDER_WIDTH) | BIT(SHELL_BORDER_COLOR) | SPACING,    false},
    {SECTION_MENU_TITLE,             "MenuTitle",            {"menu.title"}, 1,                SECTION_MENU,
                                     TEXTURED | TEXT_FACE,                                           true},
    {SECTION_MENU_FRAME,             "MenuFrame",            {"menu.frame"}, 1,                SECTION_MENU,
                                     TEXTURED | TEXT_FACE | BIT(SHELL_PIC_COLOR) | BIT(SHELL_DISABLED_COLOR), true},
    /* The newer dialect's name for it is menu.active. */
    {SECTION_MENU_HILITE,            "MenuHilite",           {"menu.active", "menu.hilite"}, 2, SECTION_MENU_FRAME,
                                     TEXTURED | TEXT_FACE | BIT(SHELL_PIC_COLOR),                    false},
    {SECTION_MENU_BULLET,            NULL,                   {"menu.bullet"}, 1,               SECTION_MENU_BULLET,
                                     BIT(SHELL_BULLET) | BIT(SHELL_BULLET_POSITION),                 false},
};

const SchemaWord schemaTextureWords[9] = {
    {"Solid", 8},      {"Horizontal", 0}, {"Vertical", 1},  {"CrossDiagonal", 3}, {"Diagonal", 2},
    {"PipeCross", 4},  {"Elliptic", 5},   {"Rectangle", 6}, {"Pyramid", 7},
};

/* The tables are read by position: a row out of its place would answer
 * for another value or section, so the build stops instead. */
template <typename Row, size_t count, typename Key>
static constexpr bool rowsInOrder(const Row (&rows)[count], Key Row::*key)
{
    for (size_t i = 0; i < count; i++)
        if ((size_t)(rows[i].*key) != i)
            return false;
    return true;
}
static_assert(rowsInOrder(shellValues, &ShellValueRow::value), "each value row stands at its ShellValue");
static_assert(rowsInOrder(shellSections, &ShellSectionRow::section), "each section row stands at its ShellSection");

/* The reader takes the rows in order: what a row falls back to must have
 * been read before it. */
static constexpr bool parentsComeFirst(void)
{
    for (const ShellSectionRow& row : shellSections)
        if (row.parent > row.section)
            return false;
    return true;
}
static constexpr bool defaultsComeFirst(void)
{
    for (const ShellValueRow& row : shellValues)
        if (row.fallback.kind != DEFAULT_LITERAL && (row.fallback.first >= row.value || row.fallback.second >= row.value))
            return false;
    return true;
}
static_assert(parentsComeFirst(), "a section's parent stands before it");
static_assert(defaultsComeFirst(), "the values a default is made of stand before it");

bool schemaKey(char* key, size_t size, const char* prefix, const char* suffix)
{
    int written = snprintf(key, size, "%s%s", prefix, suffix);
    return written >= 0 && (size_t)written < size;
}
