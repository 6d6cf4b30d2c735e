/* Single keys edit the selected element: one table of keys, each row the
 * characters that choose it, whether it needs a selection, and its verb
 * (verbs.h), which answers what must follow it. A character of no row is a
 * colour edit (the second table). Keys are told by their character, so case
 * matters where a row lists only one.
 *
 * Without a selection every key says to select an element first, but for
 * the history keys Ctrl+Z and Ctrl+Y (undo and redo), which act on the
 * style as a whole, as their commands do. A key changes its fields whatever
 * the element looks like, and where the change does not show there it says
 * why (shown_parts.h); only the colour keys leave a border colour alone
 * where no border is drawn, and "f" the fonts where no label is selected,
 * and say so. */
#include "edit/key_editing.h"

#include <string.h>

#include "edit/chooser_commands.h"
#include "edit/color_arithmetic.h"
#include "edit/color_slots.h"
#include "edit/editor_state.h"
#include "edit/font_presets.h"
#include "edit/shown_parts.h"
#include "edit/style_cycles.h"
#include "edit/verbs.h"

/* The characters Ctrl+Z and Ctrl+Y give. */
#define CTRL_Z "\x1a"
#define CTRL_Y "\x19"

struct KeyRow {
    const char* characters;
    Needs needs;
    Verb verb;
    KeyHelp help; /* what the help pages and the README say of it */
};

static FollowUp chooseColorSlot(ElementStyle* element, const EditInput* input)
{
    editorState.colorSlot = COLOR_SLOT_1 + (input->key - '1');
    return followUp(AFTER_NOTHING);
}

static FollowUp chooseColorChannel(ElementStyle* element, const EditInput* input)
{
    unsigned char key = input->key;
    editorState.colorChannel = key == 'r' ? CHANNEL_RED : key == 'g' ? CHANNEL_GREEN : CHANNEL_BLUE;
    return followUp(AFTER_NOTHING);
}

/* The colour of the screen pixel under the cursor, whatever window shows
 * it; false when the screen has no pixel there to read. */
static bool screenColorUnderCursor(COLORREF* color)
{
    POINT cursor;
    if (!GetCursorPos(&cursor))
        return false;
    HDC screen = GetDC(NULL);
    if (screen == NULL)
        return false;
    *color = GetPixel(screen, cursor.x, cursor.y);
    ReleaseDC(NULL, screen);
    return *color != CLR_INVALID;
}

static FollowUp pickScreenColor(ElementStyle* element, const EditInput* input)
{
    COLORREF color;
    if (!screenColorUnderCursor(&color))
        return statusOnly("No screen colour under the cursor to pick");
    return setSlotColor(element, editorState.colorSlot, color);
}

/* Either label steps the font both labels are drawn in, which the focused
 * label carries (the status text says so for the unfocused one); no other
 * element has one to step. */
static FollowUp nextFont(ElementStyle* element, const EditInput* input)
{
    FollowUp note;
    ElementStyle* label = labelFontRecordFor(element, SHOWN_FONT, &note);
    if (label == NULL)
        return statusOnly("%s has no text: select a label", elementName(element));
    stepFontPreset(label);
    FollowUp result = afterFaceChange(AFTER_RELAYOUT);
    putStatusTextFirst(&result, note.statusText);
    return result;
}

static FollowUp swapColors(ElementStyle* element, const EditInput* input)
{
    COLORREF color = element->color;
    element->color = element->colorTo;
    element->colorTo = color;
    return followUpOfChange(element, SHOWN_BACKGROUND, AFTER_SHADOWS_REPAINT);
}

static FollowUp nextBevelPosition(ElementStyle* element, const EditInput* input)
{
    element->bevelPosition = element->bevelPosition == BEVEL_POSITION_1 ? BEVEL_POSITION_2 : BEVEL_POSITION_1;
    return followUpOfChange(element, SHOWN_BEVEL_POSITION, AFTER_REPAINT);
}

