/*
 * Steps the passed element's texture or the labels' font in place and reports nothing back, so the
 * redraw is left to the caller, as nextTexture does with its follow-up.
 */
#include "edit/style_cycles.h"

#include "edit/editor_state.h"
#include "edit/font_presets.h"

static bool isTitleArea(int hitArea)
{
    return hitArea == HIT_FOCUSED_TITLE || hitArea == HIT_UNFOCUSED_TITLE;
}

static void makeSolid(ElementStyle* element)
{
    // Were the flag left set, the next step would land on Solid again, since stepTexture tests it
    // before the texture code.
    element->parentRelative = false;
    element->texture = TEXTURE_SOLID;
}

void stepTexture(ElementStyle* element, int hitArea)
{
    if (element == NULL)
        return;
    if (element->parentRelative) {
        makeSolid(element);
        return;
    }
    int texture = element->texture;
    // Adding one relies on the codes from Horizontal to Pyramid being consecutive.
    if (texture >= TEXTURE_HORIZONTAL && texture < TEXTURE_PYRAMID) {
        element->texture = texture + 1;
    } else if (texture == TEXTURE_PYRAMID) {
        if (isTitleArea(hitArea)) {
            makeSolid(element);
        } else {
            element->texture = TEXTURE_PARENT_RELATIVE;
            element->parentRelative = true;
        }
    } else if (texture == TEXTURE_SOLID) {
        element->texture = TEXTURE_HORIZONTAL;
    }
    /* any other value (255 without parentRelative) stays as it is */
}

void stepFontPreset(ElementStyle* element)
{
    if (!isLabel(element))
        return;
    ElementStyle* fontCarrier = elementStyle(WindowLabelFocus);
    applyFontPreset(fontCarrier, nextFontPreset(fontCarrier->font));
}
