/* The style writer against real files: what a save writes, byte for byte,
 * in both dialects; the question and its two answers; and save then load as
 * one table over the written fields. */
#include <gtest/gtest.h>
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "style/element_style.h"
#include "style/style_globals.h"
#include "unit/saving_fixture.h"
#include "unit/style_values.h"
#include "style/style_writer.h"

namespace {

class StyleWriterTest : public SavingTest {
protected:
    static ElementStyle& record(ElementId id) { return *elementStyle(id); }
};

} // namespace

TEST_F(StyleWriterTest, ColorTextIsAHashAndSixLowerCaseDigitsOfRedGreenBlue)
{
    struct {
        COLORREF color;
        const char* text;
    } cases[] = {
        {RGB(255, 128, 0), "#ff8000"}, {RGB(0, 0, 0), "#000000"},       {RGB(255, 255, 255), "#ffffff"},
        {RGB(1, 2, 3), "#010203"},     {RGB(0xab, 0xcd, 0xef), "#abcdef"}, {0xff00000a, "#0a0000"},
    };
    for (size_t i = 0; i < dimof(cases); i++)
        EXPECT_STREQ(cases[i].text, colorToText(cases[i].color).text) << "case " << i;
}

TEST_F(StyleWriterTest, EachDialectHasItsKeys)
{
    struct {
        DialectKey what;
        const char* classic;
        const char* appearance;
    } cases[] = {
        {KEY_APPEARANCE, ":", ".appearance:"},
        {KEY_SOLID_COLOR, ".color:", ".backgroundColor:"},
        {KEY_COLOR_1, ".color:", ".color1:"},
        {KEY_COLOR_2, ".colorTo:", ".color2:"},
        {KEY_TEXT_COLOR, ".textColor:", ".textColor:"},
        {KEY_GLYPH_COLOR, ".picColor:", ".foregroundColor:"},
        {KEY_BORDER_WIDTH, ".borderWidth:", ".borderWidth:"},
        {KEY_BORDER_COLOR, ".borderColor:", ".borderColor:"},
        {KEY_TITLE_MARGIN, "window.title.marginWidth:", "window.title.marginWidth:"},
        {KEY_LABEL_MARGIN, "window.label.marginWidth:", "window.label.marginWidth:"},
        {KEY_BUTTON_MARGIN, "window.button.marginWidth:", "window.button.marginWidth:"},
        {KEY_LABEL_FONT, "window.font:", "window.font:"},
        {KEY_LABEL_FONT_HEIGHT, "window.fontHeight:", "window.fontHeight:"},
        {KEY_LABEL_FONT_WEIGHT, "window.fontWeight:", "window.fontWeight:"},
        {KEY_JUSTIFY, "window.justify:", "window.alignment:"},
        {KEY_HANDLE_HEIGHT, "handleWidth:", "window.handleHeight:"},
    };
    ASSERT_EQ((size_t)DIALECT_KEY_COUNT, dimof(cases));
    for (size_t i = 0; i < dimof(cases); i++) {
        EXPECT_STREQ(cases[i].classic, dialectKey(DIALECT_CLASSIC, cases[i].what)) << "case " << i;
        EXPECT_STREQ(cases[i].appearance, dialectKey(DIALECT_APPEARANCE, cases[i].what)) << "case " << i;
    }
}

TEST_F(StyleWriterTest, TheDialectComesFromTheMenuAppearanceKeysAtEverySave)
{
    struct {
        const char* text;
        StyleDialect dialect;
    } cases[] = {
        {"", DIALECT_CLASSIC},
        {"menu.title: Flat Solid\n", DIALECT_CLASSIC},
        {"menu.title.appearance: Flat Solid\n", DIALECT_APPEARANCE},
        {"menu.title.appearance:\n", DIALECT_CLASSIC},
        {"menu.frame.appearance: Flat Solid\n", DIALECT_CLASSIC},
        {"window.title.focus.appearance: Flat Solid\n", DIALECT_CLASSIC},
        {"*appearance: Raised\n", DIALECT_APPEARANCE},
        {"*.appearance: Raised\n", DIALECT_APPEARANCE},
        {"menu.*.appearance: Raised\n", DIALECT_APPEARANCE},
        {"*appearance: Raised\nmenu.title.appearance:\n", DIALECT_CLASSIC},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        std::string path = writeFile("dialect" + std::to_string(i) + ".style", cases[i].text);
        EXPECT_EQ(cases[i].dialect, styleDialectOf(path.c_str())) << "case " << i << " '" << cases[i].text << "'";
    }

    /* A save takes the dialect of its file, whatever the last one had. */
    std::string appearance = writeFile("a.style", "menu.title.appearance: Flat Solid\n");
    std::string classic = writeFile("c.style", "menu.title: Flat Solid\n");
    load(appearance);
    EXPECT_EQ(DIALECT_CLASSIC, styleDialect) << "a load decides nothing";
    save(IDYES);
    EXPECT_EQ(DIALECT_APPEARANCE, styleDialect);
    load(classic);
    save(IDYES);
    EXPECT_EQ(DIALECT_CLASSIC, styleDialect);
    EXPECT_NE(std::string::npos, fileBytes(classic).find("\nwindow.title.focus: Raised Gradient Vertical Bevel1\n"));
}

/* A save into a file without any of the keys appends them all, so the file
 * shows every write in its order. Only the focused records' margins go in. */
