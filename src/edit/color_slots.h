/* The colour fields a colour slot names, and the border-width rule that
 * follows every write of a border colour by a key or a SetColor command.
 *
 *   slot            read          written
 *   0 (unchosen), 1 color         color (and colorTo of a solid one of one colour)
 *   2               colorTo       colorTo
 *   3               textColor     textColor and picColor, the same value
 *   4               borderColor   borderColor, then the border-width rule */
#ifndef VANTIGLAZE_COLOR_SLOTS_H
#define VANTIGLAZE_COLOR_SLOTS_H

#include <windows.h>

#include "style/element_style.h"
#include "edit/follow_up.h"

COLORREF slotColor(const ElementStyle* element, int colorSlot);

/* What SetColorN, the colour keys, the colour pick and the colour dialog
 * do: the slot's colour written (a solid element of one colour keeps one
 * colour: slot 1 brings its second colour along), followed by new shadows
 * and a repaint,
 * and where the colour does not show on the element (a border colour
 * while the border is off, a second colour of a solid element, a text
 * colour of an element without text or glyphs ...) the note that says why
 * (shown_parts.h).
 *
 * Slot 4 is followed by the border-width rule: a border colour without a
 * width of its own would not show, so an element whose borderWidth is 0
 * gets the style's default width, or 1 when that is 0 or less; not a
 * parent-relative one, which draws no border. Any other width is left
 * alone. The rule asks for a repaint only, not a relayout. */
FollowUp setSlotColor(ElementStyle* element, int colorSlot, COLORREF color);

#endif
