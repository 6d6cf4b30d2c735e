/* Broadcast commands as the host delivers them: the real preview window is
 * registered with the host, and every text goes through hostBroadcast to
 * its window procedure. The edits are read back from the records, what
 * followed from the window (editing_fixture.h), the rest from the settings
 * file, the host's status texts, its log and the style files. */
#include <gtest/gtest.h>

#include <limits.h>
#include <string.h>

#include <functional>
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
#include "util/product_texts.h"

using namespace editing_test;

namespace {

// One row of the command table. The broadcast test hands before, after and follows to runCase,
// which gets the broadcast itself as a callback. A row that omits its trailing fields takes the
// defaults below. As initialization goes by position, a row that gives a status must write font
// out first, as NULL if it is not looked at.
struct CommandCase {
    const char* name;
    // NONE means that nothing is selected when the text arrives. The test then expects the
    // selection to be NULL after the command as well.
    int element;                   /* ElementId selected, or NONE */
    std::vector<FieldValue> before;
    // Sent without any trimming, so a row can test blanks, tabs and the case of letters in the
    // text itself.
    const char* text;              /* broadcast as it stands */
    std::vector<FieldValue> after; /* of the element (NONE: the handle), or style-wide */
    // A refused command is listed with NOTHING. A change that is made but does not show still has
    // the flags of its kind: SetBorderWidth with the border off is a RELAYOUT row and has a status
    // too.
    int follows;                   /* Redraw flags */
    // Compared as a string when it is not NULL, so "" is a real expectation: the row that sets
    // Verdana on the handle demands that its font stays empty.
    const char* font = NULL;       /* the element's font afterwards; NULL: not looked at */
    // The whole text, compared exactly. It comes with refusals and also with changes that were
    // made but are not visible, so a status alone does not mean that nothing changed. NULL demands
    // silence, apart from remarks about fonts that are not installed.
    const char* status = NULL;     /* the status text sent; NULL: none */
    // Needed for the unfocused label: its text shadow, font, height and alignment are set on the
    // focused label's record, so those rows give L here while WindowLabelUnfocus stays selected.
    int changed = NONE;            /* the element after names, where another than the selected changes */
};

// Ints rather than ElementId, so that the same struct fields can hold either an element or NONE.
const int H = WindowHandleFocus;
const int L = WindowLabelFocus;
const int SHADOWS = AFTER_SHADOWS_REPAINT;
const int REPAINT = AFTER_REPAINT;
const int RELAYOUT = AFTER_RELAYOUT;
const int NOTHING = AFTER_NOTHING;

// The colour of #ff8000, not the colour the host gives for the name "orange": the row that sets it
// by name expects RGB(255, 165, 0).
const COLORREF ORANGE = RGB(255, 128, 0);

/* The file through which the plugin asks the host for a colour. */
std::string colourProbePath(void)
{
    // GetTempPathA returns the folder with its closing backslash, so the file name is appended
    // directly. The process id must be part of the name, as it is in the plugin's own; with
    // another name the check that the probe is gone would look at a file that never existed.
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    return std::string(temp) + "vantiglaze-" + std::to_string(GetCurrentProcessId()) + ".colour";
}
/* What the commands say where their change does not show on the handle. */
const char* const HANDLE_CHANGE_UNSEEN =
    "Vantiglaze -> window.handle.focus is parent-relative: the change shows once it has a texture (t, SetAppearance)";
// Said for both SetBorderWidth and SetColor4 when the border itself is on. If the border is off as
// well, SetColor4 has a longer text of its own that names both obstacles.
const char* const HANDLE_BORDER_UNSEEN =
    "Vantiglaze -> window.handle.focus is parent-relative: its border shows once it has a texture (t, SetAppearance)";
// Raised and Sunken change the bevel style and so never need this note; it belongs to Bevel1 and
// Bevel2, which set only a position that a flat element does not draw.
const char* const HANDLE_FLAT =
    "Vantiglaze -> window.handle.focus is flat: the bevel position shows once it is raised or sunken (l, SetAppearance)";
// Unlike the notes above, this one goes with a refusal: its rows expect an unchanged record and
// NOTHING to follow.
const char* const HANDLE_NO_TEXT = "Vantiglaze -> window.handle.focus has no text: select window.label.focus";
/* What a font command says with the unfocused label selected: the focused
 * label carries the font of both. */
#define ON_THE_FOCUSED_LABEL(what) \
    "Vantiglaze -> The unfocused label uses the focused label's " what ": changed on window.label.focus"
// Sent for the size 7 only. Any other number that can be read gives 9 and the text below, as the
// row for 8 shows; a missing number changes nothing and is refused.
const char* const SEVEN = "Vantiglaze -> Baseline set to 7 pixel glyphs! (bbLeanSkin)";
const char* const NINE = "Vantiglaze -> Baseline set to 9 pixel glyphs! (bb4nix/default)";

/* The records start solid, flat, Bevel1, without a border, each in its own
 * colour (render_fixture.h); the label's font is Tahoma 12, normal. */
const CommandCase commandCases[] = {
    /* words and the prefix */
    {"the prefix and the word in any case", H, {{BORDER, 0}}, "@vantiglaze toggleborder", {{BORDER, 1}}, RELAYOUT},
    {"the prefix in capitals", H, {{BORDER, 0}}, "@VANTIGLAZE ToggleBorder", {{BORDER, 1}}, RELAYOUT},
    {"blanks around the tokens", H, {{BORDER, 0}}, "  @Vantiglaze   ToggleBorder  ", {{BORDER, 1}}, RELAYOUT},
    {"a tab before the prefix", H, {{BORDER, 0}}, "\t@Vantiglaze ToggleBorder", {{BORDER, 1}}, RELAYOUT},
    /* ours only when the first word is the prefix */
    {"the prefix inside the first word", H, {{BORDER, 0}}, "bb@Vantiglaze ToggleBorder", {{BORDER, 0}}, NOTHING},
    {"the prefix at the start of a longer word", H, {{BORDER, 0}}, "@VantiglazeX ToggleBorder", {{BORDER, 0}},
     NOTHING},
    {"another plugin's text that names the prefix later", H, {{BORDER, 0}}, "@bbNotes ToggleBorder see @Vantiglaze",
     {{BORDER, 0}}, NOTHING},
    /* a text for another plugin says nothing; one for this plugin that it does not know says so */
    {"no prefix", H, {{BORDER, 0}}, "@Vantiglaz ToggleBorder", {{BORDER, 0}}, NOTHING},
    {"the prefix without its at sign", H, {{BORDER, 0}}, "Vantiglaze ToggleBorder", {{BORDER, 0}}, NOTHING},
    {"another plugin's command", H, {{BORDER, 0}}, "@BBCore ToggleBorder", {{BORDER, 0}}, NOTHING},
    {"an unknown word", H, {{BORDER, 0}}, "@Vantiglaze Frobnicate", {{BORDER, 0}}, NOTHING, NULL,
     "Vantiglaze -> Unknown command: Frobnicate"},
    {"a word that only begins like one", H, {{BORDER, 0}}, "@Vantiglaze ToggleBorders", {{BORDER, 0}}, NOTHING, NULL,
     "Vantiglaze -> Unknown command: ToggleBorders"},
    {"an unknown word without a selection", NONE, {}, "@Vantiglaze frobnicate 3", {}, NOTHING, NULL,
     "Vantiglaze -> Unknown command: frobnicate"},
    {"the prefix alone", H, {{BORDER, 0}}, "@Vantiglaze", {{BORDER, 0}}, NOTHING, NULL,
     "Vantiglaze -> Unknown command: "},
    {"the word as the first token", H, {{BORDER, 0}}, "ToggleBorder @Vantiglaze", {{BORDER, 0}}, NOTHING},

    /* SetAppearance: the bevel words first, then Bevel2, ParentRelative or a texture */
    {"Flat", H, {{BEVEL_STYLE, 1}}, "@Vantiglaze SetAppearance Flat", {{BEVEL_STYLE, 0}}, SHADOWS},
    {"raised in lower case", H, {{BEVEL_STYLE, 0}}, "@Vantiglaze SetAppearance raised", {{BEVEL_STYLE, 1}}, SHADOWS},
    {"Sunken", H, {{BEVEL_STYLE, 0}}, "@Vantiglaze SetAppearance Sunken", {{BEVEL_STYLE, 2}}, SHADOWS},
    {"Raised on a parent-relative element gives it its background back, with the texture it had", H,
     {{PARENT_RELATIVE, 1}, {TEXTURE, TEXTURE_VERTICAL}}, "@Vantiglaze SetAppearance Raised",
     {{BEVEL_STYLE, 1}, {PARENT_RELATIVE, 0}, {TEXTURE, TEXTURE_VERTICAL}}, SHADOWS},
    {"Bevel1 also clears parent-relative", H,
     {{BEVEL_STYLE, 1}, {PARENT_RELATIVE, 1}, {TEXTURE, TEXTURE_ELLIPTIC}, {BEVEL_POSITION, 2}},
     "@Vantiglaze SetAppearance Bevel1", {{BEVEL_POSITION, 1}, {PARENT_RELATIVE, 0}, {TEXTURE, TEXTURE_ELLIPTIC}},
     SHADOWS},
    {"Bevel1 on a flat parent-relative element: the background is back, the bevel position does not show", H,
     {{BEVEL_STYLE, 0}, {PARENT_RELATIVE, 1}, {BEVEL_POSITION, 2}}, "@Vantiglaze SetAppearance Bevel1",
     {{BEVEL_POSITION, 1}, {PARENT_RELATIVE, 0}, {TEXTURE, TEXTURE_SOLID}}, SHADOWS, NULL, HANDLE_FLAT},
    {"Bevel2 on a raised element", H, {{BEVEL_STYLE, 1}}, "@Vantiglaze SetAppearance Bevel2", {{BEVEL_POSITION, 2}},
     SHADOWS},
    {"Bevel2 keeps parent-relative, where no bevel shows", H,
     {{BEVEL_STYLE, 1}, {PARENT_RELATIVE, 1}, {TEXTURE, TEXTURE_DIAGONAL}}, "@Vantiglaze SetAppearance Bevel2",
     {{BEVEL_POSITION, 2}, {PARENT_RELATIVE, 1}, {TEXTURE, TEXTURE_DIAGONAL}}, SHADOWS, NULL,
     "Vantiglaze -> window.handle.focus is parent-relative: the bevel position shows once it has a texture (t, "
     "SetAppearance)"},
    {"Bevel2 on a flat parent-relative element", H, {{BEVEL_STYLE, 0}, {PARENT_RELATIVE, 1}},
     "@Vantiglaze SetAppearance Bevel2", {{BEVEL_POSITION, 2}, {PARENT_RELATIVE, 1}}, SHADOWS, NULL,
     "Vantiglaze -> window.handle.focus is parent-relative and flat: the bevel position shows once it has a texture "
     "(t) and a bevel (l)"},
    {"Bevel2 on a flat element", H, {{BEVEL_STYLE, 0}}, "@Vantiglaze SetAppearance Bevel2", {{BEVEL_POSITION, 2}},
     SHADOWS, NULL, HANDLE_FLAT},
    {"Bevel1 on a flat element", H, {{BEVEL_STYLE, 0}, {BEVEL_POSITION, 2}}, "@Vantiglaze SetAppearance Bevel1",
     {{BEVEL_POSITION, 1}}, SHADOWS, NULL, HANDLE_FLAT},
    {"ParentRelative keeps the texture for later", H, {{BEVEL_STYLE, 2}, {TEXTURE, TEXTURE_PIPE_CROSS}},
     "@Vantiglaze SetAppearance parentrelative",
     {{PARENT_RELATIVE, 1}, {TEXTURE, TEXTURE_PIPE_CROSS}, {BEVEL_STYLE, 2}}, SHADOWS},
    {"Solid on a parent-relative element", H, {{PARENT_RELATIVE, 1}, {TEXTURE, TEXTURE_VERTICAL}},
     "@Vantiglaze SetAppearance Solid", {{PARENT_RELATIVE, 0}, {TEXTURE, TEXTURE_SOLID}}, SHADOWS},
    {"Horizontal", H, {}, "@Vantiglaze SetAppearance Horizontal", {{TEXTURE, TEXTURE_HORIZONTAL}}, SHADOWS},
    {"Vertical", H, {}, "@Vantiglaze SetAppearance Vertical", {{TEXTURE, TEXTURE_VERTICAL}}, SHADOWS},
    {"Diagonal", H, {}, "@Vantiglaze SetAppearance diagonal", {{TEXTURE, TEXTURE_DIAGONAL}}, SHADOWS},
    {"CrossDiagonal", H, {}, "@Vantiglaze SetAppearance CrossDiagonal", {{TEXTURE, TEXTURE_CROSS_DIAGONAL}}, SHADOWS},
    {"PipeCross", H, {}, "@Vantiglaze SetAppearance PipeCross", {{TEXTURE, TEXTURE_PIPE_CROSS}}, SHADOWS},
    {"Elliptic", H, {}, "@Vantiglaze SetAppearance Elliptic", {{TEXTURE, TEXTURE_ELLIPTIC}}, SHADOWS},
    {"Rectangle", H, {}, "@Vantiglaze SetAppearance Rectangle", {{TEXTURE, TEXTURE_RECTANGLE}}, SHADOWS},
    {"Pyramid", H, {}, "@Vantiglaze SetAppearance PYRAMID", {{TEXTURE, TEXTURE_PYRAMID}}, SHADOWS},
    {"an unknown word changes nothing", H,
     {{PARENT_RELATIVE, 1}, {BEVEL_STYLE, 2}, {BEVEL_POSITION, 2}},
     "@Vantiglaze SetAppearance Gradient",
     {{PARENT_RELATIVE, 1}, {BEVEL_STYLE, 2}, {BEVEL_POSITION, 2}}, NOTHING, NULL,
     "Vantiglaze -> Not an appearance: Gradient"},
    {"no word", H, {{TEXTURE, TEXTURE_PYRAMID}}, "@Vantiglaze SetAppearance", {{TEXTURE, TEXTURE_PYRAMID}}, NOTHING,
     NULL, "Vantiglaze -> Not an appearance: "},
    {"two words are no word of the table", H, {{TEXTURE, TEXTURE_SOLID}, {BEVEL_STYLE, 0}},
     "@Vantiglaze SetAppearance Raised Vertical", {{TEXTURE, TEXTURE_SOLID}, {BEVEL_STYLE, 0}}, NOTHING, NULL,
     "Vantiglaze -> Not an appearance: Raised Vertical"},
    {"a blank after the word", H, {}, "@Vantiglaze SetAppearance Elliptic ", {{TEXTURE, TEXTURE_ELLIPTIC}}, SHADOWS},

    /* flags */
    {"ToggleInterlaced", H, {{INTERLACED, 0}}, "@Vantiglaze ToggleInterlaced", {{INTERLACED, 1}}, REPAINT},
    {"ToggleInterlaced back", H, {{INTERLACED, 1}}, "@Vantiglaze ToggleInterlaced", {{INTERLACED, 0}}, REPAINT},
    {"ToggleBorder back", H, {{BORDER, 1}}, "@Vantiglaze ToggleBorder", {{BORDER, 0}}, RELAYOUT},
    {"ToggleTextShadow", L, {{TEXT_SHADOW, 0}}, "@Vantiglaze ToggleTextShadow", {{TEXT_SHADOW, 1}}, SHADOWS},
    {"ToggleInterlaced on a parent-relative element", H, {{PARENT_RELATIVE, 1}, {INTERLACED, 0}},
     "@Vantiglaze ToggleInterlaced", {{INTERLACED, 1}, {PARENT_RELATIVE, 1}}, REPAINT, NULL, HANDLE_CHANGE_UNSEEN},
    {"ToggleBorder on a parent-relative element", H, {{PARENT_RELATIVE, 1}, {BORDER, 0}},
     "@Vantiglaze ToggleBorder", {{BORDER, 1}, {PARENT_RELATIVE, 1}}, RELAYOUT, NULL, HANDLE_CHANGE_UNSEEN},
    {"ToggleTextShadow on the unfocused label", WindowLabelUnfocus, {}, "@Vantiglaze ToggleTextShadow",
     {{TEXT_SHADOW, 1}}, SHADOWS, NULL, ON_THE_FOCUSED_LABEL("text shadow"), L},

    /* integers */
    {"SetBorderWidth", H, {{BORDER, 1}}, "@Vantiglaze SetBorderWidth 3", {{BORDER_WIDTH, 3}}, RELAYOUT},
    {"SetBorderWidth 0", H, {{BORDER, 1}, {BORDER_WIDTH, 2}}, "@Vantiglaze SetBorderWidth 0", {{BORDER_WIDTH, 0}},
     RELAYOUT},
    /* a size below what the reader takes is no size, as a text that is no number */
    {"SetBorderWidth below 0 is refused", H, {{BORDER, 1}, {BORDER_WIDTH, 2}}, "@Vantiglaze SetBorderWidth -3",
     {{BORDER_WIDTH, 2}}, NOTHING, NULL, "Vantiglaze -> Not a width: -3"},
    {"SetMarginWidth below 0 is refused", WindowTitleFocus, {{MARGIN_WIDTH, 2}}, "@Vantiglaze SetMarginWidth -2",
     {{MARGIN_WIDTH, 2}}, NOTHING, NULL, "Vantiglaze -> Not a margin: -2"},
    {"SetHandleHeight below 0 is refused", H, {{HANDLE_HEIGHT, 5}}, "@Vantiglaze SetHandleHeight -1",
     {{HANDLE_HEIGHT, 5}}, NOTHING, NULL, "Vantiglaze -> Not a handle height: -1"},
    {"SetHandleHeight 0", H, {{HANDLE_HEIGHT, 5}}, "@Vantiglaze SetHandleHeight 0", {{HANDLE_HEIGHT, 0}}, RELAYOUT},
    {"SetFontHeight below 1 is refused", L, {{FONT_HEIGHT, 12}}, "@Vantiglaze SetFontHeight 0", {{FONT_HEIGHT, 12}},
     NOTHING, NULL, "Vantiglaze -> Not a font height: 0"},
    {"SetFontHeight far below", L, {{FONT_HEIGHT, 12}}, "@Vantiglaze SetFontHeight -5", {{FONT_HEIGHT, 12}}, NOTHING,
     NULL, "Vantiglaze -> Not a font height: -5"},
    {"SetFontHeight 1", L, {{FONT_HEIGHT, 12}}, "@Vantiglaze SetFontHeight 1", {{FONT_HEIGHT, 1}}, RELAYOUT},
    {"SetBorderWidth with the border off", H, {{BORDER, 0}, {BORDER_WIDTH, 5}}, "@Vantiglaze SetBorderWidth 3",
     {{BORDER_WIDTH, 3}, {BORDER, 0}}, RELAYOUT, NULL,
     "Vantiglaze -> The border of window.handle.focus is off: the width shows once it is on (o, ToggleBorder)"},
    {"SetBorderWidth on a parent-relative element", H, {{BORDER, 1}, {PARENT_RELATIVE, 1}},
     "@Vantiglaze SetBorderWidth 3", {{BORDER_WIDTH, 3}}, RELAYOUT, NULL, HANDLE_BORDER_UNSEEN},
    {"SetMarginWidth", WindowTitleFocus, {}, "@Vantiglaze SetMarginWidth 4", {{MARGIN_WIDTH, 4}}, RELAYOUT},
    {"SetMarginWidth of the focused label", L, {}, "@Vantiglaze SetMarginWidth 1", {{MARGIN_WIDTH, 1}}, RELAYOUT},
    {"SetMarginWidth of the focused buttons", WindowButtonFocus, {}, "@Vantiglaze SetMarginWidth 2",
     {{MARGIN_WIDTH, 2}}, RELAYOUT},
    {"SetMarginWidth of the pressed button", WindowButtonPressed, {}, "@Vantiglaze SetMarginWidth 2",
     {{MARGIN_WIDTH, 2}}, RELAYOUT, NULL,
     "Vantiglaze -> window.button.pressed uses the margin of window.button.focus: select that one"},
    {"SetMarginWidth of the unfocused title", WindowTitleUnfocus, {}, "@Vantiglaze SetMarginWidth 2",
     {{MARGIN_WIDTH, 2}}, RELAYOUT, NULL,
     "Vantiglaze -> window.title.unfocus uses the margin of window.title.focus: select that one"},
    {"SetMarginWidth of the unfocused label", WindowLabelUnfocus, {}, "@Vantiglaze SetMarginWidth 2",
     {{MARGIN_WIDTH, 2}}, RELAYOUT, NULL,
     "Vantiglaze -> window.label.unfocus uses the margin of window.label.focus: select that one"},
    {"SetMarginWidth of a handle", H, {}, "@Vantiglaze SetMarginWidth 4", {{MARGIN_WIDTH, 4}}, RELAYOUT, NULL,
     "Vantiglaze -> The layout takes no margin from window.handle.focus: select a focused title, label or button"},
    {"SetMarginWidth of a grip", WindowGripUnfocus, {}, "@Vantiglaze SetMarginWidth 4", {{MARGIN_WIDTH, 4}}, RELAYOUT,
     NULL, "Vantiglaze -> The layout takes no margin from window.grip.unfocus: select a focused title, label or button"},
    {"SetHandleHeight is style-wide", H, {{HANDLE_HEIGHT, 5}}, "@Vantiglaze SetHandleHeight +9",
     {{HANDLE_HEIGHT, 9}, {MARGIN_WIDTH, 0}}, RELAYOUT},
    {"SetFontHeight", L, {}, "@Vantiglaze SetFontHeight 20", {{FONT_HEIGHT, 20}}, RELAYOUT},
    {"SetFontHeight on the unfocused label", WindowLabelUnfocus, {}, "@Vantiglaze SetFontHeight 20",
     {{FONT_HEIGHT, 20}}, RELAYOUT, NULL, ON_THE_FOCUSED_LABEL("font height"), L},
    {"SetFontHeight on a handle changes nothing", H, {{FONT_HEIGHT, 0}}, "@Vantiglaze SetFontHeight 20",
     {{FONT_HEIGHT, 0}}, NOTHING, NULL, HANDLE_NO_TEXT},

    /* colours */
    {"SetColor1 with a hash", H, {}, "@Vantiglaze SetColor1 #ff8000", {{COLOR, ORANGE}}, SHADOWS},
    {"SetColor1 with the digits alone", H, {}, "@Vantiglaze SetColor1 ff8000", {{COLOR, ORANGE}}, SHADOWS},
    {"SetColor1 with 0x", H, {}, "@Vantiglaze SetColor1 0xFF8000", {{COLOR, ORANGE}}, SHADOWS},
    {"setcolor1 in lower case", H, {}, "@Vantiglaze setcolor1 #FF8000", {{COLOR, ORANGE}}, SHADOWS},
    {"SetColor1 by name", H, {}, "@Vantiglaze SetColor1 orange", {{COLOR, RGB(255, 165, 0)}}, SHADOWS},
    /* a solid element of one colour keeps one: its second colour follows */
    {"SetColor1 on a solid element of one colour", H, {{COLOR, RGB(1, 1, 1)}, {COLOR_TO, RGB(1, 1, 1)}},
     "@Vantiglaze SetColor1 #ff8000", {{COLOR, ORANGE}, {COLOR_TO, ORANGE}}, SHADOWS},
    {"SetColor1 on a solid element with a second colour of its own", H,
     {{COLOR, RGB(1, 1, 1)}, {COLOR_TO, RGB(2, 2, 2)}}, "@Vantiglaze SetColor1 #ff8000",
     {{COLOR, ORANGE}, {COLOR_TO, RGB(2, 2, 2)}}, SHADOWS},
    {"SetColor1 on a gradient of one colour", H,
     {{TEXTURE, TEXTURE_VERTICAL}, {COLOR, RGB(1, 1, 1)}, {COLOR_TO, RGB(1, 1, 1)}}, "@Vantiglaze SetColor1 #ff8000",
     {{COLOR, ORANGE}, {COLOR_TO, RGB(1, 1, 1)}}, SHADOWS},
    {"SetColor1 on a parent-relative element", H, {{PARENT_RELATIVE, 1}, {COLOR, RGB(1, 1, 1)}},
     "@Vantiglaze SetColor1 #ff8000", {{COLOR, ORANGE}, {PARENT_RELATIVE, 1}}, SHADOWS, NULL,
     "Vantiglaze -> window.handle.focus is parent-relative: the colour shows once it has a texture (t, SetAppearance)"},
    {"SetColor2 of a gradient", H, {{TEXTURE, TEXTURE_DIAGONAL}, {COLOR, RGB(1, 1, 1)}}, "@Vantiglaze SetColor2 #0000ff",
     {{COLOR_TO, RGB(0, 0, 255)}, {COLOR, RGB(1, 1, 1)}}, SHADOWS},
    {"SetColor2 of a solid element, for a gradient chosen later", H, {{COLOR_TO, RGB(1, 1, 1)}},
     "@Vantiglaze SetColor2 #0000ff", {{COLOR_TO, RGB(0, 0, 255)}, {TEXTURE, TEXTURE_SOLID}}, SHADOWS, NULL,
     "Vantiglaze -> window.handle.focus is solid: the second colour shows once it has a gradient (t, SetAppearance)"},
    {"SetColor3 sets text and glyph", WindowButtonUnfocus, {}, "@Vantiglaze SetColor3 #c08040",
     {{TEXT_COLOR, RGB(192, 128, 64)}, {PIC_COLOR, RGB(192, 128, 64)}}, SHADOWS},
    {"SetColor3 of the unfocused label", WindowLabelUnfocus, {}, "@Vantiglaze SetColor3 #c08040",
     {{TEXT_COLOR, RGB(192, 128, 64)}, {PIC_COLOR, RGB(192, 128, 64)}}, SHADOWS},
    {"SetColor3 of an element without text", H, {{TEXT_COLOR, RGB(1, 1, 1)}}, "@Vantiglaze SetColor3 #c08040",
     {{TEXT_COLOR, RGB(192, 128, 64)}, {PIC_COLOR, RGB(192, 128, 64)}}, SHADOWS, NULL,
     "Vantiglaze -> window.handle.focus has no text or glyphs: select a label or a button"},
    {"SetColor4 brings the default border width", H, {{BORDER, 1}, {BORDER_WIDTH, 0}, {DEFAULT_BORDER_WIDTH, 2}},
     "@Vantiglaze SetColor4 #010203", {{BORDER_COLOR, RGB(1, 2, 3)}, {BORDER_WIDTH, 2}}, SHADOWS},
    {"SetColor4 with a default of 0 brings 1", H, {{BORDER, 1}, {BORDER_WIDTH, 0}, {DEFAULT_BORDER_WIDTH, 0}},
     "@Vantiglaze SetColor4 #010203", {{BORDER_COLOR, RGB(1, 2, 3)}, {BORDER_WIDTH, 1}}, SHADOWS},
    {"SetColor4 keeps a width of its own", H, {{BORDER, 1}, {BORDER_WIDTH, 4}, {DEFAULT_BORDER_WIDTH, 2}},
     "@Vantiglaze SetColor4 #010203", {{BORDER_COLOR, RGB(1, 2, 3)}, {BORDER_WIDTH, 4}}, SHADOWS},
    {"SetColor4 on a parent-relative element leaves the width at 0", H,
     {{BORDER, 1}, {PARENT_RELATIVE, 1}, {BORDER_WIDTH, 0}, {DEFAULT_BORDER_WIDTH, 2}},
     "@Vantiglaze SetColor4 #010203", {{BORDER_COLOR, RGB(1, 2, 3)}, {BORDER_WIDTH, 0}}, SHADOWS, NULL,
     HANDLE_BORDER_UNSEEN},
    {"SetColor4 with the border off brings the width, for the border turned on later", H,
     {{BORDER, 0}, {BORDER_WIDTH, 0}, {DEFAULT_BORDER_WIDTH, 2}}, "@Vantiglaze SetColor4 #010203",
     {{BORDER_COLOR, RGB(1, 2, 3)}, {BORDER_WIDTH, 2}, {BORDER, 0}}, SHADOWS, NULL,
     "Vantiglaze -> The border of window.handle.focus is off: the colour shows once it is on (o, ToggleBorder)"},
    {"SetColor4 on a parent-relative element with the border off", H,
     {{BORDER, 0}, {PARENT_RELATIVE, 1}, {BORDER_WIDTH, 0}, {DEFAULT_BORDER_WIDTH, 2}},
     "@Vantiglaze SetColor4 #010203", {{BORDER_COLOR, RGB(1, 2, 3)}, {BORDER_WIDTH, 0}}, SHADOWS, NULL,
     "Vantiglaze -> window.handle.focus is parent-relative and its border is off: its border shows once it has a "
     "texture (t) and is on (o)"},
    {"a slot of no colour is no command", H, {{COLOR, RGB(1, 1, 1)}}, "@Vantiglaze SetColor5 #ff8000",
     {{COLOR, RGB(1, 1, 1)}, {COLOR_TO, recordColor(H)}, {TEXT_COLOR, 0}, {BORDER_COLOR, 0}}, NOTHING, NULL,
     "Vantiglaze -> Unknown command: SetColor5"},
    {"SetColor without a slot is no command", H, {{COLOR, RGB(1, 1, 1)}}, "@Vantiglaze SetColor #ff8000",
     {{COLOR, RGB(1, 1, 1)}}, NOTHING, NULL, "Vantiglaze -> Unknown command: SetColor"},
    {"SetColor anywhere in the word: the ninth character is the slot", H, {{COLOR, RGB(1, 1, 1)}},
     "@Vantiglaze MySetColor2 #ff8000", {{COLOR, RGB(1, 1, 1)}, {COLOR_TO, recordColor(H)}}, NOTHING, NULL,
     "Vantiglaze -> Unknown command: MySetColor2"},
    {"SetColor anywhere, the ninth character a slot", H, {}, "@Vantiglaze ASetColo1SetColor #ff8000",
     {{COLOR, ORANGE}}, SHADOWS},

    /* fonts and alignment */
    {"SetFont takes the rest of the text", L, {{FONT_HEIGHT, 12}}, "@Vantiglaze SetFont Lucida Sans Unicode",
     {{FONT_HEIGHT, 12}}, REPAINT, "Lucida Sans Unicode"},
    {"SetFont without its trailing blanks", L, {}, "@Vantiglaze SetFont  Lucida Console  ", {}, REPAINT, "Lucida Console"},
    /* A face a save could not write as it stands changes nothing */
    {"SetFont without a name", L, {}, "@Vantiglaze SetFont", {}, NOTHING, "Tahoma",
     "Vantiglaze -> Not a face name: "},
    {"SetFont of blanks", L, {}, "@Vantiglaze SetFont    ", {}, NOTHING, "Tahoma", "Vantiglaze -> Not a face name: "},
    {"SetFont with a slash, which parts a compact font", L, {{FONT_HEIGHT, 12}}, "@Vantiglaze SetFont Arial/9/Bold",
     {{FONT_HEIGHT, 12}}, NOTHING, "Tahoma", "Vantiglaze -> Not a face name: Arial/9/Bold"},
    {"SetPresetFont without a name", L, {{FONT_HEIGHT, 20}}, "@Vantiglaze SetPresetFont", {{FONT_HEIGHT, 20}},
     NOTHING, "Tahoma", "Vantiglaze -> Not a face name: "},
    {"SetPresetFont with a slash", L, {}, "@Vantiglaze SetPresetFont a/b", {}, NOTHING, "Tahoma",
     "Vantiglaze -> Not a face name: a/b"},
    {"SetFont on an element without text changes nothing", H, {}, "@Vantiglaze SetFont Verdana", {}, NOTHING, "",
     HANDLE_NO_TEXT},
    {"SetFont on the unfocused label", WindowLabelUnfocus, {}, "@Vantiglaze SetFont Verdana", {}, REPAINT, "Verdana",
     ON_THE_FOCUSED_LABEL("font"), L},
    {"SetPresetFont on the unfocused label", WindowLabelUnfocus, {}, "@Vantiglaze SetPresetFont nu",
     {{FONT_HEIGHT, 12}}, RELAYOUT, "nu", ON_THE_FOCUSED_LABEL("font"), L},
    {"SetPresetFont sets the preset height", L, {{FONT_HEIGHT, 20}}, "@Vantiglaze SetPresetFont glisp-bold",
     {{FONT_HEIGHT, 12}}, RELAYOUT, "glisp-bold"},
    {"SetFontWeight Bold", L, {}, "@Vantiglaze SetFontWeight Bold", {{FONT_WEIGHT, 700}}, REPAINT},
    {"SetFontWeight bold in lower case", L, {}, "@Vantiglaze SetFontWeight bold", {{FONT_WEIGHT, 700}}, REPAINT},
    {"SetFontWeight Normal", L, {{FONT_WEIGHT, 700}}, "@Vantiglaze SetFontWeight Normal", {{FONT_WEIGHT, 400}}, REPAINT},
    {"SetFontWeight with any other word", L, {{FONT_WEIGHT, 700}}, "@Vantiglaze SetFontWeight Heavy",
     {{FONT_WEIGHT, 400}}, REPAINT},
    {"SetFontWeight on a button changes nothing", WindowButtonFocus, {{FONT_WEIGHT, 0}},
     "@Vantiglaze SetFontWeight Bold", {{FONT_WEIGHT, 0}}, NOTHING, NULL,
     "Vantiglaze -> window.button.focus has no text: select window.label.focus"},
    {"SetAlignment Left", L, {}, "@Vantiglaze SetAlignment Left", {{JUSTIFY, 0}}, REPAINT},
    {"SetAlignment right in lower case", L, {}, "@Vantiglaze SetAlignment right", {{JUSTIFY, 2}}, REPAINT},
    {"SetAlignment center in lower case", L, {{JUSTIFY, 0}}, "@Vantiglaze SetAlignment center", {{JUSTIFY, 1}}, REPAINT},
    {"SetAlignment with any other word", L, {{JUSTIFY, 2}}, "@Vantiglaze SetAlignment Middle", {{JUSTIFY, 1}}, REPAINT},
    {"SetAlignment with a blank after the word", L, {}, "@Vantiglaze SetAlignment Right ", {{JUSTIFY, 2}}, REPAINT},
    {"SetAlignment on the unfocused label", WindowLabelUnfocus, {{JUSTIFY, 0}}, "@Vantiglaze SetAlignment Right",
     {{JUSTIFY, 2}}, REPAINT, NULL, ON_THE_FOCUSED_LABEL("alignment"), L},

    /* Clone (the file operations' own tests have the rest) */
    {"Clone another element", H, {}, "@Vantiglaze Clone windowhandleunfocus",
     {{COLOR, recordColor(WindowHandleUnfocus)}}, AFTER_SHADOWS_RELAYOUT},
    {"Clone a name of no section or element", H, {}, "@Vantiglaze Clone Nowhere", {{COLOR, recordColor(H)}},
     NOTHING, NULL, "Vantiglaze -> Not a section or element to clone: Nowhere"},
    {"Clone the element onto itself", H, {}, "@Vantiglaze Clone WindowHandleFocus", {{COLOR, recordColor(H)}},
     NOTHING, NULL, "Vantiglaze -> window.handle.focus is selected: clone another element onto it"},

    /* element commands need a selection, SetHandleHeight too */
    {"ToggleBorder without a selection", NONE, {{BORDER, 0}}, "@Vantiglaze ToggleBorder", {{BORDER, 0}}, NOTHING, NULL,
     "Vantiglaze -> Select an element first: ToggleBorder"},
    {"SetColor1 without a selection", NONE, {}, "@Vantiglaze SetColor1 #ff8000", {{COLOR, recordColor(H)}}, NOTHING,
     NULL, "Vantiglaze -> Select an element first: SetColor1"},
    {"SetHandleHeight without a selection", NONE, {{HANDLE_HEIGHT, 5}}, "@Vantiglaze sethandleheight 9",
     {{HANDLE_HEIGHT, 5}}, NOTHING, NULL, "Vantiglaze -> Select an element first: sethandleheight"},
    {"Clone without a selection", NONE, {}, "@Vantiglaze Clone WindowHandleUnfocus", {{COLOR, recordColor(H)}}, NOTHING,
     NULL, "Vantiglaze -> Select an element first: Clone"},

    /* the glyph size needs none */
    {"SetGlyphSize 7", NONE, {{GLYPH_SIZE, 9}}, "@Vantiglaze SetGlyphSize 7", {{GLYPH_SIZE, 7}}, RELAYOUT, NULL, SEVEN},
    {"SetGlyphSize 9", H, {{GLYPH_SIZE, 7}}, "@Vantiglaze SetGlyphSize 9", {{GLYPH_SIZE, 9}}, RELAYOUT, NULL, NINE},
    {"SetGlyphSize 8 is 9", NONE, {{GLYPH_SIZE, 7}}, "@Vantiglaze SetGlyphSize 8", {{GLYPH_SIZE, 9}}, RELAYOUT, NULL, NINE},
    {"SetGlyphSize without a number", H, {{GLYPH_SIZE, 7}}, "@Vantiglaze setglyphsize", {{GLYPH_SIZE, 7}},
     NOTHING, NULL, "Vantiglaze -> Not a number: "},
};

// Runs commands against the real preview window, registered with the host in SetUp. Tests start
// from the records the base fixture provides, broadcast texts, and read back the records, the
// status texts or files. Message boxes that a test starts answering are released in TearDown.
class Commands : public EditingPreview {
protected:
    void SetUp() override
    {
        // The base must come first: listen registers the fixture's window, and without that
        // registration no broadcast would reach the interpreter.
        EditingPreview::SetUp();
        listen();
    }

