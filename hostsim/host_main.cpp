/* The stand-in host's command line: loads one plugin as the shell would,
 * sends it broadcast commands, and optionally saves a picture of its window
 * or keeps an interactive session running.
 *
 *   Blackbox.exe --plugin DLL [--style FILE] [--config-folder DIR]
 *                [--command TEXT]... [--script FILE] [--screenshot PNG] [--live]
 *                [--gallery DIR [--gallery-sheet PNG]]
 *
 * Start reading at main(). Status texts the plugin sends go to stdout as
 * "status: TEXT", and so do the gallery's progress lines (host_gallery.h);
 * everything else the host has to say goes to stderr.
 * Exit codes: 0 done, 1 the run failed (plugin, script or screenshot),
 * 2 bad arguments.
 */
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "host_config.h"
#include "host_core.h"
#include "host_gallery.h"
#include "host_screenshot.h"

typedef int(__cdecl* BeginPluginFunction)(HINSTANCE);
typedef void(__cdecl* EndPluginFunction)(HINSTANCE);

enum { EXIT_DONE = 0, EXIT_FAILED = 1, EXIT_USAGE = 2 };

struct HostOptions {
    std::string plugin;                /* --plugin: the DLL to load */
    std::string style;                 /* --style: the current style file */
    std::string configFolder;          /* --config-folder: the host's own configuration folder */
    std::vector<std::string> commands; /* --command, in order given */
    std::string script;                /* --script: a file of broadcasts, one a line */
    std::string screenshot;            /* --screenshot: PNG of the plugin's window */
    bool live;                         /* --live: keep running until the user ends it */
    std::string gallery;               /* --gallery: a folder of styles for a contact sheet */
    std::string gallerySheet;          /* --gallery-sheet: where the sheet goes */
};

static const char USAGE[] =
    "usage: Blackbox.exe --plugin DLL [--style FILE] [--config-folder DIR]\n"
    "                    [--command TEXT]... [--script FILE] [--screenshot PNG] [--live]\n"
    "                    [--gallery DIR [--gallery-sheet PNG]]\n"
    "  --plugin DLL      the plugin to load and start\n"
    "  --style FILE      the current style file (stylePath)\n"
    "  --config-folder DIR  where the host finds configuration files that are not in\n"
    "                    the folder asked for (default: the folder of Blackbox.exe)\n"
    "  --command TEXT    a broadcast sent after the start; may be repeated\n"
    "  --script FILE     broadcasts, one a line, sent after the --command ones;\n"
    "                    blank lines and lines beginning with # are skipped\n"
    "  --screenshot PNG  saves the plugin's window as a PNG after the commands\n"
    "  --live            then keeps running, with real menus, until Ctrl+C or until\n"
    "                    the plugin's window is gone\n"
    "  --gallery DIR     shows every style under DIR in turn and saves the plugin's\n"
    "                    previews side by side as one PNG, named in --gallery-sheet\n"
    "                    (default gallery.png)\n";

/* --- arguments --- */

struct FlagRow {
    const char* name;
    std::string HostOptions::*text;             /* a flag with one value, given once */
    std::vector<std::string> HostOptions::*list; /* a flag with one value, repeatable */
    bool HostOptions::*switchFlag;               /* a flag without a value */
};

static const FlagRow flags[] = {
    /* name           text                       list                    switch */
    {"--plugin",      &HostOptions::plugin,      NULL,                   NULL},
    {"--style",       &HostOptions::style,       NULL,                   NULL},
    {"--config-folder", &HostOptions::configFolder, NULL,                NULL},
    {"--command",     NULL,                      &HostOptions::commands, NULL},
    {"--script",      &HostOptions::script,      NULL,                   NULL},
    {"--screenshot",  &HostOptions::screenshot,  NULL,                   NULL},
    {"--live",        NULL,                      NULL,                   &HostOptions::live},
    {"--gallery",     &HostOptions::gallery,     NULL,                   NULL},
    {"--gallery-sheet", &HostOptions::gallerySheet, NULL,                NULL},
};

static const FlagRow* findFlag(const char* name)
{
    for (const FlagRow& row : flags)
        if (strcmp(row.name, name) == 0)
            return &row;
    return NULL;
}

/* Fills options; on a bad argument returns false with the reason in problem. */
static bool parseArguments(int argc, char** argv, HostOptions* options, std::string* problem)
{
    for (int i = 1; i < argc; i++) {
        const FlagRow* flag = findFlag(argv[i]);
        if (flag == NULL) {
            *problem = std::string("unknown argument ") + argv[i];
            return false;
        }
        if (flag->switchFlag) {
            options->*flag->switchFlag = true;
            continue;
        }
        if (i + 1 >= argc) {
            *problem = std::string(argv[i]) + " needs a value";
            return false;
        }
        const char* value = argv[++i];
        if (flag->list) {
            (options->*flag->list).push_back(value);
        } else if (!(options->*flag->text).empty()) {
            *problem = std::string(argv[i - 1]) + " given twice";
            return false;
        } else {
            options->*flag->text = value;
        }
    }
    if (options->plugin.empty()) {
        *problem = "no --plugin given";
        return false;
    }
    return true;
}

