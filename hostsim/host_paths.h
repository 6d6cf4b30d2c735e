/* Paths as a user gives them to the stand-in host on its command line and
 * in its scripts: Unix or Windows paths, absolute or relative to the
 * folder the command was started in. The host makes each a whole Windows
 * path before anything uses it (a file dialog, for one, takes no Unix path
 * and reads a relative one from its own folder), and checks it against what
 * it is for, so that a path it cannot take stops a run before it starts.
 *
 * A path that begins with "/" is a Unix path: under Wine it is mapped as
 * Wine maps it (wine_get_dos_file_name: the drive Wine gives that folder,
 * Z: for the whole file system by default); on Windows itself it is a path
 * from the root of the current drive. Every other path is a Windows one,
 * with "\" or "/" between its names; a relative one, of either kind, is
 * taken from the current folder (GetFullPathName).
 */
#ifndef HOSTSIM_HOST_PATHS_H
#define HOSTSIM_HOST_PATHS_H

#include <string>

/* What a path must name before a run starts. */
enum HostPathUse {
    HOST_PATH_FILE,           /* an existing file (not a folder, not a device) */
    HOST_PATH_FOLDER,         /* an existing folder */
    HOST_PATH_FILE_OR_FOLDER, /* either, as long as it is there */
    HOST_PATH_NEW_FILE        /* a file to write: in an existing folder, not a folder itself, not a device */
};

/* The whole Windows path for given. False, with the reason in problem
 * ("is empty", "holds \"<\", which no Windows path may hold", "is longer
 * than 259 characters as a Windows path", ...), when there is none. */
bool hostWindowsPath(const char* given, std::string* path, std::string* problem);

/* Whether a whole Windows path can serve as use; false with the reason in
 * problem ("no such file", "is a folder, not a file", "no folder Z:\\a",
 * "names the device NUL, not a file", ...). */
bool hostPathServes(const std::string& path, HostPathUse use, std::string* problem);

/* Both: the Windows path for given, when it serves as use. */
bool hostUsablePath(const char* given, HostPathUse use, std::string* path, std::string* problem);

#endif