TEST_F(StyleWriterTest, EveryKeyIsWrittenInItsOrder)
{
    std::string path = pathOf("new.style");
    load(path);
    record(WindowTitleFocus).marginWidth = 4;
    record(WindowTitleUnfocus).marginWidth = 9;
    record(WindowLabelFocus).marginWidth = 5;
    record(WindowButtonFocus).marginWidth = 6;
    record(WindowButtonUnfocus).marginWidth = 8;
    styleGlobals.handleHeight = 7;
    FollowUp result = save(IDYES);
    EXPECT_EQ(AFTER_NOTHING, result.redraw);
    EXPECT_EQ(REQUEST_NONE, result.request);
    EXPECT_STREQ("", result.statusText);
    EXPECT_EQ("window.title.focus: Raised Gradient Vertical Bevel1\n"
              "window.title.focus.color: #ffffff\n"
              "window.title.focus.colorTo: #dddddd\n"
              "window.title.unfocus: Raised Gradient Vertical Bevel1\n"
              "window.title.unfocus.color: #ffffff\n"
              "window.title.unfocus.colorTo: #dddddd\n"
              "window.title.marginWidth: 4\n"
              "window.label.focus: Raised Gradient Vertical Bevel1\n"
              "window.label.focus.color: #ffffff\n"
              "window.label.focus.colorTo: #dddddd\n"
              "window.label.focus.textColor: #000000\n"
              "window.label.unfocus: Raised Gradient Vertical Bevel1\n"
              "window.label.unfocus.color: #ffffff\n"
              "window.label.unfocus.colorTo: #dddddd\n"
              "window.label.unfocus.textColor: #000000\n"
              "window.label.marginWidth: 5\n"
              "window.button.focus: Raised Gradient Vertical Bevel1\n"
              "window.button.focus.color: #ffffff\n"
              "window.button.focus.colorTo: #dddddd\n"
              "window.button.focus.picColor: #000000\n"
              "window.button.unfocus: Raised Gradient Vertical Bevel1\n"
              "window.button.unfocus.color: #ffffff\n"
              "window.button.unfocus.colorTo: #dddddd\n"
              "window.button.unfocus.picColor: #000000\n"
              "window.button.pressed: Raised Gradient Vertical Bevel1\n"
              "window.button.pressed.color: #ffffff\n"
              "window.button.pressed.colorTo: #dddddd\n"
              "window.button.pressed.picColor: #000000\n"
              "window.button.marginWidth: 6\n"
              "window.grip.focus: Raised Gradient Vertical Bevel1\n"
              "window.grip.focus.color: #ffffff\n"
              "window.grip.focus.colorTo: #dddddd\n"
              "window.grip.unfocus: Raised Gradient Vertical Bevel1\n"
              "window.grip.unfocus.color: #ffffff\n"
              "window.grip.unfocus.colorTo: #dddddd\n"
              "window.handle.focus: Raised Gradient Vertical Bevel1\n"
              "window.handle.focus.color: #ffffff\n"
              "window.handle.focus.colorTo: #dddddd\n"
              "window.handle.unfocus: Raised Gradient Vertical Bevel1\n"
              "window.handle.unfocus.color: #ffffff\n"
              "window.handle.unfocus.colorTo: #dddddd\n"
              "window.font: Verdana/12/Normal\n"
              "window.justify: Center\n"
              "handleWidth: 7\n",
              fileBytes(path));
}

/* ---- one save into a file of each dialect ---- */

static const char classicStyle[] =
    "! Inkwell: the older keys\r\n"
    "style.name: Inkwell\r\n"
    "menu.frame: Flat Solid\r\n"
    "\r\n"
    "window.title.focus:    Raised Gradient Vertical Bevel1\r\n"
    "window.title.focus.color: #102030\r\n"
    "window.title.focus.colorTo: #405060\r\n"
    "window.title.focus.frobnicate: keep me\r\n"
    "window.title.unfocus: Flat Solid\r\n"
    "window.title.unfocus.color: #707070\r\n"
    "window.title.unfocus.colorTo: #999999\r\n"
    "# the labels\r\n"
    "window.label.focus: ParentRelative\r\n"
    "window.label.focus.textColor: #fafafa\r\n"
    "window.label.unfocus: Sunken Gradient Diagonal Bevel2 Interlaced\r\n"
    "window.label.unfocus.color: #010203\r\n"
    "window.label.unfocus.colorTo: #040506\r\n"
    "window.label.unfocus.textColor: #0a0b0c\r\n"
    "window.button.focus: Raised Solid Border\r\n"
    "window.button.focus.color: #808080\r\n"
    "window.button.focus.picColor: #ffffff\r\n"
    "window.button.focus.borderWidth: 2\r\n"
    "window.button.focus.borderColor: #ff0000\r\n"
    "window.handle.unfocus.borderColor: #00ff00\r\n"
    "window.font: Tahoma/11/Bold\r\n"
    "window.justify: Center\r\n"
    "window.title.marginWidth: 3\r\n"
    "handleWidth: 6\r\n"
    "\r\n"
    "! end, without a line end";

/* The lines whose values changed are rewritten in place; a line that reads
 * as the saved value keeps its bytes (its blanks, a default left out); the
 * values the file lacked are appended. */
