/* How the broadcast commands read their arguments: plain functions of a
 * text, so that every rule can be tested without a window.
 *
 * Numbers never fail: a text without digits reads as 0, and a text reads as
 * far as its digits go. A number beyond the 32-bit signed range is clamped
 * to the nearest limit; no step of the reading can overflow. */
#ifndef VANTIGLAZE_COMMAND_ARGUMENTS_H
#define VANTIGLAZE_COMMAND_ARGUMENTS_H

#include <windows.h>

/* A decimal integer: leading blanks skipped, an optional sign, the digits
 * up to the first other character. */
int readIntegerArgument(const char* text);

/* A colour: the text after the first "#" if there is one, otherwise all of
 * it, read as a hexadecimal number (leading blanks, an optional sign, an
 * optional "0x", hex digits in either case); a minus negates it in two's
 * complement. Bits 16 to 23 are red, 8 to 15 green, 0 to 7 blue, higher bits
 * are dropped: "#ff8000", "ff8000" and "0xff8000" are all red 255, green
 * 128, blue 0. */
COLORREF readColorArgument(const char* text);

/* Takes the blanks off the end of text, in place: an argument typed into a
 * hotkey, a script or the menu's input box may carry them, and neither a
 * word nor a face name ends in one. */
void trimTrailingBlanks(char* text);

#endif
