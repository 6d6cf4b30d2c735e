/* The painted look is a copy of everything a paint draws from, compared
 * byte for byte: a few kilobytes, against the gradients and texts of the
 * parts it spares. A difference it cannot place (bytes left past the end
 * of a text) repaints more than needed, never less. */
#include "render/painted_look.h"

#include <string.h>

#include "render/preview_geometry.h"
#include "schema/window_elements.h"
#include "style/element_style.h"
#include "style/style_globals.h"

struct PaintedLook {
    bool known;
    ElementStyle records[ELEMENT_COUNT];
    StyleGlobals globals;
    int glyphSize;
    PreviewGeometry geometry;
    bool shaded, sticky, alwaysOnTop, gapMaximized;
    int pressedButton;
    int infoPage, pageCount;
};

static PaintedLook painted;

/* The parts no element owns, each of which may change any pixel. */
static bool windowLookDiffers(const PaintState* state)
{
    return memcmp(&painted.globals, &styleGlobals, sizeof styleGlobals) != 0 || painted.glyphSize != glyphSize ||
           memcmp(&painted.geometry, state->geometry, sizeof painted.geometry) != 0 ||
           painted.shaded != state->shaded || painted.sticky != state->sticky ||
           painted.alwaysOnTop != state->alwaysOnTop || painted.gapMaximized != state->gapMaximized ||
           painted.pressedButton != state->pressedButton;
}

static bool recordDiffers(int id)
{
    return memcmp(&painted.records[id], &elementStyles[id], sizeof painted.records[id]) != 0;
}

/* What an element takes of its font's element is what it has not of its
 * own: of window.label.focus, the unfocused label takes the label font
 * values, not the colours. */
static bool borrowedFontDiffers(ElementId follower, ElementId leader)
{
    const char* before = (const char*)&painted.records[leader];
    const char* now = (const char*)&elementStyles[leader];
    for (int value = 0; value < STYLE_VALUE_COUNT; value++) {
        const ValueFields* fields = fieldsOfValue((StyleValue)value);
        if (fields == NULL || !elementHasValue(leader, (StyleValue)value) ||
            elementHasValue(follower, (StyleValue)value))
            continue;
        for (size_t i = 0; i < fields->count; i++)
            if (memcmp(before + fields->fields[i].offset, now + fields->fields[i].offset, fields->fields[i].size) != 0)
                return true;
    }
    return false;
}

/* Whether what the follower shows of the leader changed. A parent-relative
 * element shows the look of one element of its row's lookFrom, the one it
 * was drawn in or the one it is drawn in now; a label's text the font of
 * its fontFrom. Its shadow colour, measured on its shadowFrom, is a field
 * of its own record, recomputed before a repaint. */
static bool followedLookDiffers(ElementId follower, ElementId leader)
{
    if (elementRows[follower].fontFrom == leader && borrowedFontDiffers(follower, leader))
        return true;
    bool drawnInIt = lookSourceIn(painted.records, follower) == leader || lookSourceIn(elementStyles, follower) == leader;
    return drawnInIt && recordDiffers(leader);
}

/* The elements whose records changed, and those whose rows say they follow
 * one of them where what they show of it changed. One step is enough: a
 * follower reads its leaders' records, never the looks of their own
 * leaders, and every row names all it reads. */
static void markChangedElements(bool redraw[ELEMENT_COUNT])
{
    for (int id = 0; id < ELEMENT_COUNT; id++) {
        redraw[id] = recordDiffers(id);
        for (int leader = 0; leader < ELEMENT_COUNT && !redraw[id]; leader++)
            redraw[id] = elementFollows((ElementId)id, (ElementId)leader) &&
                         followedLookDiffers((ElementId)id, (ElementId)leader);
    }
}

/* A text's shadow lies beside and below the text, and may reach past the
 * element's rectangle by as much. */
static void invalidateElement(HWND window, const PreviewGeometry* geometry, ElementId id)
{
    RECT rects[ELEMENT_RECTS_MAX];
    int count = elementRectsOf(geometry, id, rects);
    for (int i = 0; i < count; i++) {
        RECT drawn = rects[i];
        if (drawsText(id)) {
            drawn.right += TEXT_SHADOW_OFFSET;
            drawn.bottom += TEXT_SHADOW_OFFSET;
        }
        InvalidateRect(window, &drawn, FALSE);
    }
}

void invalidateChangedParts(HWND window, const PaintState* state)
{
    if (window == NULL)
        return;
    if (!painted.known || windowLookDiffers(state)) {
        InvalidateRect(window, NULL, FALSE);
        return;
    }
    bool redraw[ELEMENT_COUNT];
    markChangedElements(redraw);
    for (int id = 0; id < ELEMENT_COUNT; id++)
        if (redraw[id])
            invalidateElement(window, state->geometry, (ElementId)id);
    bool pageTurned = painted.infoPage != state->infoPage || painted.pageCount != state->pageCount;
    if (pageTurned && !state->shaded)
        InvalidateRect(window, &state->geometry->infoPanelRect, FALSE);
}

void rememberPaintedLook(const PaintState* state)
{
    painted.known = true;
    memcpy(painted.records, elementStyles, sizeof painted.records);
    memcpy(&painted.globals, &styleGlobals, sizeof painted.globals);
    painted.glyphSize = glyphSize;
    painted.geometry = *state->geometry;
    painted.shaded = state->shaded;
    painted.sticky = state->sticky;
    painted.alwaysOnTop = state->alwaysOnTop;
    painted.gapMaximized = state->gapMaximized;
    painted.pressedButton = state->pressedButton;
    painted.infoPage = state->infoPage;
    painted.pageCount = state->pageCount;
}

void forgetPaintedLook(void)
{
    painted.known = false;
}
