/* A small seeded generator for the tests that feed the plugin hostile input:
 * the same seed gives the same sequence on every machine and in both
 * architectures, so a run that fails is repeated exactly from the seed it
 * printed.
 *
 * The seed and the length of a run come from the environment, so that the
 * long runs need no other build:
 *   VANTIGLAZE_SEED   the seed (default: the test's own fixed seed)
 *   VANTIGLAZE_LONG   set to 1 for the long runs (the counts a test names
 *                     for them instead of its short ones)
 */
#ifndef TESTS_SEEDED_RANDOM_H
#define TESTS_SEEDED_RANDOM_H

#include <stdint.h>
#include <stdlib.h>

#include <string>

/* xorshift32: quick, and enough to pick words, numbers and bytes. */
struct SeededRandom {
    uint32_t state;

    explicit SeededRandom(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}

    uint32_t next(void)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }

    /* 0 to count - 1; count > 0. */
    uint32_t below(uint32_t count) { return next() % count; }

    bool chance(uint32_t inCount) { return below(inCount) == 0; }

    /* Any 32-bit value, the limits and their neighbours among them often. */
    int anyInt(void)
    {
        static const int edges[] = {0, 1, -1, 2147483647, -2147483647 - 1, 2147483646, -2147483647,
                                    255, 256, 65535, 65536, 32767, -32768};
        if (chance(3))
            return edges[below(sizeof edges / sizeof edges[0])];
        return (int)next();
    }

    template <size_t N> const char* pick(const char* const (&words)[N]) { return words[below(N)]; }

    /* An index into weights, each as likely as its weight (all >= 0, one > 0). */
    template <size_t N> int weighted(const int (&weights)[N])
    {
        uint32_t total = 0;
        for (int weight : weights)
            total += (uint32_t)weight;
        uint32_t roll = below(total);
        for (size_t i = 0; i < N; i++) {
            if (roll < (uint32_t)weights[i])
                return (int)i;
            roll -= (uint32_t)weights[i];
        }
        return (int)N - 1;
    }

    /* count bytes of 1 to 255. */
    std::string bytesWithoutZero(size_t count)
    {
        std::string text(count, ' ');
        for (char& c : text)
            c = (char)(1 + below(255));
        return text;
    }
};

/* The seed of a run: VANTIGLAZE_SEED when set, else the test's own. */
inline uint32_t testSeed(uint32_t fixedSeed)
{
    const char* text = getenv("VANTIGLAZE_SEED");
    return text && *text ? (uint32_t)strtoul(text, NULL, 0) : fixedSeed;
}

/* The short count in ./test, the long one with VANTIGLAZE_LONG=1. */
inline int runLength(int shortCount, int longCount)
{
    const char* text = getenv("VANTIGLAZE_LONG");
    return text && text[0] == '1' ? longCount : shortCount;
}

#endif
