/*
 * Answers questions about paths, some from the text and some from the disk. isSamePath compares
 * what fullPathOf makes, and folderOf and pathNamesDevice only read characters, so none of these
 * needs the file to exist. isFolder and isRegularFile ask for the attributes at that moment, and a
 * path that yields none is neither.
 */
#include "util/file_paths.h"

#include <windows.h>
#include <string.h>

#include "util/bounded_text.h"

bool fullPathOf(const char* path, char* full, size_t size)
{
    DWORD length = GetFullPathNameA(path, (DWORD)size, full, NULL);
    // With too small a buffer the call returns the size it needs, so length >= size covers that
    // case.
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
    // folderOf gives "" for a bare name, which stands here for the working folder.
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
    // The separator stays, so a file name can be appended directly: "styles/a" gives "styles/".
    if (separator)
        separator[1] = '\0';
    else if (size > 0)
        folder[0] = '\0';
}

static const char* const deviceNames[] = {
    "con", "prn", "aux", "nul", "conin$", "conout$",
    "com1", "com2", "com3", "com4", "com5", "com6", "com7", "com8", "com9",
    "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9",
};

/* The system takes a device's name in any folder, before any extension and
 * with blanks or dots after it: "C:\styles\Nul .style" is the device. */
bool pathNamesDevice(const char* path)
{
    if (strncmp(path, "\\\\.\\", 4) == 0)
        return true;
    const char* name = path;
    for (const char* c = path; *c; c++)
        if (*c == '\\' || *c == '/' || *c == ':')
            name = c + 1;
    char base[16];
    size_t length = strcspn(name, ".");
    // strcspn has cut at the first dot: "aux .txt" leaves "aux ", and this loop makes it "aux".
    while (length > 0 && (name[length - 1] == ' ' || name[length - 1] == '.'))
        length--;
    // The longest listed name has 7 characters, so one of 16 or more cannot match.
    if (length == 0 || length >= sizeof base)
        return false;
    memcpy(base, name, length);
    base[length] = '\0';
    for (size_t i = 0; i < dimof(deviceNames); i++)
        if (equalsIgnoringCase(base, deviceNames[i]))
            return true;
    return false;
}
