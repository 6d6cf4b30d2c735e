/* The stand-in host's command line: loads one plugin as the shell would,
 * sends it broadcast commands, replays a script of user actions, answers the
 * plugin's modal boxes, and optionally saves a picture of its window or keeps
 * an interactive session running.
 *
 *   Blackbox.exe --plugin DLL [--style FILE] [--config-folder DIR]
 *                [--command TEXT]... [--script FILE] [--screenshot PNG]
 *                [--answer yes|no|cancel|ok] [--save-as PATH]
 *                [--choose-color #rrggbb] [--choose-font FACE/SIZE[/Bold]] [--live]
 *                [--gallery DIR [--gallery-sheet PNG]]
 *   Blackbox.exe --plugin DLL --check STYLE
 *
 * Start reading at main(). Status texts the plugin sends go to stdout as
 * "status: TEXT", and so do the answered boxes ("box: ...", "dialog: ...",
 * host_answers.h) and the gallery's progress lines (host_gallery.h);
 * everything else the host has to say goes to stderr.
 * Exit codes: 0 done, 1 the run failed (plugin, a file, a script line that
 * failed, a point outside the window among them, the screenshot or the
 * gallery), 2 bad arguments or a script line that cannot be read. With
 * --check only the findings go to stdout ("STYLE:LINE: what", as compilers
 * print them, so that editors can jump to them), and the exit code is 0 for
 * none, 1 for any, 2 when STYLE cannot be read.
 */
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "host_answers.h"
#include "host_config.h"
#include "host_core.h"
#include "host_gallery.h"
#include "host_screenshot.h"
#include "host_script.h"

typedef int(__cdecl* BeginPluginFunction)(HINSTANCE);
typedef void(__cdecl* EndPluginFunction)(HINSTANCE);

enum { EXIT_DONE = 0, EXIT_FAILED = 1, EXIT_USAGE = 2 };

struct HostOptions {
    std::string plugin;                /* --plugin: the DLL to load */
    std::string style;                 /* --style: the current style file */
    std::string configFolder;          /* --config-folder: the host's own configuration folder */
    std::vector<std::string> commands; /* --command, in order given */
    std::string script;                /* --script: a file of script lines (host_script.h) */
    std::string screenshot;            /* --screenshot: PNG of the plugin's window */
    std::string answer;                /* --answer: what every message box is given */
    std::string saveAs;                /* --save-as: typed into the open-file dialog */
    std::string chooseColor;           /* --choose-color: typed into the colour dialog */
    std::string chooseFont;            /* --choose-font: given to the font dialog */
    bool live;                         /* --live: keep running until the user ends it */
    std::string gallery;               /* --gallery: a folder of styles for a contact sheet */
    std::string gallerySheet;          /* --gallery-sheet: where the sheet goes */
    std::string check;                 /* --check: a style whose window keys the plugin checks */
};

