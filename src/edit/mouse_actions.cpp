/* Mouse actions on the preview: presses select (hit_test.h), the left
 * release works the focused buttons and pages the panel, the right release
 * opens a menu, the middle press cycles the texture, a double click on a
 * label shades, and the labels drag the window.
 *
 * Alt, Ctrl and the left button are read as they are at handling time,
 * not as the message says they were. */
#include "edit/mouse_actions.h"

#include "edit/editor_state.h"
#include "edit/hit_test.h"
#include "edit/info_paging.h"
#include "edit/menus.h"
#include "edit/style_cycles.h"

static bool keyDown(int virtualKey)
{
    return (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

static void select(const Hit& hit)
{
    editorState.hitArea = hit.hitArea;
    editorState.selected = hit.element;
}

/* Only with the left button down, and only over a label: the system then
 * moves the window while the button is held, and no client press or
 * release reaches us for it. */
LRESULT onCaptionHit(const PreviewGeometry* geometry, POINT cursor)
{
    if (!keyDown(VK_LBUTTON))
        return HTCLIENT;
    Hit hit = labelHitAt(geometry, cursor, keyDown(VK_MENU));
    if (hit.hitArea == HIT_NONE)
        return HTCLIENT;
    select(hit);
    return HTCAPTION;
}

FollowUp onLeftPress(const PreviewGeometry* geometry, POINT point)
{
    select(hitAt(geometry, point, keyDown(VK_MENU)));
    return followUp(AFTER_REPAINT); /* a focused button shows pressed */
}

/* What releasing the left button does, by the area of the press. */
struct ReleaseAction {
    int hitArea;
    int request; /* ShellRequest */
};

static const ReleaseAction releaseActions[] = {
    {HIT_FOCUSED_BUTTON_1 + 0, REQUEST_TOGGLE_SHADED},
    {HIT_FOCUSED_BUTTON_1 + 1, REQUEST_TOGGLE_STICKY},
    {HIT_FOCUSED_BUTTON_1 + 2, REQUEST_TOGGLE_ALWAYS_ON_TOP},
    {HIT_FOCUSED_BUTTON_1 + 3, REQUEST_TOGGLE_WINDOW},
    {HIT_FOCUSED_BUTTON_1 + 4, REQUEST_TOGGLE_GAP},
    {HIT_FOCUSED_BUTTON_1 + 5, REQUEST_TOGGLE_WINDOW},
};

static int releaseRequest(int hitArea)
{
    for (size_t i = 0; i < dimof(releaseActions); i++)
        if (releaseActions[i].hitArea == hitArea)
            return releaseActions[i].request;
    return REQUEST_NONE;
}

/* The press decides, wherever the button comes up; Ctrl cancels it. The
 * Alt areas 31 to 36 select the pressed-button record and act on nothing. */
FollowUp onLeftRelease(const PreviewGeometry* geometry, POINT point)
{
    EditorState* state = &editorState;
    FollowUp result = followUp(AFTER_REPAINT);
    if (!keyDown(VK_CONTROL)) {
        if (state->hitArea == HIT_INFO_PANEL)
            nextInfoPage();
        else
            result.request = releaseRequest(state->hitArea);
    }
    state->hitArea = HIT_NONE;
    return result;
}

/* Neither the area nor the selection changes: the second press of a double
 * click on a button thus does nothing, and its release finds no area. */
FollowUp onLabelDoubleClick(const PreviewGeometry* geometry, POINT point)
{
    if (labelHitAt(geometry, point, false).hitArea == HIT_NONE)
        return followUp(AFTER_NOTHING);
    return shellRequest(REQUEST_TOGGLE_SHADED);
}

/* With Ctrl the selection stays and the release opens the main menu. */
FollowUp onRightPress(const PreviewGeometry* geometry, POINT point)
{
    if (keyDown(VK_CONTROL))
        editorState.hitArea = HIT_NONE;
    else
        select(hitAt(geometry, point, keyDown(VK_MENU)));
    return followUp(AFTER_NOTHING);
}

FollowUp onRightRelease(const PreviewGeometry* geometry, POINT point, const MenuState* state)
{
    showMenu(state);
    return followUp(AFTER_NOTHING);
}

/* The cycle runs while hitArea still holds the fresh area, so a title
 * steps from Pyramid to Solid. With Ctrl the press only flashes a task. */
FollowUp onMiddlePress(const PreviewGeometry* geometry, POINT point)
{
    if (keyDown(VK_CONTROL))
        return shellRequest(REQUEST_FLASH_TASK);
    select(hitAt(geometry, point, keyDown(VK_MENU)));
    FollowUp result = cycleTexture();
    editorState.hitArea = HIT_NONE;
    return result;
}

FollowUp onMouseLeave(void)
{
    editorState.hitArea = HIT_NONE;
    return followUp(AFTER_REPAINT);
}
