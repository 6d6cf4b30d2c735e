/*
 * Clears the editor's state, history and kept menu together.
 */
#include "edit/editor.h"

#include <string.h>

#include "edit/edit_history.h"
#include "edit/editor_state.h"
#include "edit/help_pages.h"
#include "edit/menus.h"

void resetEditor(void)
{
    memset(&editorState, 0, sizeof editorState);
    // Pages count from 1, so zero names none.
    editorState.infoPage = 1;
    editorState.pageCount = infoPageCount();
    forgetEditHistory();
    deleteKeptMenu();
}
