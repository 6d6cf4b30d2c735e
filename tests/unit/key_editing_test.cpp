/* Single keys on the real preview window: WM_CHAR messages edit the
 * selected record, and each key is followed by what its verb answers:
 * nothing, a repaint, new shadows and a repaint, or a relayout; with a
 * status text where the change does not show on the element, or where it
 * cannot be done and nothing changes. What followed is
 * read from the window itself: a relayout picks up a layout input changed
 * behind its back, a repaint leaves the window invalid, new shadows replace
 * a poisoned shadow colour. */
#include <gtest/gtest.h>

#include "unit/editing_fixture.h"

using namespace editing_test;

namespace {

// One row of the table: the fields before, the keys typed, the fields after, what follows and what
// is said. The rows initialize by position, so a member added or moved here has to be added or
// moved in the rows too. The one member with a default stands last, which lets a row leave it out.
struct KeyCase {
    const char* name;
    // An id rather than a record pointer, so that NONE can stand for no selection. With NONE a key
    // changes nothing, not even the slot, and is named in the status text.
    int element;       /* ElementId selected, or NONE */
    // Matters to t on Pyramid: with the title's own hit area the texture goes straight to Solid,
    // with 0 it goes to parent-relative first. The cycle of a pressed title is therefore nine keys
    // long instead of ten.
    int hitArea;       /* of the last press */
    // Slot 4 takes it over when a bordered element has width 0: a default of 3 gives 3, and a
    // default of 0 still gives 1. A width of the element's own, 2 or even -1, stays.
    int defaultBorder; /* the style's default border width */
    // Editor state and record fields share one list: SLOT and CHANNEL choose what the keys work
    // on, the rest belong to the selected record.
    std::vector<FieldValue> before;
    // Typed in order, each key acting on what the one before left. In "3g+" the 3 chooses the text
    // colour, g the green channel, and + then turns RGB(10, 20, 30) into RGB(10, 36, 30).
    const char* keys;
    // The steps behind the expected colours: * and / move all channels by 8, + and - move the
    // chosen one by 16 modulo 256. So + takes red 250 to 266, which is 10, while * takes 250 to 0
    // and / stops at 0. C with green turns RGB(16, 32, 48) into RGB(8, 48, 56): 16 more on the
    // channel, 8 less on the one before, 8 more on the one after. Without a channel C counts as
    // blue.
    std::vector<FieldValue> after;
    // A border toggle asks for a relayout because border widths enter the layout; a new bevel or
    // interlace leaves every rectangle where it is and needs a repaint alone.
    int follows;       /* Redraw flags */
    // Left out where the keys are silent. The empty default then demands that nothing is said; it
    // does not skip the check.
    std::vector<std::string> said = {}; /* the status texts, in order */
};

// The handle has neither text nor glyphs, so it serves the rows on fill, bevel and border, and
// slot 3 on it earns a status text.
const int H = WindowHandleFocus;
// The button carries glyphs but no text: slot 3 edits it silently, while f is refused with the
// advice to select a label.
const int B = WindowButtonFocus;
// The follow-up of the keys that change a colour or the texture: the shadow colours have to be
// made anew before the repaint uses them.
const int SHADOWS = AFTER_SHADOWS_REPAINT;
// Covers two kinds of key: those that choose a slot or a channel without touching the record, and
// those that are refused. The status text, empty or not, tells the two apart.
const int NOTHING = AFTER_NOTHING;

/* What the keys say where their change does not show on a parent-relative
 * handle. */
const char* const HANDLE_CHANGE_UNSEEN =
    "Vantiglaze -> window.handle.focus is parent-relative: the change shows once it has a texture (t, SetAppearance)";
// What n makes of black: the rows that start a colour at 0 expect 255 - 0 in all three channels.
const COLORREF WHITE = RGB(255, 255, 255);

/* The records start solid, flat, Bevel1, without a border, each in its own
 * colour (render_fixture.h). Colours (R, G, B) and the examples of the
 * colour arithmetic. */
const KeyCase keyCases[] = {
    {"a slot key without a selection", NONE, 0, 1, {}, "1", {{SLOT, 0}}, NOTHING,
     {"Vantiglaze -> Select an element first: 1"}},
    {"any key without a selection", NONE, 0, 1, {}, "tno+ \x1b", {{SLOT, 0}}, NOTHING,
     {"Vantiglaze -> Select an element first: t", "Vantiglaze -> Select an element first: n",
      "Vantiglaze -> Select an element first: o", "Vantiglaze -> Select an element first: +",
      "Vantiglaze -> Select an element first: Space", "Vantiglaze -> Select an element first: Esc"}},
    {"slot keys", H, 0, 1, {}, "3", {{SLOT, 3}}, NOTHING},
    {"the last slot key counts", H, 0, 1, {}, "3241", {{SLOT, 1}}, NOTHING},
    {"channel keys", H, 0, 1, {}, "g", {{CHANNEL, 2}}, NOTHING},
    {"channel keys in turn", H, 0, 1, {}, "rbr", {{CHANNEL, 1}}, NOTHING},
    {"upper-case R is no channel key", H, 0, 1, {{CHANNEL, 0}, {COLOR, RGB(1, 2, 3)}}, "R",
     {{CHANNEL, 0}, {COLOR, RGB(1, 2, 3)}}, NOTHING, {"Vantiglaze -> Not an editing key: R"}},
    {"* brightens and wraps to black", H, 0, 1, {{COLOR, RGB(250, 10, 247)}}, "*", {{COLOR, RGB(0, 18, 255)}}, SHADOWS},
    {"/ darkens down to black", H, 0, 1, {{COLOR, RGB(8, 9, 0)}}, "/", {{COLOR, RGB(0, 1, 0)}}, SHADOWS},
    {"+ on red wraps", H, 0, 1, {{CHANNEL, 1}, {COLOR, RGB(250, 0, 0)}}, "+", {{COLOR, RGB(10, 0, 0)}}, SHADOWS},
    {"+ without a channel says to choose one", H, 0, 1, {{CHANNEL, 0}, {COLOR, RGB(250, 0, 0)}}, "+-",
     {{COLOR, RGB(250, 0, 0)}}, NOTHING,
     {"Vantiglaze -> Choose a channel first: r, g or b", "Vantiglaze -> Choose a channel first: r, g or b"}},
    {"- on green wraps", H, 0, 1, {{CHANNEL, 2}, {COLOR, RGB(0, 5, 0)}}, "-", {{COLOR, RGB(0, 245, 0)}}, SHADOWS},
    {"- on blue", H, 0, 1, {{CHANNEL, 3}, {COLOR, RGB(7, 8, 200)}}, "-", {{COLOR, RGB(7, 8, 184)}}, SHADOWS},
    {"C with green", H, 0, 1, {{CHANNEL, 2}, {COLOR, RGB(16, 32, 48)}}, "C", {{COLOR, RGB(8, 48, 56)}}, SHADOWS},
    {"C without a channel", H, 0, 1, {{CHANNEL, 0}, {COLOR, RGB(0, 0, 0)}}, "C", {{COLOR, RGB(8, 248, 16)}}, SHADOWS},
    {"c with red", H, 0, 1, {{CHANNEL, 1}, {COLOR, RGB(0, 0, 0)}}, "c", {{COLOR, RGB(16, 8, 248)}}, SHADOWS},
    {"c with blue", H, 0, 1, {{CHANNEL, 3}, {COLOR, RGB(250, 4, 250)}}, "c", {{COLOR, RGB(2, 252, 10)}}, SHADOWS},
    {"N inverts", H, 0, 1, {{COLOR, RGB(255, 0, 16)}}, "N", {{COLOR, RGB(0, 255, 239)}}, SHADOWS},
    {"n inverts", H, 0, 1, {{COLOR, RGB(1, 2, 3)}}, "n", {{COLOR, RGB(254, 253, 252)}}, SHADOWS},
    {"a character of no key changes nothing and says so", H, 0, 1, {{COLOR, RGB(1, 2, 3)}}, "?\r\x01",
     {{COLOR, RGB(1, 2, 3)}}, NOTHING,
     {"Vantiglaze -> Not an editing key: ?", "Vantiglaze -> Not an editing key: Enter",
      "Vantiglaze -> Not an editing key: Ctrl+A"}},
    {"slot 1 edits the colour", H, 0, 1, {{SLOT, 1}, {COLOR, RGB(0, 0, 0)}, {COLOR_TO, RGB(5, 5, 5)}}, "n",
     {{COLOR, RGB(255, 255, 255)}, {COLOR_TO, RGB(5, 5, 5)}}, SHADOWS},
    {"slot 2 edits the second colour of a gradient", H, 0, 1,
     {{SLOT, 2}, {TEXTURE, TEXTURE_VERTICAL}, {COLOR, RGB(5, 5, 5)}, {COLOR_TO, RGB(0, 0, 0)}}, "n",
     {{COLOR, RGB(5, 5, 5)}, {COLOR_TO, RGB(255, 255, 255)}}, SHADOWS},
    {"slot 3 edits text and glyph together", B, 0, 1,
     {{SLOT, 3}, {TEXT_COLOR, RGB(10, 20, 30)}, {PIC_COLOR, RGB(99, 99, 99)}}, "n",
     {{TEXT_COLOR, RGB(245, 235, 225)}, {PIC_COLOR, RGB(245, 235, 225)}}, SHADOWS},
    {"slot 3 then keys in a row", WindowLabelUnfocus, 0, 1, {{TEXT_COLOR, RGB(10, 20, 30)}}, "3g+",
     {{TEXT_COLOR, RGB(10, 36, 30)}, {PIC_COLOR, RGB(10, 36, 30)}}, SHADOWS},
    {"slot 4 gives a border of width 0 width 1 when the default is 0", H, 0, 0,
     {{SLOT, 4}, {BORDER, 1}, {BORDER_WIDTH, 0}, {BORDER_COLOR, RGB(0, 0, 0)}}, "*",
     {{BORDER_COLOR, RGB(8, 8, 8)}, {BORDER_WIDTH, 1}}, SHADOWS},
    {"slot 4 gives the default width", H, 0, 3, {{SLOT, 4}, {BORDER, 1}, {BORDER_WIDTH, 0}, {BORDER_COLOR, 0}}, "n",
     {{BORDER_COLOR, RGB(255, 255, 255)}, {BORDER_WIDTH, 3}}, SHADOWS},
    {"slot 4 keeps a width of its own", H, 0, 3, {{SLOT, 4}, {BORDER, 1}, {BORDER_WIDTH, 2}}, "n",
     {{BORDER_WIDTH, 2}}, SHADOWS},
    {"slot 4 keeps a negative width", H, 0, 3, {{SLOT, 4}, {BORDER, 1}, {BORDER_WIDTH, -1}}, "n",
     {{BORDER_WIDTH, -1}}, SHADOWS},
    {"slot 0 acts as slot 1", H, 0, 1, {{SLOT, 0}, {COLOR, RGB(0, 0, 0)}}, "n", {{COLOR, RGB(255, 255, 255)}}, SHADOWS},

    /* the colour keys leave a border colour alone where no border is drawn,
     * and say what to do first */
    {"slot 4 without a border", H, 0, 1,
     {{SLOT, 4}, {BORDER, 0}, {BORDER_WIDTH, 0}, {BORDER_COLOR, RGB(1, 2, 3)}}, "n",
     {{BORDER_COLOR, RGB(1, 2, 3)}, {BORDER_WIDTH, 0}}, NOTHING,
     {"Vantiglaze -> The border of window.handle.focus is off: turn it on first (o, ToggleBorder)"}},
    {"slot 4 on a parent-relative element", H, 0, 1,
     {{SLOT, 4}, {BORDER, 1}, {PARENT_RELATIVE, 1}, {BORDER_COLOR, RGB(1, 2, 3)}}, "n",
     {{BORDER_COLOR, RGB(1, 2, 3)}, {BORDER_WIDTH, 0}}, NOTHING,
     {"Vantiglaze -> window.handle.focus is parent-relative: give it a texture first (t, SetAppearance)"}},
    {"slot 4 on a parent-relative element without a border", H, 0, 1,
     {{SLOT, 4}, {BORDER, 0}, {PARENT_RELATIVE, 1}, {BORDER_COLOR, RGB(1, 2, 3)}}, "*",
     {{BORDER_COLOR, RGB(1, 2, 3)}, {BORDER_WIDTH, 0}}, NOTHING,
     {"Vantiglaze -> window.handle.focus is parent-relative and its border is off: give it a texture (t) and turn "
      "the border on (o) first"}},

    /* any other colour is edited where it does not show as well, and the key says why */
    {"slot 1 on a parent-relative element", H, 0, 1, {{SLOT, 1}, {PARENT_RELATIVE, 1}, {COLOR, 0}},
     "n", {{COLOR, WHITE}, {PARENT_RELATIVE, 1}}, SHADOWS,
     {"Vantiglaze -> window.handle.focus is parent-relative: the colour shows once it has a texture (t, SetAppearance)"}},
    {"slot 2 on a solid element", H, 0, 1, {{SLOT, 2}, {COLOR, 0}, {COLOR_TO, 0}}, "n",
     {{COLOR, 0}, {COLOR_TO, WHITE}, {TEXTURE, TEXTURE_SOLID}}, SHADOWS,
     {"Vantiglaze -> window.handle.focus is solid: the second colour shows once it has a gradient (t, SetAppearance)"}},
    {"slot 2 on a parent-relative element", H, 0, 1, {{SLOT, 2}, {PARENT_RELATIVE, 1}, {COLOR_TO, 0}},
     "n", {{COLOR_TO, WHITE}}, SHADOWS,
     {"Vantiglaze -> window.handle.focus is parent-relative: the second colour shows once it has a gradient (t, "
      "SetAppearance)"}},
    {"slot 3 on an element without text or glyphs", H, 0, 1, {{SLOT, 3}, {TEXT_COLOR, 0}, {PIC_COLOR, 0}}, "n",
     {{TEXT_COLOR, WHITE}, {PIC_COLOR, WHITE}}, SHADOWS,
     {"Vantiglaze -> window.handle.focus has no text or glyphs: select a label or a button"}},

    {"s swaps the colours", H, 0, 1, {{COLOR, RGB(1, 1, 1)}, {COLOR_TO, RGB(2, 2, 2)}}, "s",
     {{COLOR, RGB(2, 2, 2)}, {COLOR_TO, RGB(1, 1, 1)}}, SHADOWS},
    {"S swaps them back", H, 0, 1, {{COLOR, RGB(1, 1, 1)}, {COLOR_TO, RGB(2, 2, 2)}}, "sS",
     {{COLOR, RGB(1, 1, 1)}, {COLOR_TO, RGB(2, 2, 2)}}, SHADOWS},
    {"s on a parent-relative element", H, 0, 1,
     {{PARENT_RELATIVE, 1}, {COLOR, RGB(1, 1, 1)}, {COLOR_TO, RGB(2, 2, 2)}}, "s",
     {{COLOR, RGB(2, 2, 2)}, {COLOR_TO, RGB(1, 1, 1)}}, SHADOWS, {HANDLE_CHANGE_UNSEEN}},
    {"i toggles the interlace", H, 0, 1, {{INTERLACED, 0}}, "i", {{INTERLACED, 1}}, AFTER_REPAINT},
    {"I toggles it back", H, 0, 1, {{INTERLACED, 1}}, "I", {{INTERLACED, 0}}, AFTER_REPAINT},
    {"i on a parent-relative element", H, 0, 1, {{PARENT_RELATIVE, 1}, {INTERLACED, 0}}, "i",
     {{INTERLACED, 1}}, AFTER_REPAINT, {HANDLE_CHANGE_UNSEEN}},
    {"p on Bevel1", H, 0, 1, {{BEVEL_STYLE, 1}, {BEVEL_POSITION, 1}}, "p", {{BEVEL_POSITION, 2}}, AFTER_REPAINT},
    {"P on Bevel2", H, 0, 1, {{BEVEL_STYLE, 2}, {BEVEL_POSITION, 2}}, "P", {{BEVEL_POSITION, 1}}, AFTER_REPAINT},
    {"p on another value", H, 0, 1, {{BEVEL_STYLE, 1}, {BEVEL_POSITION, 0}}, "p", {{BEVEL_POSITION, 1}},
     AFTER_REPAINT},
    {"p on a flat element", H, 0, 1, {{BEVEL_STYLE, 0}, {BEVEL_POSITION, 1}}, "p", {{BEVEL_POSITION, 2}},
     AFTER_REPAINT,
     {"Vantiglaze -> window.handle.focus is flat: the bevel position shows once it is raised or sunken (l, "
      "SetAppearance)"}},
    {"p on a raised parent-relative element", H, 0, 1,
     {{BEVEL_STYLE, 1}, {PARENT_RELATIVE, 1}, {BEVEL_POSITION, 1}}, "p", {{BEVEL_POSITION, 2}},
     AFTER_REPAINT,
     {"Vantiglaze -> window.handle.focus is parent-relative: the bevel position shows once it has a texture (t, "
      "SetAppearance)"}},
    {"P on a flat parent-relative element", H, 0, 1,
     {{BEVEL_STYLE, 0}, {PARENT_RELATIVE, 1}, {BEVEL_POSITION, 2}}, "P", {{BEVEL_POSITION, 1}},
     AFTER_REPAINT,
     {"Vantiglaze -> window.handle.focus is parent-relative and flat: the bevel position shows once it has a "
      "texture (t) and a bevel (l)"}},
    {"l on Flat", H, 0, 1, {{BEVEL_STYLE, 0}}, "l", {{BEVEL_STYLE, 1}}, AFTER_REPAINT},
    {"l on Raised", H, 0, 1, {{BEVEL_STYLE, 1}}, "l", {{BEVEL_STYLE, 2}}, AFTER_REPAINT},
    {"L on Sunken", H, 0, 1, {{BEVEL_STYLE, 2}}, "L", {{BEVEL_STYLE, 0}}, AFTER_REPAINT},
    {"l on another value", H, 0, 1, {{BEVEL_STYLE, 7}}, "l", {{BEVEL_STYLE, 0}}, AFTER_REPAINT},
    {"l on a parent-relative element", H, 0, 1, {{PARENT_RELATIVE, 1}, {BEVEL_STYLE, 0}}, "l",
     {{BEVEL_STYLE, 1}, {PARENT_RELATIVE, 1}}, AFTER_REPAINT, {HANDLE_CHANGE_UNSEEN}},
    {"o toggles the border", H, 0, 1, {{BORDER, 0}}, "o", {{BORDER, 1}}, AFTER_RELAYOUT},
    {"O toggles it back", H, 0, 1, {{BORDER, 1}}, "O", {{BORDER, 0}}, AFTER_RELAYOUT},
    {"o on a parent-relative element", H, 0, 1, {{PARENT_RELATIVE, 1}, {BORDER, 0}}, "o",
     {{BORDER, 1}, {PARENT_RELATIVE, 1}}, AFTER_RELAYOUT, {HANDLE_CHANGE_UNSEEN}},

    {"t on Solid", H, 0, 1, {{TEXTURE, TEXTURE_SOLID}}, "t", {{TEXTURE, TEXTURE_HORIZONTAL}}, SHADOWS},
    {"T on CrossDiagonal", H, 0, 1, {{TEXTURE, TEXTURE_CROSS_DIAGONAL}}, "T", {{TEXTURE, TEXTURE_PIPE_CROSS}}, SHADOWS},
    {"t on Rectangle", H, 0, 1, {{TEXTURE, TEXTURE_RECTANGLE}}, "t", {{TEXTURE, TEXTURE_PYRAMID}}, SHADOWS},
    {"t on Pyramid", H, 0, 1, {{TEXTURE, TEXTURE_PYRAMID}}, "t", {{TEXTURE, TEXTURE_PYRAMID}, {PARENT_RELATIVE, 1}},
     SHADOWS},
    {"t on parent-relative", H, 0, 1, {{TEXTURE, TEXTURE_PYRAMID}, {PARENT_RELATIVE, 1}}, "t",
     {{TEXTURE, TEXTURE_SOLID}, {PARENT_RELATIVE, 0}}, SHADOWS},
    {"t on parent-relative read with another texture", H, 0, 1, {{TEXTURE, TEXTURE_ELLIPTIC}, {PARENT_RELATIVE, 1}},
     "t", {{TEXTURE, TEXTURE_SOLID}, {PARENT_RELATIVE, 0}}, SHADOWS},
    {"t on a texture out of range: it counts as Solid", H, 0, 1, {{TEXTURE, 255}, {PARENT_RELATIVE, 0}}, "t",
     {{TEXTURE, TEXTURE_HORIZONTAL}, {PARENT_RELATIVE, 0}}, SHADOWS},
    {"t on Pyramid of a focused title pressed", WindowTitleFocus, HIT_FOCUSED_TITLE, 1, {{TEXTURE, TEXTURE_PYRAMID}},
     "t", {{TEXTURE, TEXTURE_SOLID}, {PARENT_RELATIVE, 0}}, SHADOWS},
    {"t on Pyramid of an unfocused title pressed", WindowTitleUnfocus, HIT_UNFOCUSED_TITLE, 1,
     {{TEXTURE, TEXTURE_PYRAMID}}, "t", {{TEXTURE, TEXTURE_SOLID}, {PARENT_RELATIVE, 0}}, SHADOWS},
    {"t on Pyramid of a title no longer pressed", WindowTitleFocus, 0, 1, {{TEXTURE, TEXTURE_PYRAMID}}, "t",
     {{TEXTURE, TEXTURE_PYRAMID}, {PARENT_RELATIVE, 1}}, SHADOWS},
    {"the whole cycle comes back to Solid", H, 0, 1, {{TEXTURE, TEXTURE_SOLID}}, "tttttttttt",
     {{TEXTURE, TEXTURE_SOLID}, {PARENT_RELATIVE, 0}}, SHADOWS},
    {"the whole cycle of a title is one shorter", WindowTitleUnfocus, HIT_UNFOCUSED_TITLE, 1,
     {{TEXTURE, TEXTURE_SOLID}}, "ttttttttt", {{TEXTURE, TEXTURE_SOLID}, {PARENT_RELATIVE, 0}}, SHADOWS},
    {"f on a button changes no font and says why", B, 0, 1, {{TEXTURE, TEXTURE_SOLID}}, "f",
     {{TEXTURE, TEXTURE_SOLID}}, NOTHING, {"Vantiglaze -> window.button.focus has no text: select a label"}},
};

// Adds nothing to EditingPreview; it gives these tests a suite name of their own.
class KeyEditing : public EditingPreview {};

} // namespace

