#include "shell/plugin_shell.h"

ShellState shell;

#include "host/host_messages.h"

const UINT hostMessageList[3] = {MSG_HOST_RECONFIGURE, MSG_HOST_BROADCAST, 0};

void repaintPreview(void)
{
    if (shell.previewWindow)
        InvalidateRect(shell.previewWindow, NULL, FALSE);
}
