/* The preview window's procedure: it only routes. Each message goes to a
 * small handler in the subsystem that owns it; the few the shell answers
 * itself are below. */
#include <windows.h>

#include "edit/command_interpreter.h"
#include "edit/key_editing.h"
#include "edit/mouse_actions.h"
#include "host/host_api.h"
#include "host/host_messages.h"
#include "render/info_panel.h"
#include "render/preview_geometry.h"
#include "render/preview_paint.h"
#include "shell/plugin_settings.h"
#include "shell/plugin_shell.h"
#include "style/style_files.h"

typedef LRESULT (*MessageHandler)(HWND window, WPARAM wParam, LPARAM lParam);

static LRESULT ignoreClose(HWND window, WPARAM wParam, LPARAM lParam)
{
    return 0;
}

/* Answering without DefWindowProcA keeps the platform from adding moves of
 * its own; snapping changes the proposed position in place. */
static LRESULT snapToEdges(HWND window, WPARAM wParam, LPARAM lParam)
{
    if (pluginSettings.snapWindow && IsWindowVisible(window))
        SnapWindowToEdge((WINDOWPOS*)lParam, 10, 1);
    return 0;
}

/* The position is what the layout moves to, what screen coordinates are
 * taken relative to and what the stop stores. No WM_MOVE or WM_SIZE follows,
 * since DefWindowProcA is not called. */
static LRESULT rememberPosition(HWND window, WPARAM wParam, LPARAM lParam)
{
    const WINDOWPOS* position = (const WINDOWPOS*)lParam;
    pluginSettings.x = position->x;
    pluginSettings.y = position->y;
    return 0;
}

static LRESULT paint(HWND window, WPARAM wParam, LPARAM lParam)
{
    return onPaint(window);
}

static LRESULT displayChange(HWND window, WPARAM wParam, LPARAM lParam)
{
    return onDisplayChange();
}

struct MessageRoute {
    UINT message;
    MessageHandler handler;
};

static const MessageRoute routes[] = {
    {WM_PAINT,             paint},
    {WM_CLOSE,             ignoreClose},
    {WM_WINDOWPOSCHANGING, snapToEdges},
    {WM_WINDOWPOSCHANGED,  rememberPosition},
    {WM_DISPLAYCHANGE,     displayChange},
    {WM_NCHITTEST,         onCaptionHit},
    {WM_LBUTTONDOWN,       onLeftPress},
    {WM_LBUTTONUP,         onLeftRelease},
    {WM_LBUTTONDBLCLK,     onLabelDoubleClick},
    {WM_NCLBUTTONDBLCLK,   onLabelDoubleClick},
    {WM_XBUTTONUP,         onLabelDoubleClick},
    {WM_NCXBUTTONUP,       onLabelDoubleClick},
    {WM_RBUTTONDOWN,       onRightPress},
    {WM_NCRBUTTONDOWN,     onRightPress},
    {WM_RBUTTONUP,         onRightRelease},
    {WM_NCRBUTTONUP,       onRightRelease},
    {WM_MBUTTONDOWN,       onMiddlePress},
    {WM_NCMBUTTONDOWN,     onMiddlePress},
    {WM_MOUSELEAVE,        onMouseLeave},
    {WM_CHAR,              onCharacter},
    {WM_MOUSEWHEEL,        onMouseWheel},
    {WM_DROPFILES,         onDropFiles},
    {MSG_HOST_RECONFIGURE, onHostReconfigure},
    {MSG_HOST_BROADCAST,   onBroadcast},
};

LRESULT CALLBACK previewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    for (size_t i = 0; i < sizeof routes / sizeof routes[0]; i++)
        if (routes[i].message == message)
            return routes[i].handler(window, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}
