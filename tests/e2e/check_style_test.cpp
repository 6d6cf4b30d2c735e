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
#include "test_files.h"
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

/* Where the Debian styles are: the variable's folder, else the one
 * tools/debian_styles.sh fills; as a Windows path. The blackbox styles by
 * default, the fluxbox ones (--fluxbox) by their variable. */
std::string debianStylesFolder(const char* variable = "VANTIGLAZE_DEBIAN_STYLES",
                               const char* fetched = "/tmp/vantiglaze-debian-styles")
{
    const char* set = getenv(variable);
    std::string folder = set && set[0] ? set : fetched;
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
    EXPECT_EQ("No problems found in " + stylePath, fakeBoxCalls[0].text);
    EXPECT_EQ((UINT)(MB_OK | MB_ICONINFORMATION), fakeBoxCalls[0].flags);
    EXPECT_EQ("Problems found in " + stylePath + ":\n5: " + typoFinding,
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
        bool clean = text == "No problems found in " + style;
        const std::string findingsOf = "Problems found in " + style + ":\n";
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
    std::string folder;
    void SetUp() override { folder = makeTempFolder("check"); }
    void TearDown() override { removeFolder(folder); }

    HostRun check(const std::vector<std::string>& arguments) { return runHost(folder, arguments); }
};

std::string joinedLines(const std::string& text)
{
    std::string joined;
    for (const std::string& line : outputLines(text))
        joined += line + "\n";
    return joined;
}

/* A style given alone, of each kind: what stdout says, line by line. */
struct GivenStyleCase {
    const char* name;
    std::string bytes;
    DWORD exitCode;
    std::string findings; /* each "LINE: what", after the style's path and a colon */
};

std::string manyUnknownKeys(int count, std::string* findings)
{
    std::string bytes;
    for (int i = 1; i <= count; i++) {
        bytes += "window.nothing" + std::to_string(i) + ": 1\r\n";
        *findings += std::to_string(i) + ": unknown key window.nothing" + std::to_string(i) + ", not read\n";
    }
    return bytes;
}

} // namespace

/* The form compilers use, so that editors can jump to each line: every
 * finding (no cut, as the box has), then the count, nothing else on stdout. */
TEST_F(HostCheck, EveryFindingIsPrintedAsFileLineWhatWithTheExitCode)
{
    std::string many;
    std::string manyBytes = manyUnknownKeys(23, &many);
    const GivenStyleCase cases[] = {
        {"clean", "menu.frame: Flat Solid\r\nwindow.title.focus : Flat Solid\r\nwindow.title.height: 18\r\n", 0, ""},
        {"typos", std::string("window.handleHeight: six\r\n") + typoLine, 1,
         "1: \"six\" in window.handleHeight is no number; the preview uses 5\n2: " + std::string(typoFinding) + "\n"},
        {"more findings than the box shows", manyBytes, 1, many},
        {"no window keys", "menu.frame: Flat Solid\r\ntoolbar.lable: Flat\r\n", 1,
         " no window keys: the preview shows its default window decoration\n"
         "2: unknown key toolbar.lable, not read; did you mean toolbar.label?\n"},
    };
    for (const GivenStyleCase& c : cases) {
        std::string style = folder + "given.style";
        ASSERT_TRUE(writeFileBytes(style, c.bytes));
        HostRun run = check({"--check", style});
        EXPECT_EQ(c.exitCode, run.exitCode) << c.name << "\n" << run.err;
        std::string expected;
        for (const std::string& line : outputLines(c.findings))
            expected += style + ":" + line + "\n";
        expected += std::string("1 style checked, ") + (c.exitCode ? "1" : "0") + " with findings\n";
        EXPECT_EQ(expected, joinedLines(run.out)) << c.name;
        EXPECT_EQ("", run.err) << c.name;
    }
}

/* What cannot be checked as a style ends the run with 2 and one line that
 * names it and says why, as the gallery would skip it. */