static const char USAGE[] =
    "usage: Blackbox.exe --plugin DLL [--style FILE] [--config-folder DIR]\n"
    "                    [--command TEXT]... [--script FILE] [--screenshot PNG]\n"
    "                    [--answer yes|no|cancel|ok] [--save-as PATH]\n"
    "                    [--choose-color #rrggbb] [--choose-font FACE/SIZE[/Bold]] [--live]\n"
    "                    [--gallery DIR [--gallery-sheet PNG]]\n"
    "       Blackbox.exe --plugin DLL --check STYLE\n"
    "  --plugin DLL      the plugin to load and start\n"
    "  --style FILE      the current style file (stylePath)\n"
    "  --config-folder DIR  where the host finds configuration files that are not in\n"
    "                    the folder asked for (default: the folder of Blackbox.exe)\n"
    "  --command TEXT    a broadcast sent after the start; may be repeated\n"
    "  --script FILE     a script run after the --command ones, one line each:\n"
    "                      # TEXT              a comment (blank lines are skipped too)\n"
    "                      @TEXT               the line sent as a broadcast\n"
    "                      click X Y           left click; also rclick, mclick,\n"
    "                                          xclick (first X button), dblclick\n"
    "                      drag X1 Y1 X2 Y2    left button pressed, moved, released\n"
    "                      wheel X Y N         N notches (1 to 100; negative: towards\n"
    "                                          the user)\n"
    "                      key TEXT            types TEXT to the plugin's window\n"
    "                      key MOD+KEY         a chord (ctrl+z): KEY a character,\n"
    "                                          F1 to F12, space, enter, tab, escape,\n"
    "                                          backspace, delete, insert, home, end,\n"
    "                                          pageup, pagedown, left, right, up, down\n"
    "                      choose PATH [VALUE] chooses an item of the menu shown last\n"
    "                                          (titles from the root down joined by\n"
    "                                          '>'), with VALUE for a number or text\n"
    "                      select NAME         selects an element of the preview by\n"
    "                                          its key prefix or Clone word\n"
    "                      screenshot PNG      saves a picture of the window now\n"
    "                      wait MS             lets MS milliseconds pass (0 to 600000)\n"
    "                    X Y are in the coordinates of the plugin's window (the first\n"
    "                    one registered) and must lie inside its shape; the mouse\n"
    "                    lines take the prefixes alt+, ctrl+, shift+ (ctrl+alt+rclick\n"
    "                    10 20); words are read in any case. A word in double quotes\n"
    "                    may hold blanks (key \" \"; \\\" and \\\\ inside quotes).\n"
    "                    Clicks and keys are real input: the cursor moves on the\n"
    "                    display; two clicks at one spot are two single clicks (the\n"
    "                    host waits out the double-click time), dblclick is one\n"
    "                    double click. A line that cannot be read stops the host\n"
    "                    before the start (exit 2); the first line that fails, a\n"
    "                    point outside the window among them, ends the run (exit 1);\n"
    "                    both name the line\n"
    "  --screenshot PNG  saves the plugin's window as a PNG after the script\n"
    "  --answer WORD     answers every message box the plugin opens: yes, no,\n"
    "                    cancel or ok (a box with OK only gets OK); each box is\n"
    "                    printed as \"box: CAPTION: TEXT -> ANSWER\". Without it, a\n"
    "                    run without --live answers no (or OK) and says so\n"
    "  --save-as PATH    answers the open-file dialog by typing PATH and pressing\n"
    "                    OK; without it, a run without --live cancels the dialog\n"
    "  --choose-color #rrggbb  answers every colour dialog by typing the red, green\n"
    "                    and blue values into its fields and pressing OK\n"
    "  --choose-font FACE/SIZE[/Bold]  answers every font dialog: FACE typed into\n"
    "                    its face field, Bold or Regular picked, SIZE (points, 1 to\n"
    "                    999) typed into its size field, then OK. Without these two,\n"
    "                    a run without --live cancels the dialogs; a dialog that\n"
    "                    does not take the answer (a face it does not list) is\n"
    "                    cancelled, and each answer is printed (\"dialog: Color ->\n"
    "                    #rrggbb\", \"dialog: Font -> FACE/SIZE/Bold\")\n"
    "  --live            then keeps running, with real menus, until Ctrl+C or until\n"
    "                    the plugin's window is gone; boxes and dialogs not answered\n"
    "                    by --answer, --save-as, --choose-color or --choose-font are\n"
    "                    left to the user\n"
    "  --gallery DIR     shows every file under DIR with window keys in turn, as the\n"
    "                    current style, and saves the plugin's previews side by side\n"
    "                    as one PNG, named in --gallery-sheet (default gallery.png);\n"
    "                    each file skipped is named with the reason\n"
    "  --check STYLE     starts the plugin on STYLE, has it check the style's window\n"
    "                    keys (@Vantiglaze CheckStyle) and prints each finding as\n"
    "                    STYLE:LINE: what; exit code 0 for none, 1 for any, 2 when\n"
    "                    STYLE cannot be read\n"
    "exit codes: 0 done, 1 the run failed (a script line among them), 2 bad\n"
    "            arguments or a script line that cannot be read\n";

/* --- arguments --- */

struct FlagRow {
    const char* name;
    std::string HostOptions::*text;             /* a flag with one value, given once */
    std::vector<std::string> HostOptions::*list; /* a flag with one value, repeatable */
    bool HostOptions::*switchFlag;               /* a flag without a value */
};

static const FlagRow flags[] = {
    /* name             text                          list                    switch */
    {"--plugin",        &HostOptions::plugin,         NULL,                   NULL},
    {"--style",         &HostOptions::style,          NULL,                   NULL},
    {"--config-folder", &HostOptions::configFolder,   NULL,                   NULL},
    {"--command",       NULL,                         &HostOptions::commands, NULL},
    {"--script",        &HostOptions::script,         NULL,                   NULL},
    {"--screenshot",    &HostOptions::screenshot,     NULL,                   NULL},
    {"--answer",        &HostOptions::answer,         NULL,                   NULL},
    {"--save-as",       &HostOptions::saveAs,         NULL,                   NULL},
    {"--choose-color",  &HostOptions::chooseColor,    NULL,                   NULL},
    {"--choose-font",   &HostOptions::chooseFont,     NULL,                   NULL},
    {"--live",          NULL,                         NULL,                   &HostOptions::live},
    {"--gallery",       &HostOptions::gallery,        NULL,                   NULL},
    {"--gallery-sheet", &HostOptions::gallerySheet,   NULL,                   NULL},
    {"--check",         &HostOptions::check,          NULL,                   NULL},
};

