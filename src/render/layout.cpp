/* The geometry of the preview window, worked out from the style, and its
 * application to the real window: position, size, the two-part shape that
 * leaves the gap between the previews out, and the stacking order.
 *
 * computeLayout is arithmetic on the records and its inputs alone, so it
 * runs before the window exists and the worked examples are plain table
 * tests; where the window goes on the screen is the caller's. */
#include "render/preview_geometry.h"

#include "style/style_globals.h"
#include "util/bounded_number.h"


enum {
    GRIP_BASE_WIDTH = 25,
    STACKING_FLAGS = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE
};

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
    int buttonSize = (glyphSize + 2 * (drawnMargin(WindowButtonFocus) + buttonBorder)) | 1;
    int labelBorder = pairBorder(WindowLabelFocus, WindowLabelUnfocus);
    int labelHeight = (drawnFontHeight() + 2 * (labelBorder + drawnMargin(WindowLabelFocus))) | 1;
    g->buttonSize = larger(buttonSize, labelHeight);
    g->labelHeight = g->buttonSize;
    g->halfButton = g->buttonSize / 2;
}

/* Three buttons, the label, three buttons, each step one title margin apart. */
static void placeAlongTitleBar(PreviewGeometry* g)
{
    int margin = drawnMargin(WindowTitleFocus);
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

static void placeVertically(PreviewGeometry* g, const LayoutInputs* inputs)
{
    int gripBorder = pairBorder(WindowGripFocus, WindowGripUnfocus);
    int handleBorder = pairBorder(WindowHandleFocus, WindowHandleUnfocus);
    g->infoPanelHeight = inputs->shaded ? 0 : INFO_PANEL_HEIGHT;
    g->gripWidth = 2 * gripBorder + GRIP_BASE_WIDTH;
    g->handleSpan = g->windowWidth - 2 * g->gripWidth;
    g->handleTop = g->titleHeight + g->infoPanelHeight;
    int handleHeight = drawnHandleHeight();
    g->handleBlockHeight = larger(handleHeight + 2 * gripBorder, handleHeight + 2 * handleBorder);
    g->previewHeight = g->titleHeight + g->handleBlockHeight;
    g->gapHeight = inputs->gapMaximized ? g->previewHeight : RESTORED_GAP_HEIGHT;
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

    g->titleRect[PREVIEW_FOCUSED] = title;
    g->labelRect[PREVIEW_FOCUSED] = label;
    g->handleRect[PREVIEW_FOCUSED] = handle;
    g->titleRect[PREVIEW_UNFOCUSED] = movedDown(title, g->unfocusedOffset);
    g->labelRect[PREVIEW_UNFOCUSED] = movedDown(label, g->unfocusedOffset);
    g->handleRect[PREVIEW_UNFOCUSED] = movedDown(handle, g->unfocusedHandleOffset);
}

const RECT* buttonRectOf(const PreviewGeometry* g, int button, bool focused)
{
    return &g->buttonRect[(focused ? 0 : BUTTON_COUNT) + button - 1];
}

const RECT* elementRectOf(const PreviewGeometry* g, ElementId id)
{
    switch (id) {
    case WindowTitleFocus:    return &g->titleRect[PREVIEW_FOCUSED];
    case WindowLabelFocus:    return &g->labelRect[PREVIEW_FOCUSED];
    case WindowHandleFocus:   return &g->handleRect[PREVIEW_FOCUSED];
    case WindowTitleUnfocus:  return &g->titleRect[PREVIEW_UNFOCUSED];
    case WindowLabelUnfocus:  return &g->labelRect[PREVIEW_UNFOCUSED];
    case WindowHandleUnfocus: return &g->handleRect[PREVIEW_UNFOCUSED];
    default:                  return NULL;
    }
}

static int buttonRects(const PreviewGeometry* g, bool focused, RECT rects[ELEMENT_RECTS_MAX])
{
    for (int button = 1; button <= BUTTON_COUNT; button++)
        rects[button - 1] = *buttonRectOf(g, button, focused);
    return BUTTON_COUNT;
}

static int gripRects(const PreviewGeometry* g, GripIndex left, GripIndex right, RECT rects[ELEMENT_RECTS_MAX])
{
    rects[0] = g->gripRect[left];
    rects[1] = g->gripRect[right];
    return 2;
}

int elementRectsOf(const PreviewGeometry* g, ElementId id, RECT rects[ELEMENT_RECTS_MAX])
{
    switch (id) {
    case WindowButtonFocus:
    case WindowButtonPressed: return buttonRects(g, true, rects);
    case WindowButtonUnfocus: return buttonRects(g, false, rects);
    case WindowGripFocus:     return gripRects(g, GRIP_FOCUSED_LEFT, GRIP_FOCUSED_RIGHT, rects);
    case WindowGripUnfocus:   return gripRects(g, GRIP_UNFOCUSED_LEFT, GRIP_UNFOCUSED_RIGHT, rects);
    default: break;
    }
    const RECT* own = elementRectOf(g, id);
    if (own == NULL)
        return 0;
    rects[0] = *own;
    return 1;
}

void measureScreen(bool virtualScreen, int* width, int* height)
{
    *width = GetSystemMetrics(virtualScreen ? SM_CXVIRTUALSCREEN : SM_CXSCREEN);
    *height = GetSystemMetrics(virtualScreen ? SM_CYVIRTUALSCREEN : SM_CYSCREEN);
}

/* In 64 bits: the position comes from the settings file and may lie at the
 * end of the int range, where adding the window's size would overflow. */
static int clampedStart(int position, int size, int screenSize)
{
    long long start = position < 0 ? 0 : position;
    if (start + size > screenSize)
        start = (long long)screenSize - size;
    return saturatedInt(start);
}

void clampToScreen(int* x, int* y, int width, int height, int screenWidth, int screenHeight)
{
    *x = clampedStart(*x, width, screenWidth);
    *y = clampedStart(*y, height, screenHeight);
}

void computeLayout(const LayoutInputs* inputs, PreviewGeometry* g)
{
    sizeButtons(g);
    placeAlongTitleBar(g);
    placeVertically(g, inputs);
    placeRectangles(g);
    g->screenWidth = inputs->screenWidth;
    g->screenHeight = inputs->screenHeight;
}

/* Setting a region the window already has would only make the platform
 * recompute its shape and redraw it; the invalidation that follows a layout
 * repaints it anyway. */
static bool windowHasShape(HWND window, HRGN shape)
{
    HRGN current = CreateRectRgn(0, 0, 0, 0);
    bool same = GetWindowRgn(window, current) != ERROR && EqualRgn(current, shape);
    DeleteObject(current);
    return same;
}

void windowShapeParts(const PreviewGeometry* g, RECT parts[SHAPE_PARTS])
{
    int upperBottom = g->infoPanelHeight + g->previewHeight;
    parts[0] = makeRect(0, 0, g->windowWidth, upperBottom);
    parts[1] = makeRect(0, upperBottom + g->gapHeight, g->windowWidth, g->windowHeight);
}

/* The window owns the region once it is set. */
static void shapeWindow(HWND window, const PreviewGeometry* g)
{
    RECT parts[SHAPE_PARTS];
    windowShapeParts(g, parts);
    HRGN region = CreateRectRgn(parts[0].left, parts[0].top, parts[0].right, parts[0].bottom);
    HRGN lower = CreateRectRgn(parts[1].left, parts[1].top, parts[1].right, parts[1].bottom);
    CombineRgn(region, region, lower, RGN_OR);
    DeleteObject(lower);
    if (windowHasShape(window, region) || !SetWindowRgn(window, region, TRUE))
        DeleteObject(region); /* not taken over by a window */
}

/* HWND_NOTOPMOST does nothing to a window that is not topmost, yet asking
 * costs the platform a whole position change; HWND_TOPMOST always counts,
 * as it brings the window to the top of the topmost ones. */
void setStackingOrder(HWND window, bool alwaysOnTop)
{
    bool topmost = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    if (alwaysOnTop || topmost)
        SetWindowPos(window, alwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, STACKING_FLAGS);
}

/* A move to where the window already is, at the size it has, would change
 * nothing and still cost the platform a round trip to the display. */
static bool windowIsAt(HWND window, int x, int y, int width, int height)
{
    RECT rect;
    return GetWindowRect(window, &rect) && rect.left == x && rect.top == y && rect.right - rect.left == width &&
           rect.bottom - rect.top == height;
}

void placeWindow(HWND window, const PreviewGeometry* g, int x, int y, bool alwaysOnTop)
{
    if (!windowIsAt(window, x, y, g->windowWidth, g->windowHeight))
        MoveWindow(window, x, y, g->windowWidth, g->windowHeight, TRUE);
    shapeWindow(window, g);
    InvalidateRect(window, NULL, FALSE);
    setStackingOrder(window, alwaysOnTop);
}

int followFarEdge(int position, int oldScreenSize, int newScreenSize)
{
    if (position > oldScreenSize / 2)
        return saturatedInt((long long)position + newScreenSize - oldScreenSize);
    return position;
}