TEST_F(StyleWriterTest, AClassicSaveRewritesItsKeysInPlaceAndLeavesEveryOtherLine)
{
    std::string path = writeFile("inkwell.style", classicStyle);
    load(path);
    record(WindowTitleFocus).color = RGB(0xab, 0xcd, 0xef);
    record(WindowTitleFocus).marginWidth = 4;
    record(WindowLabelUnfocus).textColor = RGB(0x12, 0x34, 0x56);
    record(WindowButtonFocus).borderWidth = 3;
    record(WindowLabelFocus).fontHeight = 12;
    record(WindowLabelFocus).textShadow = true;
    styleGlobals.handleHeight = 8;
    save(IDYES);
    EXPECT_EQ("! Inkwell: the older keys\r\n"
              "style.name: Inkwell\r\n"
              "menu.frame: Flat Solid\r\n"
              "\r\n"
              "window.title.focus:    Raised Gradient Vertical Bevel1\r\n"
              "window.title.focus.color: #abcdef\r\n"
              "window.title.focus.colorTo: #405060\r\n"
              "window.title.focus.frobnicate: keep me\r\n"
              "window.title.unfocus: Flat Solid\r\n"
              "window.title.unfocus.color: #707070\r\n"
              "window.title.unfocus.colorTo: #999999\r\n"
              "# the labels\r\n"
              "window.label.focus: ParentRelative\r\n"
              "window.label.focus.textColor: #fafafa\r\n"
              "window.label.unfocus: Sunken Gradient Diagonal Bevel2 Interlaced\r\n"
              "window.label.unfocus.color: #010203\r\n"
              "window.label.unfocus.colorTo: #040506\r\n"
              "window.label.unfocus.textColor: #123456\r\n"
              "window.button.focus: Raised Solid Border\r\n"
              "window.button.focus.color: #808080\r\n"
              "window.button.focus.picColor: #ffffff\r\n"
              "window.button.focus.borderWidth: 3\r\n"
              "window.button.focus.borderColor: #ff0000\r\n"
              "window.handle.unfocus.borderColor: #00ff00\r\n"
              "window.font: Tahoma/12/BoldShadow\r\n"
              "window.justify: Center\r\n"
              "window.title.marginWidth: 4\r\n"
              "handleWidth: 8\r\n"
              "\r\n"
              "! end, without a line end\r\n"
              "window.label.marginWidth: 2\r\n"
              "window.button.unfocus: Raised Gradient Vertical Bevel1\r\n"
              "window.button.unfocus.color: #ffffff\r\n"
              "window.button.unfocus.colorTo: #dddddd\r\n"
              "window.button.unfocus.picColor: #000000\r\n"
              "window.button.pressed: Raised Gradient Vertical Bevel1\r\n"
              "window.button.pressed.color: #ffffff\r\n"
              "window.button.pressed.colorTo: #dddddd\r\n"
              "window.button.pressed.picColor: #000000\r\n"
              "window.button.marginWidth: 2\r\n"
              "window.grip.focus: Raised Gradient Vertical Bevel1\r\n"
              "window.grip.focus.color: #ffffff\r\n"
              "window.grip.focus.colorTo: #dddddd\r\n"
              "window.grip.unfocus: Raised Gradient Vertical Bevel1\r\n"
              "window.grip.unfocus.color: #ffffff\r\n"
              "window.grip.unfocus.colorTo: #dddddd\r\n"
              "window.handle.focus: Raised Gradient Vertical Bevel1\r\n"
              "window.handle.focus.color: #ffffff\r\n"
              "window.handle.focus.colorTo: #dddddd\r\n"
              "window.handle.unfocus: Raised Gradient Vertical Bevel1\r\n"
              "window.handle.unfocus.color: #ffffff\r\n"
              "window.handle.unfocus.colorTo: #dddddd\r\n",
              fileBytes(path));
}

static const char appearanceStyle[] =
    "# Glassine: the newer keys\n"
    "style.name: Glassine\n"
    "menu.title.appearance: Raised Gradient Vertical\n"
    "menu.frame.appearance: Flat Solid\n"
    "\n"
    "window.title.focus.appearance: Sunken Gradient Elliptic Bevel2 Border\n"
    "window.title.focus.color1: #a0a1a2\n"
    "window.title.focus.color2: #b0b1b2\n"
    "window.title.focus.borderWidth: 5\n"
    "window.title.focus.borderColor: #c0c1c2\n"
    "window.label.focus.appearance: Flat Solid\n"
    "window.label.focus.backgroundColor: #d0d1d2\n"
    "window.label.focus.textColor: #0f0f0f\n"
    "window.button.focus.appearance: Raised Solid\n"
    "window.button.focus.backgroundColor: #e0e1e2\n"
    "window.button.focus.foregroundColor: #1e1e1e\n"
    "window.font: Arial\n"
    "window.fontHeight: 9\n"
    "window.fontWeight: Normal\n"
    "window.alignment: Left\n"
    "window.handleHeight: 4\n";

/* The label turned from Solid to a gradient keeps its colour under the
 * ".backgroundColor:" the file has, and only its second colour is added. */
TEST_F(StyleWriterTest, AnAppearanceSaveWritesTheNewerKeysAndTheSeparateFontKeys)
{
    std::string path = writeFile("glassine.style", appearanceStyle);
    load(path);
    ElementStyle& label = record(WindowLabelFocus);
    label.texture = TEXTURE_HORIZONTAL;
    label.colorTo = RGB(0x33, 0x33, 0x33);
    label.fontWeight = FONT_WEIGHT_BOLD;
    label.textShadow = true;
    label.justify = JUSTIFY_RIGHT;
    record(WindowButtonFocus).picColor = RGB(0x22, 0x22, 0x22);
    save(IDYES);
    EXPECT_EQ("# Glassine: the newer keys\n"
              "style.name: Glassine\n"
              "menu.title.appearance: Raised Gradient Vertical\n"
              "menu.frame.appearance: Flat Solid\n"
              "\n"
              "window.title.focus.appearance: Sunken Gradient Elliptic Bevel2 Border\n"
              "window.title.focus.color1: #a0a1a2\n"
              "window.title.focus.color2: #b0b1b2\n"
              "window.title.focus.borderWidth: 5\n"
              "window.title.focus.borderColor: #c0c1c2\n"
              "window.label.focus.appearance: Flat Gradient Horizontal Bevel1\n"
              "window.label.focus.backgroundColor: #d0d1d2\n"
              "window.label.focus.textColor: #0f0f0f\n"
              "window.button.focus.appearance: Raised Solid\n"
              "window.button.focus.backgroundColor: #e0e1e2\n"
              "window.button.focus.foregroundColor: #222222\n"
              "window.font: Arial\n"
              "window.fontHeight: 9\n"
              "window.fontWeight: Bold\n"
              "window.alignment: Right\n"
              "window.handleHeight: 4\n"
              "window.title.unfocus.appearance: Raised Gradient Vertical Bevel1\n"
              "window.title.unfocus.color1: #ffffff\n"
              "window.title.unfocus.color2: #dddddd\n"
              "window.title.marginWidth: 2\n"
              "window.label.focus.color2: #333333\n"
              "window.label.unfocus.appearance: Raised Gradient Vertical Bevel1\n"
              "window.label.unfocus.color1: #ffffff\n"
              "window.label.unfocus.color2: #dddddd\n"
              "window.label.unfocus.textColor: #000000\n"
              "window.label.marginWidth: 2\n"
              "window.button.unfocus.appearance: Raised Gradient Vertical Bevel1\n"
              "window.button.unfocus.color1: #ffffff\n"
              "window.button.unfocus.color2: #dddddd\n"
              "window.button.unfocus.foregroundColor: #000000\n"
              "window.button.pressed.appearance: Raised Gradient Vertical Bevel1\n"
              "window.button.pressed.color1: #ffffff\n"
              "window.button.pressed.color2: #dddddd\n"
              "window.button.pressed.foregroundColor: #000000\n"
              "window.button.marginWidth: 2\n"
              "window.grip.focus.appearance: Raised Gradient Vertical Bevel1\n"
              "window.grip.focus.color1: #ffffff\n"
              "window.grip.focus.color2: #dddddd\n"
              "window.grip.unfocus.appearance: Raised Gradient Vertical Bevel1\n"
              "window.grip.unfocus.color1: #ffffff\n"
              "window.grip.unfocus.color2: #dddddd\n"
              "window.handle.focus.appearance: Raised Gradient Vertical Bevel1\n"
              "window.handle.focus.color1: #ffffff\n"
              "window.handle.focus.color2: #dddddd\n"
              "window.handle.unfocus.appearance: Raised Gradient Vertical Bevel1\n"
              "window.handle.unfocus.color1: #ffffff\n"
              "window.handle.unfocus.color2: #dddddd\n",
              fileBytes(path));
}

