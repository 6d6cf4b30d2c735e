/*
 * Formatted messages collect in one shared list, oldest first, until it is cleared.
 */
#include "host_log.h"

#include <stdarg.h>
#include <stdio.h>

static std::vector<std::string> entries;

void hostLog(const char* format, ...)
{
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    // Text beyond 1023 characters is cut.
    vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    entries.push_back(line);
}

const std::vector<std::string>& hostLogEntries(void)
{
    // This is the live list: later logging or clearing shows through the reference.
    return entries;
}

void hostLogClear(void)
{
    entries.clear();
}
