/* Finding, creating and reading "vantiglaze.rc".
 *
 * The file is looked up through the host, which may find it somewhere other
 * than beside the library; it is then used where it was found. Only when the
 * host finds none is a default file created beside the library. That creation
 * is the one file access that does not go through the host: the host can
 * only replace or append single keys, not write a file's whole content.
 *
 * A path that does not fit settingsPath (MAX_PATH) is refused, never cut: a
 * cut path names some other file, which would then be created, read and
 * written in place of ours. settingsPath then stays empty, nothing is
 * created, and every field keeps its default, since no read is made with an
 * empty path. */
#include "shell/plugin_settings.h"

#include <windows.h>
#include <string.h>

#include "host/host_api.h"
#include "shell/plugin_shell.h"

PluginSettings pluginSettings;

/* Written byte for byte: every line ended by CRLF, no terminating zero, no
 * byte order mark. */
static const char defaultSettingsContent[] =
    "vantiglaze.x: 10\r\n"
    "vantiglaze.y: 10\r\n"
    "vantiglaze.shaded: true\r\n"
    "vantiglaze.sticky: false\r\n"
    "vantiglaze.alwaysontop: false\r\n"
    "vantiglaze.snapwindow: true\r\n"
    "vantiglaze.hidewindow: false\r\n";

static_assert(sizeof defaultSettingsContent - 1 == 177, "seven CRLF-ended lines, 177 bytes");

void writeDefaultSettingsFile(void)
{
    if (pluginSettings.settingsPath[0] == '\0')
        return;
    HANDLE file = CreateFileA(pluginSettings.settingsPath, GENERIC_WRITE, FILE_SHARE_READ, NULL,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, defaultSettingsContent, sizeof defaultSettingsContent - 1, &written, NULL);
    CloseHandle(file);
}

/* The library's folder with its trailing backslash; empty when the file name
 * cannot be had whole. */
static void findPluginFolder(char* folder, size_t size)
{
    DWORD length = GetModuleFileNameA(shell.pluginInstance, folder, (DWORD)size);
    if (length == 0 || length >= size) {
        folder[0] = '\0';
        return;
    }
    char* lastBackslash = strrchr(folder, '\\');
    if (lastBackslash)
        lastBackslash[1] = '\0';
    else
        folder[0] = '\0';
}

/* Sets settingsPath to the file the host finds, or to a new default file
 * beside the library. */
static void locateSettingsFile(void)
{
    PluginSettings* settings = &pluginSettings;
    char folder[TEXT_SIZE];
    findPluginFolder(folder, sizeof folder);
    settings->settingsPath[0] = '\0';
    if (folder[0] == '\0')
        return;

    const char* found = ConfigFileExists(SETTINGS_FILE_NAME, folder);
    if (found && found[0] != '\0') {
        if (!copyText(settings->settingsPath, sizeof settings->settingsPath, found))
            settings->settingsPath[0] = '\0';
        return;
    }
    if (!formatText(settings->settingsPath, sizeof settings->settingsPath, "%s%s", folder,
                    SETTINGS_FILE_NAME)) {
        settings->settingsPath[0] = '\0';
        return;
    }
    writeDefaultSettingsFile();
}

static int readSettingInt(const char* key, int defaultValue)
{
    if (pluginSettings.settingsPath[0] == '\0')
        return defaultValue;
    return ReadInt(pluginSettings.settingsPath, key, defaultValue);
}

static bool readSettingBool(const char* key, bool defaultValue)
{
    if (pluginSettings.settingsPath[0] == '\0')
        return defaultValue;
    return ReadBool(pluginSettings.settingsPath, key, defaultValue);
}

void readPluginSettings(void)
{
    locateSettingsFile();
    PluginSettings* settings = &pluginSettings;
    settings->x = readSettingInt(KEY_X, 10);
    settings->y = readSettingInt(KEY_Y, 10);
    settings->shaded = readSettingBool(KEY_SHADED, true);
    settings->sticky = readSettingBool(KEY_STICKY, false);
    settings->alwaysOnTop = readSettingBool(KEY_ALWAYS_ON_TOP, false);
    settings->snapWindow = readSettingBool(KEY_SNAP_WINDOW, true);
    settings->hideWindow = readSettingBool(KEY_HIDE_WINDOW, false);
}
