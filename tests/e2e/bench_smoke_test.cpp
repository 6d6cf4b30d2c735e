/* The benchmark program runs to its end with a few rounds and prints its
 * whole table. No time is checked: the benchmark is not a test. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_process.h"
#include "test_files.h"

namespace {

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/* What a row may end with: a verdict, no target, or why it has no figure. */
bool endsWithAResult(const std::string& row)
{
    const char* const results[] = {"  met", "  MISSED", "  -", "  the edit shows nothing", "  no peer measured (./bench does)"};
    for (const char* result : results)
        if (endsWith(row, result))
            return true;
    return false;
}

} // namespace

TEST(Benchmark, AFewRoundsPrintEveryRowAndTheTargetsLine)
{
    std::string folder = makeTempFolder("bench");
    HostRun run = runProgram(BENCH_EXE_PATH, folder, {"--rounds", "2", "--edits", "20"});
    removeFolder(folder);
    ASSERT_EQ(0u, run.exitCode) << run.err;
    std::vector<std::string> lines = outputLines(run.out);
    ASSERT_FALSE(lines.empty()) << run.err;

    size_t header = 0;
    while (header < lines.size() && !startsWith(lines[header], "measurement "))
        header++;
    ASSERT_LT(header, lines.size()) << "no header line in:\n" << run.out;
    const struct {
        const char* prefix;
        int count;
    } sections[] = {{"paint, ", 4}, {"load, ", 2}, {"edit, ", 2}, {"follow, ", 1}, {"peer, ", 1}, {"painter, ", 18}, {"memory, ", 2}};
    for (const auto& section : sections) {
        int found = 0;
        for (size_t i = header + 1; i + 1 < lines.size(); i++)
            if (startsWith(lines[i], section.prefix)) {
                found++;
                EXPECT_TRUE(endsWithAResult(lines[i])) << "row without a result: " << lines[i];
                /* Both edits change what the window shows, so each has a figure. */
                EXPECT_FALSE(endsWith(lines[i], "  the edit shows nothing")) << lines[i];
            }
        EXPECT_EQ(section.count, found) << section.prefix << " rows in:\n" << run.out;
    }
    const std::string& last = lines.back();
    EXPECT_TRUE(startsWith(last, "targets: all met") || startsWith(last, "targets: all measured met") ||
                startsWith(last, "targets missed: "))
        << "last line: " << last;
}