TEST_F(HostCheck, WhatIsNoStyleEndsWith2AndSaysWhy)
{
    std::string empty = folder + "empty", binary = folder + "binary.exe", text = folder + "notes.txt";
    std::string noStyles = folder + "no styles\\";
    ASSERT_TRUE(writeFileBytes(empty, ""));
    ASSERT_TRUE(writeFileBytes(binary, std::string("MZ\x90\0\x03\0\0\0window.title.focus: flat\r\n", 33)));
    ASSERT_TRUE(writeFileBytes(text, "Read me: a text with colons, and no key of a style\r\n"));
    ASSERT_TRUE(CreateDirectoryA(noStyles.c_str(), NULL));
    ASSERT_TRUE(writeFileBytes(noStyles + "notes.txt", "nothing: here\r\n"));
    struct {
        std::string given;
        std::string why;
    } cases[] = {
        {folder + "missing.style", "no such file or folder"},
        {empty, "empty"},
        {binary, "not a text file"},
        {text, "no style key"},
        {noStyles, "no style in it (a file with a key of the window, the toolbar or the menus)"},
    };
    for (const auto& c : cases)
        for (const char* option : {"--check", "--check-all"}) {
            HostRun run = check({option, c.given});
            EXPECT_EQ(2u, run.exitCode) << c.given;
            std::string expectedOut = c.given == noStyles ? "skipped 1 file: no style key\n" : "";
            EXPECT_EQ(expectedOut, joinedLines(run.out)) << c.given;
            EXPECT_EQ("Blackbox.exe: " + std::string(option) + " " + c.given + ": " + c.why + "\n",
                      joinedLines(run.err));
        }
}

/* One run for the whole folder, subfolders too, in the order of the names:
 * the files that are no style counted by the reason (and named with
 * --verbose), every finding of the rest. */
