/* The file operations. Only a drop, the host's reconfigure and Save as
 * change currentStylePath; Revert and Clone read the file it names, Save
 * writes it. */
#include "style/style_files.h"

#include <commdlg.h>
#include <string.h>

#include "host/host_api.h"
#include "schema/style_check.h"
#include "style/open_dialog.h"
#include "style/style_globals.h"
#include "style/style_writer.h"
#include "style/user_question.h"
#include "util/file_paths.h"
#include "util/product_texts.h"

/* ---- a dropped file ---- */

/* Every style has a menu frame, under its bare key or, in the newer
 * dialect, its appearance key. A path the plugin cannot take (a folder, a
 * device) is not read at all. */
static bool isStyleFile(const char* path)
{
    if (stylePathProblemOf(path) != STYLE_PATH_FINE)
        return false;
    char key[TEXT_SIZE];
    const KeyChain& appearanceKeys = styleValues[VALUE_APPEARANCE].keys;
    for (size_t i = 0; i < appearanceKeys.count; i++)
        if (schemaKey(key, sizeof key, sectionName(SECTION_MENU_FRAME), appearanceKeys.keys[i]) &&
            ReadString(path, key, "")[0] != '\0')
            return true;
    return false;
}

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
    if (!fits || !isStyleFile(path)) {
        refuseDrop();
        DragFinish(drop);
        return followUp(AFTER_NOTHING);
    }
    setCurrentStylePath(path);
    DragFinish(drop);
    loadStyle();
    FollowUp result = followUp(AFTER_RELAYOUT);
    formatText(result.statusText, sizeof result.statusText, STATUS_PREFIX "Previewing \"%s\" by %s...",
               styleGlobals.styleName, styleGlobals.styleAuthor);
    return result;
}

/* ---- the host's style ---- */

/* The host's text lives until its next call: it is copied at once, as far
 * as a path may reach and one character past, so that a longer one is
 * told from one that fits. */
bool takeHostStylePath(FollowUp* refusal)
{
    char path[PATH_SIZE + 1];
    copyText(path, sizeof path, stylePath(NULL));
    if (setCurrentStylePath(path))
        return true;
    char why[TEXT_SIZE];
    describeStylePathProblem(stylePathProblemOf(path), path, why, sizeof why);
    *refusal = statusOnly("%s", why);
    return false;
}

/* Unsaved edits are lost, as in the shell's other plugins. */
FollowUp followHostStyle(void)
{
    FollowUp refusal;
    if (!takeHostStylePath(&refusal)) {
        size_t length = strlen(refusal.statusText);
        formatText(refusal.statusText + length, sizeof refusal.statusText - length, "; the preview keeps %s",
                   loadedStylePath[0] ? loadedStylePath : "the style it shows");
        return refusal;
    }
    loadStyle();
    return followUp(AFTER_RELAYOUT);
}

/* ---- save as ---- */

/* The folder part with its trailing backslash; "" for a path without one. */
static void folderOf(const char* path, char* folder, size_t size)
{
    copyText(folder, size, path);
    char* lastBackslash = strrchr(folder, '\\');
    if (lastBackslash)
        lastBackslash[1] = '\0';
    else
        folder[0] = '\0';
}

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

/* A file there that is not the loaded style would be replaced by a copy
 * of it: the user says so first, as for a snapshot. */
static bool userAllowsReplacing(const char* chosen)
{
    if (!isRegularFile(chosen) || (loadedStylePath[0] != '\0' && isSamePath(chosen, loadedStylePath)))
        return true;
    char question[TEXT_SIZE];
    formatText(question, sizeof question, "Are you sure you want to replace   \n%s ?   ", chosen);
    return userSaysYes(question);
}

/* The chosen path stays the current one even when the save's question is
 * answered No: Save, Revert and Clone then use it, and the first Save
 * answered Yes copies the loaded style into it. A path that cannot be a
 * style file changes nothing. */
FollowUp saveStyleAs(void)
{
    char chosen[PATH_SIZE];
    if (!chooseStyleFile(chosen, sizeof chosen))
        return afterNoAnswer();
    FollowUp refusal;
    if (cannotSaveInto(chosen, &refusal))
        return refusal;
    if (!userAllowsReplacing(chosen))
        return afterNoAnswer();
    setCurrentStylePath(chosen);
    return saveStyle();
}

/* ---- revert and reconfigure ---- */

#define UNSAVED_CHANGES_LOST "\n(any unsaved changes will be lost)   "

FollowUp revertStyle(void)
{
    if (!userSaysYes("Are you sure you want to revert?   " UNSAVED_CHANGES_LOST))
        return afterNoAnswer();
    loadStyle();
    return followUp(AFTER_RELAYOUT);
}

FollowUp reconfigureStyle(void)
{
    if (!userSaysYes("Are you sure you want to reconfigure?   " UNSAVED_CHANGES_LOST))
        return afterNoAnswer();
    return shellRequest(REQUEST_HOST_RECONFIGURE);
}

/* ---- clone ---- */

/* A section is read from the file as a load reads the element's own; an
 * element's record lends the fields the selected one has as well (so the
 * focused label keeps its font, which no other has). */
FollowUp cloneStyle(ElementStyle* selected, const char* sourceName)
{
    if (selected == NULL)
        return followUp(AFTER_NOTHING);
    StyleSection section = sectionNamed(sourceName);
    ElementId source = elementOfSection(section);
    if (source < ELEMENT_COUNT) {
        if (elementStyle(source) != selected)
            copySharedFields(selected, elementIdOf(selected), elementStyle(source), source);
    } else if (section < STYLE_SECTION_COUNT) {
        readElementStyle(currentStylePath, selected, sectionName(section));
    }
    return followUp(AFTER_SHADOWS_RELAYOUT);
}

/* ---- the check ---- */

FollowUp checkCurrentStyle(void)
{
    if (dialogIsOpen())
        return refusedForOpenDialog();
    StyleCheck check;
    checkStyleFile(currentStylePath, &check, glyphSize);
    char report[CHECK_REPORT_SIZE];
    formatCheckReport(currentStylePath, &check, report, sizeof report);
    tellUser(report, !check.readable || check.findingCount > 0);
    return followUp(AFTER_NOTHING);
}
