/* Colour text as the host reads it: "#rrggbb", "0xrrggbb", "#rgb",
 * "rgb:r/g/b" (1 to 4 hex digits a channel) and X11 colour names. */
#ifndef HOSTSIM_HOST_COLOR_H
#define HOSTSIM_HOST_COLOR_H

#include <windows.h>

/* True and the colour (0x00BBGGRR) when the text, blanks around it aside,
 * is one of the forms above; false and *color untouched otherwise. */
bool hostParseColorText(const char* text, COLORREF* color);

#endif
