#include "plugin_harness.h"

#include <stdio.h>

#include "host_config.h"
#include "host_core.h"
#include "host_log.h"

std::string makeTempFolder(const char* tag)
{
    char base[MAX_PATH];
    GetTempPathA(sizeof base, base);
    static int counter;
    char folder[MAX_PATH];
    snprintf(folder, sizeof folder, "%svg_%s_%lu_%d\\", base, tag, GetCurrentProcessId(), ++counter);
    CreateDirectoryA(folder, NULL);
    return folder;
}

void removeFolder(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                removeFolder(folder + name + "\\");
            else
                DeleteFileA((folder + name).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

void writeFile(const std::string& path, const std::string& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    DWORD written = 0;
    WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, NULL);
    CloseHandle(file);
}

bool readFile(const std::string& path, std::string* bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bytes->clear();
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, NULL) && got > 0)
        bytes->append(chunk, got);
    CloseHandle(file);
    return true;
}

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

static LRESULT CALLBACK answerMessageBox(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND dialog = (HWND)wParam;
        char className[64] = "";
        GetClassNameA(dialog, className, sizeof className);
        if (strcmp(className, "#32770") == 0) {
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
