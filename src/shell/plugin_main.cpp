/* Vantiglaze: a live editor of the window decoration of the shell's current
 * style. This file is where the shell enters the plugin, and where reading
 * the plugin starts: the four entry points the shell looks up by name, and
 * the start and stop sequences. The order of the steps matters to the host:
 * it must not hear of a window before the window exists, and must have
 * forgotten it before it is destroyed.
 *
 * Read on in the shell: plugin_shell.h (the entry points' state),
 * window_proc.cpp (the message dispatch), carry_out.cpp (what every change
 * is followed by), preview_window.cpp (the layout and paint of the window),
 * style_dialogs.h (the file operations with their questions and boxes),
 * user_boxes.h and dialog_guard.h (the plugin's boxes, one at a time),
 * choosers.h (the colour and font dialogs), snapshot.h, plugin_settings.h
 * (the settings file) and toggles.h (the window flags and their status
 * texts). Each subsystem below has a chief header to start at:
 * edit/editor_state.h, render/preview_geometry.h, style/element_style.h,
 * schema/style_schema.h (the rows of the style file's facts) and
 * host/host_api.h.
 *
 * Data flows: a style file -> the schema's reader -> the style records ->
 * the layout -> the paint; a click, a key or a command -> the editor ->
 * its follow-up -> the shell, which carries it out. All the user interface
 * is the shell's: the boxes, dialogs and the drop; the layers below answer
 * what they did and what they would ask, and the shell asks and shows.
 *
 * Dependencies run one way: shell over edit over render over style over
 * schema over host and util. The shell calls the editor with the messages
 * it routes, the painters and the geometry, the style model and the host;
 * none of them calls back into the shell. What they need of it (the window
 * flags, the geometry, the window position) they get as arguments, and
 * what they want of it they return as a FollowUp (edit/follow_up.h) or a
 * report of their own (style/style_writer.h), which the shell carries out. */
#include <windows.h>
#include <shellapi.h>
#include <string.h>

#include "edit/command_words.h"
#include "edit/edit_history.h"
#include "edit/editor.h"
#include "edit/editor_state.h"
#include "edit/menus.h"
#include "host/host_api.h"
#include "host/host_messages.h"
#include "render/preview_geometry.h"
#include "render/preview_paint.h"
#include "shell/choosers.h"
#include "shell/plugin_settings.h"
#include "shell/plugin_shell.h"
#include "shell/toggles.h"
#include "style/style_backup.h"
#include "style/style_files.h"
#include "style/style_globals.h"
#include "style/style_file_watch.h"
#include "style/style_writer.h"
#include "shell/user_boxes.h"

#define PLUGIN_EXPORT extern "C" __declspec(dllexport)

PLUGIN_EXPORT int __cdecl beginPlugin(HINSTANCE pluginInstance);
PLUGIN_EXPORT int __cdecl beginPluginEx(HINSTANCE pluginInstance, HWND slit);
PLUGIN_EXPORT void __cdecl endPlugin(HINSTANCE pluginInstance);
PLUGIN_EXPORT const char* __cdecl pluginInfo(int field);

static const char* const infoTexts[] = {
    PLUGIN_CAPTION,                   /* 0 and every number without a text */
    PLUGIN_NAME,                      /* 1 name */
    PLUGIN_VERSION,                   /* 2 version */
    PLUGIN_AUTHOR,                    /* 3 author */
    PLUGIN_RELEASE_DATE,              /* 4 release date */
    PLUGIN_WEB_ADDRESS,               /* 5 web address */
    PLUGIN_CONTACT,                   /* 6 contact */
    COMMAND_TEXT(COMMAND_TOGGLE_SNAP_WINDOW_TO_EDGE) COMMAND_TEXT(COMMAND_TOGGLE_ALWAYS_ON_TOP)
    COMMAND_TEXT(COMMAND_TOGGLE_STICKY) COMMAND_TEXT(COMMAND_TOGGLE_SHADED)
    COMMAND_TEXT(COMMAND_TOGGLE_WINDOW), /* 7 commands offered to the host */
};

const char* pluginInfo(int field)
{
    if (field < 1 || field >= (int)dimof(infoTexts))
        return infoTexts[0];
    return infoTexts[field];
}

static void showStartError(const char* text)
{
    MessageBoxA(NULL, text, PLUGIN_CAPTION, MB_OK | MB_ICONERROR | MB_TOPMOST);
}

