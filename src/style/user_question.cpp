/*
 * Shows the plugin's message boxes: a yes/no question that has no owner, and notices owned by
 * whatever window setBoxOwner stored last.
 */
#include "style/user_question.h"

#include "util/product_texts.h"

static HWND boxOwner; /* the preview window, or NULL */

bool userSaysYes(const char* question)
{
    return MessageBoxA(NULL, question, PLUGIN_CAPTION, MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND) == IDYES;
}

void setBoxOwner(HWND window)
{
    boxOwner = window;
}

void tellUser(const char* text, bool warning)
{
    MessageBoxA(boxOwner, text, PLUGIN_CAPTION, MB_OK | (warning ? MB_ICONWARNING : MB_ICONINFORMATION));
}
