#include "util/key_lines.h"

#include <string.h>

static const char utf8ByteOrderMark[] = "\xEF\xBB\xBF";

bool openKeyLines(KeyLineFile* lines, const char* path)
{
    lines->file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    lines->length = lines->at = 0;
    lines->ended = lines->file == INVALID_HANDLE_VALUE;
    lines->number = 0;
    lines->line[0] = '\0';
    return lines->file != INVALID_HANDLE_VALUE;
}

void closeKeyLines(KeyLineFile* lines)
{
    if (lines->file != INVALID_HANDLE_VALUE)
        CloseHandle(lines->file);
    lines->file = INVALID_HANDLE_VALUE;
    lines->ended = true;
}

/* The next byte of the file; false at its end (or when it cannot be read
 * on). */
static bool nextByte(KeyLineFile* lines, char* c)
{
    if (lines->at == lines->length) {
        if (lines->ended || !ReadFile(lines->file, lines->chunk, sizeof lines->chunk, &lines->length, NULL) ||
            lines->length == 0) {
            lines->ended = true;
            lines->length = lines->at = 0;
            return false;
        }
        lines->at = 0;
    }
    *c = lines->chunk[lines->at++];
    return true;
}

/* The next line into lines->line, without its line end; false after the
 * last one. */
static bool nextLine(KeyLineFile* lines)
{
    size_t length = 0;
    bool any = false;
    char c;
    while (nextByte(lines, &c)) {
        any = true;
        if (c == '\n')
            break;
        if (length + 2 < sizeof lines->line) /* a byte spare: splitKeyLine ends the key after its colon */
            lines->line[length++] = c;
    }
    if (length > 0 && lines->line[length - 1] == '\r')
        length--;
    lines->line[length] = '\0';
    if (any)
        lines->number++;
    return any;
}

static char* withoutBlanksAround(char* text)
{
    while (isBlankCharacter(*text))
        text++;
    size_t length = strlen(text);
    while (length > 0 && isBlankCharacter(text[length - 1]))
        text[--length] = '\0';
    return text;
}

/* The key and value of the line read last, in place; false for a line that
 * holds no key. */
static bool splitKeyLine(KeyLineFile* lines, KeyLine* line)
{
    char* start = lines->line;
    if (lines->number == 1 && strncmp(start, utf8ByteOrderMark, 3) == 0)
        start += 3;
    while (isBlankCharacter(*start))
        start++;
    if (*start == '\0' || *start == '!' || *start == '#')
        return false;
    char* colon = strchr(start, ':');
    if (colon == NULL)
        return false;
    char* value = colon + 1;
    memmove(value + 1, value, strlen(value) + 1); /* room for the key's terminator after its colon */
    value[0] = '\0';
    char* keyEnd = colon;
    while (keyEnd > start && isBlankCharacter(keyEnd[-1]))
        keyEnd--;
    if (keyEnd != colon) /* "key : value" gives the key "key:", as the host reads it */
        keyEnd[0] = ':', keyEnd[1] = '\0';
    line->number = lines->number;
    line->key = start;
    line->value = withoutBlanksAround(value + 1);
    return true;
}

bool nextKeyLine(KeyLineFile* lines, KeyLine* line)
{
    while (nextLine(lines))
        if (splitKeyLine(lines, line))
            return true;
    return false;
}
