/* Memory whose last readable byte is where a text placed in it ends: its
 * terminator, or its last byte for a text without one. Reading a byte past
 * that stops the program, so a test that hands such a text to the plugin
 * shows it reads no further than it may. */
#ifndef TESTS_GUARDED_TEXT_H
#define TESTS_GUARDED_TEXT_H

#include <windows.h>
#include <string.h>

#include <string>

struct GuardedText {
    char* base = NULL;
    size_t readable = 0;

    /* Room for a text of up to size bytes, its terminator included. */
    explicit GuardedText(size_t size)
    {
        SYSTEM_INFO system;
        GetSystemInfo(&system);
        size_t page = system.dwPageSize;
        readable = (size + page - 1) / page * page;
        base = (char*)VirtualAlloc(NULL, readable + page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        DWORD old;
        if (base)
            VirtualProtect(base + readable, page, PAGE_NOACCESS, &old);
    }
    ~GuardedText()
    {
        if (base)
            VirtualFree(base, 0, MEM_RELEASE);
    }
    GuardedText(const GuardedText&) = delete;
    GuardedText& operator=(const GuardedText&) = delete;

    /* The bytes, and a terminator unless told not to, right before the
     * unreadable page. */
    const char* place(const std::string& bytes, bool terminated)
    {
        size_t size = bytes.size() + (terminated ? 1 : 0);
        char* start = base + readable - size;
        memcpy(start, bytes.data(), bytes.size());
        if (terminated)
            start[bytes.size()] = '\0';
        return start;
    }
};

#endif
