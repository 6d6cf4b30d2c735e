/*
 * Tells a key the file gives from one the host answers by default, by asking again with another
 * default when the first answer is ambiguous.
 */
#include "schema/given_keys.h"

#include <string.h>

#include "host/host_api.h"
#include "util/bounded_text.h"

/* Only an answer equal to the first default needs the second: any other is
 * the file's. */

bool fileAnswersFor(const char* path, const char* key)
{
    if (ReadString(path, key, "")[0] != '\0')
        return true;
    // An empty line answers empty even against the default "-"; a missing key answers "-".
    return ReadString(path, key, "-")[0] == '\0';
}

bool readGivenText(const char* path, const char* key, char* text, size_t size)
{
    copyText(text, size, ReadString(path, key, "-"));
    if (strcmp(text, "-") != 0)
        return true;
    return strcmp(ReadString(path, key, "+"), "-") == 0;
}

bool readGivenNumber(const char* path, const char* key, int* number)
{
    int first = ReadInt(path, key, 0);
    // A given 0 answers 0 twice and is kept; a missing key answers 0, then 1.
    if (first == 0 && ReadInt(path, key, 1) != 0)
        return false;
    *number = first;
    return true;
}

bool readGivenColor(const char* path, const char* key, COLORREF* color)
{
    COLORREF onBlack = ReadColor(path, key, "#000000") & 0x00ffffff;
    if (onBlack == 0 && (ReadColor(path, key, "#ffffff") & 0x00ffffff) != 0)
        return false;
    *color = onBlack;
    return true;
}
