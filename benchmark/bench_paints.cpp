/* Paints of the whole window. A paint is compared with the least any paint
 * of a window of its size and shape must do: the platform's empty paint,
 * one fill and one copy of its area. Beneath it, what of it the plugin can
 * change: the paint without the empty paint, the host's painter and the
 * platform's text calls, against those three. */
#include <windows.h>

#include <string>
#include <vector>

#include "bench_paint_parts.h"
#include "bench_sections.h"
#include "bench_styles.h"
#include "bench_timing.h"
#include "bench_windows.h"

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
    run->rows.push_back(measuredRow(name, UNIT_MS, figures.paint, figures.floor, TARGET_RATIO_AT_MOST, 1.5));
    run->rows.push_back(partRow("  the empty paint (BeginPaint, EndPaint)", UNIT_MS, figures.empty));
    double others = figures.empty;
    for (int part : {PART_PAINTER, PART_TEXT}) {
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
