#include "edit/verbs.h"

#include "edit/edit_history.h"
#include "edit/editor_state.h"
#include "edit/shown_parts.h"
#include "edit/style_cycles.h"

FollowUp selectFirst(const char* what)
{
    return statusOnly("Select an element first: %s", what);
}

FollowUp toggleInterlaced(ElementStyle* element, const EditInput* input)
{
    FollowUp refusal;
    if (cannotShow(element, SHOWN_BACKGROUND, &refusal))
        return refusal;
    element->interlaced = !element->interlaced;
    return followUp(AFTER_REPAINT);
}

/* A border takes up room, so the layout follows. */
FollowUp toggleBorder(ElementStyle* element, const EditInput* input)
{
    FollowUp refusal;
    if (cannotShow(element, SHOWN_BORDER, &refusal))
        return refusal;
    element->border = !element->border;
    return followUp(AFTER_RELAYOUT);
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
