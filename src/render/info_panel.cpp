/* The information panel between the focused title bar and its handle: the
 * editor's built-in help on three pages, and an about page. White text on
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

/* The help pages: the heading up to the page count, then the lines that
 * follow it, up to NULL. "" is an empty line. */
struct HelpPage {
    const char* heading;
    const char* const* lines;
};

static const char* const mouseActionLines[] = {
    "Mouse actions",
    "",
    "- Left click on an element to select it for keyboard editing",
    "- Alt+Left click on window.label.focus to select window.title.focus",
    "- Alt+Left click on window.label.unfocus to select window.title.unfocus",
    "- Alt+Left click on button.focus to select button.pressed",
    "",
    "- Right click on an element to show its style configuration menu",
    "- Alt+Right click on window.label.focus to show the window.title.focus menu",
    "- Alt+Right click on window.label.unfocus to show the window.title.unfocus menu",
    "- Alt+Right click on button.focus to show the button.pressed menu",
    "- Ctrl+Right click anywhere to show the main menu",
    "  (from which you can save, change baseline, etc.)",
    "",
    "- Mid click on an element to change texture",
    NULL,
};

static const char* const colourKeyLines[] = {
    "Keyboard commands (targetting the currently selected element)",
    "",
    "- 1 selects the first background colour (i.e. \"color\" -> for solids and gradients)",
    "- 2 selects the second background colour (i.e. \"colorTo\" -> for gradients)",
    "- 3 selects the foreground colour (e.g. \"textColor\" or \"picColor\")",
    "- 4 selects the border colour (i.e. \"borderColor\")",
    "- R/G/B selects Red/Green/Blue",
    "- +/- increases/decreases R/G/B",
    "- * lightens the currently selected colour 1/2/3/4",
    "- / darkens the currently selected colour 1/2/3/4",
    "- S swaps colours 1 and 2",
    "- C cycles the currently selected colour 1/2/3/4 with emphasis on R/G/B",
    "- N inverts the currently selected colour 1/2/3/4",
    "- Space is used as a colour picker, i.e. when pressed it captures the colour of the pixel",
    "  beneath the mouse cursor (e.g. from a wallpaper) to the currently selected colour 1/2/3/4",
    NULL,
};

static const char* const styleKeyLines[] = {
    "Keyboard commands (targetting the currently selected element)",
    "",
    "- T changes texture (solid/horizontal/vertical...)",
    "- L changes bevel type (flat/raised/sunken, think \"level\")",
    "- P changes bevel position (bevel1/bevel2)",
    "- I toggles interlaced",
    "- O toggles border (think something encircling the element)",
    "- F selects the next font from the *box font pack (for labels only)",
    NULL,
};

static const HelpPage helpPages[] = {
    {PLUGIN_NAME " Help (1/", mouseActionLines},
    {PLUGIN_NAME " Help (2/", colourKeyLines},
    {PLUGIN_NAME " Help (3/", styleKeyLines},
};

int infoPageCount(void)
{
    return (int)dimof(helpPages) + 1;
}

/* The page shown, or NULL for the about page that follows the help pages. */
static const HelpPage* helpPageOf(const PaintState* state)
{
    if (state->infoPage < 1 || state->infoPage > (int)dimof(helpPages))
        return NULL;
    return &helpPages[state->infoPage - 1];
}

/* The heading with the page count, then every line, each ended by a break. */
static void buildHelpText(char* text, size_t size, const HelpPage* page, int pageCount)
{
    formatText(text, size, "%s%d)\n", page->heading, pageCount);
    for (const char* const* line = page->lines; *line; line++) {
        size_t used = strlen(text);
        formatText(text + used, size - used, "%s\n", *line);
    }
}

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

static void paintHelpPage(HDC dc, const HelpPage* page, int pageCount, const RECT* box)
{
    char text[TEXT_SIZE];
    buildHelpText(text, sizeof text, page, pageCount);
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
    const HelpPage* page = helpPageOf(state);
    if (page)
        paintHelpPage(dc, page, state->pageCount, &box);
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
