/* The toolbar's and the menus' sections as the shell reads them: both key
 * dialects alike, the wildcard lines of real styles, what a section takes
 * from its parent and from the style-wide keys, and keys whose text is no
 * value. */
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "host/host_messages.h"
#include "host_config_fixture.h"
#include "host_core.h"
#include "host_shell_style.h"

namespace {

// Lets a table row name a ShellLook member as plain data. FIELD_COUNT has to stay last, because it
// sizes fieldNames and ends the field loop in BothDialectsGiveTheSameLook. A new field goes before
// it and needs a name at the same place in fieldNames and a case in fieldOf. The font's face has
// no entry, since it is text and fieldOf returns numbers; the tests compare it with EXPECT_STREQ.
enum LookField {
    TEXTURE, PARENT_RELATIVE, BEVEL, BEVEL_POSITION, INTERLACED, COLOR, COLOR_TO, TEXT, PIC, DISABLED,
    BORDER_WIDTH, BORDER_COLOR, BEVEL_WIDTH, MARGIN, FONT_HEIGHT, FONT_WEIGHT, JUSTIFY, BULLET, BULLET_POSITION,
    FIELD_COUNT
};

// Indexed by LookField, so the order must be the enum's. A name out of place would still compile
// and put the wrong field in a failure message, and a list that is too short would leave null
// pointers at its end.
const char* const fieldNames[FIELD_COUNT] = {
    "texture", "parentRelative", "bevelStyle", "bevelPosition", "interlaced", "color", "colorTo", "textColor",
    "picColor", "disabledColor", "borderWidth", "borderColor", "bevelWidth", "marginWidth", "font height",
    "font weight", "justify", "bullet", "bulletPosition",
};

// Widens the chosen member to long, so that flags, sizes, enum values and colours can all stand in
// the same expected column. Colours get the same cast here as in COLOR_OF, which keeps both sides
// of a comparison alike in type and sign.
long fieldOf(const ShellLook& look, LookField field)
{
    switch (field) {
    case TEXTURE: return look.texture;
    case PARENT_RELATIVE: return look.parentRelative;
    case BEVEL: return look.bevelStyle;
    case BEVEL_POSITION: return look.bevelPosition;
    case INTERLACED: return look.interlaced;
    case COLOR: return (long)look.color;
    case COLOR_TO: return (long)look.colorTo;
    case TEXT: return (long)look.textColor;
    case PIC: return (long)look.picColor;
    case DISABLED: return (long)look.disabledColor;
    case BORDER_WIDTH: return look.borderWidth;
    case BORDER_COLOR: return (long)look.borderColor;
    case BEVEL_WIDTH: return look.bevelWidth;
    case MARGIN: return look.marginWidth;
    case FONT_HEIGHT: return look.font.height;
    case FONT_WEIGHT: return look.font.weight;
    case JUSTIFY: return look.justify;
    case BULLET: return look.bullet;
    case BULLET_POSITION: return look.bulletPosition;
    // Named in place of a default label, so that a compiler which warns about unhandled enum
    // values can still point at a field added without a case.
    case FIELD_COUNT: break;
    }
    return -1;
}

// One expectation: section picks the entry of ShellStyle::looks, field picks the member in it, and
// expected is the value as fieldOf returns it.
struct LookRow {
    StyleSection section;
    LookField field;
    long expected;
};

// Checks just the members its rows name; whatever a table leaves out goes unchecked here. A failed
// row does not stop the rest, as EXPECT_EQ carries on, so one run shows all the differences of a
// style. The text in what tells apart the styles that share a table.
void expectRows(const ShellStyle& style, const LookRow* rows, size_t count, const std::string& what)
{
    for (size_t i = 0; i < count; i++) {
        const LookRow& row = rows[i];
        EXPECT_EQ(row.expected, fieldOf(style.looks[row.section], row.field))
            << what << " row " << i << ": " << sectionName(row.section) << " " << fieldNames[row.field];
    }
}

// RGB puts red in the lowest byte, while a style's text writes red first: "#102030" is
// COLOR_OF(0x10, 0x20, 0x30), which is the number 0x302010. Giving the three parts separately
// keeps the tables readable beside the style text.
#define COLOR_OF(r, g, b) (long)RGB(r, g, b)

/* One look in each dialect: the older keys of Blackbox 0.65 and the Windows
 * shells, and the newer ones of Blackbox 0.70. The older dialect draws the
 * bars' and menus' outer parts with the style's border, the newer one where
 * the appearance says Border. */
const char classicStyle[] =
    "toolbar: Raised Gradient Vertical Bevel2\r\n"
    "toolbar.color: #102030\r\n"
    "toolbar.colorTo: #203040\r\n"
    "toolbar.textColor: #a0a0a0\r\n"
    "toolbar.justify: center\r\n"
    "toolbar.font: Tahoma\r\n"
    "toolbar.fontHeight: 11\r\n"
    "toolbar.label: Flat Solid\r\n"
    "toolbar.label.color: #111111\r\n"
    "toolbar.label.textColor: #eeeeee\r\n"
    "toolbar.windowLabel: Sunken Gradient Diagonal Interlaced\r\n"
    "toolbar.windowLabel.color: #222222\r\n"
    "toolbar.windowLabel.colorTo: #333333\r\n"
    "toolbar.clock: ParentRelative\r\n"
    "toolbar.button: Raised Solid\r\n"
    "toolbar.button.color: #444444\r\n"
    "toolbar.button.picColor: #ff0000\r\n"
    "toolbar.button.pressed: Sunken Solid\r\n"
    "toolbar.button.pressed.color: #555555\r\n"
    "menu.title: Flat Gradient Horizontal\r\n"
    "menu.title.color: #600000\r\n"
    "menu.title.colorTo: #700000\r\n"
    "menu.title.textColor: #fff0f0\r\n"
    "menu.title.justify: right\r\n"
    "menu.title.font: Tahoma/14/Bold\r\n"
    "menu.frame: Flat Solid\r\n"
    "menu.frame.color: #000060\r\n"
    "menu.frame.textColor: #e0e0ff\r\n"
    "menu.frame.picColor: #00ff00\r\n"
    "menu.frame.disableColor: #808080\r\n"
    "menu.frame.justify: left\r\n"
    "menu.hilite: Raised Solid\r\n"
    "menu.hilite.color: #006000\r\n"
    "menu.hilite.textColor: #f0fff0\r\n"
    "menu.bullet: diamond\r\n"
    "menu.bullet.position: left\r\n"
    "borderWidth: 2\r\n"
    "borderColor: #0a0b0c\r\n"
    "bevelWidth: 3\r\n";

// Says the same as classicStyle, line by line, so a value changed in one has to change in the
// other. Gradient sections write their first colour as color1 and solid ones as backgroundColor,
// and menu.active stands where the classic text has menu.hilite. "Border" is on the toolbar, the
// menu title and the menu frame alone: bothDialects expects a width of 2 for those three and 0 for
// the label, the clock and the hilite.
const char appearanceStyle[] =
    "toolbar.appearance: Raised Gradient Vertical Bevel2 Border\r\n"
    "toolbar.color1: #102030\r\n"
    "toolbar.color2: #203040\r\n"
    "toolbar.textColor: #a0a0a0\r\n"
    "toolbar.alignment: center\r\n"
    "toolbar.font: Tahoma\r\n"
    "toolbar.fontHeight: 11\r\n"
    "toolbar.label.appearance: Flat Solid\r\n"
    "toolbar.label.backgroundColor: #111111\r\n"
    "toolbar.label.textColor: #eeeeee\r\n"
    "toolbar.windowLabel.appearance: Sunken Gradient Diagonal Interlaced\r\n"
    "toolbar.windowLabel.color1: #222222\r\n"
    "toolbar.windowLabel.color2: #333333\r\n"
    "toolbar.clock.appearance: ParentRelative\r\n"
    "toolbar.button.appearance: Raised Solid\r\n"
    "toolbar.button.backgroundColor: #444444\r\n"
    "toolbar.button.foregroundColor: #ff0000\r\n"
    "toolbar.button.pressed.appearance: Sunken Solid\r\n"
    "toolbar.button.pressed.backgroundColor: #555555\r\n"
    "menu.title.appearance: Flat Gradient Horizontal Border\r\n"
    "menu.title.color1: #600000\r\n"
    "menu.title.color2: #700000\r\n"
    "menu.title.textColor: #fff0f0\r\n"
    "menu.title.alignment: right\r\n"
    "menu.title.font: Tahoma/14/Bold\r\n"
    "menu.frame.appearance: Flat Solid Border\r\n"
    "menu.frame.backgroundColor: #000060\r\n"
    "menu.frame.textColor: #e0e0ff\r\n"
    "menu.frame.foregroundColor: #00ff00\r\n"
    "menu.frame.disabledColor: #808080\r\n"
    "menu.frame.alignment: left\r\n"
    "menu.active.appearance: Raised Solid\r\n"
    "menu.active.backgroundColor: #006000\r\n"
    "menu.active.textColor: #f0fff0\r\n"
    "menu.bullet: diamond\r\n"
    "menu.bullet.position: left\r\n"
    "borderWidth: 2\r\n"
    "borderColor: #0a0b0c\r\n"
    "bevelWidth: 3\r\n";

/* What both of them say, and what a section takes from its parent: a
 * label's justification, font and text colour from the toolbar, the pressed
 * button's glyph colour from the button, the hilite's glyph colour and
 * justification from the frame; margins from the bevel width. */
const LookRow bothDialects[] = {
    {SECTION_TOOLBAR, TEXTURE, 1},
    {SECTION_TOOLBAR, BEVEL, 1},
    {SECTION_TOOLBAR, BEVEL_POSITION, 2},
    {SECTION_TOOLBAR, COLOR, COLOR_OF(0x10, 0x20, 0x30)},
    {SECTION_TOOLBAR, COLOR_TO, COLOR_OF(0x20, 0x30, 0x40)},
    {SECTION_TOOLBAR, TEXT, COLOR_OF(0xa0, 0xa0, 0xa0)},
    {SECTION_TOOLBAR, JUSTIFY, JUSTIFY_CENTER},
    {SECTION_TOOLBAR, BORDER_WIDTH, 2},
    {SECTION_TOOLBAR, BORDER_COLOR, COLOR_OF(0x0a, 0x0b, 0x0c)},
    {SECTION_TOOLBAR, BEVEL_WIDTH, 3},
    {SECTION_TOOLBAR, MARGIN, 3},
    {SECTION_TOOLBAR, FONT_HEIGHT, 11},
    {SECTION_TOOLBAR_LABEL, TEXTURE, 8},
    {SECTION_TOOLBAR_LABEL, BEVEL, 0},
    {SECTION_TOOLBAR_LABEL, COLOR, COLOR_OF(0x11, 0x11, 0x11)},
    {SECTION_TOOLBAR_LABEL, COLOR_TO, COLOR_OF(0x11, 0x11, 0x11)},
    {SECTION_TOOLBAR_LABEL, TEXT, COLOR_OF(0xee, 0xee, 0xee)},
    {SECTION_TOOLBAR_LABEL, JUSTIFY, JUSTIFY_CENTER},
    {SECTION_TOOLBAR_LABEL, FONT_HEIGHT, 11},
    {SECTION_TOOLBAR_LABEL, BORDER_WIDTH, 0},
    {SECTION_TOOLBAR_WINDOW_LABEL, TEXTURE, 2},
    {SECTION_TOOLBAR_WINDOW_LABEL, BEVEL, 2},
    {SECTION_TOOLBAR_WINDOW_LABEL, INTERLACED, 1},
    {SECTION_TOOLBAR_WINDOW_LABEL, COLOR, COLOR_OF(0x22, 0x22, 0x22)},
    {SECTION_TOOLBAR_WINDOW_LABEL, COLOR_TO, COLOR_OF(0x33, 0x33, 0x33)},
    {SECTION_TOOLBAR_WINDOW_LABEL, TEXT, COLOR_OF(0xa0, 0xa0, 0xa0)},
    {SECTION_TOOLBAR_CLOCK, PARENT_RELATIVE, 1},
    {SECTION_TOOLBAR_CLOCK, BORDER_WIDTH, 0},
    {SECTION_TOOLBAR_BUTTON, COLOR, COLOR_OF(0x44, 0x44, 0x44)},
    {SECTION_TOOLBAR_BUTTON, PIC, COLOR_OF(0xff, 0x00, 0x00)},
    {SECTION_TOOLBAR_BUTTON_PRESSED, BEVEL, 2},
    {SECTION_TOOLBAR_BUTTON_PRESSED, COLOR, COLOR_OF(0x55, 0x55, 0x55)},
    {SECTION_TOOLBAR_BUTTON_PRESSED, PIC, COLOR_OF(0xff, 0x00, 0x00)},
    {SECTION_MENU_TITLE, TEXTURE, 0},
    {SECTION_MENU_TITLE, BEVEL, 0},
    {SECTION_MENU_TITLE, COLOR, COLOR_OF(0x60, 0x00, 0x00)},
    {SECTION_MENU_TITLE, COLOR_TO, COLOR_OF(0x70, 0x00, 0x00)},
    {SECTION_MENU_TITLE, TEXT, COLOR_OF(0xff, 0xf0, 0xf0)},
    {SECTION_MENU_TITLE, JUSTIFY, JUSTIFY_RIGHT},
    {SECTION_MENU_TITLE, FONT_HEIGHT, 14},
    {SECTION_MENU_TITLE, FONT_WEIGHT, FONT_WEIGHT_BOLD},
    {SECTION_MENU_TITLE, BORDER_WIDTH, 2},
    {SECTION_MENU_TITLE, BEVEL_WIDTH, 3},
    {SECTION_MENU_FRAME, TEXTURE, 8},
    {SECTION_MENU_FRAME, COLOR, COLOR_OF(0x00, 0x00, 0x60)},
    {SECTION_MENU_FRAME, TEXT, COLOR_OF(0xe0, 0xe0, 0xff)},
    {SECTION_MENU_FRAME, PIC, COLOR_OF(0x00, 0xff, 0x00)},
    {SECTION_MENU_FRAME, DISABLED, COLOR_OF(0x80, 0x80, 0x80)},
    {SECTION_MENU_FRAME, JUSTIFY, JUSTIFY_LEFT},
    {SECTION_MENU_FRAME, BORDER_WIDTH, 2},
    {SECTION_MENU_FRAME, FONT_HEIGHT, 12},
    {SECTION_MENU_HILITE, BEVEL, 1},
    {SECTION_MENU_HILITE, COLOR, COLOR_OF(0x00, 0x60, 0x00)},
    {SECTION_MENU_HILITE, TEXT, COLOR_OF(0xf0, 0xff, 0xf0)},
    {SECTION_MENU_HILITE, PIC, COLOR_OF(0x00, 0xff, 0x00)},
    {SECTION_MENU_HILITE, BORDER_WIDTH, 0},
    {SECTION_MENU_BULLET, BULLET, BULLET_DIAMOND},
    {SECTION_MENU_BULLET, BULLET_POSITION, BULLET_LEFT},
};

/* Real styles set many sections at once with wildcard lines, and name
 * single keys over them. */
const char wildcardStyle[] =
    "*backgroundColor: rgb:dd/dd/d7\n"
    "*color1: rgb:dd/dd/d7\n"
    "*color2: rgb:ee/ee/e7\n"
    "*borderColor: black\n"
    "*borderWidth: 1\n"
    "*marginWidth: 2\n"
    "toolbar*textColor: #123456\n"
    "toolbar.clock.textColor: #654321\n"
    "menu*color: #0000ff\n"
    "*font: DejaVu Sans-9:bold\n"
    "menu.title.appearance: flat solid border\n"
    "toolbar.appearance: raised gradient vertical border\n"
    "toolbar.label.appearance: flat solid\n"
    "toolbar.label.backgroundColor: #abcdef\n"
    "toolbar.clock.appearance: raised gradient diagonal\n"
    "toolbar.clock.backgroundColor: #fedcba\n";

// Two rows show how a line is chosen. The label has no textColor of its own, so
// "toolbar*textColor:" gives it #123456, while the clock's own line gives #654321. The clock is a
// gradient, so it starts from "*color1:" (dd/dd/d7) even though it names a backgroundColor of
// #fedcba; the solid label does use its backgroundColor. The font height of -12 comes from 9
// points at 96 dots an inch: 9 * 96 / 72 = 12, negative as Windows marks a character height.
const LookRow wildcards[] = {
    {SECTION_TOOLBAR, COLOR, COLOR_OF(0xdd, 0xdd, 0xd7)},
    {SECTION_TOOLBAR, COLOR_TO, COLOR_OF(0xee, 0xee, 0xe7)},
    {SECTION_TOOLBAR, BORDER_WIDTH, 1},
    {SECTION_TOOLBAR, BORDER_COLOR, COLOR_OF(0, 0, 0)},
    {SECTION_TOOLBAR, MARGIN, 2},
    {SECTION_TOOLBAR_LABEL, TEXT, COLOR_OF(0x12, 0x34, 0x56)},
    {SECTION_TOOLBAR_CLOCK, TEXT, COLOR_OF(0x65, 0x43, 0x21)},
    {SECTION_TOOLBAR_LABEL, BORDER_WIDTH, 0}, /* no Border in its appearance */
    /* A solid section's colour is its own backgroundColor, whatever "*color1:" says; a
       gradient's first colour its color1, shared or its own. */
    {SECTION_TOOLBAR_LABEL, COLOR, COLOR_OF(0xab, 0xcd, 0xef)},
    {SECTION_TOOLBAR_CLOCK, COLOR, COLOR_OF(0xdd, 0xdd, 0xd7)},
    {SECTION_MENU_TITLE, COLOR, COLOR_OF(0, 0, 0xff)}, /* ".color:" is the strongest key */
    {SECTION_MENU_TITLE, BORDER_WIDTH, 1},
    {SECTION_MENU_TITLE, MARGIN, 2},
    {SECTION_MENU_TITLE, FONT_HEIGHT, -12}, /* 9 points */
    {SECTION_MENU_TITLE, FONT_WEIGHT, FONT_WEIGHT_BOLD},
    {SECTION_MENU_FRAME, TEXTURE, 1}, /* no appearance: the reader's default */
    {SECTION_MENU_FRAME, BORDER_WIDTH, 0},
    {SECTION_MENU_HILITE, COLOR, COLOR_OF(0, 0, 0xff)},
};

/* A file that is not there: every value's default. */
const LookRow defaults[] = {
    {SECTION_TOOLBAR, TEXTURE, 1},
    {SECTION_TOOLBAR, BEVEL, 1},
    {SECTION_TOOLBAR, BEVEL_POSITION, 1},
    {SECTION_TOOLBAR, COLOR, COLOR_OF(0xff, 0xff, 0xff)},
    {SECTION_TOOLBAR, COLOR_TO, COLOR_OF(0xdd, 0xdd, 0xdd)},
    {SECTION_TOOLBAR, BORDER_WIDTH, 1},
    {SECTION_TOOLBAR, BEVEL_WIDTH, 1},
    {SECTION_TOOLBAR, MARGIN, 1},
    {SECTION_TOOLBAR_LABEL, BORDER_WIDTH, 0},
    {SECTION_MENU_TITLE, BORDER_WIDTH, 1},
    {SECTION_MENU_FRAME, TEXT, COLOR_OF(0, 0, 0)},
    {SECTION_MENU_FRAME, PIC, COLOR_OF(0, 0, 0)},
    {SECTION_MENU_FRAME, DISABLED, COLOR_OF(0x7f, 0x7f, 0x7f)}, /* halfway from the text to the frame */
    {SECTION_MENU_FRAME, FONT_HEIGHT, 12},
    {SECTION_MENU_FRAME, FONT_WEIGHT, FONT_WEIGHT_NORMAL},
    {SECTION_MENU_FRAME, JUSTIFY, JUSTIFY_LEFT},
    {SECTION_MENU_BULLET, BULLET, BULLET_TRIANGLE},
    {SECTION_MENU_BULLET, BULLET_POSITION, BULLET_RIGHT},
};

// Adds to the config file fixture a way to go from style text to a parsed ShellStyle in one call.
// Each call takes its own file name, so several styles can be read within one test.
struct ShellStyleRead : ConfigFileTest {
    ShellStyle read(const char* name, const std::string& bytes)
    {
        ShellStyle style;
        // Fills the result with junk first, so that a member the reader forgets shows up as a
        // strange value and not as a zero that happens to be right. Two styles read this way hold
        // the same junk, so comparing them with each other would not reveal such a member; the
        // tables of fixed values have to do that.
        memset(&style, 0xb0, sizeof style);
        // The path that writeFile returns is a temporary string. It lives until the end of this
        // statement, so the pointer from c_str() holds for the whole call, but it must not be kept
        // beyond it.
        hostReadShellStyle(writeFile(name, bytes).c_str(), &style);
        return style;
    }
};

// Works in two steps: the shared table pins both styles to known values, then the loop compares
// them with each other in the fields the table does not list, such as the toolbar's interlacing.
TEST_F(ShellStyleRead, BothDialectsGiveTheSameLook)
{
    ShellStyle classic = read("classic.style", classicStyle);
    ShellStyle appearance = read("appearance.style", appearanceStyle);
    // The reader is given a path and no dialect, so it has to tell the dialect from the keys it
    // finds in the text.
    EXPECT_EQ(DIALECT_CLASSIC, classic.dialect);
    EXPECT_EQ(DIALECT_APPEARANCE, appearance.dialect);
    expectRows(classic, bothDialects, sizeof bothDialects / sizeof bothDialects[0], "classic");
    expectRows(appearance, bothDialects, sizeof bothDialects / sizeof bothDialects[0], "appearance");
    for (int section = 0; section < STYLE_SECTION_COUNT; section++) {
        // Sections not marked as a part of the shell are left out, so a difference between the
        // dialects there does not fail this test.
        if (!styleSections[section].shellPart)
            continue;
        // Runs over the whole enum, which means a field added to LookField is compared here
        // without any further change, once fieldOf and fieldNames know it.
        for (int field = 0; field < FIELD_COUNT; field++)
            EXPECT_EQ(fieldOf(classic.looks[section], (LookField)field),
                      fieldOf(appearance.looks[section], (LookField)field))
                << sectionName((StyleSection)section) << " " << fieldNames[field];
        EXPECT_STREQ(classic.looks[section].font.face, appearance.looks[section].font.face)
            << sectionName((StyleSection)section);
    }
    // The loop only shows that the two faces are equal, so one is also held to a fixed name. It
    // comes from "Tahoma/14/Bold", of which only the part before the first slash is the face.
    EXPECT_STREQ("Tahoma", classic.looks[SECTION_MENU_TITLE].font.face);
}

TEST_F(ShellStyleRead, WildcardLinesGiveEveryKeyTheyMatchAndNamedKeysWin)
{
    ShellStyle style = read("wildcards.style", wildcardStyle);
    EXPECT_EQ(DIALECT_APPEARANCE, style.dialect);
    expectRows(style, wildcards, sizeof wildcards / sizeof wildcards[0], "wildcards");
    // The clock has no font line, so the face comes from "*font: DejaVu Sans-9:bold". The space
    // belongs to the name, while the size and the style after it are cut off.
    EXPECT_STREQ("DejaVu Sans", style.looks[SECTION_TOOLBAR_CLOCK].font.face);
}

TEST_F(ShellStyleRead, AFileThatIsNotThereGivesTheDefaults)
{
    ShellStyle style;
    // No file is written under this name. The style is not set beforehand either, so the reader
    // must fill it in even when there is nothing to read.
    hostReadShellStyle(pathOf("missing.style").c_str(), &style);
    // With no keys to go by, the dialect is the classic one. That fits the defaults table, where
    // the toolbar and the menu title have a border of 1 without any appearance asking for it, and
    // the label has none.
    EXPECT_EQ(DIALECT_CLASSIC, style.dialect);
    expectRows(style, defaults, sizeof defaults / sizeof defaults[0], "defaults");
    EXPECT_STREQ("Tahoma", style.looks[SECTION_MENU_FRAME].font.face);
}

/* A style that gives a menu frame its text colour and no colour of the
 * marks (as fluxbox styles do, which have no such key) gets its check
 * marks and bullets in the text colour, in either dialect; the hilite
 * takes the frame's. A toolbar button does as its toolbar. */
TEST_F(ShellStyleRead, MarksWithoutAColourOfTheirOwnTakeTheTextColour)
{
    // The same look in each dialect, classic first; the loop below relies on that order for its
    // labels. Neither text may gain a picColor or foregroundColor line, or the fallback to the
    // text colour would no longer be what is tested.
    const char* files[] = {
        "menu.frame: Flat Solid\nmenu.frame.color: #000000\nmenu.frame.textColor: #f0f1f2\n"
        "menu.hilite.textColor: #01d8ff\ntoolbar.textColor: #102030\n",
        "menu.frame.appearance: Flat Solid\nmenu.frame.backgroundColor: #000000\nmenu.frame.textColor: #f0f1f2\n"
        "menu.active.textColor: #01d8ff\ntoolbar.textColor: #102030\n",
    };
    // The hilite's two rows fix the order of the fallbacks. Its own text is #01d8ff, but its marks
    // are #f0f1f2: the frame has no mark colour, takes its text colour, and hands that on before
    // the hilite's own text is considered. In the same way #102030 passes from the toolbar's text
    // to its marks, then to the button and the pressed button.
    const LookRow rows[] = {
        {SECTION_MENU_FRAME, PIC, COLOR_OF(0xf0, 0xf1, 0xf2)},
        {SECTION_MENU_HILITE, TEXT, COLOR_OF(0x01, 0xd8, 0xff)},
        {SECTION_MENU_HILITE, PIC, COLOR_OF(0xf0, 0xf1, 0xf2)},
        {SECTION_TOOLBAR, PIC, COLOR_OF(0x10, 0x20, 0x30)},
        {SECTION_TOOLBAR_BUTTON, PIC, COLOR_OF(0x10, 0x20, 0x30)},
        {SECTION_TOOLBAR_BUTTON_PRESSED, PIC, COLOR_OF(0x10, 0x20, 0x30)},
    };
    for (size_t i = 0; i < sizeof files / sizeof files[0]; i++)
        expectRows(read(("marks" + std::to_string(i) + ".style").c_str(), files[i]), rows,
                   sizeof rows / sizeof rows[0], i == 0 ? "classic" : "appearance");
}

/* A key whose text is no value of its form counts as missing: the weaker
 * key, the parent or the default stands. Sizes stay within what the shell
 * draws. */
TEST_F(ShellStyleRead, AKeyThatIsNoValueCountsAsMissing)
{
    // Rows fall into two kinds. Text that is no value gives way to the next source: "#zzzzzz"
    // under the stronger toolbar.color leaves color1's 1, 2, 3, and "2px" leaves the style-wide 4.
    // A readable number out of range is pulled to the nearest limit: 5000 becomes 100, -3 becomes
    // 0, and a font height of 0 becomes 1. The bevel width 99999999999 is too large for 32 bits
    // and counts as the first kind, so it gives the default 1 and not the upper limit.
    struct Row {
        const char* lines;
        StyleSection section;
        LookField field;
        long expected;
    } rows[] = {
        {"toolbar.color1: #010203\ntoolbar.color: #zzzzzz\n", SECTION_TOOLBAR, COLOR, COLOR_OF(1, 2, 3)},
        {"toolbar.color: \n", SECTION_TOOLBAR, COLOR, COLOR_OF(0xff, 0xff, 0xff)},
        {"toolbar.textColor: #0a0a0a\ntoolbar.label.textColor:\n", SECTION_TOOLBAR_LABEL, TEXT, COLOR_OF(10, 10, 10)},
        {"toolbar.borderWidth: 5000\n", SECTION_TOOLBAR, BORDER_WIDTH, 100},
        {"toolbar.borderWidth: -3\n", SECTION_TOOLBAR, BORDER_WIDTH, 0},
        {"toolbar.borderWidth: 2px\nborderWidth: 4\n", SECTION_TOOLBAR, BORDER_WIDTH, 4},
        {"borderWidth: six\n", SECTION_MENU_FRAME, BORDER_WIDTH, 1},
        {"bevelWidth: 99999999999\n", SECTION_MENU_TITLE, BEVEL_WIDTH, 1},
        {"menu.bullet: star\n", SECTION_MENU_BULLET, BULLET, BULLET_TRIANGLE},
        {"menu.bullet.position: middle\n", SECTION_MENU_BULLET, BULLET_POSITION, BULLET_RIGHT},
        {"toolbar.justify: centre right\n", SECTION_TOOLBAR, JUSTIFY, JUSTIFY_RIGHT},
        {"menu.frame.fontHeight: 0\n", SECTION_MENU_FRAME, FONT_HEIGHT, 1},
        {"menu.frame: parentrelative border\n", SECTION_MENU_FRAME, BORDER_WIDTH, 0},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        // Each row is read from a file of its own, so the keys of one row cannot supply a value
        // that another row expects to be missing.
        ShellStyle style = read(("bad" + std::to_string(i) + ".style").c_str(), rows[i].lines);
        EXPECT_EQ(rows[i].expected, fieldOf(style.looks[rows[i].section], rows[i].field))
            << "row " << i << ": " << rows[i].lines;
    }
}

/* Fonts as styles name them: a face alone (its height and weight from
 * their own keys), the plugin's compact form, an X logical font name, and
 * a fontconfig name with its size and style. */
TEST_F(ShellStyleRead, FontsAreReadInEveryFormStylesUse)
{
    // The sign of the height tells the forms apart. Heights from fontHeight or the slash form stay
    // positive, while X and fontconfig sizes come out negative. Points are turned into pixels at
    // 96 dots an inch: "Tahoma-10" gives 10 * 96 / 72 = 13.3, so -13, and the X name's 100 is in
    // tenths of a point and gives the same. A pixel size is taken as it is, 14 to -14 and 15 to
    // -15. In an X name a star leaves the default standing.
    struct Row {
        const char* lines;
        // The face as it is stored, which may be shorter than the one in the style: the long name
        // is cut to 31 characters, the most a Windows font name holds beside its terminating null,
        // and here that leaves a space at the end.
        const char* face;
        int height, weight;
    } rows[] = {
        {"menu.frame.font: snap\n", "snap", 12, FONT_WEIGHT_NORMAL},
        {"menu.frame.font: Verdana\nmenu.frame.fontHeight: 16\nmenu.frame.fontWeight: bold\n", "Verdana", 16,
         FONT_WEIGHT_BOLD},
        {"menu.frame.font: Tahoma/8/Bold\n", "Tahoma", 8, FONT_WEIGHT_BOLD},
        {"menu.frame.font: Tahoma/\nmenu.frame.fontHeight: 15\n", "Tahoma", 15, FONT_WEIGHT_NORMAL},
        {"menu.frame.font: -b&h-lucida-bold-r-normal-*-14-*-*-*-*-*-*-*\n", "lucida", -14, FONT_WEIGHT_BOLD},
        {"menu.frame.font: -*-snap-medium-r-normal-*-*-100-*-*-*-*-*-*\n", "snap", -13, FONT_WEIGHT_NORMAL},
        {"menu.frame.font: -*-*-*-*-*-*-*-*-*\n", "Tahoma", 12, FONT_WEIGHT_NORMAL},
        {"menu.frame.font: sans-9:bold\n", "sans", -12, FONT_WEIGHT_BOLD},
        {"menu.frame.font: Bitstream Vera Sans-9:style=Bold\n", "Bitstream Vera Sans", -12, FONT_WEIGHT_BOLD},
        {"menu.frame.font: sans:pixelsize=15\n", "sans", -15, FONT_WEIGHT_NORMAL},
        {"menu.frame.font: Tahoma-10\n", "Tahoma", -13, FONT_WEIGHT_NORMAL},
        {"menu.frame.font: A face with a name much longer than a face may be\n",
         "A face with a name much longer ", 12, FONT_WEIGHT_NORMAL},
        {"menu*font: Lime\n", "Lime", 12, FONT_WEIGHT_NORMAL},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        ShellStyle style = read(("font" + std::to_string(i) + ".style").c_str(), rows[i].lines);
        const ShellFont& font = style.looks[SECTION_MENU_FRAME].font;
        EXPECT_STREQ(rows[i].face, font.face) << "row " << i << ": " << rows[i].lines;
        EXPECT_EQ(rows[i].height, font.height) << "row " << i << ": " << rows[i].lines;
        EXPECT_EQ(rows[i].weight, font.weight) << "row " << i << ": " << rows[i].lines;
        // No row gives the hilite a font of its own, so it must end up with the frame's face,
        // including the default face and the shortened one.
        EXPECT_STREQ(font.face, style.looks[SECTION_MENU_HILITE].font.face) << "row " << i << ": the hilite's";
    }
}

/* As the shell does, the style is taken up once: a change of the file
 * shows after the next reconfigure, or when another style is set. */
TEST_F(ShellStyleRead, TheStyleIsReadAgainAtTheReconfigureAndForANewStyle)
{
    // From here the test goes through the host's own held style and message queue, and not through
    // the fixture's read(), which parses anew each time and could not show when a style is taken
    // up.
    hostInit();
    std::string first = writeFile("first.style", "menu.frame.color: #010101\n");
    std::string second = writeFile("second.style", "menu.frame.color: #020202\n");
    hostSetStylePath(first.c_str());
    EXPECT_EQ(RGB(1, 1, 1), hostShellStyle().looks[SECTION_MENU_FRAME].color);
    // Changes the text under a path that is already set. The next check must still see the old
    // colour, which shows that hostShellStyle does not go back to the file on each call.
    writeFile("first.style", "menu.frame.color: #030303\n");
    EXPECT_EQ(RGB(1, 1, 1), hostShellStyle().looks[SECTION_MENU_FRAME].color) << "read before the reconfigure";
    // Posting only puts the request in the queue. Nothing is read again until hostPumpMessages
    // dispatches it, so the check of the new colour has to come after the pump.
    PostMessageA(GetBBWnd(), MSG_HOST_REQUEST_RECONFIGURE, 0, 0);
    hostPumpMessages();
    EXPECT_EQ(RGB(3, 3, 3), hostShellStyle().looks[SECTION_MENU_FRAME].color);
    // A different path takes effect without a reconfigure, so no message is posted or pumped
    // before the next check.
    hostSetStylePath(second.c_str());
    EXPECT_EQ(RGB(2, 2, 2), hostShellStyle().looks[SECTION_MENU_FRAME].color);
    // The path is the host's state and not the fixture's, so it would outlast this test and reach
    // later ones in the same process if it were left set.
    hostSetStylePath(NULL);
}

/* Every section the reader knows, with the Clone word of the plugin's that
 * names it, and every value's keys in the dialect that writes them. */
TEST(ShellSchema, EachSectionAndValueHasItsKeys)
{
    // The prefix is the classic name of the section. For the hilite that is "menu.hilite",
    // although a style in the newer dialect writes "menu.active".
    struct Row { StyleSection section; const char* idName; const char* prefix; } sections[] = {
        {SECTION_TOOLBAR, "Toolbar", "toolbar"},
        {SECTION_TOOLBAR_LABEL, "ToolbarLabel", "toolbar.label"},
        {SECTION_TOOLBAR_WINDOW_LABEL, "ToolbarWindowLabel", "toolbar.windowLabel"},
        {SECTION_TOOLBAR_CLOCK, "ToolbarClock", "toolbar.clock"},
        {SECTION_TOOLBAR_BUTTON, "ToolbarButton", "toolbar.button"},
        {SECTION_TOOLBAR_BUTTON_PRESSED, "ToolbarButtonPressed", "toolbar.button.pressed"},
        {SECTION_MENU_TITLE, "MenuTitle", "menu.title"},
        {SECTION_MENU_FRAME, "MenuFrame", "menu.frame"},
        {SECTION_MENU_HILITE, "MenuHilite", "menu.hilite"},
    };
    for (const Row& row : sections) {
        // Indexing the table with the enum value also checks that styleSections keeps the order of
        // StyleSection; two rows swapped there would fail here.
        EXPECT_STREQ(row.idName, styleSections[row.section].idName) << row.prefix;
        EXPECT_STREQ(row.prefix, sectionName(row.section));
    }
    // Each key is the ending put after a section's prefix, with its colon: "toolbar" and ".color:"
    // make "toolbar.color:". The classic appearance key is the colon alone, since that dialect
    // writes the texture right after the section's name, as in "toolbar: Raised Gradient". The
    // text colour is written alike in both.
    struct KeyRow { StyleValue value; const char* classic; const char* appearance; } keys[] = {
        {VALUE_APPEARANCE, ":", ".appearance:"},
        {VALUE_COLOR, ".color:", ".backgroundColor:"},
        {VALUE_COLOR_TO, ".colorTo:", ".color2:"},
        {VALUE_TEXT_COLOR, ".textColor:", ".textColor:"},
        {VALUE_PIC_COLOR, ".picColor:", ".foregroundColor:"},
        {VALUE_DISABLED_COLOR, ".disableColor:", ".disabledColor:"},
        {VALUE_JUSTIFY, ".justify:", ".alignment:"},
    };
    for (const KeyRow& row : keys) {
        const ValueRow& value = styleValues[row.value];
        // A value has a chain of keys, and dialectKeyIndex gives the place in that chain of the
        // key which a dialect writes.
        EXPECT_STREQ(row.classic, value.keys.keys[dialectKeyIndex(value, DIALECT_CLASSIC)]) << value.name;
        EXPECT_STREQ(row.appearance, value.keys.keys[dialectKeyIndex(value, DIALECT_APPEARANCE)]) << value.name;
    }
    const ValueRow& color = styleValues[VALUE_COLOR];
    // Asks for the chain that a gradient section uses for its first colour. There the newer
    // dialect's key is ".color1:" in place of ".backgroundColor:", while the classic one stays
    // ".color:".
    const KeyChain& gradient = rowKeys(color, true);
    // The index is worked out from the value alone, without saying which chain is meant, so both
    // chains of a value must keep a dialect's key at the same place. Reordering just one of them
    // would make these two checks fail.
    EXPECT_STREQ(".color1:", gradient.keys[dialectKeyIndex(color, DIALECT_APPEARANCE)]);
    EXPECT_STREQ(".color:", gradient.keys[dialectKeyIndex(color, DIALECT_CLASSIC)]);
}

} // namespace
