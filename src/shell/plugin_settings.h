/* The plugin's own settings, kept in "vantiglaze.rc" beside the library:
 * the window's position and flags, read at start and written as they
 * change.
 *
 * shell/ is the top: the entry points, the window and its messages, the
 * settings, the toggles, and all the user interface (the boxes, dialogs,
 * the drop, the status texts). The plugin as a whole starts, and reading
 * it begins, in plugin_main.cpp. */
#ifndef VANTIGLAZE_PLUGIN_SETTINGS_H
#define VANTIGLAZE_PLUGIN_SETTINGS_H

#include "util/bounded_text.h"

struct PluginSettings {
    char settingsPath[PATH_SIZE]; /* found or built at start */
    int x;                        /* window's left edge on the screen, kept current */
    int y;                        /* window's top edge on the screen, kept current */
    bool shaded;                  /* information panel folded away */
    bool sticky;                  /* pinned with the host */
    bool alwaysOnTop;             /* stays above normal windows */
    bool snapWindow;              /* snaps to screen edges while moved */
    bool hideWindow;              /* the user hid the window */
    bool followStyleFile;         /* the preview follows its style file as it changes on disk */
    bool gapMaximized;            /* tall gap between the previews; never stored */
    bool useVirtualScreen;        /* layout measures the virtual screen; decided at start */
};

extern PluginSettings pluginSettings;

#define SETTINGS_FILE_NAME "vantiglaze.rc"

/* The stored settings, in the order of the file. */
enum SettingId {
    SETTING_X,
    SETTING_Y,
    SETTING_SHADED,
    SETTING_STICKY,
    SETTING_ALWAYS_ON_TOP,
    SETTING_SNAP_WINDOW,
    SETTING_HIDE_WINDOW,
    SETTING_FOLLOW_STYLE_FILE,
    SETTING_COUNT
};

/* Every stored field takes its default. */
void applySettingDefaults(void);

/* Locates or creates the settings file and reads every stored field. */
void readPluginSettings(void);

/* Writes the field's current value under its key. */
void writeSetting(SettingId id);

/* Creates the file at settingsPath with the default content, unless a file
 * of that name is there already: that one is never replaced. */
void writeDefaultSettingsFile(void);

/* The folder "backups" beside the settings file, where the copies of style
 * files go before a save overwrites them (style/style_backup.h); "" when
 * there is no settings file. */
void backupFolderOfSettings(char* folder, size_t size);

#endif
