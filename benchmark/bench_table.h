/* The benchmark's table: one row a measurement, with its median, the floor
 * it is compared with, their ratio (or, for memory, the difference), the
 * target and whether it was met; the last line sums the targets up. */
#ifndef BENCH_TABLE_H
#define BENCH_TABLE_H

#include <string>
#include <vector>

enum RowUnit { UNIT_MS, UNIT_MB };

enum TargetKind {
    TARGET_NONE,          /* shown for comparison only */
    TARGET_RATIO_AT_MOST, /* value / floor <= limit */
    TARGET_RATIO_AT_LEAST, /* value / floor >= limit */
    TARGET_EXCESS_AT_MOST /* value - floor <= limit (memory) */
};

struct BenchRow {
    std::string name;
    RowUnit unit;
    bool measured;     /* false: note says why there is no figure */
    std::string note;
    double value;
    double floor;
    TargetKind target;
    double limit;
};

BenchRow measuredRow(const std::string& name, RowUnit unit, double value, double floor, TargetKind target,
                     double limit);
BenchRow unmeasuredRow(const std::string& name, const std::string& note, TargetKind target, double limit);

/* Whether a measured row with a target reaches it. */
bool rowMeetsTarget(const BenchRow& row);

/* The header, every row, and the last line: "targets: all met" or the rows
 * that missed, followed by the rows that could not be measured. */
void printTable(const std::string& title, const std::vector<BenchRow>& rows);

#endif
