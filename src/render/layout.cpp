/* The geometry of the preview window, worked out from the style, and its
 * application to the real window: position, size, the two-part shape that
 * leaves the gap between the previews out, and the stacking order.
 *
 * computeLayout is pure arithmetic on the records apart from measuring the
 * screen, so it runs before the window exists. */
#include "render/preview_geometry.h"

#include "shell/plugin_settings.h"
#include "shell/plugin_shell.h"
#include "style/style_globals.h"

PreviewGeometry previewGeometry;
int glyphSize = 9;

enum {
    GRIP_BASE_WIDTH = 25,
    STACKING_FLAGS = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE
};

int effectiveBorderWidth(const ElementStyle* element)
{
    if (element->parentRelative || !element->border)
        return 0;
    if (element->borderWidth > 0)
        return element->borderWidth;
    return styleGlobals.defaultBorderWidth;
}

static int larger(int a, int b)
{
    return a > b ? a : b;
}

static int borderOf(ElementId id)
{
    return effectiveBorderWidth(elementStyle(id));
}

/* The border that a focused and unfocused pair of elements needs room for. */
static int pairBorder(ElementId first, ElementId second)
{
    return larger(borderOf(first), borderOf(second));
}

static int marginOf(ElementId id)
{
    return elementStyle(id)->marginWidth;
}

static RECT makeRect(int left, int top, int right, int bottom)
{
    RECT rect = {left, top, right, bottom};
    return rect;
}

static RECT movedDown(RECT rect, int offset)
{
    return makeRect(rect.left, rect.top + offset, rect.right, rect.bottom + offset);
}

/* Buttons and labels share one odd side, so every button has a centre pixel. */
static void sizeButtons(PreviewGeometry* g)
{
    int buttonBorder = larger(borderOf(WindowButtonFocus),
                              larger(borderOf(WindowButtonUnfocus), borderOf(WindowButtonPressed)));
    int buttonSize = (glyphSize + 2 * (marginOf(WindowButtonFocus) + buttonBorder)) | 1;
    int labelBorder = pairBorder(WindowLabelFocus, WindowLabelUnfocus);
    int labelHeight =
        (elementStyle(WindowLabelFocus)->fontHeight + 2 * (labelBorder + marginOf(WindowLabelFocus))) | 1;
    g->buttonSize = larger(buttonSize, labelHeight);
    g->labelHeight = g->buttonSize;
    g->halfButton = g->buttonSize / 2;
}

/* Three buttons, the label, three buttons, each step one title margin apart. */
static void placeAlongTitleBar(PreviewGeometry* g)
{
    int margin = marginOf(WindowTitleFocus);
    int titleBorder = pairBorder(WindowTitleFocus, WindowTitleUnfocus);
    int step = g->buttonSize + margin;
    g->barInset = titleBorder + margin;
    g->buttonX[0] = g->barInset;
    g->buttonX[1] = g->buttonX[0] + step;
    g->buttonX[2] = g->buttonX[1] + step;
    g->labelX = g->buttonX[2] + step;
    g->labelWidth = LABEL_WIDTH;
    g->buttonX[3] = g->labelX + LABEL_WIDTH + margin;
    g->buttonX[4] = g->buttonX[3] + step;
    g->buttonX[5] = g->buttonX[4] + step;
    g->windowWidth = g->buttonX[5] + step + titleBorder;
    g->titleHeight = g->buttonSize + 2 * g->barInset;
}

static void placeVertically(PreviewGeometry* g)
{
    int gripBorder = pairBorder(WindowGripFocus, WindowGripUnfocus);
    int handleBorder = pairBorder(WindowHandleFocus, WindowHandleUnfocus);
    g->infoPanelHeight = pluginSettings.shaded ? 0 : INFO_PANEL_HEIGHT;
    g->gripWidth = 2 * gripBorder + GRIP_BASE_WIDTH;
    g->handleSpan = g->windowWidth - 2 * g->gripWidth;
    g->handleTop = g->titleHeight + g->infoPanelHeight;
    g->handleBlockHeight = larger(styleGlobals.handleHeight + 2 * gripBorder,
                                  styleGlobals.handleHeight + 2 * handleBorder);
    g->previewHeight = g->titleHeight + g->handleBlockHeight;
    g->gapHeight = pluginSettings.gapMaximized ? g->previewHeight : RESTORED_GAP_HEIGHT;
    g->windowHeight = 2 * g->previewHeight + g->gapHeight + g->infoPanelHeight;
    g->unfocusedOffset = g->previewHeight + g->gapHeight + g->infoPanelHeight;
    g->unfocusedHandleOffset = g->previewHeight + g->gapHeight;
}

