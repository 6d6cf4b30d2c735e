/* Broadcast commands as the host delivers them: the real preview window is
 * registered with the host, and every text goes through hostBroadcast to
 * its window procedure. The edits are read back from the records, what
 * followed from the window (editing_fixture.h), the rest from the settings
 * file, the host's status texts, its log and the style files. */
#include <gtest/gtest.h>

#include <limits.h>

#include <string>
#include <vector>

#include "dialog_answers.h"
#include "guarded_text.h"
#include "host/host_messages.h"
#include "host_registry.h"
#include "log_lines.h"
#include "style/style_files.h"
#include "style/style_writer.h"
#include "unit/editing_fixture.h"

using namespace editing_test;

namespace {

struct CommandCase {
    const char* name;
    int element;                   /* ElementId selected, or NONE */
    std::vector<FieldValue> before;
    const char* text;              /* broadcast as it stands */
    std::vector<FieldValue> after; /* of the element (NONE: the handle), or style-wide */
    int follows;                   /* Redraw flags */
    const char* font = NULL;       /* the element's font afterwards; NULL: not looked at */
    const char* status = NULL;     /* the status text sent; NULL: none */
};

const int H = WindowHandleFocus;
const int L = WindowLabelFocus;
const int SHADOWS = AFTER_SHADOWS_REPAINT;
const int REPAINT = AFTER_REPAINT;
const int RELAYOUT = AFTER_RELAYOUT;
const int NOTHING = AFTER_NOTHING;

const COLORREF ORANGE = RGB(255, 128, 0);
const char* const SEVEN = "Vantiglaze -> Baseline set to 7 pixel glyphs! (bbLeanSkin)";
const char* const NINE = "Vantiglaze -> Baseline set to 9 pixel glyphs! (bb4nix/default)";

/* The records start solid, flat, Bevel1, without a border, each in its own
 * colour (render_fixture.h); the label's font is Tahoma 12, normal. */
const CommandCase commandCases[] = {
    /* words and the prefix */
    {"the prefix and the word in any case", H, {{BORDER, 0}}, "@vantiglaze toggleborder", {{BORDER, 1}}, RELAYOUT},
    {"the prefix in capitals", H, {{BORDER, 0}}, "@VANTIGLAZE ToggleBorder", {{BORDER, 1}}, RELAYOUT},
    {"the prefix anywhere in the first token", H, {{BORDER, 0}}, "bb@Vantiglaze ToggleBorder", {{BORDER, 1}}, RELAYOUT},
    {"blanks around the tokens", H, {{BORDER, 0}}, "  @Vantiglaze   ToggleBorder  ", {{BORDER, 1}}, RELAYOUT},
    {"no prefix", H, {{BORDER, 0}}, "@Vantiglaz ToggleBorder", {{BORDER, 0}}, NOTHING},
    {"the prefix without its at sign", H, {{BORDER, 0}}, "Vantiglaze ToggleBorder", {{BORDER, 0}}, NOTHING},
    {"an unknown word", H, {{BORDER, 0}}, "@Vantiglaze Frobnicate", {{BORDER, 0}}, NOTHING},
    {"a word that only begins like one", H, {{BORDER, 0}}, "@Vantiglaze ToggleBorders", {{BORDER, 0}}, NOTHING},
    {"the prefix alone", H, {{BORDER, 0}}, "@Vantiglaze", {{BORDER, 0}}, NOTHING},
    {"the word as the first token", H, {{BORDER, 0}}, "ToggleBorder @Vantiglaze", {{BORDER, 0}}, NOTHING},

    /* SetAppearance: the bevel words first, then Bevel2, ParentRelative or a texture */
    {"Flat", H, {{BEVEL_STYLE, 1}}, "@Vantiglaze SetAppearance Flat", {{BEVEL_STYLE, 0}}, SHADOWS},
    {"raised in lower case", H, {{BEVEL_STYLE, 0}}, "@Vantiglaze SetAppearance raised", {{BEVEL_STYLE, 1}}, SHADOWS},
    {"Sunken", H, {{BEVEL_STYLE, 0}}, "@Vantiglaze SetAppearance Sunken", {{BEVEL_STYLE, 2}}, SHADOWS},
    {"Raised on a parent-relative element gives it a background", H, {{PARENT_RELATIVE, 1}, {TEXTURE, 255}},
     "@Vantiglaze SetAppearance Raised", {{BEVEL_STYLE, 1}, {PARENT_RELATIVE, 0}, {TEXTURE, 255}}, SHADOWS},
    {"Bevel1 also clears parent-relative", H, {{PARENT_RELATIVE, 1}, {TEXTURE, 255}, {BEVEL_POSITION, 2}},
     "@Vantiglaze SetAppearance Bevel1", {{BEVEL_POSITION, 1}, {PARENT_RELATIVE, 0}, {TEXTURE, 255}}, SHADOWS},
    {"Bevel2 keeps parent-relative", H, {{PARENT_RELATIVE, 1}, {TEXTURE, 255}},
     "@Vantiglaze SetAppearance Bevel2", {{BEVEL_POSITION, 2}, {PARENT_RELATIVE, 1}, {TEXTURE, 255}}, SHADOWS},
    {"ParentRelative", H, {{BEVEL_STYLE, 2}}, "@Vantiglaze SetAppearance parentrelative",
     {{PARENT_RELATIVE, 1}, {TEXTURE, 255}, {BEVEL_STYLE, 2}}, SHADOWS},
    {"Solid on a parent-relative element", H, {{PARENT_RELATIVE, 1}, {TEXTURE, 255}},
     "@Vantiglaze SetAppearance Solid", {{PARENT_RELATIVE, 0}, {TEXTURE, TEXTURE_SOLID}}, SHADOWS},
    {"Horizontal", H, {}, "@Vantiglaze SetAppearance Horizontal", {{TEXTURE, TEXTURE_HORIZONTAL}}, SHADOWS},
    {"Vertical", H, {}, "@Vantiglaze SetAppearance Vertical", {{TEXTURE, TEXTURE_VERTICAL}}, SHADOWS},
    {"Diagonal", H, {}, "@Vantiglaze SetAppearance diagonal", {{TEXTURE, TEXTURE_DIAGONAL}}, SHADOWS},
    {"CrossDiagonal", H, {}, "@Vantiglaze SetAppearance CrossDiagonal", {{TEXTURE, TEXTURE_CROSS_DIAGONAL}}, SHADOWS},
    {"PipeCross", H, {}, "@Vantiglaze SetAppearance PipeCross", {{TEXTURE, TEXTURE_PIPE_CROSS}}, SHADOWS},
    {"Elliptic", H, {}, "@Vantiglaze SetAppearance Elliptic", {{TEXTURE, TEXTURE_ELLIPTIC}}, SHADOWS},
    {"Rectangle", H, {}, "@Vantiglaze SetAppearance Rectangle", {{TEXTURE, TEXTURE_RECTANGLE}}, SHADOWS},
    {"Pyramid", H, {}, "@Vantiglaze SetAppearance PYRAMID", {{TEXTURE, TEXTURE_PYRAMID}}, SHADOWS},
    {"an unknown word only clears parent-relative", H,
     {{PARENT_RELATIVE, 1}, {TEXTURE, 255}, {BEVEL_STYLE, 2}, {BEVEL_POSITION, 2}},
     "@Vantiglaze SetAppearance Gradient",
     {{PARENT_RELATIVE, 0}, {TEXTURE, 255}, {BEVEL_STYLE, 2}, {BEVEL_POSITION, 2}}, SHADOWS},
    {"no word", H, {{TEXTURE, TEXTURE_PYRAMID}}, "@Vantiglaze SetAppearance", {{TEXTURE, TEXTURE_PYRAMID}}, SHADOWS},
    {"two words are no word of the table", H, {{TEXTURE, TEXTURE_SOLID}, {BEVEL_STYLE, 0}},
     "@Vantiglaze SetAppearance Raised Vertical", {{TEXTURE, TEXTURE_SOLID}, {BEVEL_STYLE, 0}}, SHADOWS},
    {"a blank after the word", H, {}, "@Vantiglaze SetAppearance Elliptic ", {{TEXTURE, TEXTURE_ELLIPTIC}}, SHADOWS},

    /* flags */
    {"ToggleInterlaced", H, {{INTERLACED, 0}}, "@Vantiglaze ToggleInterlaced", {{INTERLACED, 1}}, REPAINT},
    {"ToggleInterlaced back", H, {{INTERLACED, 1}}, "@Vantiglaze ToggleInterlaced", {{INTERLACED, 0}}, REPAINT},
    {"ToggleBorder back", H, {{BORDER, 1}}, "@Vantiglaze ToggleBorder", {{BORDER, 0}}, RELAYOUT},
    {"ToggleTextShadow", L, {{TEXT_SHADOW, 0}}, "@Vantiglaze ToggleTextShadow", {{TEXT_SHADOW, 1}}, SHADOWS},

    /* integers */
    {"SetBorderWidth", H, {}, "@Vantiglaze SetBorderWidth 3", {{BORDER_WIDTH, 3}}, RELAYOUT},
    {"SetBorderWidth without a number", H, {{BORDER_WIDTH, 5}}, "@Vantiglaze SetBorderWidth", {{BORDER_WIDTH, 0}}, RELAYOUT},
    {"SetBorderWidth with a word", H, {{BORDER_WIDTH, 5}}, "@Vantiglaze SetBorderWidth wide", {{BORDER_WIDTH, 0}}, RELAYOUT},
    {"SetBorderWidth as far as the digits go", H, {}, "@Vantiglaze SetBorderWidth 12px", {{BORDER_WIDTH, 12}}, RELAYOUT},
    {"SetBorderWidth takes no range", H, {}, "@Vantiglaze SetBorderWidth -4", {{BORDER_WIDTH, -4}}, RELAYOUT},
    {"SetBorderWidth clamps to 32 bits", H, {}, "@Vantiglaze SetBorderWidth 9999999999999",
     {{BORDER_WIDTH, INT_MAX}}, RELAYOUT},
    {"SetBorderWidth clamps below", H, {}, "@Vantiglaze SetBorderWidth -9999999999999", {{BORDER_WIDTH, INT_MIN}}, RELAYOUT},
    {"SetMarginWidth", H, {}, "@Vantiglaze SetMarginWidth 4", {{MARGIN_WIDTH, 4}}, RELAYOUT},
    {"SetHandleHeight is style-wide", H, {{HANDLE_HEIGHT, 5}}, "@Vantiglaze SetHandleHeight +9",
     {{HANDLE_HEIGHT, 9}, {MARGIN_WIDTH, 0}}, RELAYOUT},
    {"SetFontHeight", L, {}, "@Vantiglaze SetFontHeight 20", {{FONT_HEIGHT, 20}}, RELAYOUT},

    /* colours */
    {"SetColor1 with a hash", H, {}, "@Vantiglaze SetColor1 #ff8000", {{COLOR, ORANGE}}, SHADOWS},
    {"SetColor1 with the digits alone", H, {}, "@Vantiglaze SetColor1 ff8000", {{COLOR, ORANGE}}, SHADOWS},
    {"SetColor1 with 0x", H, {}, "@Vantiglaze SetColor1 0xFF8000", {{COLOR, ORANGE}}, SHADOWS},
    {"setcolor1 in lower case", H, {}, "@Vantiglaze setcolor1 #FF8000", {{COLOR, ORANGE}}, SHADOWS},
    {"SetColor1 after a word", H, {}, "@Vantiglaze SetColor1 orange #ff8000", {{COLOR, ORANGE}}, SHADOWS},
    {"SetColor1 negated", H, {}, "@Vantiglaze SetColor1 -1", {{COLOR, RGB(255, 255, 255)}}, SHADOWS},
    {"SetColor1 without digits is black", H, {}, "@Vantiglaze SetColor1 orange", {{COLOR, RGB(0, 0, 0)}}, SHADOWS},
    {"SetColor1 clamped", H, {}, "@Vantiglaze SetColor1 #fffffffffff", {{COLOR, RGB(255, 255, 255)}}, SHADOWS},
    {"SetColor2", H, {{COLOR, RGB(1, 1, 1)}}, "@Vantiglaze SetColor2 #0000ff",
     {{COLOR_TO, RGB(0, 0, 255)}, {COLOR, RGB(1, 1, 1)}}, SHADOWS},
    {"SetColor3 sets text and glyph", H, {}, "@Vantiglaze SetColor3 #c08040",
     {{TEXT_COLOR, RGB(192, 128, 64)}, {PIC_COLOR, RGB(192, 128, 64)}}, SHADOWS},
    {"SetColor4 brings the default border width", H, {{BORDER, 1}, {BORDER_WIDTH, 0}, {DEFAULT_BORDER_WIDTH, 2}},
     "@Vantiglaze SetColor4 #010203", {{BORDER_COLOR, RGB(1, 2, 3)}, {BORDER_WIDTH, 2}}, SHADOWS},
    {"SetColor4 with a default of 0 brings 1", H, {{BORDER, 1}, {BORDER_WIDTH, 0}, {DEFAULT_BORDER_WIDTH, 0}},
     "@Vantiglaze SetColor4 #010203", {{BORDER_COLOR, RGB(1, 2, 3)}, {BORDER_WIDTH, 1}}, SHADOWS},
    {"SetColor4 keeps a width of its own", H, {{BORDER, 1}, {BORDER_WIDTH, 4}, {DEFAULT_BORDER_WIDTH, 2}},
     "@Vantiglaze SetColor4 #010203", {{BORDER_COLOR, RGB(1, 2, 3)}, {BORDER_WIDTH, 4}}, SHADOWS},
    {"SetColor4 on a parent-relative element brings no width", H,
     {{BORDER, 1}, {PARENT_RELATIVE, 1}, {TEXTURE, 255}, {BORDER_WIDTH, 0}, {DEFAULT_BORDER_WIDTH, 2}},
     "@Vantiglaze SetColor4 #010203", {{BORDER_COLOR, RGB(1, 2, 3)}, {BORDER_WIDTH, 0}}, SHADOWS},
    {"a slot of no colour writes nothing but redraws", H, {{COLOR, RGB(1, 1, 1)}}, "@Vantiglaze SetColor5 #ff8000",
     {{COLOR, RGB(1, 1, 1)}, {COLOR_TO, recordColor(H)}, {TEXT_COLOR, 0}, {BORDER_COLOR, 0}}, SHADOWS},
    {"SetColor without a slot writes nothing but redraws", H, {{COLOR, RGB(1, 1, 1)}}, "@Vantiglaze SetColor #ff8000",
     {{COLOR, RGB(1, 1, 1)}}, SHADOWS},
    {"SetColor anywhere in the word: the ninth character is the slot", H, {{COLOR, RGB(1, 1, 1)}},
     "@Vantiglaze MySetColor2 #ff8000", {{COLOR, RGB(1, 1, 1)}, {COLOR_TO, recordColor(H)}}, SHADOWS},
    {"SetColor anywhere, the ninth character a slot", H, {}, "@Vantiglaze ASetColo2SetColor #ff8000",
     {{COLOR_TO, ORANGE}}, SHADOWS},

    /* fonts and alignment */
    {"SetFont takes the rest of the text", L, {{FONT_HEIGHT, 12}}, "@Vantiglaze SetFont Lucida Sans Unicode",
     {{FONT_HEIGHT, 12}}, REPAINT, "Lucida Sans Unicode"},
    {"SetFont without its trailing blanks", L, {}, "@Vantiglaze SetFont  Lucida Console  ", {}, REPAINT, "Lucida Console"},
    {"SetFont without a name", L, {}, "@Vantiglaze SetFont", {}, REPAINT, ""},
    {"SetFont on another element", H, {}, "@Vantiglaze SetFont Verdana", {}, REPAINT, "Verdana"},
    {"SetPresetFont sets the preset height", L, {{FONT_HEIGHT, 20}}, "@Vantiglaze SetPresetFont glisp-bold",
     {{FONT_HEIGHT, 12}}, RELAYOUT, "glisp-bold"},
    {"SetFontWeight Bold", L, {}, "@Vantiglaze SetFontWeight Bold", {{FONT_WEIGHT, 700}}, REPAINT},
    {"SetFontWeight bold in lower case", L, {}, "@Vantiglaze SetFontWeight bold", {{FONT_WEIGHT, 700}}, REPAINT},
    {"SetFontWeight Normal", L, {{FONT_WEIGHT, 700}}, "@Vantiglaze SetFontWeight Normal", {{FONT_WEIGHT, 400}}, REPAINT},
    {"SetFontWeight with any other word", L, {{FONT_WEIGHT, 700}}, "@Vantiglaze SetFontWeight Heavy",
     {{FONT_WEIGHT, 400}}, REPAINT},
    {"SetAlignment Left", L, {}, "@Vantiglaze SetAlignment Left", {{JUSTIFY, 0}}, REPAINT},
    {"SetAlignment right in lower case", L, {}, "@Vantiglaze SetAlignment right", {{JUSTIFY, 2}}, REPAINT},
    {"SetAlignment center in lower case", L, {{JUSTIFY, 0}}, "@Vantiglaze SetAlignment center", {{JUSTIFY, 1}}, REPAINT},
    {"SetAlignment with any other word", L, {{JUSTIFY, 2}}, "@Vantiglaze SetAlignment Middle", {{JUSTIFY, 1}}, REPAINT},
    {"SetAlignment with a blank after the word", L, {}, "@Vantiglaze SetAlignment Right ", {{JUSTIFY, 2}}, REPAINT},

    /* Clone (the file operations' own tests have the rest) */
    {"Clone another element", H, {}, "@Vantiglaze Clone windowhandleunfocus",
     {{COLOR, recordColor(WindowHandleUnfocus)}}, AFTER_SHADOWS_RELAYOUT},
    {"Clone a name of no section or element", H, {}, "@Vantiglaze Clone Nowhere", {{COLOR, recordColor(H)}},
     AFTER_SHADOWS_RELAYOUT},

    /* element commands need a selection, SetHandleHeight too */
    {"ToggleBorder without a selection", NONE, {{BORDER, 0}}, "@Vantiglaze ToggleBorder", {{BORDER, 0}}, NOTHING},
    {"SetColor1 without a selection", NONE, {}, "@Vantiglaze SetColor1 #ff8000", {{COLOR, recordColor(H)}}, NOTHING},
    {"SetHandleHeight without a selection", NONE, {{HANDLE_HEIGHT, 5}}, "@Vantiglaze SetHandleHeight 9",
     {{HANDLE_HEIGHT, 5}}, NOTHING},
    {"Clone without a selection", NONE, {}, "@Vantiglaze Clone WindowHandleUnfocus", {{COLOR, recordColor(H)}}, NOTHING},

    /* the glyph size needs none */
    {"SetGlyphSize 7", NONE, {{GLYPH_SIZE, 9}}, "@Vantiglaze SetGlyphSize 7", {{GLYPH_SIZE, 7}}, RELAYOUT, NULL, SEVEN},
    {"SetGlyphSize 9", H, {{GLYPH_SIZE, 7}}, "@Vantiglaze SetGlyphSize 9", {{GLYPH_SIZE, 9}}, RELAYOUT, NULL, NINE},
    {"SetGlyphSize 8 is 9", NONE, {{GLYPH_SIZE, 7}}, "@Vantiglaze SetGlyphSize 8", {{GLYPH_SIZE, 9}}, RELAYOUT, NULL, NINE},
    {"SetGlyphSize without a number is 9", H, {{GLYPH_SIZE, 9}}, "@Vantiglaze setglyphsize", {{GLYPH_SIZE, 9}},
     RELAYOUT, NULL, NINE},
};

class Commands : public EditingPreview {
protected:
    void SetUp() override
    {
        EditingPreview::SetUp();
        listen();
    }

