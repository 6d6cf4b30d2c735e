/* The benchmark's table: one row a measurement, with its median, the floor
 * it is compared with, their ratio (or, for memory, the difference), the
 * target and whether it was met; the last line sums the targets up. A part
 * of the measurement above it (indented) may have no floor of its own. */
#ifndef BENCH_TABLE_H
#define BENCH_TABLE_H

#include <string>
#include <vector>

enum RowUnit { UNIT_MS, UNIT_MB, UNIT_OBJECTS };

enum TargetKind {
    TARGET_NONE,          /* shown for comparison only */
    TARGET_RATIO_AT_MOST, /* value / floor <= limit */
    TARGET_RATIO_AT_LEAST, /* value / floor >= limit */
    TARGET_EXCESS_AT_MOST, /* value - floor <= limit (memory, objects) */
    TARGET_AT_MOST,        /* value <= limit, whatever the floor */
    /* The value is the rest of a whole whose other parts make the floor:
     * its ratio is the whole's, (value + floor) / floor <= limit. */
    TARGET_WHOLE_RATIO_AT_MOST
};

struct BenchRow {
    std::string name;
    RowUnit unit;
    bool measured;     /* false: note says why there is no figure */
    std::string note;  /* of a measured row: shown after its result */
    double value;
    bool hasFloor;     /* false: a part without a floor of its own */
    double floor;
    TargetKind target;
    double limit;
};

BenchRow measuredRow(const std::string& name, RowUnit unit, double value, double floor, TargetKind target,
                     double limit);
BenchRow unmeasuredRow(const std::string& name, const std::string& note, TargetKind target, double limit);
/* A figure of a part of the row above, with neither floor nor target. */
BenchRow partRow(const std::string& name, RowUnit unit, double value);

/* A ratio as the table shows it: "1.25x", "1234x". */
std::string ratioText(double ratio);

/* Whether a measured row with a target reaches it. */
bool rowMeetsTarget(const BenchRow& row);

/* The header, every row, and the last line: "targets: all met" or the rows
 * that missed, followed by the rows that could not be measured. The rows of
 * a target are those whose names begin alike, up to a comma, wherever they
 * stand ("paint, ..."). */
void printTable(const std::string& title, const std::vector<BenchRow>& rows);

#endif
