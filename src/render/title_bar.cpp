/* One title bar: background, label with its text, and six buttons, painted
 * back to front. Both labels take their font, alignment and shadow switch
 * from the record their row names (window.label.focus, the one that
 * carries them); only the colours and the border are each label's own. */
#include <string.h>

#include "host/host_api.h"
#include "render/preview_geometry.h"
#include "render/preview_paint.h"
#include "style/style_globals.h"
#include "util/product_texts.h"

// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a style
// name from becoming an underline.
enum { LABEL_FORMAT = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_WORD_ELLIPSIS };

static const char focusedSuffix[] = " (focused) - " PLUGIN_NAME;
static const char unfocusedSuffix[] = " (unfocused) - " PLUGIN_NAME;

void paintElement(HDC dc, const RECT* rect, const ElementStyle* element)
{
    if (isParentRelative(element) || !RectVisible(dc, rect))
        return;
    ElementBorder border = drawnBorder(element);
    MakeGradient(dc, *rect, elementTexture(element), element->color, element->colorTo, element->interlaced,
                 element->bevelStyle, element->bevelPosition, drawnBevelWidth(), border.color,
                 border.width);
}

RECT withTextShadow(const RECT* rect)
{
    RECT drawn = *rect;
    drawn.right += TEXT_SHADOW_OFFSET;
    drawn.bottom += TEXT_SHADOW_OFFSET;
    return drawn;
}

void drawShadowedText(HDC dc, const char* text, const RECT* rect, UINT format, COLORREF textColor,
                      COLORREF shadowColor, bool shadow)
{
    if (shadow) {
        RECT shadowRect = *rect;
        OffsetRect(&shadowRect, TEXT_SHADOW_OFFSET, TEXT_SHADOW_OFFSET);
        SetTextColor(dc, shadowColor);
        DrawTextA(dc, text, -1, &shadowRect, format);
    }
    RECT textRect = *rect;
    SetTextColor(dc, textColor);
    DrawTextA(dc, text, -1, &textRect, format);
}

static UINT labelFormat(int justify)
{
    if (justify == JUSTIFY_LEFT)
        return LABEL_FORMAT | DT_LEFT;
    if (justify == JUSTIFY_RIGHT)
        return LABEL_FORMAT | DT_RIGHT;
    return LABEL_FORMAT | DT_CENTER;
}

/* A style name too long for the buffer is cut, so that the closing quote
 * and the suffix always show which preview this is. */
static void buildLabelText(char* text, size_t size, bool focused)
{
    const char* suffix = focused ? focusedSuffix : unfocusedSuffix;
    // Takes off the terminating zero and the two quotes: a size of 100 and a suffix of 30 leave 67
    // characters for the name. The size must cover suffix and quotes, as printf rules ignore a
    // negative precision.
    int nameRoom = (int)size - 1 - 2 - (int)strlen(suffix);
    formatText(text, size, "\"%.*s\"%s", nameRoom, styleGlobals.styleName, suffix);
}

static RECT labelTextRect(const ElementStyle* label, const RECT* labelRect)
{
    int inset = drawnMargin(WindowLabelFocus) + effectiveBorderWidth(label);
    RECT rect = *labelRect;
    rect.left += inset + 3;
    rect.right -= inset + 4;
    return rect;
}

static void drawLabelText(HDC dc, const PaintTools* tools, bool focused)
{
    ElementId id = focused ? WindowLabelFocus : WindowLabelUnfocus;
    const ElementStyle* fontSource = elementStyle(elementRows[id].fontFrom);
    const ElementStyle* label = elementStyle(id);
    RECT textRect = labelTextRect(label, &tools->state->geometry->labelRect[focused ? PREVIEW_FOCUSED : PREVIEW_UNFOCUSED]);
    RECT drawn = fontSource->textShadow ? withTextShadow(&textRect) : textRect;
    if (!RectVisible(dc, &drawn))
        return;
    char text[TEXT_SIZE];
    buildLabelText(text, sizeof text, focused);

    HGDIOBJ previousFont = SelectObject(dc, tools->labelFont);
    SetBkMode(dc, TRANSPARENT);
    drawShadowedText(dc, text, &textRect, labelFormat(fontSource->justify), label->textColor,
                     label->shadowColor, fontSource->textShadow);
    SelectObject(dc, previousFont);
}

static const ElementStyle* buttonRecord(const PaintState* state, int button, bool focused)
{
    // Tested first because pressedButton refers to the focused bar alone; its twin in the
    // unfocused bar never looks pressed.
    if (!focused)
        return elementStyle(WindowButtonUnfocus);
    if (isPressedButton(state, button))
        return elementStyle(WindowButtonPressed);
    return elementStyle(WindowButtonFocus);
}

/* All a title bar draws lies within it, but for its label's shadow, which
 * may reach past its edge. */
static bool titleBarVisible(HDC dc, const RECT* title)
{
    RECT drawn = withTextShadow(title);
    return RectVisible(dc, &drawn) != FALSE;
}

void paintTitleBar(HDC dc, const PaintTools* tools, bool focused)
{
    const PreviewGeometry* geometry = tools->state->geometry;
    int preview = focused ? PREVIEW_FOCUSED : PREVIEW_UNFOCUSED;
    if (!titleBarVisible(dc, &geometry->titleRect[preview]))
        return;
    paintElement(dc, &geometry->titleRect[preview], elementStyle(focused ? WindowTitleFocus : WindowTitleUnfocus));
    paintElement(dc, &geometry->labelRect[preview], elementStyle(focused ? WindowLabelFocus : WindowLabelUnfocus));
    drawLabelText(dc, tools, focused);
    for (int button = 1; button <= BUTTON_COUNT; button++)
        paintElement(dc, buttonRectOf(tools->state->geometry, button, focused), buttonRecord(tools->state, button, focused));
    drawButtonGlyphs(dc, tools, focused);
}