TEST_F(HostCheck, AFolderIsCheckedInOneRunAndWhatIsNoStyleIsSkipped)
{
    std::string styles = folder + "styles\\", sub = styles + "Sub\\";
    ASSERT_TRUE(CreateDirectoryA(styles.c_str(), NULL));
    ASSERT_TRUE(CreateDirectoryA(sub.c_str(), NULL));
    ASSERT_TRUE(writeFileBytes(styles + "a.style", "window.title.focus: Flat Solid\r\n"));
    ASSERT_TRUE(writeFileBytes(styles + "B.style", typoLine));
    ASSERT_TRUE(writeFileBytes(sub + "theme.cfg", "menu.frame: Flat\r\nwindow.justify: Middle\r\n"));
    ASSERT_TRUE(writeFileBytes(sub + "close.xpm", "/* XPM */\r\nstatic char* close[] = {\r\n\"1 1 1 1\",\r\n};\r\n"));
    ASSERT_TRUE(writeFileBytes(styles + "empty.style", ""));
    ASSERT_TRUE(writeFileBytes(styles + "picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
    const std::string findings = styles + "B.style:1: " + typoFinding + "\n" + sub +
                                 "theme.cfg:2: \"Middle\" in window.justify is none of Left, Right, Center;"
                                 " the preview uses Center\n";
    const std::string counts = "skipped 1 file: empty\nskipped 1 file: not a text file\nskipped 1 file: no style key\n";
    const std::string named = "skipped empty.style: empty\nskipped picture.png: not a text file\n"
                              "skipped Sub\\close.xpm: no style key\n";
    const std::string total = "3 styles checked, 2 with findings\n";

    HostRun run = check({"--check", styles});
    EXPECT_EQ(1u, run.exitCode) << run.err;
    EXPECT_EQ(counts + findings + total, joinedLines(run.out));
    EXPECT_EQ("", run.err);
    HostRun verbose = check({"--check", styles, "--verbose"});
    EXPECT_EQ(named + counts + findings + total, joinedLines(verbose.out));
}

/* A folder of many small styles is checked by one host, file after file,
 * each dropped from the reader's cache once checked. */
TEST_F(HostCheck, AThousandStylesAreCheckedInOneRun)
{
    std::string styles = folder + "styles\\";
    ASSERT_TRUE(CreateDirectoryA(styles.c_str(), NULL));
    for (int i = 0; i < 1000; i++)
        ASSERT_TRUE(writeFileBytes(styles + "s" + std::to_string(i) + ".style",
                                   "window.title.focus: Flat Solid\r\nwindow.title.focus.color: #102030\r\n"
                                   "toolbar.iconbar.focused: flat\r\nmenu.itemHeight: 18\r\n"));
    HostRun run = check({"--check", styles});
    EXPECT_EQ(0u, run.exitCode) << run.err;
    EXPECT_EQ("1000 styles checked, 0 with findings\n", joinedLines(run.out));
}

/* --check-all adds the window keys the preview does not show; --check is
 * quiet on them, since every shell of the family reads them. */
TEST_F(HostCheck, CheckAllAlsoSaysWhatThePreviewDoesNotShow)
{
    std::string style = folder + "fluxbox.style";
    ASSERT_TRUE(writeFileBytes(style, "window.title.focus: flat solid\r\nwindow.title.height: 18\r\n"
                                      "window.label.focus: ParentRelative\r\nwindow.label.focus.color: #102030\r\n"
                                      "toolbar.height: 20\r\n"));
    HostRun quiet = check({"--check", style});
    EXPECT_EQ(0u, quiet.exitCode);
    EXPECT_EQ("1 style checked, 0 with findings\n", joinedLines(quiet.out));
    HostRun all = check({"--check-all", style});
    EXPECT_EQ(1u, all.exitCode);
    EXPECT_EQ(style + ":2: window.title.height: the preview does not show it\n" + style +
                  ":4: window.label.focus.color: the preview does not show it, since window.label.focus is"
                  " parent-relative\n1 style checked, 1 with findings\n",
              joinedLines(all.out));
}

namespace {

/* What remains of the check on Debian's styles: each a fault of the file
 * that no shell of the family reads as its author meant. */
const char* const debianBlackboxFindings[] = {
    /* "bevel" is no word of a texture: Bevel1 is what every shell takes without it */
    "BlackGold:51: \"bevel\" in menu.active.appearance is no texture or bevel word",
    /* typos of keys */
    "Daurple:41: unknown key toolbar.clock.textClolor, not read; did you mean toolbar.clock.textColor?",
    "Igloo:26: \"bevel\" in toolbar.windowLabel is no texture or bevel word",
    /* no shell has a round bullet */
    "Igloo:51: \"circle\" in menu.bullet is none of Empty, Square, Triangle, Diamond",
    "Igloo:66: \"bevel\" in window.label.unfocus is no texture or bevel word; the preview uses Sunken Gradient"
    " Diagonal Bevel1",
    "Igloo:84: \"bevel\" in window.frame.unfocus is no texture or bevel word",
    "Reaction:66: unknown key window.butotn.focus.color, not read; did you mean window.button.focus.color? (the"
    " preview uses #8090a0)",
};

/* Below the folder, with "/" between the names (a style folder's theme.cfg). */
const char* const debianFluxboxFindings[] = {
    /* window.shade is in no manual page and no shell reads it (the shade button's pictures are window.shade.*) */
    "arch/theme.cfg:145: unknown key window.shade, not read",
    "Bity_fluxbox/theme.cfg:130: unknown key window.shade, not read",
    "bloe/theme.cfg:143: unknown key window.shade, not read",
    /* a blank inside the colour */
    "bloe/theme.cfg:229: \"# CCC7CF\" in window.grip.focus.color is no colour the shell reads; the preview uses #ffffff",
    /* fluxbox reads the label's pictures per focus: window.label.focus.pixmap */
    "BlueFlux/theme.cfg:85: unknown key window.label.pixmap, not read",
    /* no shell has a cube bullet */
    "BlueNight:63: \"Cube\" in menu.bullet is none of Empty, Square, Triangle, Diamond",
    "bora_black/theme.cfg:125: unknown key window.shade, not read",
    /* "flat" with its first letter lost */
    "bora_black/theme.cfg:165: \"lat\" in window.handle.unfocus is no texture or bevel word; the preview uses Raised"
    " Solid Bevel1",
    "bora_blue/theme.cfg:124: unknown key window.shade, not read",
    "bora_green/theme.cfg:123: unknown key window.shade, not read",
    "bora_green/theme.cfg:163: \"lat\" in window.handle.unfocus is no texture or bevel word; the preview uses Raised"
    " Solid Bevel1",
    "carp/theme.cfg:113: unknown key window.shade, not read",
    "debian-blue:152: \"Cube\" in menu.bullet is none of Empty, Square, Triangle, Diamond",
    "debian-dark:125: unknown key window.shade, not read",
    "Doty/theme.cfg:132: unknown key window.shade, not read",
    "green_tea/theme.cfg:109: unknown key window.shade, not read",
    "ostrich/theme.cfg:123: unknown key window.shade, not read",
    /* a colour of no digits */
    "ostrich/theme.cfg:161: \"#\" in window.handle.focus.color is no colour the shell reads; the preview uses #ffffff",
    "ostrich/theme.cfg:164: \"#\" in window.handle.unfocus.color is no colour the shell reads; the preview uses #ffffff",
    "ostrich/theme.cfg:169: \"#\" in window.grip.focus.color is no colour the shell reads; the preview uses #ffffff",
    "ostrich/theme.cfg:172: \"#\" in window.grip.unfocus.color is no colour the shell reads; the preview uses #ffffff",
    "Squared_blue/theme.cfg:132: unknown key window.shade, not read",
    "Squared_for_Debian/theme.cfg:139: unknown key window.shade, not read",
    "Squared_green/theme.cfg:135: unknown key window.shade, not read",
    "zimek_bisque/theme.cfg:123: unknown key window.shade, not read",
    "zimek_darkblue/theme.cfg:123: unknown key window.shade, not read",
    "zimek_green/theme.cfg:123: unknown key window.shade, not read",
};

/* The findings of one run of the host on a folder, below the folder, with
 * "/" between the names. */
std::vector<std::string> findingsBelow(const std::string& given, const std::string& out)
{
    std::vector<std::string> findings;
    for (std::string line : outputLines(out)) {
        if (line.compare(0, given.size(), given) != 0)
            continue;
        line.erase(0, given.size());
        for (char& c : line)
            if (c == '\\')
                c = '/';
        findings.push_back(line);
    }
    return findings;
}

} // namespace

/* Real styles: every key a shell of the family reads is known, so what the
 * check says of Debian's styles is the faults of their files, and nothing
 * else. */
TEST_F(HostCheck, DebianStylesGiveTheirFaultsAndNothingElse)
{
    struct {
        std::string folder;
        std::vector<std::string> expected;
    } packages[] = {
        {debianStylesFolder(), {std::begin(debianBlackboxFindings), std::end(debianBlackboxFindings)}},
        {debianStylesFolder("VANTIGLAZE_FLUXBOX_STYLES", "/tmp/vantiglaze-fluxbox-styles"),
         {std::begin(debianFluxboxFindings), std::end(debianFluxboxFindings)}},
    };
    int checked = 0;
    for (const auto& package : packages) {
        if (GetFileAttributesA(package.folder.c_str()) == INVALID_FILE_ATTRIBUTES) {
            printf("check: no Debian styles in %s (tools/debian_styles.sh fetches them)\n", package.folder.c_str());
            continue;
        }
        HostRun run = check({"--check", package.folder});
        EXPECT_EQ(1u, run.exitCode) << run.err;
        EXPECT_EQ(package.expected, findingsBelow(package.folder, run.out)) << run.out;
        std::vector<std::string> lines = outputLines(run.out);
        if (!lines.empty())
            printf("check: %s: %s\n", package.folder.c_str(), lines.back().c_str());
        checked++;
    }
    if (checked == 0)
        GTEST_SKIP() << "no Debian styles (tools/debian_styles.sh fetches them)";
}
