/* Paints and loads of the whole window, against what any paint of it must
 * at least do: fill its area once and copy a bitmap of its size to it; and
 * for a load, read the style file's bytes once besides. */
#include <windows.h>
#include <stdio.h>

#include <string>

#include "bench_sections.h"
#include "bench_timing.h"

/* The window's floor: a window-sized bitmap made once, filled and copied
 * to the window in every round. */
struct PaintFloor {
    HWND window;
    HDC windowDc;
    HDC memory;
    HBITMAP bitmap;
    // The bitmap the memory DC was created with, kept so that freePaintFloor can put it back.
    HGDIOBJ previous;
    HBRUSH brush;
    // GetClientRect sets left and top to 0, so right and bottom serve directly as width and
    // height.
    RECT area;
};

static void makePaintFloor(PaintFloor* floor, HWND window)
{
    floor->window = window;
    GetClientRect(window, &floor->area);
    floor->windowDc = GetDC(window);
    floor->memory = CreateCompatibleDC(NULL);
    // Made compatible with the window's DC, since a new memory DC holds a monochrome bitmap and
    // one compatible with it would be monochrome too.
    floor->bitmap = CreateCompatibleBitmap(floor->windowDc, floor->area.right, floor->area.bottom);
    floor->previous = SelectObject(floor->memory, floor->bitmap);
    floor->brush = CreateSolidBrush(RGB(90, 112, 150));
}

// Creates no GDI objects, so a timed round holds only the fill and the copy.
static void runPaintFloor(const PaintFloor* floor)
{
    FillRect(floor->memory, &floor->area, floor->brush);
    BitBlt(floor->windowDc, 0, 0, floor->area.right, floor->area.bottom, floor->memory, 0, 0, SRCCOPY);
}

static void freePaintFloor(PaintFloor* floor)
{
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(floor->memory, floor->previous);
    DeleteObject(floor->bitmap);
    DeleteObject(floor->brush);
    DeleteDC(floor->memory);
    ReleaseDC(floor->window, floor->windowDc);
}

struct StyleCase {
    const char* name;
    // A pointer to member lets this static table name a path before any BenchRun exists;
    // run->*style.path reads it later.
    std::string BenchRun::*path;
};

static const StyleCase paintStyles[] = {
    {"sample style", &BenchRun::sampleStyle},
    {"diagonal bevelled bordered", &BenchRun::diagonalStyle},
};

void measurePaints(BenchRun* run)
{
    for (const StyleCase& style : paintStyles) {
        for (int shaded = 0; shaded <= 1; shaded++) {
            // A case that fails to start adds no row, and the next one is still tried.
            if (!startPlugin(&run->session, run->*style.path, shaded != 0))
                continue;
            HWND window = run->session.window;
            PaintFloor floor;
            // Made anew for each case, because its size and DC come from that case's window.
            makePaintFloor(&floor, window);
            TimedPair pair = timePair(run->options.rounds, [&] { paintWindowNow(window); },
                                      [&] { runPaintFloor(&floor); });
            // Freed before stopPlugin, while the window that owns the DC is still in use.
            freePaintFloor(&floor);
            std::string name = std::string("paint, ") + style.name + (shaded ? ", shaded" : ", unshaded");
            run->rows.push_back(measuredRow(name, UNIT_MS, pair.task, pair.floor, TARGET_RATIO_AT_MOST, 2));
            stopPlugin(&run->session);
        }
    }
}

/* The file's bytes, once, as any reader must take them. */
static size_t readFileOnce(const std::string& path, std::string* buffer)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    LARGE_INTEGER size;
    // Stays 0 when the size query fails, so the caller then gets 0, as for a file that does not
    // open.
    DWORD got = 0;
    if (GetFileSizeEx(file, &size)) {
        // The caller keeps the buffer between rounds, so once it has grown, an unchanged file
        // needs no new allocation here.
        buffer->resize((size_t)size.QuadPart);
        ReadFile(file, &(*buffer)[0], (DWORD)buffer->size(), &got, NULL);
    }
    CloseHandle(file);
    return got;
}

void measureLoads(BenchRun* run)
{
    char largeName[64];
    snprintf(largeName, sizeof largeName, "load, %d-line style", run->largeStyleLines);
    struct LoadCase {
        std::string name;
        const std::string* path;
        TargetKind target;
    } cases[] = {
        {"load, sample style", &run->sampleStyle, TARGET_NONE},
        {largeName, &run->largeStyle, TARGET_RATIO_AT_MOST},
    };
    for (const LoadCase& load : cases) {
        if (!startPlugin(&run->session, *load.path, false))
            continue;
        HWND window = run->session.window;
        std::string bytes;
        // Loads use slowRounds, a fifth of the paint rounds but at least 3: 300 gives 60, 10 gives
        // 3.
        TimedPair pair = timePair(run->options.slowRounds, [&] { reconfigureFromHost(window); },
                                  [&] {
                                      readFileOnce(*load.path, &bytes);
                                      paintWindowNow(window);
                                  });
        const std::string& name = load.name;
        run->rows.push_back(measuredRow(name, UNIT_MS, pair.task, pair.floor, load.target, 5));
        stopPlugin(&run->session);
    }
}
