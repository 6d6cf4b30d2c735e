/* Small text helpers shared by the stand-in host's files. The host does not
 * link the plugin's own helpers: a unit test program holds both, and one set
 * of names would then be defined twice. */
#ifndef HOSTSIM_HOST_STRINGS_H
#define HOSTSIM_HOST_STRINGS_H

#include <stddef.h>
#include <string.h>

inline char hostLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

/* Copies length bytes of source, cut to what fits size with its terminator. */
inline void hostCopyBounded(char* destination, size_t size, const char* source, size_t length)
{
    if (size == 0)
        return;
    if (length > size - 1)
        length = size - 1;
    memmove(destination, source, length);
    destination[length] = '\0';
}

#endif