static void placeRectangles(PreviewGeometry* g)
{
    int handleBottom = g->handleTop + g->handleBlockHeight;
    RECT title = makeRect(0, 0, g->windowWidth, g->titleHeight);
    RECT label = makeRect(g->labelX, g->barInset, g->labelX + LABEL_WIDTH, g->barInset + g->labelHeight);
    RECT handle = makeRect(g->gripWidth, g->handleTop, g->gripWidth + g->handleSpan, handleBottom);
    for (int n = 0; n < BUTTON_COUNT; n++) {
        RECT button = makeRect(g->buttonX[n], g->barInset, g->buttonX[n] + g->buttonSize,
                               g->barInset + g->buttonSize);
        g->buttonRect[n] = button;
        g->buttonRect[BUTTON_COUNT + n] = movedDown(button, g->unfocusedOffset);
    }
    g->gripRect[GRIP_FOCUSED_LEFT] = makeRect(0, g->handleTop, g->gripWidth, handleBottom);
    g->gripRect[GRIP_FOCUSED_RIGHT] = makeRect(g->windowWidth - g->gripWidth, g->handleTop, g->windowWidth,
                                               handleBottom);
    g->gripRect[GRIP_UNFOCUSED_LEFT] = movedDown(g->gripRect[GRIP_FOCUSED_LEFT], g->unfocusedHandleOffset);
    g->gripRect[GRIP_UNFOCUSED_RIGHT] = movedDown(g->gripRect[GRIP_FOCUSED_RIGHT], g->unfocusedHandleOffset);
    g->infoPanelRect = makeRect(0, g->titleHeight, g->windowWidth, g->titleHeight + g->infoPanelHeight);

    elementStyle(WindowTitleFocus)->rect = title;
    elementStyle(WindowLabelFocus)->rect = label;
    elementStyle(WindowHandleFocus)->rect = handle;
    elementStyle(WindowTitleUnfocus)->rect = movedDown(title, g->unfocusedOffset);
    elementStyle(WindowLabelUnfocus)->rect = movedDown(label, g->unfocusedOffset);
    elementStyle(WindowHandleUnfocus)->rect = movedDown(handle, g->unfocusedHandleOffset);
}

/* Only the size of the virtual screen counts, not its origin. */
static void measureScreen(PreviewGeometry* g)
{
    bool wholeDesktop = pluginSettings.useVirtualScreen;
    g->screenWidth = GetSystemMetrics(wholeDesktop ? SM_CXVIRTUALSCREEN : SM_CXSCREEN);
    g->screenHeight = GetSystemMetrics(wholeDesktop ? SM_CYVIRTUALSCREEN : SM_CYSCREEN);
}

void clampToScreen(int* x, int* y, int width, int height, int screenWidth, int screenHeight)
{
    if (*x < 0)
        *x = 0;
    if (*y < 0)
        *y = 0;
    if (*x + width > screenWidth)
        *x = screenWidth - width;
    if (*y + height > screenHeight)
        *y = screenHeight - height;
}

void computeLayout(void)
{
    PreviewGeometry* g = &previewGeometry;
    sizeButtons(g);
    placeAlongTitleBar(g);
    placeVertically(g);
    placeRectangles(g);
    measureScreen(g);
    clampToScreen(&pluginSettings.x, &pluginSettings.y, g->windowWidth, g->windowHeight, g->screenWidth,
                  g->screenHeight);
}

/* The window's shape: the focused preview with the panel, and the unfocused
 * preview below the gap. The window owns the region once it is set. */
static void shapeWindow(HWND window, const PreviewGeometry* g)
{
    int upperBottom = g->infoPanelHeight + g->previewHeight;
    HRGN region = CreateRectRgn(0, 0, g->windowWidth, upperBottom);
    HRGN lower = CreateRectRgn(0, upperBottom + g->gapHeight, g->windowWidth, g->windowHeight);
    CombineRgn(region, region, lower, RGN_OR);
    DeleteObject(lower);
    if (!SetWindowRgn(window, region, TRUE))
        DeleteObject(region); /* not taken over by a window */
}

void applyLayout(void)
{
    computeLayout();
    const PreviewGeometry* g = &previewGeometry;
    HWND window = shell.previewWindow;
    MoveWindow(window, pluginSettings.x, pluginSettings.y, g->windowWidth, g->windowHeight, TRUE);
    shapeWindow(window, g);
    InvalidateRect(window, NULL, FALSE);
    SetWindowPos(window, pluginSettings.alwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 STACKING_FLAGS);
}

int followFarEdge(int position, int oldScreenSize, int newScreenSize)
{
    if (position > oldScreenSize / 2)
        return position + newScreenSize - oldScreenSize;
    return position;
}

/* Nothing is recomputed or clamped: the next relayout pulls the window in. */
LRESULT onDisplayChange(void)
{
    PreviewGeometry* g = &previewGeometry;
    int oldWidth = g->screenWidth;
    int oldHeight = g->screenHeight;
    measureScreen(g);
    pluginSettings.x = followFarEdge(pluginSettings.x, oldWidth, g->screenWidth);
    pluginSettings.y = followFarEdge(pluginSettings.y, oldHeight, g->screenHeight);
    MoveWindow(shell.previewWindow, pluginSettings.x, pluginSettings.y, g->windowWidth, g->windowHeight, TRUE);
    return 0;
}
