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
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isRegularFile(const char* path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}
