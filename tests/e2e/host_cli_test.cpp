/* The stand-in host's command line, run as its own process. */
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host_process.h"
#include "plugin_harness.h"

namespace {

// Substring test for the checks where only part of an output matters. An empty part is found in
// every text.
bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// gtest builds a new fixture for each test, so every test has a temporary folder of its own,
// removed again whether the test passed or failed. File names are appended straight to folder, so
// it has to end in a separator.
struct HostCommandLine : ::testing::Test {
    std::string folder;
    void SetUp() override { folder = makeTempFolder("cli"); }
    void TearDown() override { removeFolder(folder); }

    // Puts a copy of a sample style into the test's folder and returns its path, so that a test
    // which saves changes the copy and not the sample. The check is an EXPECT because gtest's
    // ASSERT macros only compile in functions returning void; if the sample cannot be read, the
    // run goes on with an empty style.
    std::string copyStyle(const char* name)
    {
        std::string style;
        EXPECT_TRUE(readFileBytes(sampleStylePath(name), &style)) << name;
        writeFileBytes(folder + name, style);
        return folder + name;
    }
};

/* One line naming the option and what it takes, and where the rest is:
 * nothing starts. */
TEST_F(HostCommandLine, BadArgumentsAreOneLineNamingTheOptionAndExitWith2)
{
    // The DLL and style names here are never created as files, yet each reason is about the
    // arguments: the command line is judged before any path is looked up. A value that begins like
    // an option is not taken as a value, so "--plugin --live" is reported as --plugin without its
    // DLL. Reasons are parts of the line, which lets the row of 3000 x check only how the quoted
    // argument begins.
    struct Row {
        std::vector<std::string> arguments;
        const char* reason;
    } rows[] = {
        {{"--style", "a.style"}, "--plugin is needed: it takes the plugin's DLL"},
        {{"--bogus"}, "\"--bogus\" is no option"},
        {{"--plugin", "a.dll", "extra"}, "\"extra\" is no option"},
        {{"--plugin"}, "--plugin takes the plugin's DLL"},
        {{"--plugin", "a.dll", "--command"}, "--command takes a broadcast text (@Vantiglaze ...)"},
        {{"--plugin", "a.dll", "--plugin", "b.dll"}, "--plugin is given twice; it takes one value, the plugin's DLL"},
        {{"--plugin", "--live"}, "--plugin takes the plugin's DLL"},
        {{"--plugin", ""}, "--plugin takes the plugin's DLL"},
        {{"--plugin", "a.dll", "--answer"}, "--answer takes yes, no, cancel or ok"},
        {{"--plugin", "a.dll", "--answer", "maybe"}, "--answer takes yes, no, cancel or ok, not \"maybe\""},
        {{"--plugin", "a.dll", "--answer", "YES"}, "--answer takes yes, no, cancel or ok, not \"YES\""},
        {{"--plugin", "a.dll", "--save-as"}, "--save-as takes the path of the file to type into the Save as dialog"},
        {{"--plugin", "a.dll", "--answer", "yes", "--answer", "no"}, "--answer is given twice"},
        {{"--plugin=a.dll"}, "\"--plugin=a.dll\" is no option"},
        {{"--PLUGIN", "a.dll"}, "\"--PLUGIN\" is no option"},
        {{"--plugin", "a.dll", "--gallery-sheet"}, "--gallery-sheet takes the PNG file to write"},
        {{"--plugin", "a.dll", "--choose-color"}, "--choose-color takes a colour: #rrggbb, rrggbb, 0xrrggbb, #rgb"},
        {{"--plugin", "a.dll", "--choose-color", "12345"}, "a colour name or rgb:rr/gg/bb, not \"12345\""},
        {{"--plugin", "a.dll", "--choose-color", "#12345g"}, "not \"#12345g\""},
        {{"--plugin", "a.dll", "--choose-color", "#1234567"}, "not \"#1234567\""},
        {{"--plugin", "a.dll", "--choose-color", "no such colour"}, "not \"no such colour\""},
        {{"--plugin", "a.dll", "--choose-font", "DejaVu Sans"},
         "--choose-font takes FACE/SIZE or FACE/SIZE/Bold (SIZE 1 to 999), not \"DejaVu Sans\""},
        {{"--plugin", "a.dll", "--choose-font", "DejaVu Sans/0"}, "--choose-font takes FACE/SIZE"},
        {{"--plugin", "a.dll", "--choose-font", "DejaVu Sans/11/bold"}, "not \"DejaVu Sans/11/bold\""},
        {{"--plugin", "a.dll", "--choose-font", "/11"}, "not \"/11\""},
        {{"--plugin", "a.dll", "--choose-font", "x/9", "--choose-font", "y/9"}, "--choose-font is given twice"},
        {{"--plugin", "a.dll", std::string(3000, 'x')}, "\"xxxx"},
        {{"--plugin", "a.dll", "--check"}, "--check takes a style file or a folder of styles"},
        {{"--plugin", "a.dll", "--check", "a.style", "--check", "b.style"}, "--check is given twice"},
        {{"--plugin", "a.dll", "--style", "a.style", "--style", "b.style"}, "--style is given twice"},
        {{"--plugin", "a.dll", "--check", "a.style", "--style", "b.style"}, "--check runs no plugin: no --style with it"},
        {{"--check-all", "a.style", "--command", "@Vantiglaze Save"}, "--check-all runs no plugin: no --command"},
        {{"--check", "a.style", "--check-all", "b.style"}, "--check and --check-all are two ways of one check"},
        {{"--plugin", "a.dll", "--gallery-sheet", "g.png"}, "--gallery-sheet goes with --gallery DIR"},
        {{"--plugin", "a.dll", "--style", "a.style", "--verbose"}, "--verbose goes with --gallery DIR"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        HostRun run = runHost(folder, rows[i].arguments);
        EXPECT_EQ(2u, run.exitCode) << "case " << i;
        std::vector<std::string> lines = outputLines(run.err);
        // An ASSERT, because the checks below index lines[0]; with no line at all that would read
        // past the end of the vector.
        ASSERT_EQ(1u, lines.size()) << "case " << i << ": " << run.err;
        EXPECT_EQ(0u, lines[0].find("Blackbox.exe: ")) << "case " << i << ": " << lines[0];
        EXPECT_NE(std::string::npos, lines[0].find(rows[i].reason)) << "case " << i << ": " << lines[0];
        // The hint must close the line: its last occurrence has to start exactly its own 26
        // characters before the end. For a line of 80 characters that is position 54.
        EXPECT_EQ(lines[0].size() - strlen(" (see Blackbox.exe --help)"), lines[0].rfind(" (see Blackbox.exe --help)"))
            << "case " << i << ": " << lines[0];
        EXPECT_EQ("", run.out) << "case " << i;
    }
}

// Help that was asked for is a success and goes to stdout (0). A run without arguments is a usage
// error, so the same text goes to stderr with exit code 2 and stdout stays empty.
TEST_F(HostCommandLine, HelpTellsEveryOptionAndNoArgumentsToo)
{
    HostRun help = runHost(folder, {"--help"});
    EXPECT_EQ(0u, help.exitCode);
    EXPECT_EQ("", help.err);
    HostRun bare = runHost(folder, {});
    EXPECT_EQ(2u, bare.exitCode);
    EXPECT_EQ("", bare.out);
    EXPECT_EQ(help.out, bare.err) << "the same text";
    EXPECT_EQ(0u, help.out.find("usage: Blackbox.exe --plugin DLL")) << help.out;
    EXPECT_EQ(std::string::npos, help.out.find('\r')) << "lines end in LF on stdout";
    for (const char* option : {"--plugin", "--style", "--config-folder", "--command", "--script", "--screenshot",
                               "--answer", "--save-as", "--choose-color", "--choose-font", "--live", "--gallery",
                               "--gallery-sheet", "--check", "--check-all", "--help", "exit codes:"})
        EXPECT_NE(std::string::npos, help.out.find(option)) << option;
}

/* A path the host cannot take stops it before the plugin starts, with one
 * line naming the option, the path as given and why: the plugin made no
 * settings file, nothing was saved. */
TEST_F(HostCommandLine, PathsTheHostCannotTakeEndWith2BeforeAnythingStarts)
{
    // The plugin's copy and the settings folder of most cases are this same folder, so a settings
    // file made by a plugin that started too early would turn up here.
    std::string plugin = copyPluginInto(folder);
    std::string style = copyStyle("dusk_classic.style");
    std::string original;
    readFileBytes(style, &original);
    // This script is what makes the Save as cases matter: if the host began in spite of a bad
    // path, the Save after the SaveAs could overwrite the style, and the comparison with the
    // original bytes would show it.
    writeFileBytes(folder + "script.txt", "@Vantiglaze SaveAs\n@Vantiglaze Save\n");
    CreateDirectoryA((folder + "sub").c_str(), NULL);
    // Arguments that are good by themselves, so each case fails only through what its row adds or
    // replaces. The answer yes is there so that a save, if one were reached, would not be stopped
    // by its question.
    std::vector<std::string> base = {"--plugin", plugin, "--config-folder", folder, "--answer", "yes"};
    struct Row {
        std::vector<std::string> more;
        std::string message;
    } rows[] = {
        {{"--style", folder + "missing.style"}, "--style " + folder + "missing.style: no such file"},
        {{"--style", folder}, "--style " + folder + ": is a folder, not a file"},
        {{"--style", folder + std::string(300, 's') + ".style"}, "is longer than 259 characters as a Windows path"},
        {{"--style", "a<b.style"}, "--style a<b.style: holds \"<\", which no Windows path may hold"},
        {{"--plugin", folder + "missing.dll"}, "--plugin " + folder + "missing.dll: no such file"},
        {{"--config-folder", folder + "missing"}, "--config-folder " + folder + "missing: no such folder"},
        {{"--config-folder", style}, "is a file, not a folder"},
        {{"--script", folder + "missing.txt"}, "--script " + folder + "missing.txt: no such file"},
        {{"--screenshot", folder + "missing\\shot.png"}, "--screenshot " + folder + "missing\\shot.png: no folder " +
                                                           folder + "missing"},
        {{"--screenshot", folder + "sub"}, "--screenshot " + folder + "sub: is a folder: name the file in it"},
        {{"--gallery", folder + "missing"}, "--gallery " + folder + "missing: no such file or folder"},
        {{"--gallery", folder, "--gallery-sheet", folder + "missing\\g.png"}, "no folder " + folder + "missing"},
        /* Save as: the style itself would have been saved by the Save after it */
        {{"--style", style, "--script", folder + "script.txt", "--save-as", folder + "missing\\new.style"},
         "--save-as " + folder + "missing\\new.style: no folder " + folder + "missing"},
        {{"--style", style, "--script", folder + "script.txt", "--save-as", folder + "sub"},
         "--save-as " + folder + "sub: is a folder: name the file in it"},
        {{"--style", style, "--script", folder + "script.txt", "--save-as", folder + "nul.style"},
         "names the device NUL, not a file"},
    };
    // All cases share one folder and nothing is cleaned up between them. That works because every
    // case must leave no settings file and an unchanged style behind.
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        std::vector<std::string> arguments = base;
        // A row holds pairs of option and value, so the index moves by two: the six strings of a
        // Save as row are taken at 0, 2 and 4.
        for (size_t j = 0; j + 1 < rows[i].more.size(); j += 2) {
            // An option already in the base gets its value replaced in place, since giving it a
            // second time would be refused as "given twice" before the path was examined. For
            // --plugin, found at index 0, given[1] is the DLL path at index 1. Other options are
            // appended as a pair.
            auto given = std::find(arguments.begin(), arguments.end(), rows[i].more[j]);
            if (given != arguments.end())
                given[1] = rows[i].more[j + 1];
            else
                arguments.insert(arguments.end(), {rows[i].more[j], rows[i].more[j + 1]});
        }
        HostRun run = runHost(folder, arguments);
        EXPECT_EQ(2u, run.exitCode) << "case " << i;
        // Position 0 means the message opens with the host's name followed directly by an option,
        // with nothing printed ahead of it.
        EXPECT_EQ(0u, run.err.find("Blackbox.exe: --")) << "case " << i << ": " << run.err;
        EXPECT_TRUE(contains(run.err, rows[i].message)) << "case " << i << ": " << run.err;
        EXPECT_EQ(1u, outputLines(run.err).size()) << "case " << i << ": " << run.err;
        EXPECT_EQ("", run.out) << "case " << i;
        std::string settings, now;
        EXPECT_FALSE(readFileBytes(folder + "vantiglaze.rc", &settings)) << "case " << i << ": the plugin started";
        readFileBytes(style, &now);
        EXPECT_EQ(original, now) << "case " << i;
    }
}

/* Unix and Windows paths, whole or relative to the folder the host was
 * started in, name the same files: the style shown, the settings folder,
 * the script, its picture and the one after it, the Save as file. */
TEST_F(HostCommandLine, UnixAndRelativePathsNameTheFilesTheySay)
{
    // The arguments deliberately mix the spellings: Unix paths for the plugin and the script, bare
    // relative names for the style and the settings, "./" and forward slashes for the picture and
    // the Save as file. The checks then look for all results under their full Windows paths.
    std::string plugin = copyPluginInto(folder);
    std::string unixFolder = unixPathOf(folder);
    if (unixFolder.empty())
        GTEST_SKIP() << "not under Wine";
    copyStyle("dusk_classic.style");
    CreateDirectoryA((folder + "settings").c_str(), NULL);
    CreateDirectoryA((folder + "saved").c_str(), NULL);
    // The settings file starts empty, so the position key looked for at the end can only have been
    // written during this run.
    writeFileBytes(folder + "settings\\vantiglaze.rc", "");
    // The click selects the part whose colour SetColor1 then changes, which the saved style must
    // show as window.title.focus.color. The two pictures test a relative and a Unix path inside
    // the script, where paths are read separately from those on the command line.
    writeFileBytes(folder + "edit.script", "click 200 0\n@Vantiglaze SetColor1 #4f8a5b\nscreenshot in-script.png\n"
                                           "screenshot " + unixFolder + "unix-in-script.png\n@Vantiglaze SaveAs\n");
    HostRun run = runHost(folder, {"--plugin", unixFolder + "vantiglaze.dll", "--style", "dusk_classic.style",
                                   "--config-folder", "settings", "--script", unixFolder + "edit.script",
                                   "--screenshot", "./after.png", "--save-as", "saved/new.style", "--answer", "yes"});
    ASSERT_EQ(0u, run.exitCode) << run.err;
    EXPECT_EQ("", run.err);
    for (const char* picture : {"in-script.png", "unix-in-script.png", "after.png"}) {
        std::string bytes;
        EXPECT_TRUE(readFileBytes(folder + picture, &bytes)) << picture;
    }
    std::string saved;
    ASSERT_TRUE(readFileBytes(folder + "saved\\new.style", &saved)) << run.out;
    EXPECT_NE(std::string::npos, saved.find("window.title.focus.color: #4f8a5b")) << saved;
    // The relative "saved/new.style" has to reach the dialog as a whole Windows path, with the
    // host's start folder in front and backslashes throughout.
    EXPECT_NE(std::string::npos, run.out.find("dialog: Save as...  -> " + folder + "saved\\new.style")) << run.out;
    std::string settings;
    EXPECT_TRUE(readFileBytes(folder + "settings\\vantiglaze.rc", &settings));
    EXPECT_NE(std::string::npos, settings.find("vantiglaze.x:")) << "the settings folder given was used";
}

/* What a running host has written to a file so far. */
std::string writtenSoFar(const std::string& path)
{
    // The host still has the file open for writing, so this open must share write access; without
    // FILE_SHARE_WRITE Windows would refuse it with a sharing violation.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0,
                              NULL);
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    // At the end of the file ReadFile succeeds with 0 bytes, which ends the loop. A file that
    // could not be opened skips the loop and gives an empty string, so a caller that polls simply
    // tries again.
    while (file != INVALID_HANDLE_VALUE && ReadFile(file, chunk, sizeof chunk, &got, NULL) && got > 0)
        bytes.append(chunk, got);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return bytes;
}