    void TearDown() override
    {
        // A failed ASSERT leaves a test at once, past its own call to stop. Stopping here keeps
        // the automatic answers from reaching into the next test; the tests that already stopped
        // simply do so twice.
        stopAnsweringMessageBoxes();
        EditingPreview::TearDown();
    }

    /* Registered for the host's messages as the plugin registers its window. */
    void listen(void) { SendMessageA(GetBBWnd(), MSG_HOST_REGISTER, (WPARAM)window, (LPARAM)hostMessageList); }

    // Passes a terminated string, so it cannot deliver a text that lacks its terminator. The test
    // of the exact buffer limits sends its own pointer instead.
    void broadcast(const std::string& text) { hostBroadcast(text.c_str()); }

    /* The status texts but what they say of a face that is not installed,
     * which depends on the fonts of the machine (FontsNotInstalled has it). */
    std::vector<std::string> saidBesidesFonts(void)
    {
        // Two shapes of font remark have to go: one that is a status text by itself, which is
        // dropped, and one joined to another remark by a semicolon, of which the first part is
        // kept. The order of the remaining texts is unchanged.
        std::vector<std::string> said;
        for (std::string text : hostStatusTexts()) {
            // The 20 characters are the product prefix up to and including the opening quote.
            // "Vantiglaze -> Font height" would not match, since the quote is part of what is
            // compared.
            if (text.compare(0, 20, "Vantiglaze -> Font \"") == 0)
                continue;
            // With nu set from the unfocused label, a text such as "...changed on
            // window.label.focus; Font "nu" is not installed..." is cut back to "...changed on
            // window.label.focus", which is what the table expects.
            size_t font = text.find("; Font \"");
            said.push_back(font == std::string::npos ? text : text.substr(0, font));
        }
        return said;
    }
};

} // namespace

