/*
 * Builds the benchmark's rows, judges each against its target and prints them as an aligned table
 * that ends in a one-line verdict. The sections make rows through the three constructors; printing
 * formats each row first, then groups those that have a target by the start of their names.
 * Nothing is kept between calls: a row carries its own unit, floor, target and limit, and the
 * ratio, verdict and ranking are worked out from these whenever they are needed.
 */
#include "bench_table.h"

#include <stdio.h>

BenchRow measuredRow(const std::string& name, RowUnit unit, double value, double floor, TargetKind target,
                     double limit)
{
    BenchRow row = {name, unit, true, "", value, true, floor, target, limit};
    return row;
}

// The zero value and floor are fillers: printRow puts dashes in their place. The target is kept,
// so that the row still counts in its group on the last line.
BenchRow unmeasuredRow(const std::string& name, const std::string& note, TargetKind target, double limit)
{
    BenchRow row = {name, UNIT_MS, false, note, 0, true, 0, target, limit};
    return row;
}

// Without a floor printRow leaves floor and ratio as dashes, and without a target the row stays
// out of the last line.
BenchRow partRow(const std::string& name, RowUnit unit, double value)
{
    BenchRow row = {name, unit, true, "", value, false, 0, TARGET_NONE, 0};
    return row;
}

static double ratioOf(const BenchRow& row)
{
    // 0 stands for "no ratio" and avoids a division by zero.
    if (row.floor <= 0)
        return 0;
    // Here the value is only what comes on top of the floor, so the floor is added back. With 2 ms
    // over a floor of 4 ms the ratio is (2 + 4) / 4 = 1.5.
    if (row.target == TARGET_WHOLE_RATIO_AT_MOST)
        return (row.value + row.floor) / row.floor;
    return row.value / row.floor;
}

bool rowMeetsTarget(const BenchRow& row)
{
    switch (row.target) {
    case TARGET_RATIO_AT_MOST:
    // The floor is checked first because ratioOf gives 0 without one, which would pass any "at
    // most" limit.
    case TARGET_WHOLE_RATIO_AT_MOST: return row.floor > 0 && ratioOf(row) <= row.limit;
    case TARGET_RATIO_AT_LEAST: return row.floor > 0 && ratioOf(row) >= row.limit;
    case TARGET_EXCESS_AT_MOST: return row.value - row.floor <= row.limit;
    case TARGET_AT_MOST: return row.value <= row.limit;
    case TARGET_NONE: break;
    }
    return true;
}

static std::string formatted(const char* format, double value)
{
    char text[64];
    snprintf(text, sizeof text, format, value);
    return text;
}

static std::string amountText(double amount, RowUnit unit)
{
    if (unit == UNIT_MB)
        return formatted("%.2f MB", amount);
    if (unit == UNIT_OBJECTS)
        return formatted("%.0f objects", amount);
    // Fewer decimals as the amount grows: 0.1234 ms, 12.345 ms, 123.4 ms. A negative amount, which
    // a difference of medians can give, takes the four-decimal form.
    return formatted(amount < 1 ? "%.4f ms" : amount < 100 ? "%.3f ms" : "%.1f ms", amount);
}

/* A difference of two amounts: "+0.50 MB", "+0 objects". */
static std::string excessText(double excess, RowUnit unit)
{
    if (unit == UNIT_OBJECTS)
        return formatted("%+.0f objects", excess);
    return formatted("%+.2f MB", excess);
}

std::string ratioText(double ratio)
{
    return formatted(ratio < 10 ? "%.2fx" : "%.0fx", ratio);
}

static std::string comparisonText(const BenchRow& row)
{
    // Memory and object rows without a target show a difference too, while milliseconds without
    // one show a ratio.
    if (row.target == TARGET_EXCESS_AT_MOST || (row.unit != UNIT_MS && row.target == TARGET_NONE))
        return excessText(row.value - row.floor, row.unit);
    return ratioText(ratioOf(row));
}

/* A limit worked out from other figures has no round value: three digits
 * at most, none after the point from 100 on. One that could not be worked
 * out (0) is not shown. */
static std::string ratioTargetText(const char* relation, double limit)
{
    if (limit <= 0)
        return "-";
    // For example, 2.3456 becomes "2.35x" and 140.6 becomes "141x".
    return relation + formatted(limit < 100 ? "%.3gx" : "%.0fx", limit);
}

static std::string targetText(const BenchRow& row)
{
    switch (row.target) {
    case TARGET_RATIO_AT_MOST:
    case TARGET_WHOLE_RATIO_AT_MOST: return ratioTargetText("<= ", row.limit);
    case TARGET_RATIO_AT_LEAST: return ratioTargetText(">= ", row.limit);
    case TARGET_EXCESS_AT_MOST: return formatted(row.unit == UNIT_OBJECTS ? "<= %+g objects" : "<= %+g MB", row.limit);
    // The limit is held in milliseconds but shown in seconds: 1500 gives "<= 1.5 s".
    case TARGET_AT_MOST: return formatted("<= %g s", row.limit / 1000);
    case TARGET_NONE: break;
    }
    return "-";
}

static std::string resultText(const BenchRow& row)
{
    if (!row.measured)
        return row.note;
    std::string result = row.target == TARGET_NONE ? "-" : rowMeetsTarget(row) ? "met" : "MISSED";
    return row.note.empty() ? result : result + " (" + row.note + ")";
}

