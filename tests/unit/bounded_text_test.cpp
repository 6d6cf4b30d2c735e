/*
 * Tests the bounded copy and format, then the comparison that ignores case. The two writers must
 * cut to the size given, terminate the text and return whether all of it fitted. The comparison
 * must cover whole strings and treat NULL as empty.
 */
#include <gtest/gtest.h>
#include <string.h>

#include "util/bounded_text.h"

struct CopyCase {
    const char* source;
    size_t size;
    const char* expected;
    bool fits;
};

TEST(BoundedText, CopyCutsAtTheBufferAndSaysSo)
{
    const CopyCase cases[] = {
        {"abc", 8, "abc", true},
        {"abcdefg", 8, "abcdefg", true},  /* exactly fills, terminator included */
        {"abcdefgh", 8, "abcdefg", false}, /* one too long */
        {"", 1, "", true},
        {"x", 1, "", false},
        {NULL, 4, "", true},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        char buffer[16];
        // The buffer is larger than every size in the table, so the byte just past the limit can
        // be checked for this filler.
        memset(buffer, 0xb0, sizeof buffer);
        bool fits = copyText(buffer, cases[i].size, cases[i].source);
        EXPECT_STREQ(cases[i].expected, buffer) << "case " << i;
        EXPECT_EQ(cases[i].fits, fits) << "case " << i;
        EXPECT_EQ((char)0xb0, buffer[cases[i].size]) << "case " << i << " wrote past the buffer";
    }
}

TEST(BoundedText, FormatCutsAtTheBufferAndSaysSo)
{
    char buffer[8];
    memset(buffer, 0xb0, sizeof buffer);
    EXPECT_TRUE(formatText(buffer, 6, "%s/%d", "ab", 12));
    EXPECT_STREQ("ab/12", buffer);
    // "abc/12" needs 7 bytes with its terminator, so a size of 6 keeps five characters.
    EXPECT_FALSE(formatText(buffer, 6, "%s/%d", "abc", 12));
    EXPECT_STREQ("abc/1", buffer);
    EXPECT_EQ((char)0xb0, buffer[6]);
}

TEST(BoundedText, EqualsIgnoresCaseOnly)
{
    EXPECT_TRUE(equalsIgnoringCase("@BBShowPlugins", "@bbshowplugins"));
    EXPECT_FALSE(equalsIgnoringCase("@BBShowPlugins x", "@BBShowPlugins"));
    EXPECT_FALSE(equalsIgnoringCase("abc", "abd"));
    EXPECT_TRUE(equalsIgnoringCase(NULL, ""));
}
