/* The stand-in host's configuration files: the line format "key: value",
 * read through a per-file cache and rewritten line by line.
 *
 * Which line a read takes. Keys are compared ignoring letter case and the
 * blanks around them. The first line whose key is exactly the key asked for
 * always wins. Otherwise the key is resolved as X resource files are: a
 * line's key is components joined by "." (tight) or "*" (loose: any number
 * of components, none included, may stand there; a run such as ".*" is
 * loose), and a component "?" stands for exactly one component. Of the lines
 * that match, the most specific wins, compared component by component from
 * the left of the key asked for; at the first component where two lines
 * differ, the better one wins:
 *   1. a line that names the component beats one with "?" there, and a line
 *      with "?" beats one that passes over the component with a "*";
 *   2. at equal kind, a component after "." (or first in the key) beats one
 *      after "*".
 * Of equal lines the first in the file wins. The key asked for and a line's
 * key are compared without their colons; a key asked for must end in one.
 * A key asked for that is no plain dotted name (it holds "*" or "?", or an
 * empty component) names only the line with its own text, and a key of more
 * than 64 components is matched by its exact text alone. So for the key
 * "window.label.focus.textColor:" the line "window.label.focus.textColor:"
 * wins over "window.label*textColor:", which wins over "window.?.focus.textColor:"
 * ("label" named beats "?" at the second component), which wins over
 * "*label.focus.textColor:" (a name beats a skip at the first), which wins
 * over "*textColor:".
 *
 * Writes replace the first line of exactly their key, never a wildcard line
 * that a read of that key may have taken; a key without its own line is
 * appended in the file's line end style.
 *
 * The exported readers and writers (ReadString ... ConfigFileExists) are
 * declared in host/host_api.h; this header adds what only the host's driver
 * and its tests need. */
#ifndef HOSTSIM_HOST_CONFIG_H
#define HOSTSIM_HOST_CONFIG_H

#include "host/host_api.h"

#include <string>

/* Larger files are not read as configuration. */
enum { HOST_MAX_CONFIG_FILE_BYTES = 64 * 1024 * 1024 };

/* The folder ConfigFileExists searches after the caller's own. NULL or ""
 * restores the default: the folder of the host executable. */
void hostSetConfigFolder(const char* folder);

/* Drops every parsed file, so the next read goes to disk. */
void hostForgetConfigCache(void);

/* Drops the one file at path (as a read names it), if it was read. */
void hostForgetConfigFile(const char* path);

/* What the host's reader makes of a file as a whole, for a caller that
 * sorts files (the gallery picks the styles of a folder with it). */
enum ConfigFileState {
    CONFIG_FILE_READ,
    CONFIG_FILE_MISSING,    /* no regular file at the path */
    CONFIG_FILE_UNREADABLE, /* there, but it could not be opened or read */
    CONFIG_FILE_TOO_LARGE   /* over the 64 MiB the host reads as configuration */
};

struct ConfigFileSurvey {
    ConfigFileState state;
    bool empty;          /* no byte at all */
    bool holdsNul;       /* a NUL byte: no text file */
    bool reachesSection; /* a key line can give a key of the section asked for */
};

/* Reads the file at path as a read would (it stays cached) and looks
 * through its key lines for one that can give a key whose first component
 * is section ("window" for window.label.focus.textColor:): a line that
 * names the section first (window.* or window.label...), or a resource key
 * (components and wildcards alone) that begins with "*" or "?", which can
 * stand for it. */
ConfigFileSurvey hostSurveyConfigFile(const char* path, const char* section);

/* The bytes a file holding content has after WriteString of key and value:
 * the writer's own rewrite, on a copy in memory. A file that is not there
 * is content "". */
std::string hostContentAfterWrite(const std::string& content, const char* key, const char* value);

/* The host's reconfigure: the next read of every file takes its bytes from
 * the disk again, whatever its stamp says; a file whose bytes are unchanged
 * keeps its parsed lines. */
void hostRereadConfigFiles(void);

#endif