static FollowUp nextBevelStyle(ElementStyle* element, const EditInput* input)
{
    int style = element->bevelStyle;
    element->bevelStyle = style == BEVEL_FLAT ? BEVEL_RAISED : style == BEVEL_RAISED ? BEVEL_SUNKEN : BEVEL_FLAT;
    return followUpOfChange(element, SHOWN_BACKGROUND, AFTER_REPAINT);
}

/* ---- what a key is called in a status text ---- */

enum { KEY_NAME_SIZE = 32 };

struct KeyName {
    unsigned char character;
    const char* name;
};

static const KeyName keyNames[] = {
    {' ',  "Space"},
    {'\b', "Backspace"},
    {'\t', "Tab"},
    {'\r', "Enter"},
    {0x1b, "Esc"},
    {0x7f, "Ctrl+Backspace"},
};

/* Other control characters are Ctrl with a letter (1 is Ctrl+A). */
static void nameKey(unsigned char character, char* name, size_t size)
{
    for (size_t i = 0; i < dimof(keyNames); i++)
        if (keyNames[i].character == character) {
            copyText(name, size, keyNames[i].name);
            return;
        }
    if (character < ' ')
        formatText(name, size, "Ctrl+%c", '@' + character);
    else
        formatText(name, size, "%c", character);
}

/* ---- the colour edit: every character of no row above ---- */

typedef COLORREF (*ColorChange)(COLORREF color, int channel);

static COLORREF raiseChannel(COLORREF color, int channel) { return addToChannel(color, channel, +16); }
static COLORREF lowerChannel(COLORREF color, int channel) { return addToChannel(color, channel, -16); }
static COLORREF brighten(COLORREF color, int channel) { return brightenColor(color); }
static COLORREF darken(COLORREF color, int channel) { return darkenColor(color); }
static COLORREF invert(COLORREF color, int channel) { return invertColor(color); }

struct ColorChangeRow {
    const char* characters;
    ColorChange change;
    bool needsChannel; /* changes nothing until a channel is chosen */
    KeyHelp help; /* what the help pages and the README say of it */
};

#define COLOUR HELP_COLOUR_KEYS
#define LOOK HELP_LOOK_KEYS

static const ColorChangeRow colorChangeRows[] = {
    /* characters  change        channel help */
    {"+",          raiseChannel, true,  {"+", "the channel up by 16, wrapping (choose a channel first)", COLOUR}},
    {"-",          lowerChannel, true,  {"-", "the channel down by 16, wrapping (choose a channel first)", COLOUR}},
    {"*",          brighten,     false, {"*", "all channels up by 8 (wraps to black)", COLOUR}},
    {"/",          darken,       false, {"/", "all channels down by 8 (stops at black)", COLOUR}},
    {"cC",         shiftColor,   false, {"c", "shift the colour towards the chosen channel (+16, its neighbours +8 and -8)", COLOUR}},
    {"nN",         invert,       false, {"n", "invert the colour", COLOUR}},
};

static bool hasCharacter(const char* characters, unsigned char key)
{
    return key != '\0' && strchr(characters, key) != NULL;
}

static const ColorChangeRow* colorChangeOfKey(unsigned char key)
{
    for (size_t i = 0; i < dimof(colorChangeRows); i++)
        if (hasCharacter(colorChangeRows[i].characters, key))
            return &colorChangeRows[i];
    return NULL;
}

/* A character of neither table is no key of the editor ("R" is none: the
 * channel keys are lower case). A border colour is edited only where the
 * border is drawn; Space and SetColor4 set it anyway. */
