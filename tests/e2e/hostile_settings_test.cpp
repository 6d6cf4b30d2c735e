/* The settings file as the user's disk may hold it: damaged values, numbers
 * at and past the 32-bit limits, bytes of any kind, a file that cannot be
 * written, a folder where none can be made, and a host that does not find
 * the file that is there. The built plugin runs on defaults where a value
 * cannot be read, its window lands on the screen, and a file that exists
 * is never replaced by the defaults. */
#include <gtest/gtest.h>
#include <limits.h>

#include <string>

#include "host_config.h"
#include "host_core.h"
#include "host_log.h"
#include "import_patch.h"
#include "plugin_harness.h"
#include "seeded_random.h"

namespace {

/* Focused buttons 1 to 3 of the worked example: 13 pixels from x 0. */
POINT focusedButton(int n)
{
    POINT point = {6 + 13 * (n - 1), 6};
    return point;
}

struct Expected {
    int x, y; /* INT_MIN: anywhere on the screen */
    bool shaded, sticky, alwaysOnTop, hidden;
};

const Expected defaults = {10, 10, true, false, false, false};

class HostileSettings : public LivePlugin {
protected:
    void click(POINT point)
    {
        send(WM_LBUTTONDOWN, point);
        send(WM_LBUTTONUP, point);
        hostPumpMessages();
    }

