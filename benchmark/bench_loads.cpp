/* Loads of a style: the shell's reconfigure after the file changed, up to
 * the end of the paint that shows it, compared with one read of the file's
 * bytes and one paint. Beneath each, whose the time is: inside the host's
 * configuration reads (the stand-in's reader; in the real shell the
 * shell's, which is not ours to change) and the rest, the plugin's own
 * reading, layout and paint. Styles of 1 and 3 MiB are loaded by turns, so
 * that the larger one's cost against the smaller one's says whether the
 * cost grows with the file alone; one of the largest size the host reads
 * says what a style of any size costs. */
#include <windows.h>
#include <ctype.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "bench_paint_parts.h"
#include "bench_sections.h"
#include "bench_styles.h"
#include "bench_timing.h"
#include "host_config.h"
#include "host_core.h"
#include "test_files.h"

enum {
    MIB = 1024 * 1024,
    LARGEST_LOAD_MS = 5000, /* "in seconds": a style of the largest size */
    LARGEST_WARM_UP_ROUNDS = 1,
    RATIO_ROUNDS_PER_LARGEST = 20 /* the largest takes a twentieth of the slow rounds, at least one */
};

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

/* A style the loads read, written anew before each round with its letter
 * turned, so that the host must parse it again, as it must any changed file. */
struct LoadedStyle {
    std::string name; /* of the row */
    std::string text;
    size_t letter;
    std::string path;
};

static bool prepareStyle(LoadedStyle* style, const std::string& name, const std::string& text,
                         const std::string& path)
{
    style->name = name;
    style->text = text;
    style->letter = commentLetterOf(text);
    style->path = path;
    if (style->letter == std::string::npos || !writeStyleFile(path, text)) {
        fprintf(stderr, "bench: no style with a comment to change at %s\n", path.c_str());
        return false;
    }
    return true;
}

static void changeStyle(LoadedStyle* style)
{
    style->text[style->letter] ^= 0x20; /* the other letter case */
    writeStyleFile(style->path, style->text);
}

/* The medians of one style's loads. */
struct LoadFigures {
    double load;
    double floor;
    double reads; /* inside the host's configuration reads */
};

/* Rounds of the styles' loads by turns, each load followed by its floor;
 * the host's style is each one in turn, as when the user picks another. */
static std::vector<LoadFigures> timeLoads(HWND window, std::vector<LoadedStyle>& styles, int rounds, int warmUps)
{
    size_t count = styles.size();
    std::vector<std::vector<double>> loads(count), floors(count), reads(count);
    std::string bytes;
    for (int round = -warmUps; round < rounds; round++) {
        for (LoadedStyle& style : styles)
            changeStyle(&style);
        for (size_t i = 0; i < count; i++) {
            hostSetStylePath(styles[i].path.c_str());
            clearPaintParts();
            double loadMs = timeOnce([&] { reconfigureFromHost(window); });
            PaintPartTimes parts = paintPartTimes();
            double floorMs = timeOnce([&] {
                readFileOnce(styles[i].path, &bytes);
                paintWindowNow(window);
            });
            if (round < 0)
                continue;
            loads[i].push_back(loadMs - parts.wrappersMs);
            reads[i].push_back(parts.ms[PART_CONFIG_READS]);
            floors[i].push_back(floorMs);
        }
    }
    std::vector<LoadFigures> figures;
    for (size_t i = 0; i < count; i++)
        figures.push_back(LoadFigures{median(loads[i]), median(floors[i]), median(reads[i])});
    return figures;
}

static void addLoadRows(BenchRun* run, BenchRow row, const LoadFigures& figures)
{
    run->rows.push_back(row);
    run->rows.push_back(partRow("  inside the host's configuration reads", UNIT_MS, figures.reads));
    run->rows.push_back(partRow("  the rest: the plugin's reading, layout and paint", UNIT_MS,
                                figures.load - figures.reads));
}

