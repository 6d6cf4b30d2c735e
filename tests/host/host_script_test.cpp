/* The script format (host_script.h): lines that parse and lines that do
 * not, and script files. Running lines is in host_replay_test.cpp. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_core.h"
#include "host_log.h"
#include "host_menu.h"
#include "host_script.h"
#include "seeded_random.h"
#include "test_files.h"

namespace {

// Checks the script language mostly without running it: tables of lines go through
// hostParseScriptLine, and whole files through hostReadScriptFile. Accepted lines are compared
// field by field, refused ones by a part of the reason given. The file tests write their bytes
// into a temporary folder and look at step line numbers and at the line blamed for an error. The
// last tests run broadcast and choose lines with no window at all and read the result from the
// host's log, which they share through hostInit and hostReset.
TEST(HostScriptLine, GoodLinesGiveTheirActionsAndArguments)
{
    struct Row {
        const char* text;
        ScriptAction action;
        // Button and clicks are compared for SCRIPT_CLICK rows only; in the other rows they merely
        // fill their places.
        ReplayButton button;
        int clicks;
        unsigned modifiers;
        // end is the second point of a drag and must stay 0 0 for the other actions.
        POINT point, end;
        int notches;
        // What this holds depends on the action: the text to type, the menu path, the name to
        // select, the picture's path, or a broadcast from its @ on with its trailing blank.
        const char* lineText;
        // Tells an empty value from none: choose Font>Name: "" gives true with an empty value,
        // while a path alone gives false.
        bool hasValue;
        const char* value;
    } rows[] = {
        {"", SCRIPT_NOTHING, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0, "", false, ""},
        {"   \t ", SCRIPT_NOTHING, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0, "", false, ""},
        {"# click 1 2", SCRIPT_NOTHING, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0, "", false, ""},
        {"  # a comment", SCRIPT_NOTHING, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0, "", false, ""},
        {"@Vantiglaze ToggleShaded", SCRIPT_BROADCAST, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0,
         "@Vantiglaze ToggleShaded", false, ""},
        {"  @Vantiglaze SetFont \"a  b\" ", SCRIPT_BROADCAST, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0,
         "@Vantiglaze SetFont \"a  b\" ", false, ""},
        {"click 10 20", SCRIPT_CLICK, REPLAY_LEFT, 1, 0, {10, 20}, {0, 0}, 0, "", false, ""},
        {"  rclick\t-5   +7 ", SCRIPT_CLICK, REPLAY_RIGHT, 1, 0, {-5, 7}, {0, 0}, 0, "", false, ""},
        {"mclick 0 0", SCRIPT_CLICK, REPLAY_MIDDLE, 1, 0, {0, 0}, {0, 0}, 0, "", false, ""},
        {"xclick 32767 -32768", SCRIPT_CLICK, REPLAY_X1, 1, 0, {32767, -32768}, {0, 0}, 0, "", false, ""},
        {"dblclick 3 4", SCRIPT_CLICK, REPLAY_LEFT, 2, 0, {3, 4}, {0, 0}, 0, "", false, ""},
        {"Click 1 2", SCRIPT_CLICK, REPLAY_LEFT, 1, 0, {1, 2}, {0, 0}, 0, "", false, ""},
        {"DBLCLICK 1 2", SCRIPT_CLICK, REPLAY_LEFT, 2, 0, {1, 2}, {0, 0}, 0, "", false, ""},
        {"Ctrl+ALT+RClick 1 2", SCRIPT_CLICK, REPLAY_RIGHT, 1, REPLAY_ALT | REPLAY_CTRL, {1, 2}, {0, 0}, 0, "",
         false, ""},
        {"alt+click 1 2", SCRIPT_CLICK, REPLAY_LEFT, 1, REPLAY_ALT, {1, 2}, {0, 0}, 0, "", false, ""},
        {"ctrl+alt+rclick 1 2", SCRIPT_CLICK, REPLAY_RIGHT, 1, REPLAY_ALT | REPLAY_CTRL, {1, 2}, {0, 0}, 0, "",
         false, ""},
        {"shift+ctrl+alt+dblclick 1 2", SCRIPT_CLICK, REPLAY_LEFT, 2, REPLAY_ALT | REPLAY_CTRL | REPLAY_SHIFT,
         {1, 2}, {0, 0}, 0, "", false, ""},
        {"drag 1 2 300 -4", SCRIPT_DRAG, REPLAY_LEFT, 1, 0, {1, 2}, {300, -4}, 0, "", false, ""},
        {"alt+drag 1 2 3 4", SCRIPT_DRAG, REPLAY_LEFT, 1, REPLAY_ALT, {1, 2}, {3, 4}, 0, "", false, ""},
        {"wheel 5 6 -3", SCRIPT_WHEEL, REPLAY_LEFT, 0, 0, {5, 6}, {0, 0}, -3, "", false, ""},
        {"ctrl+wheel 5 6 100", SCRIPT_WHEEL, REPLAY_LEFT, 0, REPLAY_CTRL, {5, 6}, {0, 0}, 100, "", false, ""},
        {"key \"r++\"", SCRIPT_KEY, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0, "r++", false, ""},
        {"key \" \"", SCRIPT_KEY, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0, " ", false, ""},
        {"key \"a \\\"b\\\" \\\\ \\n\"", SCRIPT_KEY, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0, "a \"b\" \\ \\n", false, ""},
        {"key \"caf\xc3\xa9\"", SCRIPT_KEY, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0, "caf\xc3\xa9", false, ""},
        {"Key \"Abc\"", SCRIPT_KEY, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0, "Abc", false, ""},
        {"choose Color>Background1: #00ff00", SCRIPT_CHOOSE, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0,
         "Color>Background1:", true, "#00ff00"},
        {"choose \"Border>Draw border\"", SCRIPT_CHOOSE, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0,
         "Border>Draw border", false, ""},
        {"choose Font>Name: \"\"", SCRIPT_CHOOSE, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0, "Font>Name:", true, ""},
        {"select window.label.unfocus", SCRIPT_SELECT, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0, "window.label.unfocus",
         false, ""},
        {"Select WindowButtonPressed", SCRIPT_SELECT, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0, "WindowButtonPressed",
         false, ""},
        {"screenshot \"C:\\out dir\\a.png\"", SCRIPT_SCREENSHOT, REPLAY_LEFT, 0, 0, {0, 0}, {0, 0}, 0,
         "C:\\out dir\\a.png", false, ""},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        ScriptLine line;
        // A value that no row expects, so the blank and comment lines pass only if the parser
        // itself sets SCRIPT_NOTHING.
        line.action = (ScriptAction)99;
        std::string problem;
        // Fatal, because the fields of a refused line are not worth comparing; the remaining rows
        // are then skipped.
        ASSERT_TRUE(hostParseScriptLine(rows[i].text, &line, &problem)) << "case " << i << ": " << problem;
        EXPECT_EQ(rows[i].action, line.action) << "case " << i;
        EXPECT_EQ(rows[i].modifiers, line.modifiers) << "case " << i;
        // Rows without a point expect 0 0, so fields an action does not use are checked as well.
        EXPECT_EQ(rows[i].point.x, line.point.x) << "case " << i;
        EXPECT_EQ(rows[i].point.y, line.point.y) << "case " << i;
        EXPECT_EQ(rows[i].end.x, line.end.x) << "case " << i;
        EXPECT_EQ(rows[i].end.y, line.end.y) << "case " << i;
        EXPECT_EQ(rows[i].notches, line.notches) << "case " << i;
        EXPECT_EQ(rows[i].lineText, line.text) << "case " << i;
        EXPECT_EQ(rows[i].hasValue, line.hasValue) << "case " << i;
        EXPECT_EQ(rows[i].value, line.value) << "case " << i;
        // A dblclick is a click with the left button and a count of 2, not an action of its own;
        // the two fields together tell the click words apart.
        if (line.action == SCRIPT_CLICK) {
            EXPECT_EQ(rows[i].button, line.button) << "case " << i;
            EXPECT_EQ(rows[i].clicks, line.clicks) << "case " << i;
        }
    }
}

TEST(HostScriptLine, BadLinesAreRefusedWithTheReason)
{
    // Many rows sit just past a limit. Coordinates end at -32768 and 32767, which the table of
    // good lines accepts, so 32768 and -32769 are refused here. A wheel turn of 0 or 101 fails,
    // and so does a wait of -1 or 600001. Words are quoted back as written, CLIK staying in
    // capitals.
    struct Row { const char* text; const char* problem; } rows[] = {
        {"clik 1 2", "unknown action \"clik\""},
        {"CLIK 1 2", "unknown action \"CLIK\""},
        {"Vantiglaze ToggleShaded", "unknown action \"Vantiglaze\""},
        {"click", "\"click\" is written click X Y"},
        {"click 1", "\"click\" is written click X Y"},
        {"click 1 2 3", "\"click\" is written click X Y"},
        {"drag 1 2 3", "\"drag\" is written drag X1 Y1 X2 Y2"},
        {"wheel 1 2", "\"wheel\" is written wheel X Y N"},
        {"key", "\"key\" is written key TEXT"},
        {"key a b", "\"key\" is written key TEXT"},
        {"choose", "\"choose\" is written choose PATH [VALUE]"},
        {"choose a b c", "\"choose\" is written choose PATH [VALUE]"},
        {"screenshot", "\"screenshot\" is written screenshot PNG"},
        {"select", "\"select\" is written select NAME"},
        {"select a b", "\"select\" is written select NAME"},
        {"alt+select a", "\"select\" takes no modifiers"},
        {"click 1 x", "\"x\" is not a whole number"},
        {"click 1.5 2", "\"1.5\" is not a whole number"},
        {"click 0x10 2", "\"0x10\" is not a whole number"},
        {"click - 2", "\"-\" is not a whole number"},
        {"click 32768 2", "\"32768\" is out of range"},
        {"click 1 -32769", "\"-32769\" is out of range"},
        {"click 1 99999999999999999999", "is out of range"},
        {"wheel 1 2 0", "the wheel turns 1 to 100 notches"},
        {"wheel 1 2 101", "\"101\" is out of range"},
        {"wheel 1 2 -101", "the wheel turns 1 to 100 notches"},
        {"win+click 1 2", "unknown modifier \"win\""},
        {"+click 1 2", "unknown modifier \"\""},
        {"alt+alt+click 1 2", "\"alt\" is given twice"},
        {"alt+", "unknown action \"\""},
        {"alt+key x", "\"key\" takes no modifiers (a chord is written key ctrl+z)"},
        {"ctrl+choose a", "\"choose\" takes no modifiers"},
        {"ctrl+screenshot a.png", "\"screenshot\" takes no modifiers"},
        {"key \"abc", "a quote is not closed"},
        {"key \"a\"b", "a closing quote must end its word"},
        {"key \"\"", "\"key\" needs a text that is not empty"},
        {"screenshot \"\"", "\"screenshot\" needs a text that is not empty"},
        {"choose \"\" 5", "\"choose\" needs a text that is not empty"},
        {"key \xff\xfe", "the text to type is not UTF-8"},
        {"key ctrl+", "\"\" is no key for a chord"},
        {"key ctrl+zz", "\"zz\" is no key for a chord (a letter, a digit"},
        {"key alt+f13", "\"f13\" is no key for a chord"},
        {"key alt+f0", "\"f0\" is no key for a chord"},
        {"key ctrl+CTRL+z", "\"CTRL\" is given twice"},
        {"key escap", "\"escap\" is no key: write one character, a named key (space, enter, tab, escape"},
        {"key r++", "(key \"r++\")"},
        {"key Abc", "\"Abc\" is no key"},
        {"key f13", "\"f13\" is no key"},
        {"key +ctrl", "\"+ctrl\" is no key"},
        {"key control+z", "\"control+z\" is no key"},
        {"key ctrl", "\"ctrl\" is a modifier: a chord is written ctrl+KEY"},
        {"key SHIFT", "\"SHIFT\" is a modifier: a chord is written shift+KEY"},
        {"key caf\xc3\xa9", "is no key"},
        {"screenshot a<b.png", "the picture's path a<b.png holds \"<\""},
        {"wait", "\"wait\" is written wait MS"},
        {"wait 1 2", "\"wait\" is written wait MS"},
        {"wait 1s", "\"1s\" is not a whole number"},
        {"wait -1", "a wait lasts 0 to 600000 milliseconds"},
        {"wait 600001", "a wait lasts 0 to 600000 milliseconds"},
        {"wait 99999999999", "\"99999999999\" is out of range"},
        {"alt+wait 5", "\"wait\" takes no modifiers"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        ScriptLine line;
        std::string problem;
        // Not fatal: each row stands alone, so one wrongly accepted line does not hide the others.
        EXPECT_FALSE(hostParseScriptLine(rows[i].text, &line, &problem)) << "case " << i;
        // Looks for a part only, so a row can pick out one hint from a longer reason, such as the
        // advice to write r++ in quotes.
        EXPECT_NE(std::string::npos, problem.find(rows[i].problem)) << "case " << i << ": " << problem;
    }
}

/* A quoted key word is typed; an unquoted one is a character, a named key
 * or a chord, modifiers first. */
