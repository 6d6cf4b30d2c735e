/* The colour fields a colour slot names, and the border-width rule that
 * follows every write of a border colour by a key or a SetColor command.
 *
 *   slot            read          written
 *   0 (unchosen), 1 color         color
 *   2               colorTo       colorTo
 *   3               textColor     textColor and picColor, the same value
 *   4               borderColor   borderColor, then the border-width rule */
#ifndef VANTIGLAZE_COLOR_SLOTS_H
#define VANTIGLAZE_COLOR_SLOTS_H

#include <windows.h>

#include "style/element_style.h"
#include "util/follow_up.h"

COLORREF slotColor(const ElementStyle* element, int colorSlot);

/* True when the slot's colour would not show on the element (a border
 * colour where no border is drawn, a second colour of a solid element, a
 * text colour of an element without text or glyphs ...), with the refusal
 * that says why (shown_parts.h). */
bool slotCannotShow(const ElementStyle* element, int colorSlot, FollowUp* refusal);

/* What SetColorN, the colour keys and the colour pick do: the slot's
 * colour written where it shows, followed by new shadows and a repaint;
 * elsewhere nothing but the refusal.
 *
 * Slot 4 is followed by the border-width rule: a border colour without a
 * width of its own would not show, so an element whose borderWidth is 0
 * gets the style's default width, or 1 when that is 0 or less. Any other
 * width is left alone. The rule asks for a repaint only, not a relayout. */
FollowUp setSlotColor(ElementStyle* element, int colorSlot, COLORREF color);

#endif
