/* One colour replaced by another everywhere in the window style, as one
 * edit: every place of the colour places (schema/color_places.h) in every
 * element, whatever is selected and whatever the elements show of them. */
#ifndef VANTIGLAZE_COLOR_REPLACE_H
#define VANTIGLAZE_COLOR_REPLACE_H

#include "edit/verbs.h"

/* ReplaceColor FROM TO: every place that holds FROM (red, green and blue)
 * holds TO afterwards, and the status text says in how many places; no
 * place that holds FROM, two colours that are one, or an argument that is
 * not two colours change nothing and say so. No border width follows a
 * border colour here: what changes is the colour, and only the colour. */
FollowUp replaceColor(ElementStyle* element, const EditInput* input);

#endif