static const FlagRow* findFlag(const char* name)
{
    for (const FlagRow& row : flags)
        if (strcmp(row.name, name) == 0)
            return &row;
    return NULL;
}

/* Fills options; on a bad argument returns false with the reason in problem.
 * A value that is empty or is itself a flag counts as missing. */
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
        if (i + 1 >= argc || argv[i + 1][0] == '\0' || findFlag(argv[i + 1])) {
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
    if (!options->check.empty() && !options->style.empty()) {
        *problem = "--check names the style itself: no --style with it";
        return false;
    }
    if (!options->answer.empty() && hostAnswerButton(options->answer.c_str()) == 0) {
        *problem = "--answer takes yes, no, cancel or ok, not " + options->answer;
        return false;
    }
    COLORREF color;
    if (!options->chooseColor.empty() && !hostReadColorAnswer(options->chooseColor.c_str(), &color)) {
        *problem = "--choose-color takes #rrggbb, not " + options->chooseColor;
        return false;
    }
    HostFontAnswer font;
    if (!options->chooseFont.empty() && !hostReadFontAnswer(options->chooseFont.c_str(), &font)) {
        *problem = "--choose-font takes FACE/SIZE or FACE/SIZE/Bold (SIZE 1 to 999), not " + options->chooseFont;
        return false;
    }
    return true;
}

static std::string fullPath(const std::string& path)
{
    char full[MAX_PATH];
    DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, NULL);
    return (length > 0 && length < sizeof full) ? std::string(full) : path;
}

/* The files given must be there before anything starts; false with the
 * reason in problem. */
static bool checkFiles(const HostOptions& options, std::string* problem)
{
    DWORD style = options.style.empty() ? 0 : GetFileAttributesA(options.style.c_str());
    if (style == INVALID_FILE_ATTRIBUTES || (style & FILE_ATTRIBUTE_DIRECTORY)) {
        *problem = "no style file " + options.style;
        return false;
    }
    DWORD folder = options.configFolder.empty() ? FILE_ATTRIBUTE_DIRECTORY
                                                : GetFileAttributesA(options.configFolder.c_str());
    if (folder == INVALID_FILE_ATTRIBUTES || !(folder & FILE_ATTRIBUTE_DIRECTORY)) {
        *problem = "no configuration folder " + options.configFolder;
        return false;
    }
    return true;
}

