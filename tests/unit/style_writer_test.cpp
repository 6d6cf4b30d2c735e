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
#include "unit/style_lines.h"
#include "unit/style_values.h"
#include "style/style_writer.h"
#include "util/product_texts.h"

namespace {

class StyleWriterTest : public SavingTest {
protected:
    // The reference points into the global records, not to a copy. Tests edit through it, and a
    // reference taken before a second load() shows the reloaded values afterwards, which several
    // tests rely on.
    static ElementStyle& record(ElementId id) { return *elementStyle(id); }

    /* The line that reads line (its line end aside) reads replacement. */
    static void replaceLine(std::string* text, const std::string& line, const std::string& replacement)
    {
        size_t at = text->find(line + "\n");
        ASSERT_NE(std::string::npos, at) << line;
        text->replace(at, line.size(), replacement);
    }

    /* Save then load, over every file and way of setting the values below. */
    void expectEveryFileGivesBackWhatTheWindowShowed(bool deletedBeforeTheSave);
};

} // namespace

TEST_F(StyleWriterTest, ColorTextIsAHashAndSixLowerCaseDigitsOfRedGreenBlue)
{
    // A COLORREF keeps red in its lowest byte, so RGB(255, 128, 0) is the number 0x0080ff although
    // its text is #ff8000. The last case sets the top byte, which belongs to no channel:
    // 0xff00000a has red 0x0a, and the 0xff must not reach the text.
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

/* A colour written into a line keeps the line's spelling where a colour
 * can have it: capitals stay capitals, 0x stays 0x; a name or an rgb:
 * form becomes #rrggbb. */
TEST_F(StyleWriterTest, AChangedColourKeepsTheSpellingOfItsLine)
{
    struct {
        const char* line;
        const char* written;
    } cases[] = {
        {"#A0B0C0", "#123ABC"},      {"#a0b0c0", "#123abc"},          {"0xa0b0c0", "0x123abc"},
        {"0XA0B0C0", "0X123ABC"},    {"0xA0b0C0", "0x123abc"},        {"#ABC", "#123ABC"},
        {"#0A0B0C", "#123ABC"},      {"#012345", "#123abc"},          {"slate gray", "#123abc"},
        {"rgb:a0/b0/c0", "#123abc"}, {"RGB:A0/B0/C0", "#123abc"},     {"White", "#123abc"},
        /* a comment behind the colour: the colour's spelling counts */
        {"#A0B0C0 ! note", "#123ABC"}, {"#a0b0c0 ! NOTE", "#123abc"}, {"0XA0B0C0\t! note", "0X123ABC"},
        {"#ABC ! short", "#123ABC"},   {"#A0B0C0! note", "#123abc"},  {"#A0B0C0 #FFF", "#123ABC"},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        std::string path = writeFile("spelling" + std::to_string(i) + ".style",
                                     std::string("window.title.focus: Flat Solid\nwindow.title.focus.color: ") +
                                         cases[i].line + "\n");
        load(path);
        setBackgroundColor(&record(WindowTitleFocus), RGB(0x12, 0x3a, 0xbc));
        save(IDYES);
        EXPECT_EQ(std::string("window.title.focus: Flat Solid\nwindow.title.focus.color: ") + cases[i].written + "\n",
                  fileBytes(path))
            << "case " << i << ": " << cases[i].line;
    }
    /* A colour with no line of its own is written as colours are shown. */
    std::string path = writeFile("new_colour.style", "window.title.focus: Flat Solid\n");
    load(path);
    setBackgroundColor(&record(WindowTitleFocus), RGB(0x12, 0x3a, 0xbc));
    save(IDYES);
    EXPECT_EQ("window.title.focus: Flat Solid\nwindow.title.focus.color: #123abc\n", fileBytes(path));
}

/* ---- each value in each dialect, in each form a file may hold it ---- */

/* A value of the window style, the lines it stands in with each dialect's
 * key, and a change of it. The file of a dialect holds the setup of that
 * dialect (the element's look, where the key depends on it) and the value
 * in one of three forms: no line (the save adds the key of the file's
 * dialect), a line of the older key or a line of the newer one (the save
 * rewrites the line it is read from, whatever the dialect). */
struct DialectField {
    const char* what;
    const char* olderSetup; /* the file's other lines in the older dialect */
    const char* newerSetup; /* and in the newer one */
    const char* olderKey;
    const char* newerKey;
    const char* before;     /* the value in the file */
    void (*change)(void);   /* makes the value `after` */
    const char* after;      /* as the save writes it */
};

void sunkenDiagonal(void)
{
    ElementStyle& title = *elementStyle(WindowTitleFocus);
    title.texture = TEXTURE_DIAGONAL;
    title.bevelStyle = BEVEL_SUNKEN;
    title.bevelPosition = BEVEL_POSITION_2;
}
void oneColour(void) { elementStyle(WindowLabelFocus)->color = elementStyle(WindowLabelFocus)->colorTo = RGB(0xab, 0xcd, 0xef); }
void firstColour(void) { elementStyle(WindowLabelFocus)->color = RGB(0xab, 0xcd, 0xef); }
void secondColour(void) { elementStyle(WindowLabelFocus)->colorTo = RGB(0xab, 0xcd, 0xef); }
void labelText(void) { elementStyle(WindowLabelUnfocus)->textColor = elementStyle(WindowLabelUnfocus)->picColor = RGB(0xab, 0xcd, 0xef); }
void buttonGlyph(void) { elementStyle(WindowButtonUnfocus)->textColor = elementStyle(WindowButtonUnfocus)->picColor = RGB(0xab, 0xcd, 0xef); }
void gripText(void) { elementStyle(WindowGripFocus)->textColor = elementStyle(WindowGripFocus)->picColor = RGB(0xab, 0xcd, 0xef); }
void handleBorderWidth(void) { elementStyle(WindowHandleFocus)->borderWidth = 3; }
void handleBorderColour(void) { elementStyle(WindowHandleFocus)->borderColor = RGB(0xab, 0xcd, 0xef); }
void gripMargin(void) { elementStyle(WindowGripUnfocus)->marginWidth = 5; }
void titleMargin(void) { elementStyle(WindowTitleFocus)->marginWidth = 5; }
void arialNine(void)
{
    ElementStyle& label = *elementStyle(WindowLabelFocus);
    copyText(label.font, sizeof label.font, "Arial");
    label.fontHeight = 9;
    label.fontWeight = FONT_WEIGHT_NORMAL;
    label.textShadow = false;
}
void rightAligned(void) { elementStyle(WindowLabelFocus)->justify = JUSTIFY_RIGHT; }
void handleOfEight(void) { styleGlobals.handleHeight = 8; }

#define SOLID_LABEL "window.label.focus: Flat Solid\n", "window.label.focus.appearance: Flat Solid\n"
#define GRADIENT_LABEL "window.label.focus: Flat Gradient Vertical\n", "window.label.focus.appearance: Flat Gradient Vertical\n"
#define NO_SETUP "", ""

const DialectField dialectFields[] = {
    {"an appearance", NO_SETUP, "window.title.focus", "window.title.focus.appearance", "Flat Gradient Diagonal",
     sunkenDiagonal, "Sunken Gradient Diagonal Bevel2"},
    {"a solid colour", SOLID_LABEL, "window.label.focus.color", "window.label.focus.backgroundColor", "#111111",
     oneColour, "#abcdef"},
    {"a gradient's first colour", GRADIENT_LABEL, "window.label.focus.color", "window.label.focus.color1", "#111111",
     firstColour, "#abcdef"},
    {"a gradient's second colour", GRADIENT_LABEL, "window.label.focus.colorTo", "window.label.focus.color2",
     "#111111", secondColour, "#abcdef"},
    {"a label's text colour", NO_SETUP, "window.label.unfocus.textColor", "window.label.unfocus.textColor", "#111111",
     labelText, "#abcdef"},
    {"a button's glyph colour", NO_SETUP, "window.button.unfocus.picColor", "window.button.unfocus.foregroundColor",
     "#111111", buttonGlyph, "#abcdef"},
    {"the text colour of an element without text", NO_SETUP, "window.grip.focus.textColor",
     "window.grip.focus.textColor", "#111111", gripText, "#abcdef"},
    {"a border width", NO_SETUP, "window.handle.focus.borderWidth", "window.handle.focus.borderWidth", "2",
     handleBorderWidth, "3"},
    {"a border colour", NO_SETUP, "window.handle.focus.borderColor", "window.handle.focus.borderColor", "#111111",
     handleBorderColour, "#abcdef"},
    {"an element's own margin", NO_SETUP, "window.grip.unfocus.marginWidth", "window.grip.unfocus.marginWidth", "2",
     gripMargin, "5"},
    {"a margin of a window key", NO_SETUP, "window.title.marginWidth", "window.title.marginWidth", "2", titleMargin,
     "5"},
    {"the label font", NO_SETUP, "window.font", "window.font", "Tahoma/9/Normal", arialNine, "Arial/9/Normal"},
    {"the label alignment", NO_SETUP, "window.justify", "window.alignment", "Left", rightAligned, "Right"},
    {"the handle height", NO_SETUP, "handleWidth", "window.handleHeight", "6", handleOfEight, "8"},
};

#undef SOLID_LABEL
#undef GRADIENT_LABEL
#undef NO_SETUP

TEST_F(StyleWriterTest, EachValueGoesIntoItsLineOrUnderItsDialectsKey)
{
    enum Form { NO_LINE, OLDER_LINE, NEWER_LINE };
    const char* const formNames[] = {"no line", "the older key's line", "the newer key's line"};
    int file = 0;
    for (const DialectField& field : dialectFields)
        for (StyleDialect dialect : {DIALECT_CLASSIC, DIALECT_APPEARANCE})
            for (Form form : {NO_LINE, OLDER_LINE, NEWER_LINE}) {
                bool newer = dialect == DIALECT_APPEARANCE;
                std::string setup = std::string("style.name: Dialects\n") +
                                    (newer ? "menu.title.appearance: Flat Solid\n" : "menu.title: Flat Solid\n") +
                                    (newer ? field.newerSetup : field.olderSetup);
                std::string key = form == OLDER_LINE ? field.olderKey : field.newerKey;
                std::string line = form == NO_LINE ? "" : key + ": " + field.before + "\n";
                std::string path = writeFile("dialect" + std::to_string(file++) + ".style", setup + line);
                load(path);
                field.change();
                saveStyle(); /* the writer alone: no question asked */
                std::string added = std::string(newer ? field.newerKey : field.olderKey) + ": " + field.after + "\n";
                std::string written = form == NO_LINE ? added : key + ": " + field.after + "\n";
                EXPECT_EQ(setup + written, fileBytes(path))
                    << field.what << ", " << (newer ? "the newer" : "the older") << " dialect, " << formNames[form];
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
    record(WindowTitleFocus).bevelStyle = BEVEL_SUNKEN;
    save(IDYES);
    EXPECT_EQ(DIALECT_CLASSIC, styleDialect);
    EXPECT_NE(std::string::npos, fileBytes(classic).find("\nwindow.title.focus: Sunken Gradient Vertical Bevel1\n"));
}

/* A save into a file without any of the keys writes what differs from the
 * reader's defaults, so the file shows every write in its order: the
 * sections in turn, each value of a section in its order (the appearance,
 * the colours, the foreground, the border, the margin), the margins of the
 * focused title, label and buttons after their groups, then the font and
 * the handle. A file of nothing but defaults stays empty. */
TEST_F(StyleWriterTest, EveryKeyIsWrittenInItsOrder)
{
    std::string path = pathOf("new.style");
    load(path);
    FollowUp result = save(IDYES);
    EXPECT_EQ("(no file)", fileBytes(path)) << "every value is the default: nothing to write";
    EXPECT_EQ(AFTER_NOTHING, result.redraw);
    EXPECT_EQ("Vantiglaze -> Nothing to save: the window shows the default style, and there is no file " + path,
              result.statusText);

    for (int id = 0; id < ELEMENT_COUNT; id++) {
        ElementStyle& r = elementStyles[id];
        r.bevelStyle = BEVEL_SUNKEN;
        r.color = RGB(id, 1, 1);
        r.colorTo = RGB(id, 2, 2);
        r.textColor = r.picColor = RGB(id, 3, 3);
        r.borderWidth = id;
        r.borderColor = RGB(id, 4, 4);
        r.marginWidth = 10 + id;
    }
    styleGlobals.handleHeight = 7;
    ElementStyle& label = record(WindowLabelFocus);
    label.fontHeight = 9;
    label.justify = JUSTIFY_LEFT;
    result = save(IDYES);
    EXPECT_EQ(REQUEST_NONE, result.request);
    EXPECT_EQ("Vantiglaze -> Saved 79 values into " + path + ", the window keys alone, into a new file",
              result.statusText);
    std::string expected;
    const char* const sections[] = {"window.title.focus", "window.title.unfocus", "",
                                    "window.label.focus", "window.label.unfocus", "",
                                    "window.button.focus", "window.button.unfocus", "window.button.pressed", "",
                                    "window.grip.focus", "window.grip.unfocus",
                                    "window.handle.focus", "window.handle.unfocus"};
    const char* const margins[] = {"window.title.marginWidth: 10\n", "window.label.marginWidth: 11\n",
                                   "window.button.marginWidth: 14\n"};
    int margin = 0;
    for (const char* section : sections) {
        if (section[0] == '\0') {
            expected += margins[margin++];
            continue;
        }
        int id = -1;
        for (int e = 0; e < ELEMENT_COUNT; e++)
            if (strcmp(elementKeyPrefix((ElementId)(e)), section) == 0)
                id = e;
        bool glyphs = id == WindowButtonFocus || id == WindowButtonUnfocus || id == WindowButtonPressed;
        char lines[1024];
        snprintf(lines, sizeof lines,
                 "%s: Sunken Gradient Vertical Bevel1\n%s.color: #%02x0101\n%s.colorTo: #%02x0202\n"
                 "%s.%s: #%02x0303\n%s%s.borderColor: #%02x0404\n",
                 section, section, id, section, id, section, glyphs ? "picColor" : "textColor", id,
                 id == 0 ? "" : (std::string(section) + ".borderWidth: " + std::to_string(id) + "\n").c_str(), section,
                 id);
        expected += lines;
        if (id != WindowTitleFocus && id != WindowLabelFocus && id != WindowButtonFocus)
            expected += std::string(section) + ".marginWidth: " + std::to_string(10 + id) + "\n";
    }
    expected += "window.font: Verdana/9/Normal\nwindow.justify: Left\nhandleWidth: 7\n";
    EXPECT_EQ(expected, fileBytes(path));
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
 * as the saved value keeps its bytes (its blanks, a default left out), and
 * a value the file leaves to the reader's default is not added. */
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
              "! end, without a line end",
              fileBytes(path));
}

// The menu.title.appearance line makes a save of this text choose the newer dialect, and the
// window.fontHeight line makes the font keys separate ones. Lines end in a bare LF, so appended
// lines must do so too. The round-trip table uses the text again.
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
 * ".backgroundColor:" the file has, and only its second colour is added.
 * The text shadow goes into a compact font text, the one form that carries
 * it, in the line a load takes the font from; the separate height and
 * weight keys stay, unread. */
TEST_F(StyleWriterTest, AnAppearanceSaveWritesTheNewerKeysAndTheSeparateFontKeys)
{
    std::string path = writeFile("glassine.style", appearanceStyle);
    load(path);
    ElementStyle& label = record(WindowLabelFocus);
    label.texture = TEXTURE_HORIZONTAL;
    label.colorTo = RGB(0x33, 0x33, 0x33);
    label.fontWeight = FONT_WEIGHT_BOLD;
    label.justify = JUSTIFY_RIGHT;
    record(WindowButtonFocus).picColor = RGB(0x22, 0x22, 0x22);
    save(IDYES);
    std::string saved = appearanceStyle;
    replaceLine(&saved, "window.label.focus.appearance: Flat Solid",
                "window.label.focus.appearance: Flat Gradient Horizontal Bevel1");
    replaceLine(&saved, "window.button.focus.foregroundColor: #1e1e1e", "window.button.focus.foregroundColor: #222222");
    replaceLine(&saved, "window.fontWeight: Normal", "window.fontWeight: Bold");
    replaceLine(&saved, "window.alignment: Left", "window.alignment: Right");
    saved += "window.label.focus.color2: #333333\n";
    EXPECT_EQ(saved, fileBytes(path));

    label.textShadow = true;
    save(IDYES);
    replaceLine(&saved, "window.font: Arial", "window.font: Arial/9/BoldShadow");
    EXPECT_EQ(saved, fileBytes(path));
    load(path);
    EXPECT_TRUE(label.textShadow);
    EXPECT_EQ(9, label.fontHeight);
    EXPECT_EQ(FONT_WEIGHT_BOLD, label.fontWeight);
}

/* ---- one element, one font ---- */

struct ElementCase {
    const char* name;
    // The number alone does not make an element parent-relative. TEXTURE_PARENT_RELATIVE is 255,
    // and without the parentRelative flag it is written as the word Solid.
    int texture;
    int bevelStyle;
    int bevelPosition;
    bool interlaced;
    bool border;
    bool parentRelative;
    // The border keys are written when the border flag is set or when this is not zero. A bordered
    // element of width 0 therefore still writes "borderWidth: 0", and a width of 4 without the
    // flag writes both keys but not the word Border.
    int borderWidth;
    const char* classicText;    /* what writeElementStyle writes for window.button.focus */
    // The same record in the newer dialect. A true solid takes ".backgroundColor:", the other
    // fills take ".color1:" and ".color2:"; this includes texture 255 without its flag, which says
    // Solid but still writes two colours.
    const char* appearanceText;
};

/* Every value but the border width of 0 without a border differs from the
 * reader's defaults: each is written, whether the element shows it or not. */
static const ElementCase elementCases[] = {
    {"solid: its second colour too", TEXTURE_SOLID, BEVEL_FLAT, BEVEL_POSITION_1, false, false, false, 0,
     "window.button.focus: Flat Solid Bevel1\n"
     "window.button.focus.color: #010203\n"
     "window.button.focus.colorTo: #040506\n"
     "window.button.focus.picColor: #070809\n"
     "window.button.focus.borderColor: #0a0b0c\n",
     "window.button.focus.appearance: Flat Solid Bevel1\n"
     "window.button.focus.backgroundColor: #010203\n"
     "window.button.focus.color2: #040506\n"
     "window.button.focus.foregroundColor: #070809\n"
     "window.button.focus.borderColor: #0a0b0c\n"},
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
    {"parent-relative: its look, colours and border kept for later", TEXTURE_VERTICAL, BEVEL_SUNKEN,
     BEVEL_POSITION_2, true, false, true, 2,
     "window.button.focus: ParentRelative Sunken Gradient Vertical Bevel2 Interlaced\n"
     "window.button.focus.color: #010203\n"
     "window.button.focus.colorTo: #040506\n"
     "window.button.focus.picColor: #070809\n"
     "window.button.focus.borderWidth: 2\n"
     "window.button.focus.borderColor: #0a0b0c\n",
     "window.button.focus.appearance: ParentRelative Sunken Gradient Vertical Bevel2 Interlaced\n"
     "window.button.focus.color1: #010203\n"
     "window.button.focus.color2: #040506\n"
     "window.button.focus.foregroundColor: #070809\n"
     "window.button.focus.borderWidth: 2\n"
     "window.button.focus.borderColor: #0a0b0c\n"},
    {"parent-relative and otherwise plain: the one word", TEXTURE_SOLID, BEVEL_RAISED, BEVEL_POSITION_1, false,
     false, true, 0,
     "window.button.focus: ParentRelative\n"
     "window.button.focus.color: #010203\n"
     "window.button.focus.colorTo: #040506\n"
     "window.button.focus.picColor: #070809\n"
     "window.button.focus.borderColor: #0a0b0c\n",
     "window.button.focus.appearance: ParentRelative\n"
     "window.button.focus.backgroundColor: #010203\n"
     "window.button.focus.color2: #040506\n"
     "window.button.focus.foregroundColor: #070809\n"
     "window.button.focus.borderColor: #0a0b0c\n"},
    {"a texture outside 0 to 8 is written Solid", 255, BEVEL_RAISED, BEVEL_POSITION_1, false, false, false, 0,
     "window.button.focus: Raised Solid Bevel1\n"
     "window.button.focus.color: #010203\n"
     "window.button.focus.colorTo: #040506\n"
     "window.button.focus.picColor: #070809\n"
     "window.button.focus.borderColor: #0a0b0c\n",
     "window.button.focus.appearance: Raised Solid Bevel1\n"
     "window.button.focus.backgroundColor: #010203\n"
     "window.button.focus.color2: #040506\n"
     "window.button.focus.foregroundColor: #070809\n"
     "window.button.focus.borderColor: #0a0b0c\n"},
    {"bordered with a width of 0, unknown bevel values", TEXTURE_PYRAMID, 7, 5, false, true, false, 0,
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
    clearElementStyles();
    styleGlobals.defaultBorderWidth = 1;
    copyInto(styleGlobals.defaultBorderColorText, "#000000");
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

/* The labels' foreground is their text colour, the buttons' their glyph
 * colour; the other records' text colour, which shows on no element but is
 * read all the same (Clone copies it onto a label), goes under the text
 * colour's key. Every other value is the reader's default, so the
 * foreground is all a save writes. */
TEST_F(StyleWriterTest, EachRecordWritesItsForegroundUnderItsKey)
{
    clearElementStyles();
    copyInto(styleGlobals.defaultBorderColorText, "#000000");
    for (int id = 0; id < ELEMENT_COUNT; id++) {
        ElementStyle& element = elementStyles[id];
        element.texture = TEXTURE_VERTICAL;
        element.bevelStyle = BEVEL_RAISED;
        element.bevelPosition = BEVEL_POSITION_1;
        element.color = RGB(0xff, 0xff, 0xff);
        element.colorTo = RGB(0xdd, 0xdd, 0xdd);
        element.textColor = element.picColor = RGB(1, 1, 1);
        element.marginWidth = 1;
    }
    for (StyleDialect dialect : {DIALECT_CLASSIC, DIALECT_APPEARANCE}) {
        styleDialect = dialect;
        for (int id = 0; id < ELEMENT_COUNT; id++) {
            bool glyphs = id == WindowButtonFocus || id == WindowButtonUnfocus || id == WindowButtonPressed;
            const char* key = !glyphs ? ".textColor:" : dialect == DIALECT_CLASSIC ? ".picColor:" : ".foregroundColor:";
            std::string path = pathOf(std::string(elementCloneWord((ElementId)(id))) + std::to_string(dialect) + ".style");
            writeElementStyle(path.c_str(), &elementStyles[id], "x");
            EXPECT_EQ(std::string("x") + key + " #010101\n", fileBytes(path))
                << elementCloneWord((ElementId)(id)) << ", dialect " << dialect;
        }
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
        /* what a load reads: nothing to write */
        {"", 500, false, JUSTIFY_CENTER, DIALECT_APPEARANCE, ""},
        /* a height of 255 is a height key like any */
        {"window.fontHeight: 255\n", FONT_WEIGHT_BOLD, false, 7, DIALECT_APPEARANCE,
         "window.fontHeight: 12\nwindow.fontWeight: Bold\n"},
        {"window.fontHeight: 9\n", FONT_WEIGHT_NORMAL, false, JUSTIFY_CENTER, DIALECT_CLASSIC,
         "window.fontHeight: 12\n"},
        /* the shadow has no key of its own: only the compact text carries it */
        {"window.fontHeight: 9\n", FONT_WEIGHT_BOLD, true, JUSTIFY_LEFT, DIALECT_CLASSIC,
         "window.fontHeight: 9\nwindow.font: Verdana/12/BoldShadow\nwindow.justify: Left\n"},
        {"window.fontHeight: 9\n", 100, true, JUSTIFY_RIGHT, DIALECT_APPEARANCE,
         "window.fontHeight: 9\nwindow.font: Verdana/12/NormalShadow\nwindow.alignment: Right\n"},
    };
    clearElementStyles();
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
    EXPECT_EQ(expectedHead, fileBytes(path)) << "no compact text added, nothing else either";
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
    EXPECT_EQ(PLUGIN_CAPTION, box.caption);
    EXPECT_EQ("Are you sure you want to save the current window style settings to   \n" + path + " ?   ", box.text);
    EXPECT_TRUE(box.messageBox);
    EXPECT_TRUE(box.hasYesNo);

    save(IDYES);
    EXPECT_NE(std::string::npos, fileBytes(path).find("window.title.focus.color: #010203\r\n"));
}

/* A read-only file keeps its bytes, and the save says so: every value it
 * tried is named, and counts as unsaved. The shell refuses the writes as
 * Windows does, also where the platform would open the file for writing
 * all the same (Wine run as root). */
TEST_F(StyleWriterTest, AReadOnlyFileIsNotWrittenAndTheSaveSaysSo)
{
    std::string path = writeFile("locked.style", classicStyle);
    load(path);
    record(WindowTitleFocus).bevelStyle = BEVEL_SUNKEN;
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    FollowUp result = save(IDYES);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ("Vantiglaze -> Nothing saved: 1 value could not be written into " + path,
              savedWithoutBackup(result.statusText));
    EXPECT_EQ(REQUEST_TELL_FAILURE, result.request);
    EXPECT_NE(std::string::npos, std::string(result.requestText).find("\nwindow.title.focus:\n"))
        << result.requestText;
    EXPECT_EQ(classicStyle, fileBytes(path));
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
    record(WindowButtonFocus).colorTo = RGB(0x12, 0x34, 0x56); /* as SetColor1 keeps a solid one colour */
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
        "window.button.focus.backgroundColor: #123456\r\n" /* a solid one's own key outranks color1 */
        "window.button.focus.color1: #555555\r\n"
        "window.button.focus.foregroundColor: #666666\r\n"
        "window.button.focus.picColor: #777777\r\n"
        "window.button.focus.textColor:  #777777 \r\n"
        "window.label.focus.font: Arial/10/Bold\r\n"
        "window.justify: left\r\n"
        "window.label.focus.justify: Right\r\n";
    EXPECT_EQ(expectedHead, saved) << "no key of a chain the file has is added";
}

// No menu.title.appearance line is present, so a save is classic, yet several window keys are of
// the newer kind and outrank the classic ones beside them. The handle's appearance is spelled in
// another order and case and with an extra blank, to show that a line is compared by what it reads
// as and not by its characters.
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
    EXPECT_EQ(expectedHead, saved) << "the gradient's colours are the reader's defaults: none is added";
}

// The menu line selects the newer dialect. *color1 reaches the focused button as well and outranks
// the button's own backgroundColor, so the #111111 is never read. *fontHeight together with *font
// puts the label font into the separate form. There is no line for the font weight, which makes it
// the one font value without a shared answer.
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
    ASSERT_EQ(hex(RGB(0x11, 0x11, 0x11)), hex(button.color)) << "a solid one's own backgroundColor outranks *color1:";
    ASSERT_EQ(hex(RGB(0xa0, 0xb0, 0xc0)), hex(record(WindowButtonUnfocus).color)) << "a gradient's color1 is *color1:";
    ASSERT_STREQ("Tahoma", label.font);
    ASSERT_EQ(10, label.fontHeight);
    ASSERT_EQ(JUSTIFY_LEFT, label.justify);
    button.color = RGB(0x12, 0x34, 0x56);
    button.colorTo = button.color; /* as SetColor1 keeps a solid one colour */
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
        "window.button.focus.backgroundColor: #123456\n";
    EXPECT_EQ(expectedHead, saved.substr(0, expectedHead.size())) << "into the line the colour was read from";
    EXPECT_NE(std::string::npos, saved.find("\nwindow.button.focus.textColor: #202020\n"));
    EXPECT_EQ(std::string::npos, saved.find("window.button.focus.color1:")) << "no line the reader does not take";
    EXPECT_EQ(std::string::npos, saved.find("foregroundColor:")) << "the shared textColor line answered";
    std::string expectedTail =
        "window.label.focus.font: Georgia\n"
        "window.label.focus.fontHeight: 14\n"
        "window.fontWeight: Bold\n"
        "window.label.focus.alignment: Right\n";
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
    const char* text; /* or NULL for the fixture below */
    // Passed to fixtureStylePath() and looked at only when text is NULL. Each row sets exactly one
    // of the two.
    const char* fixture;
};

static const RoundTripFile roundTripFiles[] = {
    {"classic", classicStyle, NULL},
    {"appearance, separate font keys", appearanceStyle, NULL},
    {"appearance with the older keys", appearanceWithOlderKeys, NULL},
    {"classic with the newer keys and plain label font keys", classicWithNewerKeys, NULL},
    {"separate font keys under the label's own",
     "menu.title.appearance: Raised\n"
     "window.font: Arial\nwindow.fontHeight: 9\nwindow.fontWeight: Normal\n"
     "window.label.focus.font: Tahoma\nwindow.label.focus.fontHeight: 8\nwindow.label.focus.fontWeight: Normal\n"
     "window.justify: Left\nwindow.label.focus.alignment: Right\n", NULL},
    {"compact label key over separate window keys",
     "window.font: Arial\nwindow.fontHeight: 9\nwindow.fontWeight: Normal\n"
     "window.label.focus.font: Tahoma/7/Shadow\n", NULL},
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
     "handleWidth: 3\nwindow.handleHeight: 4\n", NULL},
    {"a face-only label key and no height key: it becomes compact", "window.label.focus.font: Tahoma\n", NULL},
    {"shared lines", sharedLinesStyle, NULL},
    {"shared colour lines of both dialects over solid and gradient elements' own",
     "*backgroundColor: #a1a1a1\n*color1: #b2b2b2\n*color2: #c3c3c3\n"
     "window.title.focus.appearance: Raised Gradient Diagonal\nwindow.title.focus.color1: #010101\n"
     "window.label.focus.appearance: Flat Solid\nwindow.label.focus.color1: #020202\n"
     "window.grip.focus.appearance: Raised Solid Border\nwindow.grip.focus.backgroundColor: #030303\n"
     "window.grip.unfocus.appearance: Raised Solid Border\nwindow.grip.unfocus.backgroundColor: #040404\n"
     "window.handle.focus.appearance: Raised Gradient Vertical\nwindow.handle.focus.backgroundColor: #050505\n",
     NULL},
    {"shared lines, a shared face", NULL, "shared_values.style"},
    {"only a shared face", "*font: Tahoma\n*fontHeight: 10\n", NULL},
    {"hand-written: any order and spelling, a face and no height key", NULL, "hand_written.style"},
    {"the newer dialect under older stronger keys, heights of 255", NULL, "stronger_keys.style"},
    {"an empty file", "", NULL},
    {"values of the style as a whole",
     "style.name: Whole\nstyle.author: Someone\nborderWidth: 3\nborderColor: #123456\nbevelWidth: 2\n"
     "window.frame.focusColor: #654321\nframeWidth: 4\nhandleWidth: 6\n", NULL},
    {"a frame as wide as the style's border, a wildcard border colour",
     "menu.title.appearance: Raised\nstyle.name: Wild\n*borderWidth: 2\n*borderColor: #0a0b0c\n", NULL},
    {"a few keys", "style.name: Few\nmenu.frame: Flat Solid\nwindow.title.focus: Flat Solid\n", NULL},
};

