/* The label font presets: the faces the "f" key steps through and the
 * label menu's Presets submenu offers, in this order; and the range of the
 * label's height. */
#ifndef VANTIGLAZE_FONT_PRESETS_H
#define VANTIGLAZE_FONT_PRESETS_H

#include "style/element_style.h"
#include "edit/follow_up.h"

enum { FONT_PRESET_COUNT = 13, PRESET_FONT_HEIGHT = 12 };

/* The label heights the Font menu offers; a height the font dialog answers
 * is brought into them too. */
enum { FONT_HEIGHT_MIN = 6, FONT_HEIGHT_MAX = 50 };

extern const char* const fontPresets[FONT_PRESET_COUNT];

/* The preset after font (compared without case); after the last, and for
 * a face that is no preset, the second ("aqui"): the first is never
 * stepped to. */
const char* nextFontPreset(const char* font);

/* The face as a preset is taken, by the menu or the key: at the preset height. */
void applyFontPreset(ElementStyle* element, const char* face);

/* What follows a change of the label face: the redraw, and when the
 * platform has no font of that face (the presets are pixel fonts most
 * machines lack), the status text that says so and names the face the
 * labels are shown in instead. */
FollowUp afterFaceChange(Redraw redraw);

#endif
