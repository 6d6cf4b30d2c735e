/* The labels' font, made in one place, so that the face the platform is
 * asked about is the face a paint draws with: a face that is not installed
 * is replaced by the font mapper's choice, which depends on the height and
 * weight asked for as well. */
#include "render/kept_objects.h"
#include "render/preview_paint.h"
#include "style/style_globals.h"

HFONT keptLabelFont(void)
{
    const ElementStyle* fontSource = elementStyle(WindowLabelFocus);
    return keptFont(&keptPaintObjects.labelFont, drawnFontHeight(), fontSource->fontWeight, fontSource->font);
}

bool labelFontIsInstalled(char* shownFace, size_t size)
{
    copyText(shownFace, size, "");
    HFONT font = keptLabelFont();
    HDC dc = CreateCompatibleDC(NULL);
    if (font == NULL || dc == NULL) {
        if (dc)
            DeleteDC(dc);
        return true; /* nothing to tell it by: not reported as missing */
    }
    HGDIOBJ previous = SelectObject(dc, font);
    char face[LF_FACESIZE] = "";
    GetTextFaceA(dc, (int)sizeof face, face);
    SelectObject(dc, previous);
    DeleteDC(dc);
    copyText(shownFace, size, face);
    return equalsIgnoringCase(face, elementStyle(WindowLabelFocus)->font);
}
