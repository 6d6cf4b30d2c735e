/* The colour keys' arithmetic, as plain functions of a COLORREF.
 *
 * Red, green and blue are three unsigned 8-bit channels; every addition
 * and subtraction wraps modulo 256 unless a function says otherwise. The
 * channel arguments are ColorChannel values (editor_state.h). */
#ifndef VANTIGLAZE_COLOR_ARITHMETIC_H
#define VANTIGLAZE_COLOR_ARITHMETIC_H

#include <windows.h>

/* "+" and "-": the channel moved by amount, wrapping; CHANNEL_NONE changes nothing. */
COLORREF addToChannel(COLORREF color, int channel, int amount);

/* "*": each channel + 8, but one of 248 or more becomes 0 (it wraps to black, not to 255). */
COLORREF brightenColor(COLORREF color);

/* "/": each channel - 8, but one of 8 or less becomes 0. */
COLORREF darkenColor(COLORREF color);

/* "c": the chosen channel + 16 and its neighbours +8 and -8, wrapping: red
 * gives (+16, +8, -8), green (-8, +16, +8), blue or none (+8, -8, +16). */
COLORREF shiftColor(COLORREF color, int channel);

/* "n": each channel becomes 255 minus itself. */
COLORREF invertColor(COLORREF color);

#endif
