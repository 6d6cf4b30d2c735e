/* Temporary folders and plain Win32 file I/O for tests of every program: set
 * files up and read them back behind the host's back. */
#ifndef TESTS_TEST_FILES_H
#define TESTS_TEST_FILES_H

#include <windows.h>
#include <stdio.h>

#include <set>
#include <string>

/* A new, empty folder under the temporary folder; the path ends in a backslash. */
inline std::string makeTempFolder(const char* tag)
{
    char base[MAX_PATH];
    GetTempPathA(sizeof base, base);
    static unsigned counter;
    char folder[MAX_PATH];
    snprintf(folder, sizeof folder, "%svg_%s_%lu_%lu_%u\\", base, tag, GetCurrentProcessId(),
             GetTickCount(), ++counter);
    CreateDirectoryA(folder, NULL);
    return folder;
}

/* Removes a folder (path ending in a backslash) with everything in it. */
inline void removeFolder(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                removeFolder(folder + name + "\\");
            else
                DeleteFileA((folder + name).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

/* The names in a folder (path ending in a backslash), files and folders
 * alike, without "." and "..", sorted. */
inline std::set<std::string> folderEntries(const std::string& folder)
{
    std::set<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::string name = found.cFileName;
        if (name != "." && name != "..")
            names.insert(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

/* Replaces the file with exactly these bytes; false when it could not. */
inline bool writeFileBytes(const std::string& path, const std::string& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD wrote = 0;
    if (!bytes.empty())
        WriteFile(file, bytes.data(), (DWORD)bytes.size(), &wrote, NULL);
    CloseHandle(file);
    return wrote == bytes.size();
}

/* The file's bytes; false when there is no file to read. */
inline bool readFileBytes(const std::string& path, std::string* bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bytes->clear();
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, NULL) && got > 0)
        bytes->append(chunk, got);
    CloseHandle(file);
    return true;
}

/* The file's last-write time; false when there is no file to ask. */
inline bool lastWriteTime(const std::string& path, FILETIME* time)
{
    WIN32_FILE_ATTRIBUTE_DATA attributes = {};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &attributes))
        return false;
    *time = attributes.ftLastWriteTime;
    return true;
}

/* Dates the file as last written at time; false when it could not. */
inline bool setLastWriteTime(const std::string& path, FILETIME time)
{
    HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool set = SetFileTime(file, NULL, NULL, &time) != FALSE;
    CloseHandle(file);
    return set;
}

/* The Unix path Wine gives a Windows one, for tests of what takes Unix
 * paths; "" outside Wine. */
inline std::string unixPathOf(const std::string& windowsPath)
{
    typedef char*(CDECL * DosToUnix)(const WCHAR*);
    DosToUnix toUnix = (DosToUnix)(void*)GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
    if (toUnix == NULL)
        return "";
    std::wstring wide(windowsPath.begin(), windowsPath.end());
    char* unixPath = toUnix(wide.c_str());
    std::string text = unixPath ? unixPath : "";
    HeapFree(GetProcessHeap(), 0, unixPath);
    return text;
}

/* A file of the source tree, given by its path from the top, as a Windows
 * path; under Wine the Unix root is drive Z:. */
inline std::string sourceTreePath(const std::string& relative)
{
    std::string path = __FILE__; /* the top's tests/test_files.h */
    size_t slash = path.find_last_of("/\\");
    slash = path.find_last_of("/\\", slash - 1);
    path = path.substr(0, slash + 1) + relative;
    if (!path.empty() && path[0] == '/')
        path = "Z:" + path;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

/* A fixture style under tests/fixtures/styles. */
inline std::string fixtureStylePath(const char* name)
{
    return sourceTreePath(std::string("tests/fixtures/styles/") + name);
}

/* A sample style (or script) the project ships, under styles/. */
inline std::string sampleStylePath(const char* name)
{
    return sourceTreePath(std::string("styles/") + name);
}

#endif
