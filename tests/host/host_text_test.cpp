/*
 * Checks the string helpers IsInString, Tokenize and BBTokenize against fixed inputs. Tokenize
 * puts the first token in the caller's buffer and returns the remainder, which can be passed
 * straight back in. BBTokenize fills several token buffers and a rest buffer in one call and
 * returns the number of tokens found.
 */
#include <gtest/gtest.h>
#include <string.h>

#include "host/host_api.h"

TEST(HostText, IsInStringIgnoresCase)
{
    struct { const char* text; const char* part; bool expected; } cases[] = {
        {"Raised Gradient Vertical", "vertical", true},
        {"Raised Gradient CrossDiagonal", "diagonal", true},
        {"Flat Solid", "SOLID", true},
        {"Flat Solid", "sunken", false},
        {"", "x", false},
        {"abc", "", true},
        {"ab", "abc", false},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++)
        EXPECT_EQ(cases[i].expected, IsInString(cases[i].text, cases[i].part)) << "case " << i;
}

TEST(HostText, TokenizeSplitsAtTheFirstDelimiter)
{
    char first[4096];
    const char* rest = Tokenize("Tahoma/8/BoldShadow", first, "/");
    EXPECT_STREQ("Tahoma", first);
    EXPECT_STREQ("8/BoldShadow", rest);
    // The call overwrites first while reading rest, so the returned remainder must not lie in that
    // buffer.
    rest = Tokenize(rest, first, "/");
    EXPECT_STREQ("8", first);
    EXPECT_STREQ("BoldShadow", rest);
    rest = Tokenize("Tahoma/", first, "/");
    EXPECT_STREQ("Tahoma", first);
    EXPECT_STREQ("", rest);
    rest = Tokenize("Verdana", first, "/");
    EXPECT_STREQ("Verdana", first);
    EXPECT_STREQ("", rest);
}

TEST(HostText, BBTokenizeGivesTwoTokensAndTheRest)
{
    char one[4096] = "", two[4096] = "", rest[4096] = "";
    char* buffers[] = {one, two};
    // Runs of blanks between tokens are skipped, but the rest keeps its inner and trailing blanks.
    EXPECT_EQ(2, BBTokenize("@Vantiglaze  SetFont   Lucida Sans Unicode ", buffers, 2, rest));
    EXPECT_STREQ("@Vantiglaze", one);
    EXPECT_STREQ("SetFont", two);
    EXPECT_STREQ("Lucida Sans Unicode ", rest);

    // Dirtied so that the empty strings expected below must come from the call, not from the
    // initialisers.
    one[0] = two[0] = rest[0] = 'x';
    EXPECT_EQ(1, BBTokenize("@Vantiglaze", buffers, 2, rest));
    EXPECT_STREQ("@Vantiglaze", one);
    EXPECT_STREQ("", two);
    EXPECT_STREQ("", rest);
}

TEST(HostText, BBTokenizeNeverWritesPastFourKilobytes)
{
    static char text[10000];
    memset(text, 'a', sizeof text - 1);
    // Splits the 9999 letters into a token of 5000 and a rest of 4998, both too long for 4096
    // bytes.
    text[5000] = ' ';
    // The one byte beyond 4096 is a guard: it must still hold 0xb0 afterwards.
    static char one[4097], two[4097], rest[4097];
    memset(one, 0xb0, sizeof one);
    memset(two, 0xb0, sizeof two);
    memset(rest, 0xb0, sizeof rest);
    char* buffers[] = {one};
    BBTokenize(text, buffers, 1, rest);
    EXPECT_EQ(4095u, strlen(one));
    EXPECT_EQ(4095u, strlen(rest));
    EXPECT_EQ((char)0xb0, one[4096]);
    EXPECT_EQ((char)0xb0, rest[4096]);
}

TEST(HostText, TokenizeSkipsLeadingDelimitersAndTakesAnyOfThem)
{
    struct { const char* text; const char* delimiters; const char* first; const char* rest; } cases[] = {
        {"//Tahoma/8", "/", "Tahoma", "8"},
        {"a b,c", " ,", "a", "b,c"},
        {",b", " ,", "b", ""},
        {"", "/", "", ""},
        {"///", "/", "", ""},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        char first[4096];
        // Without this fill, a missing terminator could go unnoticed in the cases expecting an
        // empty token.
        memset(first, 0xb0, sizeof first);
        const char* rest = Tokenize(cases[i].text, first, cases[i].delimiters);
        EXPECT_STREQ(cases[i].first, first) << "case " << i;
        EXPECT_STREQ(cases[i].rest, rest) << "case " << i;
    }
    EXPECT_STREQ("8", Tokenize("Tahoma/8", NULL, "/")) << "no buffer for the first token";
}
