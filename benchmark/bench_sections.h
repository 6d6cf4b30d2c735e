/* The sections of the benchmark, each adding its rows to the table. Start
 * reading at main() in bench_main.cpp. */
#ifndef BENCH_SECTIONS_H
#define BENCH_SECTIONS_H

#include <string>
#include <vector>

#include "bench_session.h"
#include "bench_table.h"

struct BenchOptions {
    int rounds;        /* rounds of every quick figure (paint, edit) */
    int slowRounds;    /* rounds of the slower ones (load, painter) */
    int memoryEdits;   /* edits before the last memory figure */
    double peerEditMs; /* the peer's edit, measured by ./bench; 0 when not given */
};

struct BenchRun {
    BenchOptions options;
    PluginSession session;
    std::string sampleStyle;   /* the sample style of the repository */
    std::string diagonalStyle; /* written by the run */
    std::string largeStyle;
    int largeStyleLines;
    double editMs;           /* our first measurable edit, for the peer's row; 0 when none is */
    double editEmptyPaintMs; /* the empty paint of its window's size and shape, by turns with it */
    std::vector<BenchRow> rows;
    std::vector<BenchRow> memoryRows; /* measured first, shown last */
};

/* The host's peak working set so far, in megabytes. */
double peakWorkingSetMb(void);

/* Memory first, before anything else raises the peak: the plugin running
 * against the host alone, and many edits against the first. */
void measureMemory(BenchRun* run, double hostAloneMb);

void measurePaints(BenchRun* run);
void measureLoads(BenchRun* run);
void measureEdits(BenchRun* run);
void addPeerRow(BenchRun* run);
void measurePainter(BenchRun* run);
void measureFollowTick(BenchRun* run);

/* The edits measured: each prepares the window once (selects an element),
 * then changes what it shows with every call. */
struct EditKind {
    const char* name;
    void (*prepare)(HWND window);
    void (*edit)(HWND window, int serial);
};

extern const EditKind editKinds[2];

/* Prepares the edit and tells whether it changes what the window shows. */
bool editShows(const EditKind* kind, HWND window);

#endif
