/* The stand-in host's command line: loads one plugin as the shell would,
 * sends it broadcast commands, replays a script of user actions, answers the
 * plugin's modal boxes, and optionally saves a picture of its window or keeps
 * an interactive session running.
 *
 *   Blackbox.exe --plugin DLL [--style FILE] [--config-folder DIR]
 *                [--command TEXT]... [--script FILE] [--screenshot PNG]
 *                [--answer yes|no|cancel|ok] [--save-as PATH]
 *                [--choose-color COLOUR] [--choose-font FACE/SIZE[/Bold]] [--live]
 *                [--with-shell] [--gallery DIR [--gallery-sheet PNG] [--verbose]]
 *                [--diff | --palette]
 *   Blackbox.exe --check STYLE|DIR [--verbose]
 *   Blackbox.exe --check-all STYLE|DIR [--verbose]
 *   Blackbox.exe --help
 *
 * Start reading at main(). Status texts the plugin sends go to stdout as
 * "status: TEXT", and so do the answered boxes ("box: ...", "dialog: ...",
 * host_answers.h) and the gallery's progress lines (host_gallery.h);
 * everything else the host has to say goes to stderr: a command-line error
 * as one line naming the option and what it takes, a script line that
 * cannot be read or carried out as "SCRIPT:LINE: what", as compilers print
 * theirs.
 *
 * Every path given (host_paths.h: Unix or Windows, absolute or relative to
 * the folder the host was started in) is made a whole Windows path and
 * checked against what it is for before the plugin is loaded.
 *
 * Exit codes (USAGE tells the same):
 *   0 done;
 *   1 the run failed: the plugin did not load or start, a script line
 *     could not be carried out (and no line after it ran), a picture or the
 *     gallery could not be written;
 *   2 what was given cannot be taken: an option, a path (a missing style
 *     file, script, folder, or a folder for a picture's or a Save as file's
 *     path), a script line that cannot be read; or the Save as dialog did
 *     not take the --save-as path (the run ends there).
 * --check and --check-all start no plugin: the host checks the style, or
 * every style under the folder, itself (host_check.h), prints every finding
 * as "STYLE:LINE: what" and the count, and exits 0 for no finding, 1 for
 * any, 2 when what was given, or a style under it, cannot be read as one.
 * With --diff only the diff of what Save would write goes to stdout
 * (host_save_diff.h), exit 0 for no change and 1 for some; with --palette
 * only the style's colours (host_palette.h).
 */
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "host_answers.h"
#include "host_check.h"
#include "host_config.h"
#include "host_core.h"
#include "host_gallery.h"
#include "host_palette.h"
#include "host_paths.h"
#include "host_save_diff.h"
#include "host_shell_picture.h"
#include "host_script.h"
#include "host_toolbar_window.h"

typedef int(__cdecl* BeginPluginFunction)(HINSTANCE);
typedef void(__cdecl* EndPluginFunction)(HINSTANCE);

enum { EXIT_DONE = 0, EXIT_FAILED = 1, EXIT_NOT_TAKEN = 2 };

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
    bool withShell;                    /* --with-shell: pictures show the toolbar too */
    std::string gallery;               /* --gallery: a folder of styles for a contact sheet */
    std::string gallerySheet;          /* --gallery-sheet: where the sheet goes */
    bool verbose;                      /* --verbose: the gallery names each file it skips */
    std::string check;                 /* --check: a style, or a folder of styles, to check */
    std::string checkAll;              /* --check-all: the same, and what the preview does not show */
    bool diff;                         /* --diff: what Save would write, as a diff, after the script */
    bool palette;                      /* --palette: the style's colours, after the script */
    std::string styleGiven;            /* --style as given, for the diff's labels */
    bool help;                         /* --help: the usage, and nothing else */
    std::vector<std::string> given;    /* the options given, in order */
    std::string scriptGiven;           /* --script and --check as given, for the lines that name them */
    std::string checkGiven;
};

