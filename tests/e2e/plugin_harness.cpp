#include "plugin_harness.h"

#include <stdio.h>

#include "host_config.h"
#include "host_core.h"
#include "host_log.h"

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
    harness->beginPlugin = (BeginPluginFn)GetProcAddress(harness->module, "beginPlugin");
    harness->beginPluginEx = (BeginPluginExFn)GetProcAddress(harness->module, "beginPluginEx");
    harness->endPlugin = (EndPluginFn)GetProcAddress(harness->module, "endPlugin");
    harness->pluginInfo = (PluginInfoFn)GetProcAddress(harness->module, "pluginInfo");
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

std::vector<std::string> logLinesStartingWith(const std::vector<std::string>& prefixes)
{
    std::vector<std::string> lines;
    for (const std::string& line : hostLogEntries())
        for (const std::string& prefix : prefixes)
            if (line.compare(0, prefix.size(), prefix) == 0) {
                lines.push_back(line);
                break;
            }
    return lines;
}

std::string windowText(HWND window)
{
    char text[64];
    snprintf(text, sizeof text, "%p", (void*)window);
    return text;
}

static HHOOK answerHook;
static int answerButton;
static std::vector<MessageBoxRecord> answered;
static std::vector<HWND> answeredDialogs;

/* A box is activated again when another program's window takes the
 * foreground for a moment while it is open; it is still one box, answered
 * once. A destroyed box is forgotten, so a later one with its handle counts. */
static bool answeredBefore(HWND dialog)
{
    for (HWND seen : answeredDialogs)
        if (seen == dialog)
            return true;
    answeredDialogs.push_back(dialog);
    return false;
}

static void forgetDialog(HWND dialog)
{
    for (size_t i = 0; i < answeredDialogs.size(); i++)
        if (answeredDialogs[i] == dialog) {
            answeredDialogs.erase(answeredDialogs.begin() + i);
            return;
        }
}

static LRESULT CALLBACK answerMessageBox(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_DESTROYWND)
        forgetDialog((HWND)wParam);
    if (code == HCBT_ACTIVATE) {
        HWND dialog = (HWND)wParam;
        char className[64] = "";
        GetClassNameA(dialog, className, sizeof className);
        if (strcmp(className, "#32770") == 0 && !answeredBefore(dialog)) {
            MessageBoxRecord record;
            char text[4096] = "";
            GetWindowTextA(dialog, text, sizeof text);
            record.caption = text;
            text[0] = '\0';
            GetDlgItemTextA(dialog, 0xFFFF, text, sizeof text);
            record.text = text;
            record.hasOk = GetDlgItem(dialog, IDOK) != NULL;
            record.hasYesNo = GetDlgItem(dialog, IDYES) != NULL && GetDlgItem(dialog, IDNO) != NULL;
            answered.push_back(record);
            PostMessageA(dialog, WM_COMMAND, answerButton, 0);
        }
    }
    return CallNextHookEx(answerHook, code, wParam, lParam);
}

void startAnsweringMessageBoxes(int answer)
{
    answered.clear();
    answeredDialogs.clear();
    answerButton = answer;
    answerHook = SetWindowsHookExA(WH_CBT, answerMessageBox, NULL, GetCurrentThreadId());
}

void stopAnsweringMessageBoxes(void)
{
    if (answerHook)
        UnhookWindowsHookEx(answerHook);
    answerHook = NULL;
}

const std::vector<MessageBoxRecord>& answeredMessageBoxes(void)
{
    return answered;
}
