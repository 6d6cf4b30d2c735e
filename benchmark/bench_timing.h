/* The clock of the benchmark and the way every figure is taken: a task and
 * the floor it is compared with run by turns, round after round, so that a
 * machine that slows down or speeds up meanwhile weighs on both alike, and
 * each is reported as the median of its rounds. */
#ifndef BENCH_TIMING_H
#define BENCH_TIMING_H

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

/* Medians of rounds of the task and its floor, run by turns after a few
 * unmeasured rounds that bring caches and the platform's own lazily made
 * objects to where they stay. */
struct TimedPair {
    double task;
    double floor;
};

enum { WARM_UP_ROUNDS = 3 };

/* timePair (below) with an untimed step before every run of the task,
 * warm-ups included: what the task must find changed each time. */
template <class Prepare, class Task, class Floor>
TimedPair timePreparedPair(int rounds, Prepare prepare, Task task, Floor floor)
{
    for (int i = 0; i < WARM_UP_ROUNDS; i++) {
        prepare();
        task();
        floor();
    }
    std::vector<double> taskTimes, floorTimes;
    for (int i = 0; i < rounds; i++) {
        prepare();
        taskTimes.push_back(timeOnce(task));
        floorTimes.push_back(timeOnce(floor));
    }
    TimedPair pair = {median(taskTimes), median(floorTimes)};
    return pair;
}

template <class Task, class Floor>
TimedPair timePair(int rounds, Task task, Floor floor)
{
    return timePreparedPair(rounds, [] {}, task, floor);
}

#endif
