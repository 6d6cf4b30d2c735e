#include "edit/command_arguments.h"

#include <stdint.h>
#include <string.h>

/* Past the largest magnitude a 32-bit signed number can take (2^31 for a
 * negative one): reading stops growing there, so nothing overflows. */
static const uint64_t MAGNITUDE_CAP = (uint64_t)1 << 32;

static bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

static int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/* Blanks, then a sign; true for a minus. */
static bool readSign(const char** text)
{
    const char* cursor = *text;
    while (isBlank(*cursor))
        cursor++;
    bool negative = *cursor == '-';
    if (*cursor == '-' || *cursor == '+')
        cursor++;
    *text = cursor;
    return negative;
}

static uint64_t readMagnitude(const char* text, int base)
{
    uint64_t magnitude = 0;
    for (int digit; (digit = digitValue(*text)) >= 0 && digit < base; text++)
        if (magnitude < MAGNITUDE_CAP)
            magnitude = magnitude * (uint64_t)base + (uint64_t)digit;
    return magnitude;
}

/* The signed value, clamped to INT32_MIN..INT32_MAX. */
static int64_t clampedValue(bool negative, uint64_t magnitude)
{
    if (negative)
        return magnitude > (uint64_t)INT32_MAX + 1 ? INT32_MIN : -(int64_t)magnitude;
    return magnitude > (uint64_t)INT32_MAX ? INT32_MAX : (int64_t)magnitude;
}

int readIntegerArgument(const char* text)
{
    if (text == NULL)
        return 0;
    bool negative = readSign(&text);
    return (int)clampedValue(negative, readMagnitude(text, 10));
}

COLORREF readColorArgument(const char* text)
{
    if (text == NULL)
        return RGB(0, 0, 0);
    const char* hash = strchr(text, '#');
    if (hash)
        text = hash + 1;
    bool negative = readSign(&text);
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text += 2;
    /* Two's complement of the clamped value, as an unsigned 32-bit number. */
    uint32_t rrggbb = (uint32_t)(uint64_t)clampedValue(negative, readMagnitude(text, 16));
    return RGB((rrggbb >> 16) & 0xff, (rrggbb >> 8) & 0xff, rrggbb & 0xff);
}

void trimTrailingBlanks(char* text)
{
    size_t length = strlen(text);
    while (length > 0 && isBlank(text[length - 1]))
        text[--length] = '\0';
}
