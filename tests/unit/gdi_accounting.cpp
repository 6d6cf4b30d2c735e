/*
 * Counts the GDI objects the program makes and frees by pointing the executable's import slots at
 * wrappers. Starting clears the tallies and patches the slots; each wrapper then calls the real
 * function through a saved pointer and updates the shared lists, which the query functions read.
 * Stopping puts the saved pointers back but keeps the tallies until the next start. Calls that
 * bypass the executable's own import table, such as those made inside other DLLs, are not seen.
 * The state is plain globals without a lock, so the counted calls must not run on several threads
 * at once.
 */
#include "unit/gdi_accounting.h"

#include <string.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Handles made since the last start and not yet deleted. An older object is not in here, so
// deleting it changes no count.
std::vector<HGDIOBJ> liveObjects;
std::vector<HDC> selectionTargets; /* every DC something was selected into */
std::map<std::string, int> callCounts;
// The live member is not kept up to date here; gdiCounts fills it in.
GdiCounts counts;
SIZE compatibleBitmapSize;

bool isLive(HGDIOBJ object)
{
    return object && std::find(liveObjects.begin(), liveObjects.end(), object) != liveObjects.end();
}

// Counts the call even if it failed, but records only a real handle. Hands the object back
// unchanged, so a wrapper can return it directly.
template <typename Handle> Handle noteCreated(const char* function, Handle object)
{
    callCounts[function]++;
    if (object) {
        liveObjects.push_back((HGDIOBJ)object);
        counts.created++;
    }
    return object;
}

// The object must be in the list, as erasing the end iterator is undefined; callers check isLive
// first.
void noteDeleted(HGDIOBJ object)
{
    liveObjects.erase(std::find(liveObjects.begin(), liveObjects.end(), object));
    counts.deleted++;
}

// GetObjectType gives 0 for a handle that is no longer valid, which weeds out remembered DCs that
// have since been released.
bool isDeviceContext(HDC dc)
{
    DWORD type = GetObjectType(dc);
    return type == OBJ_DC || type == OBJ_MEMDC;
}

// Asks each remembered DC what it holds now, so an object that was selected and then replaced does
// not count. Regions are left out because selecting one makes the DC use a copy.
bool selectedAnywhere(HGDIOBJ object)
{
    UINT type = GetObjectType(object);
    if (type != OBJ_PEN && type != OBJ_BRUSH && type != OBJ_FONT && type != OBJ_BITMAP)
        return false;
    for (HDC dc : selectionTargets)
        if (isDeviceContext(dc) && GetCurrentObject(dc, type) == object)
            return true;
    return false;
}

// The stock objects a new DC starts with are not in liveObjects, so only something created and
// left selected makes this true.
bool holdsCreatedObject(HDC dc)
{
    const UINT types[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP};
    for (UINT type : types)
        if (isLive(GetCurrentObject(dc, type)))
            return true;
    return false;
}

// The real functions, set by startGdiAccounting before the wrappers can be reached. Wrappers must
// call through these: a call by name would go through the patched slot and come back to the
// wrapper.
decltype(&CreateFontA) realCreateFontA;
decltype(&CreateFontIndirectA) realCreateFontIndirectA;
decltype(&CreatePen) realCreatePen;
decltype(&CreateSolidBrush) realCreateSolidBrush;
decltype(&CreateCompatibleDC) realCreateCompatibleDC;
decltype(&CreateCompatibleBitmap) realCreateCompatibleBitmap;
decltype(&CreateDIBSection) realCreateDIBSection;
decltype(&CreateBitmap) realCreateBitmap;
decltype(&CreateRectRgn) realCreateRectRgn;
decltype(&DeleteObject) realDeleteObject;
decltype(&DeleteDC) realDeleteDC;
decltype(&SelectObject) realSelectObject;

// Signature and calling convention must match the real function exactly, since callers reach the
// wrapper through the real one's import slot.
HFONT WINAPI countCreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                              DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                              DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR face)
{
    return noteCreated("CreateFontA",
                       realCreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                                       charSet, outPrecision, clipPrecision, quality, pitchAndFamily, face));
}

HFONT WINAPI countCreateFontIndirectA(const LOGFONTA* font)
{
    return noteCreated("CreateFontIndirectA", realCreateFontIndirectA(font));
}

HPEN WINAPI countCreatePen(int style, int width, COLORREF color)
{
    return noteCreated("CreatePen", realCreatePen(style, width, color));
}

