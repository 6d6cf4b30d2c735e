/* The objects the paints keep. A kept object is compared with what it was
 * made from on every use, which costs a few comparisons; being made anew
 * costs the platform a font match or a bitmap's memory. */
#include "render/kept_objects.h"

#include <string.h>

#include "render/painted_look.h"
#include "render/preview_paint.h"
#include "util/bounded_text.h"

KeptPaintObjects keptPaintObjects;

HFONT keptFont(KeptFont* kept, int height, int weight, const char* face)
{
    if (kept->font && kept->height == height && kept->weight == weight && strcmp(kept->face, face) == 0)
        return kept->font;
    releaseKeptFont(kept);
    kept->font = CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
    kept->height = height;
    kept->weight = weight;
    copyText(kept->face, sizeof kept->face, face);
    return kept->font;
}

HPEN keptPen(KeptPen* kept, COLORREF color)
{
    if (kept->pen && kept->color == color)
        return kept->pen;
    releaseKeptPen(kept);
    kept->pen = CreatePen(PS_SOLID, 1, color);
    kept->color = color;
    return kept->pen;
}

/* A context without its bitmap, or the other way round, is no use: what
 * was made of the pair is freed again, and the next call tries anew. */
HDC keptBitmap(KeptBitmap* kept, HDC reference, int width, int height, bool* fresh)
{
    bool made = false;
    if (kept->dc == NULL || kept->width != width || kept->height != height) {
        releaseKeptBitmap(kept);
        kept->dc = CreateCompatibleDC(NULL);
        kept->bitmap = CreateCompatibleBitmap(reference, width, height);
        if (kept->dc == NULL || kept->bitmap == NULL) {
            releaseKeptBitmap(kept);
        } else {
            kept->previousBitmap = SelectObject(kept->dc, kept->bitmap);
            kept->width = width;
            kept->height = height;
            made = true;
        }
    }
    if (fresh)
        *fresh = made;
    return kept->dc;
}

HRGN keptRegion(KeptRegion* kept)
{
    if (kept->region == NULL)
        kept->region = CreateRectRgn(0, 0, 0, 0);
    return kept->region;
}

void releaseKeptRegion(KeptRegion* kept)
{
    if (kept->region)
        DeleteObject(kept->region);
    kept->region = NULL;
}

void releaseKeptFont(KeptFont* kept)
{
    if (kept->font)
        DeleteObject(kept->font);
    kept->font = NULL;
}

void releaseKeptPen(KeptPen* kept)
{
    if (kept->pen)
        DeleteObject(kept->pen);
    kept->pen = NULL;
}

void releaseKeptBitmap(KeptBitmap* kept)
{
    if (kept->dc && kept->previousBitmap)
        SelectObject(kept->dc, kept->previousBitmap);
    if (kept->dc)
        DeleteDC(kept->dc);
    if (kept->bitmap)
        DeleteObject(kept->bitmap);
    memset(kept, 0, sizeof *kept);
}

void releaseKeptPaintObjects(void)
{
    KeptPaintObjects* kept = &keptPaintObjects;
    releaseKeptFont(&kept->labelFont);
    releaseKeptPen(&kept->glyphPens[0]);
    releaseKeptPen(&kept->glyphPens[1]);
    releaseKeptPen(&kept->pressedPen);
    releaseKeptFont(&kept->panelTextFont);
    releaseKeptFont(&kept->panelNameFont);
    releaseKeptBitmap(&kept->offScreen);
    releaseKeptRegion(&kept->invalidRegion);
    forgetPaintedLook();
}
