#include "edit/command_arguments.h"

#include <stdint.h>
#include <string.h>

#include "host/host_api.h"
#include "schema/given_keys.h"
#include "schema/style_schema.h"
#include "util/bounded_text.h"

/* Past the largest magnitude a 32-bit signed number can take (2^31 for a
 * negative one): reading stops growing there, so nothing overflows. */
static const uint64_t MAGNITUDE_CAP = (uint64_t)1 << 32;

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

static bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

/* Blanks, then a sign; true for a minus. */
static bool readSign(const char** text)
{
    const char* cursor = *text;
    while (isBlankCharacter(*cursor))
        cursor++;
    bool negative = *cursor == '-';
    if (*cursor == '-' || *cursor == '+')
        cursor++;
    *text = cursor;
    return negative;
}

static uint64_t readDecimalMagnitude(const char* text)
{
    uint64_t magnitude = 0;
    for (; isDecimalDigit(*text); text++)
        if (magnitude < MAGNITUDE_CAP)
            magnitude = magnitude * 10 + (uint64_t)(*text - '0');
    return magnitude;
}

/* The signed value, clamped to INT32_MIN..INT32_MAX. */
static int64_t clampedValue(bool negative, uint64_t magnitude)
{
    if (negative)
        return magnitude > (uint64_t)INT32_MAX + 1 ? INT32_MIN : -(int64_t)magnitude;
    return magnitude > (uint64_t)INT32_MAX ? INT32_MAX : (int64_t)magnitude;
}

bool readIntegerArgument(const char* text, int* number)
{
    if (text == NULL)
        return false;
    bool negative = readSign(&text);
    if (!isDecimalDigit(*text))
        return false;
    *number = (int)clampedValue(negative, readDecimalMagnitude(text));
    return true;
}

/* ---- colours ---- */

/* The value of exactly count hex digits at text. */
static bool readHexDigits(const char* text, size_t count, uint32_t* value)
{
    uint32_t result = 0;
    for (size_t i = 0; i < count; i++) {
        int digit = digitValue(text[i]);
        if (digit < 0)
            return false;
        result = result * 16 + (uint32_t)digit;
    }
    *value = result;
    return true;
}

static COLORREF colorOfRrggbb(uint32_t rrggbb)
{
    return RGB((rrggbb >> 16) & 0xff, (rrggbb >> 8) & 0xff, rrggbb & 0xff);
}

/* Each of the three digits stands for itself twice: f is ff. */
static COLORREF colorOfRgb(uint32_t rgb)
{
    return RGB(((rgb >> 8) & 0xf) * 0x11, ((rgb >> 4) & 0xf) * 0x11, (rgb & 0xf) * 0x11);
}

/* A form is a prefix, in either case, and exactly so many digits. */
struct HexForm {
    const char* prefix;
    size_t digits;
    COLORREF (*colorOf)(uint32_t value);
};

static const HexForm hexForms[] = {
    {"#",  6, colorOfRrggbb},
    {"#",  3, colorOfRgb},
    {"0x", 6, colorOfRrggbb},
    {"",   6, colorOfRrggbb},
};

/* The text without the blanks around it. */
static void copyTrimmed(char* value, size_t size, const char* text)
{
    while (isBlankCharacter(*text))
        text++;
    copyText(value, size, text);
    trimTrailingBlanks(value);
}

bool readHexColor(const char* argument, COLORREF* color)
{
    if (argument == NULL)
        return false;
    char text[TEXT_SIZE];
    copyTrimmed(text, sizeof text, argument);
    size_t length = strlen(text);
    for (size_t i = 0; i < dimof(hexForms); i++) {
        const HexForm* form = &hexForms[i];
        size_t prefix = strlen(form->prefix);
        uint32_t value;
        if (length == prefix + form->digits && beginsWithIgnoringCase(text, form->prefix) &&
            readHexDigits(text + prefix, form->digits, &value)) {
            *color = form->colorOf(value);
            return true;
        }
    }
    return false;
}

static bool holdsControlCharacter(const char* text)
{
    for (; *text; text++)
        if ((unsigned char)*text < ' ' || *text == 0x7f)
            return true;
    return false;
}

