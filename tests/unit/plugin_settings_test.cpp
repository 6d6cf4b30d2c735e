/* Finding, creating and reading the settings file, with the plugin's module
 * played by a copy of a small system library loaded from a temp folder, so
 * that the operating system names a plugin folder the test owns. */
#include <gtest/gtest.h>
#include <windows.h>
#include <string.h>

#include <string>

#include "host/host_config_fixture.h"
#include "host_config.h"
#include "shell/plugin_settings.h"
#include "shell/plugin_shell.h"

namespace {

// The order of the lines and the CRLF endings count, because the created file is compared with
// this byte for byte. The values must agree with those in expectDefaults.
const char DEFAULT_SETTINGS[] =
    "vantiglaze.x: 10\r\n"
    "vantiglaze.y: 10\r\n"
    "vantiglaze.shaded: true\r\n"
    "vantiglaze.sticky: false\r\n"
    "vantiglaze.alwaysontop: false\r\n"
    "vantiglaze.snapwindow: true\r\n"
    "vantiglaze.hidewindow: false\r\n"
    "vantiglaze.followstylefile: true\r\n";

// A test places the module first, puts a settings file where it wants one, then calls
// readPluginSettings and checks the globals and the folders. The code under test works on the
// globals shell and pluginSettings, so SetUp poisons the settings and TearDown gives back the
// module handle and two flags.
class PluginSettingsTest : public ConfigFileTest {
protected:
    std::string pluginFolder; /* where the stand-in module lies */
    std::string hostFolder;   /* the host's own folder for ConfigFileExists */
    // It stays NULL in a test that never calls placeModule, and TearDown then has nothing to free.
    HMODULE module = NULL;
    HINSTANCE savedInstance;

    void SetUp() override
    {
        ConfigFileTest::SetUp();
        savedInstance = shell.pluginInstance;
        hostFolder = makeSubfolder("host");
        // The host's search is pointed at a new folder, so it finds a settings file there only if
        // the test puts one in.
        hostSetConfigFolder(hostFolder.c_str());
        poisonSettings();
    }

    void TearDown() override
    {
        // The handle is put back before the library is freed, so the shell isn't left with the
        // handle of an unloaded module.
        shell.pluginInstance = savedInstance;
        pluginSettings.gapMaximized = false;
        pluginSettings.useVirtualScreen = false;
        // Windows won't delete a DLL file while it is loaded, so the copy is released before the
        // base class tears down.
        if (module)
            FreeLibrary(module);
        ConfigFileTest::TearDown();
    }

    /* Loads a copy of a small library as the plugin module from folder. */
    void placeModule(const std::string& folder, const char* moduleName = "probe.dll")
    {
        // The folder must end in a backslash, since file names are appended to it directly.
        pluginFolder = folder;
        char system[MAX_PATH];
        GetSystemDirectoryA(system, sizeof system);
        // GetSystemDirectoryA gives a path without a trailing backslash, unless it is a root
        // folder, so one is added here.
        std::string source = std::string(system) + "\\lz32.dll";
        std::string copy = folder + moduleName;
        ASSERT_TRUE(CopyFileA(source.c_str(), copy.c_str(), FALSE)) << copy;
        module = LoadLibraryA(copy.c_str());
        ASSERT_NE((HMODULE)NULL, module) << copy;
        // The buffer is far larger than MAX_PATH, so that the long paths some tests use come back
        // whole for the comparison.
        char named[4096];
        GetModuleFileNameA(module, named, sizeof named);
        ASSERT_STREQ(copy.c_str(), named) << "the module must be known by the copy's path";
        shell.pluginInstance = module;
    }