TEST_F(KeyEditing, EveryKeyOfTheTableDoesItsEditAndWhatFollowsIt)
{
    // The row count comes from the array itself, so a row added to the table runs without a change
    // here.
    for (size_t i = 0; i < dimof(keyCases); i++) {
        const KeyCase& c = keyCases[i];
        // The index goes with the label so that a failure leads to its row in a long table.
        std::string name = std::string(c.name) + " (case " + std::to_string(i) + ")";
        // The keys are handed over as a lambda because they have to come between the two lists:
        // the fields of c.before are in place when they are typed, and those of c.after are
        // compared once they are done.
        runCase(
            name, c.element, c.before,
            [&] {
                // Set for every row, also where its keys do not look at them, so that the default
                // width or the pressed title of one row cannot carry over into the next.
                styleGlobals.defaultBorderWidth = c.defaultBorder;
                editorState.hitArea = c.hitArea;
                // Cleared right before typing, or the texts of the row before would count as said
                // by these keys.
                hostClearStatusTexts();
                type(c.keys);
            },
            c.after, c.follows);
        // Compares the whole list, so a missing text, an extra one and a wrong order all fail.
        EXPECT_EQ(c.said, hostStatusTexts()) << name;
    }
}

/* The label font, carried by the focused label's record for both labels. */
TEST_F(KeyEditing, TheFontCycleStepsThroughThePresetsAndWraps)
{
    // A name outside the cycle, such as "Tahoma", "anorexia" or the empty one, goes to "aqui", and
    // so does "snap", the last of it. Case does not matter ("AQUI" goes on to "cure"), but a
    // trailing space does: "snap " is no preset. The last two rows select elements that are no
    // labels and must leave the font alone.
    struct { int selected; const char* font; const char* expected; } cases[] = {
        {WindowLabelFocus,   "Tahoma",       "aqui"},
        {WindowLabelUnfocus, "Tahoma",       "aqui"},
        {WindowLabelFocus,   "snap",         "aqui"},
        {WindowLabelFocus,   "AQUI",         "cure"},
        {WindowLabelFocus,   "anorexia",     "aqui"},
        {WindowLabelUnfocus, "glisp",        "glisp-bold"},
        {WindowLabelFocus,   "Glisp-Bold",   "lime"},
        {WindowLabelFocus,   "mints-mild",   "mints-strong"},
        {WindowLabelFocus,   "nu",           "snap"},
        {WindowLabelFocus,   "",             "aqui"},
        {WindowLabelFocus,   "snap ",        "aqui"},
        {WindowButtonFocus,  "Tahoma",       "Tahoma"},
        {WindowTitleFocus,   "cure",         "cure"},
    };
    // Read in every case, whichever label is selected, because the font of both is stored here.
    ElementStyle* fonts = record(WindowLabelFocus);
    for (size_t i = 0; i < dimof(cases); i++) {
        copyText(fonts->font, sizeof fonts->font, cases[i].font);
        // Differs from the 12 that a preset brings, so both the record and the window height show
        // whether a preset was applied.
        fonts->fontHeight = 20;
        // A marker in the other label's record: a key that wrote the font to the selected record
        // instead of the shared one would overwrite it in the rows that select the unfocused
        // label.
        copyText(record(WindowLabelUnfocus)->font, sizeof fonts->font, "unfocused");
        // Brings the window to the height for 20 before it is measured. Otherwise it would still
        // have the height that the row before left, and a relayout to 12 could go unnoticed.
        applyLayout();
        int height = windowHeight();
        editorState.selected = record(cases[i].selected);
        // Upper case here, lower case in the next test: both are the same key.
        type("F");
        // The expectation for the two rows without a label: font, height 20 and window all stay as
        // they were.
        bool changes = cases[i].selected == WindowLabelFocus || cases[i].selected == WindowLabelUnfocus;
        EXPECT_STREQ(cases[i].expected, fonts->font) << "case " << i;
        EXPECT_EQ(changes ? 12 : 20, fonts->fontHeight) << "case " << i;
        EXPECT_STREQ("unfocused", record(WindowLabelUnfocus)->font) << "case " << i;
        EXPECT_EQ(changes, windowHeight() != height) << "case " << i << ": relaid out with the preset height";
    }
}

