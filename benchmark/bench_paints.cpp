/* Paints and loads of the whole window. A paint is compared with the least
 * any paint of a window of its size and shape must do: the platform's empty
 * paint, one fill and one copy of its area. Beneath it, what of it the
 * plugin can change: the paint without the empty paint, the host's painter
 * and the platform's text calls, against those three. A load is compared
 * with one read of the style file's bytes and one paint. */
#include <windows.h>
#include <ctype.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "bench_paint_parts.h"
#include "bench_sections.h"
#include "bench_styles.h"
#include "bench_timing.h"
#include "bench_windows.h"
#include "test_files.h"

/* The medians of one paint's rounds. */
struct PaintFigures {
    double paint;
    double floor; /* a paint of the fill-and-copy window */
    double empty; /* a paint of the empty window */
    double parts[PART_COUNT];
};

/* The plugin's window, the fill-and-copy window and the empty window
 * painted by turns, round after round, with the parts of each of the
 * plugin's paints read from its import wrappers; their own cost is taken
 * off the paint. */
static PaintFigures timePaints(int rounds, HWND window, HWND floorWindow, HWND emptyWindow)
{
    std::vector<double> paint, floor, empty, parts[PART_COUNT];
    for (int round = -WARM_UP_ROUNDS; round < rounds; round++) {
        clearPaintParts();
        double paintMs = timeOnce([&] { paintWindowNow(window); });
        PaintPartTimes partTimes = paintPartTimes();
        double floorMs = timeOnce([&] { paintWindowNow(floorWindow); });
        double emptyMs = timeOnce([&] { paintWindowNow(emptyWindow); });
        if (round < 0)
            continue;
        paint.push_back(paintMs - partTimes.wrappersMs);
        floor.push_back(floorMs);
        empty.push_back(emptyMs);
        for (int part = 0; part < PART_COUNT; part++)
            parts[part].push_back(partTimes.ms[part]);
    }
    PaintFigures figures = {median(paint), median(floor), median(empty), {}};
    for (int part = 0; part < PART_COUNT; part++)
        figures.parts[part] = median(parts[part]);
    return figures;
}

static const char NOT_IMPORTED[] = "the plugin imports none of its calls";

/* The paint's row, and beneath it its parts and the rest: the plugin's own. */
static void addPaintRows(BenchRun* run, const std::string& name, const PaintFigures& figures)
{
    run->rows.push_back(measuredRow(name, UNIT_MS, figures.paint, figures.floor, TARGET_RATIO_AT_MOST, 2));
    run->rows.push_back(partRow("  the empty paint (BeginPaint, EndPaint)", UNIT_MS, figures.empty));
    double others = figures.empty;
    for (int part = 0; part < PART_COUNT; part++) {
        std::string partName = std::string("  ") + paintPartNames[part];
        if (paintPartTimed((PaintPart)part))
            run->rows.push_back(partRow(partName, UNIT_MS, figures.parts[part]));
        else
            run->rows.push_back(unmeasuredRow(partName, NOT_IMPORTED, TARGET_NONE, 0));
        others += figures.parts[part];
    }
    run->rows.push_back(measuredRow("  the plugin's own", UNIT_MS, figures.paint - others, others,
                                    TARGET_WHOLE_RATIO_AT_MOST, 1.25));
}

struct StyleCase {
    const char* name;
    std::string BenchRun::*path;
};

static const StyleCase paintStyles[] = {
    {"sample style", &BenchRun::sampleStyle},
    {"diagonal bevelled bordered", &BenchRun::diagonalStyle},
};

void measurePaints(BenchRun* run)
{
    startPaintParts(run->session.module);
    for (const StyleCase& style : paintStyles) {
        for (int shaded = 0; shaded <= 1; shaded++) {
            if (!startPlugin(&run->session, run->*style.path, shaded != 0))
                continue;
            HWND window = run->session.window;
            HWND floorWindow = makeBenchWindow(window, PAINT_FILL_AND_COPY, 1);
            HWND emptyWindow = makeBenchWindow(window, PAINT_EMPTY, 2);
            PaintFigures figures = timePaints(run->options.rounds, window, floorWindow, emptyWindow);
            destroyBenchWindow(emptyWindow);
            destroyBenchWindow(floorWindow);
            stopPlugin(&run->session);
            addPaintRows(run, std::string("paint, ") + style.name + (shaded ? ", shaded" : ", unshaded"), figures);
        }
    }
    stopPaintParts();
}

/* The file's bytes, once, as any reader must take them. */
static size_t readFileOnce(const std::string& path, std::string* buffer)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    LARGE_INTEGER size;
    DWORD got = 0;
    if (GetFileSizeEx(file, &size)) {
        buffer->resize((size_t)size.QuadPart);
        ReadFile(file, &(*buffer)[0], (DWORD)buffer->size(), &got, NULL);
    }
    CloseHandle(file);
    return got;
}

/* A letter of the style's first comment: a round turns its case, so that
 * the file's bytes change and its values stay. npos when there is none. */
static size_t commentLetterOf(const std::string& text)
{
    for (size_t line = 0; line < text.size();) {
        size_t end = text.find('\n', line);
        if (end == std::string::npos)
            end = text.size();
        for (size_t i = line; text[line] == '!' && i < end; i++)
            if (isalpha((unsigned char)text[i]))
                return i;
        line = end + 1;
    }
    return std::string::npos;
}

/* A load is the shell's reconfigure after the style changed: each round
 * writes the style anew with one byte of a comment changed (untimed), so
 * the host parses it again, as it must any changed file. */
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
    const std::string loadedPath = run->session.folder + "loaded.style";
    for (const LoadCase& load : cases) {
        std::string text;
        size_t letter = readFileBytes(*load.path, &text) ? commentLetterOf(text) : std::string::npos;
        if (letter == std::string::npos || !writeStyleFile(loadedPath, text)) {
            fprintf(stderr, "bench: no style with a comment to change at %s\n", load.path->c_str());
            continue;
        }
        if (!startPlugin(&run->session, loadedPath, false))
            continue;
        HWND window = run->session.window;
        std::string bytes;
        TimedPair pair = timePreparedPair(run->options.slowRounds,
                                          [&] {
                                              text[letter] ^= 0x20; /* the other letter case */
                                              writeStyleFile(loadedPath, text);
                                          },
                                          [&] { reconfigureFromHost(window); },
                                          [&] {
                                              readFileOnce(loadedPath, &bytes);
                                              paintWindowNow(window);
                                          });
        run->rows.push_back(measuredRow(load.name, UNIT_MS, pair.task, pair.floor, load.target, 5));
        stopPlugin(&run->session);
    }
}