static bool registerPreviewClass(void)
{
    WNDCLASSA windowClass;
    memset(&windowClass, 0, sizeof windowClass);
    windowClass.lpfnWndProc = previewWindowProc;
    windowClass.hInstance = shell.pluginInstance;
    windowClass.lpszClassName = PLUGIN_NAME;
    return RegisterClassA(&windowClass) != 0;
}

/* The stored settings take their defaults here and are read from the file
 * right after; the gap and the screen choice are never stored. */
void setStartingState(void)
{
    applySettingDefaults();
    pluginSettings.gapMaximized = false;
    resetEditor();
    forgetCustomColors();
    clearElementStyles();
    resetStyleReader();
    resetStyleWriter();
    forgetStyleFileWatch();
    releaseKeptPaintObjects();
    memset(&previewGeometry, 0, sizeof previewGeometry);
}

static HWND createPreviewWindow(void)
{
    return CreateWindowExA(WS_EX_TOOLWINDOW, PLUGIN_NAME, NULL,
                           WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                           pluginSettings.x, pluginSettings.y,
                           previewGeometry.windowWidth, previewGeometry.windowHeight,
                           NULL, NULL, shell.pluginInstance, NULL);
}

/* Only Windows 2000 and XP (NT 5) get the virtual screen; later systems keep
 * the primary screen, as the shell's own windows do. */
static bool systemWantsVirtualScreen(void)
{
    OSVERSIONINFOA version;
    memset(&version, 0, sizeof version);
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version))
        return false;
    return version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion == 5;
}

/* A style path of the host's that the plugin could not take leaves the
 * preview on the default style: the status bar says why. */
static void sayWhyNoStyleIsShown(char* refusedPath, size_t size)
{
    size_t length = strlen(refusedPath);
    if (length == 0)
        return;
    formatText(refusedPath + length, size - length, "; the preview shows the default style");
    sendStatusText(refusedPath);
}

int beginPlugin(HINSTANCE pluginInstance)
{
    /* The host has no business starting us twice; the running instance stays. */
    if (shell.running)
        return 0;
    shell.hostWindow = GetBBWnd();
    shell.pluginInstance = pluginInstance;
    if (!registerPreviewClass()) {
        showStartError("Error registering window class");
        return 1;
    }
    setStartingState();
    readPluginSettings();
    char backups[PATH_SIZE];
    backupFolderOfSettings(backups, sizeof backups);
    setStyleBackupFolder(backups);
    char refusedPath[TEXT_SIZE] = "";
    takeHostStylePath(refusedPath, sizeof refusedPath);
    loadStyle();
    layoutPreview();

    HWND window = createPreviewWindow();
    if (window == NULL) {
        showStartError("Error creating window");
        clearElementStyles();
        UnregisterClassA(PLUGIN_NAME, pluginInstance);
        return 1;
    }
    shell.previewWindow = window;
    SetTimer(window, FOLLOW_TIMER_ID, FOLLOW_TIMER_MS, NULL);
    setBoxOwner(window);
    pluginSettings.useVirtualScreen = systemWantsVirtualScreen();
    SendMessageA(shell.hostWindow, MSG_HOST_REGISTER, (WPARAM)window, (LPARAM)hostMessageList);
    SetClassLongPtrA(window, GCL_STYLE, GetClassLongPtrA(window, GCL_STYLE) | CS_DBLCLKS);
    DragAcceptFiles(window, TRUE);
    if (pluginSettings.sticky)
        MakeSticky(window);
    setStackingOrder(window, pluginSettings.alwaysOnTop);
    shell.running = true;

    if (pluginSettings.hideWindow) {
        ShowWindow(window, SW_HIDE);
    } else {
        ShowWindow(window, SW_SHOW);
        applyLayout();
    }
    sayWhyNoStyleIsShown(refusedPath, sizeof refusedPath);
    return 0;
}

int beginPluginEx(HINSTANCE pluginInstance, HWND slit)
{
    return beginPlugin(pluginInstance);
}

void endPlugin(HINSTANCE pluginInstance)
{
    if (!shell.running)
        return;
    HWND window = shell.previewWindow;
    writeSetting(SETTING_X);
    writeSetting(SETTING_Y);
    SendMessageA(shell.hostWindow, MSG_HOST_UNREGISTER, (WPARAM)window, (LPARAM)hostMessageList);
    if (pluginSettings.sticky)
        RemoveSticky(window);
    KillTimer(window, FOLLOW_TIMER_ID);
    setBoxOwner(NULL);
    DestroyWindow(window);
    shell.previewWindow = NULL;
    UnregisterClassA(PLUGIN_NAME, pluginInstance);
    clearElementStyles();
    resetEditor();
    shell.running = false;
}