// Runs the rows one after the other through runCase and then checks what runCase is not told
// about: the font, the status texts and the selection. EXPECT rather than ASSERT lets the later
// rows run after one has failed.
TEST_F(Commands, EveryCommandOfTheTableDoesItsEditAndWhatFollowsIt)
{
    for (size_t i = 0; i < dimof(commandCases); i++) {
        const CommandCase& c = commandCases[i];
        // The index is added because rows are found by counting in a long table; the row's words
        // alone may resemble those of its neighbours.
        std::string name = std::string(c.name) + " (case " + std::to_string(i) + ")";
        ElementStyle* element = runCase(
            name, c.element, c.before,
            [&] {
                // Cleared inside the callback, directly before the broadcast, so that nothing said
                // while the case was being prepared counts as the command's answer.
                hostClearStatusTexts();
                broadcast(c.text);
            },
            c.after, c.follows, c.changed);
        // The font is compared outside the list of field values, as FieldValue rows hold numbers.
        // The NULL test skips rows that say nothing about it.
        if (c.font) {
            EXPECT_STREQ(c.font, element->font) << name;
        }
        // Built as a list of none or one, so the comparison also fails when a command says
        // something unexpected or says the right thing twice.
        std::vector<std::string> status;
        if (c.status)
            status.push_back(c.status);
        EXPECT_EQ(status, saidBesidesFonts()) << name;
        // No command of the table may change the selection, including those that write to another
        // record: after SetFont on the unfocused label, that label is still the selected one.
        EXPECT_EQ(c.element == NONE ? NULL : record(c.element), editorState.selected) << name
                                                                                        << ": the selection stays";
    }
}

