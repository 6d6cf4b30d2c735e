/* Replacing a function a module imports, for tests that watch or stand in
 * for what the plugin asks of the system or the host: the module's import
 * slot for the function is pointed at a replacement. The executable's own
 * imports serve the unit tests (plugin sources linked in), a loaded DLL's
 * the tests of the built plugin. */
#ifndef TESTS_IMPORT_PATCH_H
#define TESTS_IMPORT_PATCH_H

#include <windows.h>
#include <string.h>

namespace import_patch {

inline bool slotNamesFunction(BYTE* base, const IMAGE_THUNK_DATA* name, const IMAGE_THUNK_DATA* slot,
                              HMODULE exporter, const char* function, bool byName)
{
    if (byName) {
        if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal))
            return false;
        const IMAGE_IMPORT_BY_NAME* entry = (const IMAGE_IMPORT_BY_NAME*)(base + name->u1.AddressOfData);
        return strcmp((const char*)entry->Name, function) == 0;
    }
    /* Bound without names: recognise the slot by the address it holds. */
    return exporter && (void*)slot->u1.Function == (void*)GetProcAddress(exporter, function);
}

inline void writeSlot(void** slot, void* value)
{
    DWORD oldProtection;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &oldProtection);
    *slot = value;
    VirtualProtect(slot, sizeof *slot, oldProtection, &oldProtection);
}

} // namespace import_patch

/* Replaces importer's import of module!function (module name case ignored;
 * importer NULL: this executable) and returns the previous address, or
 * NULL when the importer does not import it. */
inline void* replaceImportOf(HMODULE importer, const char* module, const char* function, void* replacement)
{
    BYTE* base = (BYTE*)(importer ? importer : GetModuleHandleA(NULL));
    const IMAGE_NT_HEADERS* headers = (const IMAGE_NT_HEADERS*)(base + ((IMAGE_DOS_HEADER*)base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY* directory = &headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory->VirtualAddress == 0)
        return NULL;
    void* previous = NULL;
    HMODULE exporter = GetModuleHandleA(module);
    for (const IMAGE_IMPORT_DESCRIPTOR* d = (const IMAGE_IMPORT_DESCRIPTOR*)(base + directory->VirtualAddress);
         d->Name; d++) {
        if (lstrcmpiA((const char*)(base + d->Name), module) != 0)
            continue;
        bool byName = d->OriginalFirstThunk != 0;
        const IMAGE_THUNK_DATA* names =
            (const IMAGE_THUNK_DATA*)(base + (byName ? d->OriginalFirstThunk : d->FirstThunk));
        IMAGE_THUNK_DATA* slots = (IMAGE_THUNK_DATA*)(base + d->FirstThunk);
        for (; names->u1.AddressOfData; names++, slots++) {
            if (!import_patch::slotNamesFunction(base, names, slots, exporter, function, byName))
                continue;
            void** slot = (void**)&slots->u1.Function;
            previous = *slot;
            import_patch::writeSlot(slot, replacement);
        }
    }
    return previous;
}

/* The same for this executable's own imports. */
inline void* replaceImport(const char* module, const char* function, void* replacement)
{
    return replaceImportOf(NULL, module, function, replacement);
}

#endif
