/* The stand-in host's painter over a large rectangle, every texture plain
 * and with a bevel over interlacing, against a solid fill of the same
 * rectangle in the same bitmap: a device bitmap, as the plugin paints into.
 * A painter cannot write into one, so the pixels it works out are handed
 * over; that share is measured alone first. Shown without targets: the
 * painter is the stand-in's, in the real shell the shell's, and no user
 * waits for it over such a rectangle. */
#include <windows.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "bench_sections.h"
#include "bench_timing.h"
#include "host/host_api.h"
#include "host_screenshot.h"
#include "style/element_style.h"

enum { PAINTER_SIDE = 1000 };

struct PainterCase {
    const char* suffix;
    bool interlaced;
    int bevelStyle; /* 0 flat, 1 raised */
};

static const PainterCase painterCases[] = {
    {"", false, 0},
    {", bevel, interlaced", true, 1},
};

/* The row names, by texture value (the benchmark links no style words). */
static const char* const textureNames[] = {"Horizontal", "Vertical",  "Diagonal", "CrossDiagonal", "PipeCross",
                                           "Elliptic",   "Rectangle", "Pyramid",  "Solid"};
static_assert(dimof(textureNames) == TEXTURE_SOLID + 1, "a name for every texture the painter draws");

/* The rectangle's pixels, worked out beforehand, copied into the bitmap. */
static BenchRow handOverRow(const BenchRun* run, HDC memory, HBRUSH brush, const RECT& area)
{
    std::vector<uint32_t> pixels((size_t)PAINTER_SIDE * PAINTER_SIDE, 0x5a7096);
    BITMAPINFO info = hostTopDownDibInfo(PAINTER_SIDE, PAINTER_SIDE);
    TimedPair pair = timePair(run->options.slowRounds,
                              [&] {
                                  StretchDIBits(memory, 0, 0, PAINTER_SIDE, PAINTER_SIDE, 0, 0, PAINTER_SIDE,
                                                PAINTER_SIDE, pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
                              },
                              [&] { FillRect(memory, &area, brush); });
    return measuredRow("painter's hand-over alone (StretchDIBits)", UNIT_MS, pair.task, pair.floor, TARGET_NONE, 0);
}

void measurePainter(BenchRun* run)
{
    HDC screen = GetDC(NULL);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, PAINTER_SIDE, PAINTER_SIDE);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    HBRUSH brush = CreateSolidBrush(RGB(90, 112, 150));
    RECT area = {0, 0, PAINTER_SIDE, PAINTER_SIDE};
    run->rows.push_back(handOverRow(run, memory, brush, area));
    for (int texture = TEXTURE_HORIZONTAL; texture <= TEXTURE_SOLID; texture++) {
        for (const PainterCase& variant : painterCases) {
            TimedPair pair = timePair(run->options.slowRounds,
                                      [&] {
                                          MakeGradient(memory, area, texture, RGB(224, 122, 60), RGB(36, 48, 74),
                                                       variant.interlaced, variant.bevelStyle, 1, 1,
                                                       RGB(0, 0, 0), 0);
                                      },
                                      [&] { FillRect(memory, &area, brush); });
            std::string name = std::string("painter, ") + textureNames[texture] + variant.suffix;
            run->rows.push_back(measuredRow(name, UNIT_MS, pair.task, pair.floor, TARGET_NONE, 0));
        }
    }
    DeleteObject(brush);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(NULL, screen);
}
