/*
 * Composes status texts through formatStatus, which both public functions hand their started
 * argument list. setStatusText leaves the redraw and the request as they were; statusOnly starts
 * from an empty FollowUp.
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
    // used is at most size - 1, so at least the terminator has room.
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
