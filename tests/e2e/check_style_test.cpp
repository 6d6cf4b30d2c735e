/* The check of a style through the built plugin: its box as the shell's
 * user meets it, the stand-in host's --check as an editor runs it, and the
 * styles of Debian's Blackbox packages, real data the project does not
 * ship (tools/debian_styles.sh fetches them for ./test). */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "dialog_answers.h"
#include "edit/command_words.h"
#include "host/host_messages.h"
#include "host_process.h"
#include "plugin_harness.h"
#include "util/product_texts.h"

namespace {

const char typoLine[] = "window.lable.focus.color: #ff0000\r\n";
const char typoFinding[] =
    "unknown key window.lable.focus.color, not read; did you mean window.label.focus.color? (the preview uses "
    "#ffffff)";

class CheckStyle : public LivePlugin {
protected:
    void TearDown() override
    {
        stopAnsweringMessageBoxes();
        stopAndUnload();
    }

    /* The text of the box CheckStyle shows, answered OK. */
    std::string checkBoxText(void)
    {
        startAnsweringMessageBoxes(IDOK);
        hostBroadcast(COMMAND_TEXT(COMMAND_CHECK_STYLE));
        stopAnsweringMessageBoxes();
        const std::vector<MessageBoxRecord>& boxes = answeredMessageBoxes();
        return boxes.size() == 1 ? boxes[0].text : "(" + std::to_string(boxes.size()) + " boxes)";
    }
};

/* Where the Debian styles are: VANTIGLAZE_DEBIAN_STYLES, else the folder
 * tools/debian_styles.sh fills; as a Windows path. */
std::string debianStylesFolder(void)
{
    const char* set = getenv("VANTIGLAZE_DEBIAN_STYLES");
    std::string folder = set && set[0] ? set : "/tmp/vantiglaze-debian-styles";
    for (char& c : folder)
        if (c == '/')
            c = '\\';
    if (folder[0] == '\\')
        folder = "Z:" + folder;
    if (folder.back() != '\\')
        folder += '\\';
    return folder;
}

std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> files;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            files.push_back(folder + found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return files;
}

} // namespace

/* Owned by the preview window, OK alone, the warning icon for findings and
 * the information icon for none; the stand-in for MessageBoxA shows what a
 * shown box does not tell. */
TEST_F(CheckStyle, TheBoxIsOwnedByThePreviewWindowWithOkAlone)
{
    ASSERT_NO_FATAL_FAILURE(startPlugin());
    void* real = replaceImportOf(plugin.module, "user32.dll", "MessageBoxA", (void*)fakeMessageBox);
    ASSERT_TRUE(real != NULL);
    fakeBoxCalls.clear();
    fakeBoxAnswer = IDOK;
    hostBroadcast(COMMAND_TEXT(COMMAND_CHECK_STYLE));
    writeFileBytes(stylePath, std::string(WORKED_EXAMPLE_STYLE) + typoLine);
    hostBroadcast(COMMAND_TEXT(COMMAND_CHECK_STYLE));
    replaceImportOf(plugin.module, "user32.dll", "MessageBoxA", real);

    ASSERT_EQ(2u, fakeBoxCalls.size());
    EXPECT_EQ("No problems found in the window keys of " + stylePath, fakeBoxCalls[0].text);
    EXPECT_EQ((UINT)(MB_OK | MB_ICONINFORMATION), fakeBoxCalls[0].flags);
    EXPECT_EQ("The preview could not use these window keys of " + stylePath + ":\n5: " + typoFinding,
              fakeBoxCalls[1].text);
    EXPECT_EQ((UINT)(MB_OK | MB_ICONWARNING), fakeBoxCalls[1].flags);
    for (const FakeBoxCall& call : fakeBoxCalls) {
        EXPECT_EQ(window, call.owner);
        EXPECT_EQ(PLUGIN_CAPTION, call.caption);
    }
}

/* Each style the host switches to as the shell does, then checked: the box
 * comes, the plugin lives on. A typo in one of them is real data for the
 * hint. */
