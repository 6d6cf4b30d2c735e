/* What of the selected element the preview shows, so that a key or command
 * whose change could not show there changes nothing and says why, and what
 * would show it.
 *
 * The parts follow what the painters and the layout draw from a record: a
 * parent-relative element draws no background and no border; a solid one no
 * second colour; a flat one no bevel position; only labels draw text and
 * only buttons glyphs; the label font, height, weight, alignment and shadow
 * are drawn from window.label.focus alone, for both labels; and only the
 * focused title, label and buttons give the layout its margins. */
#ifndef VANTIGLAZE_SHOWN_PARTS_H
#define VANTIGLAZE_SHOWN_PARTS_H

#include "style/element_style.h"
#include "util/follow_up.h"

enum ShownPart {
    SHOWN_BACKGROUND,     /* colour, bevel, interlace: drawn unless parent-relative */
    SHOWN_GRADIENT_END,   /* colorTo: the second colour of a gradient */
    SHOWN_BEVEL_POSITION, /* bevelPosition: of a raised or sunken bevel */
    SHOWN_BORDER,         /* the border flag: a border around a background */
    SHOWN_BORDER_LOOK,    /* borderWidth and borderColor: while a border is drawn */
    SHOWN_FOREGROUND,     /* textColor and picColor: the labels' text, the buttons' glyphs */
    SHOWN_MARGIN,         /* marginWidth: where the layout takes it from */
    SHOWN_FONT,           /* the label font of both labels, and the rest of their text settings */
    SHOWN_FONT_HEIGHT,
    SHOWN_FONT_WEIGHT,
    SHOWN_ALIGNMENT,
    SHOWN_TEXT_SHADOW,
    SHOWN_PRESET_FONT,    /* the preset cycle: either label, for the font of both */
    SHOWN_PART_COUNT
};

/* True when a change of the part would not show on the element; then
 * *refusal is a follow-up of nothing but the status text that says why
 * and what would show it. */
bool cannotShow(const ElementStyle* element, ShownPart part, FollowUp* refusal);

/* The same, without the text: what the menus offer. */
bool shows(const ElementStyle* element, ShownPart part);

/* The element's style-key prefix ("window.label.focus"), what status
 * texts call it by. */
const char* elementName(const ElementStyle* element);

#endif
