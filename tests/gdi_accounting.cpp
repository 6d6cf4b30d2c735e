/*
 * Counts the GDI objects and window DCs that one module takes and gives back, by pointing entries
 * of its import table at wrappers. Each wrapper calls the real function through a saved pointer
 * and records the outcome in the globals below. Starting clears the records and patches the
 * imports; stopping puts the imports back but keeps the records, so they can still be read. Calls
 * that do not go through that module's imports are not seen. The records have no lock, so the
 * counted calls and the reads must not overlap between threads.
 */
#include "gdi_accounting.h"

#include <string.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The kind is kept from the creation because it is needed after the real deletion, when the handle
// can no longer be asked for its type.
struct LiveObject {
    HGDIOBJ object;
    int kind; /* GdiKind */
};

// Holds only what the wrappers saw created and not yet deleted; stock objects never get in, so a
// lookup here also tells whether an object is the module's own.
std::vector<LiveObject> liveObjects;
std::vector<HDC> selectionTargets; /* every DC something was selected into */
std::map<std::string, int> callCounts;
GdiCounts counts;
// The size last asked for; -1 by -1 after a start until a first bitmap is asked for.
SIZE compatibleBitmapSize;

std::vector<LiveObject>::iterator findLive(HGDIOBJ object)
{
    std::vector<LiveObject>::iterator found = liveObjects.begin();
    while (found != liveObjects.end() && found->object != object)
        ++found;
    return found;
}

bool isLive(HGDIOBJ object)
{
    return object && findLive(object) != liveObjects.end();
}

// Counts the call even when creation failed, but lists only a real object. The handle is passed
// through in its own type, so a wrapper can return the result directly.
template <typename Handle> Handle noteCreated(const char* function, int kind, Handle object)
{
    callCounts[function]++;
    if (object) {
        liveObjects.push_back({(HGDIOBJ)object, kind});
        counts.created++;
        counts.createdOf[kind]++;
    }
    return object;
}

// The object must be in the list, as the result of the search is used unchecked; callers test
// isLive first. The kind is read before the erase, which makes the iterator invalid.
void noteDeleted(HGDIOBJ object)
{
    std::vector<LiveObject>::iterator found = findLive(object);
    counts.deletedOf[found->kind]++;
    liveObjects.erase(found);
    counts.deleted++;
}

// A handle that no longer names a GDI object has type 0 and so is no DC.
bool isDeviceContext(HDC dc)
{
    DWORD type = GetObjectType(dc);
    return type == OBJ_DC || type == OBJ_MEMDC;
}

bool selectedAnywhere(HGDIOBJ object)
{
    UINT type = GetObjectType(object);
    // Only these four kinds stay selected by handle. Selecting a region copies it, so the region
    // itself can be deleted at any time.
    if (type != OBJ_PEN && type != OBJ_BRUSH && type != OBJ_FONT && type != OBJ_BITMAP)
        return false;
    // A window DC stays in the list after its release, so each entry is checked to be a DC still
    // before it is asked what it holds.
    for (HDC dc : selectionTargets)
        if (isDeviceContext(dc) && GetCurrentObject(dc, type) == object)
            return true;
    return false;
}

// A new DC holds stock objects, which are not in the live list, so this is true only while
// something the module created is still selected.
bool holdsCreatedObject(HDC dc)
{
    const UINT types[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP};
    for (UINT type : types)
        if (isLive(GetCurrentObject(dc, type)))
            return true;
    return false;
}

// Filled in by startGdiAccounting before the matching import is patched; the wrappers call through
// these without a check.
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

HFONT WINAPI countCreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                              DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                              DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR face)
{
    return noteCreated("CreateFontA", GDI_FONT,
                       realCreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                                       charSet, outPrecision, clipPrecision, quality, pitchAndFamily, face));
}

HFONT WINAPI countCreateFontIndirectA(const LOGFONTA* font)
{
    return noteCreated("CreateFontIndirectA", GDI_FONT, realCreateFontIndirectA(font));
}

HPEN WINAPI countCreatePen(int style, int width, COLORREF color)
{
    return noteCreated("CreatePen", GDI_PEN, realCreatePen(style, width, color));
}

HBRUSH WINAPI countCreateSolidBrush(COLORREF color)
{
    return noteCreated("CreateSolidBrush", GDI_BRUSH, realCreateSolidBrush(color));
}

