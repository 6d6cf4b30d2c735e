/*
 * Defines the shell's shared records, zeroed at load, and its message list.
 */
#include "shell/plugin_shell.h"

#include "host/host_messages.h"

ShellState shell;

PreviewGeometry previewGeometry;

const UINT hostMessageList[3] = {MSG_HOST_RECONFIGURE, MSG_HOST_BROADCAST, 0};
