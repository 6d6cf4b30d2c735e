/* The shell's toolbar as it draws it: the bar (toolbar) holding, from the
 * left, a button (toolbar.button) pointing left, the workspace's name
 * (toolbar.label), a button pointing right, the focused window's title
 * (toolbar.windowLabel, taking the room that is left) and the clock
 * (toolbar.clock). A button held down is drawn in toolbar.button.pressed.
 *
 * Like a menu's view, a toolbar's view is laid out once for a width, a
 * style and its texts, in its own coordinates, and painted at any origin
 * of any DC. The live toolbar under the plugin's window is in
 * host_toolbar_window.h.
 */
#ifndef HOSTSIM_HOST_TOOLBAR_H
#define HOSTSIM_HOST_TOOLBAR_H

#include <windows.h>

#include <string>

#include "host_shell_style.h"

enum ToolbarPart {
    TOOLBAR_PREVIOUS,  /* a button */
    TOOLBAR_WORKSPACE,
    TOOLBAR_NEXT,      /* a button */
    TOOLBAR_WINDOW,
    TOOLBAR_CLOCK,
    TOOLBAR_PART_COUNT
};

struct ToolbarTexts {
    std::string workspace;
    std::string window;
    std::string clock;
};

struct ToolbarView {
    int width, height;
    RECT parts[TOOLBAR_PART_COUNT];
};

/* The texts a toolbar shows now: the first workspace's name, the title of
 * window (its class name when it has none) and the time. */
ToolbarTexts hostToolbarTexts(HWND window);

/* The same for a picture, whose clock shows a fixed time (PICTURE_CLOCK):
 * pictures of one style are the same run after run, to be compared byte
 * for byte. The live toolbar shows the time. */
#define PICTURE_CLOCK "12:00"
ToolbarTexts hostPictureToolbarTexts(HWND window);

/* At least width wide, wider when its parts need more. */
ToolbarView hostLayoutToolbar(int width, const ShellStyle& style, const ToolbarTexts& texts);

/* pressed is the button held down (TOOLBAR_PREVIOUS or TOOLBAR_NEXT), or -1. */
void hostPaintToolbar(HDC dc, POINT origin, const ToolbarView& view, const ShellStyle& style,
                      const ToolbarTexts& texts, int pressed);

/* The part at point (view coordinates), or -1. */
int hostToolbarPartAt(const ToolbarView& view, POINT point);

#endif
