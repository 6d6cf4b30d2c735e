/* What must hold of the plugin's records whatever reached it: every coded
 * field holds one of its values, every text ends inside its buffer, the
 * selection names one of the eleven records or none, and the editor's codes
 * stay in their ranges. The tests that feed hostile input check these after
 * every step. */
#ifndef VANTIGLAZE_TESTS_RECORD_INVARIANTS_H
#define VANTIGLAZE_TESTS_RECORD_INVARIANTS_H

#include <gtest/gtest.h>
#include <string.h>

#include <functional>

#include "edit/edit_history.h"
#include "edit/editor_state.h"
#include "shell/plugin_settings.h"
#include "style/element_style.h"
#include "style/style_globals.h"
#include "unit/style_values.h"
#include "util/bounded_number.h"

namespace record_invariants {

inline bool endsInside(const char* text, size_t size)
{
    return memchr(text, '\0', size) != NULL;
}

inline bool isTexture(int texture)
{
    return texture >= TEXTURE_HORIZONTAL && texture <= TEXTURE_SOLID;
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
    return ::testing::AssertionFailure() << elementKeyPrefix((ElementId)(id)) << ": " << problem << " out of range";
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

/* What a load leaves besides: the reader's own weights and alignments. */
inline ::testing::AssertionResult loadedStyleHolds(void)
{
    ::testing::AssertionResult general = stateHolds();
    if (!general)
        return general;
    const ElementStyle& label = elementStyles[WindowLabelFocus];
    if (label.fontWeight != FONT_WEIGHT_NORMAL && label.fontWeight != FONT_WEIGHT_BOLD)
        return ::testing::AssertionFailure() << "label fontWeight " << label.fontWeight;
    return ::testing::AssertionSuccess();
}

/* The largest window the size bound allows: every size at SIZE_LIMIT, the
 * panel shown, the gap widened. */
const int MAX_WINDOW_WIDTH = 40 * SIZE_LIMIT + 356;
const int MAX_WINDOW_HEIGHT = 3 * (12 * SIZE_LIMIT + 1) + 200;

/* The values an undo step changes: the shadows are derived, not kept. */
inline StyleValues editedValues(void)
{
    StyleValues values = currentValues();
    for (ElementStyle& record : values.records)
        record.shadowColor = 0;
    return values;
}

/* One step of undo or redo after another until one changes nothing: each
 * leaves the records within their invariants, and there are at most
 * EDIT_HISTORY_STEPS of them. at (may be NULL) is called with the count
 * after each step that changed something. */
inline ::testing::AssertionResult walkHistory(const char* name, const std::function<void(void)>& step, int* count,
                                              const std::function<bool(int)>& at)
{
    *count = 0;
    for (;;) {
        StyleValues before = editedValues();
        step();
        if (!stateHolds())
            return ::testing::AssertionFailure() << name << " " << *count + 1 << ": " << stateHolds().message();
        if (sameValues(before, editedValues()))
            return ::testing::AssertionSuccess();
        if (++*count > EDIT_HISTORY_STEPS)
            return ::testing::AssertionFailure() << "more than " << EDIT_HISTORY_STEPS << " steps to " << name;
        if (at && !at(*count))
            return ::testing::AssertionFailure() << name << " " << *count;
    }
}

/* Whatever came before, the undo history goes back at most
 * EDIT_HISTORY_STEPS steps and forward at most as many from there, passing
 * the values it started from on the way, each step within the invariants;
 * then it is put back where it was. undo and redo take one step as a user
 * does; *mostSteps becomes the number of steps the history held if that
 * is more. */
inline ::testing::AssertionResult historyWalksBackAndForth(const std::function<void(void)>& undo,
                                                           const std::function<void(void)>& redo, int* mostSteps)
{
    const StyleValues start = editedValues();
    int back = 0, forward = 0;
    ::testing::AssertionResult walked = walkHistory("undo", undo, &back, nullptr);
    if (!walked)
        return walked;
    bool passedStart = back == 0 && sameValues(start, editedValues());
    walked = walkHistory("redo", redo, &forward, [&](int count) {
        if (count == back)
            passedStart = sameValues(start, editedValues());
        return count != back || passedStart;
    });
    if (!walked)
        return walked << " (" << back << " steps back)";
    if (!passedStart || forward < back)
        return ::testing::AssertionFailure() << back << " steps undone, " << forward
                                             << " redone: the values it started from were not among them";
    for (int i = back; i < forward; i++)
        undo();
    ::testing::AssertionResult same = sameValues(start, editedValues());
    if (!same)
        return ::testing::AssertionFailure() << "put back after " << back << " and " << forward
                                             << " steps: " << same.message();
    *mostSteps = forward > *mostSteps ? forward : *mostSteps;
    return ::testing::AssertionSuccess();
}

} // namespace record_invariants

#endif
