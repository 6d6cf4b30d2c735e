/* The benchmark program runs to its end with a few rounds and prints its
 * whole table. No time is checked: the benchmark is not a test. What is
 * checked is that every row has what it says it has: the parts of each
 * paint come from the paint's own calls and add up to it, and the peer's
 * target is half the limit it shows. */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <regex>
#include <string>
#include <vector>

#include "host_process.h"
#include "test_files.h"

namespace {

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

/* A row of the table, split into its columns; "-" where there is no figure. */
struct TableRow {
    std::string line;
    std::string name;
    std::string median, floor, ratio, target;
    std::string result; /* a verdict, "-", or why there is no figure */
};

bool parseRow(const std::string& line, TableRow* row)
{
    static const std::regex columns(
        "^(.*?) +(-|-?[0-9.]+ (?:ms|MB|objects)) +(-|-?[0-9.]+ (?:ms|MB|objects)) +"
        "(-|-?[0-9.]+x|[+-][0-9.]+ (?:MB|objects)) +"
        "(-|[<>]= [+]?[0-9.]+(?:x| MB| objects| s))  (.+)$");
    std::smatch match;
    if (!std::regex_match(line, match, columns))
        return false;
    *row = TableRow{line, match[1], match[2], match[3], match[4], match[5], match[6]};
    return true;
}

/* The number in a column ("1.25 ms", "-0.01 ms", "2.74x", "<= 1.25x"). */
double figureOf(const std::string& column)
{
    size_t start = column.find_first_of("-0123456789");
    return start == std::string::npos ? 0 : atof(column.c_str() + start);
}

bool hasFigure(const std::string& column)
{
    return column != "-";
}

/* What a row may end with: a verdict, no target, or why it has no figure. */
bool isResult(const std::string& result)
{
    static const std::regex results("^(met|MISSED)( \\(limit [0-9.]+x\\))?$|^-$");
    return std::regex_match(result, results);
}

struct BenchTable {
    std::vector<TableRow> rows;
    std::string lastLine;
};

/* A few rounds of the benchmark, with a peer figure as ./bench passes it. */
BenchTable runBenchmark(void)
{
    BenchTable table;
    std::string folder = makeTempFolder("bench");
    HostRun run = runProgram(BENCH_EXE_PATH, folder, {"--rounds", "2", "--edits", "20", "--peer-ms", "40"});
    removeFolder(folder);
    EXPECT_EQ(0u, run.exitCode) << run.err;
    std::vector<std::string> lines = outputLines(run.out);
    size_t header = 0;
    while (header < lines.size() && !startsWith(lines[header], "measurement "))
        header++;
    EXPECT_LT(header, lines.size()) << "no header line in:\n" << run.out;
    for (size_t i = header + 1; i + 1 < lines.size(); i++) {
        TableRow row;
        EXPECT_TRUE(parseRow(lines[i], &row)) << "not a row of the table: " << lines[i];
        table.rows.push_back(row);
    }
    if (header + 1 < lines.size())
        table.lastLine = lines.back();
    return table;
}

std::vector<const TableRow*> rowsStarting(const BenchTable& table, const std::string& prefix)
{
    std::vector<const TableRow*> found;
    for (const TableRow& row : table.rows)
        if (startsWith(row.name, prefix))
            found.push_back(&row);
    return found;
}

/* The rows beneath each paint, in their order. */
const char* const paintParts[] = {
    "  the empty paint (BeginPaint, EndPaint)",
    "  inside the host's painter (MakeGradient)",
    "  inside the platform's text calls",
    "  the plugin's own",
};

/* Figures are printed to three or four digits: sums agree to a little more. */
void expectSum(double expected, double actual, const std::string& what)
{
    EXPECT_NEAR(expected, actual, 0.002 + expected * 0.002) << what;
}

void checkPaint(const BenchTable& table, size_t index)
{
    const TableRow& paint = table.rows[index];
    ASSERT_LT(index + 4, table.rows.size()) << paint.line;
    const TableRow* parts[4];
    for (int i = 0; i < 4; i++) {
        parts[i] = &table.rows[index + 1 + i];
        ASSERT_EQ(paintParts[i], parts[i]->name) << "beneath " << paint.name;
    }
    const TableRow& own = *parts[3];
    SCOPED_TRACE(paint.name);
    EXPECT_TRUE(hasFigure(paint.floor)) << paint.line;
    EXPECT_EQ("<= 1.5x", paint.target) << paint.line;
    /* Each of these paints draws gradients and text: a part without time
     * would mean the wrappers never saw the plugin's calls. */
    for (int i = 0; i < 3; i++) {
        EXPECT_GT(figureOf(parts[i]->median), 0) << parts[i]->line;
        EXPECT_EQ("-", parts[i]->target) << parts[i]->line;
    }
    EXPECT_EQ("<= 1.25x", own.target) << own.line;
    expectSum(figureOf(parts[0]->median) + figureOf(parts[1]->median) + figureOf(parts[2]->median),
              figureOf(own.floor), "the floor of the plugin's own: " + own.line);
    expectSum(figureOf(paint.median), figureOf(own.median) + figureOf(own.floor),
              "the plugin's own and the rest: " + own.line);
}

/* One run of the benchmark serves every test: it takes seconds. */
class Benchmark : public ::testing::Test {
protected:
    static void SetUpTestSuite() { table = new BenchTable(runBenchmark()); }
    static void TearDownTestSuite()
    {
        delete table;
        table = NULL;
    }
    static BenchTable* table;
};

BenchTable* Benchmark::table = NULL;

} // namespace

