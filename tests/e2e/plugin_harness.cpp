/*
 * Gives each load a reset host and two new temporary folders, then copies the plugin in, loads it
 * and looks up its four entry points. A load that returns false may already have made folders or
 * loaded the library, and the harness records them so that unloadPlugin can release them.
 * Unloading does not call endPlugin; the caller does that first, while the code is still mapped.
 */
#include "plugin_harness.h"

#include "host_config.h"
#include "host_core.h"
#include "host_process.h"

bool loadPlugin(PluginHarness* harness)
{
    hostInit();
    hostReset();
    hostForgetConfigCache();
    harness->folder = makeTempFolder("plugin");
    harness->configFolder = makeTempFolder("config");
    hostSetConfigFolder(harness->configFolder.c_str());
    std::string dll = copyPluginInto(harness->folder);
    if (dll.empty())
        return false;
    harness->module = LoadLibraryA(dll.c_str());
    if (harness->module == NULL)
        return false;
    harness->beginPlugin = (BeginPluginFn)(void*)GetProcAddress(harness->module, "beginPlugin");
    harness->beginPluginEx = (BeginPluginExFn)(void*)GetProcAddress(harness->module, "beginPluginEx");
    harness->endPlugin = (EndPluginFn)(void*)GetProcAddress(harness->module, "endPlugin");
    harness->pluginInfo = (PluginInfoFn)(void*)GetProcAddress(harness->module, "pluginInfo");
    return harness->beginPlugin && harness->beginPluginEx && harness->endPlugin && harness->pluginInfo;
}

void unloadPlugin(PluginHarness* harness)
{
    // Freed before the folders are removed, because Windows will not delete a DLL that is still
    // loaded.
    if (harness->module)
        FreeLibrary(harness->module);
    harness->module = NULL;
    hostPumpMessages();
    removeFolder(harness->folder);
    removeFolder(harness->configFolder);
    hostReset();
}

HWND pluginWindow(void)
{
    return hostFirstRegisteredWindow();
}
