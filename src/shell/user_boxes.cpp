#include "shell/user_boxes.h"

#include "shell/dialog_guard.h"
#include "util/product_texts.h"

static HWND boxOwner; /* the preview window, or NULL */

bool userSaysYes(const char* question)
{
    if (!beginDialog(PLUGIN_CAPTION))
        return false;
    bool yes = MessageBoxA(NULL, question, PLUGIN_CAPTION, MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND) == IDYES;
    endDialog();
    return yes;
}

bool tellUserOfFailure(const char* text)
{
    if (!beginDialog(PLUGIN_CAPTION))
        return false;
    MessageBoxA(NULL, text, PLUGIN_CAPTION, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    endDialog();
    return true;
}

void setBoxOwner(HWND window)
{
    boxOwner = window;
}

bool tellUser(const char* text, bool warning)
{
    if (!beginDialog(PLUGIN_CAPTION))
        return false;
    MessageBoxA(boxOwner, text, PLUGIN_CAPTION, MB_OK | (warning ? MB_ICONWARNING : MB_ICONINFORMATION));
    endDialog();
    return true;
}

bool userWantsMore(const char* text)
{
    if (!beginDialog(PLUGIN_CAPTION))
        return false;
    bool yes = MessageBoxA(boxOwner, text, PLUGIN_CAPTION, MB_YESNO | MB_ICONINFORMATION) == IDYES;
    endDialog();
    return yes;
}
