#include "style/style_files.h"

#include "host/host_api.h"
#include "style/style_globals.h"

/* Dropped styles are not taken yet; the drop must still be released. */
FollowUp takeDroppedFiles(HDROP drop)
{
    DragFinish(drop);
    return followUp(AFTER_NOTHING);
}

/* Unsaved edits are lost, as in the shell's other plugins. */
FollowUp followHostStyle(void)
{
    setCurrentStylePath(stylePath(NULL));
    loadStyle();
    return followUp(AFTER_RELAYOUT);
}
