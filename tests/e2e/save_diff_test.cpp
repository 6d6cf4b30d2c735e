/* The stand-in host's --diff and --palette, run as a process of its own:
 * the diff of a few edits in both dialects (a compact and a separate font,
 * a wildcard line, added keys, a file without a last line end, CR LF line
 * ends, a list longer than one box), and the proof that it is the save's
 * own plan: the same script followed by a Save writes exactly the text
 * the diff gives, and a --diff after it finds nothing. */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "host_process.h"
#include "test_files.h"

namespace {

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

/* The lines of a text with their line ends, as a unified diff counts them. */
std::vector<std::string> linesWithEnds(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

/* Applies a unified diff to before, as patch does; a hunk whose context
 * or removed lines are not there fails the test. */
std::string applyUnifiedDiff(const std::string& before, const std::string& diff)
{
    std::vector<std::string> old = linesWithEnds(before), patch = linesWithEnds(diff);
    std::string after;
    size_t next = 0; /* the next line of before not yet taken */
    for (size_t i = 2; i < patch.size(); i++) {
        int start = 0, count = 1;
        if (sscanf(patch[i].c_str(), "@@ -%d,%d", &start, &count) < 1) {
            ADD_FAILURE() << "no hunk header: " << patch[i];
            return after;
        }
        /* a hunk of no old lines names the line after which it adds */
        size_t first = count == 0 ? (size_t)start : (size_t)start - 1;
        for (; next < first && next < old.size(); next++)
            after += old[next];
        for (i++; i < patch.size() && patch[i].compare(0, 2, "@@") != 0; i++) {
            char mark = patch[i][0];
            std::string line = patch[i].substr(1);
            if (i + 1 < patch.size() && patch[i + 1].compare(0, 2, "\\ ") == 0) {
                line.pop_back(); /* the line has no line end */
                i++;
            }
            if (mark == ' ' || mark == '-') {
                EXPECT_TRUE(next < old.size() && old[next] == line) << "line " << next + 1 << ": " << line;
                next++;
            }
            if (mark == ' ' || mark == '+')
                after += line;
        }
        i--;
    }
    for (; next < old.size(); next++)
        after += old[next];
    return after;
}

/* The lines a diff removes and adds, in its order, without their line
 * ends (the file's CR LF among them: the bytes are compared whole apart). */
std::vector<std::string> changedLines(const std::string& diff)
{
    std::vector<std::string> changed;
    std::vector<std::string> lines = outputLines(diff);
    for (size_t i = 2; i < lines.size(); i++)
        if (!lines[i].empty() && (lines[i][0] == '-' || lines[i][0] == '+'))
            changed.push_back(lines[i]);
    return changed;
}

struct DiffCase {
    const char* what;
    const char* style;
    const char* script;
    std::vector<std::string> changed; /* the diff's removed and added lines, in order */
};

/* A section of each window element with both colours #102030. */
std::string everyElementInOneColour(void)
{
    static const char* const prefixes[] = {
        "window.title.focus",  "window.label.focus",    "window.handle.focus",  "window.grip.focus",
        "window.button.focus", "window.button.pressed", "window.title.unfocus", "window.label.unfocus",
        "window.handle.unfocus", "window.grip.unfocus", "window.button.unfocus"};
    std::string style;
    for (const char* prefix : prefixes)
        style += std::string(prefix) + ": Raised Gradient Vertical\n" + prefix + ".color: #102030\n" + prefix +
                 ".colorTo: #102030\n";
    return style;
}

class SaveDiff : public ::testing::Test {
protected:
    std::string folder, plugin;
    void SetUp() override
    {
        folder = makeTempFolder("diff");
        plugin = copyPluginInto(folder);
    }
    void TearDown() override { removeFolder(folder); }

    HostRun runWithScript(const std::string& style, const std::string& script, std::vector<std::string> more)
    {
        std::string scriptPath = folder + "edits.script";
        EXPECT_TRUE(writeFileBytes(scriptPath, script));
        std::vector<std::string> arguments = {"--plugin", plugin, "--style", style, "--config-folder", folder,
                                              "--script", scriptPath};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return runHost(folder, arguments);
    }
};

} // namespace

/* A line replaced keeps its place and the file's line ends; a key the file
 * lacks is added at its end in the file's dialect; a colour keeps the
 * spelling of its line; a line that only a wildcard line answered gets a
 * line of its own, the wildcard line staying for the other label. */
TEST_F(SaveDiff, TheDiffIsWhatTheSaveWritesByteForByteAndASaveLeavesNothingToDiff)
{
    const DiffCase cases[] = {
        {"classic, compact font, a last line without its line end",
         "window.title.focus: Raised Gradient Vertical Bevel1\n"
         "window.title.focus.color: #102030\n"
         "window.title.focus.colorTo: #405060\n"
         "window.label.focus: Flat Solid\n"
         "window.label.focus.color: #FFEEDD\n"
         "window.label.focus.textColor: #000000\n"
         "window.font: Verdana/11/Normal",
         "select window.title.focus\n@Vantiglaze SetColor1 #0a0b0c\n"
         "select window.label.focus\n@Vantiglaze SetColor1 #aabbcc\n@Vantiglaze SetAppearance Horizontal\n"
         "@Vantiglaze SetColor2 #abcdef\n@Vantiglaze SetFontHeight 13\n",
         {"-window.title.focus.color: #102030", "+window.title.focus.color: #0a0b0c",
          "-window.label.focus: Flat Solid", "-window.label.focus.color: #FFEEDD",
          "+window.label.focus: Flat Gradient Horizontal Bevel1", "+window.label.focus.color: #AABBCC",
          "-window.font: Verdana/11/Normal", "+window.font: Verdana/13/Normal",
          "+window.label.focus.colorTo: #abcdef"}},
        {"appearance dialect, separate font keys, CR LF",
         "menu.title.appearance: Flat Solid\r\n"
         "window.title.focus.appearance: Raised Gradient Vertical\r\n"
         "window.title.focus.color1: #102030\r\n"
         "window.title.focus.color2: #405060\r\n"
         "window.label.focus.appearance: Flat Solid\r\n"
         "window.label.focus.backgroundColor: #203040\r\n"
         "window.button.focus.foregroundColor: #ffffff\r\n"
         "window.font: Verdana\r\n"
         "window.fontHeight: 11\r\n"
         "window.alignment: Left\r\n",
         "select window.title.focus\n@Vantiglaze SetColor2 #0a0b0c\n"
         "select window.label.focus\n@Vantiglaze SetFontWeight Bold\n@Vantiglaze SetAlignment Center\n"
         "select window.button.focus\n@Vantiglaze SetColor3 #ff8000\n",
         {"-window.title.focus.color2: #405060", "+window.title.focus.color2: #0a0b0c",
          "-window.button.focus.foregroundColor: #ffffff", "+window.button.focus.foregroundColor: #ff8000",
          "-window.alignment: Left", "+window.alignment: Center", "+window.fontWeight: Bold"}},
        {"a wildcard line, one colour replaced everywhere",
         "window.title.focus: Flat Solid\n"
         "window.title.focus.color: #102030\n"
         "window.title.unfocus: Flat Solid\n"
         "window.title.unfocus.color: #102030\n"
         "window.label.focus: ParentRelative\n"
         "window.label.unfocus: ParentRelative\n"
         "window.label*textColor: #eeeeee\n",
         "@Vantiglaze ReplaceColor #102030 #0000ff\nselect window.label.focus\n@Vantiglaze SetColor3 #00ff00\n",
         {"-window.title.focus.color: #102030", "+window.title.focus.color: #0000ff",
          "-window.title.unfocus.color: #102030", "+window.title.unfocus.color: #0000ff",
          "+window.label.focus.textColor: #00ff00"}},
        {"blanks before the colon, as the shell reads such a line",
         "window.title.focus : Flat Solid\n"
         "window.title.focus.color  : #102030\n",
         "select window.title.focus\n@Vantiglaze SetColor1 #0a0b0c\n",
         {"-window.title.focus.color  : #102030", "+window.title.focus.color: #0a0b0c"}},
    };
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string style = folder + "edited.style";
        ASSERT_TRUE(writeFileBytes(style, c.style));

        HostRun diff = runWithScript(style, c.script, {"--diff"});
        EXPECT_EQ(1u, diff.exitCode) << diff.err;
        std::vector<std::string> lines = outputLines(diff.out);
        ASSERT_GE(lines.size(), 3u) << diff.out << diff.err;
        EXPECT_EQ("--- " + style, lines[0]);
        EXPECT_EQ("+++ " + style + " (after Save)", lines[1]);
        EXPECT_EQ(c.changed, changedLines(diff.out)) << diff.out;
        std::string unchanged;
        ASSERT_TRUE(readFileBytes(style, &unchanged));
        EXPECT_EQ(c.style, unchanged) << "--diff wrote into the style";

        HostRun saved = runWithScript(style, std::string(c.script) + "@Vantiglaze Save\n", {"--answer", "yes", "--diff"});
        EXPECT_EQ(0u, saved.exitCode) << saved.out << saved.err;
        EXPECT_EQ("", saved.out) << "a save right after a save has nothing to write";
        std::string written;
        ASSERT_TRUE(readFileBytes(style, &written));
        EXPECT_EQ(applyUnifiedDiff(c.style, diff.out), written);
    }
}

