/* How the broadcast commands read their arguments: a value is read as a
 * style file would give it, or not at all. A text that is no number or no
 * colour changes nothing; the command says so instead.
 *
 * Numbers read as far as their digits go ("12px" is 12) and are clamped to
 * the 32-bit signed range; no step of the reading can overflow. */
#ifndef VANTIGLAZE_COMMAND_ARGUMENTS_H
#define VANTIGLAZE_COMMAND_ARGUMENTS_H

#include <windows.h>

/* A decimal integer: leading blanks skipped, an optional sign, the digits
 * up to the first other character. False, and *number untouched, when no
 * digit follows the blanks and the sign. */
bool readIntegerArgument(const char* text, int* number);

/* The colour texts read here, without the host, in either case and after
 * leading blanks: "#rrggbb", "rrggbb", "0xrrggbb", and "#rgb" with each
 * digit doubled, as X and CSS read it ("#fff" is white). False, and *color
 * untouched, for any other text. */
bool readHexColor(const char* text, COLORREF* color);

enum ColorReading {
    COLOR_READ,        /* *color holds it */
    NOT_A_COLOR,       /* no colour by any form, or no text */
    COLOR_UNREADABLE   /* a text for the host, which could not be asked: no temporary file */
};

/* The hex forms above; any other text as the host reads a style file's
 * colour (names, "rgb:" forms). The host is asked through a temporary file
 * of the plugin's own, deleted again at once: the text stands in it as a
 * value, read with a black and with a white default, and a value the host
 * cannot read gives each default in turn. A text with a line break or
 * another control character is no colour and never reaches the file. */
ColorReading readColorArgument(const char* text, COLORREF* color);

enum ColorPairReading {
    COLOR_PAIR_READ,      /* *first and *second hold them */
    NOT_TWO_COLORS,       /* no split of the text gives two colours */
    TWO_COLORS_TWO_WAYS,  /* more than one does ("navy blue violet"): which is meant cannot be told */
    COLOR_PAIR_UNREADABLE /* a text for the host, which could not be asked */
};

/* Two colours, each in any form readColorArgument reads, with blanks
 * between them; a colour name may hold blanks itself ("Dark Slate Gray
 * #0000ff"), so the text is split at each run of blanks in turn, and the
 * one split whose two sides are both colours is taken. */
ColorPairReading readColorPair(const char* text, COLORREF* first, COLORREF* second);

/* Whether text can be the label's face: some text, without the "/" that
 * parts the compact name/height/weight form a save may write it in, and
 * without a control character, which would end the saved line early. */
bool isFaceName(const char* text);

/* Takes the blanks off the end of text, in place: an argument typed into a
 * hotkey, a script or the menu's input box may carry them, and neither a
 * word nor a face name ends in one. */
void trimTrailingBlanks(char* text);

#endif
