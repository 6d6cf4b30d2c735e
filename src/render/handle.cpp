/* The bottom of each preview: a handle between two grips. An element without
 * a background of its own borrows the look of the element it lies on, so
 * grips fall back to the handle and then to the title, and the handle to the
 * title; only the rectangle painted stays the grip's or the handle's own. */
#include "render/preview_geometry.h"
#include "render/preview_paint.h"

enum { GRIP_CHAIN_LENGTH = 3, HANDLE_CHAIN_LENGTH = 2 };

/* Index 0 unfocused, 1 focused. */
static const ElementId gripChains[2][GRIP_CHAIN_LENGTH] = {
    {WindowGripUnfocus, WindowHandleUnfocus, WindowTitleUnfocus},
    {WindowGripFocus, WindowHandleFocus, WindowTitleFocus},
};

/* The first record of the chain with a background; the last one otherwise,
 * which then paints nothing. */
static const ElementStyle* lookSource(const ElementId* chain, int length)
{
    for (int i = 0; i < length - 1; i++)
        if (!isParentRelative(elementStyle(chain[i])))
            return elementStyle(chain[i]);
    return elementStyle(chain[length - 1]);
}

void paintGrip(HDC dc, const RECT* rect, bool focused)
{
    paintElement(dc, rect, lookSource(gripChains[focused], GRIP_CHAIN_LENGTH));
}

void paintHandle(HDC dc, const PreviewGeometry* geometry, bool focused)
{
    const ElementId* handleChain = &gripChains[focused][1];
    const RECT* grips = geometry->gripRect;
    paintGrip(dc, &grips[focused ? GRIP_FOCUSED_LEFT : GRIP_UNFOCUSED_LEFT], focused);
    paintGrip(dc, &grips[focused ? GRIP_FOCUSED_RIGHT : GRIP_UNFOCUSED_RIGHT], focused);
    paintElement(dc, &elementStyle(handleChain[0])->rect, lookSource(handleChain, HANDLE_CHAIN_LENGTH));
}
