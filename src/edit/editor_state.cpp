#include "edit/editor_state.h"

#include <string.h>

EditorState editorState;

enum { INFO_PAGE_COUNT = 4 };

void resetEditorState(void)
{
    memset(&editorState, 0, sizeof editorState);
    editorState.infoPage = 1;
    editorState.pageCount = INFO_PAGE_COUNT;
}
