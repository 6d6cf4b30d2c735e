#include "style/user_question.h"

#include <windows.h>

#include "style/open_dialog.h"
#include "util/product_texts.h"

bool userSaysYes(const char* question)
{
    if (!beginDialog(PLUGIN_CAPTION))
        return false;
    bool yes = MessageBoxA(NULL, question, PLUGIN_CAPTION, MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND) == IDYES;
    endDialog();
    return yes;
}

void tellUserOfFailure(const char* text)
{
    MessageBoxA(NULL, text, PLUGIN_CAPTION, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