namespace {

/* A command and its argument, the handle's or the label's record after it
 * and what the status bar said. The handle starts in its own colour with
 * its border on; the label's font height is 12. */
struct ValueCase {
    // Its spelling matters beyond the broadcast: the test looks for "olor" in it to tell colour
    // commands from number commands.
    const char* command;
    // Joined to the command with one blank, so an empty argument leaves a trailing blank, and "
    // 7" arrives with three blanks before the digit.
    const char* argument;
    // For a refused argument these are the starting values, such as a border width of 0 or a
    // handle height of 5.
    std::vector<FieldValue> after;
    // Here a status always means refusal, unlike in CommandCase: the test derives from it that
    // nothing follows. A row with a note about an unseen change would therefore be judged wrongly.
    const char* status; /* NULL: none */
};

const char* const NOT_A_COLOUR = "Vantiglaze -> Not a colour: ";
const char* const NOT_A_NUMBER = "Vantiglaze -> Not a number: ";

// Numbers are read first and checked for range afterwards. "-9999999999999" is a number, clamped,
// and refused as "Not a width" with the argument quoted as typed, while "px12" is "Not a number".
// "-0" reads as 0 and is accepted; "-4" leaves the same 0 in the record, and only the status and
// what follows tell the two apart. In "#F80" each digit is doubled, giving 255, 136, 0.
const ValueCase valueCases[] = {
    /* colours: the hex forms read here */
    {"SetColor1", "#ff8000", {{COLOR, ORANGE}}, NULL},
    {"SetColor1", "ff8000", {{COLOR, ORANGE}}, NULL},
    {"SetColor1", "0xFF8000", {{COLOR, ORANGE}}, NULL},
    {"setcolor1", "#FF8000", {{COLOR, ORANGE}}, NULL},
    {"SetColor1", "#fff", {{COLOR, RGB(255, 255, 255)}}, NULL},
    {"SetColor1", "#F80", {{COLOR, RGB(255, 136, 0)}}, NULL},
    {"SetColor4", "#010203", {{BORDER_COLOR, RGB(1, 2, 3)}}, NULL},
    /* colours: what a style file would give, read by the host */
    {"SetColor1", "red", {{COLOR, RGB(255, 0, 0)}}, NULL},
    {"SetColor1", "Dark Slate Gray", {{COLOR, RGB(47, 79, 79)}}, NULL},
    {"SetColor1", "rgb:ff/80/00", {{COLOR, ORANGE}}, NULL},
    {"SetColor4", "navy", {{BORDER_COLOR, RGB(0, 0, 128)}}, NULL},
    {"SetColor1", "black", {{COLOR, RGB(0, 0, 0)}}, NULL},
    /* no colour by any form: nothing changes */
    {"SetColor1", "", {{COLOR, recordColor(H)}}, "Vantiglaze -> Not a colour: "},
    {"SetColor1", "reddish", {{COLOR, recordColor(H)}}, "Vantiglaze -> Not a colour: reddish"},
    {"SetColor1", "#12345", {{COLOR, recordColor(H)}}, "Vantiglaze -> Not a colour: #12345"},
    {"SetColor1", "#ff80zz", {{COLOR, recordColor(H)}}, "Vantiglaze -> Not a colour: #ff80zz"},
    {"SetColor1", "#fffffffffff", {{COLOR, recordColor(H)}}, "Vantiglaze -> Not a colour: #fffffffffff"},
    {"SetColor1", "-1", {{COLOR, recordColor(H)}}, "Vantiglaze -> Not a colour: -1"},
    {"SetColor1", "orange #ff8000", {{COLOR, recordColor(H)}}, "Vantiglaze -> Not a colour: orange #ff8000"},
    {"SetColor4", "rgb:ff/80", {{BORDER_COLOR, 0}, {BORDER_WIDTH, 0}}, "Vantiglaze -> Not a colour: rgb:ff/80"},
    /* numbers */
    {"SetBorderWidth", "12px", {{BORDER_WIDTH, 12}}, NULL},
    {"SetBorderWidth", "  7", {{BORDER_WIDTH, 7}}, NULL},
    {"SetBorderWidth", "-4", {{BORDER_WIDTH, 0}}, "Vantiglaze -> Not a width: -4"},
    {"SetBorderWidth", "-0", {{BORDER_WIDTH, 0}}, NULL},
    {"SetBorderWidth", "9999999999999", {{BORDER_WIDTH, INT_MAX}}, NULL},
    {"SetBorderWidth", "-9999999999999", {{BORDER_WIDTH, 0}}, "Vantiglaze -> Not a width: -9999999999999"},
    {"SetMarginWidth", "-1px", {{MARGIN_WIDTH, 0}}, "Vantiglaze -> Not a margin: -1px"},
    {"SetHandleHeight", "-2", {{HANDLE_HEIGHT, 5}}, "Vantiglaze -> Not a handle height: -2"},
    {"SetFontHeight", "0", {{FONT_HEIGHT, 0}}, "Vantiglaze -> Not a font height: 0"},
    {"SetBorderWidth", "", {{BORDER_WIDTH, 0}}, "Vantiglaze -> Not a number: "},
    {"SetBorderWidth", "wide", {{BORDER_WIDTH, 0}}, "Vantiglaze -> Not a number: wide"},
    {"SetBorderWidth", "px12", {{BORDER_WIDTH, 0}}, "Vantiglaze -> Not a number: px12"},
    {"SetBorderWidth", "+-5", {{BORDER_WIDTH, 0}}, "Vantiglaze -> Not a number: +-5"},
    {"SetHandleHeight", "9 pixels", {{HANDLE_HEIGHT, 9}}, NULL},
    {"SetHandleHeight", "tall", {{HANDLE_HEIGHT, 5}}, "Vantiglaze -> Not a number: tall"},
    {"SetFontHeight", "x", {{FONT_HEIGHT, 0}}, "Vantiglaze -> Not a number: x"},
};

} // namespace

