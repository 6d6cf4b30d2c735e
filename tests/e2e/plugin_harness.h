/* Loads a fresh copy of the built plugin from a folder of its own, as the
 * shell loads it, so that every test starts on a freshly loaded library with
 * its own settings file. */
#ifndef E2E_PLUGIN_HARNESS_H
#define E2E_PLUGIN_HARNESS_H

#include <windows.h>

#include <string>
#include <vector>

#include "dialog_answers.h"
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

/* The host log lines that begin with one of the prefixes, in order. */
std::vector<std::string> logLinesStartingWith(const std::vector<std::string>& prefixes);

#endif
