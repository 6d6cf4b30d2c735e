#include "edit/style_follow.h"

#include "edit/edit_history.h"
#include "style/style_file_watch.h"
#include "style/style_globals.h"

#define CHANGED_ON_DISK "Style file changed on disk: "

/* As the host's reconfigure does: the records re-read, the window laid out
 * anew; the undo history starts afresh from the load. */
static FollowUp reloadStyle(void)
{
    loadStyle();
    FollowUp result = followUp(AFTER_RELAYOUT);
    setStatusText(&result, CHANGED_ON_DISK "reloaded");
    return result;
}

/* Once per change: the look after the next change of the file may say it
 * again. */
static FollowUp announceOnce(StyleFileChange change)
{
    FollowUp result = followUp(AFTER_NOTHING);
    if (styleFileWatch.announced)
        return result;
    styleFileWatch.announced = true;
    if (change == STYLE_FILE_GONE)
        setStatusText(&result, "Style file is gone: %s", styleFileWatch.path);
    else if (change == STYLE_FILE_EMPTY)
        setStatusText(&result, "Style file is empty: %s", styleFileWatch.path);
    else
        setStatusText(&result, CHANGED_ON_DISK "Revert loads it (your edits would be lost)");
    return result;
}

/* Edits undone back to the file's values are none: the file is loaded then,
 * also when its change was first met with edits in the way. */
FollowUp followStyleFile(void)
{
    StyleFileChange change = lookAtStyleFile();
    if (change == STYLE_FILE_SAME)
        return followUp(AFTER_NOTHING);
    if (change == STYLE_FILE_CHANGED && !hasUnsavedEdits())
        return reloadStyle();
    return announceOnce(change);
}
