/* The host's colour reader. Styles written for X11 shells carry rgb: texts
 * and colour names next to the "#rrggbb" form, so all of them are read. */
#include "host_color.h"
#include "host_strings.h"
#include "util/bounded_text.h"

#include <string.h>

struct NamedColor {
    const char* name; /* lower case, blanks removed */
    unsigned char red, green, blue;
};

static const NamedColor namedColors[] = {
#include "x11_colors.inc"
};

enum { COLOR_NAME_SIZE = 64 }; /* longer than any X11 name */

static int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = hostLowerAscii(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

/* The value of exactly `count` hex digits at text, or -1. */
static long readHexDigits(const char* text, size_t count)
{
    long value = 0;
    for (size_t i = 0; i < count; i++) {
        int digit = hexDigitValue(text[i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

static COLORREF makeColor(long red, long green, long blue)
{
    return RGB((BYTE)red, (BYTE)green, (BYTE)blue);
}

/* "rrggbb" or "rgb" (each digit doubled), the text being exactly that long. */
static bool parseHexTriple(const char* digits, size_t length, COLORREF* color)
{
    if (length == 6) {
        long value = readHexDigits(digits, 6);
        if (value < 0)
            return false;
        *color = makeColor((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
        return true;
    }
    if (length == 3) {
        long value = readHexDigits(digits, 3);
        if (value < 0)
            return false;
        *color = makeColor(((value >> 8) & 0xf) * 0x11, ((value >> 4) & 0xf) * 0x11,
                           (value & 0xf) * 0x11);
        return true;
    }
    return false;
}

/* One channel of "rgb:": 1 to 4 hex digits up to `end`, scaled first to 16
 * bits and then cut to 8, so that "f", "ff", "fff" and "ffff" all mean 255
 * and "8" means 0x88, as X11 reads them. */
static bool parseScaledChannel(const char* start, const char* end, long* channel)
{
    size_t count = (size_t)(end - start);
    if (count < 1 || count > 4)
        return false;
    long value = readHexDigits(start, count);
    if (value < 0)
        return false;
    long largest = (1L << (4 * count)) - 1;
    /* ffff times 65535 does not fit a 32-bit long (Windows' long). */
    *channel = (long)((long long)value * 65535 / largest) >> 8;
    return true;
}

static bool parseRgbForm(const char* channels, size_t length, COLORREF* color)
{
    const char* end = channels + length;
    long values[3];
    const char* start = channels;
    for (int i = 0; i < 3; i++) {
        const char* stop = start;
        while (stop < end && *stop != '/')
            stop++;
        if ((i < 2) != (stop < end))
            return false; /* a slash missing after red or green, or one too many */
        if (!parseScaledChannel(start, stop, &values[i]))
            return false;
        start = stop + 1;
    }
    *color = makeColor(values[0], values[1], values[2]);
    return true;
}

/* "Dark Slate Gray" and "darkslategray" are one name. */
static bool parseColorName(const char* text, size_t length, COLORREF* color)
{
    char name[COLOR_NAME_SIZE];
    size_t used = 0;
    for (size_t i = 0; i < length; i++) {
        if (isBlankCharacter(text[i]))
            continue;
        if (used + 1 >= sizeof name)
            return false;
        name[used++] = hostLowerAscii(text[i]);
    }
    name[used] = '\0';
    for (size_t i = 0; i < sizeof namedColors / sizeof namedColors[0]; i++) {
        const NamedColor& entry = namedColors[i];
        if (strcmp(entry.name, name) == 0) {
            *color = makeColor(entry.red, entry.green, entry.blue);
            return true;
        }
    }
    return false;
}

static bool startsWithIgnoringCase(const char* text, size_t length, const char* prefix)
{
    size_t prefixLength = strlen(prefix);
    if (length < prefixLength)
        return false;
    for (size_t i = 0; i < prefixLength; i++)
        if (hostLowerAscii(text[i]) != hostLowerAscii(prefix[i]))
            return false;
    return true;
}

bool hostParseColorText(const char* text, COLORREF* color)
{
    if (text == NULL)
        return false;
    while (isBlankCharacter(*text))
        text++;
    size_t length = strlen(text);
    while (length > 0 && isBlankCharacter(text[length - 1]))
        length--;
    if (length == 0)
        return false;
    if (text[0] == '#')
        return parseHexTriple(text + 1, length - 1, color);
    if (startsWithIgnoringCase(text, length, "0x"))
        return length == 8 && parseHexTriple(text + 2, 6, color);
    if (startsWithIgnoringCase(text, length, "rgb:"))
        return parseRgbForm(text + 4, length - 4, color);
    return parseColorName(text, length, color);
}
