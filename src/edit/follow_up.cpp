/*
 * Writes the status text of a FollowUp, from a format or a finished text, bounded by its buffer.
 */
#include "edit/follow_up.h"

#include <stdarg.h>

#include "util/status_text.h"

void setStatusText(FollowUp* followUp, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    formatStatusTextList(followUp->statusText, sizeof followUp->statusText, format, arguments);
    va_end(arguments);
}

FollowUp statusOnly(const char* format, ...)
{
    FollowUp result = followUp(AFTER_NOTHING);
    va_list arguments;
    va_start(arguments, format);
    // A va_list cannot be handed on to setStatusText's "...", so the list is formatted here.
    formatStatusTextList(result.statusText, sizeof result.statusText, format, arguments);
    va_end(arguments);
    return result;
}

FollowUp saying(const char* statusText)
{
    FollowUp result = followUp(AFTER_NOTHING);
    // Copied, not formatted: the text has its prefix already, and a "%" in it must stay literal.
    copyText(result.statusText, sizeof result.statusText, statusText);
    return result;
}

void putStatusTextFirst(FollowUp* followUp, const char* statusText)
{
    joinStatusTexts(followUp->statusText, sizeof followUp->statusText, statusText);
}
