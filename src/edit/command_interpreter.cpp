/* No command is understood yet; every broadcast is ignored, as unknown ones
 * always will be. */
#include "edit/command_interpreter.h"

LRESULT onBroadcast(HWND window, WPARAM wParam, LPARAM lParam) { return 0; }
