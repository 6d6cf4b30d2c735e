/*
 * Zeroes the shared editor state, then sets the page fields, whose numbering starts at 1.
 */
#include "edit/editor_state.h"

#include <string.h>

#include "render/preview_paint.h"

EditorState editorState;

void resetEditorState(void)
{
    memset(&editorState, 0, sizeof editorState);
    editorState.infoPage = 1;
    editorState.pageCount = infoPageCount();
}
