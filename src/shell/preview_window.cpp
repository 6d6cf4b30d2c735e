/* The preview window's geometry and paint, fed from the shell's records:
 * the window flags and position (PluginSettings) and what the editor shows
 * pressed or paged (EditorState). */
#include "edit/editor_state.h"
#include "render/preview_geometry.h"
#include "render/preview_paint.h"
#include "shell/plugin_settings.h"
#include "shell/plugin_shell.h"

static LayoutInputs layoutInputs(void)
{
    LayoutInputs inputs;
    inputs.shaded = pluginSettings.shaded;
    inputs.gapMaximized = pluginSettings.gapMaximized;
    measureScreen(pluginSettings.useVirtualScreen, &inputs.screenWidth, &inputs.screenHeight);
    return inputs;
}

void layoutPreview(void)
{
    LayoutInputs inputs = layoutInputs();
    PreviewGeometry* g = &previewGeometry;
    computeLayout(&inputs, g);
    storeElementRects(g);
    clampToScreen(&pluginSettings.x, &pluginSettings.y, g->windowWidth, g->windowHeight, g->screenWidth,
                  g->screenHeight);
}

void applyLayout(void)
{
    layoutPreview();
    placeWindow(shell.previewWindow, &previewGeometry, pluginSettings.x, pluginSettings.y,
                pluginSettings.alwaysOnTop);
}

void repaintPreview(void)
{
    if (shell.previewWindow)
        InvalidateRect(shell.previewWindow, NULL, FALSE);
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
    measureScreen(pluginSettings.useVirtualScreen, &g->screenWidth, &g->screenHeight);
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