/* ---- one element, one font ---- */

struct ElementCase {
    const char* name;
    int texture;
    int bevelStyle;
    int bevelPosition;
    bool interlaced;
    bool border;
    bool parentRelative;
    int borderWidth;
    const char* classicText;    /* what writeElementStyle writes for window.button.focus */
    const char* appearanceText;
};

static const ElementCase elementCases[] = {
    {"solid", TEXTURE_SOLID, BEVEL_FLAT, BEVEL_POSITION_1, false, false, false, 0,
     "window.button.focus: Flat Solid Bevel1\n"
     "window.button.focus.color: #010203\n"
     "window.button.focus.picColor: #070809\n",
     "window.button.focus.appearance: Flat Solid Bevel1\n"
     "window.button.focus.backgroundColor: #010203\n"
     "window.button.focus.foregroundColor: #070809\n"},
    {"every word", TEXTURE_CROSS_DIAGONAL, BEVEL_SUNKEN, BEVEL_POSITION_2, true, true, false, 3,
     "window.button.focus: Sunken Gradient CrossDiagonal Bevel2 Interlaced Border\n"
     "window.button.focus.color: #010203\n"
     "window.button.focus.colorTo: #040506\n"
     "window.button.focus.picColor: #070809\n"
     "window.button.focus.borderWidth: 3\n"
     "window.button.focus.borderColor: #0a0b0c\n",
     "window.button.focus.appearance: Sunken Gradient CrossDiagonal Bevel2 Interlaced Border\n"
     "window.button.focus.color1: #010203\n"
     "window.button.focus.color2: #040506\n"
     "window.button.focus.foregroundColor: #070809\n"
     "window.button.focus.borderWidth: 3\n"
     "window.button.focus.borderColor: #0a0b0c\n"},
    {"parent-relative with a border width", TEXTURE_VERTICAL, BEVEL_SUNKEN, BEVEL_POSITION_2, true, false,
     true, 2,
     "window.button.focus: ParentRelative\n"
     "window.button.focus.picColor: #070809\n"
     "window.button.focus.borderWidth: 2\n"
     "window.button.focus.borderColor: #0a0b0c\n",
     "window.button.focus.appearance: ParentRelative\n"
     "window.button.focus.foregroundColor: #070809\n"
     "window.button.focus.borderWidth: 2\n"
     "window.button.focus.borderColor: #0a0b0c\n"},
    {"a texture outside 0 to 8 is written Solid", 255, BEVEL_RAISED, BEVEL_POSITION_1, false, false, false, 0,
     "window.button.focus: Raised Solid Bevel1\n"
     "window.button.focus.color: #010203\n"
     "window.button.focus.picColor: #070809\n",
     "window.button.focus.appearance: Raised Solid Bevel1\n"
     "window.button.focus.backgroundColor: #010203\n"
     "window.button.focus.foregroundColor: #070809\n"},
    {"bordered without a width, unknown bevel values", TEXTURE_PYRAMID, 7, 5, false, true, false, 0,
     "window.button.focus: Raised Gradient Pyramid Bevel1 Border\n"
     "window.button.focus.color: #010203\n"
     "window.button.focus.colorTo: #040506\n"
     "window.button.focus.picColor: #070809\n"
     "window.button.focus.borderWidth: 0\n"
     "window.button.focus.borderColor: #0a0b0c\n",
     "window.button.focus.appearance: Raised Gradient Pyramid Bevel1 Border\n"
     "window.button.focus.color1: #010203\n"
     "window.button.focus.color2: #040506\n"
     "window.button.focus.foregroundColor: #070809\n"
     "window.button.focus.borderWidth: 0\n"
     "window.button.focus.borderColor: #0a0b0c\n"},
    {"a width without a border, flat bevel 2", TEXTURE_HORIZONTAL, BEVEL_FLAT, BEVEL_POSITION_2, false, false, false,
     4,
     "window.button.focus: Flat Gradient Horizontal Bevel2\n"
     "window.button.focus.color: #010203\n"
     "window.button.focus.colorTo: #040506\n"
     "window.button.focus.picColor: #070809\n"
     "window.button.focus.borderWidth: 4\n"
     "window.button.focus.borderColor: #0a0b0c\n",
     "window.button.focus.appearance: Flat Gradient Horizontal Bevel2\n"
     "window.button.focus.color1: #010203\n"
     "window.button.focus.color2: #040506\n"
     "window.button.focus.foregroundColor: #070809\n"
     "window.button.focus.borderWidth: 4\n"
     "window.button.focus.borderColor: #0a0b0c\n"},
};

TEST_F(StyleWriterTest, AnElementWritesItsAppearanceWordsColoursAndBorderKeys)
{
    createElementStyles();
    ElementStyle& button = record(WindowButtonFocus);
    for (size_t i = 0; i < dimof(elementCases); i++) {
        const ElementCase& c = elementCases[i];
        button.texture = c.texture;
        button.bevelStyle = c.bevelStyle;
        button.bevelPosition = c.bevelPosition;
        button.interlaced = c.interlaced;
        button.border = c.border;
        button.parentRelative = c.parentRelative;
        button.borderWidth = c.borderWidth;
        button.color = RGB(1, 2, 3);
        button.colorTo = RGB(4, 5, 6);
        button.textColor = RGB(0xee, 0xee, 0xee);
        button.picColor = RGB(7, 8, 9);
        button.borderColor = RGB(10, 11, 12);
        const StyleDialect dialects[] = {DIALECT_CLASSIC, DIALECT_APPEARANCE};
        for (StyleDialect dialect : dialects) {
            styleDialect = dialect;
            std::string path = pathOf("element" + std::to_string(i) + "_" + std::to_string(dialect) + ".style");
            writeElementStyle(path.c_str(), &button, "window.button.focus");
            EXPECT_EQ(dialect == DIALECT_CLASSIC ? c.classicText : c.appearanceText, fileBytes(path))
                << c.name << (dialect == DIALECT_CLASSIC ? ", Classic" : ", Appearance");
        }
    }
}

