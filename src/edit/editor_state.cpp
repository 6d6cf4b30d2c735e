/*
 * Holds the state the editor's handlers share.
 */
#include "edit/editor_state.h"

// Zeroed at start; resetEditor makes infoPage 1.
EditorState editorState;
