/* The one way texts get into fixed buffers: every copy and every format is
 * bounded by the destination's size and always terminated. Both report
 * whether the whole text fitted, so callers that must not cut (paths) can
 * refuse instead.
 *
 * util/ is at the bottom with host/: helpers of plain texts and files that
 * more than one layer takes, and nothing of the plugin's state. Besides
 * this file: status_text.h makes every status text ("Vantiglaze -> ...");
 * product_texts.h the plugin's name, version and credits (the version in
 * product_version.h, which the build makes from CMakeLists.txt, the one
 * place it is written); file_paths.h asks the system what a path names;
 * file_beside.h writes a file whole or not at all, beside the one it
 * replaces; png_file.h writes a picture into a PNG file that way;
 * key_lines.h reads a configuration file's key lines with their numbers. util/ is
 * compiled with schema/ into the stand-in shell too (schema_objects). */
#ifndef VANTIGLAZE_BOUNDED_TEXT_H
#define VANTIGLAZE_BOUNDED_TEXT_H

#include <stddef.h>

#define dimof(array) (sizeof(array) / sizeof((array)[0]))

enum {
    TEXT_SIZE = 4096, /* texts, key names and command tokens */
    FONT_NAME_SIZE = 128,
    PATH_SIZE = 260   /* MAX_PATH, terminator included */
};

/* Copies as much of source as fits; true when nothing was cut. NULL copies as
 * "". Reads no more than size bytes of source, so a source without a
 * terminator within them is cut, not overrun. */
bool copyText(char* destination, size_t size, const char* source);

/* snprintf into the buffer; true when nothing was cut. */
bool formatText(char* destination, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

/* An ASCII capital as its small letter; any other character as it is. */
char lowerAscii(char c);

/* True when text equals other, ignoring ASCII case. NULL counts as "". */
bool equalsIgnoringCase(const char* text, const char* other);

/* True when text begins with start, ignoring ASCII case. */
bool beginsWithIgnoringCase(const char* text, const char* start);

/* A blank between words: space, tab, line breaks, vertical tab, form feed. */
bool isBlankCharacter(char c);

#endif
