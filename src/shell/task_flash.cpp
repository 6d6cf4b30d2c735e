/* Ctrl and the middle button: draw the user's eye to a task on the taskbar.
 *
 * The preview is a tool window without a taskbar entry, so flashing it
 * would show nothing: when every task in the host's list is the preview
 * window (or the list is empty), the host core window is flashed instead. */
#include <windows.h>

#include "host/host_api.h"
#include "shell/plugin_shell.h"
#include "shell/toggles.h"

static HWND windowToFlash(void)
{
    int count = GetTaskListSize();
    for (int index = 0; index < count; index++) {
        HWND task = GetTask(index);
        if (task != NULL && task != shell.previewWindow)
            return task;
    }
    return shell.hostWindow;
}

void flashTaskWindow(void)
{
    FLASHWINFO flash;
    flash.cbSize = sizeof flash;
    flash.hwnd = windowToFlash();
    flash.dwFlags = FLASHW_TRAY | FLASHW_TIMERNOFG;
    flash.uCount = 0;
    flash.dwTimeout = 0; /* the system's rate */
    FlashWindowEx(&flash);
}