static std::string roundTripText(const RoundTripFile& file)
{
    std::string text;
    if (file.text)
        return file.text;
    // A non-fatal check, because the fatal ASSERT macros return without a value and cannot be used
    // in a function that returns a string. An unreadable fixture is reported by name and the row
    // goes on with whatever text holds.
    EXPECT_TRUE(readFileBytes(fixtureStylePath(file.fixture), &text)) << file.fixture;
    return text;
}

/* The values the window shows, set three ways: distinct and no default,
 * so that a value read from the wrong key shows; each at the reader's own
 * default, which a file that says otherwise must be told; and the values
 * no element shows where it is (the look, colours and border of
 * parent-relative elements, second colours of solid ones, border widths
 * and colours while the border is off, margins the layout takes from
 * another element, text colours of elements without text). */
enum Variant { DISTINCT, DEFAULTS, UNSHOWN, VARIANT_COUNT };

static void setValues(Variant variant)
{
    for (int id = 0; id < ELEMENT_COUNT; id++) {
        ElementStyle& element = elementStyles[id];
        bool defaults = variant == DEFAULTS;
        setElementTexture(&element, defaults ? TEXTURE_VERTICAL : (ELEMENT_COUNT - id) % 9);
        element.bevelStyle = defaults ? BEVEL_RAISED : id % 3;
        element.bevelPosition = defaults ? BEVEL_POSITION_1 : 1 + id % 2;
        element.interlaced = !defaults && id % 2 == 1;
        element.border = !defaults && id % 3 == 0;
        element.borderWidth = defaults ? 0 : id % 4;
        element.borderColor = defaults ? RGB(0, 0, 0) : RGB(id, 100, 200);
        element.color = defaults ? RGB(0xff, 0xff, 0xff) : RGB(10 * id, 20, 30);
        element.colorTo = defaults ? RGB(0xdd, 0xdd, 0xdd) : RGB(40, 50, 10 * id);
        element.textColor = element.picColor = defaults ? RGB(0, 0, 0) : RGB(200, id, 7);
        element.marginWidth = defaults ? (id == WindowTitleFocus ? 2 : id == WindowLabelFocus || id == WindowButtonFocus ? 2 : 1)
                                       : 3 + id;
        if (variant == UNSHOWN) {
            element.border = false;
            element.borderWidth = 2 + id;
            if (id % 2 == 0)
                makeParentRelative(&element);
            else
                setElementTexture(&element, TEXTURE_SOLID);
        }
    }
    if (variant == DEFAULTS)
        makeParentRelative(&elementStyles[WindowLabelUnfocus]);
    ElementStyle& label = elementStyles[WindowLabelFocus];
    copyText(label.font, sizeof label.font, variant == DEFAULTS ? "Verdana" : "Georgia");
    label.fontHeight = variant == DEFAULTS ? 12 : 14;
    label.fontWeight = variant == DEFAULTS ? FONT_WEIGHT_NORMAL : FONT_WEIGHT_BOLD;
    label.textShadow = variant == DISTINCT;
    label.justify = variant == DEFAULTS ? JUSTIFY_CENTER : variant == DISTINCT ? JUSTIFY_RIGHT : JUSTIFY_LEFT;
    styleGlobals.handleHeight = variant == DEFAULTS ? 5 : 11;
}

