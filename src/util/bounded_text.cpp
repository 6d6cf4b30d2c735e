/*
 * Bounded copying and formatting into fixed buffers, and comparisons that fold only ASCII letters.
 * The two writers return false for a zero size without touching the buffer; otherwise they leave
 * it terminated.
 */
#include "util/bounded_text.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

bool copyText(char* destination, size_t size, const char* source)
{
    if (size == 0)
        return false;
    if (source == NULL)
        source = "";
    /* Never reads more of the source than could be kept: a text that comes
     * from outside need not end within that. */
    size_t length = strnlen(source, size);
    bool fits = length < size;
    // With size 4 and "abcd", strnlen stops at 4, so three characters and the terminator are kept.
    if (!fits)
        length = size - 1;
    // memmove lets source lie inside destination.
    memmove(destination, source, length);
    destination[length] = '\0';
    return fits;
}

bool formatText(char* destination, size_t size, const char* format, ...)
{
    if (size == 0)
        return false;
    va_list arguments;
    va_start(arguments, format);
    int written = vsnprintf(destination, size, format, arguments);
    va_end(arguments);
    destination[size - 1] = '\0';
    // vsnprintf returns the length it needed, so a result equal to size already lost a character.
    return written >= 0 && (size_t)written < size;
}

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(const char* text, const char* other)
{
    if (text == NULL)
        text = "";
    if (other == NULL)
        other = "";
    while (*text && lowerAscii(*text) == lowerAscii(*other)) {
        text++;
        other++;
    }
    return lowerAscii(*text) == lowerAscii(*other);
}

bool beginsWithIgnoringCase(const char* text, const char* start)
{
    // A text shorter than start fails at its terminator, before anything beyond it is read.
    for (; *start; text++, start++)
        if (lowerAscii(*text) != lowerAscii(*start))
            return false;
    return true;
}

bool isBlankCharacter(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
