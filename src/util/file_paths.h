/* Plain questions about paths on disk, asked of the system: what a path
 * names as a whole, whether two paths name one file, whether a folder or a
 * file is there. */
#ifndef VANTIGLAZE_FILE_PATHS_H
#define VANTIGLAZE_FILE_PATHS_H

#include <stddef.h>

/* The whole path the system makes of path (relative to the working folder);
 * false, and full as path, when it cannot be made or does not fit. */
bool fullPathOf(const char* path, char* full, size_t size);

/* Whether the two name one file: their whole paths, compared without case. */
bool isSamePath(const char* path, const char* other);

/* A folder ("" is the working folder) or a file, there now. */
bool isFolder(const char* path);
bool isRegularFile(const char* path);

/* Whether the system takes path for a device (nul, con, prn, aux, com1 to
 * com9, lpt1 to lpt9, in any folder and with any extension, or a path
 * under "\\.\"), whose "file" a write goes into and a read may wait on. */
bool pathNamesDevice(const char* path);

/* The folder part of path with its trailing separator (a backslash or a
 * slash); "" for a bare name. */
void folderOf(const char* path, char* folder, size_t size);

#endif