TEST_F(StyleWriterTest, LabelsWriteTheirTextColourAndTheOtherRecordsNoForeground)
{
    createElementStyles();
    for (int id = 0; id < ELEMENT_COUNT; id++) {
        ElementStyle& element = elementStyles[id];
        element.texture = TEXTURE_SOLID;
        element.textColor = RGB(1, 1, 1);
        element.picColor = RGB(2, 2, 2);
    }
    const char* expected[ELEMENT_COUNT] = {};
    expected[WindowLabelFocus] = expected[WindowLabelUnfocus] = ".textColor: #010101\n";
    expected[WindowButtonFocus] = expected[WindowButtonUnfocus] = expected[WindowButtonPressed] =
        ".picColor: #020202\n";
    for (int id = 0; id < ELEMENT_COUNT; id++) {
        std::string path = pathOf(std::string(elementTable[id].idName) + ".style");
        writeElementStyle(path.c_str(), &elementStyles[id], "x");
        EXPECT_EQ(std::string("x: Flat Solid Bevel1\nx.color: #000000\n") + (expected[id] ? "x" : "") +
                      (expected[id] ? expected[id] : ""),
                  fileBytes(path))
            << elementTable[id].idName;
    }
}

TEST_F(StyleWriterTest, TheFontIsCompactUnlessTheStyleHasASeparateHeight)
{
    struct {
        const char* file;
        int weight;
        bool shadow;
        int justify;
        StyleDialect dialect;
        const char* expected;
    } cases[] = {
        {"", FONT_WEIGHT_BOLD, true, JUSTIFY_LEFT, DIALECT_CLASSIC,
         "window.font: Verdana/12/BoldShadow\nwindow.justify: Left\n"},
        {"", FONT_WEIGHT_NORMAL, true, JUSTIFY_RIGHT, DIALECT_CLASSIC,
         "window.font: Verdana/12/NormalShadow\nwindow.justify: Right\n"},
        {"", 500, false, JUSTIFY_CENTER, DIALECT_APPEARANCE,
         "window.font: Verdana/12/Normal\nwindow.alignment: Center\n"},
        /* a height of 255 is a height key like any */
        {"window.fontHeight: 255\n", FONT_WEIGHT_BOLD, false, 7, DIALECT_APPEARANCE,
         "window.fontHeight: 12\nwindow.font: Verdana\nwindow.fontWeight: Bold\nwindow.alignment: Center\n"},
        {"window.fontHeight: 9\n", FONT_WEIGHT_BOLD, true, JUSTIFY_LEFT, DIALECT_CLASSIC,
         "window.fontHeight: 12\nwindow.font: Verdana\nwindow.fontWeight: Bold\nwindow.justify: Left\n"},
        {"window.fontHeight: 9\n", 100, true, JUSTIFY_RIGHT, DIALECT_APPEARANCE,
         "window.fontHeight: 12\nwindow.font: Verdana\nwindow.fontWeight: Normal\nwindow.alignment: Right\n"},
    };
    createElementStyles();
    ElementStyle& label = record(WindowLabelFocus);
    copyText(label.font, sizeof label.font, "Verdana");
    label.fontHeight = 12;
    for (size_t i = 0; i < dimof(cases); i++) {
        std::string path = writeFile("font" + std::to_string(i) + ".style", cases[i].file);
        label.fontWeight = cases[i].weight;
        label.textShadow = cases[i].shadow;
        label.justify = cases[i].justify;
        styleDialect = cases[i].dialect;
        writeLabelFont(path.c_str());
        EXPECT_EQ(cases[i].expected, fileBytes(path)) << "case " << i;
    }
}

/* No number stands for "no such key": a style may hold 255 as a font height
 * or a border width, and a save keeps both, and the form of the font. */
TEST_F(StyleWriterTest, AHeightAndAWidthOf255AreValuesLikeAnyOther)
{
    const char tall[] =
        "window.label.focus: Flat Solid Border\n"
        "window.label.focus.borderWidth: 255\n"
        "window.font: Tahoma\n"
        "window.fontHeight: 255\n"
        "window.fontWeight: Bold\n";
    std::string path = writeFile("tall.style", tall);
    load(path);
    ElementStyle& label = record(WindowLabelFocus);
    EXPECT_EQ(255, label.borderWidth);
    EXPECT_EQ(255, label.fontHeight);
    label.fontWeight = FONT_WEIGHT_NORMAL;
    save(IDYES);
    std::string expectedHead =
        "window.label.focus: Flat Solid Border\n"
        "window.label.focus.borderWidth: 255\n"
        "window.font: Tahoma\n"
        "window.fontHeight: 255\n"
        "window.fontWeight: Normal\n";
    std::string saved = fileBytes(path);
    EXPECT_EQ(expectedHead, saved.substr(0, expectedHead.size()));
    EXPECT_EQ(std::string::npos, saved.find("font:", expectedHead.size())) << "no compact text added";
    load(path);
    EXPECT_EQ(255, label.borderWidth);
    EXPECT_EQ(255, label.fontHeight);
    EXPECT_EQ(FONT_WEIGHT_NORMAL, label.fontWeight);
}

/* ---- the question ---- */

