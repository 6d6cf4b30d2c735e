#include "shell/dialog_guard.h"

#include "util/status_text.h"

enum { PUT_OFF_MESSAGES = 4 }; /* more kinds than the plugin puts off */

struct PutOffMessage {
    HWND window;
    UINT message;
};

struct OpenDialog {
    const char* title;                            /* of the dialog open, or NULL */
    PutOffMessage putOff[PUT_OFF_MESSAGES];       /* to post when it closes */
    int putOffCount;
};

static OpenDialog openDialog;

bool beginDialog(const char* title)
{
    if (openDialog.title != NULL)
        return false;
    openDialog.title = title;
    return true;
}

/* Posted, not handled here: the caller of the dialog is still on the
 * stack, and the message belongs after whatever the dialog's answer does. */
void endDialog(void)
{
    openDialog.title = NULL;
    for (int i = 0; i < openDialog.putOffCount; i++)
        PostMessageA(openDialog.putOff[i].window, openDialog.putOff[i].message, 0, 0);
    openDialog.putOffCount = 0;
}

bool dialogIsOpen(void)
{
    return openDialog.title != NULL;
}

FollowUp refusedForOpenDialog(void)
{
    return statusOnly("A dialog is open: %s", openDialog.title ? openDialog.title : "");
}

FollowUp afterNoAnswer(void)
{
    return dialogIsOpen() ? refusedForOpenDialog() : followUp(AFTER_NOTHING);
}

void postWhenDialogCloses(HWND window, UINT message)
{
    for (int i = 0; i < openDialog.putOffCount; i++)
        if (openDialog.putOff[i].window == window && openDialog.putOff[i].message == message)
            return;
    if (openDialog.putOffCount < PUT_OFF_MESSAGES)
        openDialog.putOff[openDialog.putOffCount++] = PutOffMessage{window, message};
}
