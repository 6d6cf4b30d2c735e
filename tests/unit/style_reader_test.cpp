/* The style reader against real files: small written-out styles in a temp
 * folder, and the fixtures under tests/fixtures/styles. */
#include <gtest/gtest.h>
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "host/host_config_fixture.h"
#include "shell/plugin_shell.h"
#include "style/element_style.h"
#include "style/style_globals.h"
#include "unit/style_values.h"

namespace {

// The start colour expected for an element whose section has no colour key at all. Paired with the
// end colour below, it also fixes the label shadow in the default style.
const COLORREF WHITE = RGB(0xff, 0xff, 0xff);
// The end colour expected when an element is a gradient and no key gives its second colour. A
// solid element falls back to its own first colour instead, so this value is right only for
// gradients.
const COLORREF GRADIENT_END = RGB(0xdd, 0xdd, 0xdd);

// Gives every test a fresh starting state and two ways to reach the reader. With load() a whole
// file goes through loadStyle into the global styleGlobals and elementStyles, which the test then
// inspects. Other tests pass a path straight to readElementStyle or readLabelFont to watch one
// reader alone. Both kinds prefill the target with wrong values, so a field the reader forgot
// cannot pass by chance.
class StyleReaderTest : public ConfigFileTest {
protected:
    // The tests change process-wide state such as glyphSize, the style path and the records, so
    // each one has to begin from the same values. The default-style tests rely on this: they
    // expect a title margin of 2 before they have set any glyphSize themselves.
    void SetUp() override
    {
        ConfigFileTest::SetUp();
        setStartingState();
    }

    /* A style of its own name per call: nothing is read from an older file. */
    std::string writeStyle(const std::string& lines)
    {
        // Starts at zero and lives as long as the process, so the names keep counting across
        // tests: style_1.style, style_2.style and so on. The key chain test alone takes 92 of
        // them.
        static unsigned counter;
        char name[64];
        snprintf(name, sizeof name, "style_%u.style", ++counter);
        return writeFile(name, lines);
    }

    // Loads a style into globals that hold no earlier result. A failed ASSERT_TRUE returns from
    // this function only, so the calling test still runs on and reports its own mismatches against
    // the fill pattern.
    static void load(const std::string& path)
    {
        // Filling with 0xb0 rather than zero matters because many expected values are 0 or false;
        // a field that loadStyle skipped would otherwise look correctly read.
        memset(&styleGlobals, 0xb0, sizeof styleGlobals);
        memset(elementStyles, 0xb0, sizeof elementStyles);
        ASSERT_TRUE(setCurrentStylePath(path.c_str())) << path;
        loadStyle();
    }