HDC WINAPI countCreateCompatibleDC(HDC dc)
{
    // A call with NULL counts under both names, so the plain name gives the total and this one the
    // part made without a DC.
    if (dc == NULL)
        callCounts["CreateCompatibleDC(NULL)"]++;
    return noteCreated("CreateCompatibleDC", GDI_DC, realCreateCompatibleDC(dc));
}

HBITMAP WINAPI countCreateCompatibleBitmap(HDC dc, int width, int height)
{
    // Noted before the call, so the size is known even when the creation fails.
    compatibleBitmapSize.cx = width;
    compatibleBitmapSize.cy = height;
    return noteCreated("CreateCompatibleBitmap", GDI_BITMAP, realCreateCompatibleBitmap(dc, width, height));
}

HBITMAP WINAPI countCreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                                     DWORD offset)
{
    return noteCreated("CreateDIBSection", GDI_BITMAP, realCreateDIBSection(dc, info, usage, bits, section, offset));
}

HBITMAP WINAPI countCreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    return noteCreated("CreateBitmap", GDI_BITMAP, realCreateBitmap(width, height, planes, bitsPerPixel, bits));
}

HRGN WINAPI countCreateRectRgn(int left, int top, int right, int bottom)
{
    return noteCreated("CreateRectRgn", GDI_REGION, realCreateRectRgn(left, top, right, bottom));
}

BOOL WINAPI countDeleteObject(HGDIOBJ object)
{
    // Both questions must come before the real call: once the object is deleted, no DC can be
    // asked about it. Only a successful deletion takes it off the list, so a refused one leaves it
    // counted as live.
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
    // The DC must still exist to be asked what is selected in it, so this too comes before the
    // real deletion.
    if (tracked && holdsCreatedObject(dc))
        counts.dcDeletedHoldingOwn++;
    BOOL deleted = realDeleteDC(dc);
    if (tracked && deleted)
        noteDeleted(dc);
    // Done for untracked DCs as well: Windows may give the same handle value to a later DC, which
    // should enter the list by its own SelectObject.
    selectionTargets.erase(std::remove(selectionTargets.begin(), selectionTargets.end(), dc),
                           selectionTargets.end());
    return deleted;
}

HGDIOBJ WINAPI countSelectObject(HDC dc, HGDIOBJ object)
{
    // Each DC is listed once. What it holds is not recorded, since selectedAnywhere asks the DC
    // itself when it needs to know.
    if (std::find(selectionTargets.begin(), selectionTargets.end(), dc) == selectionTargets.end())
        selectionTargets.push_back(dc);
    return realSelectObject(dc, object);
}

decltype(&SetWindowRgn) realSetWindowRgn;
decltype(&GetDC) realGetDC;
decltype(&GetWindowDC) realGetWindowDC;
decltype(&ReleaseDC) realReleaseDC;
decltype(&BeginPaint) realBeginPaint;
decltype(&EndPaint) realEndPaint;

/* The window owns a region it took: it is no longer the caller's to delete,
 * but stays counted as live, since the caller made it. */
int WINAPI countSetWindowRgn(HWND window, HRGN region, BOOL redraw)
{
    int taken = realSetWindowRgn(window, region, redraw);
    if (taken && isLive(region))
        counts.regionsGivenToWindows++;
    return taken;
}

// Shared by the three ways of getting a window DC. A NULL is not counted, since nothing would be
// given back for it.
HDC noteTaken(HDC dc)
{
    if (dc)
        counts.windowDcsTaken++;
    return dc;
}

HDC WINAPI countGetDC(HWND window) { return noteTaken(realGetDC(window)); }
HDC WINAPI countGetWindowDC(HWND window) { return noteTaken(realGetWindowDC(window)); }
HDC WINAPI countBeginPaint(HWND window, PAINTSTRUCT* paint) { return noteTaken(realBeginPaint(window, paint)); }

int WINAPI countReleaseDC(HWND window, HDC dc)
{
    int released = realReleaseDC(window, dc);
    if (released)
        counts.windowDcsGiven++;
    return released;
}

BOOL WINAPI countEndPaint(HWND window, const PAINTSTRUCT* paint)
{
    counts.windowDcsGiven++; /* EndPaint always succeeds */
    return realEndPaint(window, paint);
}

// One import to redirect: the original member points at the variable that receives the real
// function's address, through which the wrapper then calls.
struct Patch {
    const char* module;
    const char* function;
    void* wrapper;
    void** original;
};