    static void poisonSettings(void)
    {
        memset(&pluginSettings, 0xb0, sizeof pluginSettings);
        // The fill leaves no zero byte, so without this terminator anything that read the path as
        // a string would run past the buffer.
        pluginSettings.settingsPath[sizeof pluginSettings.settingsPath - 1] = '\0';
        /* Flags hold true or false only, or reading them is undefined; the
         * two that are never stored are given back in TearDown. */
        pluginSettings.gapMaximized = true;
        pluginSettings.useVirtualScreen = true;
        // -77 is neither a default nor a value in any test's file. The flags below are each set to
        // the opposite of their default, so a setting that was never assigned fails
        // expectDefaults.
        pluginSettings.x = -77;
        pluginSettings.y = -77;
        pluginSettings.shaded = false;
        pluginSettings.sticky = true;
        pluginSettings.alwaysOnTop = true;
        pluginSettings.snapWindow = false;
        pluginSettings.hideWindow = true;
        pluginSettings.followStyleFile = false;
    }

    static void expectDefaults(void)
    {
        EXPECT_EQ(10, pluginSettings.x);
        EXPECT_EQ(10, pluginSettings.y);
        EXPECT_TRUE(pluginSettings.shaded);
        EXPECT_FALSE(pluginSettings.sticky);
        EXPECT_FALSE(pluginSettings.alwaysOnTop);
        EXPECT_TRUE(pluginSettings.snapWindow);
        EXPECT_FALSE(pluginSettings.hideWindow);
        EXPECT_TRUE(pluginSettings.followStyleFile);
    }

    /* Names in a folder, "." and ".." aside, sorted and joined by blanks. */
    static std::string listing(const std::string& folder)
    {
        std::string names;
        // The blank goes before every name but the first, so an empty folder gives "" and a single
        // file gives just its name.
        for (const std::string& name : folderEntries(folder))
            names += (names.empty() ? "" : " ") + name;
        return names;
    }

