/* Checking a style file: what in its window keys the preview could not use.
 *
 * A key that the shell's reader takes no notice of (a typo in its name), a
 * word of an appearance text that means nothing, a colour or a number the
 * host cannot read, a key given twice: each makes the preview show
 * something other than the author meant, and nothing else would say why.
 * The check reads the file's lines itself, for their numbers, and asks the
 * host about colours and numbers, since the host decides what it can read
 * (the shell has colour names and forms of its own). It changes nothing:
 * no record, no file, no setting.
 *
 * Only keys of the window decoration (they begin with "window.") are
 * looked at, and no line with a wildcard ("*" or "?"): those are resource
 * lines that stand for many keys, not typos. */
#ifndef VANTIGLAZE_STYLE_CHECK_H
#define VANTIGLAZE_STYLE_CHECK_H

#include <stddef.h>

#include "schema/record_reader.h"

enum {
    CHECK_SHOWN_FINDINGS = 20, /* the box shows these, then how many more there are */
    FINDING_TEXT_SIZE = 320,
    CHECK_REPORT_SIZE = 8192   /* the whole box text: the header and every shown finding fit */
};

struct StyleFinding {
    int line;                     /* 1 for the first line of the file */
    char text[FINDING_TEXT_SIZE]; /* what, and what the preview uses instead */
};

struct StyleCheck {
    bool readable;                              /* the file could be opened for reading */
    int findingCount;                           /* every finding */
    int shownCount;                             /* at most CHECK_SHOWN_FINDINGS */
    StyleFinding shown[CHECK_SHOWN_FINDINGS];   /* those of the first lines, in line order */
};

/* Every finding as it is made (not in line order), for a caller that keeps
 * more of them than the first CHECK_SHOWN_FINDINGS: a check of a whole
 * folder that lists them all. Its text lives for the call. */
struct FindingSink {
    void (*take)(void* context, int line, const char* text);
    void* context;
};

/* Checks the window keys of the file at path, as a load with glyphSize
 * would read it; every finding also to *sink when one is given. */
void checkStyleFile(const char* path, StyleCheck* check, int glyphSize = GLYPH_SIZE_DEFAULT,
                    const FindingSink* sink = NULL);

/* The text of the box: the findings one a line as "LINE: what", then
 * "... and N more"; "No problems found in the window keys of PATH" when
 * there are none. */
void formatCheckReport(const char* path, const StyleCheck* check, char* text, size_t size);

#endif
