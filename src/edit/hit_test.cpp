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

/* One row: a run of rectangles of the geometry and what a point in one of
 * them means, with Alt up and with Alt held. */
struct HitRow {
    size_t firstRect; /* offset of the first rectangle in PreviewGeometry */
    int rectCount;
    RowKind kind;
    HitArea area;
    HitArea altArea;
    ElementId element;    /* or NO_ELEMENT */
    ElementId altElement;
};

#define RECT_AT(field) offsetof(PreviewGeometry, field)

static const HitRow hitRows[] = {
    /* rectangles                            count             kind      area                    with Alt                element              with Alt */
    {RECT_AT(buttonRect[0]),                 BUTTON_COUNT,     NUMBERED, HIT_FOCUSED_BUTTON_1,   HIT_PRESSED_BUTTON_1,   WindowButtonFocus,   WindowButtonPressed},
    {RECT_AT(buttonRect[BUTTON_COUNT]),      BUTTON_COUNT,     NUMBERED, HIT_UNFOCUSED_BUTTON_1, HIT_UNFOCUSED_BUTTON_1, WindowButtonUnfocus, WindowButtonUnfocus},
    {RECT_AT(labelRect[PREVIEW_FOCUSED]),    1,                LABEL,    HIT_FOCUSED_LABEL,      HIT_FOCUSED_TITLE,      WindowLabelFocus,    WindowTitleFocus},
    {RECT_AT(labelRect[PREVIEW_UNFOCUSED]),  1,                LABEL,    HIT_UNFOCUSED_LABEL,    HIT_UNFOCUSED_TITLE,    WindowLabelUnfocus,  WindowTitleUnfocus},
    {RECT_AT(titleRect[PREVIEW_FOCUSED]),    1,                AREA,     HIT_FOCUSED_TITLE,      HIT_FOCUSED_TITLE,      WindowTitleFocus,    WindowTitleFocus},
    {RECT_AT(titleRect[PREVIEW_UNFOCUSED]),  1,                AREA,     HIT_UNFOCUSED_TITLE,    HIT_UNFOCUSED_TITLE,    WindowTitleUnfocus,  WindowTitleUnfocus},
    {RECT_AT(gripRect[GRIP_FOCUSED_LEFT]),   GRIPS_PER_HANDLE, AREA,     HIT_FOCUSED_GRIP,       HIT_FOCUSED_GRIP,       WindowGripFocus,     WindowGripFocus},
    {RECT_AT(gripRect[GRIP_UNFOCUSED_LEFT]), GRIPS_PER_HANDLE, AREA,     HIT_UNFOCUSED_GRIP,     HIT_UNFOCUSED_GRIP,     WindowGripUnfocus,   WindowGripUnfocus},
    {RECT_AT(handleRect[PREVIEW_FOCUSED]),   1,                AREA,     HIT_FOCUSED_HANDLE,     HIT_FOCUSED_HANDLE,     WindowHandleFocus,   WindowHandleFocus},
    {RECT_AT(handleRect[PREVIEW_UNFOCUSED]), 1,                AREA,     HIT_UNFOCUSED_HANDLE,   HIT_UNFOCUSED_HANDLE,   WindowHandleUnfocus, WindowHandleUnfocus},
    /* empty while shaded, so never hit then */
    {RECT_AT(infoPanelRect),                 1,                AREA,     HIT_INFO_PANEL,         HIT_INFO_PANEL,         NO_ELEMENT,          NO_ELEMENT},
};

static const RECT* rowRect(const PreviewGeometry* geometry, const HitRow* row, int index)
{
    const char* fields = (const char*)geometry;
    return (const RECT*)(fields + row->firstRect) + index;
}

static Hit hitOf(const HitRow* row, int index, bool altDown)
{
    Hit hit;
    hit.hitArea = (altDown ? row->altArea : row->area) + (row->kind == NUMBERED ? index : 0);
    hit.element = elementStyle(altDown ? row->altElement : row->element);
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
        if (hitArea >= row->area && hitArea < row->area + span)
            return row->element;
        if (hitArea >= row->altArea && hitArea < row->altArea + span)
            return row->altElement;
    }
    return ELEMENT_COUNT;
}
