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
#include "util/file_paths.h"

PluginSettings pluginSettings;

/* One row a stored setting: its key, its field (a number or a flag) and its
 * default. The reader, the writers and the default file all go by it. */
struct SettingRow {
    const char* key;
    int PluginSettings::*number; /* an integer setting, or NULL */
    bool PluginSettings::*flag;  /* a boolean setting, or NULL */
    int defaultValue;            /* for flags 0 or 1 */
};

static const SettingRow settingRows[SETTING_COUNT] = {
    /* key                       number              flag                          default */
    {"vantiglaze.x:",           &PluginSettings::x, NULL,                         10},
    {"vantiglaze.y:",           &PluginSettings::y, NULL,                         10},
    {"vantiglaze.shaded:",      NULL,               &PluginSettings::shaded,      true},
    {"vantiglaze.sticky:",      NULL,               &PluginSettings::sticky,      false},
    {"vantiglaze.alwaysontop:", NULL,               &PluginSettings::alwaysOnTop, false},
    {"vantiglaze.snapwindow:",  NULL,               &PluginSettings::snapWindow,  true},
    {"vantiglaze.hidewindow:",  NULL,               &PluginSettings::hideWindow,  false},
    {"vantiglaze.followstylefile:", NULL,           &PluginSettings::followStyleFile, true},
};

void applySettingDefaults(void)
{
    for (int i = 0; i < SETTING_COUNT; i++) {
        const SettingRow* row = &settingRows[i];
        if (row->number)
            pluginSettings.*row->number = row->defaultValue;
        else
            pluginSettings.*row->flag = row->defaultValue != 0;
    }
}

static const char* boolText(bool value)
{
    return value ? "true" : "false";
}

/* Every line "key value" ended by CRLF, no terminating zero, no byte order
 * mark: the host's own line format. */
static size_t formatDefaultContent(char* content, size_t size)
{
    size_t length = 0;
    content[0] = '\0';
    for (int i = 0; i < SETTING_COUNT; i++) {
        const SettingRow* row = &settingRows[i];
        if (row->number)
            formatText(content + length, size - length, "%s %d\r\n", row->key, row->defaultValue);
        else
            formatText(content + length, size - length, "%s %s\r\n", row->key, boolText(row->defaultValue));
        length += strlen(content + length);
    }
    return length;
}

void writeDefaultSettingsFile(void)
{
    if (pluginSettings.settingsPath[0] == '\0')
        return;
    char content[512];
    size_t length = formatDefaultContent(content, sizeof content);
    /* Only where there is no file: a host whose search missed one that is
     * there must not cost the user what it holds. */
    HANDLE file = CreateFileA(pluginSettings.settingsPath, GENERIC_WRITE, FILE_SHARE_READ, NULL,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, content, (DWORD)length, &written, NULL);
    CloseHandle(file);
}

void writeSetting(SettingId id)
{
    const SettingRow* row = &settingRows[id];
    const char* path = pluginSettings.settingsPath;
    if (path[0] == '\0')
        return;
    if (row->number)
        WriteInt(path, row->key, pluginSettings.*row->number);
    else
        WriteBool(path, row->key, pluginSettings.*row->flag);
}

/* The library's folder with its trailing backslash; empty when the file name
 * cannot be had whole. */
static void findPluginFolder(char* folder, size_t size)
{
    char library[TEXT_SIZE];
    DWORD length = GetModuleFileNameA(shell.pluginInstance, library, (DWORD)sizeof library);
    if (length == 0 || length >= sizeof library) {
        folder[0] = '\0';
        return;
    }
    folderOf(library, folder, size);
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

void backupFolderOfSettings(char* folder, size_t size)
{
    char settingsFolder[PATH_SIZE];
    folderOf(pluginSettings.settingsPath, settingsFolder, sizeof settingsFolder);
    if (settingsFolder[0] == '\0' || !formatText(folder, size, "%sbackups", settingsFolder))
        folder[0] = '\0';
}

/* Without a path no read is made: every field keeps its default. */
void readPluginSettings(void)
{
    locateSettingsFile();
    applySettingDefaults();
    const char* path = pluginSettings.settingsPath;
    if (path[0] == '\0')
        return;
    for (int i = 0; i < SETTING_COUNT; i++) {
        const SettingRow* row = &settingRows[i];
        if (row->number)
            pluginSettings.*row->number = ReadInt(path, row->key, row->defaultValue);
        else
            pluginSettings.*row->flag = ReadBool(path, row->key, row->defaultValue != 0);
    }
}