    // Refers to the live record, not a copy: after another load the same reference shows the new
    // style's values.
    static const ElementStyle& record(ElementId id) { return *elementStyle(id); }
};

/* ---- appearance texts ---- */

struct AppearanceCase {
    // Written after "caseN.appearance: " as it stands, so an empty text still makes a key that is
    // present but has no value.
    const char* text;
    // Written as plain numbers, which pins the values behind the names too: 0 horizontal, 1
    // vertical, 2 diagonal, 3 crossdiagonal, 4 pipecross, 5 elliptic, 6 rectangle, 7 pyramid, 8
    // solid.
    int texture;
    // 0 is flat, 1 raised and 2 sunken; raised is what a text without a bevel word gives.
    int bevelStyle;
    // 1 unless the text has the word Bevel2, which makes it 2.
    int bevelPosition;
    bool interlaced;
    bool border;
    bool parentRelative;
};

// The rows fix which word wins when several are present. Solid beats Gradient, and a text without
// Gradient is solid (8) as well. Horizontal beats Vertical, so "Sunken Gradient Horizontal
// Vertical" gives 0, and Flat beats Sunken, so "Flat Sunken" has bevel 0. CrossDiagonal must give
// 3 although the word contains "diagonal", which alone gives 2. Upper and lower case make no
// difference.
const AppearanceCase appearanceCases[] = {
    {"Raised Gradient CrossDiagonal", 3, 1, 1, false, false, false},
    {"Raised Gradient Diagonal", 2, 1, 1, false, false, false},
    {"Sunken Gradient Horizontal Vertical", 0, 2, 1, false, false, false},
    {"Flat Solid Gradient Vertical", 8, 0, 1, false, false, false},
    {"Flat Sunken", 8, 0, 1, false, false, false},
    {"ParentRelative", 8, 1, 1, false, false, true},
    {"", 8, 1, 1, false, false, false},
    {"nothing known", 8, 1, 1, false, false, false},
    {"Sunken Gradient Diagonal Bevel2 Interlaced Border", 2, 2, 2, true, true, false},
    {"raised gradient PIPECROSS", 4, 1, 1, false, false, false},
    {"Gradient Elliptic", 5, 1, 1, false, false, false},
    {"Gradient Rectangle bevel2", 6, 1, 2, false, false, false},
    {"Gradient Pyramid interlaced", 7, 1, 1, true, false, false},
    {"Gradient Vertical", 1, 1, 1, false, false, false},
    {"Gradient Horizontal", 0, 1, 1, false, false, false},
    {"Gradient Crossdiagonal Solid", 8, 1, 1, false, false, false},
    {"Flat Gradient Diagonal Border", 2, 0, 1, false, true, false},
};

// Puts all rows into one file, each as a section of its own, then reads the sections one at a
// time. The dot after the number keeps "case1" from being taken for "case10".
TEST_F(StyleReaderTest, AppearanceTextGivesTextureBevelAndFlags)
{
    std::string lines;
    for (size_t i = 0; i < dimof(appearanceCases); i++)
        lines += "case" + std::to_string(i) + ".appearance: " + appearanceCases[i].text + "\n";
    std::string path = writeStyle(lines);
    for (size_t i = 0; i < dimof(appearanceCases); i++) {
        const AppearanceCase& c = appearanceCases[i];
        // A record outside the global set, so this checks the reader on its own without a load.
        // The fill makes the false flags count: the reader has to write them, not just leave them.
        ElementStyle read;
        memset(&read, 0xb0, sizeof read);
        readElementStyle(path.c_str(), &read, ("case" + std::to_string(i)).c_str());
        EXPECT_EQ(c.texture, read.texture) << "case " << i << " '" << c.text << "'";
        EXPECT_EQ(c.bevelStyle, read.bevelStyle) << "case " << i << " '" << c.text << "'";
        EXPECT_EQ(c.bevelPosition, read.bevelPosition) << "case " << i << " '" << c.text << "'";
        EXPECT_EQ(c.interlaced, read.interlaced) << "case " << i << " '" << c.text << "'";
        EXPECT_EQ(c.border, read.border) << "case " << i << " '" << c.text << "'";
        EXPECT_EQ(c.parentRelative, read.parentRelative) << "case " << i << " '" << c.text << "'";
    }
}

// A parent-relative element still gets a full set of values, because its texture and second colour
// are needed once that flag is taken off. The same file shows how a solid element finds its second
// colour: from its own key if there is one, else from its first colour.
TEST_F(StyleReaderTest, ParentRelativeKeepsTheTextureItsTextNamesAndTheSolidRule)
{
    load(writeStyle("window.label.focus: ParentRelative\n"
                    "window.label.focus.color: #123456\n"
                    "window.label.focus.colorTo: #654321\n"
                    "window.title.focus: Solid\n"
                    "window.title.focus.color: #808080\n"
                    "window.title.focus.colorTo: #000000\n"
                    "window.handle.focus: Flat Solid\n"
                    "window.handle.focus.color: #121212\n"));
    const ElementStyle& label = record(WindowLabelFocus);
    EXPECT_TRUE(label.parentRelative);
    EXPECT_EQ(TEXTURE_SOLID, label.texture) << "no texture word: Solid, once it leaves parent-relative";
    EXPECT_EQ(BEVEL_RAISED, label.bevelStyle);
    EXPECT_EQ(BEVEL_POSITION_1, label.bevelPosition);
    EXPECT_EQ(hex(RGB(0x65, 0x43, 0x21)), hex(label.colorTo)) << "its second colour, for a gradient later";
    const ElementStyle& title = record(WindowTitleFocus);
    EXPECT_EQ(TEXTURE_SOLID, title.texture);
    EXPECT_EQ(hex(RGB(0x00, 0x00, 0x00)), hex(title.colorTo)) << "a Solid element reads .colorTo: too";
    EXPECT_EQ(hex(RGB(0x12, 0x12, 0x12)), hex(record(WindowHandleFocus).colorTo)) << "without a key, one colour";
    // The label is parent-relative, so its shadow is worked out from the title behind it. That
    // title is solid, so only its first colour counts: 0x80 - 0x10 = 0x70. Had the black .colorTo:
    // been averaged in as for a gradient, the result would be 0x40 - 0x10 = 0x30.
    EXPECT_EQ(hex(RGB(0x70, 0x70, 0x70)), hex(label.shadowColor)) << "shadow from the solid title";
    // No other element may pick up the flag, neither those whose sections the file names nor those
    // it leaves out entirely.
    for (int id = 0; id < ELEMENT_COUNT; id++) {
        if (id != WindowLabelFocus) {
            EXPECT_FALSE(elementStyles[id].parentRelative) << elementCloneWord((ElementId)(id));
        }
    }
}

/* ---- key chains: weakest first, the strongest present wins ---- */

typedef std::string (*Observe)(void);

// One setting that several keys can give, with what is expected for each key. The three lists run
// in parallel: entry k of values and of observed belongs to key k, so a new key needs an entry in
// all three.
struct KeyChain {
    const char* name;
    std::vector<const char*> keys; /* weakest first */
    std::vector<const char*> values;
    std::vector<std::string> observed; /* what each value reads as */
    // Expected when the file has none of the keys; givenLines may still be in it.
    std::string observedDefault;
    // Turns the setting into text, so one loop can compare colours, numbers and names alike. It
    // reads the globals, so it has to be called after load().
    Observe observe;
    // Empty by default so that most rows can leave it out. It is written ahead of the chain's own
    // keys and must not hold one of them, or the expected default would be wrong.
    const char* givenLines = ""; /* in every file of the chain */
};

// Joins texture and bevel style into one text, because a single appearance key sets both and a
// stronger key has to replace both together.
std::string appearanceSeen(void)
{
    const ElementStyle& r = *elementStyle(WindowHandleUnfocus);
    return "texture " + std::to_string(r.texture) + " bevel " + std::to_string(r.bevelStyle);
}
// The expected texts show the form hex() gives: six lower-case digits in the order of the style
// file, so "#000001" is seen as "000001" although a COLORREF keeps red in its low byte.
std::string colorSeen(void) { return hex(elementStyle(WindowHandleUnfocus)->color); }
std::string colorToSeen(void) { return hex(elementStyle(WindowHandleUnfocus)->colorTo); }
// Shows both colours, since any one of the three keys has to set the text and the picture colour
// at once; a key that reached only one of them would show up as two different halves.
std::string foregroundSeen(void)
{
    const ElementStyle& r = *elementStyle(WindowHandleUnfocus);
    return hex(r.textColor) + " " + hex(r.picColor);
}
// The three margin observers look at focused records, for which the shorter key, such as
// "window.title.marginWidth:", outranks the one with ".focus".
std::string titleMarginSeen(void) { return std::to_string(elementStyle(WindowTitleFocus)->marginWidth); }
std::string labelMarginSeen(void) { return std::to_string(elementStyle(WindowLabelFocus)->marginWidth); }
std::string buttonMarginSeen(void) { return std::to_string(elementStyle(WindowButtonFocus)->marginWidth); }
std::string handleHeightSeen(void) { return std::to_string(styleGlobals.handleHeight); }
std::string frameColorSeen(void) { return hex(styleGlobals.frameFocusBorderColor); }
std::string frameWidthSeen(void) { return std::to_string(styleGlobals.frameBorderWidth); }
std::string fontSeen(void) { return elementStyle(WindowLabelFocus)->font; }
std::string fontHeightSeen(void) { return std::to_string(elementStyle(WindowLabelFocus)->fontHeight); }
// Seen as the weight number, so Bold reads as 700 and Normal as 400.
std::string fontWeightSeen(void) { return std::to_string(elementStyle(WindowLabelFocus)->fontWeight); }
// Left is seen as 0, center as 1 and Right as 2; 1 is also what comes out when no alignment key is
// present.
std::string justifySeen(void) { return std::to_string(elementStyle(WindowLabelFocus)->justify); }

// The order of the keys in each row is the rule under test. Two rows cover the same three colour
// keys because their order depends on the texture: color1 outranks backgroundColor for a gradient,
// and the reverse holds for a solid element. The first of these needs no appearance line, as an
// element without one is a vertical gradient. In both, ".color:" is the strongest.
const KeyChain keyChains[] = {
    {"appearance", {"window.handle.unfocus:", "window.handle.unfocus.appearance:"},
     {"Flat Solid", "Sunken Gradient Pyramid"}, {"texture 8 bevel 0", "texture 7 bevel 2"},
     "texture 1 bevel 1", appearanceSeen},
    {"color of a gradient",
     {"window.handle.unfocus.backgroundColor:", "window.handle.unfocus.color1:",
      "window.handle.unfocus.color:"},
     {"#000001", "#000002", "#000003"}, {"000001", "000002", "000003"}, "ffffff", colorSeen},
    {"color of a solid element",
     {"window.handle.unfocus.color1:", "window.handle.unfocus.backgroundColor:",
      "window.handle.unfocus.color:"},
     {"#000001", "#000002", "#000003"}, {"000001", "000002", "000003"}, "ffffff", colorSeen,
     "window.handle.unfocus.appearance: Flat Solid\n"},
    {"colorTo", {"window.handle.unfocus.color2:", "window.handle.unfocus.colorTo:"},
     {"#000004", "#000005"}, {"000004", "000005"}, "dddddd", colorToSeen},
    {"textColor and picColor",
     {"window.handle.unfocus.foregroundColor:", "window.handle.unfocus.picColor:",
      "window.handle.unfocus.textColor:"},
     {"#000006", "#000007", "#000008"}, {"000006 000006", "000007 000007", "000008 000008"},
     "000000 000000", foregroundSeen},
    {"title margin", {"window.title.focus.marginWidth:", "window.title.marginWidth:"}, {"5", "6"},
     {"5", "6"}, "2", titleMarginSeen},
    {"label margin", {"window.label.focus.marginWidth:", "window.label.marginWidth:"}, {"5", "6"},
     {"5", "6"}, "2", labelMarginSeen},
    {"button margin", {"window.button.focus.marginWidth:", "window.button.marginWidth:"}, {"5", "6"},
     {"5", "6"}, "2", buttonMarginSeen},
    {"handle height", {"handleWidth:", "window.handleHeight:"}, {"7", "8"}, {"7", "8"}, "5",
     handleHeightSeen},
    {"frame colour", {"window.frame.focusColor:", "window.frame.focus.borderColor:"},
     {"#00000a", "#00000b"}, {"00000a", "00000b"}, "000000", frameColorSeen},
    {"frame width", {"frameWidth:", "window.frame.borderWidth:"}, {"3", "4"}, {"3", "4"}, "1",
     frameWidthSeen},
    {"font", {"*font:", "window.font:", "window.label.focus.font:"}, {"FaceA", "FaceB", "FaceC"},
     {"FaceA", "FaceB", "FaceC"}, "Verdana", fontSeen},
    {"font height", {"*fontHeight:", "window.fontHeight:", "window.label.focus.fontHeight:"},
     {"13", "14", "15"}, {"13", "14", "15"}, "12", fontHeightSeen},
    {"font weight", {"window.fontWeight:", "window.label.focus.fontWeight:"}, {"Bold", "Normal"},
     {"700", "400"}, "400", fontWeightSeen},
    {"alignment",
     {"window.alignment:", "window.justify:", "window.label.focus.alignment:",
      "window.label.focus.justify:"},
     {"Left", "Right", "Left", "Right"}, {"0", "2", "0", "2"}, "1", justifySeen},
};

// Tries each subset of a chain's keys, not only neighbouring pairs, so a key that wins just when a
// third one is missing is caught as well.
TEST_F(StyleReaderTest, EveryKeyChainLetsTheStrongestPresentKeyWin)
{
    for (const KeyChain& chain : keyChains) {
        size_t count = chain.keys.size();
        // Bit k of present says whether key k is in the file. Three keys give the eight values 0
        // to 7, and 0 is the file with none of them, where the default has to show.
        for (unsigned present = 0; present < (1u << count); present++) {
            std::string lines = chain.givenLines;
            std::string expected = chain.observedDefault;
            for (size_t k = 0; k < count; k++) {
                if (!(present & (1u << k)))
                    continue;
                // Lines go in weakest first, and each one present overwrites the expectation, so
                // the last one written leaves the strongest. With present = 5, keys 0 and 2 are in
                // the file and observed[2] is expected.
                lines += std::string(chain.keys[k]) + " " + chain.values[k] + "\n";
                expected = chain.observed[k];
            }
            /* A first key with "*" ("*font:") is what the host answers for
             * every later key that the file leaves out, the strongest too. */
            bool sharedPresent = (present & 1u) && chain.keys[0][0] == '*';
            // Take the font chain with "*font: FaceA" and "window.font: FaceB" but no label key.
            // The host answers the strongest key, "window.label.focus.font:", from the shared
            // line, so FaceA is expected and not FaceB. Once the label's own line is there, FaceC
            // wins as usual.
            if (sharedPresent && !(present & (1u << (count - 1))))
                expected = chain.observed[0];
            // A new file for each subset, and the globals are overwritten again, so nothing from
            // the subset before can satisfy the check.
            load(writeStyle(lines));
            EXPECT_EQ(expected, chain.observe()) << chain.name << ", keys present:\n" << lines;
        }
    }
}

/* A shared line stands for the key of every section it matches; a
 * section's own line outranks it for its key alone. Which key is the
 * stronger goes by the texture: a solid colour is the section's
 * backgroundColor, a gradient's first its color1 (Debian's Red draws its
 * solid grips in their own backgroundColor under a "*color1:" line). */
struct SharedColorCase {
    const char* name;
    // The whole content of the file, one key per line. The appearance is given each time because
    // it decides the order of the colour keys.
    const char* lines;
    // The first colour the focused grip should end up with. The tables use #111111 or #333333 for
    // shared lines and #222222 for the section's own line, so a wrong result tells which line was
    // taken.
    COLORREF expected;
};

// The second row shows the less obvious side: "*backgroundColor:" answers for the grip's
// backgroundColor key, and for a solid element that key outranks color1, so the shared #111111
// beats the grip's own #222222. The fourth row is the mirror image for a gradient. A
// parent-relative text names no texture, counts as solid, and so follows the solid order.
static const SharedColorCase sharedColorCases[] = {
    {"solid: its own backgroundColor over *color1",
     "*color1: #111111\nwindow.grip.focus.appearance: Raised Solid\nwindow.grip.focus.backgroundColor: #222222\n",
     RGB(0x22, 0x22, 0x22)},
    {"solid: *backgroundColor over its own color1",
     "*backgroundColor: #111111\nwindow.grip.focus.appearance: Raised Solid\nwindow.grip.focus.color1: #222222\n",
     RGB(0x11, 0x11, 0x11)},
    {"gradient: its own color1 over *backgroundColor",
     "*backgroundColor: #111111\nwindow.grip.focus.appearance: Raised Gradient Diagonal\n"
     "window.grip.focus.color1: #222222\n",
     RGB(0x22, 0x22, 0x22)},
    {"gradient: *color1 over its own backgroundColor",
     "*color1: #111111\nwindow.grip.focus.appearance: Raised Gradient Diagonal\n"
     "window.grip.focus.backgroundColor: #222222\n",
     RGB(0x11, 0x11, 0x11)},
    {"older dialect: its own color over both shared lines",
     "*backgroundColor: #111111\n*color1: #333333\nwindow.grip.focus: Raised Solid\nwindow.grip.focus.color: #222222\n",
     RGB(0x22, 0x22, 0x22)},
    {"parent-relative: by the texture its text names (none: solid)",
     "*color1: #111111\nwindow.grip.focus.appearance: ParentRelative\nwindow.grip.focus.backgroundColor: #222222\n",
     RGB(0x22, 0x22, 0x22)},
};

// Loads each file in full and looks at the focused grip alone; the shared lines reach other
// sections too, but those are not compared.
TEST_F(StyleReaderTest, TheTexturesOwnColourKeyOutranksTheOtherDialectsSharedLine)
{
    for (const SharedColorCase& c : sharedColorCases) {
        load(writeStyle(c.lines));
        EXPECT_EQ(hex(c.expected), hex(record(WindowGripFocus).color)) << c.name;
    }
}

/* ---- defaults ---- */

void expectDefaultStyle(int titleMargin)
{
    EXPECT_STREQ("[Unknown]", styleGlobals.styleName);
    EXPECT_STREQ("[Unknown]", styleGlobals.styleAuthor);
    EXPECT_EQ(1, styleGlobals.defaultBorderWidth);
    EXPECT_EQ(hex(0), hex(styleGlobals.defaultBorderColor));
    // The border colour is kept a second time as text. Without a key that is the text of the
    // default; with one it is the file's own spelling, as "#203040" in the classic style.
    EXPECT_STREQ("0x000000", styleGlobals.defaultBorderColorText);
    EXPECT_EQ(5, styleGlobals.handleHeight);
    EXPECT_EQ(1, styleGlobals.bevelWidth);
    EXPECT_EQ(hex(0), hex(styleGlobals.frameFocusBorderColor));
    EXPECT_EQ(1, styleGlobals.frameBorderWidth);

    for (int id = 0; id < ELEMENT_COUNT; id++) {
        const ElementStyle& r = elementStyles[id];
        const char* name = elementCloneWord((ElementId)(id));
        // A missing appearance key gives a vertical gradient, whereas a key that is present but
        // empty gives solid, as the appearance table shows. The two cases must not be merged.
        EXPECT_EQ(TEXTURE_VERTICAL, r.texture) << name;
        EXPECT_EQ(BEVEL_RAISED, r.bevelStyle) << name;
        EXPECT_EQ(BEVEL_POSITION_1, r.bevelPosition) << name;
        EXPECT_FALSE(r.interlaced) << name;
        EXPECT_FALSE(r.border) << name;
        EXPECT_FALSE(r.parentRelative) << name;
        EXPECT_EQ(hex(WHITE), hex(r.color)) << name;
        EXPECT_EQ(hex(GRADIENT_END), hex(r.colorTo)) << name;
        EXPECT_EQ(hex(0), hex(r.textColor)) << name;
        EXPECT_EQ(hex(0), hex(r.picColor)) << name;
        EXPECT_EQ(hex(0), hex(r.borderColor)) << name;
        // Stays 0 although the style's default border width is 1: that width goes to an element
        // only when its appearance has the Border word.
        EXPECT_EQ(0, r.borderWidth) << name;
        // 1 holds for most elements; the focused title, label and button have defaults of their
        // own, and their unfocused counterparts do not share them.
        int margin = 1;
        if (id == WindowTitleFocus)
            margin = titleMargin;
        if (id == WindowLabelFocus || id == WindowButtonFocus)
            margin = 2;
        EXPECT_EQ(margin, r.marginWidth) << name;
        // Only the two labels get a shadow colour. In the other records the field must be exactly
        // 0, so the load has to clear it and not leave the fill there.
        bool label = id == WindowLabelFocus || id == WindowLabelUnfocus;
        /* (255 + 221) / 2 - 16 in every channel */
        EXPECT_EQ(hex(label ? RGB(222, 222, 222) : 0), hex(r.shadowColor)) << name;
    }
    // The font fields are compared for this one record only, since the font reader fills no other.
    const ElementStyle& label = elementStyles[WindowLabelFocus];
    EXPECT_STREQ("Verdana", label.font);
    EXPECT_EQ(12, label.fontHeight);
    EXPECT_EQ(FONT_WEIGHT_NORMAL, label.fontWeight);
    EXPECT_EQ(JUSTIFY_CENTER, label.justify);
    EXPECT_FALSE(label.textShadow);
}

// A path to a file that does not exist is accepted as the style path, and the load then fills in
// everything from defaults. The second load shows that the one default that varies, the title
// margin, drops to 1 with a glyphSize of 7.
TEST_F(StyleReaderTest, MissingFileGivesTheWholeDefaultStyle)
{
    load(pathOf("absent.style"));
    expectDefaultStyle(2);
    glyphSize = 7;
    load(pathOf("absent.style"));
    expectDefaultStyle(1);
}

// A file that is there but has no keys must end in the same state as a file that is absent.
TEST_F(StyleReaderTest, EmptyFileGivesTheWholeDefaultStyle)
{
    load(fixtureStylePath("empty.style"));
    expectDefaultStyle(2);
}

/* ---- the label font ---- */

struct FontCase {
    // The value of the label's font key. A slash makes it the compact form, face/height/flags;
    // without one it is just a face name and the separate keys apply.
    const char* text;
    const char* face;
    // "Tahoma/" expects 12 and not the 20 of the separate height key: the slash alone makes the
    // form compact, and a height left out there falls back to the default.
    int height;
    int weight;
    // Set by the word shadow anywhere among the flags, in any case and with or without a
    // separator: "BoldShadow", "Bold/Shadow" and "Shadow Bold" all give bold with a shadow.
    bool shadow;
};

/* Every file also carries separate height and weight keys, which only the
 * plain form reads. */
const FontCase fontCases[] = {
    {"Tahoma/8/BoldShadow", "Tahoma", 8, 700, true},
    {"Tahoma/", "Tahoma", 12, 400, false},
    {"Tahoma/8/Bold/Shadow", "Tahoma", 8, 700, true},
    {"Tahoma/8/Shadow Bold", "Tahoma", 8, 700, true},
    {"Tahoma/10/shadow", "Tahoma", 10, 400, true},
    {"Tahoma/10/BOLD", "Tahoma", 10, 700, false},
    {"Tahoma/10", "Tahoma", 10, 400, false},
    {"Lucida Console/7/Normal", "Lucida Console", 7, 400, false},
    {"Tahoma", "Tahoma", 20, 700, false},
};

// The frame has no width of its own here, so it takes the style's 4. The second file uses 0
// because that is the value a fallback would most easily mistake for a missing key.
TEST_F(StyleReaderTest, FrameBorderWidthFallsBackToTheStylesBorderWidth)
{
    load(writeStyle("borderWidth: 4\n"));
    EXPECT_EQ(4, styleGlobals.defaultBorderWidth);
    EXPECT_EQ(4, styleGlobals.frameBorderWidth);
    load(writeStyle("borderWidth: 4\nframeWidth: 0\n"));
    EXPECT_EQ(0, styleGlobals.frameBorderWidth) << "a present key wins over the fallback";
}

TEST_F(StyleReaderTest, CompactFontFormAndItsFlagWords)
{
    for (size_t i = 0; i < dimof(fontCases); i++) {
        const FontCase& c = fontCases[i];
        // The height 20 and weight Bold are chosen to differ from the defaults 12 and 400, so a
        // compact form that wrongly reads the separate keys is noticed. Only the plain "Tahoma"
        // row should end with 20 and 700.
        std::string path = writeStyle(std::string("window.label.focus.font: ") + c.text +
                                      "\nwindow.fontHeight: 20\nwindow.fontWeight: Bold\n");
        ElementStyle* label = elementStyle(WindowLabelFocus);
        // Each field is set to something the row does not expect before the reader runs. For
        // textShadow, which has only two values, that has to be the opposite of the expected one.
        memset(label->font, 0xb0, sizeof label->font);
        label->fontHeight = -1;
        label->fontWeight = -1;
        label->textShadow = !c.shadow;
        readLabelFont(path.c_str());
        EXPECT_STREQ(c.face, label->font) << "case " << i << " '" << c.text << "'";
        EXPECT_EQ(c.height, label->fontHeight) << "case " << i << " '" << c.text << "'";
        EXPECT_EQ(c.weight, label->fontWeight) << "case " << i << " '" << c.text << "'";
        EXPECT_EQ(c.shadow, label->textShadow) << "case " << i << " '" << c.text << "'";
    }
}

// The 200 letters are more than the field holds, so FONT_NAME_SIZE - 1 of them remain, followed by
// the terminator. Both forms are tried, as a face name can end at the end of the value or at a
// slash.
TEST_F(StyleReaderTest, LongFaceNameIsCutToTheField)
{
    std::string face(200, 'F');
    const char* forms[] = {"", "/9/Bold"};
    for (size_t i = 0; i < dimof(forms); i++) {
        readLabelFont(writeStyle("window.font: " + face + forms[i] + "\n").c_str());
        const ElementStyle* label = elementStyle(WindowLabelFocus);
        EXPECT_EQ(std::string(FONT_NAME_SIZE - 1, 'F'), std::string(label->font)) << "form " << i;
    }
}

// The word "centre" is not known, yet its key is present and so still outranks "window.justify:
// Right"; treating it as missing would give right alignment. The second file shows that the same
// key is indeed the stronger one when its word is known.
TEST_F(StyleReaderTest, AlignmentTextWithoutLeftOrRightIsCenter)
{
    load(writeStyle("window.justify: Right\nwindow.label.focus.alignment: centre\n"));
    EXPECT_EQ(JUSTIFY_CENTER, record(WindowLabelFocus).justify);
    load(writeStyle("window.justify: Right\nwindow.label.focus.alignment: Left\n"));
    EXPECT_EQ(JUSTIFY_LEFT, record(WindowLabelFocus).justify);
}

/* ---- border width ---- */

struct BorderCase {
    const char* appearance;
    // NULL leaves the line out, while "" writes the key with nothing after it. Both count as no
    // width, but they take different ways through the reader.
    const char* widthLine; /* NULL: no key */
    int width;
};

/* A width the file gives is the width, 255 and 0 too; a key without a
 * number is as good as none. */
const BorderCase borderCases[] = {
    {"Raised Border", NULL, 3},
    {"Raised", NULL, 0},
    {"Raised Border", "255", 255},
    {"Raised", "255", 255},
    {"Raised", "4", 4},
    {"Flat Border", "0", 0},
    {"Border", "254", 254},
    {"Border", "wide", 3},
    {"Raised", "", 0},
};

// The style-wide width of 3 is the value borrowed by elements with the Border word. Thus "Raised
// Border" without a key gives 3, "Raised" without one gives 0, and "Border" with the width "wide"
// gives 3 again. An explicit 0 stays 0 even with Border, and an explicit 4 holds without it.
TEST_F(StyleReaderTest, ABorderWidthComesFromItsKeyElseFromTheBorderFlag)
{
    std::string lines = "borderWidth: 3\nborderColor: #0c0d0e\n";
    for (size_t i = 0; i < dimof(borderCases); i++) {
        std::string prefix = "case" + std::to_string(i);
        lines += prefix + ".appearance: " + borderCases[i].appearance + "\n";
        if (borderCases[i].widthLine)
            lines += prefix + ".borderWidth: " + borderCases[i].widthLine + "\n";
    }
    std::string path = writeStyle(lines);
    // Comes before the single sections are read, so that styleGlobals already holds this file's
    // borderWidth and borderColor and not the values of an earlier style.
    load(path);
    for (size_t i = 0; i < dimof(borderCases); i++) {
        ElementStyle read;
        memset(&read, 0xb0, sizeof read);
        readElementStyle(path.c_str(), &read, ("case" + std::to_string(i)).c_str());
        EXPECT_EQ(borderCases[i].width, read.borderWidth) << "case " << i;
        // The colour is filled in for all rows, also where the width is 0, so a border given a
        // width later has its colour ready.
        EXPECT_EQ(hex(RGB(0x0c, 0x0d, 0x0e)), hex(read.borderColor)) << "case " << i;
    }
}

/* ---- margins ---- */

TEST_F(StyleReaderTest, TitleMarginDefaultFollowsTheGlyphSizeAtReadTime)
{
    // The file names no margin, so only the default rule can decide: 1 at a glyph size of 7 and 2
    // at 9.
    std::string path = writeStyle("style.name: Plain\n");
    glyphSize = 7;
    load(path);
    EXPECT_EQ(1, record(WindowTitleFocus).marginWidth);
    // Changing glyphSize must not reach into records already read; the margin is worked out during
    // the load and stays until the next one.
    glyphSize = 9;
    EXPECT_EQ(1, record(WindowTitleFocus).marginWidth) << "changes only at the next load";
    load(path);
    EXPECT_EQ(2, record(WindowTitleFocus).marginWidth);
    EXPECT_EQ(1, record(WindowTitleUnfocus).marginWidth) << "not the glyph rule";
}

// The margin key depends on which record is being filled, not only on the section name passed in.
// For the focused title, label and button the shorter shared key is the stronger, and all other
// records use just their own section's key.
TEST_F(StyleReaderTest, MarginKeysGoByTheRecordFilled)
{
    std::string path = writeStyle("window.title.marginWidth: 6\n"
                                  "window.title.focus.marginWidth: 5\n"
                                  "window.title.unfocus.marginWidth: 4\n"
                                  "window.label.marginWidth: 7\n"
                                  "window.label.unfocus.marginWidth: 3\n"
                                  "menu.frame.marginWidth: 8\n");
    load(path);
    // The shared 6 wins over the focused key's 5, while the unfocused title keeps its own 4 and is
    // not touched by the shared line.
    EXPECT_EQ(6, record(WindowTitleFocus).marginWidth);
    EXPECT_EQ(4, record(WindowTitleUnfocus).marginWidth);
    EXPECT_EQ(7, record(WindowLabelFocus).marginWidth);
    EXPECT_EQ(3, record(WindowLabelUnfocus).marginWidth);
    // The file has no button key at all, so this is the focused button's default of 2.
    EXPECT_EQ(2, record(WindowButtonFocus).marginWidth);

    /* Another section into the title record: still the title's keys. */
    readElementStyle(path.c_str(), elementStyle(WindowTitleFocus), "menu.frame");
    // Still 6 and not the 8 of "menu.frame", because the record is the focused title whatever
    // section is read into it.
    EXPECT_EQ(6, record(WindowTitleFocus).marginWidth);
    /* Another section into any other record: its own prefix. */
    readElementStyle(path.c_str(), elementStyle(WindowGripFocus), "menu.frame");
    // The grip has no special rule, so the same section now gives its own 8.
    EXPECT_EQ(8, record(WindowGripFocus).marginWidth);

    /* A record outside the set counts as any other record. */
    ElementStyle outside;
    // Its address lies outside elementStyles, so it cannot be recognised as the title or label
    // record, even with their section names.
    memset(&outside, 0, sizeof outside);
    readElementStyle(path.c_str(), &outside, "window.title.focus");
    // 5 is the section's own key; the real title record would have taken 6.
    EXPECT_EQ(5, outside.marginWidth);
    readElementStyle(path.c_str(), &outside, "window.label.focus");
    // The label section has no margin key of its own here, so the general default of 1 applies,
    // not the shared 7 and not the focused label's 2.
    EXPECT_EQ(1, outside.marginWidth);
}

/* ---- what the readers leave alone ---- */

bool untouched(const void* field, size_t size)
{
    // Compares raw bytes, so it works for any field or for a whole record, padding included. It
    // means something only if the memory was filled with 0xb0 before, and this value has to match
    // that fill.
    const unsigned char* bytes = (const unsigned char*)field;
    for (size_t i = 0; i < size; i++)
        if (bytes[i] != 0xb0)
            return false;
    return true;
}

// Loading reads the font before the elements, so the element reader must not write to the font
// fields of the label record or it would wipe them. The shadow colour is left alone too, since it
// can depend on another record, the title.
TEST_F(StyleReaderTest, ElementReaderLeavesFontAndShadowAlone)
{
    std::string path = fixtureStylePath("appearance.style");
    ElementStyle read;
    memset(&read, 0xb0, sizeof read);
    readElementStyle(path.c_str(), &read, "window.label.focus");
    EXPECT_TRUE(untouched(read.font, sizeof read.font));
    EXPECT_TRUE(untouched(&read.fontHeight, sizeof read.fontHeight));
    EXPECT_TRUE(untouched(&read.fontWeight, sizeof read.fontWeight));
    EXPECT_TRUE(untouched(&read.justify, sizeof read.justify));
    EXPECT_TRUE(untouched(&read.shadowColor, sizeof read.shadowColor));
    EXPECT_TRUE(untouched(&read.textShadow, sizeof read.textShadow));
    // These last two checks show that the reader did run and fill its own fields; without them, a
    // reader that did nothing would pass.
    EXPECT_EQ(TEXTURE_RECTANGLE, read.texture);
    EXPECT_EQ(hex(RGB(0x0f, 0x0f, 0x0f)), hex(read.textColor));
}

// The counterpart to the test above: the font reader may write to one record only, and there only
// to the font fields. Texture, colour and margin must still hold the fill afterwards.
TEST_F(StyleReaderTest, FontReaderFillsOnlyTheFocusedLabelsFontFields)
{
    memset(elementStyles, 0xb0, sizeof elementStyles);
    readLabelFont(fixtureStylePath("appearance.style").c_str());
    for (int id = 0; id < ELEMENT_COUNT; id++) {
        if (id != WindowLabelFocus) {
            EXPECT_TRUE(untouched(&elementStyles[id], sizeof elementStyles[id])) << elementCloneWord((ElementId)(id));
        }
    }
    const ElementStyle& label = record(WindowLabelFocus);
    EXPECT_STREQ("Arial", label.font);
    EXPECT_EQ(JUSTIFY_LEFT, label.justify);
    EXPECT_TRUE(untouched(&label.texture, sizeof label.texture));
    EXPECT_TRUE(untouched(&label.color, sizeof label.color));
    EXPECT_TRUE(untouched(&label.marginWidth, sizeof label.marginWidth));
}

/* ---- whole styles in each dialect ---- */

TEST_F(StyleReaderTest, ClassicDialect)
{
    // One load of a complete style, checked across globals and elements, so that effects between
    // sections show up as well as single keys.
    load(fixtureStylePath("classic.style"));
    EXPECT_STREQ("Tidewater", styleGlobals.styleName);
    EXPECT_STREQ("Test Bench", styleGlobals.styleAuthor);
    EXPECT_EQ(2, styleGlobals.defaultBorderWidth);
    EXPECT_EQ(hex(RGB(0x20, 0x30, 0x40)), hex(styleGlobals.defaultBorderColor));
    EXPECT_STREQ("#203040", styleGlobals.defaultBorderColorText);
    EXPECT_EQ(7, styleGlobals.handleHeight);
    EXPECT_EQ(3, styleGlobals.bevelWidth);
    EXPECT_EQ(4, styleGlobals.frameBorderWidth);
    EXPECT_EQ(hex(RGB(0x40, 0x50, 0x60)), hex(styleGlobals.frameFocusBorderColor));

    const ElementStyle& label = record(WindowLabelFocus);
    EXPECT_STREQ("Tahoma", label.font) << "read before the elements and kept";
    EXPECT_EQ(11, label.fontHeight);
    EXPECT_EQ(FONT_WEIGHT_BOLD, label.fontWeight);
    EXPECT_EQ(JUSTIFY_RIGHT, label.justify);
    EXPECT_TRUE(label.parentRelative);
    EXPECT_EQ(TEXTURE_SOLID, label.texture);
    EXPECT_EQ(hex(label.color), hex(label.colorTo));
    EXPECT_EQ(hex(RGB(0xe0, 0xe0, 0xf0)), hex(label.textColor));
    EXPECT_EQ(hex(RGB(0xe0, 0xe0, 0xf0)), hex(label.picColor));
    // The label is parent-relative, so the title's colours are averaged and 16 is taken off each
    // channel. For red: (0x10 + 0x30) / 2 = 0x20, less 0x10 is 0x10. That the result equals the
    // title's first colour is a coincidence of these numbers.
    EXPECT_EQ(hex(RGB(0x10, 0x20, 0x30)), hex(label.shadowColor)) << "from the title's gradient";

    const ElementStyle& title = record(WindowTitleFocus);
    EXPECT_EQ(TEXTURE_DIAGONAL, title.texture);
    EXPECT_EQ(BEVEL_RAISED, title.bevelStyle);
    EXPECT_EQ(BEVEL_POSITION_2, title.bevelPosition);
    EXPECT_EQ(hex(RGB(0x10, 0x20, 0x30)), hex(title.color));
    EXPECT_EQ(hex(RGB(0x30, 0x40, 0x50)), hex(title.colorTo));

    const ElementStyle& handle = record(WindowHandleFocus);
    EXPECT_EQ(TEXTURE_HORIZONTAL, handle.texture);
    EXPECT_EQ(BEVEL_SUNKEN, handle.bevelStyle);
    EXPECT_TRUE(handle.interlaced);

    const ElementStyle& grip = record(WindowGripFocus);
    EXPECT_EQ(TEXTURE_SOLID, grip.texture);
    EXPECT_EQ(BEVEL_FLAT, grip.bevelStyle);
    EXPECT_TRUE(grip.border);
    EXPECT_EQ(2, grip.borderWidth);
    EXPECT_EQ(hex(RGB(0x20, 0x30, 0x40)), hex(grip.borderColor));
    EXPECT_EQ(hex(RGB(0x44, 0x44, 0x44)), hex(grip.colorTo)) << "a solid element's second colour, for later";
    EXPECT_EQ(hex(RGB(0x12, 0x34, 0x56)), hex(record(WindowButtonPressed).colorTo)) << "solid: as color";

    const ElementStyle& button = record(WindowButtonFocus);
    EXPECT_EQ(TEXTURE_PIPE_CROSS, button.texture);
    EXPECT_EQ(hex(RGB(0x88, 0x99, 0xaa)), hex(button.colorTo));
    EXPECT_EQ(hex(RGB(0xab, 0xcd, 0xef)), hex(button.picColor));
    EXPECT_EQ(hex(RGB(0xab, 0xcd, 0xef)), hex(button.textColor));

    EXPECT_EQ(hex(RGB(0x12, 0x34, 0x56)), hex(record(WindowButtonPressed).colorTo));
    EXPECT_EQ(BEVEL_SUNKEN, record(WindowButtonPressed).bevelStyle);

    const ElementStyle& unfocusedLabel = record(WindowLabelUnfocus);
    EXPECT_EQ(TEXTURE_SOLID, unfocusedLabel.texture);
    EXPECT_EQ(hex(RGB(0x40, 0x40, 0x40)), hex(unfocusedLabel.shadowColor));
    EXPECT_EQ(hex(RGB(0xa0, 0xa0, 0xa0)), hex(unfocusedLabel.textColor));

    const ElementStyle& unfocusedGrip = record(WindowGripUnfocus);
    // This grip's border has a width and colour of its own, unlike the focused grip, which has the
    // style-wide 2 and 0x203040.
    EXPECT_EQ(6, unfocusedGrip.borderWidth);
    EXPECT_EQ(hex(RGB(0xfe, 0xdc, 0xba)), hex(unfocusedGrip.borderColor));

    EXPECT_TRUE(record(WindowButtonUnfocus).parentRelative);
    EXPECT_EQ(TEXTURE_SOLID, record(WindowButtonUnfocus).texture);
    EXPECT_EQ(BEVEL_FLAT, record(WindowTitleUnfocus).bevelStyle);
    EXPECT_EQ(TEXTURE_VERTICAL, record(WindowTitleUnfocus).texture);
}

// The same kind of check for a style written with ".appearance:" keys. Here the focused label
// draws its own gradient, so its shadow does not involve the title.
TEST_F(StyleReaderTest, AppearanceDialect)
{
    load(fixtureStylePath("appearance.style"));
    EXPECT_STREQ("Glasshouse", styleGlobals.styleName);
    EXPECT_EQ(6, styleGlobals.handleHeight);
    EXPECT_EQ(hex(RGB(0x0a, 0x0b, 0x0c)), hex(styleGlobals.frameFocusBorderColor));
    EXPECT_EQ(3, styleGlobals.frameBorderWidth);
    EXPECT_STREQ("0x000000", styleGlobals.defaultBorderColorText);

    const ElementStyle& label = record(WindowLabelFocus);
    EXPECT_STREQ("Arial", label.font);
    EXPECT_EQ(9, label.fontHeight);
    EXPECT_EQ(FONT_WEIGHT_BOLD, label.fontWeight);
    EXPECT_FALSE(label.textShadow);
    EXPECT_EQ(JUSTIFY_LEFT, label.justify);
    EXPECT_EQ(TEXTURE_RECTANGLE, label.texture);
    EXPECT_EQ(BEVEL_FLAT, label.bevelStyle);
    EXPECT_EQ(hex(RGB(0xc0, 0xc1, 0xc2)), hex(label.color));
    EXPECT_EQ(hex(RGB(0xd0, 0xd1, 0xd2)), hex(label.colorTo));
    EXPECT_EQ(hex(RGB(0x0f, 0x0f, 0x0f)), hex(label.textColor));
    // From the label's own two colours: (0xc0 + 0xd0) / 2 = 0xc8, less 0x10 is 0xb8, and likewise
    // for the other channels.
    EXPECT_EQ(hex(RGB(0xb8, 0xb9, 0xba)), hex(label.shadowColor));

    const ElementStyle& title = record(WindowTitleFocus);
    EXPECT_EQ(TEXTURE_ELLIPTIC, title.texture);
    EXPECT_EQ(BEVEL_SUNKEN, title.bevelStyle);
    EXPECT_EQ(BEVEL_POSITION_2, title.bevelPosition);
    EXPECT_TRUE(title.border);
    EXPECT_EQ(5, title.borderWidth);
    EXPECT_EQ(4, title.marginWidth);
    EXPECT_EQ(hex(RGB(0xa0, 0xa1, 0xa2)), hex(title.color));
    EXPECT_EQ(hex(RGB(0xb0, 0xb1, 0xb2)), hex(title.colorTo));

    const ElementStyle& button = record(WindowButtonFocus);
    EXPECT_EQ(TEXTURE_SOLID, button.texture);
    EXPECT_EQ(hex(RGB(0xe0, 0xe1, 0xe2)), hex(button.color));
    EXPECT_EQ(hex(RGB(0xe0, 0xe1, 0xe2)), hex(button.colorTo));
    EXPECT_EQ(hex(RGB(0x1e, 0x1e, 0x1e)), hex(button.picColor));
    EXPECT_EQ(3, button.marginWidth);

    EXPECT_TRUE(record(WindowTitleUnfocus).parentRelative);
    EXPECT_EQ(TEXTURE_SOLID, record(WindowTitleUnfocus).texture);
    const ElementStyle& unfocusedLabel = record(WindowLabelUnfocus);
    EXPECT_EQ(TEXTURE_PYRAMID, unfocusedLabel.texture);
    EXPECT_TRUE(unfocusedLabel.interlaced);
    EXPECT_EQ(hex(RGB(0x20, 0x20, 0x20)), hex(unfocusedLabel.shadowColor));
}

// Sections that use keys of both dialects at once. The small distinct colour numbers tell which of
// several competing keys was taken.
TEST_F(StyleReaderTest, MixedDialectsInOneSection)
{
    load(fixtureStylePath("mixed.style"));
    const ElementStyle& title = record(WindowTitleFocus);
    EXPECT_EQ(TEXTURE_PYRAMID, title.texture) << ".appearance: over the bare key";
    EXPECT_EQ(BEVEL_RAISED, title.bevelStyle);
    EXPECT_EQ(hex(RGB(3, 3, 3)), hex(title.color));
    EXPECT_EQ(hex(RGB(5, 5, 5)), hex(title.colorTo));
    EXPECT_EQ(hex(RGB(8, 8, 8)), hex(title.textColor));
    EXPECT_EQ(hex(RGB(8, 8, 8)), hex(title.picColor));

    const ElementStyle& label = record(WindowLabelFocus);
    EXPECT_EQ(TEXTURE_VERTICAL, label.texture);
    EXPECT_EQ(BEVEL_SUNKEN, label.bevelStyle);
    EXPECT_EQ(hex(RGB(0x12, 0x12, 0x12)), hex(label.color));
    EXPECT_EQ(hex(RGB(0x13, 0x13, 0x13)), hex(label.colorTo));
    EXPECT_EQ(hex(RGB(0x15, 0x15, 0x15)), hex(label.textColor));

    const ElementStyle& button = record(WindowButtonFocus);
    EXPECT_EQ(TEXTURE_HORIZONTAL, button.texture);
    EXPECT_EQ(BEVEL_FLAT, button.bevelStyle);
    EXPECT_EQ(hex(RGB(0x21, 0x21, 0x21)), hex(button.color));
    // The button is a gradient, so its missing second colour is the general default and not a copy
    // of its first colour 0x212121, as it would be for a solid element.
    EXPECT_EQ(hex(GRADIENT_END), hex(button.colorTo));
}

// Loading has to overwrite the records in place. Code that holds a pointer to the selected element
// across a load relies on it staying valid, still naming the same element and showing the new
// style's values.
TEST_F(StyleReaderTest, PointerTakenBeforeALoadSeesTheNewRecord)
{
    load(fixtureStylePath("classic.style"));
    ElementStyle* selected = elementStyle(WindowLabelFocus);
    EXPECT_TRUE(selected->parentRelative);
    load(fixtureStylePath("appearance.style"));
    EXPECT_EQ(WindowLabelFocus, elementIdOf(selected));
    EXPECT_FALSE(selected->parentRelative);
    EXPECT_EQ(TEXTURE_RECTANGLE, selected->texture);
    EXPECT_STREQ("Arial", selected->font);
}

/* ---- the style path ---- */

/* Devices by their names, in any folder, case and extension, as the system
 * takes them; names that only look alike are files. */
TEST_F(StyleReaderTest, APathOfADeviceAFolderOrNothingIsNoStylePath)
{
    // Built inside the test because two rows need the temp folder's path, which is known only at
    // run time. That folder is tried as given and with its last character cut off.
    const struct {
        std::string path;
        StylePathProblem problem;
        // The message expected for the user, or NULL where only the classification is checked.
        const char* told;
    } cases[] = {
        {"nul", STYLE_PATH_DEVICE, "Style path names a device: nul"},
        {"NUL", STYLE_PATH_DEVICE, NULL},
        {"nul.style", STYLE_PATH_DEVICE, NULL},
        {"C:\\styles\\con.txt", STYLE_PATH_DEVICE, NULL},
        {"C:/styles/Aux", STYLE_PATH_DEVICE, NULL},
        {"prn.a.b", STYLE_PATH_DEVICE, NULL},
        {"C:\\x\\com1", STYLE_PATH_DEVICE, NULL},
        {"COM9.style", STYLE_PATH_DEVICE, NULL},
        {"lpt1", STYLE_PATH_DEVICE, NULL},
        {"C:\\x\\nul .style", STYLE_PATH_DEVICE, NULL},
        {"con.", STYLE_PATH_DEVICE, NULL},
        {"conin$", STYLE_PATH_DEVICE, NULL},
        {"\\\\.\\pipe\\styles", STYLE_PATH_DEVICE, NULL},
        {"C:\\x\\null.style", STYLE_PATH_FINE, NULL},
        {"com10", STYLE_PATH_FINE, NULL},
        {"com0.style", STYLE_PATH_FINE, NULL},
        {"console.style", STYLE_PATH_FINE, NULL},
        {"my nul.style", STYLE_PATH_FINE, NULL},
        {"C:\\nul\\x.style", STYLE_PATH_FINE, NULL},
        {"", STYLE_PATH_NONE, "No style file is named"},
        {std::string(PATH_SIZE, 'l'), STYLE_PATH_TOO_LONG, NULL},
        {folder, STYLE_PATH_FOLDER, NULL},
        {folder.substr(0, folder.size() - 1), STYLE_PATH_FOLDER, NULL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.problem, stylePathProblemOf(c.path.c_str())) << c.path;
        // Set afresh for every row, since an accepted path replaces the current one. Otherwise the
        // check for a kept path would compare against whatever the last accepted row left.
        ASSERT_TRUE(setCurrentStylePath("C:\\styles\\kept.style"));
        // The setter has to agree with the classifier: it accepts a path exactly when no problem
        // is found, and a refusal leaves the current path as it was.
        EXPECT_EQ(c.problem == STYLE_PATH_FINE, setCurrentStylePath(c.path.c_str())) << c.path;
        if (c.problem != STYLE_PATH_FINE)
            EXPECT_STREQ("C:\\styles\\kept.style", currentStylePath) << c.path;
        if (c.told) {
            char text[TEXT_SIZE];
            describeStylePathProblem(c.problem, c.path.c_str(), text, sizeof text);
            EXPECT_STREQ(c.told, text);
        }
    }
    char text[TEXT_SIZE];
    // The text goes by the problem passed in and does not look at the path again: the same "C:\\s"
    // is described first as a folder and then as too long.
    describeStylePathProblem(STYLE_PATH_FOLDER, "C:\\s", text, sizeof text);
    EXPECT_STREQ("Style path is a folder: C:\\s", text);
    describeStylePathProblem(STYLE_PATH_TOO_LONG, "C:\\s", text, sizeof text);
    // 259 is PATH_SIZE - 1, the longest path that fits together with its terminator.
    EXPECT_STREQ("Style path longer than 259 characters: C:\\s", text);
}

// Checks both sides of the length limit. A path that is one character too long must be refused
// outright, because cutting it short would name a different file.
TEST_F(StyleReaderTest, StylePathThatDoesNotFitIsRefusedAndTheOldKept)
{
    ASSERT_TRUE(setCurrentStylePath("C:\\styles\\kept.style"));
    // The three characters of "C:\\" plus PATH_SIZE - 4 letters make PATH_SIZE - 1, which leaves
    // room for just the terminator.
    std::string fits = "C:\\" + std::string(PATH_SIZE - 1 - 3, 'p');
    std::string tooLong = fits + "x";
    EXPECT_FALSE(setCurrentStylePath(tooLong.c_str()));
    EXPECT_STREQ("C:\\styles\\kept.style", currentStylePath);
    EXPECT_TRUE(setCurrentStylePath(fits.c_str()));
    EXPECT_EQ(fits, std::string(currentStylePath));
}

}  // namespace
