/* The copy of a style file. Plain file calls, not the host's configuration
 * functions: those read and write keys, and a copy must carry every byte,
 * comments and all. */
#include "style/style_copy.h"

#include <windows.h>

#include "util/bounded_text.h"

static bool isMissing(const char* path)
{
    if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
        return false;
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

/* A new, empty file in target's folder, named by the system so that it is
 * no one else's; in the same folder, it can take target's place by a rename. */
static bool makeFileBeside(const char* target, char* made, size_t size)
{
    char folder[PATH_SIZE];
    char* name = NULL;
    DWORD length = GetFullPathNameA(target, sizeof folder, folder, &name);
    if (length == 0 || length >= sizeof folder || name == NULL)
        return false;
    *name = '\0';
    char temporary[MAX_PATH];
    if (GetTempFileNameA(folder, "vgz", 0, temporary) == 0)
        return false;
    return copyText(made, size, temporary);
}

static bool copyBytes(HANDLE from, HANDLE to)
{
    char chunk[16 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(from, chunk, sizeof chunk, &got, NULL))
            return false;
        if (got == 0)
            return true;
        DWORD wrote = 0;
        if (!WriteFile(to, chunk, got, &wrote, NULL) || wrote != got)
            return false;
    }
}

/* Another program writing source at the moment keeps it from being read:
 * half of its new bytes would be no copy. */
static bool writeCopy(const char* source, const char* copy)
{
    HANDLE from = CreateFileA(source, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (from == INVALID_HANDLE_VALUE)
        return false;
    HANDLE to = CreateFileA(copy, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    bool done = to != INVALID_HANDLE_VALUE && copyBytes(from, to) && FlushFileBuffers(to);
    if (to != INVALID_HANDLE_VALUE)
        CloseHandle(to);
    CloseHandle(from);
    return done;
}

StyleCopy copyStyleFile(const char* source, const char* target)
{
    if (isMissing(source))
        return STYLE_SOURCE_GONE;
    char copy[PATH_SIZE];
    if (!makeFileBeside(target, copy, sizeof copy))
        return STYLE_NOT_COPIED;
    if (writeCopy(source, copy) && MoveFileExA(copy, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return STYLE_COPIED;
    DeleteFileA(copy);
    return STYLE_NOT_COPIED;
}
