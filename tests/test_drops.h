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
 * frees it, as with a drop from the shell. Paths of wchar_t make a drop in
 * UTF-16, as from a program that speaks it: DragQueryFileA hands them out
 * in the ANSI code page. */
template <typename Char> HDROP makeDropOf(const std::vector<std::basic_string<Char>>& paths)
{
    size_t size = sizeof(DROPFILES) + 2 * sizeof(Char); /* two zeros at the end even with no path */
    for (const std::basic_string<Char>& path : paths)
        size += (path.size() + 1) * sizeof(Char);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    DROPFILES* header = (DROPFILES*)GlobalLock(memory);
    header->pFiles = sizeof(DROPFILES);
    header->fWide = sizeof(Char) > 1;
    Char* list = (Char*)(header + 1);
    for (const std::basic_string<Char>& path : paths) {
        memcpy(list, path.c_str(), (path.size() + 1) * sizeof(Char));
        list += path.size() + 1;
    }
    GlobalUnlock(memory);
    return (HDROP)memory;
}

inline HDROP makeDrop(const std::vector<std::string>& paths)
{
    return makeDropOf(paths);
}

inline HDROP makeWideDrop(const std::vector<std::wstring>& paths)
{
    return makeDropOf(paths);
}

#endif