/* Each argument as a style file would give its value, or no change and
 * the reason; a value of no form leaves no step to undo. */
TEST_F(Commands, ArgumentsAreReadAsStyleFilesGiveThemOrNotAtAll)
{
    for (size_t i = 0; i < dimof(valueCases); i++) {
        const ValueCase& c = valueCases[i];
        // The text doubles as the case name, so a failure shows exactly what was broadcast.
        std::string text = std::string("@Vantiglaze ") + c.command + " " + c.argument;
        std::string name = text + " (case " + std::to_string(i) + ")";
        bool refused = c.status != NULL;
        // The first letter is left out because rows spell the word both SetColor1 and setcolor1,
        // and strstr minds the case.
        bool colour = strstr(c.command, "olor") != NULL;
        // A refusal is tested first, whatever the command. Otherwise a colour needs new shadows
        // and a repaint, while a size needs a new layout: "SetColor1 red" expects
        // AFTER_SHADOWS_REPAINT, "SetBorderWidth 12px" AFTER_RELAYOUT, and "SetBorderWidth wide"
        // AFTER_NOTHING.
        int follows = refused ? AFTER_NOTHING : colour ? AFTER_SHADOWS_REPAINT : AFTER_RELAYOUT;
        // The border is turned on because with it off the accepted widths and border colours would
        // add a note, and status means refusal here. The handle has no text, yet "SetFontHeight 0"
        // is answered with "Not a font height: 0": the value is judged before the element is.
        runCase(
            name, H, {{BORDER, 1}},
            [&] {
                hostClearStatusTexts();
                broadcast(text);
            },
            c.after, follows);
        std::vector<std::string> status;
        if (c.status)
            status.push_back(c.status);
        // Compared without the font filter, as no row sets a face and no remark about one can
        // appear.
        EXPECT_EQ(status, hostStatusTexts()) << name;
    }
}