static BenchRow loadRow(const LoadedStyle& style, const LoadFigures& figures, double floor, TargetKind target,
                        double limit)
{
    return measuredRow(style.name, UNIT_MS, figures.load, floor, target, limit);
}

/* Loads the styles by turns on the plugin started on the first, and frees
 * what the host kept of them afterwards. */
static bool loadByTurns(BenchRun* run, std::vector<LoadedStyle>& styles, int rounds, int warmUps,
                        std::vector<LoadFigures>* figures)
{
    if (!startPlugin(&run->session, styles[0].path, false))
        return false;
    *figures = timeLoads(run->session.window, styles, rounds, warmUps);
    stopPlugin(&run->session);
    for (const LoadedStyle& style : styles)
        hostForgetConfigFile(style.path.c_str());
    return true;
}

static void measureSmallLoads(BenchRun* run)
{
    char largeName[64];
    snprintf(largeName, sizeof largeName, "load, %d-line style", run->largeStyleLines);
    const struct {
        const char* name;
        const std::string* source;
        TargetKind target;
    } cases[] = {
        {"load, sample style", &run->sampleStyle, TARGET_NONE},
        {largeName, &run->largeStyle, TARGET_RATIO_AT_MOST},
    };
    for (const auto& load : cases) {
        std::string text;
        std::vector<LoadedStyle> styles(1);
        std::vector<LoadFigures> figures;
        if (!readFileBytes(*load.source, &text) ||
            !prepareStyle(&styles[0], load.name, text, run->session.folder + "loaded.style") ||
            !loadByTurns(run, styles, run->options.slowRounds, WARM_UP_ROUNDS, &figures))
            continue;
        addLoadRows(run, loadRow(styles[0], figures[0], figures[0].floor, load.target, 5), figures[0]);
    }
}

/* The 3 MiB style against the 1 MiB one: three times the bytes, at most
 * three times the cost. */
static void measureGrowth(BenchRun* run)
{
    std::vector<LoadedStyle> styles(2);
    std::vector<LoadFigures> figures;
    if (!prepareStyle(&styles[0], "load, 1 MiB style", styleTextOfSize(MIB), run->session.folder + "1mib.style") ||
        !prepareStyle(&styles[1], "load, 3 MiB style", styleTextOfSize(3 * MIB), run->session.folder + "3mib.style") ||
        !loadByTurns(run, styles, run->options.slowRounds, WARM_UP_ROUNDS, &figures))
        return;
    addLoadRows(run, loadRow(styles[0], figures[0], figures[0].floor, TARGET_NONE, 0), figures[0]);
    addLoadRows(run, loadRow(styles[1], figures[1], figures[0].load, TARGET_RATIO_AT_MOST, 3), figures[1]);
}

/* As large as the host reads a configuration file: loaded in seconds. */
static void measureLargest(BenchRun* run)
{
    int rounds = run->options.slowRounds / RATIO_ROUNDS_PER_LARGEST;
    std::vector<LoadedStyle> styles(1);
    std::vector<LoadFigures> figures;
    char name[96];
    snprintf(name, sizeof name, "load, %d MiB style (the largest the host reads)", HOST_MAX_CONFIG_FILE_BYTES / MIB);
    if (!prepareStyle(&styles[0], name, styleTextOfSize(HOST_MAX_CONFIG_FILE_BYTES),
                      run->session.folder + "largest.style") ||
        !loadByTurns(run, styles, rounds < 1 ? 1 : rounds, LARGEST_WARM_UP_ROUNDS, &figures))
        return;
    addLoadRows(run, loadRow(styles[0], figures[0], figures[0].floor, TARGET_AT_MOST, LARGEST_LOAD_MS), figures[0]);
    DeleteFileA(styles[0].path.c_str());
}

void measureLoads(BenchRun* run)
{
    startPaintParts(run->session.module);
    measureSmallLoads(run);
    measureGrowth(run);
    measureLargest(run);
    stopPaintParts();
}
