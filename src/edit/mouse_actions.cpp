/* Mouse actions on the preview. Until the editor reads the mouse, the window
 * is all client area and presses select nothing. */
#include "edit/mouse_actions.h"

LRESULT onCaptionHit(POINT cursor)
{
    return HTCLIENT;
}

FollowUp onLeftPress(POINT point) { return followUp(AFTER_NOTHING); }
FollowUp onLeftRelease(POINT point) { return followUp(AFTER_NOTHING); }
FollowUp onLabelDoubleClick(POINT point) { return followUp(AFTER_NOTHING); }
FollowUp onRightPress(POINT point) { return followUp(AFTER_NOTHING); }
FollowUp onRightRelease(POINT point) { return followUp(AFTER_NOTHING); }
FollowUp onMiddlePress(POINT point) { return followUp(AFTER_NOTHING); }
FollowUp onMouseLeave(void) { return followUp(AFTER_NOTHING); }
