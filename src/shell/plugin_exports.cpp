/* The four entry points the shell looks up by name. */
#include <windows.h>

#include "shell/plugin_shell.h"

// The C linkage keeps C++ name decoration off the exports, so a lookup by plain name finds them.
#define PLUGIN_EXPORT extern "C" __declspec(dllexport)

PLUGIN_EXPORT int __cdecl beginPlugin(HINSTANCE pluginInstance);
PLUGIN_EXPORT int __cdecl beginPluginEx(HINSTANCE pluginInstance, HWND slit);
PLUGIN_EXPORT void __cdecl endPlugin(HINSTANCE pluginInstance);
PLUGIN_EXPORT const char* __cdecl pluginInfo(int field);

// The index is the field number, so the order is fixed; the adjacent literals of entry 7 join into
// one string.
static const char* const infoTexts[] = {
    PLUGIN_CAPTION,   /* 0 and every unknown number */
    PLUGIN_NAME,      /* 1 */
    PLUGIN_VERSION,   /* 2 */
    "zepta",          /* 3 author */
    "2006-02-10",     /* 4 release date */
    "http://vantiglaze.example.org/", /* 5 */
    "zepta@vantiglaze.example.org",   /* 6 */
    "@Vantiglaze ToggleSnapWindowToEdge@Vantiglaze ToggleAlwaysOnTop@Vantiglaze ToggleSticky"
    "@Vantiglaze ToggleShaded@Vantiglaze ToggleWindow", /* 7 */
};

const char* pluginInfo(int field)
{
    // With eight entries, 7 gets the command list, while -1, 0 and 8 all get the caption.
    if (field < 1 || field >= (int)(sizeof(infoTexts) / sizeof(infoTexts[0])))
        return infoTexts[0];
    return infoTexts[field];
}

int beginPlugin(HINSTANCE pluginInstance)
{
    return 0;
}

int beginPluginEx(HINSTANCE pluginInstance, HWND slit)
{
    // The slit window is ignored: both ways of starting are the same.
    return beginPlugin(pluginInstance);
}

void endPlugin(HINSTANCE pluginInstance)
{
}
