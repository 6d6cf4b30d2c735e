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

static std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

static void printLastLine(const std::vector<BenchRow>& rows)
{
    std::vector<std::string> missed, unmeasured;
    for (const BenchRow& row : rows) {
        if (!row.measured && row.target != TARGET_NONE)
            unmeasured.push_back(row.name);
        else if (row.measured && !rowMeetsTarget(row))
            missed.push_back(row.name + " (" + comparisonText(row) + ")");
    }
    std::string line = "targets: all met";
    if (!missed.empty())
        line = "targets missed: " + joined(missed);
    else if (!unmeasured.empty())
        line = "targets: all measured met";
    if (!unmeasured.empty())
        line += "; not measured: " + joined(unmeasured);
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
