/* The hit test as one table of the preview's areas, walked in order. */
#include "edit/hit_test.h"

#include <stddef.h>

#include "edit/editor_state.h"
#include "render/preview_geometry.h"

static const ElementId NO_ELEMENT = ELEMENT_COUNT;

/* Each handle has a grip at either end. */
enum { GRIPS_PER_HANDLE = GRIP_FOCUSED_RIGHT - GRIP_FOCUSED_LEFT + 1 };

enum RowKind {
    AREA,     /* its rectangles all mean the same area */
    NUMBERED, /* the buttons: the n-th rectangle is the area plus n - 1 */
    LABEL     /* one of the labels the caption hit drags by */
};

/* One row: a run of rectangles of the geometry and the element a point in
 * one of them selects. What a click on an element gives (its area, and
 * what Alt selects instead) is the element's row's (window_elements.h);
 * the panel is no element. */
struct HitRow {
    size_t firstRect; /* offset of the first rectangle in PreviewGeometry */
    int rectCount;
    RowKind kind;
    ElementId element; /* or NO_ELEMENT: the information panel */
};

#define RECT_AT(field) offsetof(PreviewGeometry, field)

static const HitRow hitRows[] = {
    /* rectangles                            count             kind      element */
    {RECT_AT(buttonRect[0]),                 BUTTON_COUNT,     NUMBERED, WindowButtonFocus},
    {RECT_AT(buttonRect[BUTTON_COUNT]),      BUTTON_COUNT,     NUMBERED, WindowButtonUnfocus},
    {RECT_AT(labelRect[PREVIEW_FOCUSED]),    1,                LABEL,    WindowLabelFocus},
    {RECT_AT(labelRect[PREVIEW_UNFOCUSED]),  1,                LABEL,    WindowLabelUnfocus},
    {RECT_AT(titleRect[PREVIEW_FOCUSED]),    1,                AREA,     WindowTitleFocus},
    {RECT_AT(titleRect[PREVIEW_UNFOCUSED]),  1,                AREA,     WindowTitleUnfocus},
    {RECT_AT(gripRect[GRIP_FOCUSED_LEFT]),   GRIPS_PER_HANDLE, AREA,     WindowGripFocus},
    {RECT_AT(gripRect[GRIP_UNFOCUSED_LEFT]), GRIPS_PER_HANDLE, AREA,     WindowGripUnfocus},
    {RECT_AT(handleRect[PREVIEW_FOCUSED]),   1,                AREA,     WindowHandleFocus},
    {RECT_AT(handleRect[PREVIEW_UNFOCUSED]), 1,                AREA,     WindowHandleUnfocus},
    /* empty while shaded, so never hit then */
    {RECT_AT(infoPanelRect),                 1,                AREA,     NO_ELEMENT},
};

/* The element a point of the row selects, with Alt held or not. */
static ElementId selectedBy(const HitRow* row, bool altDown)
{
    if (row->element == NO_ELEMENT || !altDown)
        return row->element;
    return elementRows[row->element].altElement;
}

static int areaOf(ElementId element)
{
    return element == NO_ELEMENT ? HIT_INFO_PANEL : elementRows[element].hitArea;
}

static const RECT* rowRect(const PreviewGeometry* geometry, const HitRow* row, int index)
{
    const char* fields = (const char*)geometry;
    return (const RECT*)(fields + row->firstRect) + index;
}

static Hit hitOf(const HitRow* row, int index, bool altDown)
{
    ElementId element = selectedBy(row, altDown);
    Hit hit;
    hit.hitArea = areaOf(element) + (row->kind == NUMBERED ? index : 0);
    hit.element = elementStyle(element);
    return hit;
}

static Hit findHit(const PreviewGeometry* geometry, POINT point, bool altDown, bool labelsOnly)
{
    for (size_t i = 0; i < dimof(hitRows); i++) {
        const HitRow* row = &hitRows[i];
        if (labelsOnly && row->kind != LABEL)
            continue;
        for (int index = 0; index < row->rectCount; index++)
            if (PtInRect(rowRect(geometry, row, index), point))
                return hitOf(row, index, altDown);
    }
    Hit none = {HIT_NONE, NULL};
    return none;
}

Hit hitAt(const PreviewGeometry* geometry, POINT point, bool altDown)
{
    return findHit(geometry, point, altDown, false);
}

Hit labelHitAt(const PreviewGeometry* geometry, POINT point, bool altDown)
{
    return findHit(geometry, point, altDown, true);
}

ElementId elementOfHitArea(int hitArea)
{
    for (size_t i = 0; i < dimof(hitRows); i++) {
        const HitRow* row = &hitRows[i];
        int span = row->kind == NUMBERED ? row->rectCount : 1;
        for (int alt = 0; alt < 2; alt++) {
            ElementId element = selectedBy(row, alt != 0);
            if (element != NO_ELEMENT && hitArea >= areaOf(element) && hitArea < areaOf(element) + span)
                return element;
        }
    }
    return ELEMENT_COUNT;
}