    /* A folder whose path with a trailing backslash has exactly length characters. */
    std::string folderOfLength(size_t length)
    {
        std::string path = folder;
        // Each turn adds a name of at most 100 characters and a backslash, which needs at least
        // two characters of room.
        while (path.size() + 2 <= length) {
            size_t remaining = length - path.size();
            size_t part = remaining - 1 < 100 ? remaining - 1 : 100;
            // With 102 characters left, a part of 100 and its backslash would leave 1. The part is
            // cut to 99, which leaves 2, enough for "d" and a backslash in the next turn.
            if (remaining - part - 1 == 1)
                part--; /* a last step of one character could hold no name */
            path += std::string(part, 'd');
            path += "\\";
            // A folder that already exists is accepted, because paths of two lengths built in one
            // test can share their first folders.
            if (!CreateDirectoryA(path.substr(0, path.size() - 1).c_str(), NULL) &&
                GetLastError() != ERROR_ALREADY_EXISTS)
                return "";
        }
        // The lengths differ if the starting folder was already too long or just one character
        // short. The empty answer tells the caller to skip the test.
        return path.size() == length ? path : "";
    }
};

TEST_F(PluginSettingsTest, NoFileCreatesTheDefaultLinesBesideTheLibrary)
{
    placeModule(makeSubfolder("plugin"));
    readPluginSettings();
    std::string expectedPath = pluginFolder + "vantiglaze.rc";
    EXPECT_STREQ(expectedPath.c_str(), pluginSettings.settingsPath);
    std::string bytes = fileBytes(expectedPath);
    // Eight lines, each with two bytes of line ending, come to 211 bytes; a changed line ending
    // would alter the count.
    EXPECT_EQ(211u, bytes.size());
    EXPECT_EQ(std::string(DEFAULT_SETTINGS), bytes);
    expectDefaults();
    EXPECT_EQ("", listing(hostFolder)) << "nothing created in the host's folder";
}

TEST_F(PluginSettingsTest, ExistingFileIsReadAndNeverOverwritten)
{
    placeModule(makeSubfolder("plugin"));
    // Every value here differs from its default, so a key that was not read shows. The bare LF
    // endings would also give away a file that had been written anew with CRLF.
    const std::string content = "vantiglaze.x: -20\n"
                                "vantiglaze.y: 300\n"
                                "vantiglaze.shaded: false\n"
                                "vantiglaze.sticky: true\n"
                                "vantiglaze.alwaysontop: true\n"
                                "vantiglaze.snapwindow: false\n"
                                "vantiglaze.hidewindow: true\n"
                                "vantiglaze.followstylefile: false\n";
    // The file goes into the folder placeModule was given, so it must be written after
    // makeSubfolder has made that folder.
    std::string path = writeFile("plugin\\vantiglaze.rc", content);
    readPluginSettings();
    EXPECT_STREQ(path.c_str(), pluginSettings.settingsPath);
    EXPECT_EQ(content, fileBytes(path));
    EXPECT_EQ(-20, pluginSettings.x);
    EXPECT_EQ(300, pluginSettings.y);
    EXPECT_FALSE(pluginSettings.shaded);
    EXPECT_TRUE(pluginSettings.sticky);
    EXPECT_TRUE(pluginSettings.alwaysOnTop);
    EXPECT_FALSE(pluginSettings.snapWindow);
    EXPECT_TRUE(pluginSettings.hideWindow);
    EXPECT_FALSE(pluginSettings.followStyleFile);
}

TEST_F(PluginSettingsTest, FileLackingKeysIsNotCompleted)
{
    placeModule(makeSubfolder("plugin"));
    const std::string content = "vantiglaze.y: 42\r\n";
    std::string path = writeFile("plugin\\vantiglaze.rc", content);
    readPluginSettings();
    EXPECT_EQ(content, fileBytes(path));
    // The keys the file lacks get their defaults and not the poison, while y keeps the 42 from the
    // file.
    EXPECT_EQ(10, pluginSettings.x);
    EXPECT_EQ(42, pluginSettings.y);
    EXPECT_TRUE(pluginSettings.shaded);
    EXPECT_TRUE(pluginSettings.snapWindow);
    EXPECT_FALSE(pluginSettings.hideWindow);
    EXPECT_TRUE(pluginSettings.followStyleFile) << "a file without the key follows the style file";
}

TEST_F(PluginSettingsTest, FileFoundElsewhereIsUsedAtThatPath)
{
    placeModule(makeSubfolder("plugin"));
    std::string elsewhere = writeFile("host\\vantiglaze.rc", "vantiglaze.x: 77\r\nvantiglaze.sticky: true\r\n");
    readPluginSettings();
    EXPECT_STREQ(elsewhere.c_str(), pluginSettings.settingsPath);
    EXPECT_EQ(77, pluginSettings.x);
    EXPECT_TRUE(pluginSettings.sticky);
    EXPECT_EQ("probe.dll", listing(pluginFolder)) << "no default file beside the library";
    pluginSettings.y = 5;
    // The write goes to the path that reading stored, and a key the file doesn't have yet is added
    // at its end.
    writeSetting(SETTING_Y);
    EXPECT_EQ("vantiglaze.x: 77\r\nvantiglaze.sticky: true\r\nvantiglaze.y: 5\r\n", fileBytes(elsewhere));
}

/* As root a read-only folder still takes files, so the file is made
 * uncreatable by a folder of that name in its place. */
TEST_F(PluginSettingsTest, FileThatCannotBeCreatedIsSilentAndGivesDefaults)
{
    placeModule(makeSubfolder("plugin"));
    std::string blocked = pluginFolder + "vantiglaze.rc";
    ASSERT_TRUE(CreateDirectoryA(blocked.c_str(), NULL));
    readPluginSettings();
    // The path is kept even though the file could not be made, unlike a path that is too long,
    // which leaves it empty.
    EXPECT_STREQ(blocked.c_str(), pluginSettings.settingsPath) << "later writes go to the same path";
    expectDefaults();
    EXPECT_EQ("probe.dll vantiglaze.rc", listing(pluginFolder));
    EXPECT_EQ("", listing(blocked + "\\")) << "nothing made inside it";
}

/* The path the host answers with is taken at 259 characters and refused at
 * 260, never cut: cut, it would name another file. */
TEST_F(PluginSettingsTest, FileFoundElsewhereIsTakenUpToThePathLimitExactly)
{
    placeModule(makeSubfolder("plugin"));
    const size_t lengths[] = {PATH_SIZE - 1, PATH_SIZE};
    for (size_t length : lengths) {
        // The file name has 13 characters, so the folders are 246 and 247 long, backslash
        // included. This local hides the fixture's member of the same name.
        std::string hostFolder = folderOfLength(length - strlen("vantiglaze.rc"));
        if (hostFolder.empty())
            GTEST_SKIP() << "this system cannot make a folder path of " << length - 13 << " characters";
        std::string found = hostFolder + "vantiglaze.rc";
        ASSERT_EQ(length, found.size());
        ASSERT_TRUE(writeFileBytes(found, "vantiglaze.x: 77\r\n"));
        hostSetConfigFolder(hostFolder.c_str());
        // Without this the second turn would start with the path and values that the first one
        // read.
        poisonSettings();
        readPluginSettings();
        if (length < PATH_SIZE) {
            EXPECT_STREQ(found.c_str(), pluginSettings.settingsPath);
            EXPECT_EQ(77, pluginSettings.x);
        } else {
            EXPECT_STREQ("", pluginSettings.settingsPath) << "refused, not cut";
            expectDefaults();
        }
        // This holds in both turns: a file that was found but refused for its length doesn't lead
        // to a default file either.
        EXPECT_EQ("probe.dll", listing(pluginFolder)) << length << ": no default file beside the library";
        DeleteFileA(found.c_str());
    }
}

TEST_F(PluginSettingsTest, PluginFolderTooLongForTheSettingsPathCreatesNothing)
{
    /* The library's own path fits; the folder plus "vantiglaze.rc" does not. */
    std::string longFolder = folderOfLength(PATH_SIZE - 13);
    if (longFolder.empty())
        GTEST_SKIP() << "this system cannot make a folder path of " << PATH_SIZE - 13 << " characters";
    // The folder has 247 characters. With "m.dll" the module's path comes to 252 and fits, while
    // "vantiglaze.rc" brings it to 260, which leaves no room for the terminator.
    placeModule(longFolder, "m.dll");
    readPluginSettings();
    EXPECT_STREQ("", pluginSettings.settingsPath);
    expectDefaults();
    EXPECT_EQ("m.dll", listing(longFolder)) << "no file at a cut path";
}

}  // namespace

