#include "edit/verbs.h"

#include "edit/edit_history.h"
#include "edit/editor_state.h"
#include "edit/style_cycles.h"

FollowUp selectFirst(const char* what)
{
    return statusOnly("Select an element first: %s", what);
}

FollowUp togglePartFlag(ElementStyle* element, ShownPart part, bool ElementStyle::*flag, Redraw redraw)
{
    element->*flag = !(element->*flag);
    return followUpOfChange(element, part, redraw);
}

FollowUp setPartNumber(ElementStyle* element, ShownPart part, int ElementStyle::*field, int number, Redraw redraw)
{
    element->*field = number;
    return followUpOfChange(element, part, redraw);
}

FollowUp toggleInterlaced(ElementStyle* element, const EditInput* input)
{
    return togglePartFlag(element, SHOWN_BACKGROUND, &ElementStyle::interlaced, AFTER_REPAINT);
}

/* A border takes up room, so the layout follows. */
FollowUp toggleBorder(ElementStyle* element, const EditInput* input)
{
    return togglePartFlag(element, SHOWN_BORDER, &ElementStyle::border, AFTER_RELAYOUT);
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
