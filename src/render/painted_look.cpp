/* The painted look is a copy of everything a paint draws from, compared
 * byte for byte: a few kilobytes, against the gradients and texts of the
 * parts it spares, and against the round trip to the window server that
 * each invalidation costs. A difference it cannot place (bytes left past
 * the end of a text) repaints more than needed, never less. */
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

static PaintedLook painted;     /* what the window shows */
static PaintedLook invalidated; /* what it will show once painted: the last state invalidated for */

/* The parts no element owns, each of which may change any pixel. */
static bool windowLookDiffers(const PaintedLook* look, const PaintState* state)
{
    return memcmp(&look->globals, &styleGlobals, sizeof styleGlobals) != 0 || look->glyphSize != glyphSize ||
           memcmp(&look->geometry, state->geometry, sizeof look->geometry) != 0 ||
           look->shaded != state->shaded || look->sticky != state->sticky ||
           look->alwaysOnTop != state->alwaysOnTop || look->gapMaximized != state->gapMaximized ||
           look->pressedButton != state->pressedButton;
}

static bool recordDiffers(int id)
{
    return memcmp(&painted.records[id], &elementStyles[id], sizeof painted.records[id]) != 0;
}

static bool pageDiffers(const PaintedLook* look, const PaintState* state)
{
    return look->infoPage != state->infoPage || look->pageCount != state->pageCount;
}

static bool lookIsNow(const PaintedLook* look, const PaintState* state)
{
    return look->known && !windowLookDiffers(look, state) && !pageDiffers(look, state) &&
           memcmp(look->records, elementStyles, sizeof look->records) == 0;
}

static void takeLook(PaintedLook* look, const PaintState* state)
{
    look->known = true;
    memcpy(look->records, elementStyles, sizeof look->records);
    memcpy(&look->globals, &styleGlobals, sizeof look->globals);
    look->glyphSize = glyphSize;
    look->geometry = *state->geometry;
    look->shaded = state->shaded;
    look->sticky = state->sticky;
    look->alwaysOnTop = state->alwaysOnTop;
    look->gapMaximized = state->gapMaximized;
    look->pressedButton = state->pressedButton;
    look->infoPage = state->infoPage;
    look->pageCount = state->pageCount;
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
        RECT drawn = drawsText(id) ? withTextShadow(&rects[i]) : rects[i];
        InvalidateRect(window, &drawn, FALSE);
    }
}

/* What was invalidated for the state as it is now needs no second round
 * trip to the window server: the update region holds it until a paint. */
void invalidateChangedParts(HWND window, const PaintState* state)
{
    if (window == NULL || lookIsNow(&invalidated, state))
        return;
    takeLook(&invalidated, state);
    if (!painted.known || windowLookDiffers(&painted, state)) {
        InvalidateRect(window, NULL, FALSE);
        return;
    }
    bool redraw[ELEMENT_COUNT];
    markChangedElements(redraw);
    for (int id = 0; id < ELEMENT_COUNT; id++)
        if (redraw[id])
            invalidateElement(window, state->geometry, (ElementId)id);
    if (pageDiffers(&painted, state) && !state->shaded)
        InvalidateRect(window, &state->geometry->infoPanelRect, FALSE);
}

void rememberPaintedLook(const PaintState* state)
{
    takeLook(&painted, state);
    invalidated.known = false;
}

void forgetPaintedLook(void)
{
    painted.known = false;
    invalidated.known = false;
}