bool isFaceName(const char* text)
{
    return text != NULL && text[0] != '\0' && strstr(text, FONT_PART_SEPARATOR) == NULL && !holdsControlCharacter(text);
}

/* The key the text stands under in the probe file. */
static const char probeKey[] = "vantiglaze.colorArgument:";

/* One file a process, so that a host that keeps the files it read keeps
 * one more, not one a colour. */
static bool probePath(char* path, size_t size)
{
    char folder[PATH_SIZE];
    DWORD length = GetTempPathA(sizeof folder, folder);
    if (length == 0 || length >= sizeof folder)
        return false;
    return formatText(path, size, "%svantiglaze-%lu.colour", folder, (unsigned long)GetCurrentProcessId());
}

/* Written through the host, so that a host which keeps what it read knows
 * the new value: a later read yields it, as the host promises. */
static ColorReading askHost(const char* text, COLORREF* color)
{
    char path[PATH_SIZE];
    if (!probePath(path, sizeof path))
        return COLOR_UNREADABLE;
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return COLOR_UNREADABLE;
    CloseHandle(file);
    WriteString(path, probeKey, text);
    bool given = readGivenColor(path, probeKey, color);
    DeleteFileA(path);
    return given ? COLOR_READ : NOT_A_COLOR;
}

ColorReading readColorArgument(const char* text, COLORREF* color)
{
    if (readHexColor(text, color))
        return COLOR_READ;
    if (text == NULL)
        return NOT_A_COLOR;
    char value[TEXT_SIZE];
    copyTrimmed(value, sizeof value, text);
    if (value[0] == '\0' || holdsControlCharacter(value))
        return NOT_A_COLOR;
    return askHost(value, color);
}

/* No colour name has more than four words, so two colours have at most
 * eight: a longer text is not asked about split after split. */
enum { MAX_COLOR_PAIR_WORDS = 8 };

/* Where the runs of blanks begin that could part two colours; how many, or
 * -1 for more words than two colours can have. */
static int splitPointsOf(const char* text, size_t* points, size_t capacity)
{
    int count = 0;
    for (size_t at = 1; text[at] != '\0'; at++) {
        if (!isBlankCharacter(text[at]) || isBlankCharacter(text[at - 1]))
            continue;
        if ((size_t)count == capacity)
            return -1;
        points[count++] = at;
    }
    return count;
}

ColorPairReading readColorPair(const char* text, COLORREF* first, COLORREF* second)
{
    if (text == NULL)
        return NOT_TWO_COLORS;
    char value[TEXT_SIZE];
    copyTrimmed(value, sizeof value, text);
    size_t points[MAX_COLOR_PAIR_WORDS - 1];
    int count = splitPointsOf(value, points, dimof(points));
    int found = 0;
    bool unreadable = false;
    COLORREF foundFirst = 0, foundSecond = 0;
    for (int i = 0; i < count; i++) {
        char left[TEXT_SIZE];
        copyText(left, points[i] + 1 < sizeof left ? points[i] + 1 : sizeof left, value);
        COLORREF one, other;
        ColorReading leftReading = readColorArgument(left, &one);
        ColorReading rightReading = leftReading == COLOR_READ ? readColorArgument(value + points[i], &other)
                                                              : NOT_A_COLOR;
        unreadable = unreadable || leftReading == COLOR_UNREADABLE || rightReading == COLOR_UNREADABLE;
        if (rightReading == COLOR_READ && found++ == 0) {
            foundFirst = one;
            foundSecond = other;
        }
    }
    if (found > 1)
        return TWO_COLORS_TWO_WAYS;
    if (found == 0)
        return unreadable ? COLOR_PAIR_UNREADABLE : NOT_TWO_COLORS;
    *first = foundFirst;
    *second = foundSecond;
    return COLOR_PAIR_READ;
}

void trimTrailingBlanks(char* text)
{
    size_t length = strlen(text);
    while (length > 0 && isBlankCharacter(text[length - 1]))
        text[--length] = '\0';
}