/* Every field a style file holds, of every element: all but the derived
 * shadow colour and the label font fields of the other records, which no
 * key holds and nothing reads. */
static bool heldByTheFile(ElementId id, const RecordField& span)
{
    static const char* const fontFields[] = {"font", "fontHeight", "fontWeight", "justify", "textShadow"};
    if (strcmp(span.name, "shadowColor") == 0)
        return false;
    for (const char* field : fontFields)
        if (strcmp(span.name, field) == 0)
            return id == WindowLabelFocus;
    return true;
}

static std::string fieldText(const ElementStyle& record, const RecordField& span)
{
    if (strcmp(span.name, "font") == 0)
        return record.font;
    return std::to_string(fieldNumber(record, span));
}

/* The values of the style as a whole, as the window shows them (the colour
 * of the borders by its colour, not by its spelling). */
static std::string styleWideText(const StyleGlobals& globals)
{
    return std::string(globals.styleName) + " | " + globals.styleAuthor + " | border " +
           std::to_string(globals.defaultBorderWidth) + " " + hex(globals.defaultBorderColor) + " | handle " +
           std::to_string(globals.handleHeight) + " | bevel " + std::to_string(globals.bevelWidth) + " | frame " +
           hex(globals.frameFocusBorderColor) + " " + std::to_string(globals.frameBorderWidth);
}

