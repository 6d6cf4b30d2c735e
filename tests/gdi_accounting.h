/* Counting the GDI objects a piece of painting creates and frees.
 *
 * Wine's GetGuiResources always answers 0, so a module's own import table is
 * patched instead: the creating functions, DeleteObject, DeleteDC and
 * SelectObject of gdi32, and the user32 functions that lend a device
 * context or take a region over, are replaced by wrappers that keep the set
 * of objects created and not yet deleted. The accounted module is this
 * executable (the unit tests: the plugin's sources and the stand-in host
 * alike go through the wrappers) or a loaded plugin DLL (only what the
 * plugin itself calls is counted).
 */
#ifndef VANTIGLAZE_TESTS_GDI_ACCOUNTING_H
#define VANTIGLAZE_TESTS_GDI_ACCOUNTING_H

#include <windows.h>

#include "import_patch.h"

/* Patches the imports of importer (NULL: this executable) and clears every
 * count. One module at a time. */
void startGdiAccounting(HMODULE importer = NULL);

/* Puts the original imports back; the counts stay readable. */
void stopGdiAccounting(void);

/* The kinds of object counted one by one. */
enum GdiKind { GDI_FONT, GDI_PEN, GDI_BRUSH, GDI_DC, GDI_BITMAP, GDI_REGION, GDI_KIND_COUNT };

/* "fonts", "pens", ... */
const char* gdiKindName(int kind);

struct GdiCounts {
    int created;              /* objects made by the creating functions */
    int deleted;              /* of those, deleted again (DeleteObject, DeleteDC) */
    int live;                 /* created - deleted */
    int deletedWhileSelected; /* deleted while still selected into a device context */
    int dcDeletedHoldingOwn;  /* created DC deleted with a created object still selected */
    int createdOf[GDI_KIND_COUNT]; /* created, by GdiKind */
    int deletedOf[GDI_KIND_COUNT]; /* deleted, by GdiKind */
    int regionsGivenToWindows;     /* created regions a window took over (SetWindowRgn) */
    int windowDcsTaken;            /* GetDC, GetWindowDC and BeginPaint */
    int windowDcsGiven;            /* ReleaseDC and EndPaint */
};

GdiCounts gdiCounts(void);

/* How often one creating function (by name, e.g. "CreatePen") was called;
 * "CreateCompatibleDC(NULL)" counts the DCs made compatible with the screen. */
int gdiCallCount(const char* function);

/* Size of the last bitmap made by CreateCompatibleBitmap. */
SIZE lastCompatibleBitmapSize(void);

/* The accounting of one scope: starts on construction, stops on destruction. */
struct ScopedGdiAccounting {
    explicit ScopedGdiAccounting(HMODULE importer = NULL) { startGdiAccounting(importer); }
    ~ScopedGdiAccounting() { stopGdiAccounting(); }
};

#endif
