/*
 * Replaces a file by way of a temporary one in the same folder. createFileBeside checks the path
 * and hands back an open handle and the temporary name; the caller writes its bytes and passes
 * both to finishFileBeside. That call is needed even after a failed write, since it closes the
 * handle and deletes the leftover. Error codes become sentences in reason, worded for creating or
 * for replacing.
 */
#include "util/file_beside.h"

#include <string.h>

#include "util/bounded_text.h"
#include "util/file_paths.h"

#define PATH_TOO_LONG "The path is longer than Windows allows (259 characters)."

/* ---- why it failed ---- */

void describeFileError(DWORD error, char* reason, size_t size)
{
    char text[512];
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, error, 0, text,
                                  (DWORD)sizeof text, NULL);
    // System messages end in a line break, which is cut here. A length of 0, when no message was
    // found, falls through to the bare error number.
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' '))
        text[--length] = '\0';
    if (length == 0)
        formatText(reason, size, "Windows error %lu.", (unsigned long)error);
    else
        copyText(reason, size, text);
}

/* What went wrong while making the file in the folder. */
static void creationReason(DWORD error, char* reason, size_t size)
{
    if (error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT)
        copyText(reason, size, "The folder is not writable.");
    else if (error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND || error == ERROR_DIRECTORY)
        copyText(reason, size, "The folder does not exist.");
    else if (error == ERROR_FILENAME_EXCED_RANGE)
        copyText(reason, size, PATH_TOO_LONG);
    else
        describeFileError(error, reason, size);
}

/* What kept the finished file from taking the old one's place. */
static void replacingReason(DWORD error, char* reason, size_t size)
{
    // Access denied reads differently here than in creationReason: the folder has already taken
    // the temporary file, so the obstacle is the old file.
    if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        copyText(reason, size, "The file cannot be replaced: it is read-only or open in another program.");
    else
        creationReason(error, reason, size);
}

/* ---- the file beside ---- */

enum { TEMPORARY_NAME_TRIES = 64 };

/* A new file of a name no other file has in folder, open for writing. */
static HANDLE createInFolder(const char* folder, char* temporary, size_t size, char* reason, size_t reasonSize)
{
    unsigned seed = (unsigned)GetTickCount() ^ ((unsigned)GetCurrentProcessId() << 16);
    for (unsigned attempt = 0; attempt < TEMPORARY_NAME_TRIES; attempt++) {
        // 7919 is odd, so the 64 tries give 64 different names: from a seed of 0x0010 come
        // ~vg0010.tmp, then ~vg1eff.tmp.
        if (!formatText(temporary, size, "%s~vg%04x.tmp", folder, (seed + attempt * 7919u) & 0xffffu)) {
            copyText(reason, reasonSize, PATH_TOO_LONG);
            return INVALID_HANDLE_VALUE;
        }
        // CREATE_NEW fails on a name that is taken, so no existing file is opened or emptied.
        HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            creationReason(error, reason, reasonSize);
            return INVALID_HANDLE_VALUE;
        }
    }
    copyText(reason, reasonSize, "No temporary file could be made in the folder.");
    return INVALID_HANDLE_VALUE;
}

HANDLE createFileBeside(const char* path, char* temporary, size_t size, char* reason, size_t reasonSize)
{
    char folder[PATH_SIZE];
    // 259 characters pass and 260 are refused, so folderOf below cannot cut the folder.
    if (strlen(path) >= PATH_SIZE) {
        copyText(reason, reasonSize, PATH_TOO_LONG);
        return INVALID_HANDLE_VALUE;
    }
    folderOf(path, folder, sizeof folder);
    if (!isFolder(folder)) {
        copyText(reason, reasonSize, "The folder does not exist.");
        return INVALID_HANDLE_VALUE;
    }
    return createInFolder(folder, temporary, size, reason, reasonSize);
}

/* Flushed before the move: what takes the old file's place is on the disk. */
bool finishFileBeside(HANDLE file, const char* temporary, const char* path, bool whole, char* reason,
                      size_t reasonSize)
{
    // Skipped when the caller's write failed, so a reason the caller set stays.
    if (whole && !FlushFileBuffers(file)) {
        describeFileError(GetLastError(), reason, reasonSize);
        whole = false;
    }
    // CloseHandle stands first so that it runs in either case; the file was opened without sharing
    // and could not be deleted while the handle is open.
    if (!CloseHandle(file) && whole) {
        describeFileError(GetLastError(), reason, reasonSize);
        whole = false;
    }
    // Both names are in one folder, so this is a rename, not a copy.
    if (whole && !MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        replacingReason(GetLastError(), reason, reasonSize);
        whole = false;
    }
    if (!whole)
        DeleteFileA(temporary);
    return whole;
}
