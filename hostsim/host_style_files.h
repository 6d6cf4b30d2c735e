/* The style files of a folder, for the runs that take a folder of styles
 * (the gallery, the check): every file under it, subfolders included, in
 * order of their names ignoring case, and which of them read as styles.
 *
 * A file reads as a style when the host's reader finds a key line in it
 * that can give a key of one of the sections asked for (a wildcard such as
 * "*color:" counts, since it gives them all): the gallery asks for the
 * window, which it shows, the check for any section it checks. The others
 * are skipped, for one reason each: "cannot be read", "larger than 64 MiB",
 * "empty", "not a text file" (it holds NUL bytes), or the caller's reason
 * for a file without such a line ("no window keys", "no style key"). A
 * file skipped is dropped from the reader's cache again, since a folder may
 * hold large files that are no styles.
 *
 * Console lines, on stdout, each flushed at once:
 *   "skipped NAME: REASON"     one per such file, with verbose only
 *   "skipped N files: REASON"  one per reason, in the order above ("1 file")
 * NAME is the file's path below the folder. */
#ifndef HOSTSIM_HOST_STYLE_FILES_H
#define HOSTSIM_HOST_STYLE_FILES_H

#include <stddef.h>

#include <string>
#include <vector>

struct StyleFile {
    std::string path; /* full path */
    std::string name; /* below the folder, as shown; the file's own name for a file given alone */
};

/* Every file under the folder given, in order of their names, or the one
 * file given; *folder says which, *shownAs is the whole path (a folder's
 * with its separator at the end). False when given names neither. */
bool hostListStyleFiles(const char* given, std::vector<StyleFile>* files, std::string* shownAs, bool* folder);

/* What makes a file a style for a run. */
struct StyleFileTest {
    const char* const* sections; /* a key line of one of these */
    size_t sectionCount;
    const char* noKeysReason;    /* why a file without one is skipped */
};

/* Why the file is no style by the test, or NULL when it is one. */
const char* hostWhyNoStyle(const std::string& path, const StyleFileTest& test);

struct SortedStyleFiles {
    std::vector<StyleFile> styles; /* in the order given */
    int skipped;
    int unreadable;                /* of them: could not be read, or too large to */
};

/* The styles among files; the others counted by the reason, and with
 * verbose named one by one, on the console. */
SortedStyleFiles hostSortStyleFiles(const std::vector<StyleFile>& files, const StyleFileTest& test, bool verbose);

/* A line on stdout, flushed at once: progress that a caller may be reading
 * while the run goes on. */
void hostPrintLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif
