/* The preview window's procedure: it only routes. Each message goes to a
 * small handler in the subsystem that owns it, and whatever that handler
 * says must follow is carried out here (carryOut). The few messages the
 * shell answers itself are below. Every message is bracketed for the undo
 * history: prepared here, its change recorded by carryOut. */
#include <windows.h>
#include <shellapi.h>

#include "edit/command_interpreter.h"
#include "edit/edit_history.h"
#include "edit/info_paging.h"
#include "edit/key_editing.h"
#include "edit/menus.h"
#include "edit/mouse_actions.h"
#include "edit/style_follow.h"
#include "host/host_api.h"
#include "host/host_messages.h"
#include "shell/plugin_settings.h"
#include "shell/plugin_shell.h"
#include "shell/toggles.h"
#include "shell/dialog_guard.h"
#include "shell/style_dialogs.h"

typedef LRESULT (*MessageHandler)(HWND window, WPARAM wParam, LPARAM lParam);

static LRESULT ignoreClose(HWND window, WPARAM wParam, LPARAM lParam)
{
    return 0;
}

/* Answering without DefWindowProcA keeps the platform from adding moves of
 * its own; snapping changes the proposed position in place. */
static LRESULT snapToEdges(HWND window, WPARAM wParam, LPARAM lParam)
{
    snapProposedPosition(window, (WINDOWPOS*)lParam);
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

/* A font installed or removed may change the face a kept font stands for. */
static LRESULT fontsChanged(HWND window, WPARAM wParam, LPARAM lParam)
{
    return onFontChange();
}

/* What the paints kept lives no longer than the window they were for. */
static LRESULT windowEnds(HWND window, WPARAM wParam, LPARAM lParam)
{
    releaseKeptPaintObjects();
    return 0;
}

/* ---- the mouse ---- */

/* Client messages carry the point in window coordinates, as two signed
 * 16-bit halves. */
static POINT clientPoint(LPARAM lParam)
{
    POINT point = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    return point;
}

/* From screen coordinates: the window has no frame, so its position is all
 * there is to take off. */
static POINT toWindowPoint(POINT point)
{
    point.x -= pluginSettings.x;
    point.y -= pluginSettings.y;
    return point;
}

/* Non-client messages carry screen coordinates. */
static POINT nonClientPoint(LPARAM lParam)
{
    return toWindowPoint(clientPoint(lParam));
}

/* The system asks on presses and moves alike; the message's own point is
 * not used, the cursor is. */
static LRESULT captionHit(HWND window, WPARAM wParam, LPARAM lParam)
{
    POINT cursor;
    GetCursorPos(&cursor);
    FollowUp selection;
    LRESULT hit = onCaptionHit(&previewGeometry, toWindowPoint(cursor), &selection);
    carryOut(selection);
    return hit;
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

/* Not under an open dialog: its answer is for the records as they are, and
 * a question's for the file it names. The host's new style is read once the
 * dialog has closed and its answer is carried out. */
static LRESULT hostReconfigure(HWND window, WPARAM wParam, LPARAM lParam)
{
    if (dialogIsOpen()) {
        postWhenDialogCloses(window, MSG_HOST_RECONFIGURE);
        return 0;
    }
    return carryOut(takeUpHostStyle());
}

/* The follow timer runs while following is off too: turned on again, the
 * next tick takes up what changed meanwhile. While a box or dialog of the
 * plugin is open the file is not looked at: a reload would replace the
 * records under a chooser or a question; the first tick after it closes
 * takes the change up. */
static LRESULT timerTick(HWND window, WPARAM wParam, LPARAM lParam)
{
    if (wParam != FOLLOW_TIMER_ID)
        return DefWindowProcA(window, WM_TIMER, wParam, lParam);
    if (!pluginSettings.followStyleFile || dialogIsOpen())
        return 0;
    return carryOut(followStyleFile());
}

/* The text is copied first: the interpreter cuts it into tokens, and the
 * sender's text is not ours to change. The host-wide show and hide texts
 * are the shell's own and never reach the interpreter. */
static LRESULT broadcast(HWND window, WPARAM wParam, LPARAM lParam)
{
    char text[TEXT_SIZE];
    copyText(text, sizeof text, (const char*)lParam);
    if (runHostWideCommand(text))
        return 0;
    return carryOut(interpretCommand(text));
}

struct MessageRoute {
    UINT message;
    MessageHandler handler;
};

/* A left press is shown until its release or until the cursor leaves the
 * window, whichever comes first. A press released outside gets no release
 * here: the system's leave message (onMouseLeave) then clears it, so the
 * button does not stay drawn down and a later release does not act on it.
 * The release ends the watch, so a leave after it cannot clear what a
 * caption hit has selected since. */
enum LeaveTracking { LEAVE_UNCHANGED, LEAVE_WATCH, LEAVE_UNWATCH };

/* Mouse messages that carry a point: the client and non-client twins go to
 * the same handler, each with its point in window coordinates. */
typedef FollowUp (*PointHandler)(const PreviewGeometry* geometry, POINT point);

/* The main menu marks a setting of the shell's, which only the shell has. */
static FollowUp rightRelease(const PreviewGeometry* geometry, POINT point)
{
    MenuState state;
    state.followStyleFile = pluginSettings.followStyleFile;
    return onRightRelease(geometry, point, &state);
}

struct MouseRoute {
    UINT message;
    PointHandler handler;
    bool nonClient;      /* the point is in screen coordinates */
    LeaveTracking leave;
};

static const MouseRoute mouseRoutes[] = {
    /* message           handler             nonClient leave */
    {WM_LBUTTONDOWN,     onLeftPress,        false,    LEAVE_WATCH},
    {WM_LBUTTONUP,       onLeftRelease,      false,    LEAVE_UNWATCH},
    {WM_LBUTTONDBLCLK,   onLabelDoubleClick, false,    LEAVE_UNCHANGED},
    {WM_NCLBUTTONDBLCLK, onLabelDoubleClick, true,     LEAVE_UNCHANGED},
    {WM_XBUTTONUP,       onLabelDoubleClick, false,    LEAVE_UNCHANGED},
    {WM_NCXBUTTONUP,     onLabelDoubleClick, true,     LEAVE_UNCHANGED},
    {WM_RBUTTONDOWN,     onRightPress,       false,    LEAVE_UNCHANGED},
    {WM_NCRBUTTONDOWN,   onRightPress,       true,     LEAVE_UNCHANGED},
    {WM_RBUTTONUP,       rightRelease,       false,    LEAVE_UNCHANGED},
    {WM_NCRBUTTONUP,     rightRelease,       true,     LEAVE_UNCHANGED},
    {WM_MBUTTONDOWN,     onMiddlePress,      false,    LEAVE_UNCHANGED},
    {WM_NCMBUTTONDOWN,   onMiddlePress,      true,     LEAVE_UNCHANGED},
};

static void watchLeave(HWND window, LeaveTracking leave)
{
    if (leave == LEAVE_UNCHANGED)
        return;
    TRACKMOUSEEVENT tracking;
    tracking.cbSize = sizeof tracking;
    tracking.dwFlags = leave == LEAVE_WATCH ? TME_LEAVE : TME_LEAVE | TME_CANCEL;
    tracking.hwndTrack = window;
    tracking.dwHoverTime = 0;
    TrackMouseEvent(&tracking);
}

static LRESULT routeMouse(HWND window, const MouseRoute* route, LPARAM lParam)
{
    watchLeave(window, route->leave);
    POINT point = route->nonClient ? nonClientPoint(lParam) : clientPoint(lParam);
    return carryOut(route->handler(&previewGeometry, point));
}

static const MessageRoute routes[] = {
    {WM_PAINT,             paint},
    {WM_CLOSE,             ignoreClose},
    {WM_WINDOWPOSCHANGING, snapToEdges},
    {WM_WINDOWPOSCHANGED,  rememberPosition},
    {WM_DISPLAYCHANGE,     displayChange},
    {WM_FONTCHANGE,        fontsChanged},
    {WM_DESTROY,           windowEnds},
    {WM_NCHITTEST,         captionHit},
    {WM_MOUSELEAVE,        mouseLeave},
    {WM_CHAR,              character},
    {WM_MOUSEWHEEL,        mouseWheel},
    {WM_DROPFILES,         dropFiles},
    {MSG_HOST_RECONFIGURE, hostReconfigure},
    {WM_TIMER,             timerTick},
    {MSG_HOST_BROADCAST,   broadcast},
};

LRESULT CALLBACK previewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    prepareEditHistory();
    for (size_t i = 0; i < dimof(mouseRoutes); i++) {
        const MouseRoute* route = &mouseRoutes[i];
        if (route->message == message)
            return routeMouse(window, route, lParam);
    }
    for (size_t i = 0; i < dimof(routes); i++)
        if (routes[i].message == message)
            return routes[i].handler(window, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}
