/* Drops as the shell makes them, for tests that drop files on a window. */
#ifndef TESTS_TEST_DROPS_H
#define TESTS_TEST_DROPS_H

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <string.h>

#include <string>
#include <vector>

/* A DROPFILES header followed by the zero-separated paths and a closing
 * zero, in moveable global memory: DragQueryFileA reads it and DragFinish
 * frees it, as with a drop from the shell. */
inline HDROP makeDrop(const std::vector<std::string>& paths)
{
    size_t size = sizeof(DROPFILES) + 2; /* two zeros at the end even with no path */
    for (const std::string& path : paths)
        size += path.size() + 1;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    DROPFILES* header = (DROPFILES*)GlobalLock(memory);
    header->pFiles = sizeof(DROPFILES);
    header->fWide = FALSE;
    char* list = (char*)(header + 1);
    for (const std::string& path : paths) {
        memcpy(list, path.c_str(), path.size() + 1);
        list += path.size() + 1;
    }
    GlobalUnlock(memory);
    return (HDROP)memory;
}

/* The same with the paths in UTF-16, as a drop from a program that speaks
 * it: DragQueryFileA hands them out in the ANSI code page. */
inline HDROP makeWideDrop(const std::vector<std::wstring>& paths)
{
    size_t size = sizeof(DROPFILES) + 2 * sizeof(wchar_t);
    for (const std::wstring& path : paths)
        size += (path.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    DROPFILES* header = (DROPFILES*)GlobalLock(memory);
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    wchar_t* list = (wchar_t*)(header + 1);
    for (const std::wstring& path : paths) {
        memcpy(list, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
        list += path.size() + 1;
    }
    GlobalUnlock(memory);
    return (HDROP)memory;
}

#endif
