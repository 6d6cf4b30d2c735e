/* The questions and boxes of the file operations. Only a drop, the host's
 * reconfigure and Save as change which file is shown; Revert reads the
 * file shown, Save writes it. */
#include "shell/style_dialogs.h"

#include <commdlg.h>
#include <string.h>

#include "host/host_messages.h"
#include "schema/style_check.h"
#include "shell/dialog_guard.h"
#include "shell/plugin_shell.h"
#include "shell/user_boxes.h"
#include "style/save_preview.h"
#include "style/style_files.h"
#include "style/style_globals.h"
#include "style/style_writer.h"
#include "util/file_paths.h"

/* ---- a dropped file ---- */

#define REFUSED_DROP_CAPTION "Quorvex"

static void refuseDrop(void)
{
    if (!beginDialog(REFUSED_DROP_CAPTION))
        return;
    MessageBoxA(NULL, "Trying to fool me, eh?\n...drag'n'drop a style file instead!", REFUSED_DROP_CAPTION,
                MB_OK | MB_TOPMOST);
    endDialog();
}

/* The first file only. A path longer than currentStylePath holds is
 * refused, never cut: cut, it would name another file, which Save would
 * then write. While a dialog is open nothing is taken: a load would replace
 * the records its answer is for, and a refusal would be a second box. */
FollowUp takeDroppedFiles(HDROP drop)
{
    if (dialogIsOpen()) {
        DragFinish(drop);
        return refusedForOpenDialog();
    }
    char path[TEXT_SIZE] = "";
    bool fits = DragQueryFileA(drop, 0, NULL, 0) < PATH_SIZE;
    if (fits)
        DragQueryFileA(drop, 0, path, sizeof path);
    if (!fits || !takeStyleFile(path)) {
        refuseDrop();
        DragFinish(drop);
        return followUp(AFTER_NOTHING);
    }
    DragFinish(drop);
    FollowUp result = followUp(AFTER_RELAYOUT);
    showStyleFile(result.statusText, sizeof result.statusText);
    return result;
}

/* ---- the host's style ---- */

FollowUp takeUpHostStyle(void)
{
    FollowUp result = followUp(AFTER_NOTHING);
    if (followHostStyle(result.statusText, sizeof result.statusText))
        result.redraw = AFTER_RELAYOUT;
    return result;
}

/* ---- save ---- */

/* The report of a save: its status text, and the box of what did not
 * reach the file, shown once the status is sent. */
static FollowUp followUpOfSave(const SaveReport& report)
{
    FollowUp result = saying(report.status);
    if (report.failure[0] != '\0') {
        result.request = REQUEST_TELL_FAILURE;
        copyText(result.requestText, sizeof result.requestText, report.failure);
    }
    return result;
}

FollowUp saveCurrentStyle(void)
{
    if (dialogIsOpen())
        return refusedForOpenDialog();
    SaveQuestion question = saveQuestion();
    if (!question.possible)
        return saying(question.refusal);
    if (!userSaysYes(question.text))
        return afterNoAnswer();
    return followUpOfSave(saveStyle());
}

/* ---- save as ---- */

static const char saveAsFilter[] = "All files (*.*)\0*.*\0Style files (*.style)\0*.style\0";
static const char saveAsTitle[] = "Save as... ";

/* The open-file dialog, not the save dialog: the shell's users know it from
 * the other plugins. The file need not exist, so a new name can be typed. */
static bool chooseStyleFile(char* chosen, size_t size)
{
    char folder[PATH_SIZE];
    folderOf(currentStylePath, folder, sizeof folder);
    chosen[0] = '\0';
    OPENFILENAMEA dialog;
    memset(&dialog, 0, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = NULL;
    dialog.lpstrFilter = saveAsFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = chosen;
    dialog.nMaxFile = (DWORD)size;
    dialog.lpstrInitialDir = folder;
    dialog.lpstrTitle = saveAsTitle;
    dialog.lpstrDefExt = NULL;
    dialog.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
    if (!beginDialog(saveAsTitle))
        return false;
    bool chosenOne = GetOpenFileNameA(&dialog) != 0;
    endDialog();
    return chosenOne;
}

/* The chosen path stays the current one even when the save's question is
 * answered No: Save, Revert and Clone then use it, and the first Save
 * answered Yes copies the loaded style into it. A path that cannot be a
 * style file changes nothing; a file there that is not the loaded style
 * would be replaced by a copy of it, so the user says so first, as for a
 * snapshot. */
FollowUp saveCurrentStyleAs(void)
{
    char chosen[PATH_SIZE];
    if (!chooseStyleFile(chosen, sizeof chosen))
        return afterNoAnswer();
    FollowUp refusal = followUp(AFTER_NOTHING);
    if (cannotSaveInto(chosen, refusal.statusText, sizeof refusal.statusText))
        return refusal;
    char question[TEXT_SIZE];
    if (replacingNeedsQuestion(chosen, question, sizeof question) && !userSaysYes(question))
        return afterNoAnswer();
    setCurrentStylePath(chosen);
    return saveCurrentStyle();
}

/* ---- revert and reconfigure ---- */

#define UNSAVED_CHANGES_LOST "\n(any unsaved changes will be lost)   "

FollowUp revertCurrentStyle(void)
{
    if (!userSaysYes("Are you sure you want to revert?   " UNSAVED_CHANGES_LOST))
        return afterNoAnswer();
    loadStyle();
    return followUp(AFTER_RELAYOUT);
}

/* The reconfiguration reaches the plugin later, as the host's reconfigure
 * message; posting keeps the host from re-entering us meanwhile. */
FollowUp reconfigureHost(void)
{
    if (!userSaysYes("Are you sure you want to reconfigure?   " UNSAVED_CHANGES_LOST))
        return afterNoAnswer();
    PostMessageA(shell.hostWindow, MSG_HOST_REQUEST_RECONFIGURE, 0, 0);
    return followUp(AFTER_NOTHING);
}

/* ---- the check ---- */

FollowUp checkCurrentStyle(CheckScope scope)
{
    if (dialogIsOpen())
        return refusedForOpenDialog();
    StyleCheck check;
    checkStyleFile(currentStylePath, &check, glyphSize, NULL, scope);
    char report[CHECK_REPORT_SIZE];
    formatCheckReport(currentStylePath, &check, report, sizeof report);
    tellUser(report, !check.readable || check.findingCount > 0);
    return followUp(AFTER_NOTHING);
}

/* ---- what a save would write ---- */

FollowUp showPlannedChanges(void)
{
    if (dialogIsOpen())
        return refusedForOpenDialog();
    const SavePreview* preview = previewSave();
    if (!preview->possible)
        return saying(preview->refusal);
    static char text[CHANGES_BOX_SIZE];
    bool more = true;
    for (int first = 0; more;) {
        first += formatSavePreview(preview, first, text, sizeof text, &more);
        if (!more)
            tellUser(text, false);
        else if (!userWantsMore(text))
            break;
    }
    return followUp(AFTER_NOTHING);
}
