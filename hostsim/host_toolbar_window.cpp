/* The live toolbar's window. Start reading at hostShowToolbarUnder; the
 * timer keeps it in step with the window it follows (follow), and a change
 * of what it shows lays it out again and repaints it. */
#include "host_toolbar_window.h"

#include <string.h>

#include "host_shell_paint.h"
#include "host_shell_style.h"
#include "host_toolbar.h"

const char HOST_TOOLBAR_CLASS[] = "BlackboxToolbar";

enum {
    FOLLOW_TIMER = 1,
    FOLLOW_MS = 250
};

struct LiveToolbar {
    HWND window;       /* the toolbar's */
    HWND followed;     /* the window it stands under */
    ToolbarView view;
    ToolbarTexts texts;
    ShellStyle style;  /* as it was drawn last */
    int pressed;       /* the part held down, or -1 */
    int held;          /* the button the left button went down on, or -1 */
};

static LiveToolbar toolbar = {NULL, NULL, {}, {}, {}, -1, -1};

static bool sameTexts(const ToolbarTexts& one, const ToolbarTexts& other)
{
    return one.workspace == other.workspace && one.window == other.window && one.clock == other.clock;
}

/* Lays the toolbar out again, and places and shows it, when what it shows
 * or where it stands has changed. */
static void follow(void)
{
    if (!IsWindow(toolbar.followed)) {
        hostCloseToolbar();
        return;
    }
    RECT under;
    GetWindowRect(toolbar.followed, &under);
    ToolbarTexts texts = hostToolbarTexts(toolbar.followed);
    const ShellStyle& style = hostShellStyle();
    int width = (int)(under.right - under.left);
    bool changed = !sameTexts(texts, toolbar.texts) || memcmp(&style, &toolbar.style, sizeof style) != 0 ||
                   width != toolbar.view.width;
    if (changed) {
        toolbar.texts = texts;
        toolbar.style = style;
        toolbar.view = hostLayoutToolbar(width, style, texts);
        InvalidateRect(toolbar.window, NULL, FALSE);
    }
    bool shown = IsWindowVisible(toolbar.followed) != FALSE;
    SetWindowPos(toolbar.window, HWND_TOPMOST, under.left, under.bottom, toolbar.view.width, toolbar.view.height,
                 SWP_NOACTIVATE | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

static void paintShownToolbar(HDC dc, const void* what)
{
    const LiveToolbar* shown = (const LiveToolbar*)what;
    hostPaintToolbar(dc, POINT{0, 0}, shown->view, shown->style, shown->texts, shown->pressed);
}

static void paintToolbar(HWND window)
{
    hostPaintWindowOffScreen(window, toolbar.view.width, toolbar.view.height, paintShownToolbar, &toolbar);
}

static bool isButton(int part)
{
    return part == TOOLBAR_PREVIOUS || part == TOOLBAR_NEXT;
}

static void setPressed(int part)
{
    if (toolbar.pressed == part)
        return;
    toolbar.pressed = part;
    InvalidateRect(toolbar.window, NULL, FALSE);
}

static int partAt(LPARAM lParam)
{
    return hostToolbarPartAt(toolbar.view, POINT{(short)LOWORD(lParam), (short)HIWORD(lParam)});
}

/* Drawn pressed while the left button, gone down on it, is over it. */
static void buttonDown(LPARAM lParam)
{
    int part = partAt(lParam);
    if (!isButton(part))
        return;
    toolbar.held = part;
    SetCapture(toolbar.window);
    setPressed(part);
}

static void mouseMoved(LPARAM lParam)
{
    if (toolbar.held >= 0)
        setPressed(partAt(lParam) == toolbar.held ? toolbar.held : -1);
}

static void buttonUp(void)
{
    toolbar.held = -1;
    if (GetCapture() == toolbar.window)
        ReleaseCapture();
    setPressed(-1);
}

static LRESULT CALLBACK toolbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
        return paintToolbar(window), 0;
    if (message == WM_ERASEBKGND)
        return 1;
    if (message == WM_MOUSEACTIVATE)
        return MA_NOACTIVATE;
    if (window != toolbar.window)
        return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_TIMER && wParam == FOLLOW_TIMER)
        return follow(), 0;
    if (message == WM_LBUTTONDOWN)
        return buttonDown(lParam), 0;
    if (message == WM_MOUSEMOVE)
        return mouseMoved(lParam), 0;
    if (message == WM_LBUTTONUP || message == WM_CAPTURECHANGED)
        return buttonUp(), 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

void hostShowToolbarUnder(HWND window)
{
    hostCloseToolbar();
    if (window == NULL || !IsWindow(window))
        return;
    hostRegisterShellClass(HOST_TOOLBAR_CLASS, toolbarProc);
    toolbar.followed = window;
    toolbar.pressed = toolbar.held = -1;
    toolbar.texts = ToolbarTexts();
    toolbar.view = ToolbarView();
    toolbar.window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, HOST_TOOLBAR_CLASS, "Toolbar",
                                     WS_POPUP, 0, 0, 1, 1, NULL, NULL, GetModuleHandleA(NULL), NULL);
    if (toolbar.window == NULL)
        return;
    SetTimer(toolbar.window, FOLLOW_TIMER, FOLLOW_MS, NULL);
    follow();
    if (toolbar.window)
        UpdateWindow(toolbar.window);
}

void hostCloseToolbar(void)
{
    HWND window = toolbar.window;
    toolbar.window = NULL;
    toolbar.followed = NULL;
    if (window != NULL)
        DestroyWindow(window);
}

HWND hostToolbarWindow(void)
{
    return toolbar.window;
}

int hostToolbarPressedPart(void)
{
    return toolbar.pressed;
}
