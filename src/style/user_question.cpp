#include "style/user_question.h"

#include <windows.h>

#include "util/product_texts.h"

bool userSaysYes(const char* question)
{
    return MessageBoxA(NULL, question, PLUGIN_CAPTION, MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND) == IDYES;
}

void tellUserOfFailure(const char* text)
{
    MessageBoxA(NULL, text, PLUGIN_CAPTION, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
