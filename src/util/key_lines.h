/* The key lines of a configuration file as the host's reader splits them,
 * read straight from the file one at a time, each with its number: for
 * what the host's functions do not tell, which line holds a key.
 *
 * A line is what lies between line feeds, a carriage return before one
 * belonging to the line end; the first line does not begin with a UTF-8
 * byte order mark. A key line is one that, blanks aside, does not open with
 * a comment mark ('!' or '#') and holds a colon. Its key runs from its first
 * byte that is no blank to its first colon, colon included and the blanks
 * before the colon left out (so values may hold colons: "rgb:ff/00/00";
 * "key : value" gives "key:"); its value is the rest, without the blanks
 * around it. A line longer than the buffer is cut there, and the rest of it
 * passed over. */
#ifndef VANTIGLAZE_KEY_LINES_H
#define VANTIGLAZE_KEY_LINES_H

#include <windows.h>

#include "util/bounded_text.h"

enum { KEY_LINE_CHUNK = 65536 };

struct KeyLine {
    int number;        /* 1 for the first line of the file */
    const char* key;   /* with its colon; both texts live until the next line is read */
    const char* value;
};

/* A file being read; large, so keep it static. */
struct KeyLineFile {
    HANDLE file;
    char chunk[KEY_LINE_CHUNK];
    DWORD length, at;
    bool ended;
    int number;          /* of the line read last */
    char line[TEXT_SIZE];
};

/* False when the file cannot be opened for reading. */
bool openKeyLines(KeyLineFile* lines, const char* path);

/* The next key line; false after the last one. */
bool nextKeyLine(KeyLineFile* lines, KeyLine* line);

void closeKeyLines(KeyLineFile* lines);

#endif
