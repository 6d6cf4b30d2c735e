/*
 * Gives time readings in milliseconds and the middle value of a set of samples.
 */
#include "bench_timing.h"

#include <windows.h>

#include <algorithm>

double nowMs(void)
{
    static LARGE_INTEGER frequency;
    if (frequency.QuadPart == 0)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return (double)count.QuadPart * 1000.0 / (double)frequency.QuadPart;
}

// Sorts its own copy, so the caller's order survives. An even count averages the middle pair: 1,
// 2, 3, 10 give 2.5.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    return (values[middle - 1] + values[middle]) / 2;
}
