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
        "^(.*?) +(-|-?[0-9.]+ (?:ms|MB)) +(-|-?[0-9.]+ (?:ms|MB)) +(-|-?[0-9.]+x|[+-][0-9.]+ MB) +"
        "(-|[<>]= \\+?[0-9.]+(?:x| MB))  (.+)$");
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
    EXPECT_EQ("<= 2x", paint.target) << paint.line;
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
    } sections[] = {{"paint, ", 4},  {"  the plugin's own", 4}, {"load, ", 2},    {"edit, ", 2},
                    {"follow, ", 1}, {"peer, ", 1},              {"painter, ", 18}, {"memory, ", 2}};
    for (const auto& section : sections)
        EXPECT_EQ(section.count, rowsStarting(table, section.prefix).size()) << section.prefix << " rows";
    for (const TableRow& row : table.rows)
        EXPECT_TRUE(isResult(row.result)) << "row without a result: " << row.line;

    for (size_t i = 0; i < table.rows.size(); i++)
        if (startsWith(table.rows[i].name, "paint, "))
            checkPaint(table, i);

    /* Both edits change what the window shows, so each has a figure. */
    for (const TableRow* edit : rowsStarting(table, "edit, "))
        EXPECT_TRUE(hasFigure(edit->median)) << edit->line;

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
