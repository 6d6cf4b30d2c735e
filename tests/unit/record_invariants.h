/* What must hold of the plugin's records whatever reached it: every coded
 * field holds one of its values, every text ends inside its buffer, the
 * selection names one of the eleven records or none, and the editor's codes
 * stay in their ranges. The tests that feed hostile input check these after
 * every step. */
#ifndef VANTIGLAZE_TESTS_RECORD_INVARIANTS_H
#define VANTIGLAZE_TESTS_RECORD_INVARIANTS_H

#include <gtest/gtest.h>
#include <string.h>

#include "edit/editor_state.h"
#include "shell/plugin_settings.h"
#include "style/element_style.h"
#include "style/style_globals.h"

namespace record_invariants {

inline bool endsInside(const char* text, size_t size)
{
    return memchr(text, '\0', size) != NULL;
}

inline bool isTexture(int texture)
{
    return (texture >= TEXTURE_HORIZONTAL && texture <= TEXTURE_SOLID) || texture == TEXTURE_PARENT_RELATIVE;
}

inline bool isColor(COLORREF color)
{
    return (color & 0xFF000000u) == 0;
}

inline bool isHitArea(int area)
{
    return (area >= HIT_NONE && area <= HIT_UNFOCUSED_TITLE) ||
           (area >= HIT_PRESSED_BUTTON_1 && area < HIT_PRESSED_BUTTON_1 + 6) || area == HIT_INFO_PANEL;
}

/* One record: its coded fields, its colours and its face name. */
inline ::testing::AssertionResult recordHolds(int id)
{
    const ElementStyle& r = elementStyles[id];
    const char* problem = NULL;
    if (!isTexture(r.texture))
        problem = "texture";
    else if (r.bevelStyle < BEVEL_FLAT || r.bevelStyle > BEVEL_SUNKEN)
        problem = "bevelStyle";
    else if (r.bevelPosition != BEVEL_POSITION_1 && r.bevelPosition != BEVEL_POSITION_2)
        problem = "bevelPosition";
    else if (r.justify < JUSTIFY_LEFT || r.justify > JUSTIFY_RIGHT)
        problem = "justify";
    else if (r.fontWeight != FONT_WEIGHT_NORMAL && r.fontWeight != FONT_WEIGHT_BOLD && r.fontWeight != 0)
        problem = "fontWeight";
    else if (!endsInside(r.font, sizeof r.font))
        problem = "font";
    else if (!isColor(r.color) || !isColor(r.colorTo) || !isColor(r.textColor) || !isColor(r.picColor) ||
             !isColor(r.borderColor) || !isColor(r.shadowColor))
        problem = "a colour";
    if (problem == NULL)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << elementTable[id].keyPrefix << ": " << problem << " out of range";
}

/* Everything that holds at any time, whatever was done to the plugin. */
inline ::testing::AssertionResult stateHolds(void)
{
    for (int id = 0; id < ELEMENT_COUNT; id++) {
        ::testing::AssertionResult result = recordHolds(id);
        if (!result)
            return result;
    }
    const EditorState& e = editorState;
    if (e.selected != NULL && elementIdOf(e.selected) == ELEMENT_COUNT)
        return ::testing::AssertionFailure() << "the selection names no record";
    if (!isHitArea(e.hitArea))
        return ::testing::AssertionFailure() << "hitArea " << e.hitArea;
    if (e.colorSlot < COLOR_SLOT_UNCHOSEN || e.colorSlot > COLOR_SLOT_4)
        return ::testing::AssertionFailure() << "colorSlot " << e.colorSlot;
    if (e.colorChannel < CHANNEL_NONE || e.colorChannel > CHANNEL_BLUE)
        return ::testing::AssertionFailure() << "colorChannel " << e.colorChannel;
    if (e.pageCount != 4 || e.infoPage < 1 || e.infoPage > e.pageCount)
        return ::testing::AssertionFailure() << "page " << e.infoPage << " of " << e.pageCount;
    if (!endsInside(styleGlobals.styleName, sizeof styleGlobals.styleName) ||
        !endsInside(styleGlobals.styleAuthor, sizeof styleGlobals.styleAuthor) ||
        !endsInside(styleGlobals.defaultBorderColorText, sizeof styleGlobals.defaultBorderColorText))
        return ::testing::AssertionFailure() << "a style-wide text runs past its buffer";
    if (!endsInside(currentStylePath, sizeof currentStylePath) ||
        !endsInside(pluginSettings.settingsPath, sizeof pluginSettings.settingsPath))
        return ::testing::AssertionFailure() << "a path runs past its buffer";
    if (glyphSize != 7 && glyphSize != 9)
        return ::testing::AssertionFailure() << "glyphSize " << glyphSize;
    return ::testing::AssertionSuccess();
}

/* What a load leaves besides: parent-relative records marked with texture
 * 255, Solid records with one colour, no border width at the reader's mark
 * for a missing key, and the reader's own weights and alignments. */
inline ::testing::AssertionResult loadedStyleHolds(void)
{
    ::testing::AssertionResult general = stateHolds();
    if (!general)
        return general;
    for (int id = 0; id < ELEMENT_COUNT; id++) {
        const ElementStyle& r = elementStyles[id];
        const char* name = elementTable[id].keyPrefix;
        if (r.parentRelative && r.texture != TEXTURE_PARENT_RELATIVE)
            return ::testing::AssertionFailure() << name << ": parent-relative without texture 255";
        if (!r.parentRelative && r.texture == TEXTURE_PARENT_RELATIVE)
            return ::testing::AssertionFailure() << name << ": texture 255 without parentRelative";
        if (r.texture == TEXTURE_SOLID && r.colorTo != r.color)
            return ::testing::AssertionFailure() << name << ": Solid with two colours";
        if (r.borderWidth == 255)
            return ::testing::AssertionFailure() << name << ": border width 255 left by the reader";
    }
    const ElementStyle& label = elementStyles[WindowLabelFocus];
    if (label.fontWeight != FONT_WEIGHT_NORMAL && label.fontWeight != FONT_WEIGHT_BOLD)
        return ::testing::AssertionFailure() << "label fontWeight " << label.fontWeight;
    return ::testing::AssertionSuccess();
}

} // namespace record_invariants

#endif
