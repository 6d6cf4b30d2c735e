#include "shell/user_boxes.h"

#include "shell/dialog_guard.h"
#include "util/product_texts.h"

static HWND boxOwner; /* the preview window, or NULL */

/* One box through the guard: false when another box or dialog is open and
 * none was shown; the button pressed goes to answer. */
static bool showBox(HWND owner, const char* text, UINT type, int* answer)
{
    if (!beginDialog(PLUGIN_CAPTION))
        return false;
    *answer = MessageBoxA(owner, text, PLUGIN_CAPTION, type);
    endDialog();
    return true;
}

bool userSaysYes(const char* question)
{
    int answer = 0;
    return showBox(NULL, question, MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND, &answer) && answer == IDYES;
}

bool tellUserOfFailure(const char* text)
{
    int answer;
    return showBox(NULL, text, MB_OK | MB_ICONERROR | MB_SETFOREGROUND, &answer);
}

void setBoxOwner(HWND window)
{
    boxOwner = window;
}

bool tellUser(const char* text, bool warning)
{
    int answer;
    return showBox(boxOwner, text, MB_OK | (warning ? MB_ICONWARNING : MB_ICONINFORMATION), &answer);
}

bool userWantsMore(const char* text)
{
    int answer = 0;
    return showBox(boxOwner, text, MB_YESNO | MB_ICONINFORMATION, &answer) && answer == IDYES;
}