// The casts hide the function types from the compiler, so a wrapper must match its function's
// parameters and WINAPI convention exactly. A new one needs its real pointer, its wrapper and a
// row here.
const Patch patches[] = {
    {"gdi32.dll", "CreateFontA", (void*)countCreateFontA, (void**)&realCreateFontA},
    {"gdi32.dll", "CreateFontIndirectA", (void*)countCreateFontIndirectA, (void**)&realCreateFontIndirectA},
    {"gdi32.dll", "CreatePen", (void*)countCreatePen, (void**)&realCreatePen},
    {"gdi32.dll", "CreateSolidBrush", (void*)countCreateSolidBrush, (void**)&realCreateSolidBrush},
    {"gdi32.dll", "CreateCompatibleDC", (void*)countCreateCompatibleDC, (void**)&realCreateCompatibleDC},
    {"gdi32.dll", "CreateCompatibleBitmap", (void*)countCreateCompatibleBitmap, (void**)&realCreateCompatibleBitmap},
    {"gdi32.dll", "CreateDIBSection", (void*)countCreateDIBSection, (void**)&realCreateDIBSection},
    {"gdi32.dll", "CreateBitmap", (void*)countCreateBitmap, (void**)&realCreateBitmap},
    {"gdi32.dll", "CreateRectRgn", (void*)countCreateRectRgn, (void**)&realCreateRectRgn},
    {"gdi32.dll", "DeleteObject", (void*)countDeleteObject, (void**)&realDeleteObject},
    {"gdi32.dll", "DeleteDC", (void*)countDeleteDC, (void**)&realDeleteDC},
    {"gdi32.dll", "SelectObject", (void*)countSelectObject, (void**)&realSelectObject},
    {"user32.dll", "SetWindowRgn", (void*)countSetWindowRgn, (void**)&realSetWindowRgn},
    {"user32.dll", "GetDC", (void*)countGetDC, (void**)&realGetDC},
    {"user32.dll", "GetWindowDC", (void*)countGetWindowDC, (void**)&realGetWindowDC},
    {"user32.dll", "ReleaseDC", (void*)countReleaseDC, (void**)&realReleaseDC},
    {"user32.dll", "BeginPaint", (void*)countBeginPaint, (void**)&realBeginPaint},
    {"user32.dll", "EndPaint", (void*)countEndPaint, (void**)&realEndPaint},
};

bool accounting;
HMODULE accountedModule;

} // namespace

void startGdiAccounting(HMODULE importer)
{
    liveObjects.clear();
    selectionTargets.clear();
    callCounts.clear();
    memset(&counts, 0, sizeof counts);
    compatibleBitmapSize.cx = compatibleBitmapSize.cy = -1;
    // A second start only clears the records. Patching again would save the wrapper as its own
    // original, and its first call would never end.
    if (accounting)
        return;
    accountedModule = importer;
    for (const Patch& patch : patches) {
        /* Point the original at the real function first: a patched slot may
         * be called before replaceImportOf returns. */
        *patch.original = (void*)GetProcAddress(GetModuleHandleA(patch.module), patch.function);
        void* previous = replaceImportOf(importer, patch.module, patch.function, patch.wrapper);
        // The slot's former content is preferred to the address looked up above, so that stopping
        // restores exactly what was there.
        if (previous)
            *patch.original = previous;
    }
    accounting = true;
}

void stopGdiAccounting(void)
{
    if (!accounting)
        return;
    // Both the saved originals and the records stay as they are, so the counts can be read after
    // the stop.
    for (const Patch& patch : patches)
        if (*patch.original)
            replaceImportOf(accountedModule, patch.module, patch.function, *patch.original);
    accounting = false;
}

const char* gdiKindName(int kind)
{
    // The order must follow the GdiKind values, which are the index here.
    static const char* const names[GDI_KIND_COUNT] = {"fonts", "pens", "brushes", "DCs", "bitmaps", "regions"};
    return kind >= 0 && kind < GDI_KIND_COUNT ? names[kind] : "?";
}

GdiCounts gdiCounts(void)
{
    GdiCounts result = counts;
    // Worked out at each call from the list: 5 objects created and 3 of them deleted give 2. The
    // result is a copy, which later calls do not change.
    result.live = (int)liveObjects.size();
    return result;
}

int gdiCallCount(const char* function)
{
    // The name must be spelled as the wrappers record it. Only the creating functions are
    // recorded, so SelectObject, for one, gives 0.
    std::map<std::string, int>::const_iterator found = callCounts.find(function);
    return found == callCounts.end() ? 0 : found->second;
}

SIZE lastCompatibleBitmapSize(void)
{
    return compatibleBitmapSize;
}
