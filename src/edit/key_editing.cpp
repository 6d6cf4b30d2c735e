/* Keys edit nothing until the editor's key table exists. */
#include "edit/key_editing.h"

LRESULT onCharacter(HWND window, WPARAM wParam, LPARAM lParam) { return 0; }
