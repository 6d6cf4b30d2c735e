/* Whether a file gives a key, asked of the host. Its readers answer the
 * default for a key the file lacks, and for a key whose text is no value
 * of the form read, so no default can stand for "not given": a key is
 * given when two different defaults get one answer. Every question of that
 * kind (the reader's, the save's, the check's, a command's colour) is
 * asked here. */
#ifndef VANTIGLAZE_GIVEN_KEYS_H
#define VANTIGLAZE_GIVEN_KEYS_H

#include <windows.h>

#include <stddef.h>

/* A line of its own or a shared one answers for the key, even an empty one. */
bool fileAnswersFor(const char* path, const char* key);

/* The number the key gives; false, and *number untouched, when it gives none. */
bool readGivenNumber(const char* path, const char* key, int* number);

/* The text the key gives, cut to size; false when the file lacks the key. */
bool readGivenText(const char* path, const char* key, char* text, size_t size);

/* The colour the key gives (its low 24 bits); false, and *color untouched,
 * when it gives none the host reads. */
bool readGivenColor(const char* path, const char* key, COLORREF* color);

#endif
