/*
 * Writes a COLORREF as hexadecimal text, either in the plain lower-case form or in the spelling of
 * an existing line. colorTextLike takes the prefix and letter case from that line, by way of
 * holdsHexDigits, and formats the new colour with them; the old line's digits are only examined.
 */
#include "schema/color_text.h"

#include <string.h>

#include "util/bounded_text.h"

ColorText colorToText(COLORREF color)
{
    ColorText text;
    formatText(text.text, sizeof text.text, "#%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

static bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/* count hex digits up to the first blank, whatever follows it (a comment
 * behind the colour, "#A0B0C0 ! note"); *upper when a letter among them is
 * a capital and none is small. */
static bool holdsHexDigits(const char* text, size_t count, bool* upper)
{
    size_t length = 0;
    while (text[length] != '\0' && !isBlankCharacter(text[length]))
        length++;
    if (length != count)
        return false;
    bool capital = false, small = false;
    for (size_t i = 0; i < count; i++) {
        if (!isHexDigit(text[i]))
            return false;
        capital = capital || (text[i] >= 'A' && text[i] <= 'F');
        small = small || (text[i] >= 'a' && text[i] <= 'f');
    }
    *upper = capital && !small;
    return true;
}

ColorText colorTextLike(COLORREF color, const char* lineText)
{
    const char* text = lineText ? lineText : "";
    while (isBlankCharacter(*text))
        text++;
    char prefix[3] = "#";
    bool upper = false;
    // Six digits are tried before three, and upper is set only by the count that matches. A
    // three-digit line lends its case but not its length: RGB(160, 176, 192) over "#ABC" becomes
    // "#A0B0C0".
    bool hash = text[0] == '#' && (holdsHexDigits(text + 1, 6, &upper) || holdsHexDigits(text + 1, 3, &upper));
    bool zeroX = !hash && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && holdsHexDigits(text + 2, 6, &upper);
    if (zeroX) {
        prefix[0] = '0';
        prefix[1] = text[1];
        prefix[2] = '\0';
    }
    if (!hash && !zeroX)
        upper = false;
    ColorText spelt;
    // The longest result, "0x" with six digits and the final null, takes 9 of the 16 bytes.
    formatText(spelt.text, sizeof spelt.text, upper ? "%s%02X%02X%02X" : "%s%02x%02x%02x", prefix, GetRValue(color),
               GetGValue(color), GetBValue(color));
    return spelt;
}
