/* Turning the pages of the information panel: by a click on the panel (the
 * left release, mouse_actions.cpp) and by the wheel. */
#ifndef VANTIGLAZE_INFO_PAGING_H
#define VANTIGLAZE_INFO_PAGING_H

#include "edit/follow_up.h"

/* The page after the current one; after the last comes the first. */
void nextInfoPage(void);

/* WM_MOUSEWHEEL: one page a message, back when the wheel turns away from the
 * user (distance 0 or more), on when towards; nothing while the panel is
 * folded away or an element is selected, whose keys the wheel would
 * otherwise seem to edit. */
FollowUp onMouseWheel(int distance, bool shaded);

#endif
