/*
 * Steps a face name through a fixed table, writes a chosen face into a record, and builds the
 * follow-up that reports a substituted font.
 */
#include "edit/font_presets.h"

#include "render/preview_paint.h"
#include "util/bounded_text.h"

const char* const fontPresets[FONT_PRESET_COUNT] = {
    "anorexia", "aqui", "cure", "drift", "edges", "gelly", "glisp",
    "glisp-bold", "lime", "mints-mild", "mints-strong", "nu", "snap",
};

enum { WRAP_PRESET = 1 };

const char* nextFontPreset(const char* font)
{
    // The search stops before the last entry, so "snap" falls through to the wrap just as an
    // unknown face does.
    for (int i = 0; i + 1 < FONT_PRESET_COUNT; i++)
        if (equalsIgnoringCase(fontPresets[i], font))
            return fontPresets[i + 1];
    return fontPresets[WRAP_PRESET];
}

void applyFontPreset(ElementStyle* element, const char* face)
{
    copyText(element->font, sizeof element->font, face);
    element->fontHeight = PRESET_FONT_HEIGHT;
}

FollowUp afterFaceChange(Redraw redraw)
{
    FollowUp result = followUp(redraw);
    char shown[FONT_NAME_SIZE];
    // The redraw is asked for either way; only the status text depends on this.
    if (!labelFontIsInstalled(shown, sizeof shown))
        setStatusText(&result, "Font \"%s\" is not installed: the label shows \"%s\"",
                      elementStyle(WindowLabelFocus)->font, shown);
    return result;
}