    void TearDown() override
    {
        stopAnsweringMessageBoxes();
        EditingPreview::TearDown();
    }

    /* Registered for the host's messages as the plugin registers its window. */
    void listen(void) { SendMessageA(GetBBWnd(), MSG_HOST_REGISTER, (WPARAM)window, (LPARAM)hostMessageList); }

    void broadcast(const std::string& text) { hostBroadcast(text.c_str()); }
};

} // namespace

TEST_F(Commands, EveryCommandOfTheTableDoesItsEditAndWhatFollowsIt)
{
    for (size_t i = 0; i < dimof(commandCases); i++) {
        const CommandCase& c = commandCases[i];
        std::string name = std::string(c.name) + " (case " + std::to_string(i) + ")";
        ElementStyle* element = runCase(
            name, c.element, c.before,
            [&] {
                hostClearStatusTexts();
                broadcast(c.text);
            },
            c.after, c.follows);
        if (c.font) {
            EXPECT_STREQ(c.font, element->font) << name;
        }
        std::vector<std::string> status;
        if (c.status)
            status.push_back(c.status);
        EXPECT_EQ(status, hostStatusTexts()) << name;
        EXPECT_EQ(c.element == NONE ? NULL : element, editorState.selected) << name << ": the selection stays";
    }
}