TEST(HostScriptLine, KeyWordsAreTypedQuotedAndPressedUnquoted)
{
    struct Row {
        const char* text;
        ScriptAction action;
        // Filled from the words before the last "+". In ctrl++ the last one is the key itself, and
        // Shift is added because the character needs it; a capital letter, as in Ctrl+Z, adds
        // none.
        unsigned modifiers;
        // 0 for words that are typed, since those have no single key to press.
        WORD key;
        // The word as written, capitals included, but without its quotes. A chord keeps it too,
        // although the key is what gets pressed.
        const char* typed;
    } rows[] = {
        {"key ctrl+z", SCRIPT_CHORD, REPLAY_CTRL, 'Z', "ctrl+z"},
        {"key Ctrl+Z", SCRIPT_CHORD, REPLAY_CTRL, 'Z', "Ctrl+Z"},            /* a capital is its key, no Shift */
        {"key ctrl+shift+z", SCRIPT_CHORD, REPLAY_CTRL | REPLAY_SHIFT, 'Z', "ctrl+shift+z"},
        {"key alt+7", SCRIPT_CHORD, REPLAY_ALT, '7', "alt+7"},
        {"key shift+F12", SCRIPT_CHORD, REPLAY_SHIFT, VK_F12, "shift+F12"},
        {"key ctrl+f1", SCRIPT_CHORD, REPLAY_CTRL, VK_F1, "ctrl+f1"},
        {"key ctrl+Home", SCRIPT_CHORD, REPLAY_CTRL, VK_HOME, "ctrl+Home"},
        {"key alt+space", SCRIPT_CHORD, REPLAY_ALT, VK_SPACE, "alt+space"},
        {"key ctrl+pagedown", SCRIPT_CHORD, REPLAY_CTRL, VK_NEXT, "ctrl+pagedown"},
        {"key ctrl++", SCRIPT_CHORD, REPLAY_CTRL | REPLAY_SHIFT, VK_OEM_PLUS, "ctrl++"}, /* "+" is Shift and "=" */
        {"key ctrl+-", SCRIPT_CHORD, REPLAY_CTRL, VK_OEM_MINUS, "ctrl+-"},
        {"key escape", SCRIPT_CHORD, 0, VK_ESCAPE, "escape"},
        {"key Enter", SCRIPT_CHORD, 0, VK_RETURN, "Enter"},
        {"key tab", SCRIPT_CHORD, 0, VK_TAB, "tab"},
        {"key F1", SCRIPT_CHORD, 0, VK_F1, "F1"},
        {"key f12", SCRIPT_CHORD, 0, VK_F12, "f12"},
        {"key left", SCRIPT_CHORD, 0, VK_LEFT, "left"},
        {"key down", SCRIPT_CHORD, 0, VK_DOWN, "down"},
        {"key space", SCRIPT_CHORD, 0, VK_SPACE, "space"},
        {"key backspace", SCRIPT_CHORD, 0, VK_BACK, "backspace"},
        {"key f", SCRIPT_KEY, 0, 0, "f"},                  /* one character, not F1's family */
        {"key +", SCRIPT_KEY, 0, 0, "+"},
        {"key \xc3\xa9", SCRIPT_KEY, 0, 0, "\xc3\xa9"},     /* one character of two bytes */
        {"key \"escape\"", SCRIPT_KEY, 0, 0, "escape"},     /* quoted: six letters */
        {"key \"ctrl+z\"", SCRIPT_KEY, 0, 0, "ctrl+z"},
        {"key \"a+b c\"", SCRIPT_KEY, 0, 0, "a+b c"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        ScriptLine line;
        std::string problem;
        ASSERT_TRUE(hostParseScriptLine(rows[i].text, &line, &problem)) << "case " << i << ": " << problem;
        // The action is what the quotes decide: key escape is a SCRIPT_CHORD with no modifiers,
        // key "escape" a SCRIPT_KEY of six characters.
        EXPECT_EQ(rows[i].action, line.action) << "case " << i;
        EXPECT_EQ(rows[i].modifiers, line.modifiers) << "case " << i;
        // Checked for typed words as well, so a key code may not be set beside a text.
        EXPECT_EQ(rows[i].key, line.virtualKey) << "case " << i;
        EXPECT_EQ(rows[i].typed, line.text) << "case " << i;
    }
}

TEST(HostScriptLine, WaitTakesMillisecondsUpToTenMinutes)
{
    // The upper end is 10 x 60 x 1000 = 600000 and still allowed, as is 0. The other rows show
    // that capitals, a tab as the gap and a plus sign are accepted.
    struct Row { const char* text; DWORD milliseconds; } rows[] = {
        {"wait 0", 0}, {"wait 250", 250}, {"WAIT 600000", 600000}, {"  wait\t+15 ", 15},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        ScriptLine line;
        std::string problem;
        ASSERT_TRUE(hostParseScriptLine(rows[i].text, &line, &problem)) << "case " << i << ": " << problem;
        // A new ScriptLine is used for each row, so nothing here can come from the line parsed
        // before.
        EXPECT_EQ(SCRIPT_WAIT, line.action) << "case " << i;
        EXPECT_EQ(rows[i].milliseconds, line.milliseconds) << "case " << i;
    }
}

// Gives each test its own folder for script files and removes it with its contents, also after a
// failed check.
struct HostScriptFile : ::testing::Test {
    std::string folder;
    void SetUp() override { folder = makeTempFolder("script"); }
    void TearDown() override { removeFolder(folder); }
    // Each call writes the same file name again, so only the last script written exists. The path
    // comes back by value; a caller using c_str() on it directly may do so only within that one
    // statement.
    std::string write(const std::string& bytes)
    {
        writeFileBytes(folder + "script.txt", bytes);
        return folder + "script.txt";
    }
};

TEST_F(HostScriptFile, StepsKeepTheirLineNumbersWithoutBlanksAndComments)
{
    std::string path = write("# start\r\n\r\nclick 1 2\r\n   \n@Vantiglaze ToggleShaded\nkey \"a b\"");
    std::vector<ScriptStep> steps;
    std::string problem;
    int badLine = 0;
    // The problem text is printed on failure, as it says more than the result code.
    ASSERT_EQ(SCRIPT_FILE_READ, hostReadScriptFile(path.c_str(), &steps, &badLine, &problem)) << problem;
    // Lines that do nothing give no step, so three of the six remain. Fatal, since the steps are
    // indexed below.
    ASSERT_EQ(3u, steps.size());
    EXPECT_EQ(3, steps[0].lineNumber);
    EXPECT_EQ(SCRIPT_CLICK, steps[0].line.action);
    // 5 and not 2: the number is the place in the file, which is what someone editing the script
    // needs.
    EXPECT_EQ(5, steps[1].lineNumber);
    EXPECT_EQ("@Vantiglaze ToggleShaded", steps[1].line.text) << "no line break kept";
    // The last line counts although nothing ends it.
    EXPECT_EQ(6, steps[2].lineNumber);
    EXPECT_EQ("a b", steps[2].line.text);
}

TEST_F(HostScriptFile, AFileThatCannotBeUsedSaysWhereAndWhy)
{
    struct Row { std::string bytes; ScriptFileResult expected; int line; const char* problem; } rows[] = {
        {"click 1 2\r\n# fine\r\nclick 1\r\nclick 3 4\r\n", SCRIPT_FILE_BAD_LINE, 3, "\"click\" is written click X Y"},
        {"key \"open\n", SCRIPT_FILE_BAD_LINE, 1, "a quote is not closed"},
        {std::string("click 1 2\nkey a\0b\n", 18), SCRIPT_FILE_BAD_LINE, 2, "the line holds a NUL character"},
        {"click 1 2\nkey escap\n", SCRIPT_FILE_BAD_LINE, 2, "\"escap\" is no key"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        std::vector<ScriptStep> steps;
        std::string problem;
        int badLine = 0;
        // The path returned by write lives until the end of this statement, long enough for the
        // read.
        EXPECT_EQ(rows[i].expected, hostReadScriptFile(write(rows[i].bytes).c_str(), &steps, &badLine, &problem))
            << "case " << i;
        EXPECT_EQ(rows[i].line, badLine) << "case " << i;
        // The reason must stand at the very start: the line number is handed back separately and
        // is not put before the text.
        EXPECT_EQ(0u, problem.find(rows[i].problem)) << "case " << i << ": " << problem;
    }
    std::vector<ScriptStep> steps;
    std::string problem;
    int badLine = 0;
    // A file that cannot be opened is a result of its own, apart from a bad line, since there is
    // no line to blame.
    EXPECT_EQ(SCRIPT_FILE_UNREADABLE, hostReadScriptFile((folder + "missing.txt").c_str(), &steps, &badLine, &problem));
    EXPECT_NE(std::string::npos, problem.find("cannot read the script")) << problem;
    // A folder is there but cannot be read as a file, and must give the same result as a missing
    // one.
    EXPECT_EQ(SCRIPT_FILE_UNREADABLE, hostReadScriptFile(folder.c_str(), &steps, &badLine, &problem)) << "a folder";
}

/* Whatever bytes a script file holds, it is read or refused with the number
 * of the line that cannot be read; nothing is cut or overrun. */
TEST_F(HostScriptFile, HostileFilesAreReadOrRefusedByLine)
{
    // Drawn from a seed instead of being written out, since the point is input that nobody thought
    // of.
    SeededRandom random(testSeed(16005));
    std::string binary;
    // The full range from 0 to 255, so NUL bytes and line ends may turn up anywhere.
    for (int i = 0; i < 8192; i++)
        binary += (char)random.below(256);
    // Many lines without a step, to show that the counting goes on correctly far into a file.
    std::string comments;
    for (int i = 0; i < 100000; i++)
        comments += "# comment " + std::to_string(i) + "\n";
    // 1 << 20 is 1048576 digits, far beyond any integer type: the number must be refused as out of
    // range, not wrapped into a valid coordinate.
    const std::string megabyte(1 << 20, '7');
    struct Row {
        const char* name;
        std::string bytes;
        ScriptFileResult expected;
        // NULL leaves the reason unchecked; an empty string is found in any text, so the random
        // rows ask for no particular wording.
        const char* problem; /* part of the reason a line is refused for */
        // 0 means there is nothing to check. The row with 100000 comments expects 100001, the line
        // of its only step.
        int lastLine;        /* of the last step read */
        // Nobody can say beforehand whether random bytes form valid lines, so either outcome
        // passes as long as a refusal names its line.
        bool eitherWay;      /* random bytes: read, or refused by line */
    } rows[] = {
        {"empty", "", SCRIPT_FILE_READ, NULL, 0, false},
        {"only line ends", "\r\n\n\r\n", SCRIPT_FILE_READ, NULL, 0, false},
        {"binary", binary, SCRIPT_FILE_BAD_LINE, "", 0, true},
        {"bytes 1 to 255", "key " + random.bytesWithoutZero(500), SCRIPT_FILE_BAD_LINE, "", 0, true},
        {"a text of a megabyte", "key \"" + std::string(1 << 20, 'k') + "\"\n", SCRIPT_FILE_READ, NULL, 1, false},
        {"a number of a megabyte", "click " + megabyte + " 1\n", SCRIPT_FILE_BAD_LINE, "is out of range", 0, false},
        {"a word of a megabyte", megabyte + "\n", SCRIPT_FILE_BAD_LINE, "unknown action", 0, false},
        {"100000 comments, then a step", comments + "click 1 2", SCRIPT_FILE_READ, NULL, 100001, false},
        {"a step after a carriage return alone", "click 1 2\rclick 3 4\n", SCRIPT_FILE_BAD_LINE,
         "\"click\" is written click X Y", 0, false},
        {"the wheel at the int limits", "wheel 1 2 -2147483648\n", SCRIPT_FILE_BAD_LINE, "is out of range", 0, false},
        {"a byte order mark first, as Notepad writes it", "\xEF\xBB\xBF" "click 1 2\r\nclick 3 4\r\n", SCRIPT_FILE_READ,
         NULL, 2, false},
        {"a byte order mark further on", "click 1 2\n\xEF\xBB\xBF" "click 3 4\n", SCRIPT_FILE_BAD_LINE, "unknown action", 0,
         false},
    };
    for (const Row& row : rows) {
        std::vector<ScriptStep> steps;
        std::string problem;
        int badLine = 0;
        ScriptFileResult result = hostReadScriptFile(write(row.bytes).c_str(), &steps, &badLine, &problem);
        // Only a successful read of random bytes ends here. A refusal goes on to the checks below
        // like the other rows.
        if (row.eitherWay && result == SCRIPT_FILE_READ)
            continue;
        EXPECT_EQ(row.expected, result) << row.name;
        // Lines are counted from 1, so the starting value 0 would mean that no line was named.
        if (result == SCRIPT_FILE_BAD_LINE) {
            EXPECT_GE(badLine, 1) << row.name << ": the line that cannot be read is named";
        }
        if (row.problem) {
            // The reason may repeat a word of a megabyte, so only its first 200 characters are
            // printed.
            EXPECT_NE(std::string::npos, problem.find(row.problem)) << row.name << ": " << problem.substr(0, 200);
        }
        if (row.lastLine) {
            // An empty list gives 0 rather than calling back() on it, so a missing step shows as a
            // plain mismatch.
            EXPECT_EQ(row.lastLine, steps.empty() ? 0 : steps.back().lineNumber) << row.name;
        }
    }
}

/* A broadcast line goes out as it stands, from its @ on, blanks and quotes
 * kept: the receiver's tokenizer is the one to read it. */
TEST(HostScriptBroadcast, ABroadcastLineIsSentAsItStands)
{
    // These tests have no fixture, so they prepare the host themselves, in this order, and reset
    // it again at the end.
    hostInit();
    hostReset();
    std::string problem;
    // No window is needed: a broadcast is not aimed at one. That it succeeds with NULL is part of
    // what is tested.
    ASSERT_TRUE(hostRunScriptText(NULL, "  @Vantiglaze SetFont \"a  b\" ", &problem)) << problem;
    std::vector<std::string> broadcasts;
    // The log holds entries of other kinds too. The 10 is the length of "broadcast " with its
    // blank.
    for (const std::string& entry : hostLogEntries())
        if (entry.compare(0, 10, "broadcast ") == 0)
            broadcasts.push_back(entry);
    // Comparing whole lists also proves that it was sent only once. The blanks before the @ are
    // gone, while the double blank inside the quotes and the one at the end remain.
    EXPECT_EQ(std::vector<std::string>{"broadcast @Vantiglaze SetFont \"a  b\" "}, broadcasts);
    hostReset();
}

/* choose works on the menu shown last, as hostChooseMenuItem does. */
TEST(HostScriptChoose, ChoosesFromTheMenuShownLastOrSaysWhyNot)
{
    hostInit();
    hostReset();
    // Builds a small menu with each case the rows need: a submenu, a plain item, an item with a
    // number, a separator and a submenu without items.
    Menu* root = MakeMenu("window.label.focus");
    Menu* border = MakeMenu("Border");
    MakeMenuItem(border, "Draw border", "@Vantiglaze ToggleBorder", true);
    // The present value is 3, within 0 to 30. Choosing the item without a value sends that 3,
    // while a value in the line, such as 12, takes its place.
    MakeMenuItemInt(border, "Width:", "@Vantiglaze SetBorderWidth", 3, 0, 30);
    MakeSubmenu(root, border, "Border");
    // A separator: the list of items in the expected reason goes from "Border>" straight to
    // "Save", leaving it out.
    MakeMenuNOP(root, "-------");
    MakeMenuItem(root, "Save", "@Vantiglaze Save", false);
    // Holds no items, so the reason for a failed search in it has to say none instead of ending in
    // an empty list.
    MakeSubmenu(root, MakeMenu("Empty"), "Empty");
    // Must come before the lines run, because a choose line names no menu and works on the one
    // shown last.
    ShowMenu(root);
    // chosen is the log entry the line must leave, or NULL when it must leave none. In the
    // reasons, an item that opens a submenu is listed with ">" after its name.
    struct Row { const char* line; bool done; const char* chosen; const char* problem; } rows[] = {
        {"choose \"Border>Draw border\"", true, "choose @Vantiglaze ToggleBorder", ""},
        {"choose Border>Width: 12", true, "choose @Vantiglaze SetBorderWidth 12", ""},
        {"choose Border>Width:", true, "choose @Vantiglaze SetBorderWidth 3", ""},
        {"choose Border>Height:", false, NULL,
         "has no item \"Border>Height:\"; the items of \"Border\": \"Draw border\", \"Width:\""},
        {"choose Nothing", false, NULL, "has no item \"Nothing\"; its items: \"Border>\", \"Save\""},
        {"choose \"Border>Draw border>Thick\"", false, NULL, ": \"Border>Draw border\" holds no menu"},
        {"choose Empty>Anything", false, NULL, "the items of \"Empty\": none"},
        {"choose \"Border>Draw border\" 5", false, NULL, "takes no value"},
        {"choose Border", false, NULL, "cannot be chosen"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        // The log grows from row to row, so its length is noted and only later entries are counted
        // for this line.
        size_t logged = hostLogEntries().size();
        std::string problem;
        EXPECT_EQ(rows[i].done, hostRunScriptText(NULL, rows[i].line, &problem)) << "case " << i << ": " << problem;
        // Rows that succeed have an empty text here, which is found in any string, so they pass
        // this check without a reason.
        EXPECT_NE(std::string::npos, problem.find(rows[i].problem)) << "case " << i << ": " << problem;
        std::vector<std::string> chosen;
        // Entries of other kinds may be logged in between; only those beginning with "choose ", 7
        // characters, are kept.
        for (size_t at = logged; at < hostLogEntries().size(); at++)
            if (hostLogEntries()[at].compare(0, 7, "choose ") == 0)
                chosen.push_back(hostLogEntries()[at]);
        // A refused line must leave the list empty: the reason alone would not show that nothing
        // had been chosen on the way.
        EXPECT_EQ(rows[i].chosen ? std::vector<std::string>{rows[i].chosen} : std::vector<std::string>{}, chosen)
            << "case " << i;
    }
    // Leaves the host as the next test expects it, without this menu being the one shown last.
    hostReset();
}

} // namespace