static void printRow(const BenchRow& row)
{
    bool compared = row.measured && row.hasFloor;
    std::string value = row.measured ? amountText(row.value, row.unit) : "-";
    std::string floor = compared ? amountText(row.floor, row.unit) : "-";
    std::string comparison = compared ? comparisonText(row) : "-";
    // The widths match the heading in printTable and must change with it. A name longer than 52
    // characters is not cut but pushes its row to the right.
    printf("%-52s %12s %12s %9s %10s  %s\n", row.name.c_str(), value.c_str(), floor.c_str(),
           comparison.c_str(), targetText(row).c_str(), resultText(row).c_str());
}

/* How far a measured row is from its target: above 1 when it misses it. */
static double shortfall(const BenchRow& row)
{
    // Puts the kinds of target on one scale for ranking: a ratio of 3 against at most 1.5 gives 2,
    // and a ratio of 4 against at least 10 gives 2.5.
    switch (row.target) {
    case TARGET_RATIO_AT_MOST:
    case TARGET_WHOLE_RATIO_AT_MOST: return ratioOf(row) / row.limit;
    case TARGET_RATIO_AT_LEAST: return ratioOf(row) > 0 ? row.limit / ratioOf(row) : 1e9;
    // A limit of 0 cannot divide, so the bare excess ranks the row.
    case TARGET_EXCESS_AT_MOST: return row.limit > 0 ? (row.value - row.floor) / row.limit : row.value - row.floor;
    case TARGET_AT_MOST: return row.value / row.limit;
    case TARGET_NONE: break;
    }
    return 0;
}

/* How a missed row says by how much: its ratio or excess, or for a limit
 * of its own, its figure. */
static std::string missText(const BenchRow& row)
{
    return row.target == TARGET_AT_MOST ? amountText(row.value, row.unit) : comparisonText(row);
}

/* The rows of one target: those whose names begin alike ("paint, ...";
 * an indented part's without its indent). */
struct TargetGroup {
    std::string name;
    int rows;        /* with the target */
    int missed;
    int unmeasured;
    // Points into the caller's rows, which must outlive the group unchanged; NULL until a row
    // misses.
    const BenchRow* worst; /* the missed row furthest from the target */
};

static std::string groupOf(const BenchRow& row)
{
    size_t start = row.name.find_first_not_of(' ');
    std::string name = start == std::string::npos ? "" : row.name.substr(start);
    // "paint, sample style, shaded" gives "paint"; a name without a comma is kept whole.
    return name.substr(0, name.find(','));
}

/* The group of the name, added at the end when there is none yet. */
static TargetGroup& groupNamed(std::vector<TargetGroup>* groups, const std::string& name)
{
    for (TargetGroup& group : *groups)
        if (group.name == name)
            return group;
    // Adding may move the groups, so a reference returned earlier must not be used after this.
    groups->push_back(TargetGroup{name, 0, 0, 0, NULL});
    return groups->back();
}

static std::vector<TargetGroup> targetGroups(const std::vector<BenchRow>& rows)
{
    std::vector<TargetGroup> groups;
    for (const BenchRow& row : rows) {
        if (row.target == TARGET_NONE)
            continue;
        TargetGroup& group = groupNamed(&groups, groupOf(row));
        group.rows++;
        if (!row.measured) {
            group.unmeasured++;
        } else if (!rowMeetsTarget(row)) {
            group.missed++;
            // Only a strictly larger shortfall replaces the worst, so the first of equals stays.
            if (group.worst == NULL || shortfall(row) > shortfall(*group.worst))
                group.worst = &row;
        }
    }
    return groups;
}

static void appendItem(std::string* list, const std::string& item)
{
    *list += (list->empty() ? "" : ", ") + item;
}

/* "paint 4/4 (worst 40x)": how many of a target's rows missed it, and by how much. */
static void printLastLine(const std::vector<BenchRow>& rows)
{
    std::string missed, unmeasured;
    for (const TargetGroup& group : targetGroups(rows)) {
        char count[32];
        if (group.missed > 0) {
            snprintf(count, sizeof count, " %d/%d (%s", group.missed, group.rows, group.missed > 1 ? "worst " : "");
            appendItem(&missed, group.name + count + missText(*group.worst) + ")");
        }
        if (group.unmeasured > 0) {
            snprintf(count, sizeof count, " %d/%d", group.unmeasured, group.rows);
            appendItem(&unmeasured, group.name + count);
        }
    }
    std::string line = "targets: all met";
    if (!missed.empty())
        line = "targets missed: " + missed;
    else if (!unmeasured.empty())
        line = "targets: all measured met";
    // Unmeasured rows are named after either verdict, as in "targets missed: paint 1/4 (1.80x);
    // not measured: load 1/2".
    if (!unmeasured.empty())
        line += "; not measured: " + unmeasured;
    printf("%s\n", line.c_str());
}

void printTable(const std::string& title, const std::vector<BenchRow>& rows)
{
    printf("%s\n", title.c_str());
    printf("%-52s %12s %12s %9s %10s  %s\n", "measurement", "median", "floor", "ratio", "target", "result");
    for (const BenchRow& row : rows)
        printRow(row);
    printLastLine(rows);
    fflush(stdout);
}