namespace {

/* Select NAME: which element is selected before and after, and what the
 * status bar said. */
struct SelectCase {
    // The whole broadcast, prefix included, so that rows can vary the case of every word and the
    // blanks after the name.
    const char* text;
    int before; /* ElementId, or NONE */
    // Equal to before where the name is unknown: a wrong name leaves the selection alone. Only
    // Select with no name at all clears it.
    int after;
    // Always present, as Select answers in every case. The test also reads from it whether the
    // name was found.
    const char* status;
};

// Names match in any case but only as a whole: window.label is too short and
// window.label.focus.color too long, though each shares its beginning with a real element.
const SelectCase selectCases[] = {
    {"@Vantiglaze Select window.label.unfocus", NONE, WindowLabelUnfocus,
     "Vantiglaze -> Selected: window.label.unfocus"},
    {"@Vantiglaze Select WindowLabelUnfocus", H, WindowLabelUnfocus, "Vantiglaze -> Selected: window.label.unfocus"},
    {"@vantiglaze select WINDOW.BUTTON.PRESSED", NONE, WindowButtonPressed,
     "Vantiglaze -> Selected: window.button.pressed"},
    {"@Vantiglaze Select windowgripfocus  ", NONE, WindowGripFocus, "Vantiglaze -> Selected: window.grip.focus"},
    {"@Vantiglaze Select window.handle.focus", H, H, "Vantiglaze -> Selected: window.handle.focus"},
    {"@Vantiglaze Select", H, NONE, "Vantiglaze -> Nothing selected"},
    {"@Vantiglaze Select window.label", H, H, "Vantiglaze -> Unknown element: window.label"},
    {"@Vantiglaze Select menu.frame", NONE, NONE, "Vantiglaze -> Unknown element: menu.frame"},
    {"@Vantiglaze Select window.label.focus.color", L, L, "Vantiglaze -> Unknown element: window.label.focus.color"},
};

} // namespace

/* Select picks an element as a click does: the keys and element commands
 * edit it from then on. */
TEST_F(Commands, SelectTakesAnElementByItsKeyPrefixOrItsCloneWord)
{
    for (size_t i = 0; i < dimof(selectCases); i++) {
        const SelectCase& c = selectCases[i];
        std::string name = std::string(c.text) + " (case " + std::to_string(i) + ")";
        // Set directly rather than by a command, so that a row does not depend on what the
        // previous one selected.
        editorState.selected = c.before == NONE ? NULL : record(c.before);
        // A mark to be wiped: a Select that succeeds must reset the hit area to HIT_NONE, and one
        // that fails must leave this value in place.
        editorState.hitArea = HIT_FOCUSED_HANDLE;
        hostClearStatusTexts();
        broadcast(c.text);
        EXPECT_EQ(c.after == NONE ? NULL : record(c.after), editorState.selected) << name;
        EXPECT_EQ(std::vector<std::string>({c.status}), hostStatusTexts()) << name;
        // Select with no name counts as a success too: it clears the selection and its text is
        // "Nothing selected", so HIT_NONE is expected there.
        bool selects = strstr(c.status, "Unknown element") == NULL;
        EXPECT_EQ(selects ? HIT_NONE : HIT_FOCUSED_HANDLE, editorState.hitArea) << name;
    }
    // The unfocused title has not been selected by any row above, so the colour can only arrive in
    // its record if the edit really uses the new selection.
    broadcast("@Vantiglaze Select WindowTitleUnfocus");
    broadcast("@Vantiglaze SetColor1 #123456");
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), record(WindowTitleUnfocus)->color) << "the selected element is edited";
}

/* What a command or key cannot do changes nothing, so it is no step of the
 * undo history: the undo after it undoes the edit before it. A change made
 * where it does not show is a step like any other, undone in its turn. */
TEST_F(Commands, OnlyWhatChangesTheRecordIsAStepToUndo)
{
    // Points at the live record, not a copy: the edits and undos below are seen through it, and
    // values to compare with later have to be copied out first.
    ElementStyle* handle = record(H);
    editorState.selected = handle;
    // The second half relies on the border being off: only then does SetBorderWidth give the note
    // that is counted there.
    ASSERT_FALSE(handle->border);
    COLORREF start = handle->color;
    // The one real edit of the first half. The undo after all the refusals has to land on this
    // step.
    broadcast("@Vantiglaze SetColor1 #102030");
    ASSERT_EQ(RGB(0x10, 0x20, 0x30), handle->color);
    hostClearStatusTexts();
    // Each of these fails in its own way: an unreadable colour, an unreadable number, an unknown
    // appearance, a slot that does not exist, an unknown word, and a clone of the selected element
    // onto itself.
    for (const char* text : {"@Vantiglaze SetColor1 reddish", "@Vantiglaze SetBorderWidth wide",
                             "@Vantiglaze SetAppearance Gradient", "@Vantiglaze SetColor5 #ffffff",
                             "@Vantiglaze Frobnicate", "@Vantiglaze Clone WindowHandleFocus"})
        broadcast(text);
    // The same rule for keys. The six broadcasts give one text each, so these three keys together
    // account for the other two of the eight.
    type("4nf");
    EXPECT_EQ(8u, hostStatusTexts().size()) << "each said why";
    // Had any refusal recorded a step, this undo would take back that empty step and the colour
    // would still be #102030.
    broadcast("@Vantiglaze Undo");
    EXPECT_EQ(start, handle->color) << "the undo took back the colour";
    hostClearStatusTexts();
    // A second undo finds an empty history, which shows that the colour was the only step and not
    // merely the latest.
    broadcast("@Vantiglaze Undo");
    EXPECT_EQ(start, handle->color);
    EXPECT_EQ(std::vector<std::string>({"Vantiglaze -> Nothing to undo"}), hostStatusTexts());

    /* The border is off and the handle has no margin in the layout: each
     * change is made, says so, and is undone on its own. It draws no text,
     * and has no font to set: that says so and is no step. */
    int width = handle->borderWidth, margin = handle->marginWidth;
    // Copied into a string, as the record's own text is what the command might overwrite.
    std::string font = handle->font;
    hostClearStatusTexts();
    broadcast("@Vantiglaze SetBorderWidth 4");
    broadcast("@Vantiglaze SetMarginWidth 3");
    broadcast("@Vantiglaze SetFont Verdana");
    // One text for each command: the border is off, the layout takes no margin from a handle, and
    // a handle has no text. Only the first two changed anything.
    EXPECT_EQ(3u, hostStatusTexts().size());
    EXPECT_EQ(4, handle->borderWidth);
    EXPECT_EQ(3, handle->marginWidth);
    EXPECT_EQ(font, handle->font);
    // SetFont left no step, so the newest one is the margin. The width must still be 4 here, which
    // shows that the two changes were not merged into one step.
    broadcast("@Vantiglaze Undo");
    EXPECT_EQ(margin, handle->marginWidth);
    EXPECT_EQ(4, handle->borderWidth);
    // The older of the two steps goes last, and the width is back at its value from before both
    // commands.
    broadcast("@Vantiglaze Undo");
    EXPECT_EQ(width, handle->borderWidth);
}

namespace {

/* Columns of a rectangle, counted from its left edge. */
RECT columns(const RECT& rect, int from, int to)
{
    // The right edge lies outside the rectangle, as is usual for RECT, so columns(r, 2, 3) is
    // exactly one column, the third, over the full height.
    return RECT{rect.left + from, rect.top, rect.left + to, rect.bottom};
}

} // namespace

/* A change the handle does not show leaves its pixels as they were; doing
 * what the note says would show it (a key or a command) then shows it, as
 * the change was kept. */
TEST_F(Commands, WhatTheNoteSaysWouldShowAChangeShowsIt)
{
    // The same colour as the #ee2299 written in the commands below. The two have to be changed
    // together, since the pixels are counted by exact match with this value.
    const COLORREF SET = RGB(0xee, 0x22, 0x99);
    struct {
        const char* name;
        // Prepares the record directly, without a command, so that it leaves no status text and
        // the one note counted later belongs to the change.
        std::function<void(ElementStyle*)> look;
        const char* change;
        // Told apart by the first character: a text beginning with an at sign is broadcast,
        // anything else is typed as keys.
        const char* shows;                      /* a broadcast, or keys */
        // Picks pixels that hold the colour only if the kept change is fully used. A horizontal
        // gradient reaches its second colour in the last column, and the third column from the
        // left belongs to the border only when the width of 3 was kept.
        std::function<RECT(const RECT&)> where; /* of the handle's rectangle: the pixels in SET afterwards */
    } cases[] = {
        {"a second colour on a solid element", [](ElementStyle* e) {}, "@Vantiglaze SetColor2 #ee2299",
         "@Vantiglaze SetAppearance Horizontal",
         [](const RECT& r) { return columns(r, r.right - r.left - 1, r.right - r.left); }},
        {"a colour on a parent-relative element", makeParentRelative, "@Vantiglaze SetColor1 #ee2299", "t",
         [](const RECT& r) { return r; }},
        {"a border colour with the border off", [](ElementStyle* e) { e->borderWidth = 0; },
         "@Vantiglaze SetColor4 #ee2299", "o", [](const RECT& r) { return columns(r, 0, 1); }},
        {"a border width with the border off", [](ElementStyle* e) { e->borderColor = RGB(0xee, 0x22, 0x99); },
         "@Vantiglaze SetBorderWidth 3", "@Vantiglaze ToggleBorder", [](const RECT& r) { return columns(r, 2, 3); }},
    };
    // Filled in by shownPixels with the size of the picture; the comparison below uses the pixels
    // alone.
    int pictureWidth = 0, pictureHeight = 0;
    for (const auto& c : cases) {
        resetCase();
        ElementStyle* handle = record(H);
        c.look(handle);
        // Brings the window up to date with the record that look has just changed. Otherwise the
        // picture taken next would be out of date, and the change would be blamed for the
        // difference.
        applyLayout();
        editorState.selected = handle;
        // Taken before the command, as the reference for a change that must not be visible.
        std::vector<unsigned int> before = shownPixels(window, &pictureWidth, &pictureHeight);
        hostClearStatusTexts();
        broadcast(c.change);
        EXPECT_EQ(1u, hostStatusTexts().size()) << c.name << ": the note";
        // Compared with == inside EXPECT_TRUE, so a failure prints the case name and not two
        // complete pictures.
        EXPECT_TRUE(before == shownPixels(window, &pictureWidth, &pictureHeight)) << c.name << ": the picture changed";
        if (c.shows[0] == '@')
            broadcast(c.shows);
        else
            type(c.shows);
        // The geometry is asked for only now, because turning the border on causes a new layout
        // and a rectangle fetched earlier could be out of date.
        RECT shown = c.where(geometry().handleRect[PREVIEW_FOCUSED]);
        // Width times height is the number of pixels in the area, so every one of them has to be
        // in the colour, not just some.
        EXPECT_EQ((shown.right - shown.left) * (shown.bottom - shown.top), pixelsOf(SET, shown)) << c.name;
    }
}

