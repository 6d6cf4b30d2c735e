/* Operations that change which style file is shown: a dropped file and the
 * host's own style change. Each returns what must follow it. */
#ifndef VANTIGLAZE_STYLE_FILES_H
#define VANTIGLAZE_STYLE_FILES_H

#include <windows.h>
#include <shellapi.h>

#include "util/follow_up.h"

/* WM_DROPFILES: takes a dropped style file; the drop is always released. */
FollowUp takeDroppedFiles(HDROP drop);

/* The host's style changed: reads the style the host names now. */
FollowUp followHostStyle(void);

#endif