/* The folder of the --save-as path is there when the host starts and gone
 * when the script comes to Save as: the dialog does not take the path, and
 * the run ends there (2), the Save after it not run, the style as it was. */
TEST_F(HostCommandLine, ASaveAsPathTheDialogDoesNotTakeEndsTheRunThere)
{
    std::string plugin = copyPluginInto(folder);
    std::string style = copyStyle("dusk_classic.style");
    std::string original;
    readFileBytes(style, &original);
    // The folder has to exist at the start, because a missing one is refused by the path check
    // before the script runs, and this test is about the later failure in the dialog.
    std::string target = folder + "going\\";
    CreateDirectoryA(target.c_str(), NULL);
    // The order matters: the click prints the "Selected:" the test waits for, the colour change
    // gives the Save something to write, and the wait leaves three seconds to remove the folder.
    // SaveAs is the fourth line, the number expected in the error. The Save and the screenshot
    // after it must not run.
    writeFileBytes(folder + "script.txt", "click 200 0\n@Vantiglaze SetColor1 #4f8a5b\nwait 3000\n"
                                          "@Vantiglaze SaveAs\n@Vantiglaze Save\nscreenshot never.png\n");
    HostProcess host = startHost(folder, {"--plugin", plugin, "--style", style, "--config-folder", folder,
                                          "--script", "script.txt", "--save-as", target + "new.style",
                                          "--answer", "yes"});
    ASSERT_TRUE(host.started);
    /* Past the checks: the script's first line has run. */
    std::string out;
    // Polls the growing output every 50 ms, up to 600 times, so for about 30 seconds at most.
    // Removing the folder before "Selected:" appears could make the host fail in its path checks
    // instead of in the dialog.
    for (int attempt = 0; attempt < 600 && !contains(out, "Selected:"); attempt++) {
        Sleep(50);
        out = writtenSoFar(folder + "host.out");
    }
    ASSERT_TRUE(contains(out, "Selected:")) << "the script did not start";
    // RemoveDirectoryA only removes an empty folder, so its success also shows that nothing has
    // been saved there yet.
    EXPECT_TRUE(RemoveDirectoryA((folder + "going").c_str())) << GetLastError();
    HostRun run = finishHost(folder, &host);
    EXPECT_EQ(2u, run.exitCode) << run.out << run.err;
    std::vector<std::string> lines = outputLines(run.err);
    ASSERT_FALSE(lines.empty());
    // Only the last line of stderr is pinned to this reason; lines before it are allowed. The
    // reason's own ending is left open, as the text stops at the colon after the path.
    EXPECT_EQ(0u, lines.back().find("script.txt:4: the Save as dialog did not take --save-as " + target +
                                    "new.style: "))
        << run.err;
    EXPECT_TRUE(contains(run.out, "(it did not take " + target + "new.style: ")) << run.out;
    // With --answer yes the Save would have gone through, so its question must not even have been
    // asked.
    EXPECT_FALSE(contains(run.out, "Are you sure you want to save")) << "the Save after it ran: " << run.out;
    std::string now, never;
    readFileBytes(style, &now);
    EXPECT_EQ(original, now);
    EXPECT_FALSE(readFileBytes(folder + "never.png", &never));
}

