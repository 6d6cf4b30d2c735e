/* The stand-in shell's check of styles (--check, --check-all): the
 * plugin's check of a style file (schema/style_check.h), run by the host
 * itself on a style or on every style under a folder, one file after
 * another in one run, no plugin started.
 *
 * The files checked are those that read as styles: a key line of the
 * window, the toolbar or the menus (host_style_files.h); the others are
 * skipped, and counted by the reason ("no style key" for a text file
 * without such a line). A file given alone that is no style is named with
 * the reason, as a path that cannot be taken is.
 *
 * Console lines, on stdout:
 *   "skipped ..."              as host_style_files.h prints them (a folder)
 *   "STYLE:LINE: what"         each finding of a style, in line order, as
 *                              compilers print theirs, so that editors can
 *                              jump to them; "STYLE: what" for one of the
 *                              file as a whole
 *   "N styles checked, M with findings"   at the end ("1 style")
 * STYLE is the path as given, and below a folder the file's path under it
 * with the separator the given path uses. Every finding is printed: the
 * plugin's box keeps its cut at the first twenty, the command line none.
 * Problems that end the run (no such file or folder, a file given that is
 * no style, a folder without one) go to stderr as one line. */
#ifndef HOSTSIM_HOST_CHECK_H
#define HOSTSIM_HOST_CHECK_H

#include <string>

#include "schema/style_check.h"

enum HostCheckResult {
    HOST_CHECK_CLEAN = 0,     /* no finding */
    HOST_CHECK_FINDINGS = 1,  /* a finding in a style */
    HOST_CHECK_UNREADABLE = 2 /* a style, or what was given, could not be read as one */
};

/* Checks the style at path (a whole Windows path), or every style under
 * it, and prints what it found; given is the path as the user gave it. */
HostCheckResult hostCheckStyles(const std::string& path, const std::string& given, CheckScope scope, bool verbose);

#endif
