/* The texts of the host's status bar. Every one begins with STATUS_PREFIX
 * ("Vantiglaze -> "), so that the user can tell them from the shell's and
 * other plugins'; this is the one place that puts the prefix before them,
 * for whichever layer has something to say (a save's report, a change's
 * note, a toggle's announcement). */
#ifndef VANTIGLAZE_STATUS_TEXT_H
#define VANTIGLAZE_STATUS_TEXT_H

#include <stdarg.h>
#include <stddef.h>

/* STATUS_PREFIX, then the text made as formatText makes it, cut to size. */
void formatStatusText(char* text, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
void formatStatusTextList(char* text, size_t size, const char* format, va_list arguments);

/* first, a status text made here, goes before what text says already,
 * the two joined by "; " under the one prefix; an empty first adds
 * nothing. */
void joinStatusTexts(char* text, size_t size, const char* first);

#endif
