/* The copy of a style file. Plain file calls, not the host's configuration
 * functions: those read and write keys, and a copy must carry every byte,
 * comments and all. */
#include "style/style_copy.h"

#include <windows.h>

#include "util/bounded_text.h"
#include "util/file_beside.h"

static bool isMissing(const char* path)
{
    if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
        return false;
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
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
 * half of its new bytes would be no copy. The bytes go into a new file
 * beside target, which takes target's place once it is whole. */
StyleCopy copyStyleFile(const char* source, const char* target)
{
    if (isMissing(source))
        return STYLE_SOURCE_GONE;
    HANDLE from = CreateFileA(source, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (from == INVALID_HANDLE_VALUE)
        return STYLE_NOT_COPIED;
    char copy[PATH_SIZE], reason[TEXT_SIZE];
    HANDLE to = createFileBeside(target, copy, sizeof copy, reason, sizeof reason);
    bool copied = to != INVALID_HANDLE_VALUE && finishFileBeside(to, copy, target, copyBytes(from, to), reason,
                                                                 sizeof reason);
    CloseHandle(from);
    return copied ? STYLE_COPIED : STYLE_NOT_COPIED;
}
