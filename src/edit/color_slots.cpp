/* The slots as one table: the field a slot reads and writes, the field
 * written with it, and what of the element it shows as. */
#include "edit/color_slots.h"

#include "edit/editor_state.h"
#include "edit/shown_parts.h"
#include "style/style_globals.h"

struct SlotRow {
    ColorSlot slot;
    COLORREF ElementStyle::*field; /* read, and written */
    COLORREF ElementStyle::*twin;  /* written with the same value, or NULL */
    ShownPart part;
};

static const SlotRow slotRows[] = {
    {COLOR_SLOT_1, &ElementStyle::color,       NULL,                    SHOWN_COLOR},
    {COLOR_SLOT_2, &ElementStyle::colorTo,     NULL,                    SHOWN_GRADIENT_END},
    {COLOR_SLOT_3, &ElementStyle::textColor,   &ElementStyle::picColor, SHOWN_FOREGROUND},
    {COLOR_SLOT_4, &ElementStyle::borderColor, NULL,                    SHOWN_BORDER_COLOR},
};

/* Slot 0, never chosen, is slot 1. */
static const SlotRow* rowOfSlot(int colorSlot)
{
    for (size_t i = 0; i < dimof(slotRows); i++)
        if (slotRows[i].slot == colorSlot)
            return &slotRows[i];
    return &slotRows[0];
}

COLORREF slotColor(const ElementStyle* element, int colorSlot)
{
    return element->*rowOfSlot(colorSlot)->field;
}

/* A border colour keeps its width: the style's is drawn in the style's
 * colour. */
static void applyBorderWidthRule(ElementStyle* element)
{
    if (isParentRelative(element) || element->borderWidth != 0)
        return;
    int defaultWidth = styleGlobals.defaultBorderWidth;
    element->borderWidth = defaultWidth > 0 ? defaultWidth : 1;
}

FollowUp setSlotColor(ElementStyle* element, int colorSlot, COLORREF color)
{
    const SlotRow* row = rowOfSlot(colorSlot);
    if (row->slot == COLOR_SLOT_1)
        setBackgroundColor(element, color);
    element->*row->field = color;
    if (row->twin)
        element->*row->twin = color;
    if (row->slot == COLOR_SLOT_4)
        applyBorderWidthRule(element);
    return followUpOfChange(element, row->part, AFTER_SHADOWS_REPAINT);
}
