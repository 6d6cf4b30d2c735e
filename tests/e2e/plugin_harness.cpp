#include "plugin_harness.h"

#include "host_config.h"
#include "host_core.h"

bool loadPlugin(PluginHarness* harness)
{
    hostInit();
    hostReset();
    hostForgetConfigCache();
    harness->folder = makeTempFolder("plugin");
    harness->configFolder = makeTempFolder("config");
    hostSetConfigFolder(harness->configFolder.c_str());
    std::string dll = harness->folder + "vantiglaze.dll";
    if (!CopyFileA(PLUGIN_DLL_PATH, dll.c_str(), FALSE))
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
