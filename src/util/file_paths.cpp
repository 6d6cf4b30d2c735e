#include "util/file_paths.h"

#include <windows.h>

#include "util/bounded_text.h"

bool fullPathOf(const char* path, char* full, size_t size)
{
    DWORD length = GetFullPathNameA(path, (DWORD)size, full, NULL);
    if (length == 0 || length >= size) {
        copyText(full, size, path);
        return false;
    }
    return true;
}

bool isSamePath(const char* path, const char* other)
{
    char one[TEXT_SIZE], two[TEXT_SIZE];
    fullPathOf(path, one, sizeof one);
    fullPathOf(other, two, sizeof two);
    return equalsIgnoringCase(one, two);
}

bool isFolder(const char* path)
{
    DWORD attributes = GetFileAttributesA(path[0] ? path : ".");
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isRegularFile(const char* path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void folderOf(const char* path, char* folder, size_t size)
{
    copyText(folder, size, path);
    char* separator = NULL;
    for (char* c = folder; *c; c++)
        if (*c == '\\' || *c == '/')
            separator = c;
    if (separator)
        separator[1] = '\0';
    else if (size > 0)
        folder[0] = '\0';
}
