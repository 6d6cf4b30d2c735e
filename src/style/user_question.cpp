#include "style/user_question.h"

#include <windows.h>

#include "util/product_texts.h"

bool userSaysYes(const char* question)
{
    return MessageBoxA(NULL, question, PLUGIN_CAPTION, MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND) == IDYES;
}