    /* The window lies on the screen with the state expected. */
    void expectWindow(const Expected& e, const std::string& name)
    {
        ASSERT_TRUE(IsWindow(window)) << name;
        RECT rect;
        GetWindowRect(window, &rect);
        int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
        EXPECT_GE(rect.left, 0) << name;
        EXPECT_GE(rect.top, 0) << name;
        EXPECT_LE(rect.right, screenWidth) << name;
        EXPECT_LE(rect.bottom, screenHeight) << name;
        if (e.x != INT_MIN) {
            EXPECT_EQ(e.x, rect.left) << name;
            EXPECT_EQ(e.y, rect.top) << name;
        }
        EXPECT_EQ(e.shaded ? 39 : 239, rect.bottom - rect.top) << name << ": shaded";
        EXPECT_EQ(e.alwaysOnTop, (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) << name;
        EXPECT_EQ(e.hidden, !IsWindowVisible(window)) << name;
    }
};

const char* __cdecl hostNotFinding(const char* fileName, const char* folder)
{
    return "";
}

} // namespace

TEST_F(HostileSettings, DamagedValuesRunOnDefaultsAndTheFileStaysAsItIs)
{
    SeededRandom random(testSeed(16002));
    uint32_t seed = random.state;
    std::string binary;
    for (int i = 0; i < 4096; i++)
        binary += (char)random.below(256);
    int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const Expected farCorner = {screenWidth - 428, 0, true, false, false, false};
    const Expected nearCorner = {0, screenHeight - 239, false, false, false, false};
    struct Row {
        const char* name;
        std::string bytes;
        Expected expected;
    } rows[] = {
        {"words for numbers", "vantiglaze.x: abc\r\nvantiglaze.y: 12abc\r\n", defaults},
        {"numbers past 32 bits", "vantiglaze.x: 99999999999\r\nvantiglaze.y: -2147483649\r\n", defaults},
        {"the 32-bit limits", "vantiglaze.x: 2147483647\r\nvantiglaze.y: -2147483648\r\n", farCorner},
        {"the other limits", "vantiglaze.x: -2147483648\r\nvantiglaze.y: 2147483647\r\nvantiglaze.shaded: false\r\n",
         nearCorner},
        {"words for flags",
         "vantiglaze.shaded: maybe\r\nvantiglaze.sticky: 1\r\nvantiglaze.alwaysontop: yes\r\n"
         "vantiglaze.snapwindow:\r\nvantiglaze.hidewindow: \x01\x02\x03\r\n",
         defaults},
        {"NUL bytes", std::string("vantiglaze.x: \0\0\r\nvantiglaze.hidewindow: tr\0ue\r\n", 48), defaults},
        {"a line of a megabyte", "vantiglaze.x: " + std::string(1 << 20, '7') + "\r\nvantiglaze.y: 20\r\n",
         {10, 20, true, false, false, false}},
        {"binary", binary, {INT_MIN, INT_MIN, true, false, false, false}},
    };
    for (const Row& row : rows) {
        writeSettings(row.bytes);
        startPlugin();
        Expected expected = row.expected;
        if (row.name == std::string("binary")) {
            /* The flags as the host's reader finds them in the bytes: the
             * defaults, unless a line that matches a key (a wildcard line
             * may) happens to say true or false. */
            const std::string path = settingsPath();
            expected.shaded = ReadBool(path.c_str(), "vantiglaze.shaded:", defaults.shaded);
            expected.alwaysOnTop = ReadBool(path.c_str(), "vantiglaze.alwaysontop:", defaults.alwaysOnTop);
            expected.hidden = ReadBool(path.c_str(), "vantiglaze.hidewindow:", defaults.hidden);
        }
        expectWindow(expected, row.name);
        EXPECT_EQ(row.bytes, settingsBytes()) << row.name << ": the start changes no byte";
        plugin.endPlugin(plugin.module);
        hostPumpMessages();
    }
    printf("hostile settings: %d damaged files started on (binary from seed %u)\n", (int)(sizeof rows / sizeof rows[0]),
           seed);
}

/* A host whose search misses the file (another folder, another rule): the
 * plugin makes the default file where it expects one, but one that is
 * there already keeps its bytes. */
TEST_F(HostileSettings, AnExistingFileIsNeverReplacedByTheDefaults)
{
    const std::string content = "vantiglaze.x: 300\r\nvantiglaze.y: 200\r\nmy own line: kept\r\n";
    writeSettings(content);
    void* real = replaceImportOf(plugin.module, "Blackbox.exe", "ConfigFileExists", (void*)hostNotFinding);
    ASSERT_TRUE(real != NULL) << "the plugin asks the host for its settings file";
    startPlugin();
    EXPECT_EQ(content, settingsBytes());
    expectWindow({300, 200, true, false, false, false}, "the file is read where it lies");
    replaceImportOf(plugin.module, "Blackbox.exe", "ConfigFileExists", real);
}

/* As root a read-only file still takes writes, so the file is held open
 * without write sharing, as another program holding it would: every write
 * fails, and the plugin goes on with the values it changed in memory. */
TEST_F(HostileSettings, AFileThatCannotBeWrittenLeavesThePluginRunning)
{
    const std::string content = "vantiglaze.x: 40\r\nvantiglaze.y: 50\r\nvantiglaze.shaded: false\r\n";
    writeSettings(content);
    SetFileAttributesA(settingsPath().c_str(), FILE_ATTRIBUTE_READONLY);
    HANDLE holder = CreateFileA(settingsPath().c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);
    startPlugin();
    expectWindow({40, 50, false, false, false, false}, "read though not writable");
    click(focusedButton(1));
    click(focusedButton(3));
    expectWindow({40, 50, true, false, true, false}, "toggled in memory");
    plugin.endPlugin(plugin.module);
    CloseHandle(holder);
    SetFileAttributesA(settingsPath().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(content, settingsBytes());
}

/* A folder of the file's name stands where the file would be made. */
TEST_F(HostileSettings, AFileThatCannotBeCreatedLeavesThePluginRunningOnDefaults)
{
    ASSERT_TRUE(CreateDirectoryA(settingsPath().c_str(), NULL));
    startPlugin();
    expectWindow(defaults, "no file");
    for (int n = 1; n <= 3; n++)
        click(focusedButton(n));
    expectWindow({10, 10, false, false, true, false}, "toggled");
    plugin.endPlugin(plugin.module);
    EXPECT_EQ(FILE_ATTRIBUTE_DIRECTORY, GetFileAttributesA(settingsPath().c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    RemoveDirectoryA(settingsPath().c_str());
}
