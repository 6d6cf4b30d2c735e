/* Counting the GDI objects a piece of painting creates and frees.
 *
 * Wine's GetGuiResources always answers 0, so the test program's own import
 * table is patched instead: the creating functions, DeleteObject, DeleteDC and
 * SelectObject of gdi32 are replaced by wrappers that keep the set of objects
 * created and not yet deleted. Everything in this executable that calls gdi32
 * (the plugin's sources and the stand-in host alike) goes through them while
 * accounting runs.
 */
#ifndef VANTIGLAZE_TESTS_GDI_ACCOUNTING_H
#define VANTIGLAZE_TESTS_GDI_ACCOUNTING_H

#include <windows.h>

/* Replaces this executable's import of module!function (module name case
 * ignored) and returns the previous address, or NULL when nothing imports it. */
void* replaceImport(const char* module, const char* function, void* replacement);

/* Patches the gdi32 imports and clears every count. */
void startGdiAccounting(void);

/* Puts the original imports back; the counts stay readable. */
void stopGdiAccounting(void);

struct GdiCounts {
    int created;              /* objects made by the creating functions */
    int deleted;              /* of those, deleted again (DeleteObject, DeleteDC) */
    int live;                 /* created - deleted */
    int deletedWhileSelected; /* deleted while still selected into a device context */
    int dcDeletedHoldingOwn;  /* created DC deleted with a created object still selected */
};

GdiCounts gdiCounts(void);

/* How often one creating function (by name, e.g. "CreatePen") was called;
 * "CreateCompatibleDC(NULL)" counts the DCs made compatible with the screen. */
int gdiCallCount(const char* function);

/* Size of the last bitmap made by CreateCompatibleBitmap. */
SIZE lastCompatibleBitmapSize(void);

/* The accounting of one scope: starts on construction, stops on destruction. */
struct ScopedGdiAccounting {
    ScopedGdiAccounting() { startGdiAccounting(); }
    ~ScopedGdiAccounting() { stopGdiAccounting(); }
};

#endif