/* The plugin does not load or start: the run failed (1). */
TEST_F(HostCommandLine, PluginsThatCannotRunEndWith1)
{
    std::string plugin = copyPluginInto(folder);
    char system[MAX_PATH];
    GetSystemDirectoryA(system, sizeof system);
    // It has the two letters a Windows executable starts with but no headers after them, so the
    // loader turns it down. The kernel32 case is the opposite: a DLL that loads but lacks the two
    // functions a plugin must export.
    writeFileBytes(folder + "not a dll.dll", "MZ but nothing else");
    struct Row {
        std::vector<std::string> arguments;
        const char* message;
    } rows[] = {
        {{"--plugin", folder + "not a dll.dll"}, "cannot load"},
        {{"--plugin", std::string(system) + "\\kernel32.dll"}, "does not export beginPlugin and endPlugin"},
        /* This starts the plugin: a copy of its own keeps its settings file here. */
        {{"--plugin", plugin, "--config-folder", folder, "--gallery", folder}, "no style the preview can show"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        HostRun run = runHost(folder, rows[i].arguments);
        EXPECT_EQ(1u, run.exitCode) << "case " << i;
        EXPECT_TRUE(contains(run.err, rows[i].message)) << "case " << i << ": " << run.err;
        // The arguments were well formed, so the failure must not be answered with the usage text,
        // as a run without arguments is.
        EXPECT_FALSE(contains(run.err, "usage:")) << "case " << i;
    }
}

// Width and height mean something only when valid is true; otherwise both are 0.
struct PngSize {
    bool valid;
    unsigned width, height;
};

// Reads four bytes, highest first, as PNG stores its numbers: 00 00 01 c8 gives 456. The caller
// must make sure that at + 3 lies inside the string.
unsigned bigEndian(const std::string& bytes, size_t at)
{
    // Each char goes through unsigned char first. Where char is signed, a byte such as 0x89 would
    // otherwise widen to 0xffffff89 and its set bits would swamp the higher bytes.
    return (unsigned)(unsigned char)bytes[at] << 24 | (unsigned)(unsigned char)bytes[at + 1] << 16 |
           (unsigned)(unsigned char)bytes[at + 2] << 8 | (unsigned)(unsigned char)bytes[at + 3];
}

// Looks at the head of the file only: the signature, the name of the first chunk and the two sizes
// in it. The pixel data and the checksums are not examined, so valid does not mean that the
// picture can be decoded.
PngSize pngSize(const std::string& bytes)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // 33 bytes are the signature (8) and a whole IHDR chunk: length (4), name (4), data (13) and
    // checksum (4). This puts the name at 12, the width at 16 and the height at 20. The length is
    // tested first, so the reads after it stay inside the string.
    if (bytes.size() < 33 || bytes.compare(0, 8, signature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {false, 0, 0};
    return {true, bigEndian(bytes, 16), bigEndian(bytes, 20)};
}

TEST_F(HostCommandLine, RunWithStyleCommandsAndScriptSavesTheWindowAsPng)
{
    std::string plugin = copyPluginInto(folder);
    std::string style = copyStyle("dusk_classic.style");
    // Mixes what a script may hold: a comment, an empty line, a line of blanks, both kinds of line
    // ending and a last line without one. The two toggles cancel each other, so the window is not
    // left changed by them.
    writeFileBytes(folder + "script.txt", "# a comment\r\n\r\n@Vantiglaze ToggleShaded\r\n   \n@Vantiglaze ToggleShaded");
    HostRun run = runHost(folder, {"--plugin", plugin, "--style", style, "--config-folder", folder,
                                   "--command", "@Vantiglaze Unknown word",
                                   "--script", folder + "script.txt", "--screenshot", folder + "shot.png"});
    EXPECT_EQ(0u, run.exitCode) << run.err;
    std::string png;
    ASSERT_TRUE(readFileBytes(folder + "shot.png", &png));
    PngSize size = pngSize(png);
    ASSERT_TRUE(size.valid);
    EXPECT_GT(size.width, 0u);
    EXPECT_GT(size.height, 0u);
    // The upper bounds catch sizes that are not plausible for the window, such as those of a
    // damaged header.
    EXPECT_LT(size.width, 4096u);
    EXPECT_LT(size.height, 4096u);
    // Goes through stdout line by line. A last line without a line feed sets start to the size of
    // the text, which ends the loop. Empty output would pass without a single check, hence the
    // separate test for it below.
    for (size_t start = 0; start < run.out.size();) {
        size_t end = run.out.find('\n', start);
        EXPECT_EQ(0u, run.out.compare(start, 8, "status: ")) << "stdout holds only status texts: " << run.out;
        start = end == std::string::npos ? run.out.size() : end + 1;
    }
    EXPECT_FALSE(run.out.empty());
    EXPECT_EQ(std::string::npos, run.out.find('\r')) << "lines end in LF on stdout";
}

TEST_F(HostCommandLine, ABadScriptLineIsNamedAndNothingRuns)
{
    std::string plugin = copyPluginInto(folder);
    struct Row { const char* script; const char* message; } rows[] = {
        {"@Vantiglaze ToggleShaded\r\n# fine\r\nclik 10 10\r\n", "script.txt:3: unknown action \"clik\""},
        {"click 10\n", "script.txt:1: \"click\" is written click X Y"},
        {"\n\nkey \"open\n", "script.txt:3: a quote is not closed"},
        {"click 5 5\nkey escap\n", "script.txt:2: \"escap\" is no key"},
        {"screenshot a|b.png\n", "script.txt:1: the picture's path a|b.png holds \"|\""},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        writeFileBytes(folder + "script.txt", rows[i].script);
        HostRun run = runHost(folder, {"--plugin", plugin, "--config-folder", folder, "--script", "script.txt"});
        EXPECT_EQ(2u, run.exitCode) << "case " << i;
        // The message starts with the script's path as it was given, here the bare "script.txt",
        // followed by the line number.
        EXPECT_EQ(0u, run.err.find(rows[i].message)) << "case " << i << ": " << run.err;
        EXPECT_EQ("", run.out) << "case " << i << ": the plugin was not started";
        std::string settings;
        EXPECT_FALSE(readFileBytes(folder + "vantiglaze.rc", &settings)) << "case " << i << ": the plugin ran";
    }
}

TEST_F(HostCommandLine, AScriptOfUserActionsRunsAndTakesPicturesOnTheWay)
{
    std::string plugin = copyPluginInto(folder);
    // One line for each kind of user action, with a broadcast among them. The first picture's path
    // is relative; the second is a full path that needs its quotes because of the space in its
    // name.
    writeFileBytes(folder + "script.txt",
                   "screenshot first.png\n"
                   "click 5 5\n"
                   "alt+click 20 8\n"
                   "ctrl+rclick 20 8\n"
                   "mclick 20 8\n"
                   "dblclick 20 8\n"
                   "xclick 20 8\n"
                   "wheel 20 30 -1\n"
                   "key \"1r+ \"\n"
                   "@Vantiglaze Unknown\n"
                   "screenshot \"" + folder + "second shot.png\"\n");
    // The answer and the Save as path are given up front for whatever question or dialog the
    // clicks and keys may bring up. Exit code 0 means that no line of the script was refused.
    HostRun run = runHost(folder, {"--plugin", plugin, "--style", copyStyle("dusk_classic.style"), "--config-folder",
                                   folder, "--script", folder + "script.txt", "--answer", "no", "--save-as",
                                   folder + "saved.style"});
    EXPECT_EQ(0u, run.exitCode) << run.err;
    std::string first, second;
    ASSERT_TRUE(readFileBytes(folder + "first.png", &first)) << "relative to the host's folder";
    ASSERT_TRUE(readFileBytes(folder + "second shot.png", &second));
    EXPECT_TRUE(pngSize(first).valid);
    EXPECT_TRUE(pngSize(second).valid);
}

/* The plugin's window as it starts on the sample style: 456 x 53, its two
 * title bars apart by a gap of three rows (25 to 27) outside its region. */
TEST_F(HostCommandLine, AScriptLineThatFailsStopsTheRunWith1NamingTheLine)
{
    std::string plugin = copyPluginInto(folder);
    std::string style = copyStyle("dusk_classic.style");
    // The window is 53 rows high, so y 60 lies outside it altogether, while y 26 lies inside its
    // rectangle but in the gap between the bars; the two get different messages. A picture in a
    // missing folder fails here with 1 when its line runs, whereas a character no path may hold is
    // found beforehand and ends with 2.
    struct Row { const char* script; std::string message; } rows[] = {
        {"click 5 5\nchoose Save...\n", ":2: no menu is shown"},
        {"click 200 9\n\nclick 200 60\n", ":3: the point 200 60 lies outside the window (456 x 53)"},
        {"wheel 200 26 1\n", ":1: the point 200 26 lies outside the window's shape"},
        {"@Vantiglaze ToggleWindow\nclick 5 5\n", ":2: the window is hidden"},
        {"@Vantiglaze ToggleWindow\nkey n\n", ":2: the window is hidden: the keys would reach another window"},
        {"rclick 200 9\nchoose Color>Nothing\n",
         ":2: the menu shown last (\"window.label.focus\") has no item \"Color>Nothing\"; "
         "the items of \"Color\": \"Background1:\", \"Background2:\", \"Text:\""},
        {"screenshot missing\\shot.png\n", ":1: cannot save the screenshot " + folder + "missing\\shot.png: no folder " +
                                                folder + "missing"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        // Each script gets one more line that would take a picture. If never.png exists
        // afterwards, the run went on past the line that failed.
        writeFileBytes(folder + "script.txt", std::string(rows[i].script) + "screenshot never.png\n");
        HostRun run = runHost(folder, {"--plugin", plugin, "--style", style, "--config-folder", folder, "--script",
                                       folder + "script.txt"});
        EXPECT_EQ(1u, run.exitCode) << "case " << i;
        std::vector<std::string> lines = outputLines(run.err);
        ASSERT_EQ(1u, lines.size()) << "case " << i << ": " << run.err;
        // The script was given by its full path, so the message starts with that path and the
        // row's text, beginning at the colon before the line number, follows directly.
        EXPECT_EQ(0u, lines[0].find(folder + "script.txt" + rows[i].message)) << "case " << i << ": " << lines[0];
        std::string never;
        EXPECT_FALSE(readFileBytes(folder + "never.png", &never)) << "case " << i << ": the lines after it ran";
        // Should one case leave the picture behind, it must not make the cases after it fail as
        // well.
        DeleteFileA((folder + "never.png").c_str());
        DeleteFileA((folder + "vantiglaze.rc").c_str()); /* each case from the default settings */
    }
}

// The plugin lies in the test's folder and the settings in a folder below it, so a host that
// ignored --config-folder would leave a settings file beside the plugin, where the test looks for
// it.
TEST_F(HostCommandLine, TheConfigFolderGivenHoldsTheSettingsTheHostFinds)
{
    std::string plugin = copyPluginInto(folder);
    std::string config = folder + "config\\";
    CreateDirectoryA(config.c_str(), NULL);
    writeFileBytes(config + "vantiglaze.rc", "vantiglaze.x: 123\r\nvantiglaze.y: 45\r\n");
    HostRun run = runHost(folder, {"--plugin", plugin, "--style", copyStyle("dusk_classic.style"),
                                   "--config-folder", config});
    EXPECT_EQ(0u, run.exitCode) << run.err;
    std::string settings;
    EXPECT_FALSE(readFileBytes(folder + "vantiglaze.rc", &settings)) << "a default file was made instead";
    ASSERT_TRUE(readFileBytes(config + "vantiglaze.rc", &settings));
    // The comparison is byte for byte: a changed position, an added key or another line ending
    // would fail it.
    EXPECT_EQ("vantiglaze.x: 123\r\nvantiglaze.y: 45\r\n", settings) << "found, used and written back there";
}

// The plugin, the settings folder and the arguments are the same for both runs apart from the
// style and the picture's name, so a difference between the pictures is put down to the style.
TEST_F(HostCommandLine, TheStyleFileGivenIsTheOneThePluginShows)
{
    std::string plugin = copyPluginInto(folder);
    std::string pictures[2];
    const char* styles[] = {"dusk_classic.style", "dusk_appearance.style"};
    for (int i = 0; i < 2; i++) {
        std::string png = folder + "shot" + std::to_string(i) + ".png";
        HostRun run = runHost(folder, {"--plugin", plugin, "--style", copyStyle(styles[i]), "--config-folder",
                                       folder, "--screenshot", png});
        EXPECT_EQ(0u, run.exitCode) << "case " << i << ": " << run.err;
        EXPECT_TRUE(readFileBytes(png, &pictures[i])) << "case " << i;
        EXPECT_TRUE(pngSize(pictures[i]).valid) << "case " << i;
    }
    EXPECT_NE(pictures[0], pictures[1]) << "two styles, one picture: the style path did not reach the plugin";
}

// Passed through EnumWindows as its LPARAM: the process to look for goes in, the window found
// comes out. found stays NULL when no window matches.
struct WindowSearch {
    DWORD processId;
    HWND found;
};

// Called by EnumWindows for each top-level window. Returning FALSE ends the enumeration at the
// first match, and TRUE goes on to the next window.
BOOL CALLBACK findPluginWindow(HWND window, LPARAM parameter)
{
    WindowSearch* search = (WindowSearch*)parameter;
    DWORD processId = 0;
    char className[64] = "";
    GetWindowThreadProcessId(window, &processId);
    GetClassNameA(window, className, sizeof className);
    // Both must match: another host running at the same time may have a window of the same class,
    // and this host's process may own other windows. If the class name cannot be read, the buffer
    // keeps its empty string and does not match.
    if (processId == search->processId && strcmp(className, "Vantiglaze") == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

/* The plugin's window in the host process once it exists; NULL if the host
 * ends first or the window never comes (a bounded wait, not a timing test). */
HWND waitForPluginWindow(const HostProcess& host)
{
    // Up to 1200 rounds of 50 ms, about a minute. The window is looked for before the process is
    // checked.
    for (int attempt = 0; attempt < 1200; attempt++) {
        WindowSearch search = {host.process.dwProcessId, NULL};
        EnumWindows(findPluginWindow, (LPARAM)&search);
        if (search.found)
            return search.found;
        // The wait on the process is also the pause between two looks, and it returns at once when
        // the host ends, so a host that failed to start does not cost the whole minute.
        if (WaitForSingleObject(host.process.hProcess, 50) == WAIT_OBJECT_0)
            return NULL;
    }
    return NULL;
}

/* WM_QUIT on the host's main thread is what Ctrl+C or closing the console
 * sends; the session then stops the plugin and the host ends normally. */
TEST_F(HostCommandLine, LiveSessionRunsUntilItIsToldToQuit)
{
    std::string plugin = copyPluginInto(folder);
    HostProcess host = startHost(folder, {"--plugin", plugin, "--config-folder", folder, "--style",
                                          copyStyle("dusk_classic.style"), "--command", "@Vantiglaze Unknown",
                                          "--live"});
    ASSERT_TRUE(host.started);
    HWND window = waitForPluginWindow(host);
    // An EXPECT on purpose: an ASSERT would leave the test here, and the host would never be told
    // to quit or be collected by finishHost.
    EXPECT_NE(nullptr, window) << "the plugin's window did not appear";
    // A timeout of 0 only asks for the state: WAIT_TIMEOUT means the process is still running. The
    // question has to come before WM_QUIT is posted, or it would say nothing about the session
    // lasting by itself.
    EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(host.process.hProcess, 0)) << "the session ended by itself";
    // Posting fails for a thread that has no message queue yet, which is one more reason to wait
    // for the window first.
    EXPECT_TRUE(PostThreadMessageA(host.process.dwThreadId, WM_QUIT, 0, 0));
    HostRun run = finishHost(folder, &host);
    EXPECT_EQ(0u, run.exitCode) << run.err;
    EXPECT_TRUE(contains(run.err, "live session")) << run.err;
    // Asked only after finishHost, when the session is over; the window must have gone with it.
    EXPECT_FALSE(IsWindow(window));
}

} // namespace
