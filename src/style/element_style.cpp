/* The eleven element records and the text-shadow colour derived from them.
 *
 * The records are one fixed array for the life of the library: a load only
 * zeroes and refills them, so any pointer into the set keeps naming the same
 * element across loads. */
#include "style/element_style.h"

#include <string.h>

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
    return drawsText(elementIdOf(record));
}

/* Every field that matters is set by the reader before anything reads it. */
void clearElementStyles(void)
{
    memset(elementStyles, 0, sizeof elementStyles);
}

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

/* A label without a background of its own shows what it lies on. */
void updateShadowColors(void)
{
    for (const ElementRow& row : elementRows) {
        if (row.shadowFrom == ELEMENT_COUNT)
            continue;
        ElementStyle* label = elementStyle(row.id);
        const ElementStyle* source = isParentRelative(label) ? elementStyle(row.shadowFrom) : label;
        label->shadowColor = shadowOf(source);
    }
}