/* Appends the script's broadcasts to commands; false when it cannot be read. */
static bool readScript(const std::string& path, std::vector<std::string>* commands)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (file == NULL)
        return false;
    std::string line;
    for (int c = fgetc(file);; c = fgetc(file)) {
        if (c != EOF && c != '\n') {
            line += (char)c;
            continue;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos && line[0] != '#')
            commands->push_back(line);
        line.clear();
        if (c == EOF)
            break;
    }
    fclose(file);
    return true;
}

static std::string fullPath(const std::string& path)
{
    char full[MAX_PATH];
    DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, NULL);
    return (length > 0 && length < sizeof full) ? std::string(full) : path;
}

/* --- the live session --- */

static DWORD mainThread;      /* the thread that runs the plugin */
static HANDLE pluginStopped;  /* set once endPlugin has returned */

/* Runs on a thread of the console's: ends the session on the main thread and,
 * when the console is going away, gives it time to stop the plugin. */
static BOOL WINAPI onConsoleControl(DWORD event)
{
    PostThreadMessageA(mainThread, WM_QUIT, 0, 0);
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        WaitForSingleObject(pluginStopped, 5000);
    return TRUE;
}

static void runLiveSession(void)
{
    fprintf(stderr, "Blackbox.exe: live session; Ctrl+C ends it\n");
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
    UINT_PTR timer = SetTimer(NULL, 0, 250, NULL); /* wakes the loop to notice a vanished window */
    MSG message;
    while (hostAnyRegisteredWindowAlive() && GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    KillTimer(NULL, timer);
}

/* --- the run --- */

static int saveScreenshot(const std::string& path)
{
    HWND window = hostFirstRegisteredWindow();
    if (window == NULL || !IsWindow(window)) {
        fprintf(stderr, "Blackbox.exe: no plugin window to capture for %s\n", path.c_str());
        return EXIT_FAILED;
    }
    if (!hostSaveWindowScreenshot(window, path.c_str())) {
        fprintf(stderr, "Blackbox.exe: cannot save the screenshot %s\n", path.c_str());
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}

static void sendCommands(const std::vector<std::string>& commands)
{
    for (const std::string& command : commands) {
        hostBroadcast(command.c_str());
        hostPumpMessages();
    }
}

/* Starts the plugin, drives it and stops it; the module stays loaded. */
static int runPlugin(HMODULE module, const HostOptions& options)
{
    BeginPluginFunction beginPlugin = (BeginPluginFunction)(void*)GetProcAddress(module, "beginPlugin");
    EndPluginFunction endPlugin = (EndPluginFunction)(void*)GetProcAddress(module, "endPlugin");
    if (beginPlugin == NULL || endPlugin == NULL) {
        fprintf(stderr, "Blackbox.exe: %s does not export beginPlugin and endPlugin\n", options.plugin.c_str());
        return EXIT_FAILED;
    }
    int started = beginPlugin(module);
    hostPumpMessages();
    if (started != 0) {
        fprintf(stderr, "Blackbox.exe: beginPlugin of %s returned %d\n", options.plugin.c_str(), started);
        return EXIT_FAILED;
    }
    sendCommands(options.commands);
    int status = options.screenshot.empty() ? EXIT_DONE : saveScreenshot(options.screenshot);
    if (status == EXIT_DONE && !options.gallery.empty())
        status = hostRenderGallery(options.gallery.c_str(), options.gallerySheet.c_str()) ? EXIT_DONE : EXIT_FAILED;
    if (options.live)
        runLiveSession();
    endPlugin(module);
    hostPumpMessages();
    return status;
}

int main(int argc, char** argv)
{
    HostOptions options = {};
    std::string problem;
    if (!parseArguments(argc, argv, &options, &problem)) {
        fprintf(stderr, "Blackbox.exe: %s\n%s", problem.c_str(), USAGE);
        return EXIT_USAGE;
    }
    if (!options.script.empty() && !readScript(options.script, &options.commands)) {
        fprintf(stderr, "Blackbox.exe: cannot read the script %s\n", options.script.c_str());
        return EXIT_FAILED;
    }
    mainThread = GetCurrentThreadId();
    pluginStopped = CreateEventA(NULL, TRUE, FALSE, NULL);
    hostSetEchoStatus(true);
    hostSetLiveMode(options.live);
    if (!options.style.empty())
        hostSetStylePath(fullPath(options.style).c_str());
    if (!options.configFolder.empty())
        hostSetConfigFolder(fullPath(options.configFolder).c_str());

    HMODULE module = LoadLibraryA(options.plugin.c_str());
    if (module == NULL) {
        fprintf(stderr, "Blackbox.exe: cannot load %s (error %lu)\n", options.plugin.c_str(), GetLastError());
        return EXIT_FAILED;
    }
    hostInit();
    int status = runPlugin(module, options);
    FreeLibrary(module);
    SetEvent(pluginStopped);
    return status;
}
