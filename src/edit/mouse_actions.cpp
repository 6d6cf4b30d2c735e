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
#include "edit/shown_parts.h"
#include "edit/verbs.h"

static bool keyDown(int virtualKey)
{
    return (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

/* The status bar hears of the selection whenever a press changes it, so
 * that it never names an element that is no longer the one keys edit. */
static FollowUp select(const Hit& hit)
{
    ElementStyle* before = editorState.selected;
    editorState.hitArea = hit.hitArea;
    editorState.selected = hit.element;
    if (hit.element == before)
        return followUp(AFTER_NOTHING);
    if (hit.element == NULL)
        return statusOnly("Nothing selected");
    return statusOnly("Selected: %s", elementName(hit.element));
}

/* Only with the left button down, and only over a label: the system then
 * moves the window while the button is held, and no client press or
 * release reaches us for it. */
LRESULT onCaptionHit(const PreviewGeometry* geometry, POINT cursor, FollowUp* selection)
{
    *selection = followUp(AFTER_NOTHING);
    if (!keyDown(VK_LBUTTON))
        return HTCLIENT;
    Hit hit = labelHitAt(geometry, cursor, keyDown(VK_MENU));
    if (hit.hitArea == HIT_NONE)
        return HTCLIENT;
    *selection = select(hit);
    return HTCAPTION;
}

FollowUp onLeftPress(const PreviewGeometry* geometry, POINT point)
{
    FollowUp result = select(hitAt(geometry, point, keyDown(VK_MENU)));
    result.redraw = AFTER_REPAINT; /* a focused button shows pressed */
    return result;
}

/* What releasing the left button over a focused button does, by the
 * button pressed (1 to 6, from the left). */
struct ReleaseAction {
    int button;
    ShellRequest request;
};

static const ReleaseAction releaseActions[] = {
    {1, REQUEST_TOGGLE_SHADED},
    {2, REQUEST_TOGGLE_STICKY},
    {3, REQUEST_TOGGLE_ALWAYS_ON_TOP},
    {4, REQUEST_TOGGLE_WINDOW},
    {5, REQUEST_TOGGLE_GAP},
    {6, REQUEST_TOGGLE_WINDOW},
};

static ShellRequest releaseRequest(int hitArea)
{
    for (size_t i = 0; i < dimof(releaseActions); i++)
        if (HIT_FOCUSED_BUTTON_1 + releaseActions[i].button - 1 == hitArea)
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
    if (!keyDown(VK_CONTROL))
        return select(hitAt(geometry, point, keyDown(VK_MENU)));
    editorState.hitArea = HIT_NONE;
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
    FollowUp selection = select(hitAt(geometry, point, keyDown(VK_MENU)));
    EditInput input = {0, "", "", 0, RGB(0, 0, 0)};
    FollowUp result = nextTexture(editorState.selected, &input);
    if (result.statusText[0] == '\0') /* why the texture did not change comes first */
        copyText(result.statusText, sizeof result.statusText, selection.statusText);
    editorState.hitArea = HIT_NONE;
    return result;
}

FollowUp onMouseLeave(void)
{
    editorState.hitArea = HIT_NONE;
    return followUp(AFTER_REPAINT);
}

/* ---- what the help says of the mouse ---- */

enum { SELECTING = 1, MENUS = 2, TEXTURE = 3 };

static const MouseHelp mouseHelp[] = {
    {SELECTING, "Left click", "on an element to select it for keyboard editing"},
    {SELECTING, "Alt+Left click", "on window.label.focus to select window.title.focus"},
    {SELECTING, "Alt+Left click", "on window.label.unfocus to select window.title.unfocus"},
    {SELECTING, "Alt+Left click", "on button.focus to select button.pressed"},
    {MENUS,     "Right click", "on an element to show its style configuration menu"},
    {MENUS,     "Alt+Right click", "on window.label.focus to show the window.title.focus menu"},
    {MENUS,     "Alt+Right click", "on window.label.unfocus to show the window.title.unfocus menu"},
    {MENUS,     "Alt+Right click", "on button.focus to show the button.pressed menu"},
    {MENUS,     "Ctrl+Right click", "anywhere to show the main menu\n(from which you can save, change baseline, etc.)"},
    {TEXTURE,   "Mid click", "on an element to change texture"},
};

size_t mouseHelpCount(void)
{
    return dimof(mouseHelp);
}

MouseHelp mouseHelpAt(size_t index)
{
    return mouseHelp[index];
}