/* The face name is cut to what a font name holds. */
TEST_F(Commands, AFontNameIsCutTo127Characters)
{
    editorState.selected = record(L);
    std::string face(200, 'f');
    broadcast("@Vantiglaze SetFont " + face);
    EXPECT_EQ(face.substr(0, 127), record(L)->font);
    broadcast("@Vantiglaze SetPresetFont " + face.substr(0, 128));
    EXPECT_EQ(face.substr(0, 127), record(L)->font);
}

/* The shell cuts a broadcast to the 4095 characters its buffer holds; the
 * interpreter sees no more than that, and its buffers are never overrun. */
TEST_F(Commands, ATextOf4096BytesOrMoreIsCutNotOverrun)
{
    ElementStyle* handle = record(H);
    editorState.selected = handle;

    /* The colour's digits cross the cut: what comes before it is read. */
    std::string prefix = "@Vantiglaze SetColor1 #";
    std::string text = prefix + std::string(4095 - prefix.size() - 2, '0') + "ff8000";
    ASSERT_EQ(4099u, text.size());
    broadcast(text);
    EXPECT_EQ(RGB(0, 0, 0xff), handle->color) << "only \"ff\" lay before the cut";

    /* A word that lies past the cut is not seen at all. */
    handle->border = false;
    broadcast("@Vantiglaze" + std::string(4090, ' ') + "ToggleBorder");
    EXPECT_FALSE(handle->border);
    broadcast("@Vantiglaze" + std::string(4000, ' ') + "ToggleBorder");
    EXPECT_TRUE(handle->border) << "within the buffer it is";

    /* A first token that fills the whole buffer, and a text three times it. */
    broadcast("@Vantiglaze" + std::string(5000, 'x') + " ToggleBorder");
    EXPECT_TRUE(handle->border) << "the word was cut off";
    broadcast("@Vantiglaze SetFont " + std::string(12000, 'y'));
    EXPECT_EQ(std::string(127, 'y'), handle->font);
}

