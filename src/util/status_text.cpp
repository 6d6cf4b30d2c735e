/*
 * Builds prefixed status texts in the caller's buffer and merges two of them in place.
 */
#include "util/status_text.h"

#include <stdio.h>
#include <string.h>

#include "util/bounded_text.h"
#include "util/product_texts.h"

void formatStatusTextList(char* text, size_t size, const char* format, va_list arguments)
{
    // With size 0, size - 1 below would wrap and write outside text.
    if (size == 0)
        return;
    copyText(text, size, STATUS_PREFIX);
    size_t used = strnlen(text, size);
    vsnprintf(text + used, size - used, format, arguments);
    text[size - 1] = '\0';
}

void formatStatusText(char* text, size_t size, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    formatStatusTextList(text, size, format, arguments);
    va_end(arguments);
}

void joinStatusTexts(char* text, size_t size, const char* first)
{
    if (first[0] == '\0')
        return;
    char later[TEXT_SIZE];
    size_t prefix = sizeof STATUS_PREFIX - 1;
    bool prefixed = strncmp(text, STATUS_PREFIX, prefix) == 0;
    // Copied out because text is overwritten below: "Vantiglaze -> B" with first "Vantiglaze -> A"
    // becomes "Vantiglaze -> A; B".
    copyText(later, sizeof later, text + (prefixed ? prefix : 0));
    // A bare prefix counts as empty too, so no separator is left dangling.
    if (later[0] == '\0')
        copyText(text, size, first);
    else
        formatText(text, size, "%s; %s", first, later);
}
