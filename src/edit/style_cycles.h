/* The texture cycle and the font preset cycle, each a step of the selected
 * element (keys "t" and "f", and the middle button for the texture).
 *
 * Textures go Solid, Horizontal, Vertical, Diagonal, CrossDiagonal,
 * PipeCross, Elliptic, Rectangle, Pyramid, parent-relative, Solid; a title
 * pressed at this moment (hitArea 10 or 20, as during a middle click on it)
 * goes from Pyramid straight to Solid: the title bar is what the other
 * elements take their look from, so it has nothing to be relative to. */
#ifndef VANTIGLAZE_STYLE_CYCLES_H
#define VANTIGLAZE_STYLE_CYCLES_H

#include "style/element_style.h"

/* One step of the element's texture; hitArea is the area pressed now.
 * Nothing for NULL. The verb of the key and the middle button is
 * nextTexture (verbs.h). */
void stepTexture(ElementStyle* element, int hitArea);

/* The label font of label, the record that carries it for both labels
 * (edit/shown_parts.h), goes to the next preset at the preset height. */
void stepFontPreset(ElementStyle* label);

#endif
