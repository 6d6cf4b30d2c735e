/* Message numbers fixed by the host shell. */
#ifndef VANTIGLAZE_HOST_MESSAGES_H
#define VANTIGLAZE_HOST_MESSAGES_H

enum HostMessage {
    MSG_HOST_REGISTER            = 10001, /* wParam window, lParam zero-terminated message list */
    MSG_HOST_UNREGISTER          = 10002, /* the same arguments as the register message */
    MSG_HOST_RECONFIGURE         = 10103, /* received: the host's style changed */
    MSG_HOST_REQUEST_RECONFIGURE = 10104, /* posted to the host: re-read the style */
    MSG_HOST_TOOLBAR_TEXT        = 10304, /* lParam: a status text for the toolbar */
    MSG_HOST_BROADCAST           = 10901  /* received: lParam is a broadcast command text */
};

#endif
