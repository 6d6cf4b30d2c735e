/* The stand-in host's command line, run as its own process. */
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "host_process.h"
#include "plugin_harness.h"

namespace {

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Each test works in a temporary folder of its own, made before it and removed after it, so no
// settings file, script or picture passes from one test to the next. Tests join names to folder
// with a plain +, which relies on the folder ending in a backslash.
struct HostCommandLine : ::testing::Test {
    std::string folder;
    void SetUp() override { folder = makeTempFolder("cli"); }
    void TearDown() override { removeFolder(folder); }

    // Puts the sample style under its own name into the test's folder and returns the path of the
    // copy. A sample that cannot be read is recorded as a failure but does not stop the test,
    // since EXPECT goes on; the path is returned all the same.
    std::string copyStyle(const char* name)
    {
        std::string style;
        EXPECT_TRUE(readFileBytes(sampleStylePath(name), &style)) << name;
        writeFileBytes(folder + name, style);
        return folder + name;
    }
};

// Exit code 2 stands for a command line or script that is refused before the plugin starts, 1 for
// a run that was accepted but could not be carried through. The tests below rely on that split.
TEST_F(HostCommandLine, BadArgumentsPrintTheUsageAndExitWith2)
{
    // Each reason is searched for as a part of stderr, so a row may give only the piece that
    // matters. The rows pin down edge cases: an empty value or one that starts with "--" counts as
    // missing, options and words are matched by exact case ("YES" and "/bold" are refused), the
    // --name=value form is unknown, and a colour needs exactly six hex digits after the #. The
    // 3000-letter argument is checked only by its start, which leaves open how much of it is
    // printed.
    struct Row {
        std::vector<std::string> arguments;
        const char* reason;
    } rows[] = {
        {{}, "no --plugin given"},
        {{"--style", "a.style"}, "no --plugin given"},
        {{"--bogus"}, "unknown argument --bogus"},
        {{"--plugin", "a.dll", "extra"}, "unknown argument extra"},
        {{"--plugin"}, "--plugin needs a value"},
        {{"--plugin", "a.dll", "--command"}, "--command needs a value"},
        {{"--plugin", "a.dll", "--plugin", "b.dll"}, "--plugin given twice"},
        {{"--plugin", "--live"}, "--plugin needs a value"},
        {{"--plugin", ""}, "--plugin needs a value"},
        {{"--plugin", "a.dll", "--answer"}, "--answer needs a value"},
        {{"--plugin", "a.dll", "--answer", "maybe"}, "--answer takes yes, no, cancel or ok, not maybe"},
        {{"--plugin", "a.dll", "--answer", "YES"}, "--answer takes yes, no, cancel or ok, not YES"},
        {{"--plugin", "a.dll", "--save-as"}, "--save-as needs a value"},
        {{"--plugin", "a.dll", "--answer", "yes", "--answer", "no"}, "--answer given twice"},
        {{"--plugin=a.dll"}, "unknown argument --plugin=a.dll"},
        {{"--PLUGIN", "a.dll"}, "unknown argument --PLUGIN"},
        {{"--plugin", "a.dll", "--gallery-sheet"}, "--gallery-sheet needs a value"},
        {{"--plugin", "a.dll", "--choose-color"}, "--choose-color needs a value"},
        {{"--plugin", "a.dll", "--choose-color", "123456"}, "--choose-color takes #rrggbb, not 123456"},
        {{"--plugin", "a.dll", "--choose-color", "#12345g"}, "--choose-color takes #rrggbb, not #12345g"},
        {{"--plugin", "a.dll", "--choose-color", "#1234567"}, "--choose-color takes #rrggbb, not #1234567"},
        {{"--plugin", "a.dll", "--choose-font", "DejaVu Sans"},
         "--choose-font takes FACE/SIZE or FACE/SIZE/Bold (SIZE 1 to 999), not DejaVu Sans"},
        {{"--plugin", "a.dll", "--choose-font", "DejaVu Sans/0"}, "--choose-font takes FACE/SIZE"},
        {{"--plugin", "a.dll", "--choose-font", "DejaVu Sans/11/bold"}, "not DejaVu Sans/11/bold"},
        {{"--plugin", "a.dll", "--choose-font", "/11"}, "not /11"},
        {{"--plugin", "a.dll", "--choose-font", "x/9", "--choose-font", "y/9"}, "--choose-font given twice"},
        {{"--plugin", "a.dll", std::string(3000, 'x')}, "unknown argument xxxx"},
        {{"--plugin", "a.dll", "--check"}, "--check needs a value"},
        {{"--plugin", "a.dll", "--check", "a.style", "--style", "b.style"}, "--check names the style itself"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        HostRun run = runHost(folder, rows[i].arguments);
        EXPECT_EQ(2u, run.exitCode) << "case " << i;
        EXPECT_TRUE(contains(run.err, rows[i].reason)) << "case " << i << ": " << run.err;
        EXPECT_TRUE(contains(run.err, "usage: Blackbox.exe --plugin DLL")) << "case " << i;
        // The complaint and the usage belong on stderr alone, so that stdout stays free for what a
        // run reports.
        EXPECT_EQ("", run.out) << "case " << i;
    }
}

TEST_F(HostCommandLine, PluginsThatCannotRunEndWith1)
{
    std::string plugin = copyPluginInto(folder);
    // The arguments here are well formed, and what they name is at fault. kernel32.dll is a
    // library that loads but has no plugin entry points, which sets that message apart from
    // "cannot load". Passing the folder itself as the style shows that a directory does not count
    // as a style file, and the names of 300 and 3000 letters must end in the same message as an
    // ordinary missing path.
    struct Row {
        std::vector<std::string> arguments;
        const char* message;
    } rows[] = {
        {{"--plugin", folder + "missing.dll"}, "cannot load"},
        {{"--plugin", "kernel32.dll"}, "does not export beginPlugin and endPlugin"},
        {{"--plugin", PLUGIN_DLL_PATH, "--script", folder + "missing.txt"}, "cannot read the script"},
        {{"--plugin", PLUGIN_DLL_PATH, "--style", folder + "missing.style"}, "no style file"},
        {{"--plugin", PLUGIN_DLL_PATH, "--style", folder}, "no style file"},
        {{"--plugin", PLUGIN_DLL_PATH, "--config-folder", folder + "missing"}, "no configuration folder"},
        {{"--plugin", folder + std::string(3000, 'p') + ".dll"}, "cannot load"},
        {{"--plugin", PLUGIN_DLL_PATH, "--config-folder", folder + std::string(3000, 'c')}, "no configuration folder"},
        {{"--plugin", PLUGIN_DLL_PATH, "--style", folder + std::string(300, 's') + ".style"}, "no style file"},
        /* These start the plugin: a copy of its own keeps its settings file here. */
        {{"--plugin", plugin, "--config-folder", folder, "--gallery", folder + "missing"}, "no such folder"},
        {{"--plugin", plugin, "--config-folder", folder, "--screenshot", folder}, "cannot save the screenshot"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        HostRun run = runHost(folder, rows[i].arguments);
        EXPECT_EQ(1u, run.exitCode) << "case " << i;
        EXPECT_TRUE(contains(run.err, rows[i].message)) << "case " << i << ": " << run.err;
        // The usage text would mean the host took the run for a mistake in the arguments, the case
        // that ends with 2.
        EXPECT_FALSE(contains(run.err, "usage:")) << "case " << i;
    }
}

// What pngSize read from a file's header; width and height are 0 when valid is false.
struct PngSize {
    bool valid;
    unsigned width, height;
};

// Joins four bytes, the most significant first, as PNG stores its numbers: 00 00 01 C8 gives 1 *
// 256 + 200 = 456. The cast to unsigned char comes first because a plain char may be signed, and
// C8 would then spread ones over the higher bytes. The caller must make sure that at + 3 lies
// within bytes.
unsigned bigEndian(const std::string& bytes, size_t at)
{
    return (unsigned)(unsigned char)bytes[at] << 24 | (unsigned)(unsigned char)bytes[at + 1] << 16 |
           (unsigned)(unsigned char)bytes[at + 2] << 8 | (unsigned)(unsigned char)bytes[at + 3];
}

PngSize pngSize(const std::string& bytes)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // 33 bytes are the 8 of the signature and the whole IHDR chunk: 4 of length, 4 of type, 13 of
    // data and 4 of checksum. The type therefore stands at 12, the width at 16 and the height at
    // 20, and the size check keeps all these reads within the string. Only the header is looked
    // at; neither the checksum nor the picture data is verified.
    if (bytes.size() < 33 || bytes.compare(0, 8, signature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {false, 0, 0};
    return {true, bigEndian(bytes, 16), bigEndian(bytes, 20)};
}

TEST_F(HostCommandLine, RunWithStyleCommandsAndScriptSavesTheWindowAsPng)
{
    std::string plugin = copyPluginInto(folder);
    std::string style = copyStyle("dusk_classic.style");
    // The script mixes a comment, an empty line, a line of blanks, CR LF and LF line ends, and a
    // last line without any. Exit code 0 below shows that the host's reader takes them all.
    writeFileBytes(folder + "script.txt", "# a comment\r\n\r\n@Vantiglaze ToggleShaded\r\n   \n@Vantiglaze ToggleShaded");
    HostRun run = runHost(folder, {"--plugin", plugin, "--style", style, "--config-folder", folder,
                                   "--command", "@Vantiglaze Unknown word",
                                   "--script", folder + "script.txt", "--screenshot", folder + "shot.png"});
    EXPECT_EQ(0u, run.exitCode) << run.err;
    std::string png;
    // ASSERT ends the test here, because without the file the checks of its size would only repeat
    // the same failure.
    ASSERT_TRUE(readFileBytes(folder + "shot.png", &png));
    PngSize size = pngSize(png);
    ASSERT_TRUE(size.valid);
    EXPECT_GT(size.width, 0u);
    EXPECT_GT(size.height, 0u);
    // A loose upper bound rather than an exact size: it catches a nonsensical header without tying
    // this test to the layout of the style.
    EXPECT_LT(size.width, 4096u);
    EXPECT_LT(size.height, 4096u);
    // Walks stdout line by line, and each line must begin with the 8 characters "status: ". A
    // shorter line simply compares unequal, as compare stops at the end of the text. Empty output
    // passes, and a last line without a line feed ends the loop by moving start to the size.
    for (size_t start = 0; start < run.out.size();) {
        size_t end = run.out.find('\n', start);
        EXPECT_EQ(0u, run.out.compare(start, 8, "status: ")) << "stdout holds only status texts: " << run.out;
        start = end == std::string::npos ? run.out.size() : end + 1;
    }
}

TEST_F(HostCommandLine, ABadScriptLineIsNamedAndNothingRuns)
{
    std::string plugin = copyPluginInto(folder);
    struct Row { const char* script; const char* message; } rows[] = {
        {"@Vantiglaze ToggleShaded\r\n# fine\r\nclik 10 10\r\n", "script.txt line 3: unknown action \"clik\""},
        {"click 10\n", "script.txt line 1: \"click\" is written click X Y"},
        {"\n\nkey \"open\n", "script.txt line 3: a quote is not closed"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        writeFileBytes(folder + "script.txt", rows[i].script);
        HostRun run = runHost(folder, {"--plugin", plugin, "--config-folder", folder, "--script", folder + "script.txt"});
        EXPECT_EQ(2u, run.exitCode) << "case " << i;
        EXPECT_TRUE(contains(run.err, rows[i].message)) << "case " << i << ": " << run.err;
        EXPECT_EQ("", run.out) << "case " << i << ": the plugin was not started";
        std::string settings;
        // A started plugin leaves its settings file in this folder, so the absence of
        // vantiglaze.rc is the evidence that it never ran.
        EXPECT_FALSE(readFileBytes(folder + "vantiglaze.rc", &settings)) << "case " << i << ": the plugin ran";
    }
}

TEST_F(HostCommandLine, AScriptOfUserActionsRunsAndTakesPicturesOnTheWay)
{
    std::string plugin = copyPluginInto(folder);
    // One line for each kind of user action, between two pictures. The second picture's path is
    // quoted because its name holds a space, and so is the text for key, which ends in one.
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
    // The options --answer and --save-as are given up front, so that no dialog has to wait for a
    // person during the run.
    HostRun run = runHost(folder, {"--plugin", plugin, "--style", copyStyle("dusk_classic.style"), "--config-folder",
                                   folder, "--script", folder + "script.txt", "--answer", "no", "--save-as",
                                   folder + "saved.style"});
    EXPECT_EQ(0u, run.exitCode) << run.err;
    std::string first, second;
    // The script names first.png without a folder. It lands here because startProgram makes folder
    // the current directory of the child process.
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
    struct Row { const char* script; const char* message; } rows[] = {
        {"click 5 5\nchoose Save...\n", "script.txt line 2: no menu is shown"},
        {"click 200 9\n\nclick 200 60\n", "script.txt line 3: the point 200 60 lies outside the window (456 x 53)"},
        {"wheel 200 26 1\n", "script.txt line 1: the point 200 26 lies outside the window's shape"},
        {"@Vantiglaze ToggleWindow\nclick 5 5\n", "script.txt line 2: the window is hidden"},
        {"rclick 200 9\nchoose Color>Nothing\n",
         "script.txt line 2: the menu shown last (\"window.label.focus\") has no item \"Color>Nothing\"; "
         "the items of \"Color\": \"Background1:\", \"Background2:\", \"Text:\""},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        // The added screenshot is a tripwire: never.png can only appear if the host went on after
        // the failing line. Every script in the table ends in a line feed, so the addition starts
        // on a line of its own.
        writeFileBytes(folder + "script.txt", std::string(rows[i].script) + "screenshot never.png\n");
        HostRun run = runHost(folder, {"--plugin", plugin, "--style", style, "--config-folder", folder, "--script",
                                       folder + "script.txt"});
        EXPECT_EQ(1u, run.exitCode) << "case " << i;
        EXPECT_TRUE(contains(run.err, rows[i].message)) << "case " << i << ": " << run.err;
        std::string never;
        EXPECT_FALSE(readFileBytes(folder + "never.png", &never)) << "case " << i << ": the lines after it ran";
        // Normally there is nothing to delete. If one case did leave the picture, removing it
        // keeps the following cases from failing for the same reason.
        DeleteFileA((folder + "never.png").c_str());
        DeleteFileA((folder + "vantiglaze.rc").c_str()); /* each case from the default settings */
    }
}

TEST_F(HostCommandLine, TheConfigFolderGivenHoldsTheSettingsTheHostFinds)
{
    std::string plugin = copyPluginInto(folder);
    // A folder apart from the one with the plugin's copy, so that a settings file shows by its
    // place which of the two was used.
    std::string config = folder + "config\\";
    CreateDirectoryA(config.c_str(), NULL);
    // The file exists before the host starts, with values that differ from the default position,
    // so a file made anew from the defaults could not pass the comparison at the end.
    writeFileBytes(config + "vantiglaze.rc", "vantiglaze.x: 123\r\nvantiglaze.y: 45\r\n");
    HostRun run = runHost(folder, {"--plugin", plugin, "--style", copyStyle("dusk_classic.style"),
                                   "--config-folder", config});
    EXPECT_EQ(0u, run.exitCode) << run.err;
    std::string settings;
    EXPECT_FALSE(readFileBytes(folder + "vantiglaze.rc", &settings)) << "a default file was made instead";
    ASSERT_TRUE(readFileBytes(config + "vantiglaze.rc", &settings));
    EXPECT_EQ("vantiglaze.x: 123\r\nvantiglaze.y: 45\r\n", settings) << "found, used and written back there";
}

TEST_F(HostCommandLine, TheStyleFileGivenIsTheOneThePluginShows)
{
    std::string plugin = copyPluginInto(folder);
    std::string pictures[2];
    const char* styles[] = {"dusk_classic.style", "dusk_appearance.style"};
    // Both runs use the same plugin copy and folder and differ in the style and the name of the
    // picture.
    for (int i = 0; i < 2; i++) {
        std::string png = folder + "shot" + std::to_string(i) + ".png";
        HostRun run = runHost(folder, {"--plugin", plugin, "--style", copyStyle(styles[i]), "--config-folder",
                                       folder, "--screenshot", png});
        EXPECT_EQ(0u, run.exitCode) << "case " << i << ": " << run.err;
        EXPECT_TRUE(readFileBytes(png, &pictures[i])) << "case " << i;
        EXPECT_TRUE(pngSize(pictures[i]).valid) << "case " << i;
    }
    // The files are compared byte for byte, which is enough here: the test asks only whether the
    // pictures differ, not what they show.
    EXPECT_NE(pictures[0], pictures[1]) << "two styles, one picture: the style path did not reach the plugin";
}

// Carries the question into the EnumWindows callback and the answer back out. found stays NULL
// unless a window matches.
struct WindowSearch {
    DWORD processId;
    HWND found;
};

// Called by EnumWindows for one top-level window after another; FALSE ends the search and TRUE
// asks for the next. The process must match because another host running at the same time may show
// a window of the same class, and the class must match because the host process may own other
// windows. className starts empty, so a failed query compares as no match.
BOOL CALLBACK findPluginWindow(HWND window, LPARAM parameter)
{
    WindowSearch* search = (WindowSearch*)parameter;
    DWORD processId = 0;
    char className[64] = "";
    GetWindowThreadProcessId(window, &processId);
    GetClassNameA(window, className, sizeof className);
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
    // At most 1200 rounds of 50 ms, about a minute. The search comes before the wait, so a window
    // that is already there is returned at once.
    for (int attempt = 0; attempt < 1200; attempt++) {
        WindowSearch search = {host.process.dwProcessId, NULL};
        EnumWindows(findPluginWindow, (LPARAM)&search);
        if (search.found)
            return search.found;
        // Serves as the pause between two searches and as the check that the host still runs: it
        // returns early if the process ends, and then no window can come any more.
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
    // Without a process there is no thread to post to and no handle to wait on, so the test stops
    // here.
    ASSERT_TRUE(host.started);
    HWND window = waitForPluginWindow(host);
    // EXPECT and not ASSERT, so that the steps below still tell the host to quit and finishHost
    // still closes its handles when no window came.
    EXPECT_NE(nullptr, window) << "the plugin's window did not appear";
    // A timeout of 0 only asks for the state: WAIT_TIMEOUT means that the process is still
    // running.
    EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(host.process.hProcess, 0)) << "the session ended by itself";
    // Posting fails if the thread has no message queue yet, another reason to wait for the window
    // first.
    EXPECT_TRUE(PostThreadMessageA(host.process.dwThreadId, WM_QUIT, 0, 0));
    HostRun run = finishHost(folder, &host);
    EXPECT_EQ(0u, run.exitCode) << run.err;
    EXPECT_TRUE(contains(run.err, "live session")) << run.err;
    // The handle was taken while the host ran; it must no longer name a window once the process
    // has ended.
    EXPECT_FALSE(IsWindow(window));
}

} // namespace
