/* Colours as a style file spells them: the reader turns a colour into a
 * default text for the host's reader, the writer a colour into the text it
 * writes, and the menus show colours the same way. */
#ifndef VANTIGLAZE_COLOR_TEXT_H
#define VANTIGLAZE_COLOR_TEXT_H

#include <windows.h>

#include <stddef.h>

/* "#rrggbb", lower-case hexadecimal. */
struct ColorText {
    char text[16];
};
ColorText colorToText(COLORREF color);

/* The colour spelt as the text it replaces is: "#RRGGBB" in capitals for a
 * line in capitals, "0xrrggbb" (or "0X...") for a line in that form, with
 * the digits in the line's case, whatever stands behind the colour after a
 * blank (a comment); "#rrggbb" for anything else (a name, an rgb: form, a
 * line with no colour). */
ColorText colorTextLike(COLORREF color, const char* lineText);

#endif