/* More writes than one box lists: the host goes through every box of the
 * list, so the diff holds them all. */
TEST_F(SaveDiff, AListLongerThanOneBoxIsDiffedWhole)
{
    std::string original = everyElementInOneColour();
    std::string style = folder + "one_colour.style";
    ASSERT_TRUE(writeFileBytes(style, original));

    HostRun diff = runWithScript(style, "@Vantiglaze ReplaceColor #102030 #0000ff\n", {"--diff"});
    EXPECT_EQ(1u, diff.exitCode) << diff.err;
    std::vector<std::string> changed = changedLines(diff.out);
    ASSERT_EQ(44u, changed.size()) << diff.out;
    for (size_t i = 0; i < changed.size(); i++)
        EXPECT_TRUE(contains(changed[i], i % 4 < 2 ? "#102030" : "#0000ff")) << changed[i];

    runWithScript(style, "@Vantiglaze ReplaceColor #102030 #0000ff\n@Vantiglaze Save\n", {"--answer", "yes"});
    std::string written;
    ASSERT_TRUE(readFileBytes(style, &written));
    EXPECT_EQ(applyUnifiedDiff(original, diff.out), written);
}

/* Nothing edited: nothing printed, exit 0, and the file untouched; a style
 * that no save may take says why on stderr. */
