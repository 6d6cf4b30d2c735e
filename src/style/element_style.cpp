/* The eleven element records and the text-shadow colour derived from them.
 *
 * The records are one fixed array for the life of the library: a load only
 * zeroes and refills them, so any pointer into the set keeps naming the same
 * element across loads. */
#include "style/element_style.h"

#include <string.h>

const ElementInfo elementTable[ELEMENT_COUNT] = {
    {WindowTitleFocus,    "WindowTitleFocus",    "window.title.focus"},
    {WindowLabelFocus,    "WindowLabelFocus",    "window.label.focus"},
    {WindowHandleFocus,   "WindowHandleFocus",   "window.handle.focus"},
    {WindowGripFocus,     "WindowGripFocus",     "window.grip.focus"},
    {WindowButtonFocus,   "WindowButtonFocus",   "window.button.focus"},
    {WindowButtonPressed, "WindowButtonPressed", "window.button.pressed"},
    {WindowTitleUnfocus,  "WindowTitleUnfocus",  "window.title.unfocus"},
    {WindowLabelUnfocus,  "WindowLabelUnfocus",  "window.label.unfocus"},
    {WindowHandleUnfocus, "WindowHandleUnfocus", "window.handle.unfocus"},
    {WindowGripUnfocus,   "WindowGripUnfocus",   "window.grip.unfocus"},
    {WindowButtonUnfocus, "WindowButtonUnfocus", "window.button.unfocus"},
};

ElementStyle elementStyles[ELEMENT_COUNT];

ElementStyle* elementStyle(ElementId id)
{
    if (id < 0 || id >= ELEMENT_COUNT)
        return NULL;
    return &elementStyles[id];
}

ElementId elementIdOf(const ElementStyle* record)
{
    /* Compared one by one: ordering pointers that lie outside the array is
     * not defined, equality is. */
    for (int i = 0; i < ELEMENT_COUNT; i++)
        if (record == &elementStyles[i])
            return (ElementId)i;
    return ELEMENT_COUNT;
}

bool isLabel(const ElementStyle* record)
{
    ElementId id = elementIdOf(record);
    return id == WindowLabelFocus || id == WindowLabelUnfocus;
}

/* The table is indexed by id, and ELEMENT_COUNT is its size. */
ElementId elementIdNamed(const char* name)
{
    return (ElementId)rowNamed(elementTable, ELEMENT_COUNT, name);
}

ElementId elementIdOfAnyName(const char* name)
{
    for (int i = 0; i < ELEMENT_COUNT; i++)
        if (equalsIgnoringCase(elementTable[i].keyPrefix, name))
            return elementTable[i].id;
    return elementIdNamed(name);
}

/* ---- the background ---- */

static bool isTexture(int texture)
{
    return texture >= TEXTURE_HORIZONTAL && texture <= TEXTURE_SOLID;
}

bool isParentRelative(const ElementStyle* element)
{
    return element->parentRelative;
}

int elementTexture(const ElementStyle* element)
{
    return isTexture(element->texture) ? element->texture : TEXTURE_SOLID;
}

bool showsTexture(const ElementStyle* element, int texture)
{
    return !isParentRelative(element) && elementTexture(element) == texture;
}

bool isSolid(const ElementStyle* element)
{
    return elementTexture(element) == TEXTURE_SOLID;
}

void makeParentRelative(ElementStyle* element)
{
    element->texture = elementTexture(element);
    element->parentRelative = true;
}

void leaveParentRelative(ElementStyle* element)
{
    element->texture = elementTexture(element);
    element->parentRelative = false;
}

void setElementTexture(ElementStyle* element, int texture)
{
    element->texture = isTexture(texture) ? texture : TEXTURE_SOLID;
    element->parentRelative = false;
}

void setBackgroundColor(ElementStyle* element, COLORREF color)
{
    if (isSolid(element) && element->colorTo == element->color)
        element->colorTo = color;
    element->color = color;
}

/* Every field that matters is set by the reader before anything reads it. */
void createElementStyles(void)
{
    memset(elementStyles, 0, sizeof elementStyles);
}

void destroyElementStyles(void)
{
    memset(elementStyles, 0, sizeof elementStyles);
}

/* A label without a background of its own shows its title bar, so its shadow
 * is measured against the title's colours. */
struct ShadowSource {
    ElementId label;
    ElementId title;
};

static const ShadowSource shadowSources[] = {
    {WindowLabelFocus, WindowTitleFocus},
    {WindowLabelUnfocus, WindowTitleUnfocus},
};

enum { SHADOW_DEPTH = 16 };

static int shadowChannel(int base)
{
    return base < SHADOW_DEPTH ? 0 : base - SHADOW_DEPTH;
}

/* The colour the text stands on: the solid colour, or the middle of a
 * gradient. A parent-relative title lends its label the colours its
 * texture would fill it with. */
static COLORREF backgroundBase(const ElementStyle* source)
{
    if (isSolid(source))
        return source->color;
    int red = (GetRValue(source->color) + GetRValue(source->colorTo)) / 2;
    int green = (GetGValue(source->color) + GetGValue(source->colorTo)) / 2;
    int blue = (GetBValue(source->color) + GetBValue(source->colorTo)) / 2;
    return RGB(red, green, blue);
}

static COLORREF shadowOf(const ElementStyle* source)
{
    COLORREF base = backgroundBase(source);
    return RGB(shadowChannel(GetRValue(base)), shadowChannel(GetGValue(base)),
               shadowChannel(GetBValue(base)));
}

void updateShadowColors(void)
{
    for (size_t i = 0; i < dimof(shadowSources); i++) {
        ElementStyle* label = elementStyle(shadowSources[i].label);
        const ElementStyle* source = isParentRelative(label) ? elementStyle(shadowSources[i].title) : label;
        label->shadowColor = shadowOf(source);
    }
}
