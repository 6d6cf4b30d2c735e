/* Command-line paths (host_paths.h): Unix and Windows paths made whole, and
 * checked for what they are for. */
#include <gtest/gtest.h>

#include <string>

#include "host_paths.h"
#include "test_files.h"

namespace {

// Always ends in a backslash, so a file name can be added directly. Windows gives the current
// folder without one, "C:\work", except at a drive's root, "C:\", where a second one would spoil
// the expected paths.
std::string currentFolder(void)
{
    char folder[MAX_PATH];
    GetCurrentDirectoryA(sizeof folder, folder);
    std::string text = folder;
    return text.back() == '\\' ? text : text + "\\";
}

TEST(HostWindowsPath, RelativeAndWindowsPathsAreMadeWhole)
{
    std::string here = currentFolder();
    // The files need not exist, as only the text of the path is worked on: slashes are turned, "."
    // and ".." resolved, and a relative path gets the current folder in front. A path that is
    // whole already, spaces included, comes back as it was.
    struct Row { std::string given, whole; } rows[] = {
        {"a.style", here + "a.style"},
        {"sub\\a.style", here + "sub\\a.style"},
        {"sub/deeper/a.style", here + "sub\\deeper\\a.style"}, /* a Unix-style relative path */
        {"./a.style", here + "a.style"},
        {"C:\\styles\\..\\a.style", "C:\\a.style"},
        {"C:/styles/a.style", "C:\\styles\\a.style"},
        {"Z:\\tmp\\a b.style", "Z:\\tmp\\a b.style"},
    };
    for (const Row& row : rows) {
        std::string whole, problem;
        ASSERT_TRUE(hostWindowsPath(row.given.c_str(), &whole, &problem)) << row.given << ": " << problem;
        EXPECT_EQ(row.whole, whole) << row.given;
    }
}

/* The folder a test writes into, named by its Unix path: the path the host
 * makes of it names that very folder. */
TEST(HostWindowsPath, AUnixPathNamesWhatWineMapsItTo)
{
    std::string folder = makeTempFolder("paths");
    std::string unixFolder = unixPathOf(folder);
    if (unixFolder.empty())
        GTEST_SKIP() << "not under Wine";
    ASSERT_EQ('/', unixFolder[0]) << unixFolder;
    // The path is checked by reading this file back through it rather than by its spelling. Wine
    // can reach one folder through several drives, and any of them would do here.
    writeFileBytes(folder + "marker.txt", "here");
    std::string whole, problem;
    ASSERT_TRUE(hostWindowsPath((unixFolder + "marker.txt").c_str(), &whole, &problem)) << problem;
    std::string bytes;
    EXPECT_TRUE(readFileBytes(whole, &bytes)) << unixFolder << " became " << whole;
    EXPECT_EQ("here", bytes);
    // Here the spelling itself is checked, and the file need not exist.
    ASSERT_TRUE(hostWindowsPath("/tmp/a.png", &whole, &problem)) << problem;
    EXPECT_EQ("Z:\\tmp\\a.png", whole) << "the drive of the whole file system";
    removeFolder(folder);
}

TEST(HostWindowsPath, PathsWindowsCannotTakeAreRefusedSayingWhy)
{
    // Each problem is a part of the expected message, looked for with find. A colon is refused
    // only where it does not follow a drive letter. The first long path has 3 + 300 + 6 = 309
    // characters; the second passes 259 even before the current folder is put in front.
    struct Row { std::string given, problem; } rows[] = {
        {"", "is empty"},
        {"a<b.style", "holds \"<\", which no Windows path may hold"},
        {"a|b.style", "holds \"|\""},
        {"what?.png", "holds \"?\""},
        {"*.style", "holds \"*\""},
        {"say \"hi\".png", "holds \"\"\""},
        {"ab:c.style", "holds \":\""},
        {"/tmp/a\tb", "holds a control character"},
        {"C:\\" + std::string(300, 'x') + ".style", "is longer than 259 characters as a Windows path"},
        {std::string(300, 'y'), "is longer than 259 characters"},
    };
    for (const Row& row : rows) {
        // The starting value shows that a refusal leaves the caller's path untouched.
        std::string whole = "unchanged", problem;
        EXPECT_FALSE(hostWindowsPath(row.given.c_str(), &whole, &problem)) << row.given;
        EXPECT_NE(std::string::npos, problem.find(row.problem)) << row.given << ": " << problem;
        EXPECT_EQ("unchanged", whole) << row.given;
    }
}

TEST(HostPathServes, EachUseWantsWhatItNames)
{
    std::string folder = makeTempFolder("serves");
    writeFileBytes(folder + "a.style", "x");
    CreateDirectoryA((folder + "sub").c_str(), NULL);
    std::string missing = folder + "missing";
    // A new file needs only its folder to exist. Device names are matched without regard to case,
    // on the part before the first dot with trailing spaces dropped: "lpt9.tar.gz" gives LPT9 and
    // "aux .png" gives AUX, while "com10" and "nullable" are ordinary names. The device check
    // comes before the search for the file, so "com1.txt", which does not exist, is reported as a
    // device and not as missing.
    struct Row {
        std::string path;
        HostPathUse use;
        std::string problem; /* "": it serves */
    } rows[] = {
        {folder + "a.style", HOST_PATH_FILE, ""},
        {folder + "sub", HOST_PATH_FILE, "is a folder, not a file"},
        {missing, HOST_PATH_FILE, "no such file"},
        {folder + "sub", HOST_PATH_FOLDER, ""},
        {folder + "a.style", HOST_PATH_FOLDER, "is a file, not a folder"},
        {missing, HOST_PATH_FOLDER, "no such folder"},
        {folder + "a.style", HOST_PATH_FILE_OR_FOLDER, ""},
        {folder + "sub", HOST_PATH_FILE_OR_FOLDER, ""},
        {missing, HOST_PATH_FILE_OR_FOLDER, "no such file or folder"},
        {folder + "new.style", HOST_PATH_NEW_FILE, ""},
        {folder + "a.style", HOST_PATH_NEW_FILE, ""}, /* replacing a file is for its writer to ask */
        {folder + "sub", HOST_PATH_NEW_FILE, "is a folder: name the file in it"},
        {missing + "\\new.style", HOST_PATH_NEW_FILE, "no folder " + missing},
        {folder + "a.style\\new.style", HOST_PATH_NEW_FILE, "no folder " + folder + "a.style"},
        {folder + "nul.style", HOST_PATH_NEW_FILE, "names the device NUL, not a file"},
        {folder + "Con", HOST_PATH_NEW_FILE, "names the device CON, not a file"},
        {folder + "com1.txt", HOST_PATH_FILE, "names the device COM1, not a file"},
        {folder + "lpt9.tar.gz", HOST_PATH_NEW_FILE, "names the device LPT9, not a file"},
        {folder + "aux .png", HOST_PATH_NEW_FILE, "names the device AUX, not a file"},
        {folder + "nullable.style", HOST_PATH_NEW_FILE, ""},
        {folder + "com10.style", HOST_PATH_NEW_FILE, ""},
    };
    for (const Row& row : rows) {
        std::string problem;
        bool serves = hostPathServes(row.path, row.use, &problem);
        EXPECT_EQ(row.problem.empty(), serves) << row.path << " as " << row.use << ": " << problem;
        if (!row.problem.empty()) {
            // The whole message has to match here, not just a part of it as in the test above.
            EXPECT_EQ(row.problem, problem) << row.path;
        }
    }
    removeFolder(folder);
}

} // namespace
