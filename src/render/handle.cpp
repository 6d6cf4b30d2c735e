/* The bottom of each preview: a handle between two grips. An element without
 * a background of its own borrows the look of the elements its row names
 * (the grips the handle's, then the title's; the handle the title's); only
 * the rectangle painted stays the grip's or the handle's own. */
#include "render/preview_geometry.h"
#include "render/preview_paint.h"

ElementId lookSourceIn(const ElementStyle records[ELEMENT_COUNT], ElementId id)
{
    ElementId source = id;
    for (ElementId from : elementRows[id].lookFrom) {
        if (!isParentRelative(&records[source]) || from == ELEMENT_COUNT)
            break;
        source = from;
    }
    return source;
}

static const ElementStyle* lookSource(ElementId id)
{
    return elementStyle(lookSourceIn(elementStyles, id));
}

void paintGrip(HDC dc, const RECT* rect, bool focused)
{
    paintElement(dc, rect, lookSource(focused ? WindowGripFocus : WindowGripUnfocus));
}

void paintHandle(HDC dc, const PreviewGeometry* geometry, bool focused)
{
    const RECT* grips = geometry->gripRect;
    int preview = focused ? PREVIEW_FOCUSED : PREVIEW_UNFOCUSED;
    paintGrip(dc, &grips[focused ? GRIP_FOCUSED_LEFT : GRIP_UNFOCUSED_LEFT], focused);
    paintGrip(dc, &grips[focused ? GRIP_FOCUSED_RIGHT : GRIP_UNFOCUSED_RIGHT], focused);
    paintElement(dc, &geometry->handleRect[preview], lookSource(focused ? WindowHandleFocus : WindowHandleUnfocus));
}
