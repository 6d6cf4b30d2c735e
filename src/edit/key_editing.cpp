/* Single keys edit the selected element: one table of keys, each row the
 * characters that choose it, what it does, and what must follow it. A
 * character of no row is a colour edit (the second table). Keys are told
 * by their character, so case matters where a row lists only one.
 *
 * Without a selection every key is ignored, but for the history keys
 * Ctrl+Z and Ctrl+Y (undo and redo), which act on the style as a whole, as
 * their commands do. A handler that finds its key does not apply (a border
 * colour on an element that draws no border) answers false, and then
 * nothing follows either. */
#include "edit/key_editing.h"

#include <string.h>

#include "edit/color_arithmetic.h"
#include "edit/color_slots.h"
#include "edit/edit_history.h"
#include "edit/editor_state.h"
#include "edit/style_cycles.h"

typedef bool (*KeyHandler)(ElementStyle* element, unsigned char key);

struct KeyRow {
    const char* characters;
    KeyHandler handler;
    int redraw; /* Redraw flags of what follows */
};

static bool chooseColorSlot(ElementStyle* element, unsigned char key)
{
    editorState.colorSlot = COLOR_SLOT_1 + (key - '1');
    return true;
}

static bool chooseColorChannel(ElementStyle* element, unsigned char key)
{
    editorState.colorChannel = key == 'r' ? CHANNEL_RED : key == 'g' ? CHANNEL_GREEN : CHANNEL_BLUE;
    return true;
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

/* Taken whether or not the element draws a border or a background. */
static bool pickScreenColor(ElementStyle* element, unsigned char key)
{
    COLORREF color;
    if (!screenColorUnderCursor(&color))
        return false;
    writeSlotColor(element, editorState.colorSlot, color);
    return true;
}

static bool nextTexture(ElementStyle* element, unsigned char key)
{
    stepTexture(element, editorState.hitArea);
    return true;
}

static bool nextFont(ElementStyle* element, unsigned char key)
{
    stepFontPreset(element);
    return true;
}

static bool swapColors(ElementStyle* element, unsigned char key)
{
    COLORREF color = element->color;
    element->color = element->colorTo;
    element->colorTo = color;
    return true;
}

static bool toggleInterlaced(ElementStyle* element, unsigned char key)
{
    element->interlaced = !element->interlaced;
    return true;
}

static bool nextBevelPosition(ElementStyle* element, unsigned char key)
{
    element->bevelPosition = element->bevelPosition == BEVEL_POSITION_1 ? BEVEL_POSITION_2 : BEVEL_POSITION_1;
    return true;
}

static bool nextBevelStyle(ElementStyle* element, unsigned char key)
{
    int style = element->bevelStyle;
    element->bevelStyle = style == BEVEL_FLAT ? BEVEL_RAISED : style == BEVEL_RAISED ? BEVEL_SUNKEN : BEVEL_FLAT;
    return true;
}

static bool toggleBorder(ElementStyle* element, unsigned char key)
{
    element->border = !element->border;
    return true;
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
};

static const ColorChangeRow colorChangeRows[] = {
    {"+",  raiseChannel},
    {"-",  lowerChannel},
    {"*",  brighten},
    {"/",  darken},
    {"cC", shiftColor},
    {"nN", invert},
};

static bool hasCharacter(const char* characters, unsigned char key)
{
    return key != '\0' && strchr(characters, key) != NULL;
}

static COLORREF changedColor(COLORREF color, unsigned char key)
{
    for (size_t i = 0; i < dimof(colorChangeRows); i++)
        if (hasCharacter(colorChangeRows[i].characters, key))
            return colorChangeRows[i].change(color, editorState.colorChannel);
    return color;
}

/* The slot's colour goes back even when the character changed nothing, so
 * a border colour still gets its width. */
static bool editColor(ElementStyle* element, unsigned char key)
{
    int slot = editorState.colorSlot;
    if (slot == COLOR_SLOT_4 && (!element->border || element->parentRelative))
        return false;
    writeSlotColor(element, slot, changedColor(slotColor(element, slot), key));
    return true;
}

static const KeyRow keyRows[] = {
    /* characters  handler             afterwards */
    {"1234",       chooseColorSlot,    AFTER_NOTHING},
    {"rgb",        chooseColorChannel, AFTER_NOTHING},
    {" ",          pickScreenColor,    AFTER_SHADOWS_REPAINT},
    {"tT",         nextTexture,        AFTER_SHADOWS_REPAINT},
    {"fF",         nextFont,           AFTER_RELAYOUT},
    {"sS",         swapColors,         AFTER_SHADOWS_REPAINT},
    {"iI",         toggleInterlaced,   AFTER_REPAINT},
    {"pP",         nextBevelPosition,  AFTER_REPAINT},
    {"lL",         nextBevelStyle,     AFTER_REPAINT},
    {"oO",         toggleBorder,       AFTER_RELAYOUT},
};

static const KeyRow colorEditRow = {"", editColor, AFTER_SHADOWS_REPAINT};

static const KeyRow* rowOfKey(unsigned char key)
{
    for (size_t i = 0; i < dimof(keyRows); i++)
        if (hasCharacter(keyRows[i].characters, key))
            return &keyRows[i];
    return &colorEditRow;
}

/* The characters Ctrl+Z and Ctrl+Y give. */
enum { CHARACTER_CTRL_Y = 25, CHARACTER_CTRL_Z = 26 };

struct HistoryKeyRow {
    unsigned char character;
    FollowUp (*run)(void);
};

static const HistoryKeyRow historyKeyRows[] = {
    {CHARACTER_CTRL_Z, undoEdit},
    {CHARACTER_CTRL_Y, redoEdit},
};

FollowUp onCharacter(unsigned char character)
{
    for (size_t i = 0; i < dimof(historyKeyRows); i++)
        if (historyKeyRows[i].character == character)
            return historyKeyRows[i].run();
    ElementStyle* element = editorState.selected;
    if (element == NULL)
        return followUp(AFTER_NOTHING);
    const KeyRow* row = rowOfKey(character);
    if (!row->handler(element, character))
        return followUp(AFTER_NOTHING);
    return followUp(row->redraw);
}