/* A colour the host reads is asked through a file of the plugin's own,
 * which is gone afterwards; the style and the settings file are never
 * written. */
TEST_F(Commands, AColourReadByTheHostTouchesNoFileOfTheUser)
{
    // A style file in the fixture's folder that stands for the user's own. It is made the current
    // style, so that a plugin that asked the host through the current style would be caught by the
    // comparison of bytes.
    std::string style = folder + "user.style";
    const std::string styleBytes = "menu.frame: Flat Solid\r\nwindow.handle.focus: Flat Solid\r\n"
                                   "window.handle.focus.color: #102030\r\n";
    ASSERT_TRUE(writeFileBytes(style, styleBytes));
    ASSERT_TRUE(setCurrentStylePath(style.c_str()));
    // Loads the file before the baseline of the settings is read, so that the comparison covers
    // only what the three colour commands do.
    loadStyle();
    applyLayout();
    std::string settingsBefore;
    // ASSERT, because an unreadable file would leave both texts empty and the comparison at the
    // end would then mean nothing.
    ASSERT_TRUE(readFileBytes(settingsPath(), &settingsBefore));
    editorState.selected = record(H);

    // A name, a text the host cannot read and an rgb: form. None is a hex form, so each has to go
    // to the host, and the refused one must clean up after itself just as the others do.
    for (const char* text : {"@Vantiglaze SetColor1 tomato", "@Vantiglaze SetColor1 no such colour",
                             "@Vantiglaze SetColor1 rgb:10/20/30"})
        broadcast(text);
    // The last command decides: the unreadable text before it must not have left a colour of its
    // own, and the tomato of the first must be replaced.
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), record(H)->color);

    std::string bytes;
    ASSERT_TRUE(readFileBytes(style, &bytes));
    // Compared byte for byte, line ends included, so that even a rewrite with the same meaning
    // would be noticed.
    EXPECT_EQ(styleBytes, bytes);
    ASSERT_TRUE(readFileBytes(settingsPath(), &bytes));
    EXPECT_EQ(settingsBefore, bytes);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(colourProbePath().c_str())) << "the probe is left behind";
}

namespace {

// Called by the platform once for each font it lists. The last parameter carries the address of
// the caller's vector, which has to outlive the enumeration.
int CALLBACK rememberFamily(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD type, LPARAM names)
{
    ((std::vector<std::string>*)names)->push_back(font->lfFaceName);
    // A value other than 0 asks for the next font; 0 would end the listing after the first.
    return 1;
}

/* The font families the machine has, as the platform lists them. */
std::vector<std::string> installedFamilies(void)
{
    // The device context of the whole screen. It is borrowed and must be given back with
    // ReleaseDC, as happens below once the listing is done.
    HDC screen = GetDC(NULL);
    LOGFONTA query = {};
    // The zeroed structure alone would ask for ANSI_CHARSET, as that constant is 0, and families
    // without that character set would be missing from the list.
    query.lfCharSet = DEFAULT_CHARSET;
    std::vector<std::string> names;
    // The callback runs within this call, so handing it the address of a local vector is sound:
    // names is complete when the call returns.
    EnumFontFamiliesExA(screen, &query, rememberFamily, (LPARAM)&names, 0);
    ReleaseDC(NULL, screen);
    return names;
}

// Compares without regard to case, as the platform does when it looks up a face. An exact
// comparison would call the lower-case spelling used below a missing font.
bool listed(const std::vector<std::string>& families, const std::string& face)
{
    for (const std::string& family : families)
        if (equalsIgnoringCase(family.c_str(), face.c_str()))
            return true;
    return false;
}

} // namespace

/* A face the machine has is set without a word, in any case; one it lacks
 * is set too, and the status text names the face the labels show instead:
 * one the machine has. */
TEST_F(Commands, AFaceThatIsNotInstalledIsNamedWithTheFaceShownInstead)
{
    std::vector<std::string> families = installedFamilies();
    // Prefers a known family and falls back to the first one listed, so that the test does not
    // depend on one particular font.
    std::string present = listed(families, "DejaVu Sans") ? "DejaVu Sans" : families.empty() ? "" : families[0];
    // The empty test comes first so that present[0] is read only when there is a character. A
    // family whose name begins with an at sign is the platform's variant for vertical text and no
    // fair sample.
    ASSERT_FALSE(present.empty() || present[0] == '@') << "no font family to test with";
    ElementStyle* label = record(L);
    editorState.selected = label;
    std::string lower = present;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a char above 127 may have.
    for (char& c : lower)
        c = (char)tolower((unsigned char)c);
    for (const std::string& face : {present, lower}) {
        hostClearStatusTexts();
        broadcast("@Vantiglaze SetFont " + face);
        // The record keeps the face as it was typed: with the lower-case spelling the label's font
        // is lower case too, not corrected to the machine's own spelling.
        EXPECT_EQ(face, label->font);
        // The text after << is evaluated only if the expectation fails, that is, when there is at
        // least one status text, so index 0 exists whenever it is read.
        EXPECT_TRUE(hostStatusTexts().empty()) << face << ": " << hostStatusTexts()[0];
    }

    /* With the unfocused label selected, what is said of the face follows
     * what is said of where it was set. */
    const std::string unfocused = ON_THE_FOCUSED_LABEL("font") "; ";
    // Each way sets a face that the machine is expected to lack: two by command, two by key. face
    // is what the record must hold afterwards, and before is what the status says ahead of the
    // font remark, empty where the remark stands alone. The rows share one label and run in this
    // order.
    struct { const char* name; std::function<void(void)> set; const char* face; std::string before; } ways[] = {
        {"SetFont", [&] { broadcast("@Vantiglaze SetFont No Such Face"); }, "No Such Face", ""},
        {"SetPresetFont", [&] { broadcast("@Vantiglaze SetPresetFont glisp"); }, "glisp", ""},
        {"the preset key", [&] { type("f"); }, "glisp-bold", ""},
        {"the preset key on the unfocused label", [&] {
             // Only the selection moves to the unfocused label. The font is still read from label,
             // the focused one, since that is where the key sets it.
             editorState.selected = record(WindowLabelUnfocus);
             type("F");
         }, "lime", unfocused},
    };
    for (const auto& way : ways) {
        // Stops the test rather than letting it fail in a misleading way: if the machine had the
        // face, no remark would be due.
        ASSERT_FALSE(listed(families, way.face)) << "the test needs a face the machine lacks: " << way.face;
        hostClearStatusTexts();
        way.set();
        EXPECT_EQ(way.face, std::string(label->font)) << way.name << ": the face is set all the same";
        ASSERT_EQ(1u, hostStatusTexts().size()) << way.name;
        const std::string& said = hostStatusTexts()[0];
        // Where before is not empty it already begins with the product prefix, so the prefix is
        // added only for the others. For the command that sets glisp the result is: Vantiglaze ->
        // Font "glisp" is not installed: the label shows ", ending in an open quote.
        std::string start = (way.before.empty() ? std::string("Vantiglaze -> ") : way.before) + "Font \"" + way.face +
                            "\" is not installed: the label shows \"";
        // ASSERT, since the name is cut out by position below and that only works if the text has
        // exactly this beginning.
        ASSERT_EQ(0, said.compare(0, start.size(), start)) << way.name << ": " << said;
        ASSERT_EQ('"', said.back()) << said;
        // What lies between the open quote at the end of start and the closing quote: the total
        // length less that of start, less 1 for the last character.
        std::string shown = said.substr(start.size(), said.size() - start.size() - 1);
        // The name shown instead depends on the machine, so it is not compared with a fixed one;
        // it only has to be a family that the platform lists.
        EXPECT_TRUE(listed(families, shown)) << way.name << ": the label shows \"" << shown << "\", no family the machine has";
    }
}

/* The face name is cut to what a font name holds. */
TEST_F(Commands, AFontNameIsCutTo127Characters)
{
    editorState.selected = record(L);
    // All one letter, so that any cut of the right length compares equal and only the length is
    // tested.
    std::string face(200, 'f');
    broadcast("@Vantiglaze SetFont " + face);
    EXPECT_EQ(face.substr(0, 127), record(L)->font);
    // One character more than fits, against 200 above: the smallest excess must be cut as well,
    // and the preset command has to keep the same limit as SetFont.
    broadcast("@Vantiglaze SetPresetFont " + face.substr(0, 128));
    EXPECT_EQ(face.substr(0, 127), record(L)->font);
}