TEST_F(PluginSettingsTest, EachSettingIsWrittenUnderItsKeyWithItsCurrentValue)
{
    std::string path = writeFile("vantiglaze.rc", "other: kept\r\nvantiglaze.shaded: true\r\n");
    // The path is set directly, so this test needs neither a module nor a call of
    // readPluginSettings.
    copyInto(pluginSettings.settingsPath, path.c_str());
    pluginSettings.x = -3;
    // This is the largest 32-bit int, so all ten digits must come through the conversion to text.
    pluginSettings.y = 2147483647;
    pluginSettings.shaded = false;
    pluginSettings.sticky = true;
    pluginSettings.alwaysOnTop = false;
    pluginSettings.snapWindow = true;
    pluginSettings.hideWindow = true;
    pluginSettings.followStyleFile = false;
    // The ids run from 0 without gaps, and the order of the added lines below follows from this
    // loop.
    for (int id = 0; id < SETTING_COUNT; id++)
        writeSetting((SettingId)id);
    // The shaded line was in the file already, so it changes in its place; the other keys are
    // added after it in id order, and the unrelated line stays.
    EXPECT_EQ("other: kept\r\n"
              "vantiglaze.shaded: false\r\n"
              "vantiglaze.x: -3\r\n"
              "vantiglaze.y: 2147483647\r\n"
              "vantiglaze.sticky: true\r\n"
              "vantiglaze.alwaysontop: false\r\n"
              "vantiglaze.snapwindow: true\r\n"
              "vantiglaze.hidewindow: true\r\n"
              "vantiglaze.followstylefile: false\r\n",
              fileBytes(path));

    pluginSettings.settingsPath[0] = '\0';
    writeSetting(SETTING_STICKY); /* no path: nothing to write to, and no crash */
}
