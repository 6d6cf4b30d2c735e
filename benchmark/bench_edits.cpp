/* The edits a user repeats while holding a key or choosing colours: a
 * broadcast from a menu item and a single key, each on the selected focused
 * label, each timed up to the end of the paint that shows it. */
#include <windows.h>
#include <psapi.h>
#include <stdio.h>

#include "bench_sections.h"
#include "bench_timing.h"
#include "bench_windows.h"
#include "gdi_accounting.h"
#include "host_core.h"
#include "host_log.h"

/* Left of the middle, a few pixels down: inside the focused label of every
 * style the benchmark loads. */
static void selectFocusedLabel(HWND window)
{
    RECT rect;
    GetClientRect(window, &rect);
    clickWindow(window, rect.right / 2, 8);
}

static void selectLabelAndRed(HWND window)
{
    selectFocusedLabel(window);
    SendMessageA(window, WM_CHAR, 'r', 0);
    finishPainting(window);
}

/* Two colours by turns, so that every edit changes the label. */
static void broadcastColor(HWND window, int serial)
{
    hostBroadcast(serial % 2 ? "@Vantiglaze SetColor1 #ff8000" : "@Vantiglaze SetColor1 #0080ff");
    hostLogClear(); /* the stand-in's record of broadcasts is not the plugin's memory */
    finishPainting(window);
}

static void pressPlus(HWND window, int serial)
{
    SendMessageA(window, WM_CHAR, '+', 0);
    finishPainting(window);
}

/* The note of a row whose edit left the window as it was: a fault of the
 * plugin, which the smoke test catches. */
static const char EDIT_SHOWS_NOTHING[] = "the edit shows nothing";

const EditKind editKinds[2] = {
    {"broadcast \"SetColor1\"", selectFocusedLabel, broadcastColor},
    {"key \"+\"", selectLabelAndRed, pressPlus},
};

bool editShows(const EditKind* kind, HWND window)
{
    kind->prepare(window);
    uint64_t before = windowPixelHash(window);
    kind->edit(window, 0);
    return windowPixelHash(window) != before;
}

double peakWorkingSetMb(void)
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return (double)counters.PeakWorkingSetSize / (1024.0 * 1024.0);
}

/* Each edit by turns with its floor, a paint, and with the empty paint of a
 * window of the same size and shape, for the peer's limit: so that the
 * limit and our edit come from the same moments. */
void measureEdits(BenchRun* run)
{
    if (!startPlugin(&run->session, run->sampleStyle, false))
        return;
    HWND window = run->session.window;
    HWND emptyWindow = makeBenchWindow(window, PAINT_EMPTY, 2);
    for (const EditKind& kind : editKinds) {
        std::string name = std::string("edit, ") + kind.name;
        if (!editShows(&kind, window)) {
            run->rows.push_back(unmeasuredRow(name, EDIT_SHOWS_NOTHING, TARGET_RATIO_AT_MOST, 1.0));
            continue;
        }
        int serial = 1;
        std::array<double, 3> medians = timePreparedTurns(
            run->options.rounds, [] {}, [&] { kind.edit(window, serial++); }, [&] { paintWindowNow(window); },
            [&] { paintWindowNow(emptyWindow); });
        run->rows.push_back(measuredRow(name, UNIT_MS, medians[0], medians[1], TARGET_RATIO_AT_MOST, 1.0));
        if (run->editMs <= 0) { /* the broadcast, or the key if the broadcast showed nothing */
            run->editMs = medians[0];
            run->editEmptyPaintMs = medians[2];
        }
    }
    destroyBenchWindow(emptyWindow);
    stopPlugin(&run->session);
}

/* The most our ratio could be is the limit: the peer's reload over the
 * least any repaint of our window costs, its empty paint, taken with our
 * edit. The target is half of it, so it is known only with both figures. */
void addPeerRow(BenchRun* run)
{
    const char* name = "peer, Openbox theme reload";
    double peerMs = run->options.peerEditMs;
    if (peerMs <= 0) {
        run->rows.push_back(unmeasuredRow(name, "no peer measured (./bench does)", TARGET_RATIO_AT_LEAST, 0));
        return;
    }
    if (run->editMs <= 0) {
        run->rows.push_back(unmeasuredRow(name, EDIT_SHOWS_NOTHING, TARGET_RATIO_AT_LEAST, 0));
        return;
    }
    double limit = peerMs / run->editEmptyPaintMs;
    BenchRow row = measuredRow(name, UNIT_MS, peerMs, run->editMs, TARGET_RATIO_AT_LEAST, limit / 2);
    row.note = "limit " + ratioText(limit);
    run->rows.push_back(row);
}

/* The first edit kind that shows, or NULL. */
static const EditKind* workingEdit(HWND window)
{
    for (const EditKind& kind : editKinds)
        if (editShows(&kind, window))
            return &kind;
    return NULL;
}

/* The GDI objects the plugin holds: those it made and has not deleted,
 * counted by wrappers in its import slots (the platform's own count is 0
 * under Wine), less the regions its window took over. */
static double heldGdiObjects(void)
{
    GdiCounts counts = gdiCounts();
    return counts.live - counts.regionsGivenToWindows;
}

void measureMemory(BenchRun* run, double hostAloneMb)
{
    startGdiAccounting(run->session.module);
    if (!startPlugin(&run->session, run->sampleStyle, false)) {
        stopGdiAccounting();
        return;
    }
    HWND window = run->session.window;
    for (int i = 0; i < 10; i++)
        paintWindowNow(window);
    run->memoryRows.push_back(measuredRow("memory, plugin running", UNIT_MB,
                                          peakWorkingSetMb(), hostAloneMb, TARGET_NONE, 0));
    char memoryName[96], objectsName[96];
    snprintf(memoryName, sizeof memoryName, "memory, after %d edits", run->options.memoryEdits);
    snprintf(objectsName, sizeof objectsName, "memory, GDI objects after %d edits", run->options.memoryEdits);
    const EditKind* kind = workingEdit(window);
    if (kind == NULL) {
        run->memoryRows.push_back(unmeasuredRow(memoryName, EDIT_SHOWS_NOTHING, TARGET_EXCESS_AT_MOST, 1));
        run->memoryRows.push_back(unmeasuredRow(objectsName, EDIT_SHOWS_NOTHING, TARGET_EXCESS_AT_MOST, 0));
    } else {
        double afterFirst = peakWorkingSetMb();
        double objectsAfterFirst = heldGdiObjects();
        for (int serial = 1; serial < run->options.memoryEdits; serial++)
            kind->edit(window, serial);
        run->memoryRows.push_back(measuredRow(memoryName, UNIT_MB, peakWorkingSetMb(), afterFirst,
                                              TARGET_EXCESS_AT_MOST, 1));
        BenchRow objects = measuredRow(objectsName, UNIT_OBJECTS, heldGdiObjects(), objectsAfterFirst,
                                       TARGET_EXCESS_AT_MOST, 0);
        run->memoryRows.push_back(objects);
    }
    stopPlugin(&run->session);
    stopGdiAccounting();
}