namespace {

/* Each file of the table, its values set each way, saved (into the file
 * deleted first, where asked), loaded again and compared field by field
 * with what the window showed; a second save writes nothing. */
void StyleWriterTest::expectEveryFileGivesBackWhatTheWindowShowed(bool deletedBeforeTheSave)
{
    for (size_t f = 0; f < dimof(roundTripFiles); f++) {
        const RoundTripFile& file = roundTripFiles[f];
        for (int variant = 0; variant < VARIANT_COUNT; variant++) {
            std::string name = std::string(file.name) + ", variant " + std::to_string(variant);
            std::string path = writeFile("roundtrip" + std::to_string(f) + "_" + std::to_string(variant) + ".style",
                                         roundTripText(file));
            load(path);
            setValues((Variant)variant);
            ElementStyle shown[ELEMENT_COUNT];
            memcpy(shown, elementStyles, sizeof shown);
            std::string shownStyleWide = styleWideText(styleGlobals);
            if (deletedBeforeTheSave)
                ASSERT_TRUE(DeleteFileA(path.c_str())) << name;
            FollowUp result = save(IDYES);
            EXPECT_EQ(REQUEST_NONE, result.request) << name << ": " << result.requestText;
            load(path);

            for (int id = 0; id < ELEMENT_COUNT; id++)
                for (const RecordField& span : recordFields)
                    if (heldByTheFile((ElementId)id, span)) {
                        EXPECT_EQ(fieldText(shown[id], span), fieldText(elementStyles[id], span))
                            << name << ": " << elementCloneWord((ElementId)(id)) << "." << span.name;
                    }
            EXPECT_EQ(shownStyleWide, styleWideText(styleGlobals)) << name << ":\n" << fileBytes(path);

            hostLogClear();
            result = save(IDYES);
            EXPECT_TRUE(writtenKeys(path).empty()) << name << ": a second save wrote " << *writtenKeys(path).begin();
        }
    }
}

} // namespace

/* What the window showed is what a load of the saved file gives: every
 * field of every element, in files of both dialects and of every form,
 * for values that differ from the file, from the reader's defaults, or
 * that the preview does not show at the moment. */
TEST_F(StyleWriterTest, SaveThenLoadGivesBackEveryValueOfEveryElementInBothDialects)
{
    expectEveryFileGivesBackWhatTheWindowShowed(false);
}

/* A file deleted since the load (by hand, or by another program) is made
 * anew by the save, and a load of it gives what the window showed: the
 * elements, and the values the window draws from outside their sections
 * (the frame around the panel, the bevels, the border a border brings, the
 * style's name in the titles). */
TEST_F(StyleWriterTest, ASaveIntoAFileDeletedSinceTheLoadGivesBackWhatTheWindowShowed)
{
    expectEveryFileGivesBackWhatTheWindowShowed(true);
}