/* At the exact limits, delivered from memory that ends where the text does
 * (guarded_text.h): a text of 4095 bytes is read whole, one of 4096 without
 * its last byte, and one of 4096 bytes without a terminator to its 4095th
 * byte and not a byte further; a face name of 127 characters is kept
 * whole, one of 128 without its last. */
TEST_F(Commands, TextsAreCutAtExactlyTheirBuffers)
{
    ElementStyle* handle = record(H);
    editorState.selected = handle;
    GuardedText guarded(TEXT_SIZE + 1);
    /* length bytes, the last of them the colour's one digit that is not 0. */
    auto colorOfLength = [](size_t length) {
        std::string prefix = "@Vantiglaze SetColor1 #";
        return prefix + std::string(length - prefix.size() - 1, '0') + "f";
    };
    struct {
        const char* name;
        std::string bytes;
        bool terminated;
        COLORREF color;
    } texts[] = {
        {"4094 bytes", colorOfLength(TEXT_SIZE - 2), true, RGB(0, 0, 0x0f)},
        {"4095 bytes", colorOfLength(TEXT_SIZE - 1), true, RGB(0, 0, 0x0f)},
        {"4096 bytes", colorOfLength(TEXT_SIZE), true, RGB(0, 0, 0)},
        {"4096 bytes without a terminator, the last cut", colorOfLength(TEXT_SIZE - 1) + "e", false, RGB(0, 0, 0x0f)},
        {"4096 bytes without a terminator", colorOfLength(TEXT_SIZE), false, RGB(0, 0, 0)},
    };
    for (const auto& t : texts) {
        handle->color = RGB(1, 2, 3);
        hostSendToRegistered(MSG_HOST_BROADCAST, (LPARAM)guarded.place(t.bytes, t.terminated));
        EXPECT_EQ(t.color, handle->color) << t.name;
    }

    ElementStyle* label = record(L);
    editorState.selected = label;
    for (int length : {FONT_NAME_SIZE - 2, FONT_NAME_SIZE - 1, (int)FONT_NAME_SIZE, FONT_NAME_SIZE + 1}) {
        std::string face((size_t)length, 'g');
        hostSendToRegistered(MSG_HOST_BROADCAST, (LPARAM)guarded.place("@Vantiglaze SetFont " + face, true));
        EXPECT_EQ(face.substr(0, FONT_NAME_SIZE - 1), label->font) << length << " characters";
    }
}

