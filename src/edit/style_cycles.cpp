#include "edit/style_cycles.h"

#include "edit/editor_state.h"
#include "edit/font_presets.h"

static bool isTitleArea(int hitArea)
{
    return hitArea == HIT_FOCUSED_TITLE || hitArea == HIT_UNFOCUSED_TITLE;
}

/* Solid, Horizontal ... Pyramid, parent-relative (not a title, which the
 * others are drawn relative to), Solid again. */
void stepTexture(ElementStyle* element, int hitArea)
{
    if (element == NULL)
        return;
    int texture = elementTexture(element);
    if (isParentRelative(element) || (texture == TEXTURE_PYRAMID && isTitleArea(hitArea)))
        setElementTexture(element, TEXTURE_SOLID);
    else if (texture == TEXTURE_PYRAMID)
        makeParentRelative(element);
    else if (texture == TEXTURE_SOLID)
        setElementTexture(element, TEXTURE_HORIZONTAL);
    else
        setElementTexture(element, texture + 1);
}

void stepFontPreset(ElementStyle* label)
{
    applyFontPreset(label, nextFontPreset(label->font));
}