TEST_F(StyleWriterTest, TheQuestionNamesTheFileAndNoWritesNothing)
{
    std::string path = writeFile("asked.style", classicStyle);
    load(path);
    FILETIME before = {};
    EXPECT_TRUE(lastWriteTime(path, &before));
    record(WindowTitleFocus).color = RGB(1, 2, 3);
    Sleep(20);

    FollowUp result = save(IDNO);
    EXPECT_EQ(AFTER_NOTHING, result.redraw);
    EXPECT_EQ(classicStyle, fileBytes(path));
    FILETIME after = {};
    EXPECT_TRUE(lastWriteTime(path, &after));
    EXPECT_EQ(0, CompareFileTime(&before, &after));
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    const MessageBoxRecord& box = answeredMessageBoxes()[0];
    EXPECT_EQ("Vantiglaze 4.0.1", box.caption);
    EXPECT_EQ("Are you sure you want to save the current window style settings to   \n" + path + " ?   ", box.text);
    EXPECT_TRUE(box.messageBox);
    EXPECT_TRUE(box.hasYesNo);

    save(IDYES);
    EXPECT_NE(std::string::npos, fileBytes(path).find("window.title.focus.color: #010203\r\n"));
}

/* ---- keys the reader prefers to the written ones ---- */

static const char appearanceWithOlderKeys[] =
    "menu.title.appearance: Flat Solid\r\n"
    "window.title.focus.appearance: Raised Gradient Vertical Bevel1\r\n"
    "window.title.focus.color1: #111111\r\n"
    "window.title.focus.color:   #A0A1A2\r\n"
    "window.title.focus.color2: #222222\r\n"
    "window.title.focus.colorTo: #333333\r\n"
    "window.button.focus.appearance: Flat Solid\r\n"
    "window.button.focus.backgroundColor: #444444\r\n"
    "window.button.focus.color1: #555555\r\n"
    "window.button.focus.foregroundColor: #666666\r\n"
    "window.button.focus.picColor: #777777\r\n"
    "window.button.focus.textColor:  #777777 \r\n"
    "window.label.focus.font: Arial/9/Bold\r\n"
    "window.justify: left\r\n"
    "window.label.focus.justify: Right\r\n";

/* A value goes into the key the reader takes it from, the strongest the
 * file has, whatever the dialect; the weaker keys of its chain keep their
 * (unread) values, and no key of a chain the file has is added. */
TEST_F(StyleWriterTest, AnAppearanceSaveWritesIntoTheOlderKeysTheReaderTakes)
{
    std::string path = writeFile("older.style", appearanceWithOlderKeys);
    load(path);
    ASSERT_EQ(hex(RGB(0xa0, 0xa1, 0xa2)), hex(record(WindowTitleFocus).color));
    record(WindowTitleFocus).color |= 0xff000000; /* bits no colour text carries */
    record(WindowTitleFocus).colorTo = RGB(0xab, 0xcd, 0xef);
    record(WindowButtonFocus).color = RGB(0x12, 0x34, 0x56);
    record(WindowLabelFocus).fontHeight = 10;
    save(IDYES);
    std::string saved = fileBytes(path);
    std::string expectedHead =
        "menu.title.appearance: Flat Solid\r\n"
        "window.title.focus.appearance: Raised Gradient Vertical Bevel1\r\n"
        "window.title.focus.color1: #111111\r\n"
        "window.title.focus.color:   #A0A1A2\r\n"
        "window.title.focus.color2: #222222\r\n"
        "window.title.focus.colorTo: #abcdef\r\n"
        "window.button.focus.appearance: Flat Solid\r\n"
        "window.button.focus.backgroundColor: #444444\r\n"
        "window.button.focus.color1: #123456\r\n"
        "window.button.focus.foregroundColor: #666666\r\n"
        "window.button.focus.picColor: #777777\r\n"
        "window.button.focus.textColor:  #777777 \r\n"
        "window.label.focus.font: Arial/10/Bold\r\n"
        "window.justify: left\r\n"
        "window.label.focus.justify: Right\r\n";
    EXPECT_EQ(expectedHead, saved.substr(0, expectedHead.size()));
    std::string appended = saved.substr(expectedHead.size());
    const char* notAdded[] = {"window.title.focus.", "window.button.focus.color", "window.button.focus.appearance:",
                              "foregroundColor: #777777", "font:", "alignment:", "justify:"};
    for (const char* key : notAdded)
        EXPECT_EQ(std::string::npos, appended.find(key)) << key << " was added";
    EXPECT_NE(std::string::npos, appended.find("\r\nwindow.handleHeight: 5\r\n")) << "what the file lacked";
}

static const char classicWithNewerKeys[] =
    "style.name: Mixed\n"
    "window.title.focus: Flat Solid\n"
    "window.title.focus.appearance: Sunken Gradient Pyramid\n"
    "window.handle.focus: Raised Gradient Vertical\n"
    "window.handle.focus.appearance:  gradient VERTICAL raised bevel1\n"
    "window.button.focus.picColor: #101010\n"
    "window.button.focus.textColor: #202020\n"
    "window.label.focus.font: Tahoma\n"
    "window.label.focus.fontHeight: 8\n"
    "window.label.focus.fontWeight: bold\n"
    "window.label.focus.alignment: left\n"
    "handleWidth: 4\n"
    "window.handleHeight: 6\n";

/* The label's face name is read with the separate height and weight keys:
 * each takes its value in the label's own key that the file has. */
TEST_F(StyleWriterTest, AClassicSaveWritesIntoTheNewerAndTheLabelKeysTheReaderTakes)
{
    std::string path = writeFile("newer.style", classicWithNewerKeys);
    load(path);
    ElementStyle& label = record(WindowLabelFocus);
    ASSERT_STREQ("Tahoma", label.font);
    ASSERT_EQ(8, label.fontHeight);
    ASSERT_EQ(JUSTIFY_LEFT, label.justify);
    record(WindowTitleFocus).texture = TEXTURE_HORIZONTAL;
    record(WindowButtonFocus).picColor = RGB(0x30, 0x30, 0x30);
    copyText(label.font, sizeof label.font, "Georgia");
    label.fontHeight = 13;
    label.fontWeight = FONT_WEIGHT_NORMAL;
    label.justify = JUSTIFY_RIGHT;
    styleGlobals.handleHeight = 9;
    save(IDYES);
    std::string saved = fileBytes(path);
    std::string expectedHead =
        "style.name: Mixed\n"
        "window.title.focus: Flat Solid\n"
        "window.title.focus.appearance: Sunken Gradient Horizontal Bevel1\n"
        "window.handle.focus: Raised Gradient Vertical\n"
        "window.handle.focus.appearance:  gradient VERTICAL raised bevel1\n"
        "window.button.focus.picColor: #101010\n"
        "window.button.focus.textColor: #303030\n"
        "window.label.focus.font: Georgia\n"
        "window.label.focus.fontHeight: 13\n"
        "window.label.focus.fontWeight: Normal\n"
        "window.label.focus.alignment: Right\n"
        "handleWidth: 4\n"
        "window.handleHeight: 9\n";
    EXPECT_EQ(expectedHead, saved.substr(0, expectedHead.size()));
    std::string appended = saved.substr(expectedHead.size());
    EXPECT_EQ(0u, appended.find("window.title.focus.color: #ffffff\nwindow.title.focus.colorTo: #dddddd\n"))
        << "the colours a gradient lacked: " << appended.substr(0, 80);
    const char* notAdded[] = {"window.title.focus:", ".appearance:", "window.button.focus.picColor:", "font:",
                              "fontHeight:", "fontWeight:", "alignment:", "justify:", "handleWidth:",
                              "window.handleHeight:"};
    for (const char* key : notAdded)
        EXPECT_EQ(std::string::npos, appended.find(key)) << key << " was added";
}