/* The global commands run with and without a selection; each toggle says
 * what it did. */
TEST_F(Commands, TheWindowTogglesRunWhetherOrNotAnElementIsSelected)
{
    struct { const char* text; bool PluginSettings::*flag; const char* on; const char* off; } toggles[] = {
        {"@Vantiglaze ToggleShaded", &PluginSettings::shaded, "Vantiglaze -> Window shaded!",
         "Vantiglaze -> Window unshaded!"},
        {"@vantiglaze togglesticky", &PluginSettings::sticky, "Vantiglaze -> Window pinned! (sticky)",
         "Vantiglaze -> Window unpinned! (not sticky)"},
        {"@Vantiglaze ToggleAlwaysOnTop", &PluginSettings::alwaysOnTop, "Vantiglaze -> Always on top enabled!",
         "Vantiglaze -> Always on top disabled!"},
        {"@Vantiglaze ToggleSnapWindowToEdge", &PluginSettings::snapWindow, "Vantiglaze -> Snap window to edge enabled!",
         "Vantiglaze -> Snap window to edge disabled!"},
        {"@Vantiglaze ToggleWindow", &PluginSettings::hideWindow,
         "Vantiglaze -> Window hidden! (@Vantiglaze ToggleWindow)", "Vantiglaze -> Window shown! (@Vantiglaze ToggleWindow)"},
    };
    for (size_t i = 0; i < dimof(toggles); i++) {
        bool start = pluginSettings.*toggles[i].flag;
        for (ElementStyle* selected : {(ElementStyle*)NULL, record(H)}) {
            editorState.selected = selected;
            hostClearStatusTexts();
            broadcast(toggles[i].text);
            bool now = pluginSettings.*toggles[i].flag;
            EXPECT_NE(start, now) << "case " << i << (selected ? " with a selection" : " without one");
            std::vector<std::string> said = {now ? toggles[i].on : toggles[i].off};
            EXPECT_EQ(said, hostStatusTexts()) << "case " << i;
            start = now;
        }
    }
    EXPECT_TRUE(IsWindowVisible(window)) << "hidden and shown again";
}

