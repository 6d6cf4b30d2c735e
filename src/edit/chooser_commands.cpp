#include "edit/chooser_commands.h"

#include <string.h>

#include "edit/color_slots.h"
#include "edit/command_arguments.h"
#include "edit/command_interpreter.h"
#include "edit/command_words.h"
#include "edit/editor_state.h"
#include "edit/font_presets.h"
#include "schema/color_text.h"
#include "style/style_globals.h"

/* ---- the colour dialog ---- */

typedef COLORREF ElementStyle::*ColorField;

/* In the order the custom colours take them. */
static const ColorField offeredColors[] = {
    &ElementStyle::color, &ElementStyle::colorTo, &ElementStyle::textColor, &ElementStyle::picColor,
    &ElementStyle::borderColor,
};

static bool holds(const COLORREF* colors, int count, COLORREF color)
{
    for (int i = 0; i < count; i++)
        if (colors[i] == color)
            return true;
    return false;
}

void collectStyleColors(COLORREF colors[CUSTOM_COLOR_COUNT])
{
    int count = 0;
    for (size_t field = 0; field < dimof(offeredColors); field++)
        for (int id = 0; id < ELEMENT_COUNT && count < CUSTOM_COLOR_COUNT; id++) {
            COLORREF color = elementStyles[id].*offeredColors[field];
            if (!holds(colors, count, color))
                colors[count++] = color;
        }
    while (count < CUSTOM_COLOR_COUNT)
        colors[count++] = RGB(0, 0, 0);
}

static const char* const setColorWords[] = {
    COMMAND_SET_COLOR_1, COMMAND_SET_COLOR_2, COMMAND_SET_COLOR_3, COMMAND_SET_COLOR_4,
};

/* The command a user would send, handed to the interpreter as it would be. */
static FollowUp runEditCommand(const char* word, const char* argument)
{
    char text[TEXT_SIZE];
    formatCommand(text, sizeof text, word, argument);
    return interpretCommand(text);
}

FollowUp applyChosenColor(int colorSlot, COLORREF color)
{
    if (colorSlot < COLOR_SLOT_1 || colorSlot > COLOR_SLOT_4)
        return followUp(AFTER_NOTHING);
    return runEditCommand(setColorWords[colorSlot - COLOR_SLOT_1], colorToText(color).text);
}

/* ---- the font dialog ---- */

LOGFONTA labelLogFont(void)
{
    const ElementStyle* label = elementStyle(WindowLabelFocus);
    LOGFONTA font;
    memset(&font, 0, sizeof font);
    font.lfHeight = drawnFontHeight();
    font.lfWeight = label->fontWeight;
    font.lfCharSet = DEFAULT_CHARSET;
    copyText(font.lfFaceName, sizeof font.lfFaceName, label->font);
    return font;
}

/* Three commands, one change: whatever each of them asks to follow. */
static void addFollowUp(FollowUp* into, const FollowUp& more)
{
    into->redraw |= more.redraw;
    if (more.request != REQUEST_NONE)
        into->request = more.request;
    if (into->statusText[0] == '\0')
        copyText(into->statusText, sizeof into->statusText, more.statusText);
}

/* A pixel height of any sign, without overflow, within the menu's range. */
static int menuFontHeight(LONG height)
{
    long long pixels = height < 0 ? -(long long)height : height;
    if (pixels < FONT_HEIGHT_MIN)
        return FONT_HEIGHT_MIN;
    return pixels > FONT_HEIGHT_MAX ? FONT_HEIGHT_MAX : (int)pixels;
}

/* The font commands act on the selected record, and the font that is
 * drawn is the focused label's: so that is selected while they run, and
 * the selection the user made is given back. */
FollowUp applyChosenFont(const LOGFONTA* chosen, LONG startHeight)
{
    char face[sizeof chosen->lfFaceName + 1] = ""; /* the extra byte ends a face that fills the field */
    memcpy(face, chosen->lfFaceName, sizeof chosen->lfFaceName);
    ElementStyle* userSelection = editorState.selected;
    editorState.selected = elementStyle(WindowLabelFocus);

    FollowUp result = runEditCommand(COMMAND_SET_FONT, face);
    if (!isFaceName(face)) { /* refused, and said why: the rest of the answer goes with the face */
        editorState.selected = userSelection;
        return result;
    }
    if (startHeight == 0 || chosen->lfHeight != startHeight) {
        char height[16];
        formatText(height, sizeof height, "%d", menuFontHeight(chosen->lfHeight));
        addFollowUp(&result, runEditCommand(COMMAND_SET_FONT_HEIGHT, height));
    }
    int weight = chosen->lfWeight >= FW_SEMIBOLD ? FONT_WEIGHT_BOLD : FONT_WEIGHT_NORMAL;
    const char* weightWord = wordOf(fontWeightWords, dimof(fontWeightWords), weight);
    addFollowUp(&result, runEditCommand(COMMAND_SET_FONT_WEIGHT, weightWord));

    editorState.selected = userSelection;
    return result;
}