static const char USAGE[] =
    "usage: Blackbox.exe --plugin DLL [--style FILE] [--config-folder DIR]\n"
    "                    [--command TEXT]... [--script FILE] [--screenshot PNG]\n"
    "                    [--answer yes|no|cancel|ok] [--save-as PATH]\n"
    "                    [--choose-color COLOUR] [--choose-font FACE/SIZE[/Bold]] [--live]\n"
    "                    [--with-shell] [--gallery DIR [--gallery-sheet PNG] [--verbose]]\n"
    "                    [--diff | --palette]\n"
    "       Blackbox.exe --check STYLE|DIR [--verbose]\n"
    "       Blackbox.exe --check-all STYLE|DIR [--verbose]\n"
    "       Blackbox.exe --help\n"
    "  Paths may be Unix or Windows paths, absolute or relative to the current\n"
    "  folder; each is checked before the plugin starts.\n"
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
    "                      key \"TEXT\"          types the characters of TEXT\n"
    "                      key C               types the one character C\n"
    "                      key NAME            presses a named key: f1 to f12,\n"
    "                                          space, enter, tab, escape, backspace,\n"
    "                                          delete, insert, home, end, pageup,\n"
    "                                          pagedown, left, right, up, down\n"
    "                      key MOD+KEY         a chord (ctrl+z, ctrl+shift+f1): KEY a\n"
    "                                          character or a named key\n"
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
    "                    before the start (exit 2); the first line that cannot be\n"
    "                    carried out, a point outside the window among them, ends\n"
    "                    the run (exit 1), and no line after it runs; both are\n"
    "                    named as SCRIPT:LINE: what; a picture shows the menu that\n"
    "                    is open beside the window\n"
    "  --screenshot PNG  saves the plugin's window as a PNG after the script\n"
    "  --with-shell      the pictures (--screenshot, screenshot lines) show the\n"
    "                    shell's toolbar under the window, in the style\n"
    "  --answer WORD     answers every message box the plugin opens: yes, no,\n"
    "                    cancel or ok (a box with OK only gets OK); each box is\n"
    "                    printed as \"box: CAPTION: TEXT -> ANSWER\". Without it, a\n"
    "                    run without --live answers no (or OK) and says so\n"
    "  --save-as PATH    answers the open-file dialog by typing PATH, made whole,\n"
    "                    and pressing OK; without it, a run without --live cancels\n"
    "                    the dialog. PATH must lie in a folder that is there and\n"
    "                    not be a folder itself; when the dialog does not take it,\n"
    "                    the run ends there (exit 2)\n"
    "  --choose-color COLOUR  answers every colour dialog by typing the red, green\n"
    "                    and blue values of COLOUR into its fields and pressing OK:\n"
    "                    #rrggbb, rrggbb, 0xrrggbb, #rgb, a colour name (\"Dark\n"
    "                    Slate Gray\") or rgb:rr/gg/bb\n"
    "  --choose-font FACE/SIZE[/Bold]  answers every font dialog: FACE typed into\n"
    "                    its face field, Bold or Regular picked, SIZE (points, 1 to\n"
    "                    999) typed into its size field, then OK. Without these two,\n"
    "                    a run without --live cancels the dialogs; a dialog that\n"
    "                    does not take the answer (a face it does not list) is\n"
    "                    cancelled, and each answer is printed (\"dialog: Color ->\n"
    "                    #rrggbb\", \"dialog: Font -> FACE/SIZE/Bold\"). An answer\n"
    "                    that no box or dialog took is named at the end\n"
    "  --live            then keeps running, with the shell's menus and its toolbar\n"
    "                    under the plugin's window, drawn in the style, until Ctrl+C\n"
    "                    or until the plugin's window is gone; boxes and dialogs\n"
    "                    not answered by --answer, --save-as, --choose-color or\n"
    "                    --choose-font are left to the user\n"
    "  --gallery DIR     shows every file under DIR with window keys in turn (or the\n"
    "                    one file DIR names), as the current style, and saves the\n"
    "                    plugin's window with the shell's toolbar under it and the\n"
    "                    main menu beside it, side by side as one PNG, named in\n"
    "                    --gallery-sheet (default gallery.png); the files skipped\n"
    "                    are counted by the reason, and named one by one with\n"
    "                    --verbose\n"
    "  --check STYLE|DIR checks the style, or every file under DIR that reads as a\n"
    "                    style (a key of the window, the toolbar or the menus), as\n"
    "                    @Vantiglaze CheckStyle does, without a plugin: prints each\n"
    "                    finding as STYLE:LINE: what, the files skipped by the\n"
    "                    reason (with --verbose one by one), and how many styles\n"
    "                    had findings; exit code 0 for none, 1 for any, 2 when\n"
    "                    what was given, or a style under it, cannot be read\n"
    "  --check-all STYLE|DIR  the same, and the window keys the preview does not\n"
    "                    show (@Vantiglaze CheckStyle All)\n"
    "  --diff            after the script, prints what Save would write into the\n"
    "                    style file as a unified diff of the file against the\n"
    "                    file after Save (--- STYLE, +++ STYLE (after Save)),\n"
    "                    writing nothing: the plan the plugin shows (@Vantiglaze\n"
    "                    ShowChanges) applied with the host's own writer; exit\n"
    "                    code 0 for no change, 1 for some, 2 when the plugin\n"
    "                    shows no plan; only the diff goes to stdout\n"
    "  --palette         after the script, prints each colour of the style file's\n"
    "                    window decoration as the plugin loads it, most used\n"
    "                    first, with the keys that give it (\"#102030 in 3\n"
    "                    places: KEY, ...\"; a key no line gives is marked\n"
    "                    \"(default)\"): the places @Vantiglaze ReplaceColor FROM TO\n"
    "                    replaces; only the colours go to stdout\n"
    "  --help            this text\n"
    "exit codes: 0 done; 1 the run failed (the plugin, a script line that could\n"
    "            not be carried out, a picture); 2 what was given cannot be taken\n"
    "            (an option, a path, a script line that cannot be read, a --save-as\n"
    "            path the dialog did not take)\n";

