/* Pictures of the plugin's window with the shell around it, as a user sees
 * them: the menu on screen (hostMenuOnScreen, host_menu.h) beside the
 * window, to its right with a gap, level with its top; and the toolbar,
 * when a picture asks for it, right under the window, at least as wide.
 * Both are drawn in the shell's style (host_shell_style.h) as the live
 * ones are, but for the toolbar's clock, which shows a fixed time
 * (hostPictureToolbarTexts). Without a menu and without the toolbar the
 * picture is the window's alone (host_screenshot.h), pixel for pixel.
 *
 * Pixels are laid out as host_screenshot.h says (0xAABBGGRR); those of no
 * part are transparent.
 */
#ifndef HOSTSIM_HOST_SHELL_PICTURE_H
#define HOSTSIM_HOST_SHELL_PICTURE_H

#include <windows.h>

#include <vector>

enum { SHELL_PICTURE_GAP = 8 }; /* between the window and the menu */

/* Whether the pictures of the command line (--screenshot and the script's
 * screenshot lines) show the toolbar: --with-shell. Off by default. */
void hostSetPicturesWithToolbar(bool withToolbar);

/* Where the parts of a picture lie, and its size. A part that is not in
 * the picture has an empty rect. */
struct ShellPictureLayout {
    int width, height;
    RECT window, toolbar, menu;
};

/* The picture of window with what is on screen around it. False, with
 * the outputs untouched, when the window cannot be captured. */
bool hostCaptureShellPicture(HWND window, bool withToolbar, std::vector<unsigned int>* rgba,
                             ShellPictureLayout* layout);

/* The same as a PNG file, with the toolbar as hostSetPicturesWithToolbar
 * says. */
bool hostSaveShellPicture(HWND window, const char* pngPath);

#endif
