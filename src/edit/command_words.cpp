/*
 * Builds the command texts that interpretCommand later splits into tokens.
 */
#include "edit/command_words.h"

#include "util/bounded_text.h"

void formatCommand(char* text, size_t size, const char* word, const char* argument)
{
    // Keeps NULL away from %s, and "" from leaving a trailing blank.
    if (argument == NULL || argument[0] == '\0')
        formatText(text, size, "%s %s", COMMAND_PREFIX, word);
    else
        formatText(text, size, "%s %s %s", COMMAND_PREFIX, word, argument);
}