static const char SEE_HELP[] = " (see Blackbox.exe --help)";

/* --- arguments --- */

static bool isAnswerWord(const std::string& value)
{
    return hostAnswerButton(value.c_str()) != 0;
}

static bool isColorAnswer(const std::string& value)
{
    COLORREF ignored;
    return hostReadColorAnswer(value.c_str(), &ignored);
}

static bool isFontAnswer(const std::string& value)
{
    HostFontAnswer ignored;
    return hostReadFontAnswer(value.c_str(), &ignored);
}

struct FlagRow {
    const char* name;
    const char* takes;                           /* what its value is, as the messages say it */
    std::string HostOptions::*text;              /* a flag with one value, given once */
    std::vector<std::string> HostOptions::*list; /* a flag with one value, repeatable */
    bool HostOptions::*switchFlag;               /* a flag without a value */
    bool (*valid)(const std::string& value);     /* a value of a form of its own, or NULL */
    bool isPath;                                 /* a path, made whole and checked as use says */
    HostPathUse use;
};

static const FlagRow flags[] = {
    {"--plugin", "the plugin's DLL", &HostOptions::plugin, NULL, NULL, NULL, true, HOST_PATH_FILE},
    {"--style", "a style file", &HostOptions::style, NULL, NULL, NULL, true, HOST_PATH_FILE},
    {"--config-folder", "a folder", &HostOptions::configFolder, NULL, NULL, NULL, true, HOST_PATH_FOLDER},
    {"--command", "a broadcast text (@Vantiglaze ...)", NULL, &HostOptions::commands, NULL, NULL, false,
     HOST_PATH_FILE},
    {"--script", "a script file", &HostOptions::script, NULL, NULL, NULL, true, HOST_PATH_FILE},
    {"--screenshot", "the PNG file to write", &HostOptions::screenshot, NULL, NULL, NULL, true,
     HOST_PATH_NEW_FILE},
    {"--answer", "yes, no, cancel or ok", &HostOptions::answer, NULL, NULL, isAnswerWord, false, HOST_PATH_FILE},
    {"--save-as", "the path of the file to type into the Save as dialog", &HostOptions::saveAs, NULL, NULL, NULL,
     true, HOST_PATH_NEW_FILE},
    {"--choose-color", "a colour: #rrggbb, rrggbb, 0xrrggbb, #rgb, a colour name or rgb:rr/gg/bb",
     &HostOptions::chooseColor, NULL, NULL, isColorAnswer, false, HOST_PATH_FILE},
    {"--choose-font", "FACE/SIZE or FACE/SIZE/Bold (SIZE 1 to 999)", &HostOptions::chooseFont, NULL, NULL,
     isFontAnswer, false, HOST_PATH_FILE},
    {"--live", "no value", NULL, NULL, &HostOptions::live, NULL, false, HOST_PATH_FILE},
    {"--with-shell", "no value", NULL, NULL, &HostOptions::withShell, NULL, false, HOST_PATH_FILE},
    {"--gallery", "a folder of styles", &HostOptions::gallery, NULL, NULL, NULL, true, HOST_PATH_FILE_OR_FOLDER},
    {"--gallery-sheet", "the PNG file to write", &HostOptions::gallerySheet, NULL, NULL, NULL, true,
     HOST_PATH_NEW_FILE},
    {"--verbose", "no value", NULL, NULL, &HostOptions::verbose, NULL, false, HOST_PATH_FILE},
    {"--check", "a style file or a folder of styles", &HostOptions::check, NULL, NULL, NULL, true,
     HOST_PATH_FILE_OR_FOLDER},
    {"--check-all", "a style file or a folder of styles", &HostOptions::checkAll, NULL, NULL, NULL, true,
     HOST_PATH_FILE_OR_FOLDER},
    {"--diff", "no value", NULL, NULL, &HostOptions::diff, NULL, false, HOST_PATH_FILE},
    {"--palette", "no value", NULL, NULL, &HostOptions::palette, NULL, false, HOST_PATH_FILE},
    {"--help", "no value", NULL, NULL, &HostOptions::help, NULL, false, HOST_PATH_FILE},
};

