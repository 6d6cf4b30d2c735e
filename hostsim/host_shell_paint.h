/* What the shell's parts (its menus and its toolbar) draw with: a
 * section's texture through the host's painter, its texts in its font,
 * and the small glyphs of menus and buttons. Every drawing goes to the DC
 * given, so a live window and a picture draw the same pixels.
 *
 * Log lines (host_log.h), one per texture painted:
 *   "paint SECTION LEFT TOP RIGHT BOTTOM"  the section's own name
 *                                          ("menu.hilite") and the rect
 */
#ifndef HOSTSIM_HOST_SHELL_PAINT_H
#define HOSTSIM_HOST_SHELL_PAINT_H

#include <windows.h>

#include "host_shell_style.h"

/* The section's texture over rect, border and bevel included; a
 * parent-relative section paints nothing, its parent shows through. */
void hostPaintSection(HDC dc, RECT rect, StyleSection section, const ShellLook& look);

/* The look's font, for the caller to select and delete. */
HFONT hostCreateShellFont(const ShellFont& font);

/* A font selected into a DC for one drawing, given back and deleted at
 * the end of the scope. */
struct ShellFontInUse {
    HDC dc;
    HFONT font;
    HGDIOBJ previous;
    ShellFontInUse(HDC dc, const ShellFont& face);
    ~ShellFontInUse();
    ShellFontInUse(const ShellFontInUse&) = delete;
    ShellFontInUse& operator=(const ShellFontInUse&) = delete;
};

/* The height of a line of the font, and the width of text in it. */
int hostShellLineHeight(HDC dc, const ShellFont& font);
int hostShellTextWidth(HDC dc, const ShellFont& font, const char* text);

/* One line of text in the DC's selected font, within rect, justified as
 * the look says (ShellJustify), cut with an ellipsis where it is too long. */
void hostDrawShellText(HDC dc, const char* text, RECT rect, int justify, COLORREF color);

/* Glyphs centred in box, about half its height. */
enum ShellGlyph {
    GLYPH_TRIANGLE_LEFT,
    GLYPH_TRIANGLE_RIGHT,
    GLYPH_SQUARE,
    GLYPH_DIAMOND,
    GLYPH_CHECK
};
void hostDrawGlyph(HDC dc, RECT box, ShellGlyph glyph, COLORREF color);

/* A line one pixel high from left to right at y. */
void hostDrawRule(HDC dc, int left, int right, int y, COLORREF color);

/* ---- the shell's own windows (a menu's levels, the toolbar) ---- */

/* Registers a window class of the shell's, with the arrow cursor (again
 * and again harmlessly). */
void hostRegisterShellClass(const char* className, WNDPROC procedure);

/* The whole of WM_PAINT for such a window: paint draws into a memory
 * bitmap of width x height, which then goes to the window in one copy, so
 * no half-drawn state ever shows. */
typedef void (*ShellPainter)(HDC dc, const void* what);
void hostPaintWindowOffScreen(HWND window, int width, int height, ShellPainter paint, const void* what);

#endif