/* The shell cuts a broadcast to the 4095 characters its buffer holds; the
 * interpreter sees no more than that, and its buffers are never overrun. */
TEST_F(Commands, ATextOf4096BytesOrMoreIsCutNotOverrun)
{
    ElementStyle* handle = record(H);
    editorState.selected = handle;
    handle->border = true;

    /* The number's digits cross the cut: what comes before it is read. */
    std::string prefix = "@Vantiglaze SetBorderWidth ";
    // The prefix has 27 characters and 4066 zeros follow, which makes 4093. The first two digits
    // of "1234" fill places 4094 and 4095 and the other two lie past the cut. Leading zeros do not
    // count, so the width read is 12.
    std::string text = prefix + std::string(4095 - prefix.size() - 2, '0') + "1234";
    ASSERT_EQ(4097u, text.size());
    broadcast(text);
    EXPECT_EQ(12, handle->borderWidth) << "only \"12\" lay before the cut";

    /* A word that lies past the cut is not seen at all. */
    handle->border = false;
    // The prefix and the blanks already take 4101 characters, more than the 4095 that arrive, so
    // the word is gone entirely. With 4000 blanks, as below, the text ends at 4023 and is
    // complete.
    broadcast("@Vantiglaze" + std::string(4090, ' ') + "ToggleBorder");
    EXPECT_FALSE(handle->border);
    broadcast("@Vantiglaze" + std::string(4000, ' ') + "ToggleBorder");
    EXPECT_TRUE(handle->border) << "within the buffer it is";

    /* A first token that fills the whole buffer, and a text three times it. */
    broadcast("@Vantiglaze" + std::string(5000, 'x') + " ToggleBorder");
    // The first word is not the prefix but a longer one that begins with it, and ToggleBorder lies
    // beyond the cut. Either reason is enough for the border to stay on.
    EXPECT_TRUE(handle->border) << "the word was cut off";
    editorState.selected = record(L);
    broadcast("@Vantiglaze SetFont " + std::string(12000, 'y'));
    // Two cuts in a row: the broadcast is cut to 4095 characters, and the face that remains is cut
    // to the 127 that a font name holds.
    EXPECT_EQ(std::string(127, 'y'), record(L)->font);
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
    handle->border = true;
    // One byte more than TEXT_SIZE, as the longest case places 4096 bytes and a terminator after
    // them.
    GuardedText guarded(TEXT_SIZE + 1);
    /* length bytes, the last of them the number's one digit that is not 0. */
    auto numberOfLength = [](size_t length) {
        // As only the last byte is not 0, the width tells whether that byte was read: 7 if it was,
        // 0 if the cut took it and only zeros are left.
        std::string prefix = "@Vantiglaze SetBorderWidth ";
        return prefix + std::string(length - prefix.size() - 1, '0') + "7";
    };
    struct {
        const char* name;
        std::string bytes;
        // False puts no terminator after the bytes, so the reader has to stop by its own count;
        // reading on would leave the guarded memory.
        bool terminated;
        // In the case with an 8 after the 7, the width must be 7. Reading one byte too many would
        // give 78.
        int width;
    } texts[] = {
        {"4094 bytes", numberOfLength(TEXT_SIZE - 2), true, 7},
        {"4095 bytes", numberOfLength(TEXT_SIZE - 1), true, 7},
        {"4096 bytes", numberOfLength(TEXT_SIZE), true, 0},
        {"4096 bytes without a terminator, the last cut", numberOfLength(TEXT_SIZE - 1) + "8", false, 7},
        {"4096 bytes without a terminator", numberOfLength(TEXT_SIZE), false, 0},
    };
    for (const auto& t : texts) {
        // A value that no case expects, so a command that was not carried out at all cannot pass
        // for one that read 0 or 7.
        handle->borderWidth = 99;
        // Sent straight to the registered window with the guarded pointer. Through hostBroadcast
        // the text would first be cut to the host's own buffer, and the limits of the plugin's
        // reading would not be reached.
        hostSendToRegistered(MSG_HOST_BROADCAST, (LPARAM)guarded.place(t.bytes, t.terminated));
        EXPECT_EQ(t.width, handle->borderWidth) << t.name;
    }

    ElementStyle* label = record(L);
    editorState.selected = label;
    // Two lengths that fit and two that do not: 126 and 127 characters are kept whole, 128 and 129
    // both become 127. The cast gives the list a single type, which the loop over a braced list
    // requires.
    for (int length : {FONT_NAME_SIZE - 2, FONT_NAME_SIZE - 1, (int)FONT_NAME_SIZE, FONT_NAME_SIZE + 1}) {
        std::string face((size_t)length, 'g');
        hostSendToRegistered(MSG_HOST_BROADCAST, (LPARAM)guarded.place("@Vantiglaze SetFont " + face, true));
        // substr returns the whole string when it is shorter than the count, so one expression
        // serves for the lengths on both sides of the limit.
        EXPECT_EQ(face.substr(0, FONT_NAME_SIZE - 1), label->font) << length << " characters";
    }
}

/* The global commands run with and without a selection; each toggle says
 * what it did. */
TEST_F(Commands, TheWindowTogglesRunWhetherOrNotAnElementIsSelected)
{
    // Each row names the setting by a pointer to member, so that one loop can read whichever flag
    // its command turns. on and off are the texts for the state after the command, not before it.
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
        // Read from the settings and not assumed, so the test works whichever way each flag
        // starts.
        bool start = pluginSettings.*toggles[i].flag;
        // Each command runs twice, first without and then with a selection, which also brings
        // every flag back to where it began. The cast on NULL gives both entries of the list one
        // type.
        for (ElementStyle* selected : {(ElementStyle*)NULL, record(H)}) {
            editorState.selected = selected;
            hostClearStatusTexts();
            broadcast(toggles[i].text);
            bool now = pluginSettings.*toggles[i].flag;
            EXPECT_NE(start, now) << "case " << i << (selected ? " with a selection" : " without one");
            // Chosen by the new state of the flag: if ToggleShaded turned shaded on, the text must
            // be "Window shaded!".
            std::vector<std::string> said = {now ? toggles[i].on : toggles[i].off};
            EXPECT_EQ(said, hostStatusTexts()) << "case " << i;
            // The second run has to turn the flag away from where the first one left it, not from
            // where the test found it.
            start = now;
        }
    }
    // ToggleWindow is the last row and has run twice, so the window must be visible again, on the
    // screen and not just in the setting.
    EXPECT_TRUE(IsWindowVisible(window)) << "hidden and shown again";
}

// The answering must be in place before the command is sent, as a message box would otherwise wait
// for a user. The number of boxes is asserted before the first is read, so a box that never came
// fails the test without an access past the end.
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
    // The steps build on each other: Revert needs the file written here, save changes it, and
    // SaveAs makes another file current. A step moved elsewhere would meet a different file or
    // different records.
    std::string style = folder + "commands.style";
    ASSERT_TRUE(writeFileBytes(style, "menu.frame: Flat Solid\r\nwindow.handle.focus: Flat Solid\r\n"
                                      "window.handle.focus.color: #102030\r\n"));
    ASSERT_TRUE(setCurrentStylePath(style.c_str()));
    loadStyle();
    applyLayout();
    // Stays NULL through all four commands, which shows that none of them asks for an element
    // first.
    editorState.selected = NULL;

    /* Revert reads the file again. */
    record(H)->color = RGB(1, 2, 3);
    // The answer stays in force for Revert and for the save after it; SaveAs is given its own
    // because it needs a file name as well.
    startAnsweringMessageBoxes(IDYES);
    broadcast("@Vantiglaze Revert");
    // The record was set to RGB(1, 2, 3) in memory only, so #102030 can only have come from
    // reading the file again.
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), record(H)->color);

    /* Save writes the edited records. */
    record(H)->color = RGB(0xab, 0xcd, 0xef);
    broadcast("@Vantiglaze save");
    std::string bytes;
    ASSERT_TRUE(readFileBytes(style, &bytes));
    // The three bytes 0xab, 0xcd and 0xef are written as lower-case digits after a hash, so the
    // search must use that form.
    EXPECT_NE(std::string::npos, bytes.find("window.handle.focus.color: #abcdef")) << bytes;

    /* Save as writes another file, which becomes the current one. */
    std::string other = folder + "other.style";
    // Supplies both the answer to the question and the path that the file dialog is to return.
    startAnsweringSaveAs(IDYES, other);
    broadcast("@Vantiglaze SaveAs");
    // Checked before the file is read: the new path has to become the current one, or a later save
    // would go to the old file.
    EXPECT_STREQ(other.c_str(), currentStylePath);
    ASSERT_TRUE(readFileBytes(other, &bytes));
    EXPECT_NE(std::string::npos, bytes.find("window.handle.focus.color: #abcdef")) << bytes;

    /* Reconfigure asks the host, which reconfigures later. */
    startAnsweringMessageBoxes(IDYES);
    // Empties the log so that an entry for a reconfigure can only come from the command that
    // follows.
    hostLogClear();
    broadcast("@Vantiglaze Reconfigure");
    // The host acts on the request only when its message is handled, so the queue has to be
    // emptied before the log is read. The answers are still active meanwhile, in case a box opens
    // during this.
    pumpMessages();
    stopAnsweringMessageBoxes();
    std::vector<std::string> captions;
    for (const MessageBoxRecord& box : answeredMessageBoxes())
        captions.push_back(box.caption);
    // Comparing the complete list demands exactly one box with this caption; a second question
    // would make it fail as surely as a missing one.
    EXPECT_EQ(std::vector<std::string>({PLUGIN_CAPTION}), captions);
    EXPECT_FALSE(logLinesStartingWith({"reconfigure"}).empty());
}
