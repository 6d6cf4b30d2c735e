/* The information panel between the focused title bar and its handle: the
 * editor's built-in help, a page at a time as the editor makes it
 * (edit/help_pages.h, handed over in the PaintState), and an about page. White text on
 * black in a frame of the style's focused window border; grey for what is
 * not the page itself (the hint to turn it, the shadow of the name).
 *
 * None of the formats has DT_SINGLELINE: each line break starts a line, no
 * line wraps, and DT_VCENTER and DT_BOTTOM do nothing, so every text stands
 * at the top of its box. */
#include <string.h>

#include "host/host_api.h"
#include "render/kept_objects.h"
#include "render/preview_geometry.h"
#include "render/preview_paint.h"
#include "style/style_globals.h"
#include "util/bounded_text.h"
#include "util/product_texts.h"

static const char panelFontFace[] = "cure";
static const char continueHint[] = "Left click to continue...";
/* Three line breaks set the credits off below the name. */
static const char aboutCredits[] = "\n\n\n" PLUGIN_CREDITS;

static const COLORREF panelBackground = RGB(0x00, 0x00, 0x00);
static const COLORREF panelText = RGB(0xFF, 0xFF, 0xFF);
static const COLORREF panelGrey = RGB(0x88, 0x88, 0x88);

enum {
    TEXT_INSET_X = 10,     /* text box inside the panel, left and right */
    TEXT_INSET_Y = 8,      /* and top and bottom */
    ABOUT_DROP = 60,       /* the about page starts this far down the box */
    TEXT_FONT_HEIGHT = 10,
    NAME_FONT_HEIGHT = 24,
    HELP_FORMAT = DT_WORD_ELLIPSIS,
    ABOUT_FORMAT = DT_CENTER | DT_VCENTER | DT_WORD_ELLIPSIS,
    HINT_FORMAT = DT_WORD_ELLIPSIS | DT_BOTTOM | DT_RIGHT
};

/* A panel font selected into the device context, to be given back; the
 * fonts are kept from paint to paint. */
struct PanelFont {
    HFONT font;
    HGDIOBJ previous;
};

static PanelFont selectPanelFont(HDC dc, KeptFont* kept, int height, int weight)
{
    PanelFont selected;
    selected.font = keptFont(kept, height, weight, panelFontFace);
    selected.previous = SelectObject(dc, selected.font);
    SetBkMode(dc, TRANSPARENT);
    return selected;
}

static void releasePanelFont(HDC dc, const PanelFont* selected)
{
    SelectObject(dc, selected->previous);
}

/* Painted directly, not as an element: the panel has no border flag, no
 * parentRelative case and no fallback to the style's border width. */
static void paintPanelBackground(HDC dc, const RECT* panel)
{
    MakeGradient(dc, *panel, TEXTURE_SOLID, panelBackground, panelBackground, false, BEVEL_FLAT, BEVEL_POSITION_1,
                 0, styleGlobals.frameFocusBorderColor, drawnFrameBorderWidth());
}

static void paintHelpPage(HDC dc, const char* text, const RECT* box)
{
    PanelFont font = selectPanelFont(dc, &keptPaintObjects.panelTextFont, TEXT_FONT_HEIGHT, FONT_WEIGHT_NORMAL);
    drawShadowedText(dc, text, box, HELP_FORMAT, panelText, panelGrey, false);
    /* The hint stands on the last line of the box, whatever the panel's height. */
    RECT hintBox = *box;
    hintBox.top = box->bottom - TEXT_FONT_HEIGHT;
    hintBox.right -= 1;
    drawShadowedText(dc, continueHint, &hintBox, HINT_FORMAT, panelGrey, panelGrey, false);
    releasePanelFont(dc, &font);
}

/* The last page: it has nothing to continue to, so no hint. */
static void paintAboutPage(HDC dc, const RECT* box)
{
    RECT aboutBox = *box;
    aboutBox.top += ABOUT_DROP;
    PanelFont nameFont = selectPanelFont(dc, &keptPaintObjects.panelNameFont, NAME_FONT_HEIGHT, FONT_WEIGHT_BOLD);
    drawShadowedText(dc, PLUGIN_CAPTION, &aboutBox, ABOUT_FORMAT, panelText, panelGrey, true);
    releasePanelFont(dc, &nameFont);
    PanelFont textFont = selectPanelFont(dc, &keptPaintObjects.panelTextFont, TEXT_FONT_HEIGHT, FONT_WEIGHT_NORMAL);
    drawShadowedText(dc, aboutCredits, &aboutBox, ABOUT_FORMAT, panelText, panelGrey, false);
    releasePanelFont(dc, &textFont);
}

void paintInfoPanel(HDC dc, const PaintState* state)
{
    const RECT* panel = &state->geometry->infoPanelRect;
    paintPanelBackground(dc, panel);
    RECT box = {panel->left + TEXT_INSET_X, panel->top + TEXT_INSET_Y, panel->right - TEXT_INSET_X,
                panel->bottom - TEXT_INSET_Y};
    if (state->helpText != NULL && state->helpText[0] != '\0')
        paintHelpPage(dc, state->helpText, &box);
    else
        paintAboutPage(dc, &box);
}

InfoPanelLook infoPanelLook(const PaintState* state)
{
    InfoPanelLook look = {state->infoPage, state->pageCount, state->geometry->infoPanelRect,
                          styleGlobals.frameFocusBorderColor, drawnFrameBorderWidth()};
    return look;
}

bool sameInfoPanelLook(const InfoPanelLook* one, const InfoPanelLook* other)
{
    return one->page == other->page && one->pageCount == other->pageCount &&
           EqualRect(&one->panel, &other->panel) && one->frameColor == other->frameColor &&
           one->frameWidth == other->frameWidth;
}
