/* The live toolbar of the stand-in shell: a window of the shell's, drawn
 * as host_toolbar.h says, right under the window it is shown for (the
 * plugin's) and as wide, for a live session (--live).
 *
 * It follows that window four times a second: where it is, whether it is
 * shown, the window's title, the clock, and the style (taken up again at a
 * reconfigure). A button pressed with the left button is drawn pressed
 * while the button is held over it, as the shell draws its buttons; it
 * does nothing else. The toolbar never takes the focus. It closes with the
 * window it follows, or by hostCloseToolbar (hostReset calls it).
 */
#ifndef HOSTSIM_HOST_TOOLBAR_WINDOW_H
#define HOSTSIM_HOST_TOOLBAR_WINDOW_H

#include <windows.h>

extern const char HOST_TOOLBAR_CLASS[];

/* Opens the toolbar under window (closing one open before). */
void hostShowToolbarUnder(HWND window);

void hostCloseToolbar(void);

/* The toolbar's window, or NULL when none is open. */
HWND hostToolbarWindow(void);

/* The button drawn pressed (TOOLBAR_PREVIOUS or TOOLBAR_NEXT), or -1. */
int hostToolbarPressedPart(void);

#endif
