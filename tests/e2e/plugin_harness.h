/* Loads a fresh copy of the built plugin from a folder of its own, as the
 * shell loads it, so that every test starts on a freshly loaded library with
 * its own settings file. */
#ifndef E2E_PLUGIN_HARNESS_H
#define E2E_PLUGIN_HARNESS_H

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "dialog_answers.h"
#include "host_core.h"
#include "log_lines.h"
#include "test_files.h"
#include "test_windows.h"

typedef int(__cdecl* BeginPluginFn)(HINSTANCE);
typedef int(__cdecl* BeginPluginExFn)(HINSTANCE, HWND);
typedef void(__cdecl* EndPluginFn)(HINSTANCE);
typedef const char*(__cdecl* PluginInfoFn)(int);

struct PluginHarness {
    std::string folder;       /* the plugin folder, with a trailing backslash */
    std::string configFolder; /* where the host looks for configuration files */
    HMODULE module;
    BeginPluginFn beginPlugin;
    BeginPluginExFn beginPluginEx;
    EndPluginFn endPlugin;
    PluginInfoFn pluginInfo;
};

/* Copies the DLL into a new folder and loads it; resets the host. */
bool loadPlugin(PluginHarness* harness);
void unloadPlugin(PluginHarness* harness);

/* The plugin's window: the first window registered with the host. */
HWND pluginWindow(void);

/* The lines of the worked layout: no margins, so that the window is 428
 * wide, 39 tall shaded and 239 unshaded. A style of a test adds its own
 * lines to these. */
#define WORKED_LAYOUT_LINES                 \
    "window.title.marginWidth: 0\r\n"       \
    "window.label.marginWidth: 0\r\n"       \
    "window.button.marginWidth: 0\r\n"

/* The worked example itself. */
#define WORKED_EXAMPLE_STYLE "style.name: Worked example\r\n" WORKED_LAYOUT_LINES

/* A solid focused handle of a known colour, to be found in the pixels. */
#define SOLID_HANDLE_LINES                  \
    "window.handle.focus: Flat Solid\r\n"   \
    "window.handle.focus.color: #102030\r\n"

/* A test of the built plugin, loaded afresh with the worked example as the
 * host's style; a fixture of another style loads it in its own SetUp. The
 * plugin is stopped and unloaded after the test. */
class LivePlugin : public ::testing::Test {
protected:
    PluginHarness plugin = {};
    std::string stylePath; /* the host's style, in the plugin's folder */
    HWND window = NULL;    /* the plugin's window, after startPlugin */

    void SetUp() override { loadWithStyle(WORKED_EXAMPLE_STYLE, "worked.style"); }
    void TearDown() override { stopAndUnload(); }

    /* Loads the plugin and gives the host this style, written as fileName
     * into the plugin's folder. */
    void loadWithStyle(const char* style, const char* fileName)
    {
        ASSERT_TRUE(loadPlugin(&plugin));
        stylePath = plugin.folder + fileName;
        ASSERT_TRUE(writeFileBytes(stylePath, style));
        hostSetStylePath(stylePath.c_str());
    }
    void stopAndUnload(void)
    {
        if (plugin.endPlugin)
            plugin.endPlugin(plugin.module);
        unloadPlugin(&plugin);
    }
    /* beginPlugin succeeds, what it posted is handled, its window is there. */
    void startPlugin(void)
    {
        ASSERT_EQ(0, plugin.beginPlugin(plugin.module));
        hostPumpMessages();
        window = pluginWindow();
        ASSERT_TRUE(IsWindow(window));
    }

    std::string settingsPath() const { return plugin.folder + "vantiglaze.rc"; }
    void writeSettings(const std::string& text) { writeFileBytes(settingsPath(), text); }
    /* The settings file's bytes, "(no file)" when there is none. */
    std::string settingsBytes() const
    {
        std::string bytes;
        return readFileBytes(settingsPath(), &bytes) ? bytes : "(no file)";
    }

    RECT windowRect(void)
    {
        RECT rect;
        GetWindowRect(window, &rect);
        return rect;
    }
    LRESULT send(UINT message, POINT point) { return SendMessageA(window, message, 0, pointParam(point)); }
};

#endif
