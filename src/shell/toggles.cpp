/* The window-state toggles and what the host's toolbar hears of them.
 *
 * Every toggle runs whatever the window's visibility: a hidden window is
 * laid out (shaded, gap) but stays hidden until toggleWindow shows it. The
 * host's pinning, the stacking change and the settings writes are taken as
 * succeeding; the flag and the status text follow the toggle regardless. */
#include "shell/toggles.h"

#include <windows.h>
#include <stdarg.h>

#include "edit/command_words.h"
#include "host/host_api.h"
#include "host/host_messages.h"
#include "render/preview_geometry.h"
#include "shell/plugin_settings.h"
#include "shell/plugin_shell.h"
#include "shell/dialog_guard.h"
#include "util/product_texts.h"
#include "util/status_text.h"

void sendStatusText(const char* text)
{
    SendMessageA(shell.hostWindow, MSG_HOST_TOOLBAR_TEXT, 0, (LPARAM)text);
}

void sayStatus(const char* format, ...)
{
    char text[TEXT_SIZE];
    va_list arguments;
    va_start(arguments, format);
    formatStatusTextList(text, sizeof text, format, arguments);
    va_end(arguments);
    sendStatusText(text);
}

static void announce(bool state, const char* whenTrue, const char* whenFalse)
{
    sayStatus("%s", state ? whenTrue : whenFalse);
}

/* The texts that name the new state by a word in the middle. */
static void announceEnabled(const char* before, bool state)
{
    sayStatus("%s%s!", before, state ? "enabled" : "disabled");
}

void toggleShaded(void)
{
    PluginSettings* settings = &pluginSettings;
    settings->shaded = !settings->shaded;
    applyLayout();
    writeSetting(SETTING_SHADED);
    announce(settings->shaded, "Window shaded!", "Window unshaded!");
}

void toggleSticky(void)
{
    PluginSettings* settings = &pluginSettings;
    settings->sticky = !settings->sticky;
    if (settings->sticky)
        MakeSticky(shell.previewWindow);
    else
        RemoveSticky(shell.previewWindow);
    repaintPreview();
    writeSetting(SETTING_STICKY);
    announce(settings->sticky, "Window pinned! (sticky)",
             "Window unpinned! (not sticky)");
}

void toggleAlwaysOnTop(void)
{
    PluginSettings* settings = &pluginSettings;
    settings->alwaysOnTop = !settings->alwaysOnTop;
    setStackingOrder(shell.previewWindow, settings->alwaysOnTop);
    repaintPreview();
    writeSetting(SETTING_ALWAYS_ON_TOP);
    announceEnabled("Always on top ", settings->alwaysOnTop);
}

/* Hiding leaves the layout alone; showing applies it first, since a window
 * that started hidden has never been placed or shaped. */
void toggleWindow(void)
{
    PluginSettings* settings = &pluginSettings;
    settings->hideWindow = !settings->hideWindow;
    if (settings->hideWindow) {
        ShowWindow(shell.previewWindow, SW_HIDE);
    } else {
        applyLayout();
        ShowWindow(shell.previewWindow, SW_SHOW);
    }
    writeSetting(SETTING_HIDE_WINDOW);
    announce(settings->hideWindow, "Window hidden! (" COMMAND_TEXT(COMMAND_TOGGLE_WINDOW) ")",
             "Window shown! (" COMMAND_TEXT(COMMAND_TOGGLE_WINDOW) ")");
}

/* The gap is never stored: every start has it restored. */
void toggleGap(void)
{
    PluginSettings* settings = &pluginSettings;
    settings->gapMaximized = !settings->gapMaximized;
    applyLayout();
    announce(settings->gapMaximized, "Window gap maximized!",
             "Window gap restored!");
}

/* Takes effect at the window's next move; nothing is redrawn. */
void toggleSnapWindowToEdge(void)
{
    PluginSettings* settings = &pluginSettings;
    settings->snapWindow = !settings->snapWindow;
    writeSetting(SETTING_SNAP_WINDOW);
    announceEnabled("Snap window to edge ", settings->snapWindow);
}

/* Takes effect at the next tick of the follow timer, which runs either
 * way: a change made while it was off is then taken up. */
void toggleFollowStyleFile(void)
{
    PluginSettings* settings = &pluginSettings;
    settings->followStyleFile = !settings->followStyleFile;
    writeSetting(SETTING_FOLLOW_STYLE_FILE);
    announceEnabled("Follow style file ", settings->followStyleFile);
}

#define ABOUT_CAPTION "About this plugin..."

void showAbout(void)
{
    if (!beginDialog(ABOUT_CAPTION)) {
        sendStatusText(refusedForOpenDialog().statusText);
        return;
    }
    MessageBoxA(NULL, PLUGIN_CAPTION "   \n\n" PLUGIN_CREDITS, ABOUT_CAPTION, MB_OK | MB_ICONINFORMATION);
    endDialog();
}

bool runHostWideCommand(const char* text)
{
    if (equalsIgnoringCase(text, "@BBShowPlugins")) {
        ShowWindow(shell.previewWindow, SW_SHOW);
        repaintPreview();
        return true;
    }
    if (equalsIgnoringCase(text, "@BBHidePlugins")) {
        ShowWindow(shell.previewWindow, SW_HIDE);
        return true;
    }
    return false;
}