TEST_F(CheckStyle, TheDebianStylesAreCheckedWithoutACrash)
{
    std::vector<std::string> styles = filesIn(debianStylesFolder());
    if (styles.empty())
        GTEST_SKIP() << "no Debian styles in " << debianStylesFolder() << " (tools/debian_styles.sh fetches them)";
    ASSERT_NO_FATAL_FAILURE(startPlugin());
    int withFindings = 0;
    for (const std::string& style : styles) {
        hostSetStylePath(style.c_str());
        PostMessageA(GetBBWnd(), MSG_HOST_REQUEST_RECONFIGURE, 0, 0);
        hostPumpMessages();
        std::string text = checkBoxText();
        bool clean = text == "No problems found in the window keys of " + style;
        const std::string findingsOf = "The preview could not use these window keys of " + style + ":\n";
        bool findings = text.compare(0, findingsOf.size(), findingsOf) == 0;
        EXPECT_TRUE(clean || findings) << style << ": " << text;
        withFindings += findings;
        if (style.size() >= 9 && style.compare(style.size() - 9, 9, "\\Reaction") == 0) {
            EXPECT_NE(std::string::npos, text.find("window.butotn.focus.color, not read; did you mean "
                                                   "window.button.focus.color?"))
                << text;
        }
        ASSERT_TRUE(IsWindow(window)) << style;
    }
    printf("check: %zu Debian styles, %d with findings\n", styles.size(), withFindings);
}

namespace {

struct HostCheck : ::testing::Test {
    std::string folder, plugin;
    void SetUp() override
    {
        folder = makeTempFolder("check");
        plugin = copyPluginInto(folder);
        ASSERT_FALSE(plugin.empty());
    }
    void TearDown() override { removeFolder(folder); }

    HostRun check(const std::string& style) { return runHost(folder, {"--plugin", plugin, "--check", style}); }
};

} // namespace

/* The form compilers use, so that editors can jump to each line; nothing
 * else on stdout. */
TEST_F(HostCheck, FindingsArePrintedAsFileLineWhatWithTheirExitCode)
{
    std::string clean = folder + "clean.style", typos = folder + "typos.style", many = folder + "many.style";
    writeFileBytes(clean, "menu.frame: Flat Solid\r\nwindow.title.focus: Flat Solid\r\n");
    writeFileBytes(typos, std::string("window.handleHeight: six\r\n") + typoLine);
    std::string manyBytes, manyLines;
    for (int i = 1; i <= 23; i++) {
        manyBytes += "window.nothing" + std::to_string(i) + ": 1\r\n";
        if (i <= 20)
            manyLines += many + ":" + std::to_string(i) + ": unknown key window.nothing" + std::to_string(i) +
                         ", not read\n";
    }
    writeFileBytes(many, manyBytes);
    struct {
        std::string style;
        DWORD exitCode;
        std::string out;
    } cases[] = {
        {clean, 0, ""},
        {typos, 1, typos + ":1: \"six\" in window.handleHeight is no number; the preview uses 5\n" + typos + ":2: " +
                       typoFinding + "\n"},
        {many, 1, manyLines + many + ": ... and 3 more\n"},
    };
    for (const auto& c : cases) {
        HostRun run = check(c.style);
        EXPECT_EQ(c.exitCode, run.exitCode) << c.style << "\n" << run.err;
        std::string out;
        for (const std::string& line : outputLines(run.out))
            out += line + "\n";
        EXPECT_EQ(c.out, out) << c.style;
    }
}

TEST_F(HostCheck, AStyleThatCannotBeReadEndsWith2)
{
    for (const std::string& style : {folder + "missing.style", folder}) {
        HostRun run = check(style);
        EXPECT_EQ(2u, run.exitCode) << style;
        EXPECT_EQ("", run.out) << style;
        EXPECT_EQ(0u, run.err.find("Blackbox.exe: --check " + style + ": ")) << run.err;
        EXPECT_EQ(1u, outputLines(run.err).size()) << "one line: " << run.err;
    }
}
