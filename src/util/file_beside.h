/* A file written whole or not at all: its bytes go into a new file of a
 * name no other has, in the folder of the file they are for, and only once
 * they are whole does that take the file's place, in one step. A failure on
 * the way removes the new file and leaves whatever was at the path as it
 * was. The reasons are one sentence each, for the user ("The folder does
 * not exist."). For a snapshot's PNG, a copy of a style file, a backup. */
#ifndef VANTIGLAZE_FILE_BESIDE_H
#define VANTIGLAZE_FILE_BESIDE_H

#include <windows.h>

#include <stddef.h>

/* A new, empty file in path's folder, open for writing; its name in
 * temporary. INVALID_HANDLE_VALUE, with why in reason, when none can be
 * made (the folder is not there or not writable, the path too long). */
HANDLE createFileBeside(const char* path, char* temporary, size_t size, char* reason, size_t reasonSize);

/* Closes the file made beside path and, when whole (every byte written),
 * puts it in path's place, replacing a file there; true when it took the
 * place. Otherwise it is removed, and reason says why when the failure
 * was this one's. */
bool finishFileBeside(HANDLE file, const char* temporary, const char* path, bool whole, char* reason,
                      size_t reasonSize);

/* The system's own sentence for an error, without its line end. */
void describeFileError(DWORD error, char* reason, size_t size);

#endif
