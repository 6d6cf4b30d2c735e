#include "edit/color_slots.h"

#include "edit/editor_state.h"
#include "style/style_globals.h"

COLORREF slotColor(const ElementStyle* element, int colorSlot)
{
    switch (colorSlot) {
    case COLOR_SLOT_2: return element->colorTo;
    case COLOR_SLOT_3: return element->textColor;
    case COLOR_SLOT_4: return element->borderColor;
    default:           return element->color;
    }
}

static void applyBorderWidthRule(ElementStyle* element)
{
    if (element->parentRelative || element->borderWidth != 0)
        return;
    int defaultWidth = styleGlobals.defaultBorderWidth;
    element->borderWidth = defaultWidth > 0 ? defaultWidth : 1;
}

void writeSlotColor(ElementStyle* element, int colorSlot, COLORREF color)
{
    switch (colorSlot) {
    case COLOR_SLOT_2:
        element->colorTo = color;
        break;
    case COLOR_SLOT_3:
        element->textColor = color;
        element->picColor = color;
        break;
    case COLOR_SLOT_4:
        element->borderColor = color;
        applyBorderWidthRule(element);
        break;
    default:
        element->color = color;
        break;
    }
}
