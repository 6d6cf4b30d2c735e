/* The host's text helpers: substring test and the two tokenizers. */
#include "host/host_api.h"
#include "host_strings.h"

#include <string.h>

// The tokenizers are passed no buffer sizes, so each output buffer must have room for this many
// bytes.
enum { TOKEN_SIZE = 4096 }; /* a token or the rest, terminator included */

bool IsInString(const char* text, const char* part)
{
    if (text == NULL || part == NULL)
        return false;
    size_t partLength = strlen(part);
    // An empty part is found even in an empty text, where the loop below would not run at all.
    if (partLength == 0)
        return true;
    for (const char* start = text; *start; start++) {
        size_t i = 0;
        while (i < partLength && start[i] && hostLowerAscii(start[i]) == hostLowerAscii(part[i]))
            i++;
        if (i == partLength)
            return true;
    }
    return false;
}

static bool isDelimiter(char c, const char* delimiters)
{
    // strchr also finds the terminator, so without the first test the skipping loop in Tokenize
    // would run past the end of text.
    return c != '\0' && strchr(delimiters, c) != NULL;
}

char* Tokenize(const char* text, char* first, const char* delimiters)
{
    if (first)
        first[0] = '\0';
    if (text == NULL)
        return NULL;
    if (delimiters == NULL)
        delimiters = " ";
    const char* start = text;
    while (isDelimiter(*start, delimiters))
        start++;
    const char* end = start;
    while (*end && !isDelimiter(*end, delimiters))
        end++;
    if (first)
        hostCopyBounded(first, TOKEN_SIZE, start, (size_t)(end - start));
    // Steps over one delimiter only; "a,,b" split at commas returns ",b", and the next call skips
    // the other comma.
    if (*end)
        end++;
    return (char*)end;
}

int BBTokenize(const char* text, char** buffers, DWORD count, char* rest)
{
    if (rest)
        rest[0] = '\0';
    if (text == NULL)
        return 0;
    const char* cursor = text;
    int found = 0;
    // Runs count times even when the text is used up, so leftover buffers become "": "a b" with
    // count 3 fills "a", "b", "" and returns 2.
    for (DWORD i = 0; i < count; i++) {
        while (hostIsTokenBlank(*cursor))
            cursor++;
        const char* end = cursor;
        while (*end && !hostIsTokenBlank(*end))
            end++;
        if (buffers && buffers[i])
            hostCopyBounded(buffers[i], TOKEN_SIZE, cursor, (size_t)(end - cursor));
        if (end > cursor)
            found++;
        cursor = end;
    }
    while (hostIsTokenBlank(*cursor))
        cursor++;
    // Blanks inside and after the rest are kept.
    if (rest)
        hostCopyBounded(rest, TOKEN_SIZE, cursor, strlen(cursor));
    return found;
}
