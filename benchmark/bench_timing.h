/* The clock of the benchmark and the way every figure is taken: a task and
 * the floor it is compared with run by turns, round after round, so that a
 * machine that slows down or speeds up meanwhile weighs on both alike, and
 * each is reported as the median of its rounds. */
#ifndef BENCH_TIMING_H
#define BENCH_TIMING_H

#include <stddef.h>

#include <array>
#include <vector>

/* Milliseconds on a monotonic clock. */
double nowMs(void);

/* The middle value (the mean of the two middle ones for an even count);
 * 0 for none. */
double median(std::vector<double> values);

/* Milliseconds one call of task takes. */
template <class Task>
double timeOnce(Task task)
{
    double start = nowMs();
    task();
    return nowMs() - start;
}

enum { WARM_UP_ROUNDS = 3 };

/* Medians of rounds of the tasks, run by turns in the order given, after a
 * few unmeasured rounds that bring caches and the platform's own lazily
 * made objects to where they stay; an untimed step before every round,
 * warm-ups included: what the tasks must find changed each time. */
template <class Prepare, class... Tasks>
std::array<double, sizeof...(Tasks)> timePreparedTurns(int rounds, Prepare prepare, Tasks... tasks)
{
    for (int i = 0; i < WARM_UP_ROUNDS; i++) {
        prepare();
        (tasks(), ...);
    }
    std::array<std::vector<double>, sizeof...(Tasks)> times;
    for (int i = 0; i < rounds; i++) {
        prepare();
        size_t task = 0;
        (times[task++].push_back(timeOnce(tasks)), ...);
    }
    std::array<double, sizeof...(Tasks)> medians;
    for (size_t task = 0; task < medians.size(); task++)
        medians[task] = median(times[task]);
    return medians;
}

/* A task and the floor it is compared with. */
struct TimedPair {
    double task;
    double floor;
};

template <class Prepare, class Task, class Floor>
TimedPair timePreparedPair(int rounds, Prepare prepare, Task task, Floor floor)
{
    std::array<double, 2> medians = timePreparedTurns(rounds, prepare, task, floor);
    TimedPair pair = {medians[0], medians[1]};
    return pair;
}

template <class Task, class Floor>
TimedPair timePair(int rounds, Task task, Floor floor)
{
    return timePreparedPair(rounds, [] {}, task, floor);
}

#endif
