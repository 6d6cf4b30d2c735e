/* The plugin's own settings, kept in "vantiglaze.rc" beside the library.
 *
 * Start reading the plugin shell here: plugin_shell.h has the entry points'
 * state, plugin_main.cpp the start and stop sequences, window_proc.cpp the
 * message dispatch, carry_out.cpp what every change is followed by, and
 * preview_window.cpp the layout and paint of the window.
 *
 * Dependencies: the shell sits on top. It calls the editor (edit/) with
 * the messages it routes, the painters and the geometry (render/), the
 * style model (style/) and the host (host/); none of them calls back into
 * the shell. What they need of it (the window flags, the window position)
 * they get as arguments, and what they want of it they return as a
 * FollowUp (util/follow_up.h). */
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

/* The key of a stored setting, such as "vantiglaze.shaded:". */
const char* settingKey(SettingId id);

/* Every stored field takes its default. */
void applySettingDefaults(void);

/* Locates or creates the settings file and reads every stored field. */
void readPluginSettings(void);

/* Writes the field's current value under its key. */
void writeSetting(SettingId id);

/* Creates the file at settingsPath with the default content, unless a file
 * of that name is there already: that one is never replaced. */
void writeDefaultSettingsFile(void);

#endif
