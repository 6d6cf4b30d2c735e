/* Small text helpers shared by the stand-in host's files, each once. The
 * host does not link the plugin's own helpers: a unit test program holds
 * both, and one set of names would then be defined twice.
 *
 * Blanks: what counts as one depends on where the text comes from, and the
 * names say which. A script line or an entry typed by a user splits at
 * blanks and tabs only; a configuration file line has lost its LF and may
 * keep a CR, VT or FF around keys and values; BBTokenize splits a broadcast
 * at blanks, tabs and line ends; a colour text takes any white space. */
#ifndef HOSTSIM_HOST_STRINGS_H
#define HOSTSIM_HOST_STRINGS_H

#include <stddef.h>
#include <string.h>

inline char hostLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

/* The host's functions take NULL where a text is expected. */
inline const char* hostTextOrEmpty(const char* text)
{
    return text ? text : "";
}

/* Between the words of a script line or of an entry in the input box. */
inline bool hostIsWordBlank(char c)
{
    return c == ' ' || c == '\t';
}

/* Around a key or a value of a configuration file line (LF ends the line). */
inline bool hostIsLineBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

/* Between BBTokenize's tokens. */
inline bool hostIsTokenBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/* Around and inside a colour text ("Dark Slate Gray") any white space is
 * a blank: util/bounded_text.h's isBlankCharacter, shared with the plugin. */

/* Copies length bytes of source, cut to what fits size with its terminator. */
inline void hostCopyBounded(char* destination, size_t size, const char* source, size_t length)
{
    if (destination == NULL || size == 0)
        return;
    if (length > size - 1)
        length = size - 1;
    memmove(destination, source, length);
    destination[length] = '\0';
}

/* The whole of source (NULL as ""), cut to what fits. */
inline void hostCopyText(char* destination, size_t size, const char* source)
{
    source = hostTextOrEmpty(source);
    hostCopyBounded(destination, size, source, strlen(source));
}

constexpr long long HOST_DECIMAL_CEILING = 1000000000000000LL; /* 10^15: past every range a caller allows */

/* The one decimal reader of the host: an optional sign and at least one
 * digit, at text itself (no blanks). Returns where the digits end, or NULL
 * when there are none. A magnitude past HOST_DECIMAL_CEILING stays there,
 * so a run of digits of any length reads as too large, never as a number
 * wrapped back into range. What may stand around the number and which
 * range it must fit are the caller's, and each says why. */
inline const char* hostReadDecimal(const char* text, long long* number)
{
    const char* cursor = text;
    bool negative = *cursor == '-';
    if (*cursor == '-' || *cursor == '+')
        cursor++;
    const char* digits = cursor;
    long long value = 0;
    for (; *cursor >= '0' && *cursor <= '9'; cursor++)
        if (value < HOST_DECIMAL_CEILING)
            value = value * 10 + (*cursor - '0');
    if (cursor == digits)
        return NULL;
    *number = negative ? -value : value;
    return cursor;
}

#endif