TEST_F(Benchmark, AFewRoundsPrintEveryRowWithItsPartsAndTheTargetsLine)
{
    const BenchTable& table = *this->table;
    ASSERT_FALSE(table.rows.empty());
    const struct {
        const char* prefix;
        size_t count;
    } sections[] = {{"paint, ", 4},  {"  the plugin's own", 4}, {"load, ", 5},      {"edit, ", 2},
                    {"follow, ", 1}, {"peer, ", 1},              {"painter, ", 18}, {"memory, ", 3}};
    for (const auto& section : sections)
        EXPECT_EQ(section.count, rowsStarting(table, section.prefix).size()) << section.prefix << " rows";
    for (const TableRow& row : table.rows)
        EXPECT_TRUE(isResult(row.result)) << "row without a result: " << row.line;

    for (size_t i = 0; i < table.rows.size(); i++)
        if (startsWith(table.rows[i].name, "paint, "))
            checkPaint(table, i);

    /* Both edits change what the window shows, so each has a figure; a
     * partial repaint is to cost less than a paint of the whole window. */
    for (const TableRow* edit : rowsStarting(table, "edit, ")) {
        EXPECT_TRUE(hasFigure(edit->median)) << edit->line;
        EXPECT_EQ("<= 1x", edit->target) << edit->line;
    }

    /* Memory and the GDI objects the plugin holds, each after the edits
     * against after the first: flat is the target. */
    std::vector<const TableRow*> objects = rowsStarting(table, "memory, GDI objects after ");
    ASSERT_EQ(1u, objects.size());
    EXPECT_EQ("<= +0 objects", objects[0]->target) << objects[0]->line;
    EXPECT_GT(figureOf(objects[0]->floor), 0) << "the accounting saw the plugin's objects: " << objects[0]->line;

    /* The stand-in's painter is no part of the plugin: figures, no targets. */
    for (const TableRow* painter : rowsStarting(table, "painter, ")) {
        EXPECT_TRUE(hasFigure(painter->ratio)) << painter->line;
        EXPECT_EQ("-", painter->target) << painter->line;
    }

    EXPECT_TRUE(startsWith(table.lastLine, "targets: all met") ||
                startsWith(table.lastLine, "targets: all measured met") ||
                startsWith(table.lastLine, "targets missed: "))
        << "last line: " << table.lastLine;
}

/* Each load says whose its time is: inside the host's configuration reads,
 * and the rest, which add up to it. The 3 MiB style is held to three times
 * the 1 MiB one, measured in the same rounds; the largest style the host
 * reads to seconds. */
TEST_F(Benchmark, EachLoadIsSplitIntoTheHostsReadsAndTheRest)
{
    const BenchTable& table = *this->table;
    const TableRow* oneMib = NULL;
    for (size_t i = 0; i < table.rows.size(); i++) {
        const TableRow& load = table.rows[i];
        if (!startsWith(load.name, "load, "))
            continue;
        SCOPED_TRACE(load.name);
        ASSERT_LT(i + 2, table.rows.size());
        const TableRow& reads = table.rows[i + 1];
        const TableRow& rest = table.rows[i + 2];
        EXPECT_EQ("  inside the host's configuration reads", reads.name);
        EXPECT_EQ("  the rest: the plugin's reading, layout and paint", rest.name);
        EXPECT_GT(figureOf(reads.median), 0) << "the wrappers saw none of the plugin's reads";
        expectSum(figureOf(load.median), figureOf(reads.median) + figureOf(rest.median), "the parts of " + load.line);
        if (load.name == "load, 1 MiB style")
            oneMib = &load;
        if (load.name == "load, 3 MiB style") {
            ASSERT_TRUE(oneMib != NULL) << "the 1 MiB row comes first";
            EXPECT_EQ(oneMib->median, load.floor) << "its floor is the 1 MiB load";
            EXPECT_EQ("<= 3x", load.target);
        }
        if (startsWith(load.name, "load, 64 MiB style"))
            EXPECT_EQ("<= 5 s", load.target);
    }
}

TEST_F(Benchmark, ThePeerRowShowsItsLimitAndHalfOfItIsTheTarget)
{
    const BenchTable& table = *this->table;
    std::vector<const TableRow*> peer = rowsStarting(table, "peer, ");
    ASSERT_EQ(1u, peer.size());
    EXPECT_EQ("40.000 ms", peer[0]->median) << peer[0]->line;
    std::smatch limit;
    ASSERT_TRUE(std::regex_search(peer[0]->result, limit, std::regex("\\(limit ([0-9.]+)x\\)")))
        << peer[0]->line;
    ASSERT_TRUE(startsWith(peer[0]->target, ">= ")) << peer[0]->line;
    /* The target is printed to three digits at most. */
    EXPECT_NEAR(atof(limit[1].str().c_str()) / 2, figureOf(peer[0]->target), 0.01 * figureOf(peer[0]->target) + 0.5)
        << peer[0]->line;
}
