/* The one place where a change reaches the screen, the shell's toggles and
 * dialogs and the host's toolbar, and where it becomes a step of the undo
 * history. A dialog's answer is a change of its own, carried out here in
 * turn once the dialog has closed. Keys, commands, mouse actions and menus
 * only say what must follow them (edit/follow_up.h); the file operations
 * are carried out here, with their questions (style_dialogs.h). */
#include "edit/edit_history.h"
#include "shell/choosers.h"
#include "shell/plugin_shell.h"
#include "shell/snapshot.h"
#include "shell/style_dialogs.h"
#include "shell/toggles.h"
#include "shell/user_boxes.h"
#include "style/element_style.h"

/* The file operations ask first and say after: what they answer is a
 * change of its own, carried out in turn. */
static void save(void) { carryOut(saveCurrentStyle()); }
static void saveAs(void) { carryOut(saveCurrentStyleAs()); }
static void revert(void) { carryOut(revertCurrentStyle()); }
static void reconfigure(void) { carryOut(reconfigureHost()); }
static void checkStyle(void) { carryOut(checkCurrentStyle(CHECK_FAULTS)); }
static void checkStyleAll(void) { carryOut(checkCurrentStyle(CHECK_ALL)); }
static void showChanges(void) { carryOut(showPlannedChanges()); }

typedef void (*RequestHandler)(void);

struct RequestRow {
    ShellRequest request;
    RequestHandler handler;
};

static const RequestRow requestRows[] = {
    {REQUEST_TOGGLE_SHADED,              toggleShaded},
    {REQUEST_TOGGLE_STICKY,              toggleSticky},
    {REQUEST_TOGGLE_ALWAYS_ON_TOP,       toggleAlwaysOnTop},
    {REQUEST_TOGGLE_WINDOW,              toggleWindow},
    {REQUEST_TOGGLE_GAP,                 toggleGap},
    {REQUEST_TOGGLE_SNAP_WINDOW_TO_EDGE, toggleSnapWindowToEdge},
    {REQUEST_SHOW_ABOUT,                 showAbout},
    {REQUEST_FLASH_TASK,                 flashTaskWindow},
    {REQUEST_SAVE,                       save},
    {REQUEST_SAVE_AS,                    saveAs},
    {REQUEST_REVERT,                     revert},
    {REQUEST_RECONFIGURE,                reconfigure},
    {REQUEST_CHECK_STYLE,                checkStyle},
    {REQUEST_CHECK_STYLE_ALL,            checkStyleAll},
    {REQUEST_SHOW_CHANGES,               showChanges},
    {REQUEST_CHOOSE_COLOR_1,             chooseColor1},
    {REQUEST_CHOOSE_COLOR_2,             chooseColor2},
    {REQUEST_CHOOSE_COLOR_3,             chooseColor3},
    {REQUEST_CHOOSE_COLOR_4,             chooseColor4},
    {REQUEST_CHOOSE_FONT,                chooseLabelFont},
    {REQUEST_TOGGLE_FOLLOW_STYLE_FILE,   toggleFollowStyleFile},
};

/* Requests that work on what the user gave with them (requestText). */
typedef void (*TextRequestHandler)(const char* text);

struct TextRequestRow {
    ShellRequest request;
    TextRequestHandler handler;
};

/* What a change below the shell could not do, told in a box of the
 * plugin's (a save that did not reach its file). */
static void tellFailure(const char* text)
{
    tellUserOfFailure(text);
}

static const TextRequestRow textRequestRows[] = {
    {REQUEST_SNAPSHOT,     takeSnapshot},
    {REQUEST_TELL_FAILURE, tellFailure},
};

static void runRequest(const FollowUp& followUp)
{
    for (size_t i = 0; i < dimof(requestRows); i++)
        if (requestRows[i].request == followUp.request)
            requestRows[i].handler();
    for (size_t i = 0; i < dimof(textRequestRows); i++)
        if (textRequestRows[i].request == followUp.request)
            textRequestRows[i].handler(followUp.requestText);
}

LRESULT carryOut(const FollowUp& followUp)
{
    recordEdit(followUp.redraw);
    runRequest(followUp);
    if (followUp.redraw & REDRAW_SHADOWS)
        updateShadowColors();
    if (followUp.redraw & REDRAW_RELAYOUT)
        applyLayout();
    else if (followUp.redraw & REDRAW_REPAINT)
        repaintChangedParts();
    if (followUp.statusText[0] != '\0')
        sendStatusText(followUp.statusText);
    return 0;
}