static FollowUp editColor(ElementStyle* element, const EditInput* input)
{
    const ColorChangeRow* change = colorChangeOfKey(input->key);
    if (change == NULL) {
        char name[KEY_NAME_SIZE];
        nameKey(input->key, name, sizeof name);
        return statusOnly("Not an editing key: %s", name);
    }
    int slot = editorState.colorSlot;
    FollowUp refusal;
    if (slot == COLOR_SLOT_4 && borderNotDrawn(element, &refusal))
        return refusal;
    if (change->needsChannel && editorState.colorChannel == CHANNEL_NONE)
        return statusOnly("Choose a channel first: r, g or b");
    return setSlotColor(element, slot, change->change(slotColor(element, slot), editorState.colorChannel));
}

static const KeyRow keyRows[] = {
    /* characters  needs            verb                help */
    {"1234",       NEEDS_SELECTION, chooseColorSlot,    {"1 2 3 4", "the colour to edit: 1 background, 2 second one, 3 text or glyph, 4 border", COLOUR}},
    {"rgb",        NEEDS_SELECTION, chooseColorChannel, {"r g b", "the channel +, - and c work on (lower case only)", COLOUR}},
    {" ",          NEEDS_SELECTION, pickScreenColor,    {"Space", "take the colour of the screen pixel under the mouse", COLOUR}},
    {"sS",         NEEDS_SELECTION, swapColors,         {"s", "swap background and second background", COLOUR}},
    {"tT",         NEEDS_SELECTION, nextTexture,        {"t", "next texture: Solid, Horizontal ... Pyramid, parent-relative, Solid", LOOK}},
    {"lL",         NEEDS_SELECTION, nextBevelStyle,     {"l", "bevel: Flat, Raised, Sunken", LOOK}},
    {"pP",         NEEDS_SELECTION, nextBevelPosition,  {"p", "bevel position 1 or 2", LOOK}},
    {"iI",         NEEDS_SELECTION, toggleInterlaced,   {"i", "interlace on or off", LOOK}},
    {"oO",         NEEDS_SELECTION, toggleBorder,       {"o", "border on or off", LOOK}},
    {"fF",         NEEDS_SELECTION, nextFont,           {"f", "next label font preset (either label selected)", LOOK}},
    {CTRL_Z,       NEEDS_NOTHING,   undo,               {"Ctrl+Z", "undo the last edit (also while nothing is selected)", LOOK}},
    {CTRL_Y,       NEEDS_NOTHING,   redo,               {"Ctrl+Y", "redo the edit undone last (also while nothing is selected)", LOOK}},
};

#undef COLOUR
#undef LOOK

static const KeyRow colorEditRow = {"", NEEDS_SELECTION, editColor, {"", "", HELP_COLOUR_KEYS}};

static const KeyRow* rowOfKey(unsigned char key)
{
    for (size_t i = 0; i < dimof(keyRows); i++)
        if (hasCharacter(keyRows[i].characters, key))
            return &keyRows[i];
    return &colorEditRow;
}

FollowUp onCharacter(unsigned char character)
{
    const KeyRow* row = rowOfKey(character);
    ElementStyle* element = editorState.selected;
    if (row->needs == NEEDS_SELECTION && element == NULL) {
        char name[KEY_NAME_SIZE];
        nameKey(character, name, sizeof name);
        return selectFirst(name);
    }
    EditInput input = {character, "", "", 0, RGB(0, 0, 0)};
    return row->verb(element, &input);
}

/* Topic by topic, as the help pages list them: the rows of the keys, then
 * those of the colour edits. */
static const KeyHelp* helpOfRow(size_t index)
{
    return index < dimof(keyRows) ? &keyRows[index].help : &colorChangeRows[index - dimof(keyRows)].help;
}

size_t keyHelpCount(void)
{
    return dimof(keyRows) + dimof(colorChangeRows);
}

KeyHelp keyHelpAt(size_t index)
{
    for (int topic = HELP_COLOUR_KEYS; topic <= HELP_LOOK_KEYS; topic++)
        for (size_t row = 0; row < keyHelpCount(); row++)
            if (helpOfRow(row)->topic == topic && index-- == 0)
                return *helpOfRow(row);
    return *helpOfRow(0);
}