static const FlagRow* findFlag(const char* name)
{
    for (const FlagRow& row : flags)
        if (strcmp(row.name, name) == 0)
            return &row;
    return NULL;
}

/* A check runs no plugin: of what drives one, only where the settings are
 * may stand beside it, so that a check can take the command line of a run. */
static const char* const optionsBesideCheck[] = {"--check", "--check-all", "--plugin", "--config-folder", "--verbose"};

static bool checkTakesOptions(const HostOptions* options, std::string* problem)
{
    if (!options->check.empty() && !options->checkAll.empty()) {
        *problem = "--check and --check-all are two ways of one check: give one";
        return false;
    }
    const char* check = options->check.empty() ? "--check-all" : "--check";
    for (const std::string& name : options->given) {
        bool fits = false;
        for (const char* beside : optionsBesideCheck)
            fits = fits || name == beside;
        if (!fits) {
            *problem = std::string(check) + " runs no plugin: no " + name + " with it";
            return false;
        }
    }
    return true;
}

/* Fills options; on a bad argument returns false with the reason in problem.
 * A value that is empty or is itself a flag counts as missing. */
static bool parseArguments(int argc, char** argv, HostOptions* options, std::string* problem)
{
    for (int i = 1; i < argc; i++) {
        const FlagRow* flag = findFlag(argv[i]);
        if (flag == NULL) {
            *problem = std::string("\"") + argv[i] + "\" is no option";
            return false;
        }
        options->given.push_back(flag->name);
        if (flag->switchFlag) {
            options->*flag->switchFlag = true;
            continue;
        }
        if (i + 1 >= argc || argv[i + 1][0] == '\0' || findFlag(argv[i + 1])) {
            *problem = std::string(flag->name) + " takes " + flag->takes;
            return false;
        }
        std::string value = argv[++i];
        if (flag->valid && !flag->valid(value)) {
            *problem = std::string(flag->name) + " takes " + flag->takes + ", not \"" + value + "\"";
            return false;
        }
        if (flag->list) {
            (options->*flag->list).push_back(value);
        } else if (!(options->*flag->text).empty()) {
            *problem = std::string(flag->name) + " is given twice; it takes one value, " + flag->takes;
            return false;
        } else {
            options->*flag->text = value;
        }
    }
    if (options->help)
        return true;
    if (!options->check.empty() || !options->checkAll.empty())
        return checkTakesOptions(options, problem);
    if (options->plugin.empty()) {
        *problem = "--plugin is needed: it takes the plugin's DLL";
        return false;
    }
    if ((options->diff || options->palette) && (options->diff + options->palette + options->live) > 1) {
        *problem = std::string(options->diff ? "--diff" : "--palette") +
                   " prints on its own: no --diff, --palette or --live with it";
        return false;
    }
    if (options->gallery.empty() && (!options->gallerySheet.empty() || options->verbose)) {
        *problem = std::string(options->verbose ? "--verbose" : "--gallery-sheet") +
                   " goes with --gallery DIR: without it no sheet is made";
        return false;
    }
    return true;
}