TEST_F(SaveDiff, NoEditIsNoDiff)
{
    std::string style = folder + "plain.style";
    ASSERT_TRUE(writeFileBytes(style, "window.title.focus: Flat Solid\nwindow.title.focus.color: #102030\n"));
    HostRun run = runWithScript(style, "select window.title.focus\n@Vantiglaze SetColor1 #102030\n", {"--diff"});
    EXPECT_EQ(0u, run.exitCode) << run.err;
    EXPECT_EQ("", run.out);
}

/* Each colour once, most used first, with the keys that give it; the
 * places listed for a colour are those ReplaceColor replaces. */
TEST_F(SaveDiff, ThePaletteListsTheColoursReplaceColorReplaces)
{
    std::string style = folder + "palette.style";
    ASSERT_TRUE(writeFileBytes(style, "window.title.focus: Raised Gradient Vertical\n"
                                      "window.title.focus.color: #102030\n"
                                      "window.title.focus.colorTo: #405060\n"
                                      "window.label.focus: Flat Solid\n"
                                      "window.label.focus.color: #102030\n"
                                      "window.label*textColor: #405060\n"
                                      "borderColor: #405060\n"));
    HostRun palette = runHost(folder, {"--plugin", plugin, "--style", style, "--config-folder", folder, "--palette"});
    EXPECT_EQ(0u, palette.exitCode) << palette.err;
    std::vector<std::string> lines = outputLines(palette.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(0u, lines[0].find("#405060 in 14 places: window.title.focus.colorTo:, window.title.focus.borderColor: "
                                "(default), window.label.focus.textColor:, "))
        << lines[0] << " (the colour of 11 border colours, two text colours and a gradient)";
    std::string label;
    for (const std::string& line : lines)
        if (line.compare(0, 8, "#102030 ") == 0)
            label = line;
    EXPECT_EQ("#102030 in 3 places: window.title.focus.color:, window.label.focus.color:, window.label.focus.colorTo: "
              "(default)",
              label);

    HostRun replaced = runWithScript(style, "@Vantiglaze ReplaceColor #405060 #ffffff\n", {});
    EXPECT_TRUE(contains(replaced.out, "status: Vantiglaze -> Replaced #405060 with #ffffff in 14 places"))
        << replaced.out;
}
