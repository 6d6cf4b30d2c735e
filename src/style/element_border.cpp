/* The one rule for an element's border: a bordered element without a width
 * of its own (0 or negative) draws the style's default width and colour.
 * Either width counts as at most SIZE_LIMIT pixels (util/bounded_number.h),
 * and so does every other size drawn: the bound is taken here, once, for
 * the layout and the painters alike. */
#include "style/style_globals.h"

#include "util/bounded_number.h"

ElementBorder drawnBorder(const ElementStyle* element)
{
    ElementBorder border = {0, 0};
    if (!element->border)
        return border;
    if (element->borderWidth > 0) {
        border.width = boundedSize(element->borderWidth);
        border.color = element->borderColor;
    } else {
        border.width = boundedSize(styleGlobals.defaultBorderWidth);
        border.color = styleGlobals.defaultBorderColor;
    }
    return border;
}

int effectiveBorderWidth(const ElementStyle* element)
{
    if (isParentRelative(element))
        return 0;
    return drawnBorder(element).width;
}

int drawnMargin(ElementId id)
{
    return boundedSize(elementStyle(id)->marginWidth);
}

int drawnFontHeight(void)
{
    return boundedSize(elementStyle(WindowLabelFocus)->fontHeight);
}

int drawnBevelWidth(void)
{
    return boundedSize(styleGlobals.bevelWidth);
}

int drawnFrameBorderWidth(void)
{
    return boundedSize(styleGlobals.frameBorderWidth);
}

int drawnHandleHeight(void)
{
    return boundedSize(styleGlobals.handleHeight);
}
