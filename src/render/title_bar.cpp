/* One title bar: background, label with its text, and six buttons, painted
 * back to front. Both labels take their font, alignment and shadow switch
 * from window.label.focus, which is the one record that carries them; only
 * the colours and the border are each label's own. */
#include <string.h>

#include "edit/editor_state.h"
#include "host/host_api.h"
#include "render/preview_geometry.h"
#include "render/preview_paint.h"
#include "style/style_globals.h"

enum { LABEL_FORMAT = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_WORD_ELLIPSIS };

static const char focusedSuffix[] = " (focused) - Vantiglaze";
static const char unfocusedSuffix[] = " (unfocused) - Vantiglaze";

void paintElement(HDC dc, const RECT* rect, const ElementStyle* element)
{
    if (element->parentRelative)
        return;
    int borderWidth = 0;
    COLORREF borderColor = 0;
    if (element->border && element->borderWidth > 0) {
        borderWidth = element->borderWidth;
        borderColor = element->borderColor;
    } else if (element->border) {
        borderWidth = styleGlobals.defaultBorderWidth;
        borderColor = styleGlobals.defaultBorderColor;
    }
    MakeGradient(dc, *rect, element->texture, element->color, element->colorTo, element->interlaced,
                 element->bevelStyle, element->bevelPosition, styleGlobals.bevelWidth, borderColor,
                 borderWidth);
}

void drawShadowedText(HDC dc, const char* text, const RECT* rect, UINT format, COLORREF textColor,
                      COLORREF shadowColor, bool shadow)
{
    if (shadow) {
        RECT shadowRect = {rect->left + 1, rect->top + 1, rect->right + 1, rect->bottom + 1};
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
    int nameRoom = (int)size - 1 - 2 - (int)strlen(suffix);
    formatText(text, size, "\"%.*s\"%s", nameRoom, styleGlobals.styleName, suffix);
}

static RECT labelTextRect(const ElementStyle* label)
{
    int inset = elementStyle(WindowLabelFocus)->marginWidth + effectiveBorderWidth(label);
    RECT rect = label->rect;
    rect.left += inset + 3;
    rect.right -= inset + 4;
    return rect;
}

static HFONT createLabelFont(const ElementStyle* fontSource)
{
    return CreateFontA(fontSource->fontHeight, 0, 0, 0, fontSource->fontWeight, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, fontSource->font);
}

static void drawLabelText(HDC dc, bool focused)
{
    const ElementStyle* fontSource = elementStyle(WindowLabelFocus);
    const ElementStyle* label = elementStyle(focused ? WindowLabelFocus : WindowLabelUnfocus);
    RECT textRect = labelTextRect(label);
    char text[TEXT_SIZE];
    buildLabelText(text, sizeof text, focused);

    HFONT font = createLabelFont(fontSource);
    HGDIOBJ previousFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    drawShadowedText(dc, text, &textRect, labelFormat(fontSource->justify), label->textColor,
                     label->shadowColor, fontSource->textShadow);
    SelectObject(dc, previousFont);
    DeleteObject(font);
}

static const ElementStyle* buttonRecord(int button, bool focused)
{
    if (!focused)
        return elementStyle(WindowButtonUnfocus);
    if (editorState.hitArea == HIT_FOCUSED_BUTTON_1 + button)
        return elementStyle(WindowButtonPressed);
    return elementStyle(WindowButtonFocus);
}

void paintTitleBar(HDC dc, bool focused)
{
    const ElementStyle* title = elementStyle(focused ? WindowTitleFocus : WindowTitleUnfocus);
    const ElementStyle* label = elementStyle(focused ? WindowLabelFocus : WindowLabelUnfocus);
    paintElement(dc, &title->rect, title);
    paintElement(dc, &label->rect, label);
    drawLabelText(dc, focused);
    int firstButton = focused ? 0 : BUTTON_COUNT;
    for (int button = 0; button < BUTTON_COUNT; button++)
        paintElement(dc, &previewGeometry.buttonRect[firstButton + button], buttonRecord(button, focused));
    drawButtonGlyphs(dc, focused);
}