HBRUSH WINAPI countCreateSolidBrush(COLORREF color)
{
    return noteCreated("CreateSolidBrush", realCreateSolidBrush(color));
}

HDC WINAPI countCreateCompatibleDC(HDC dc)
{
    // Counted under a key of its own and again under the plain name, so one call with NULL adds 1
    // to both.
    if (dc == NULL)
        callCounts["CreateCompatibleDC(NULL)"]++;
    return noteCreated("CreateCompatibleDC", realCreateCompatibleDC(dc));
}

HBITMAP WINAPI countCreateCompatibleBitmap(HDC dc, int width, int height)
{
    // The size asked for, noted before the call, so it is kept even if the bitmap cannot be made.
    compatibleBitmapSize.cx = width;
    compatibleBitmapSize.cy = height;
    return noteCreated("CreateCompatibleBitmap", realCreateCompatibleBitmap(dc, width, height));
}

HBITMAP WINAPI countCreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                                     DWORD offset)
{
    return noteCreated("CreateDIBSection", realCreateDIBSection(dc, info, usage, bits, section, offset));
}

HBITMAP WINAPI countCreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    return noteCreated("CreateBitmap", realCreateBitmap(width, height, planes, bitsPerPixel, bits));
}

HRGN WINAPI countCreateRectRgn(int left, int top, int right, int bottom)
{
    return noteCreated("CreateRectRgn", realCreateRectRgn(left, top, right, bottom));
}

BOOL WINAPI countDeleteObject(HGDIOBJ object)
{
    // Both checks have to come before the real deletion, after which the handle can no longer be
    // looked up. The object leaves the list only if the deletion succeeded, so a refused one stays
    // live.
    bool tracked = isLive(object);
    if (tracked && selectedAnywhere(object))
        counts.deletedWhileSelected++;
    BOOL deleted = realDeleteObject(object);
    if (tracked && deleted)
        noteDeleted(object);
    return deleted;
}

BOOL WINAPI countDeleteDC(HDC dc)
{
    bool tracked = isLive(dc);
    if (tracked && holdsCreatedObject(dc))
        counts.dcDeletedHoldingOwn++;
    BOOL deleted = realDeleteDC(dc);
    if (tracked && deleted)
        noteDeleted(dc);
    // Forgotten because Windows can give the same handle value to a later DC.
    selectionTargets.erase(std::remove(selectionTargets.begin(), selectionTargets.end(), dc),
                           selectionTargets.end());
    return deleted;
}

HGDIOBJ WINAPI countSelectObject(HDC dc, HGDIOBJ object)
{
    // Each DC is listed once, however often something is selected into it.
    if (std::find(selectionTargets.begin(), selectionTargets.end(), dc) == selectionTargets.end())
        selectionTargets.push_back(dc);
    return realSelectObject(dc, object);
}

// Ties an import's name to its wrapper and to the variable that keeps the real address.
struct Patch {
    const char* function;
    void* wrapper;
    void** original;
};

const Patch patches[] = {
    {"CreateFontA", (void*)countCreateFontA, (void**)&realCreateFontA},
    {"CreateFontIndirectA", (void*)countCreateFontIndirectA, (void**)&realCreateFontIndirectA},
    {"CreatePen", (void*)countCreatePen, (void**)&realCreatePen},
    {"CreateSolidBrush", (void*)countCreateSolidBrush, (void**)&realCreateSolidBrush},
    {"CreateCompatibleDC", (void*)countCreateCompatibleDC, (void**)&realCreateCompatibleDC},
    {"CreateCompatibleBitmap", (void*)countCreateCompatibleBitmap, (void**)&realCreateCompatibleBitmap},
    {"CreateDIBSection", (void*)countCreateDIBSection, (void**)&realCreateDIBSection},
    {"CreateBitmap", (void*)countCreateBitmap, (void**)&realCreateBitmap},
    {"CreateRectRgn", (void*)countCreateRectRgn, (void**)&realCreateRectRgn},
    {"DeleteObject", (void*)countDeleteObject, (void**)&realDeleteObject},
    {"DeleteDC", (void*)countDeleteDC, (void**)&realDeleteDC},
    {"SelectObject", (void*)countSelectObject, (void**)&realSelectObject},
};

// True while the slots hold the wrappers. Patching twice would save a wrapper as its own original,
// and it would then call itself without end.
bool accounting;