static const char sharedLinesStyle[] =
    "menu.title.appearance: Flat Solid\n"
    "*color1: #a0b0c0\n"
    "*textColor: #101010\n"
    "*fontHeight: 10\n"
    "*font: Tahoma\n"
    "window*alignment: Left\n"
    "window.button.focus.appearance: Flat Solid\n"
    "window.button.focus.backgroundColor: #111111\n";

/* Lines with wildcards answer for every key they match, in other sections
 * too: they stay, and the keys they answered with another value get lines
 * of their own: the strongest key of each chain they answer for, the one
 * the reader takes. */
TEST_F(StyleWriterTest, SharedLinesStayAndTheKeysTheyAnsweredGetLinesOfTheirOwn)
{
    std::string path = writeFile("shared.style", sharedLinesStyle);
    load(path);
    ElementStyle& button = record(WindowButtonFocus);
    ElementStyle& label = record(WindowLabelFocus);
    ASSERT_EQ(hex(RGB(0xa0, 0xb0, 0xc0)), hex(button.color)) << "*color1: outranks its backgroundColor";
    ASSERT_STREQ("Tahoma", label.font);
    ASSERT_EQ(10, label.fontHeight);
    ASSERT_EQ(JUSTIFY_LEFT, label.justify);
    button.color = RGB(0x12, 0x34, 0x56);
    button.picColor = RGB(0x20, 0x20, 0x20);
    copyText(label.font, sizeof label.font, "Georgia");
    label.fontHeight = 14;
    label.fontWeight = FONT_WEIGHT_BOLD;
    label.justify = JUSTIFY_RIGHT;
    save(IDYES);

    std::string saved = fileBytes(path);
    std::string expectedHead =
        "menu.title.appearance: Flat Solid\n"
        "*color1: #a0b0c0\n"
        "*textColor: #101010\n"
        "*fontHeight: 10\n"
        "*font: Tahoma\n"
        "window*alignment: Left\n"
        "window.button.focus.appearance: Flat Solid\n"
        "window.button.focus.backgroundColor: #111111\n";
    EXPECT_EQ(expectedHead, saved.substr(0, expectedHead.size()));
    EXPECT_NE(std::string::npos, saved.find("\nwindow.button.focus.color1: #123456\n"
                                            "window.button.focus.textColor: #202020\n"));
    EXPECT_EQ(std::string::npos, saved.find("foregroundColor:")) << "the shared textColor line answered";
    std::string expectedTail =
        "window.label.focus.font: Georgia\n"
        "window.label.focus.fontHeight: 14\n"
        "window.fontWeight: Bold\n"
        "window.label.focus.alignment: Right\n"
        "window.handleHeight: 5\n";
    ASSERT_GE(saved.size(), expectedTail.size());
    EXPECT_EQ(expectedTail, saved.substr(saved.size() - expectedTail.size()));

    load(path);
    EXPECT_EQ(hex(RGB(0x12, 0x34, 0x56)), hex(button.color));
    EXPECT_EQ(hex(RGB(0x20, 0x20, 0x20)), hex(button.picColor));
    EXPECT_STREQ("Georgia", label.font);
    EXPECT_EQ(14, label.fontHeight);
    EXPECT_EQ(FONT_WEIGHT_BOLD, label.fontWeight);
    EXPECT_EQ(JUSTIFY_RIGHT, label.justify);
    EXPECT_EQ(hex(RGB(0x10, 0x10, 0x10)), hex(record(WindowLabelUnfocus).textColor)) << "still the shared line's";
}

/* ---- save, then load: every written value comes back ---- */

struct RoundTripFile {
    const char* name;
    const char* text;  /* or NULL for the fixture below */
    bool shadowKept;   /* the label font is read in the compact form */
    const char* fixture;
};

static const RoundTripFile roundTripFiles[] = {
    {"classic", classicStyle, true, NULL},
    {"appearance, separate font keys", appearanceStyle, false, NULL},
    {"appearance with the older keys", appearanceWithOlderKeys, true, NULL},
    {"classic with the newer keys and plain label font keys", classicWithNewerKeys, false, NULL},
    {"separate font keys under the label's own",
     "menu.title.appearance: Raised\n"
     "window.font: Arial\nwindow.fontHeight: 9\nwindow.fontWeight: Normal\n"
     "window.label.focus.font: Tahoma\nwindow.label.focus.fontHeight: 8\nwindow.label.focus.fontWeight: Normal\n"
     "window.justify: Left\nwindow.label.focus.alignment: Right\n",
     false, NULL},
    {"compact label key over separate window keys",
     "window.font: Arial\nwindow.fontHeight: 9\nwindow.fontWeight: Normal\n"
     "window.label.focus.font: Tahoma/7/Shadow\n",
     true, NULL},
    {"every colour key of both dialects",
     "menu.title.appearance: Raised\n"
     "window.title.focus: Solid\nwindow.title.focus.appearance: Solid\n"
     "window.title.focus.backgroundColor: #010101\nwindow.title.focus.color1: #020202\n"
     "window.title.focus.color: #030303\nwindow.title.focus.color2: #040404\nwindow.title.focus.colorTo: #050505\n"
     "window.label.focus.foregroundColor: #060606\nwindow.label.focus.picColor: #070707\n"
     "window.label.focus.textColor: #080808\n"
     "window.button.pressed.foregroundColor: #090909\nwindow.button.pressed.picColor: #0a0a0a\n"
     "window.button.pressed.textColor: #0b0b0b\nwindow.button.pressed.color: #0c0c0c\n"
     "window.grip.unfocus.color1: #0d0d0d\nwindow.grip.unfocus.color: #0e0e0e\n"
     "handleWidth: 3\nwindow.handleHeight: 4\n",
     true, NULL},
    {"a face-only label key and no height key: it becomes compact", "window.label.focus.font: Tahoma\n", true, NULL},
    {"shared lines", sharedLinesStyle, false, NULL},
    {"shared lines, a shared face", NULL, true, "shared_values.style"},
    {"only a shared face", "*font: Tahoma\n*fontHeight: 10\n", false, NULL},
    {"hand-written: any order and spelling, a face and no height key", NULL, true, "hand_written.style"},
    {"the newer dialect under older stronger keys, heights of 255", NULL, false, "stronger_keys.style"},
};