/* The cycle never lands on the first preset and goes through every other. */
TEST_F(KeyEditing, TheFontCycleVisitsEveryPresetButTheFirst)
{
    ElementStyle* fonts = record(WindowLabelFocus);
    // Starts at the last name of the cycle, so the first key has to wrap and the twelfth comes
    // back to this name.
    copyText(fonts->font, sizeof fonts->font, "snap");
    editorState.selected = fonts;
    std::vector<std::string> seen;
    // One key for each name in the expected list. Ending on the name it started from shows that
    // the cycle closes.
    for (int i = 0; i < 12; i++) {
        type("f");
        // Stored as a string of its own, since the next key rewrites the font buffer.
        seen.push_back(fonts->font);
    }
    std::vector<std::string> expected = {"aqui", "cure", "drift", "edges", "gelly", "glisp", "glisp-bold",
                                         "lime", "mints-mild", "mints-strong", "nu", "snap"};
    // The order counts as well as the names, so a preset skipped, repeated or out of turn fails.
    EXPECT_EQ(expected, seen);
}

/* A title selected by an ordinary click: its release cleared the area, so
 * Pyramid goes on to parent-relative. */
TEST_F(KeyEditing, ATitleSelectedByAClickCyclesLikeAnyElement)
{
    record(WindowTitleFocus)->texture = TEXTURE_PYRAMID;
    // A full click, press and release, unlike the table rows that set the hit area by hand to
    // stand for a title still held down.
    leftClick(titleOnly(PREVIEW_FOCUSED));
    // Stops here if the click selected something else, since t would then edit another record and
    // the checks below would mislead.
    ASSERT_EQ(record(WindowTitleFocus), editorState.selected);
    type("t");
    // With the title still pressed the same key would have given Solid and left this flag off.
    EXPECT_TRUE(record(WindowTitleFocus)->parentRelative);
    EXPECT_EQ(TEXTURE_PYRAMID, record(WindowTitleFocus)->texture) << "kept for when it has a background again";
}

