/* Command-line paths made whole Windows paths, and checked for their use. */
#include "host_paths.h"

#include <windows.h>

#include <string.h>

#include "host_strings.h"

/* Wine's mapping of a Unix path, exported by its kernel32; absent on
 * Windows. The result is the caller's to free from the process heap. */
typedef WCHAR*(CDECL* UnixToDosFunction)(const char* unixPath);

static UnixToDosFunction wineUnixToDos(void)
{
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    return kernel ? (UnixToDosFunction)(void*)GetProcAddress(kernel, "wine_get_dos_file_name") : NULL;
}

/* The characters no name of a Windows path may hold (a colon may only
 * follow a drive letter). */
static const char FORBIDDEN_CHARACTERS[] = "<>\"|?*";

static bool forbiddenCharacter(const std::string& path, std::string* problem)
{
    for (size_t i = 0; i < path.size(); i++) {
        unsigned char c = (unsigned char)path[i];
        if (c < 0x20) {
            *problem = "holds a control character, which no Windows path may hold";
            return true;
        }
        if (strchr(FORBIDDEN_CHARACTERS, c) || (c == ':' && i != 1)) {
            *problem = std::string("holds \"") + (char)c + "\", which no Windows path may hold";
            return true;
        }
    }
    return false;
}

/* The path made whole in place, as long as the host's A functions can take
 * it (MAX_PATH); its whole length is measured with the wide function, which
 * takes any. */
static bool wholePath(std::string* path, std::string* problem)
{
    int units = MultiByteToWideChar(CP_ACP, 0, path->c_str(), -1, NULL, 0);
    std::wstring wide(units > 0 ? units : 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, path->c_str(), -1, &wide[0], units);
    std::wstring full(32768, L'\0');
    DWORD length = GetFullPathNameW(wide.c_str(), (DWORD)full.size(), &full[0], NULL);
    if (length == 0 || length >= full.size()) {
        *problem = "is no path Windows can take (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    if (length >= MAX_PATH) {
        *problem = "is longer than " + std::to_string(MAX_PATH - 1) + " characters as a Windows path (" +
                   std::to_string(length) + ")";
        return false;
    }
    char narrow[MAX_PATH * 4];
    BOOL lossy = FALSE;
    if (WideCharToMultiByte(CP_ACP, 0, full.c_str(), (int)length + 1, narrow, sizeof narrow, NULL, &lossy) <= 0 ||
        lossy) {
        *problem = "holds characters the host's code page cannot write";
        return false;
    }
    *path = narrow;
    return true;
}

/* A Unix path as Wine maps it, in the code page the host's A functions use. */
static bool mapUnixPath(const char* given, std::string* path, std::string* problem)
{
    UnixToDosFunction unixToDos = wineUnixToDos();
    if (unixToDos == NULL) {
        *path = given; /* Windows itself: a path from the root of the current drive */
        return true;
    }
    WCHAR* wide = unixToDos(given);
    if (wide == NULL) {
        *problem = "is a Unix path that Wine maps to no Windows path";
        return false;
    }
    char mapped[MAX_PATH * 4];
    BOOL lossy = FALSE;
    int length = WideCharToMultiByte(CP_ACP, 0, wide, -1, mapped, sizeof mapped, NULL, &lossy);
    HeapFree(GetProcessHeap(), 0, wide);
    if (length <= 0 || lossy) {
        *problem = "holds characters the host's code page cannot write";
        return false;
    }
    if (strncmp(mapped, "\\\\?\\", 4) == 0) {
        *problem = "is a Unix path that no drive of Wine's reaches";
        return false;
    }
    *path = mapped;
    return true;
}

bool hostWindowsPath(const char* given, std::string* path, std::string* problem)
{
    if (given == NULL || given[0] == '\0') {
        *problem = "is empty";
        return false;
    }
    std::string windows = given;
    if (given[0] == '/' && !mapUnixPath(given, &windows, problem))
        return false;
    if (forbiddenCharacter(windows, problem) || !wholePath(&windows, problem))
        return false;
    *path = windows;
    return true;
}

/* --- what the path names --- */

/* The names Windows keeps for its devices, whatever folder they are in and
 * whatever extension follows them ("nul.style" is the device NUL). */
static const char* const DEVICE_NAMES[] = {
    "con", "prn", "aux", "nul", "conin$", "conout$",
    "com1", "com2", "com3", "com4", "com5", "com6", "com7", "com8", "com9",
    "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9",
};

static std::string lastName(const std::string& path)
{
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/* The device a path names, in capitals; "" when it names none. */
static std::string deviceNamed(const std::string& path)
{
    std::string name = lastName(path);
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    std::string lower;
    for (char c : name)
        lower += hostLowerAscii(c);
    for (const char* device : DEVICE_NAMES)
        if (lower == device) {
            std::string upper;
            for (char c : lower)
                upper += (char)(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            return upper;
        }
    return "";
}

static std::string folderOf(const std::string& path)
{
    size_t slash = path.find_last_of('\\');
    if (slash == std::string::npos)
        return "";
    return path.substr(0, slash == 2 && path[1] == ':' ? 3 : slash); /* "C:\" keeps its backslash */
}

bool hostPathServes(const std::string& path, HostPathUse use, std::string* problem)
{
    std::string device = use == HOST_PATH_FOLDER ? "" : deviceNamed(path);
    if (!device.empty()) {
        *problem = "names the device " + device + ", not a file";
        return false;
    }
    DWORD attributes = GetFileAttributesA(path.c_str());
    bool there = attributes != INVALID_FILE_ATTRIBUTES;
    bool folder = there && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    switch (use) {
    case HOST_PATH_FILE:
        *problem = !there ? "no such file" : "is a folder, not a file";
        return there && !folder;
    case HOST_PATH_FOLDER:
        *problem = !there ? "no such folder" : "is a file, not a folder";
        return folder;
    case HOST_PATH_FILE_OR_FOLDER:
        *problem = "no such file or folder";
        return there;
    case HOST_PATH_NEW_FILE: {
        if (folder) {
            *problem = "is a folder: name the file in it";
            return false;
        }
        std::string parent = folderOf(path);
        DWORD parentAttributes = parent.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(parent.c_str());
        if (parentAttributes == INVALID_FILE_ATTRIBUTES || !(parentAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            *problem = "no folder " + parent;
            return false;
        }
        return true;
    }
    }
    *problem = "cannot be used";
    return false;
}

bool hostUsablePath(const char* given, HostPathUse use, std::string* path, std::string* problem)
{
    return hostWindowsPath(given, path, problem) && hostPathServes(*path, use, problem);
}