TEST_F(Commands, AboutShowsTheAboutBox)
{
    startAnsweringMessageBoxes(IDOK);
    editorState.selected = record(H);
    broadcast("@Vantiglaze About");
    stopAnsweringMessageBoxes();
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    EXPECT_EQ("About this plugin...", answeredMessageBoxes()[0].caption);
}

/* The file commands need no selection: each asks, then reads or writes the
 * current style file. */
TEST_F(Commands, TheFileCommandsAskAndWorkWithoutASelection)
{
    std::string style = folder + "commands.style";
    ASSERT_TRUE(writeFileBytes(style, "menu.frame: Flat Solid\r\nwindow.handle.focus: Flat Solid\r\n"
                                      "window.handle.focus.color: #102030\r\n"));
    ASSERT_TRUE(setCurrentStylePath(style.c_str()));
    loadStyle();
    applyLayout();
    editorState.selected = NULL;

    /* Revert reads the file again. */
    record(H)->color = RGB(1, 2, 3);
    startAnsweringMessageBoxes(IDYES);
    broadcast("@Vantiglaze Revert");
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), record(H)->color);

    /* Save writes the edited records. */
    record(H)->color = RGB(0xab, 0xcd, 0xef);
    broadcast("@Vantiglaze save");
    std::string bytes;
    ASSERT_TRUE(readFileBytes(style, &bytes));
    EXPECT_NE(std::string::npos, bytes.find("window.handle.focus.color: #abcdef")) << bytes;

    /* Save as writes another file, which becomes the current one. */
    std::string other = folder + "other.style";
    startAnsweringSaveAs(IDYES, other);
    broadcast("@Vantiglaze SaveAs");
    EXPECT_STREQ(other.c_str(), currentStylePath);
    ASSERT_TRUE(readFileBytes(other, &bytes));
    EXPECT_NE(std::string::npos, bytes.find("window.handle.focus.color: #abcdef")) << bytes;

    /* Reconfigure asks the host, which reconfigures later. */
    startAnsweringMessageBoxes(IDYES);
    hostLogClear();
    broadcast("@Vantiglaze Reconfigure");
    pumpMessages();
    stopAnsweringMessageBoxes();
    std::vector<std::string> captions;
    for (const MessageBoxRecord& box : answeredMessageBoxes())
        captions.push_back(box.caption);
    EXPECT_EQ(std::vector<std::string>({"Vantiglaze 4.0.1"}), captions);
    EXPECT_FALSE(logLinesStartingWith({"reconfigure"}).empty());
}