static std::string roundTripText(const RoundTripFile& file)
{
    std::string text;
    if (file.text)
        return file.text;
    EXPECT_TRUE(readFileBytes(fixtureStylePath(file.fixture), &text)) << file.fixture;
    return text;
}

/* Distinct values in every record, so that a value read from the wrong key
 * shows; one record parent-relative. */
static void editEveryField(void)
{
    for (int id = 0; id < ELEMENT_COUNT; id++) {
        ElementStyle& element = elementStyles[id];
        element.texture = id % 9;
        element.parentRelative = false;
        element.bevelStyle = id % 3;
        element.bevelPosition = 1 + id % 2;
        element.interlaced = id % 2 == 1;
        element.border = id % 3 == 0;
        element.borderWidth = id % 4;
        element.borderColor = RGB(id, 100, 200);
        element.color = RGB(10 * id, 20, 30);
        element.colorTo = RGB(40, 50, 10 * id);
        element.textColor = element.picColor = RGB(200, id, 7);
        element.marginWidth = 3 + id;
    }
    ElementStyle& parentRelative = elementStyles[WindowLabelUnfocus];
    makeParentRelative(&parentRelative);
    parentRelative.bevelStyle = BEVEL_RAISED;
    parentRelative.bevelPosition = BEVEL_POSITION_1;
    parentRelative.interlaced = parentRelative.border = false;
    parentRelative.borderWidth = 2;
    ElementStyle& label = elementStyles[WindowLabelFocus];
    copyText(label.font, sizeof label.font, "Georgia");
    label.fontHeight = 14;
    label.fontWeight = FONT_WEIGHT_BOLD;
    label.textShadow = true;
    label.justify = JUSTIFY_RIGHT;
    styleGlobals.handleHeight = 11;
}

/* What the reload must give: the written values, as their words read. */
static ElementStyle expectedAfterReload(ElementId id, const ElementStyle& saved)
{
    ElementStyle expected = saved;
    if (saved.parentRelative)
        expected.texture = TEXTURE_SOLID; /* the one word ParentRelative */
    if (expected.texture == TEXTURE_SOLID)
        expected.colorTo = expected.color;
    return expected;
}

struct FieldRow {
    const char* name; /* of fieldSpans */
    bool (*written)(ElementId id, const ElementStyle& saved);
};

static bool always(ElementId, const ElementStyle&) { return true; }
static bool withBackground(ElementId, const ElementStyle& s) { return !s.parentRelative; }
static bool withBorderKeys(ElementId, const ElementStyle& s) { return s.border || s.borderWidth != 0; }
static bool isLabel(ElementId id, const ElementStyle&) { return id == WindowLabelFocus || id == WindowLabelUnfocus; }
static bool isButton(ElementId id, const ElementStyle&)
{
    return id == WindowButtonFocus || id == WindowButtonUnfocus || id == WindowButtonPressed;
}
static bool hasUsedMargin(ElementId id, const ElementStyle&)
{
    return id == WindowTitleFocus || id == WindowLabelFocus || id == WindowButtonFocus;
}

static const FieldRow fieldRows[] = {
    {"texture", always},
    {"parentRelative", always},
    {"bevelStyle", always},
    {"bevelPosition", always},
    {"interlaced", always},
    {"border", always},
    {"color", withBackground},
    {"colorTo", withBackground},
    {"textColor", isLabel},
    {"picColor", isButton},
    {"borderWidth", withBorderKeys},
    {"borderColor", withBorderKeys},
    {"marginWidth", hasUsedMargin},
};

TEST_F(StyleWriterTest, SaveThenLoadGivesBackEveryWrittenValueInBothDialects)
{
    for (size_t f = 0; f < dimof(roundTripFiles); f++) {
        const RoundTripFile& file = roundTripFiles[f];
        std::string path = writeFile("roundtrip" + std::to_string(f) + ".style", roundTripText(file));
        load(path);
        editEveryField();
        ElementStyle saved[ELEMENT_COUNT];
        memcpy(saved, elementStyles, sizeof saved);
        int handleHeight = styleGlobals.handleHeight;
        save(IDYES);
        load(path);

        for (int id = 0; id < ELEMENT_COUNT; id++) {
            ElementStyle expected = expectedAfterReload((ElementId)id, saved[id]);
            for (const FieldRow& row : fieldRows) {
                const FieldSpan& span = fieldSpanNamed(row.name);
                if (row.written((ElementId)id, saved[id])) {
                    EXPECT_EQ(fieldNumber(expected, span), fieldNumber(elementStyles[id], span))
                        << file.name << ": " << elementTable[id].idName << "." << row.name;
                }
            }
        }
        const ElementStyle& label = record(WindowLabelFocus);
        EXPECT_STREQ("Georgia", label.font) << file.name;
        EXPECT_EQ(14, label.fontHeight) << file.name;
        EXPECT_EQ(FONT_WEIGHT_BOLD, label.fontWeight) << file.name;
        EXPECT_EQ(file.shadowKept, label.textShadow) << file.name << ": the separate form has no shadow key";
        EXPECT_EQ(JUSTIFY_RIGHT, label.justify) << file.name;
        EXPECT_EQ(handleHeight, styleGlobals.handleHeight) << file.name;
    }
}