/* Every path given made whole and checked for what it is for; false with
 * the reason, naming the option and the path as given, in problem. */
static bool takePaths(HostOptions* options, std::string* problem)
{
    options->scriptGiven = options->script;
    options->styleGiven = options->style;
    options->checkGiven = options->check.empty() ? options->checkAll : options->check;
    for (const FlagRow& flag : flags) {
        if (!flag.isPath || (options->*flag.text).empty())
            continue;
        std::string& value = options->*flag.text;
        std::string whole, why;
        if (!hostUsablePath(value.c_str(), flag.use, &whole, &why)) {
            *problem = std::string(flag.name) + " " + value + ": " + why;
            return false;
        }
        value = whole;
    }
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
        plan.fileDialog = HOST_TYPE_FILE_PATH; /* the whole path: a dialog reads a relative one from its own folder */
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

/* Menus open in windows of the shell only here: before, the script's
 * choose lines work on the menus the plugin shows, and nothing waits for a
 * user. The shell's toolbar stands under the plugin's window. */
static void runLiveSession(void)
{
    fprintf(stderr, "Blackbox.exe: live session; Ctrl+C ends it\n");
    hostSetLiveMode(true);
    hostShowToolbarUnder(hostFirstRegisteredWindow());
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
    UINT_PTR timer = SetTimer(NULL, 0, 250, NULL); /* wakes the loop to notice a vanished window */
    MSG message;
    while (hostAnyRegisteredWindowAlive() && GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    KillTimer(NULL, timer);
    hostCloseToolbar();
}

/* --- the run --- */

/* A Save as dialog that did not take the --save-as path, answered since
 * the record held first entries; NULL when none did. */
static const HostAnsweredBox* refusedSince(size_t first)
{
    const std::vector<HostAnsweredBox>& boxes = hostAnsweredBoxes();
    for (size_t i = first; i < boxes.size(); i++)
        if (boxes[i].refused)
            return &boxes[i];
    return NULL;
}

static std::string refusalText(const HostOptions& options, const HostAnsweredBox& refusal)
{
    return "the Save as dialog did not take --save-as " + options.saveAs + ": " + refusal.text;
}

static int saveScreenshot(const std::string& path)
{
    HWND window = hostFirstRegisteredWindow();
    if (window == NULL || !IsWindow(window)) {
        fprintf(stderr, "Blackbox.exe: no plugin window to capture for %s\n", path.c_str());
        return EXIT_FAILED;
    }
    if (!hostSaveShellPicture(window, path.c_str())) {
        fprintf(stderr, "Blackbox.exe: cannot save the screenshot %s\n", path.c_str());
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}

/* The broadcasts in order; one that opened a Save as dialog that did not
 * take the path given ends them there. */
static int sendCommands(const HostOptions& options)
{
    for (const std::string& command : options.commands) {
        size_t answered = hostAnsweredBoxes().size();
        hostBroadcast(command.c_str());
        hostPumpMessages();
        if (const HostAnsweredBox* refusal = refusedSince(answered)) {
            fprintf(stderr, "Blackbox.exe: --command %s: %s\n", command.c_str(), refusalText(options, *refusal).c_str());
            return EXIT_NOT_TAKEN;
        }
    }
    return EXIT_DONE;
}

/* Runs the script's lines in order against the plugin's window as it is
 * when each line comes; the first line that cannot be carried out ends the
 * script, and so does a Save as dialog that did not take the path given. */
static int runScript(const HostOptions& options, const std::vector<ScriptStep>& steps)
{
    for (const ScriptStep& step : steps) {
        std::string problem;
        size_t answered = hostAnsweredBoxes().size();
        bool done = hostRunScriptLine(hostFirstRegisteredWindow(), step.line, &problem);
        const HostAnsweredBox* refusal = refusedSince(answered);
        if (refusal) {
            fprintf(stderr, "%s:%d: %s\n", options.scriptGiven.c_str(), step.lineNumber,
                    refusalText(options, *refusal).c_str());
            return EXIT_NOT_TAKEN;
        }
        if (!done) {
            fprintf(stderr, "%s:%d: %s\n", options.scriptGiven.c_str(), step.lineNumber, problem.c_str());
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
    int status = sendCommands(options);
    if (status == EXIT_DONE)
        status = runScript(options, script);
    if (status == EXIT_DONE && !options.screenshot.empty())
        status = saveScreenshot(options.screenshot);
    if (status == EXIT_DONE && !options.gallery.empty()) {
        bool written = hostRenderGallery(options.gallery.c_str(), options.gallerySheet.c_str(), options.verbose);
        status = written ? EXIT_DONE : EXIT_FAILED;
    }
    if (status == EXIT_DONE && options.live)
        runLiveSession();
    if (status == EXIT_DONE && options.diff)
        status = hostPrintSaveDiff(options.styleGiven, options.style);
    if (status == EXIT_DONE && options.palette)
        printf("%s", hostPaletteOf(stylePath(NULL)).c_str());
    endPlugin(module);
    hostPumpMessages();
    return status;
}

/* An answer asked for on the command line that nothing took is named: the
 * run may have gone otherwise than its author thought. */
struct AnswerUse {
    const char* flag;
    std::string HostOptions::*value;
    bool (*took)(const HostAnsweredBox& box);
    const char* unused;
};

static bool tookBoxAnswer(const HostAnsweredBox& box)
{
    return box.messageBox && (box.hasYesNo || box.hasCancel);
}

static bool tookPath(const HostAnsweredBox& box)
{
    return box.fileDialog && box.answer != "cancel";
}

static bool tookColor(const HostAnsweredBox& box)
{
    return box.colorDialog;
}

static bool tookFont(const HostAnsweredBox& box)
{
    return box.fontDialog;
}

static const AnswerUse answerUses[] = {
    {"--answer", &HostOptions::answer, tookBoxAnswer, "no box asked a question"},
    {"--save-as", &HostOptions::saveAs, tookPath, "no Save as dialog took it"},
    {"--choose-color", &HostOptions::chooseColor, tookColor, "no colour dialog came up"},
    {"--choose-font", &HostOptions::chooseFont, tookFont, "no font dialog came up"},
};

static void noteUnusedAnswers(const HostOptions& options)
{
    const std::vector<HostAnsweredBox>& boxes = hostAnsweredBoxes();
    for (const AnswerUse& use : answerUses) {
        const std::string& value = options.*use.value;
        if (value.empty())
            continue;
        bool taken = false;
        for (const HostAnsweredBox& box : boxes)
            taken = taken || use.took(box);
        if (!taken)
            fprintf(stderr, "Blackbox.exe: %s %s was not used: %s\n", use.flag, value.c_str(), use.unused);
    }
}

/* Everything given is checked before the plugin is loaded. */
static int readOptions(int argc, char** argv, HostOptions* options, std::vector<ScriptStep>* script)
{
    std::string problem;
    if (argc <= 1) {
        fputs(USAGE, stderr);
        return EXIT_NOT_TAKEN;
    }
    if (!parseArguments(argc, argv, options, &problem)) {
        fprintf(stderr, "Blackbox.exe: %s%s\n", problem.c_str(), SEE_HELP);
        return EXIT_NOT_TAKEN;
    }
    if (options->help)
        return EXIT_DONE;
    if (!takePaths(options, &problem)) {
        fprintf(stderr, "Blackbox.exe: %s\n", problem.c_str());
        return EXIT_NOT_TAKEN;
    }
    if (options->script.empty())
        return EXIT_DONE;
    int badLine = 0;
    ScriptFileResult read = hostReadScriptFile(options->script.c_str(), script, &badLine, &problem);
    if (read == SCRIPT_FILE_UNREADABLE) {
        fprintf(stderr, "Blackbox.exe: --script %s: cannot be read\n", options->scriptGiven.c_str());
        return EXIT_NOT_TAKEN;
    }
    if (read == SCRIPT_FILE_BAD_LINE) {
        fprintf(stderr, "%s:%d: %s\n", options->scriptGiven.c_str(), badLine, problem.c_str());
        return EXIT_NOT_TAKEN;
    }
    return EXIT_DONE;
}

int main(int argc, char** argv)
{
    /* Lines end in LF as the scripts around it print them: a diff shown on
     * stdout is read by tools made for those, and an error line reads as
     * one. */
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    HostOptions options = {};
    std::vector<ScriptStep> script;
    int status = readOptions(argc, argv, &options, &script);
    if (status != EXIT_DONE)
        return status;
    if (options.help) {
        fputs(USAGE, stdout);
        return EXIT_DONE;
    }
    if (!options.check.empty() || !options.checkAll.empty()) {
        const std::string& path = options.check.empty() ? options.checkAll : options.check;
        return hostCheckStyles(path, options.checkGiven, options.check.empty() ? CHECK_ALL : CHECK_FAULTS,
                               options.verbose);
    }
    mainThread = GetCurrentThreadId();
    pluginStopped = CreateEventA(NULL, TRUE, FALSE, NULL);
    bool printingAlone = options.diff || options.palette;
    hostSetEchoStatus(!printingAlone);
    hostSetPicturesWithToolbar(options.withShell);
    if (!options.style.empty())
        hostSetStylePath(options.style.c_str());
    else if (!options.gallery.empty())
        hostSetStylePath(hostFirstGalleryStyle(options.gallery.c_str()).c_str());
    if (!options.configFolder.empty())
        hostSetConfigFolder(options.configFolder.c_str());

    HMODULE module = LoadLibraryA(options.plugin.c_str());
    if (module == NULL) {
        fprintf(stderr, "Blackbox.exe: cannot load %s (error %lu)\n", options.plugin.c_str(), GetLastError());
        return EXIT_FAILED;
    }
    hostInit();
    HostAnswerPlan plan = answerPlan(options);
    plan.print = !printingAlone;
    hostStartAnswering(plan);
    status = runPlugin(module, options, script);
    hostStopAnswering();
    if (status == EXIT_DONE && !options.diff)
        noteUnusedAnswers(options);
    FreeLibrary(module);
    SetEvent(pluginStopped);
    return status;
}
