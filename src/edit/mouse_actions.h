/* Handlers of the mouse messages of the preview window.
 *
 * Points are in window coordinates: the shell converts the non-client
 * variants, which carry screen coordinates, before it calls these, and
 * hands them the geometry of the last layout, which the hit test reads. Key
 * states (Alt, Ctrl, the left button) are read here, at handling time. */
#ifndef VANTIGLAZE_MOUSE_ACTIONS_H
#define VANTIGLAZE_MOUSE_ACTIONS_H

#include <windows.h>

#include "render/preview_geometry.h"
#include "edit/menus.h"
#include "edit/follow_up.h"

/* WM_NCHITTEST with the cursor in window coordinates: HTCAPTION to let the
 * system drag the window by a label, HTCLIENT everywhere else. What must
 * follow it (a status text when the label is a new selection) goes to
 * *selection, since the answer to the message is the hit code. */
LRESULT onCaptionHit(const PreviewGeometry* geometry, POINT cursor, FollowUp* selection);

FollowUp onLeftPress(const PreviewGeometry* geometry, POINT point);
FollowUp onLeftRelease(const PreviewGeometry* geometry, POINT point);
FollowUp onLabelDoubleClick(const PreviewGeometry* geometry, POINT point);
FollowUp onRightPress(const PreviewGeometry* geometry, POINT point);
FollowUp onRightRelease(const PreviewGeometry* geometry, POINT point, const MenuState* state);
FollowUp onMiddlePress(const PreviewGeometry* geometry, POINT point);
FollowUp onMouseLeave(void);

/* What the mouse does, as the first help page says it: the action and its
 * effect ("Left click", "on an element to select it for keyboard
 * editing"), in groups that a blank line sets apart. */
struct MouseHelp {
    int group;
    const char* action;
    const char* effect; /* a line break goes on indented */
};

size_t mouseHelpCount(void);
MouseHelp mouseHelpAt(size_t index);

#endif
