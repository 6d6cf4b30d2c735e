#include "bench_table.h"

#include <stdio.h>

BenchRow measuredRow(const std::string& name, RowUnit unit, double value, double floor, TargetKind target,
                     double limit)
{
    BenchRow row = {name, unit, true, "", value, floor, target, limit};
    return row;
}

BenchRow unmeasuredRow(const std::string& name, const std::string& note, TargetKind target, double limit)
{
    BenchRow row = {name, UNIT_MS, false, note, 0, 0, target, limit};
    return row;
}

static double ratioOf(const BenchRow& row)
{
    return row.floor > 0 ? row.value / row.floor : 0;
}

bool rowMeetsTarget(const BenchRow& row)
{
    switch (row.target) {
    case TARGET_RATIO_AT_MOST: return row.floor > 0 && ratioOf(row) <= row.limit;
    case TARGET_RATIO_AT_LEAST: return row.floor > 0 && ratioOf(row) >= row.limit;
    case TARGET_EXCESS_AT_MOST: return row.value - row.floor <= row.limit;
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
    return formatted(amount < 1 ? "%.4f ms" : amount < 100 ? "%.3f ms" : "%.1f ms", amount);
}

static std::string comparisonText(const BenchRow& row)
{
    if (row.target == TARGET_EXCESS_AT_MOST || (row.unit == UNIT_MB && row.target == TARGET_NONE))
        return formatted("%+.2f MB", row.value - row.floor);
    return formatted(ratioOf(row) < 10 ? "%.2fx" : "%.0fx", ratioOf(row));
}

static std::string targetText(const BenchRow& row)
{
    switch (row.target) {
    case TARGET_RATIO_AT_MOST: return formatted("<= %gx", row.limit);
    case TARGET_RATIO_AT_LEAST: return formatted(">= %gx", row.limit);
    case TARGET_EXCESS_AT_MOST: return formatted("<= %+g MB", row.limit);
    case TARGET_NONE: break;
    }
    return "-";
}

static std::string resultText(const BenchRow& row)
{
    if (!row.measured)
        return row.note;
    if (row.target == TARGET_NONE)
        return "-";
    return rowMeetsTarget(row) ? "met" : "MISSED";
}

static void printRow(const BenchRow& row)
{
    std::string value = row.measured ? amountText(row.value, row.unit) : "-";
    std::string floor = row.measured ? amountText(row.floor, row.unit) : "-";
    std::string comparison = row.measured ? comparisonText(row) : "-";
    printf("%-44s %12s %12s %9s %10s  %s\n", row.name.c_str(), value.c_str(), floor.c_str(),
           comparison.c_str(), targetText(row).c_str(), resultText(row).c_str());
}

/* How far a measured row is from its target: above 1 when it misses it. */
static double shortfall(const BenchRow& row)
{
    switch (row.target) {
    case TARGET_RATIO_AT_MOST: return ratioOf(row) / row.limit;
    case TARGET_RATIO_AT_LEAST: return ratioOf(row) > 0 ? row.limit / ratioOf(row) : 1e9;
    case TARGET_EXCESS_AT_MOST: return (row.value - row.floor) / row.limit;
    case TARGET_NONE: break;
    }
    return 0;
}

/* The rows of one target: those whose names begin alike ("paint, ..."). */
struct TargetGroup {
    std::string name;
    int rows;        /* with the target */
    int missed;
    int unmeasured;
    const BenchRow* worst; /* the missed row furthest from the target */
};

static std::string groupOf(const BenchRow& row)
{
    return row.name.substr(0, row.name.find(','));
}

static std::vector<TargetGroup> targetGroups(const std::vector<BenchRow>& rows)
{
    std::vector<TargetGroup> groups;
    for (const BenchRow& row : rows) {
        if (row.target == TARGET_NONE)
            continue;
        if (groups.empty() || groups.back().name != groupOf(row))
            groups.push_back(TargetGroup{groupOf(row), 0, 0, 0, NULL});
        TargetGroup& group = groups.back();
        group.rows++;
        if (!row.measured) {
            group.unmeasured++;
        } else if (!rowMeetsTarget(row)) {
            group.missed++;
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
            appendItem(&missed, group.name + count + comparisonText(*group.worst) + ")");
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
    if (!unmeasured.empty())
        line += "; not measured: " + unmeasured;
    printf("%s\n", line.c_str());
}

void printTable(const std::string& title, const std::vector<BenchRow>& rows)
{
    printf("%s\n", title.c_str());
    printf("%-44s %12s %12s %9s %10s  %s\n", "measurement", "median", "floor", "ratio", "target", "result");
    for (const BenchRow& row : rows)
        printRow(row);
    printLastLine(rows);
    fflush(stdout);
}
