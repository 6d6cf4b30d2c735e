/*
 * Steps infoPage round the range 1 to pageCount in the shared editor state; the wheel handler adds
 * the guards and asks for the repaint.
 */
#include "edit/info_paging.h"

#include "edit/editor_state.h"

void nextInfoPage(void)
{
    EditorState* state = &editorState;
    // With 3 pages, 2 gives 3 and 3 gives 1.
    state->infoPage = state->infoPage >= state->pageCount ? 1 : state->infoPage + 1;
}

/* Before the first page comes the last. */
static void previousInfoPage(void)
{
    EditorState* state = &editorState;
    state->infoPage = state->infoPage <= 1 ? state->pageCount : state->infoPage - 1;
}

FollowUp onMouseWheel(int distance, bool shaded)
{
    if (shaded || editorState.selected != NULL)
        return followUp(AFTER_NOTHING);
    if (distance >= 0)
        previousInfoPage();
    else
        nextInfoPage();
    return followUp(AFTER_REPAINT);
}
