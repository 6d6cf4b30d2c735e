/* The host's side of --diff, without a plugin: the boxes of Show changes
 * read into writes, the writes applied with the host's writer, and the
 * unified diff of the two texts. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_save_diff.h"

namespace {

const char header[] = "Save would write 1 value into   \nC:\\s\\a.style\n";

struct ApplyCase {
    const char* what;
    const char* before;
    std::vector<std::string> boxes;
    const char* after;   /* NULL: refused */
    const char* problem; /* the start of why, when refused */
};

} // namespace

/* A replaced line is found by its number and its value as the box shows it
 * (cut or holding " -> " itself); an added key goes at the end in the
 * file's line ends; a box that names a line of another key is no plan. */
TEST(HostSaveDiff, TheShownWritesAreAppliedWithTheHostsWriter)
{
    const std::string h = header;
    const std::string longValue(150, 'x');
    const std::string longLine = "f: " + longValue + "\n";
    const ApplyCase cases[] = {
        {"a line replaced", "a: 1\nb.c: #102030\n", {h + "\n2: b.c: #102030 -> #0a0b0c"}, "a: 1\nb.c: #0a0b0c\n"},
        {"a key added, CR LF", "a: 1\r\n", {h + "\n+ b.c: #abcdef"}, "a: 1\r\nb.c: #abcdef\r\n"},
        {"added to a file without a last line end", "a: 1", {h + "\n+ b: 2"}, "a: 1\nb: 2\n"},
        {"a new file", "", {h + "\n+ b: 2\n+ c: 3"}, "b: 2\nc: 3\n"},
        {"a value holding the arrow", "f: a -> b\n", {h + "\n1: f: a -> b -> Verdana"}, "f: Verdana\n"},
        {"a new value holding the arrow", "f: Tahoma\n", {h + "\n1: f: Tahoma -> x -> y"}, "f: x -> y\n"},
        {"a long value shown cut", longLine.c_str(),
         {h + "\n1: f: " + longValue.substr(0, 97) + "... -> short"}, "f: short\n"},
        {"two boxes", "a: 1\nb: 2\n", {h + "\n1: a: 1 -> 3\n... and 1 more\n\nShow the next 1?   ", h + "\n2: b: 2 -> 4"},
         "a: 3\nb: 4\n"},
        {"nothing to save", "a: 1\n", {"Nothing to save: C:\\s\\a.style holds the window style as shown"}, "a: 1\n"},
        {"a line of another key", "a: 1\nb: 2\n", {h + "\n1: b: 2 -> 3"}, NULL, "the plugin names line 1 for b:"},
        {"a line past the end", "a: 1\n", {h + "\n5: a: 1 -> 3"}, NULL, "the plugin names line 5 for a:"},
        {"a value that is not the line's", "a: 1\n", {h + "\n1: a: 7 -> 3"}, NULL, "the new value of line 1"},
        {"a list cut short", "a: 1\n", {h + "\n1: a: 1 -> 3\n... and 4 more"}, NULL, "the plugin's list of changes stopped"},
        {"no box", "a: 1\n", {}, NULL, "the plugin showed no changes"},
        {"another box", "a: 1\n", {"Not a colour: x"}, NULL, "the plugin showed no list of changes"},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        HostShownSave shown;
        std::string after, problem;
        bool read = hostReadShownSave(c.boxes, &shown, &problem);
        bool applied = read && hostApplyShownSave(shown, c.before, &after, &problem);
        if (c.after == NULL) {
            EXPECT_FALSE(applied);
            EXPECT_EQ(0u, problem.find(c.problem)) << problem;
            continue;
        }
        ASSERT_TRUE(applied) << problem;
        EXPECT_EQ(c.after, after);
        if (!shown.nothing)
            EXPECT_EQ("C:\\s\\a.style", shown.path);
    }
}

/* As diff -u prints it: three lines of context, hunks joined when their
 * context meets, an empty range named by the line before it, a last line
 * without its line end marked. */
TEST(HostSaveDiff, TheDiffIsUnifiedWithThreeLinesOfContext)
{
    std::string ten;
    for (int i = 1; i <= 10; i++)
        ten += "l" + std::to_string(i) + "\n";
    struct Row {
        const char* what;
        std::string before, after, diff;
    } rows[] = {
        {"equal", ten, ten, ""},
        {"one line changed", ten, "l1\nl2\nl3\nl4\nX\nl6\nl7\nl8\nl9\nl10\n",
         "--- A\n+++ B\n@@ -2,7 +2,7 @@\n l2\n l3\n l4\n-l5\n+X\n l6\n l7\n l8\n"},
        {"first and last apart", ten, "X\nl2\nl3\nl4\nl5\nl6\nl7\nl8\nl9\nY\n",
         "--- A\n+++ B\n@@ -1,4 +1,4 @@\n-l1\n+X\n l2\n l3\n l4\n@@ -7,4 +7,4 @@\n l7\n l8\n l9\n-l10\n+Y\n"},
        {"two changes within six lines are one hunk", ten, "l1\nX\nl3\nl4\nl5\nl6\nl7\nl8\nY\nl10\n",
         "--- A\n+++ B\n@@ -1,10 +1,10 @@\n l1\n-l2\n+X\n l3\n l4\n l5\n l6\n l7\n l8\n-l9\n+Y\n l10\n"},
        {"lines added at the end", "a\nb\n", "a\nb\nc\n", "--- A\n+++ B\n@@ -1,2 +1,3 @@\n a\n b\n+c\n"},
        {"a new file", "", "a\n", "--- A\n+++ B\n@@ -0,0 +1 @@\n+a\n"},
        {"a last line without its end", "a\nb", "a\nb\nc\n",
         "--- A\n+++ B\n@@ -1,2 +1,3 @@\n a\n-b\n\\ No newline at end of file\n+b\n+c\n"},
        {"CR LF kept", "a\r\nb\r\n", "a\r\nc\r\n", "--- A\n+++ B\n@@ -1,2 +1,2 @@\n a\r\n-b\r\n+c\r\n"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.diff, hostUnifiedDiff(row.before, row.after, "A", "B")) << row.what;
}