/* Whether the file can be opened for reading (a folder cannot). */
static bool readable(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

/* --- answers to the plugin's boxes --- */

/* Asked for on the command line, or the answers that keep a run without a
 * user from hanging; a live run leaves to the user what was not asked for.
 * The answers read here were checked with the other arguments. */
static HostAnswerPlan answerPlan(const HostOptions& options)
{
    HostAnswerPlan plan = {};
    plan.print = true;
    plan.note = " (by default)";
    plan.boxButton = hostAnswerButton(options.answer.c_str());
    if (plan.boxButton == 0 && !options.live) {
        plan.boxButton = IDNO;
        plan.boxButtonByDefault = true;
    }
    if (!options.saveAs.empty()) {
        plan.fileDialog = HOST_TYPE_FILE_PATH;
        plan.path = options.saveAs;
    } else {
        plan.fileDialog = options.live ? HOST_LEAVE_FILE_DIALOG : HOST_CANCEL_FILE_DIALOG;
        plan.fileDialogByDefault = true;
    }
    HostChooserAnswer unasked = options.live ? HOST_LEAVE_CHOOSER : HOST_CANCEL_CHOOSER;
    plan.colorDialog = hostReadColorAnswer(options.chooseColor.c_str(), &plan.color) ? HOST_GIVE_CHOOSER : unasked;
    plan.colorDialogByDefault = plan.colorDialog != HOST_GIVE_CHOOSER;
    plan.fontDialog = hostReadFontAnswer(options.chooseFont.c_str(), &plan.font) ? HOST_GIVE_CHOOSER : unasked;
    plan.fontDialogByDefault = plan.fontDialog != HOST_GIVE_CHOOSER;
    return plan;
}

/* --- the check --- */

/* A finding of the box is a line "LINE: what". */
static bool isFindingLine(const std::string& line)
{
    size_t digits = line.find_first_not_of("0123456789");
    return digits != 0 && digits != std::string::npos && line.compare(digits, 2, ": ") == 0;
}

/* The box of the plugin's check, answered OK: each finding printed behind
 * the style's name, as compilers print theirs. */
static int reportCheck(const std::string& style)
{
    const std::vector<HostAnsweredBox>& boxes = hostAnsweredBoxes();
    if (boxes.empty() || !boxes.back().messageBox) {
        fprintf(stderr, "Blackbox.exe: the plugin showed no check of %s\n", style.c_str());
        return EXIT_FAILED;
    }
    const std::string& text = boxes.back().text;
    int findings = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (isFindingLine(line)) {
            printf("%s:%s\n", style.c_str(), line.c_str());
            findings++;
        } else if (line.compare(0, 4, "... ") == 0) {
            printf("%s: %s\n", style.c_str(), line.c_str());
        }
        start = end == std::string::npos ? text.size() : end + 1;
    }
    fflush(stdout);
    if (findings > 0)
        return EXIT_FAILED;
    if (text.compare(0, 17, "No problems found") == 0)
        return EXIT_DONE;
    fprintf(stderr, "Blackbox.exe: %s\n", text.c_str());
    return EXIT_USAGE;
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

/* Menus become real popups only here: before, the script's choose lines
 * work on the menus the plugin shows, and nothing waits for a user. */
static void runLiveSession(void)
{
    fprintf(stderr, "Blackbox.exe: live session; Ctrl+C ends it\n");
    hostSetLiveMode(true);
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

/* Runs the script's lines in order against the plugin's window as it is
 * when each line comes; the first line that fails ends the script. */
static int runScript(const std::string& path, const std::vector<ScriptStep>& steps)
{
    for (const ScriptStep& step : steps) {
        std::string problem;
        if (!hostRunScriptLine(hostFirstRegisteredWindow(), step.line, &problem)) {
            fprintf(stderr, "Blackbox.exe: %s line %d: %s\n", path.c_str(), step.lineNumber, problem.c_str());
            return EXIT_FAILED;
        }
    }
    return EXIT_DONE;
}

/* Starts the plugin, drives it and stops it; the module stays loaded. */
static int runPlugin(HMODULE module, const HostOptions& options, const std::vector<ScriptStep>& script)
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
    int status = runScript(options.script, script);
    if (status == EXIT_DONE && !options.screenshot.empty())
        status = saveScreenshot(options.screenshot);
    if (status == EXIT_DONE && !options.gallery.empty())
        status = hostRenderGallery(options.gallery.c_str(), options.gallerySheet.c_str()) ? EXIT_DONE : EXIT_FAILED;
    if (status == EXIT_DONE && options.live)
        runLiveSession();
    endPlugin(module);
    hostPumpMessages();
    return status;
}

/* Everything given is checked before the plugin is loaded. */
static int readOptions(int argc, char** argv, HostOptions* options, std::vector<ScriptStep>* script)
{
    std::string problem;
    if (!parseArguments(argc, argv, options, &problem)) {
        fprintf(stderr, "Blackbox.exe: %s\n%s", problem.c_str(), USAGE);
        return EXIT_USAGE;
    }
    if (!options->check.empty() && !readable(options->check)) {
        fprintf(stderr, "Blackbox.exe: cannot read %s\n", options->check.c_str());
        return EXIT_USAGE;
    }
    if (!checkFiles(*options, &problem)) {
        fprintf(stderr, "Blackbox.exe: %s\n", problem.c_str());
        return EXIT_FAILED;
    }
    if (options->script.empty())
        return EXIT_DONE;
    ScriptFileResult read = hostReadScriptFile(options->script.c_str(), script, &problem);
    if (read == SCRIPT_FILE_UNREADABLE) {
        fprintf(stderr, "Blackbox.exe: %s\n", problem.c_str());
        return EXIT_FAILED;
    }
    if (read == SCRIPT_FILE_BAD_LINE) {
        fprintf(stderr, "Blackbox.exe: %s %s\n", options->script.c_str(), problem.c_str());
        return EXIT_USAGE;
    }
    return EXIT_DONE;
}

int main(int argc, char** argv)
{
    HostOptions options = {};
    std::vector<ScriptStep> script;
    int status = readOptions(argc, argv, &options, &script);
    if (status != EXIT_DONE)
        return status;
    mainThread = GetCurrentThreadId();
    pluginStopped = CreateEventA(NULL, TRUE, FALSE, NULL);
    bool checking = !options.check.empty();
    hostSetEchoStatus(!checking);
    if (checking) {
        options.style = options.check;
        options.commands.push_back("@Vantiglaze CheckStyle");
    }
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
    HostAnswerPlan plan = answerPlan(options);
    if (checking) {
        plan.boxButton = IDOK;
        plan.print = false;
    }
    hostStartAnswering(plan);
    status = runPlugin(module, options, script);
    hostStopAnswering();
    if (checking && status == EXIT_DONE)
        status = reportCheck(options.check);
    FreeLibrary(module);
    SetEvent(pluginStopped);
    return status;
}