bool slotNamesFunction(BYTE* base, const IMAGE_THUNK_DATA* name, const IMAGE_THUNK_DATA* slot, HMODULE module,
                       const char* function, bool byName)
{
    if (byName) {
        // An import by ordinal has no name to compare.
        if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal))
            return false;
        const IMAGE_IMPORT_BY_NAME* entry = (const IMAGE_IMPORT_BY_NAME*)(base + name->u1.AddressOfData);
        return strcmp((const char*)entry->Name, function) == 0;
    }
    /* Bound without names: recognise the slot by the address it holds. */
    return module && (void*)slot->u1.Function == (void*)GetProcAddress(module, function);
}

// The import table may lie in read-only memory, so the page is opened for the write and then gets
// its old protection back.
void writeSlot(void** slot, void* value)
{
    DWORD oldProtection;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &oldProtection);
    *slot = value;
    VirtualProtect(slot, sizeof *slot, oldProtection, &oldProtection);
}

} // namespace

// Swaps the function's slot in the running executable and returns the address it held, or NULL if
// nothing matched, which tells the caller that nothing was replaced.
void* replaceImport(const char* module, const char* function, void* replacement)
{
    BYTE* base = (BYTE*)GetModuleHandleA(NULL);
    const IMAGE_NT_HEADERS* headers = (const IMAGE_NT_HEADERS*)(base + ((IMAGE_DOS_HEADER*)base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY* directory = &headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory->VirtualAddress == 0)
        return NULL;
    void* previous = NULL;
    HMODULE loaded = GetModuleHandleA(module);
    for (const IMAGE_IMPORT_DESCRIPTOR* d = (const IMAGE_IMPORT_DESCRIPTOR*)(base + directory->VirtualAddress);
         d->Name; d++) {
        // Module names differ in case between linkers, so GDI32.dll has to match gdi32.dll.
        if (lstrcmpiA((const char*)(base + d->Name), module) != 0)
            continue;
        // The loader overwrites the FirstThunk entries with addresses, so names survive only in
        // the OriginalFirstThunk table. The two run in parallel: name n belongs to slot n.
        bool byName = d->OriginalFirstThunk != 0;
        const IMAGE_THUNK_DATA* names = (const IMAGE_THUNK_DATA*)(base + (byName ? d->OriginalFirstThunk : d->FirstThunk));
        IMAGE_THUNK_DATA* slots = (IMAGE_THUNK_DATA*)(base + d->FirstThunk);
        for (; names->u1.AddressOfData; names++, slots++) {
            if (!slotNamesFunction(base, names, slots, loaded, function, byName))
                continue;
            void** slot = (void**)&slots->u1.Function;
            previous = *slot;
            writeSlot(slot, replacement);
        }
    }
    return previous;
}

// Calling this while already accounting just begins a new count; the slots stay patched.
void startGdiAccounting(void)
{
    liveObjects.clear();
    selectionTargets.clear();
    callCounts.clear();
    memset(&counts, 0, sizeof counts);
    // -1 by -1 means that no compatible bitmap has been asked for yet.
    compatibleBitmapSize.cx = compatibleBitmapSize.cy = -1;
    if (accounting)
        return;
    for (const Patch& patch : patches) {
        /* Point the original at the real function first: a patched slot may
         * be called before replaceImport returns. */
        *patch.original = (void*)GetProcAddress(GetModuleHandleA("gdi32.dll"), patch.function);
        // NULL means the executable does not import this function; the address from gdi32.dll then
        // stays in place.
        void* previous = replaceImport("gdi32.dll", patch.function, patch.wrapper);
        if (previous)
            *patch.original = previous;
    }
    accounting = true;
}

void stopGdiAccounting(void)
{
    if (!accounting)
        return;
    // An original is null if gdi32.dll lacks the function; writing that back would leave a slot
    // that crashes when called.
    for (const Patch& patch : patches)
        if (*patch.original)
            replaceImport("gdi32.dll", patch.function, *patch.original);
    accounting = false;
}

GdiCounts gdiCounts(void)
{
    // Live comes from the list at this moment: 3 created and 2 deleted since the start leave 1.
    GdiCounts result = counts;
    result.live = (int)liveObjects.size();
    return result;
}

int gdiCallCount(const char* function)
{
    // Looked up with find, since operator[] would add an entry for every name asked about.
    std::map<std::string, int>::const_iterator found = callCounts.find(function);
    return found == callCounts.end() ? 0 : found->second;
}

SIZE lastCompatibleBitmapSize(void)
{
    return compatibleBitmapSize;
}