/* Space takes the colour of the screen pixel under the cursor, whichever
 * window shows it, into the slot's fields, whatever the element looks like;
 * where the colour does not show, it says why. */
TEST_F(KeyEditing, SpacePicksTheScreenColourUnderTheCursor)
{
    // The source is a part of the preview that no step of this test edits, so every Space below
    // finds the same colour.
    POINT source = titleOnly(PREVIEW_UNFOCUSED);
    COLORREF shown = recordColor(WindowTitleUnfocus);
    // Makes sure the screen really shows the record's colour; without it a window not yet painted
    // would look like a fault of the key.
    ASSERT_EQ(shown, screenPixel(source));
    cursorTo(source);
    settlePointer();

    // No slot has been chosen yet, and Space then fills the first colour.
    ElementStyle* handle = record(WindowHandleFocus);
    editorState.selected = handle;
    // Must come before the key: the poisoned values are what observe() looks at to tell new
    // shadows and a relayout from a plain repaint.
    poison();
    int height = windowHeight();
    type(" ");
    EXPECT_EQ(shown, handle->color);
    Followed followed = observe(height);
    EXPECT_TRUE(followed.repainted);
    EXPECT_TRUE(followed.shadows);
    EXPECT_FALSE(followed.relaidOut);

    ElementStyle* button = record(WindowButtonFocus);
    editorState.selected = button;
    // Text and glyph colour are one slot, so a single pick has to reach both fields.
    editorState.colorSlot = COLOR_SLOT_3;
    type(" ");
    EXPECT_EQ(shown, button->textColor);
    EXPECT_EQ(shown, button->picColor);

    /* Slot 4 where the border is drawn: the width follows. */
    editorState.selected = handle;
    editorState.colorSlot = COLOR_SLOT_4;
    handle->border = true;
    handle->borderWidth = 0;
    // A border of width 0 takes this default; the second pick below uses 3 instead, so a width
    // left over from here cannot pass.
    styleGlobals.defaultBorderWidth = 2;
    type(" ");
    EXPECT_EQ(shown, handle->borderColor);
    EXPECT_EQ(2, handle->borderWidth);
    // All picks so far show on their element, so none may have said anything. The message reads
    // the first text only when the check fails, and then there is one.
    EXPECT_TRUE(hostStatusTexts().empty()) << hostStatusTexts()[0];

    /* Without a border too, and the width follows though the border stays
     * off; a parent-relative element takes the colour but no width. */
    handle->border = false;
    handle->borderWidth = 0;
    // Overwrites the colour picked just before, so that the check below needs a new pick. Here
    // Space goes further than n, which refuses to touch the colour of a border that is off.
    handle->borderColor = RGB(9, 9, 9);
    styleGlobals.defaultBorderWidth = 3;
    type(" ");
    EXPECT_EQ(shown, handle->borderColor);
    EXPECT_EQ(3, handle->borderWidth);
    EXPECT_FALSE(handle->border);
    ElementStyle* grip = record(WindowGripFocus);
    makeParentRelative(grip);
    // The border is on, so being parent-relative is the one reason left for the colour not to
    // show, and the text names that alone.
    grip->border = true;
    editorState.selected = grip;
    type(" ");
    EXPECT_EQ(shown, grip->borderColor);
    EXPECT_EQ(0, grip->borderWidth) << "a parent-relative element gets no width";
    EXPECT_TRUE(grip->border);
    std::vector<std::string> said = {
        "Vantiglaze -> The border of window.handle.focus is off: the colour shows once it is on (o, ToggleBorder)",
        "Vantiglaze -> window.grip.focus is parent-relative: its border shows once it has a texture (t, "
        "SetAppearance)"};
    // The list was empty at the check above, so these two texts come from the last two keys, in
    // that order.
    EXPECT_EQ(said, hostStatusTexts());
}

/* An edited colour shows at the next paint. */
TEST_F(KeyEditing, AnEditedColourShowsInTheWindow)
{
    // The centre of the handle, away from its edges, where the fill is what shows.
    POINT inside = centerOf(geometry().handleRect[PREVIEW_FOCUSED]);
    ElementStyle* handle = record(WindowHandleFocus);
    handle->color = handle->colorTo = RGB(10, 20, 30);
    repaintPreview();
    // The starting colour has to be on the screen first, or the change below would prove nothing.
    ASSERT_EQ(RGB(10, 20, 30), screenPixel(inside));
    editorState.selected = handle;
    // There is no repaintPreview() after the key: its own invalidation has to bring the new
    // colour, 255 - 10, 255 - 20 and 255 - 30, to the screen.
    type("n");
    EXPECT_EQ(RGB(245, 235, 225), screenPixel(inside)) << "solid: the first colour fills it";
}
