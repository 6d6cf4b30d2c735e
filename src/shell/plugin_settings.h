/* The plugin's own settings, kept in "vantiglaze.rc" beside the library.
 *
 * Start reading the plugin shell here: plugin_shell.h has the entry points'
 * state, plugin_main.cpp the start and stop sequences, window_proc.cpp the
 * message dispatch. */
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
    bool gapMaximized;            /* tall gap between the previews; never stored */
    bool useVirtualScreen;        /* layout measures the virtual screen; decided at start */
};

extern PluginSettings pluginSettings;

/* Settings keys. */
#define SETTINGS_FILE_NAME   "vantiglaze.rc"
#define KEY_X                "vantiglaze.x:"
#define KEY_Y                "vantiglaze.y:"
#define KEY_SHADED           "vantiglaze.shaded:"
#define KEY_STICKY           "vantiglaze.sticky:"
#define KEY_ALWAYS_ON_TOP    "vantiglaze.alwaysontop:"
#define KEY_SNAP_WINDOW      "vantiglaze.snapwindow:"
#define KEY_HIDE_WINDOW      "vantiglaze.hidewindow:"

/* Locates or creates the settings file and reads every stored field. */
void readPluginSettings(void);

/* Creates the file at settingsPath with the default content. */
void writeDefaultSettingsFile(void);

#endif
