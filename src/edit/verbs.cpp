#include "edit/verbs.h"

#include "edit/edit_history.h"
#include "edit/editor_state.h"
#include "edit/style_cycles.h"

FollowUp selectFirst(const char* what)
{
    return statusOnly("Select an element first: %s", what);
}

FollowUp toggleShownFlag(ElementStyle* element, ShownPart part, bool ElementStyle::*flag, Redraw redraw)
{
    FollowUp refusal;
    if (cannotShow(element, part, &refusal))
        return refusal;
    element->*flag = !(element->*flag);
    return followUp(redraw);
}

FollowUp setShownNumber(ElementStyle* element, ShownPart part, int ElementStyle::*field, int number, Redraw redraw)
{
    FollowUp refusal;
    if (cannotShow(element, part, &refusal))
        return refusal;
    element->*field = number;
    return followUp(redraw);
}

FollowUp toggleInterlaced(ElementStyle* element, const EditInput* input)
{
    return toggleShownFlag(element, SHOWN_BACKGROUND, &ElementStyle::interlaced, AFTER_REPAINT);
}

/* A border takes up room, so the layout follows. */
FollowUp toggleBorder(ElementStyle* element, const EditInput* input)
{
    return toggleShownFlag(element, SHOWN_BORDER, &ElementStyle::border, AFTER_RELAYOUT);
}

FollowUp undo(ElementStyle* element, const EditInput* input)
{
    return undoEdit();
}

FollowUp redo(ElementStyle* element, const EditInput* input)
{
    return redoEdit();
}

/* Every step shows: a parent-relative element gets a background again. A
 * middle press outside every element has none to step. */
FollowUp nextTexture(ElementStyle* element, const EditInput* input)
{
    if (element == NULL)
        return followUp(AFTER_NOTHING);
    stepTexture(element, editorState.hitArea);
    return followUp(AFTER_SHADOWS_REPAINT);
}
