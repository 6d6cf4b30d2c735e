/* The preview window's procedure: it only routes. Each message goes to a
 * small handler in the subsystem that owns it, and whatever that handler
 * says must follow is carried out here (carryOut). The few messages the
 * shell answers itself are below. */
#include <windows.h>
#include <shellapi.h>

#include "edit/command_interpreter.h"
#include "edit/info_paging.h"
#include "edit/key_editing.h"
#include "edit/mouse_actions.h"
#include "host/host_api.h"
#include "host/host_messages.h"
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
    return paintPreviewWindow(window);
}

static LRESULT displayChange(HWND window, WPARAM wParam, LPARAM lParam)
{
    return onDisplayChange();
}

/* ---- the mouse ---- */

/* Client messages carry the point in window coordinates, as two signed
 * 16-bit halves. */
static POINT clientPoint(LPARAM lParam)
{
    POINT point = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    return point;
}

/* Non-client messages carry screen coordinates; the window has no frame, so
 * its position is all there is to take off. */
static POINT nonClientPoint(LPARAM lParam)
{
    POINT point = clientPoint(lParam);
    point.x -= pluginSettings.x;
    point.y -= pluginSettings.y;
    return point;
}

/* The system asks on presses and moves alike; the message's own point is
 * not used, the cursor is. */
static LRESULT captionHit(HWND window, WPARAM wParam, LPARAM lParam)
{
    POINT cursor;
    GetCursorPos(&cursor);
    cursor.x -= pluginSettings.x;
    cursor.y -= pluginSettings.y;
    return onCaptionHit(cursor);
}

static LRESULT mouseLeave(HWND window, WPARAM wParam, LPARAM lParam)
{
    return carryOut(onMouseLeave());
}

static LRESULT mouseWheel(HWND window, WPARAM wParam, LPARAM lParam)
{
    return carryOut(onMouseWheel((short)HIWORD(wParam), pluginSettings.shaded));
}

/* ---- keys, files and the host ---- */

static LRESULT character(HWND window, WPARAM wParam, LPARAM lParam)
{
    return carryOut(onCharacter((unsigned char)(wParam & 0xff)));
}

static LRESULT dropFiles(HWND window, WPARAM wParam, LPARAM lParam)
{
    return carryOut(takeDroppedFiles((HDROP)wParam));
}

static LRESULT hostReconfigure(HWND window, WPARAM wParam, LPARAM lParam)
{
    return carryOut(followHostStyle());
}

/* The text is copied first: the interpreter cuts it into tokens, and the
 * sender's text is not ours to change. */
static LRESULT broadcast(HWND window, WPARAM wParam, LPARAM lParam)
{
    char text[TEXT_SIZE];
    copyText(text, sizeof text, (const char*)lParam);
    return carryOut(interpretCommand(text));
}

struct MessageRoute {
    UINT message;
    MessageHandler handler;
};

/* Mouse messages that carry a point: the client and non-client twins go to
 * the same handler, each with its point in window coordinates. */
typedef FollowUp (*PointHandler)(POINT point);

struct MouseRoute {
    UINT message;
    PointHandler handler;
    bool nonClient; /* the point is in screen coordinates */
};

static const MouseRoute mouseRoutes[] = {
    {WM_LBUTTONDOWN,     onLeftPress,        false},
    {WM_LBUTTONUP,       onLeftRelease,      false},
    {WM_LBUTTONDBLCLK,   onLabelDoubleClick, false},
    {WM_NCLBUTTONDBLCLK, onLabelDoubleClick, true},
    {WM_XBUTTONUP,       onLabelDoubleClick, false},
    {WM_NCXBUTTONUP,     onLabelDoubleClick, true},
    {WM_RBUTTONDOWN,     onRightPress,       false},
    {WM_NCRBUTTONDOWN,   onRightPress,       true},
    {WM_RBUTTONUP,       onRightRelease,     false},
    {WM_NCRBUTTONUP,     onRightRelease,     true},
    {WM_MBUTTONDOWN,     onMiddlePress,      false},
    {WM_NCMBUTTONDOWN,   onMiddlePress,      true},
};

static const MessageRoute routes[] = {
    {WM_PAINT,             paint},
    {WM_CLOSE,             ignoreClose},
    {WM_WINDOWPOSCHANGING, snapToEdges},
    {WM_WINDOWPOSCHANGED,  rememberPosition},
    {WM_DISPLAYCHANGE,     displayChange},
    {WM_NCHITTEST,         captionHit},
    {WM_MOUSELEAVE,        mouseLeave},
    {WM_CHAR,              character},
    {WM_MOUSEWHEEL,        mouseWheel},
    {WM_DROPFILES,         dropFiles},
    {MSG_HOST_RECONFIGURE, hostReconfigure},
    {MSG_HOST_BROADCAST,   broadcast},
};

LRESULT CALLBACK previewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    for (size_t i = 0; i < dimof(mouseRoutes); i++) {
        const MouseRoute* route = &mouseRoutes[i];
        if (route->message == message)
            return carryOut(route->handler(route->nonClient ? nonClientPoint(lParam) : clientPoint(lParam)));
    }
    for (size_t i = 0; i < dimof(routes); i++)
        if (routes[i].message == message)
            return routes[i].handler(window, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}
