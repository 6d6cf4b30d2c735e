/* The one place where a change reaches the screen, the shell's toggles and
 * the host's toolbar, and where it becomes a step of the undo history.
 * Keys, commands, mouse actions, menus and file operations only say what
 * must follow them (util/follow_up.h). */
#include "edit/edit_history.h"
#include "host/host_messages.h"
#include "shell/plugin_shell.h"
#include "shell/toggles.h"
#include "style/element_style.h"

/* The reconfiguration reaches the plugin later, as the host's reconfigure
 * message; posting keeps the host from re-entering us meanwhile. */
static void requestHostReconfigure(void)
{
    PostMessageA(shell.hostWindow, MSG_HOST_REQUEST_RECONFIGURE, 0, 0);
}

typedef void (*RequestHandler)(void);

struct RequestRow {
    ShellRequest request;
    RequestHandler handler;
};

static const RequestRow requestRows[] = {
    {REQUEST_TOGGLE_SHADED,              toggleShaded},
    {REQUEST_TOGGLE_STICKY,              toggleSticky},
    {REQUEST_TOGGLE_ALWAYS_ON_TOP,       toggleAlwaysOnTop},
    {REQUEST_TOGGLE_WINDOW,              toggleWindow},
    {REQUEST_TOGGLE_GAP,                 toggleGap},
    {REQUEST_TOGGLE_SNAP_WINDOW_TO_EDGE, toggleSnapWindowToEdge},
    {REQUEST_SHOW_ABOUT,                 showAbout},
    {REQUEST_FLASH_TASK,                 flashTaskWindow},
    {REQUEST_HOST_RECONFIGURE,           requestHostReconfigure},
};

static void runRequest(ShellRequest request)
{
    for (size_t i = 0; i < dimof(requestRows); i++)
        if (requestRows[i].request == request)
            requestRows[i].handler();
}

LRESULT carryOut(const FollowUp& followUp)
{
    recordEdit(followUp.redraw);
    runRequest(followUp.request);
    if (followUp.redraw & REDRAW_SHADOWS)
        updateShadowColors();
    if (followUp.redraw & REDRAW_RELAYOUT)
        applyLayout();
    else if (followUp.redraw & REDRAW_REPAINT)
        repaintPreview();
    if (followUp.statusText[0] != '\0')
        sendStatusText(followUp.statusText);
    return 0;
}
