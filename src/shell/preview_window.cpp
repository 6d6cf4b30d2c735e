/* The preview window's geometry and paint, fed from the shell's records:
 * the window flags and position (PluginSettings) and what the editor shows
 * pressed or paged (EditorState). */
#include "edit/editor_state.h"
#include "edit/help_pages.h"
#include "host/host_api.h"
#include "render/painted_look.h"
#include "render/preview_geometry.h"
#include "render/preview_paint.h"
#include "shell/plugin_settings.h"
#include "shell/plugin_shell.h"

static bool measuredVirtualScreen; /* which screen previewGeometry's screen size is of */

static void measureScreenNow(void)
{
    measureScreen(pluginSettings.useVirtualScreen, &previewGeometry.screenWidth, &previewGeometry.screenHeight);
    measuredVirtualScreen = pluginSettings.useVirtualScreen;
}

/* The screen is measured by the first layout, when the display changes and
 * when the window is to be kept on the other screen, not at every layout:
 * each measure costs the platform a look at the display. */
static LayoutInputs layoutInputs(void)
{
    const PreviewGeometry* g = &previewGeometry;
    if (g->screenWidth <= 0 || g->screenHeight <= 0 || measuredVirtualScreen != pluginSettings.useVirtualScreen)
        measureScreenNow();
    LayoutInputs inputs;
    inputs.shaded = pluginSettings.shaded;
    inputs.gapMaximized = pluginSettings.gapMaximized;
    inputs.screenWidth = g->screenWidth;
    inputs.screenHeight = g->screenHeight;
    return inputs;
}

void layoutPreview(void)
{
    LayoutInputs inputs = layoutInputs();
    PreviewGeometry* g = &previewGeometry;
    computeLayout(&inputs, g);
    clampToScreen(&pluginSettings.x, &pluginSettings.y, g->windowWidth, g->windowHeight, g->screenWidth,
                  g->screenHeight);
}

void snapProposedPosition(HWND window, WINDOWPOS* proposed)
{
    if (pluginSettings.snapWindow && IsWindowVisible(window))
        SnapWindowToEdge(proposed, SNAP_DISTANCE, SNAP_TO_SCREEN_EDGES);
}

/* The window is placed where a move to the layout's position would take it,
 * snapping included, so that a window already there is not moved at all;
 * the position is then where the window is. */
void applyLayout(void)
{
    layoutPreview();
    HWND window = shell.previewWindow;
    const PreviewGeometry* g = &previewGeometry;
    WINDOWPOS target = {window, NULL, pluginSettings.x, pluginSettings.y, g->windowWidth, g->windowHeight, 0};
    snapProposedPosition(window, &target);
    placeWindow(window, g, target.x, target.y, pluginSettings.alwaysOnTop);
    RECT placed;
    if (window && GetWindowRect(window, &placed)) {
        pluginSettings.x = placed.left;
        pluginSettings.y = placed.top;
    }
}

void repaintPreview(void)
{
    // InvalidateRect with a null window would repaint every window on the desktop, and there is no
    // preview window before the start or after the stop.
    if (shell.previewWindow)
        InvalidateRect(shell.previewWindow, NULL, FALSE);
}

/* A page's text is made from the rows a character at a time, which costs
 * more than a paint that does not show it: it is made again only for
 * another page. It lives as long as the state that points at it is used. */
static const char* helpTextOf(int page, int pageCount)
{
    static char text[TEXT_SIZE];
    static int madePage, madeCount; /* 0: none made */
    if (madePage != page || madeCount != pageCount || madePage == 0) {
        helpPageText(page, pageCount, text, sizeof text);
        madePage = page;
        madeCount = pageCount;
    }
    return text;
}

void repaintChangedParts(void)
{
    if (shell.previewWindow == NULL)
        return;
    PaintState state = currentPaintState();
    invalidateChangedParts(shell.previewWindow, &state);
}

PaintState currentPaintState(void)
{
    PaintState state;
    state.geometry = &previewGeometry;
    state.shaded = pluginSettings.shaded;
    state.sticky = pluginSettings.sticky;
    state.alwaysOnTop = pluginSettings.alwaysOnTop;
    state.gapMaximized = pluginSettings.gapMaximized;
    int area = editorState.hitArea;
    bool onButton = area >= HIT_FOCUSED_BUTTON_1 && area < HIT_FOCUSED_BUTTON_1 + BUTTON_COUNT;
    state.pressedButton = onButton ? area - HIT_FOCUSED_BUTTON_1 + 1 : 0;
    state.infoPage = editorState.infoPage;
    state.pageCount = editorState.pageCount;
    state.helpText = helpTextOf(state.infoPage, state.pageCount);
    return state;
}

LRESULT paintPreviewWindow(HWND window)
{
    PaintState state = currentPaintState();
    paintWindow(window, &state);
    return 0;
}

/* Nothing is recomputed or clamped: the next relayout pulls the window in. */
LRESULT onDisplayChange(void)
{
    releaseKeptPaintObjects();
    PreviewGeometry* g = &previewGeometry;
    int oldWidth = g->screenWidth;
    int oldHeight = g->screenHeight;
    measureScreenNow();
    pluginSettings.x = followFarEdge(pluginSettings.x, oldWidth, g->screenWidth);
    pluginSettings.y = followFarEdge(pluginSettings.y, oldHeight, g->screenHeight);
    MoveWindow(shell.previewWindow, pluginSettings.x, pluginSettings.y, g->windowWidth, g->windowHeight, TRUE);
    return 0;
}

LRESULT onFontChange(void)
{
    releaseKeptPaintObjects();
    repaintPreview();
    return 0;
}
