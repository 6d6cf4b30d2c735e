/*
 * Builds the status text kept in a FollowUp. formatStatus writes the shared prefix and the message
 * behind it for both variadic functions, and putStatusTextFirst joins another text in front of the
 * one already there.
 */
#include "util/follow_up.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "util/product_texts.h"

static void formatStatus(FollowUp* followUp, const char* format, va_list arguments)
{
    char* text = followUp->statusText;
    size_t size = sizeof followUp->statusText;
    copyText(text, size, STATUS_PREFIX);
    size_t used = strnlen(text, size);
    // Formats into the room the prefix left; a longer message is cut.
    vsnprintf(text + used, size - used, format, arguments);
    text[size - 1] = '\0';
}

void setStatusText(FollowUp* followUp, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    formatStatus(followUp, format, arguments);
    va_end(arguments);
}

FollowUp statusOnly(const char* format, ...)
{
    FollowUp result = followUp(AFTER_NOTHING);
    va_list arguments;
    va_start(arguments, format);
    formatStatus(&result, format, arguments);
    va_end(arguments);
    return result;
}

void putStatusTextFirst(FollowUp* followUp, const char* statusText)
{
    if (statusText[0] == '\0')
        return;
    // A copy, because the text to be joined sits in the buffer that is written below.
    char later[TEXT_SIZE];
    size_t prefix = sizeof STATUS_PREFIX - 1;
    // The later text loses its prefix so that the joined one shows it once: "PREFIX A" put before
    // "PREFIX B" gives "PREFIX A; B".
    bool prefixed = strncmp(followUp->statusText, STATUS_PREFIX, prefix) == 0;
    copyText(later, sizeof later, followUp->statusText + (prefixed ? prefix : 0));
    if (later[0] == '\0')
        copyText(followUp->statusText, sizeof followUp->statusText, statusText);
    else
        formatText(followUp->statusText, sizeof followUp->statusText, "%s; %s", statusText, later);
}
