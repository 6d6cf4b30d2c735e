/* Checking a style file: what in its keys no shell of the family can use.
 *
 * A key of the window, the toolbar or the menus that no shell of the
 * family reads (a typo in its name), a word of an appearance text that
 * means nothing, a colour, a number or a word that is none of its key's
 * form, a key given twice: each makes the shell show something other than
 * the author meant, and nothing else would say why. Every key a shell of
 * the family reads is known (the schema's, in both dialects, and the keys
 * of other shells, family_keys.h), so a good style gives no finding; what
 * the preview does not show of such keys is said only when asked for
 * (CHECK_ALL). A colour the look does not use (the background of a
 * parent-relative part, the second colour of a solid one) is no finding
 * either. A file without window keys is one.
 *
 * The check reads the file's lines itself, for their numbers, as the host
 * reads them (a key runs to the first colon, blanks around it aside), and
 * asks the host about colours and numbers, since the host decides what it
 * can read (the shell has colour names and forms of its own). It changes
 * nothing: no record, no file, no setting; and it keeps nothing of the
 * plugin's, so that the stand-in shell checks a whole folder of styles with
 * it, one file after another.
 *
 * Only the keys of the sections the check knows whole (checkedSections)
 * can be unknown; every key of the rows, in whatever section, is checked
 * for its form. Lines with a wildcard ("*" or "?") stand for many keys:
 * they are never flagged. */
#ifndef VANTIGLAZE_STYLE_CHECK_H
#define VANTIGLAZE_STYLE_CHECK_H

#include <stddef.h>

#include "schema/record_reader.h"

enum {
    CHECK_SHOWN_FINDINGS = 20, /* the box shows these, then how many more there are */
    FINDING_TEXT_SIZE = 320,
    CHECK_REPORT_SIZE = 8192   /* the whole box text: the header and every shown finding fit */
};

/* What a check looks for. */
enum CheckScope {
    CHECK_FAULTS, /* what no shell can use */
    CHECK_ALL     /* that, and the window keys the preview does not show */
};

/* The sections whose every key is known: a key of them that no row names
 * is a typo. A file with no key of them is no style. */
enum { CHECKED_SECTION_COUNT = 3 };
extern const char* const checkedSections[CHECKED_SECTION_COUNT];

struct StyleFinding {
    int line;                     /* 1 for the first line of the file; 0 for the file as a whole */
    char text[FINDING_TEXT_SIZE]; /* what, and what the preview uses instead */
};

struct StyleCheck {
    bool readable;                              /* the file could be opened for reading */
    CheckScope scope;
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

/* Checks the keys of the file at path, as a load with glyphSize would read
 * it; every finding also to *sink when one is given. */
void checkStyleFile(const char* path, StyleCheck* check, int glyphSize = GLYPH_SIZE_DEFAULT,
                    const FindingSink* sink = NULL, CheckScope scope = CHECK_FAULTS);

/* The text of the box: a header, then the findings one a line as "LINE:
 * what" (one of the file as a whole without its number), then "... and N
 * more"; "No problems found in PATH" when there are none. */
void formatCheckReport(const char* path, const StyleCheck* check, char* text, size_t size);

#endif
