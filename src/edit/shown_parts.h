/* What of the selected element the preview shows, so that a key or command
 * whose change cannot show there makes it all the same and says why it
 * does not show and what would show it. The change is kept for what comes
 * later: a border width set while the border is off shows as soon as the
 * border is turned on.
 *
 * The parts follow what the painters and the layout draw from a record: a
 * parent-relative element draws no background and no border; a solid one no
 * second colour; a flat one no bevel position; only labels draw text and
 * only buttons glyphs; and only the focused title, label and buttons give
 * the layout its margins.
 *
 * The label font, height, weight, alignment and shadow are values of
 * window.label.focus alone, which both labels are drawn in: a change of
 * them made with the unfocused label selected is made on the focused
 * label, and says so; on an element without text it is not made at all. */
#ifndef VANTIGLAZE_SHOWN_PARTS_H
#define VANTIGLAZE_SHOWN_PARTS_H

#include "style/element_style.h"
#include "edit/follow_up.h"

enum ShownPart {
    SHOWN_COLOR,          /* color: the background colour, drawn unless parent-relative */
    SHOWN_BACKGROUND,     /* bevel style, interlace, the colours swapped: the same */
    SHOWN_GRADIENT_END,   /* colorTo: the second colour of a gradient */
    SHOWN_BEVEL_POSITION, /* bevelPosition: of a raised or sunken bevel */
    SHOWN_BORDER,         /* the border flag: a border around a background */
    SHOWN_BORDER_WIDTH,   /* borderWidth: while a border is drawn */
    SHOWN_BORDER_COLOR,   /* borderColor: the same */
    SHOWN_FOREGROUND,     /* textColor and picColor: the labels' text, the buttons' glyphs */
    SHOWN_MARGIN,         /* marginWidth: where the layout takes it from */
    SHOWN_FONT,           /* the label font of both labels, and the rest of their text settings */
    SHOWN_FONT_HEIGHT,
    SHOWN_FONT_WEIGHT,
    SHOWN_ALIGNMENT,
    SHOWN_TEXT_SHADOW,
    SHOWN_PART_COUNT
};

/* True when a change of the part does not show on the element as it is
 * now; then the status text of *note says why and what would show it, and
 * the rest of *note is left as it was. */
bool cannotShow(const ElementStyle* element, ShownPart part, FollowUp* note);

/* The record a change of a part of the label font (SHOWN_FONT to
 * SHOWN_TEXT_SHADOW) goes to: the element itself when it carries the font;
 * the one that carries it when the element's text is drawn in it (the
 * unfocused label), with the status text of *note saying so; NULL for an
 * element without text, and *note the status text of the refusal alone. */
ElementStyle* labelFontRecordFor(ElementStyle* element, ShownPart part, FollowUp* note);

/* What follows a change of the part that has just been made: the redraw,
 * and where the change cannot show, the status text that says so. */
FollowUp followUpOfChange(const ElementStyle* element, ShownPart part, Redraw redraw);

/* True when no border is drawn round the element (it is off, or there is
 * no background to draw it round): the colour keys leave its colour alone
 * then, and *refusal is a follow-up of nothing but the status text that
 * says what to do first. */
bool borderNotDrawn(const ElementStyle* element, FollowUp* refusal);

/* The element's style-key prefix ("window.label.focus"), what status
 * texts call it by. */
const char* elementName(const ElementStyle* element);

#endif
