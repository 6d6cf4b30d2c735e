/* The benchmark: what a paint, a load and an edit of the preview cost, each
 * against the least any program must do for the same result, what the
 * stand-in host's painter costs against a fill, what a peer's live preview
 * costs against our edit, and what the plugin holds in memory.
 *
 *   Blackbox.exe [--rounds N] [--edits N] [--peer-ms MS]
 *
 * Start reading at main(). It prints one table; the last line says whether
 * every target was met. ./bench builds this, measures the peer and runs it
 * for both architectures. Not a test: nothing here asserts a time. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "bench_sections.h"
#include "bench_styles.h"
#include "host_core.h"
#include "test_files.h"

enum { LARGE_STYLE_LINES = 5000, DEFAULT_ROUNDS = 300, DEFAULT_MEMORY_EDITS = 10000 };

static const char USAGE[] =
    "usage: Blackbox.exe [--rounds N] [--edits N] [--peer-ms MS]\n"
    "  --rounds N    rounds of each paint and edit figure (default 300; loads and\n"
    "                the painter take a fifth of them, at least 3, the largest\n"
    "                style a twentieth of those, at least 1)\n"
    "  --edits N     edits before the last memory figure (default 10000)\n"
    "  --peer-ms MS  the peer's edit, as ./bench measures it\n";

static bool parseOptions(int argc, char** argv, BenchOptions* options)
{
    options->rounds = DEFAULT_ROUNDS;
    options->memoryEdits = DEFAULT_MEMORY_EDITS;
    options->peerEditMs = 0;
    for (int i = 1; i < argc; i++) {
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        if (strcmp(argv[i - 1], "--rounds") == 0)
            options->rounds = atoi(value);
        else if (strcmp(argv[i - 1], "--edits") == 0)
            options->memoryEdits = atoi(value);
        else if (strcmp(argv[i - 1], "--peer-ms") == 0)
            options->peerEditMs = atof(value);
        else
            return false;
    }
    options->slowRounds = options->rounds / 5 < 3 ? 3 : options->rounds / 5;
    return options->rounds > 0 && options->memoryEdits > 0;
}

static bool writeGeneratedStyles(BenchRun* run, const std::string& folder)
{
    run->diagonalStyle = folder + "diagonal.style";
    run->largeStyle = folder + "large.style";
    run->largeStyleLines = LARGE_STYLE_LINES;
    return writeStyleFile(run->diagonalStyle, diagonalStyleText()) &&
           writeStyleFile(run->largeStyle, largeStyleText(LARGE_STYLE_LINES));
}

static std::string tableTitle(const BenchOptions& options)
{
    char title[1024];
    snprintf(title, sizeof title,
             "Vantiglaze benchmark, %s: medians of %d rounds (loads and painter %d)\n"
             "floors: paint = the empty paint of a window of its size and shape, one fill and one copy\n"
             "of its area; beneath it, from the same paints: the empty paint, the time inside the host's\n"
             "painter and the platform's text calls, and the plugin's own (the rest), compared as the\n"
             "paint over those three; load = one read of the file's bytes and one paint (the 3 MiB style:\n"
             "the 1 MiB one, by turns with it), beneath it the time inside the host's configuration reads\n"
             "and the rest; edit = one paint of the whole window; painter (the stand-in's, no targets) =\n"
             "one solid fill of the rectangle; peer = our edit (the broadcast, else the key), its limit the\n"
             "peer over the empty paint; memory and GDI objects = the host alone, then the first edit",
             sizeof(void*) == 8 ? "x86_64" : "i686", options.rounds, options.slowRounds);
    return title;
}

int main(int argc, char** argv)
{
    BenchRun run = {};
    if (!parseOptions(argc, argv, &run.options)) {
        fprintf(stderr, "%s", USAGE);
        return 2;
    }
    hostInit();
    double hostAloneMb = peakWorkingSetMb();
    std::string folder = makeTempFolder("bench");
    run.sampleStyle = SAMPLE_STYLE_PATH;
    if (!loadPluginSession(&run.session, folder))
        return 1;
    measureMemory(&run, hostAloneMb);
    if (!writeGeneratedStyles(&run, folder)) {
        fprintf(stderr, "bench: cannot write styles into %s\n", folder.c_str());
        return 1;
    }
    measurePaints(&run);
    measureLoads(&run);
    measureEdits(&run);
    measureFollowTick(&run);
    addPeerRow(&run);
    measurePainter(&run);
    unloadPluginSession(&run.session);
    removeFolder(folder);
    run.rows.insert(run.rows.end(), run.memoryRows.begin(), run.memoryRows.end());
    printTable(tableTitle(run.options), run.rows);
    return 0;
}
