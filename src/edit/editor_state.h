/* The editor's single global state: what is selected and what was pressed.
 *
 * Start reading the interactive editing here; then follow_up.h (what every
 * handler answers), hit_test.h (which area a point is in), mouse_actions.h
 * (the mouse), verbs.h (the verbs the keys and the commands share, and
 * what they hand them), key_editing.h (single keys, with
 * color_arithmetic.h, color_slots.h, style_cycles.h and font_presets.h),
 * command_interpreter.h (broadcast commands, with command_words.h,
 * command_arguments.h and color_replace.h), shown_parts.h (what of an element the preview
 * shows: a change that does not show is made and says why; a change of the
 * label font goes to the focused label), chooser_commands.h (what the
 * colour and font dialogs start from and how their answers apply),
 * menus.h (the right-click menus, which carry the same commands),
 * help_pages.h (the panel's help, made from the rows of the mouse and the
 * keys), edit_history.h (undo and redo of all of these), style_follow.h
 * (what a change of the style file on disk leads to) and editor.h (the one
 * reset of all of it).
 *
 * Data flows: a click, a key or a command -> the editor, which changes the
 * style records and answers a FollowUp -> the shell, which carries it out
 * (the redraw, its toggles, the questions and boxes of the file
 * operations, the status text). What an element's menu offers, and what a
 * change of it shows, follow its row (schema/window_elements.h).
 *
 * Dependencies: edit changes the style records (style/), reads the
 * geometry (render/) for the hit test and calls the host's menus and text
 * helpers (host/). It never repaints, relayouts, asks or tells by itself
 * and knows nothing of the shell: every handler returns a FollowUp that
 * the shell carries out, and asks the shell for its toggles and dialogs
 * there. */
#ifndef VANTIGLAZE_EDITOR_STATE_H
#define VANTIGLAZE_EDITOR_STATE_H

#include "style/element_style.h"

/* Code of the area under the mouse at the last press. */
enum HitArea {
    HIT_NONE = 0,
    HIT_FOCUSED_BUTTON_1 = 1,   /* 1 to 6 */
    HIT_FOCUSED_LABEL = 7,
    HIT_FOCUSED_GRIP = 8,
    HIT_FOCUSED_HANDLE = 9,
    HIT_FOCUSED_TITLE = 10,
    HIT_UNFOCUSED_BUTTON_1 = 11, /* 11 to 16 */
    HIT_UNFOCUSED_LABEL = 17,
    HIT_UNFOCUSED_GRIP = 18,
    HIT_UNFOCUSED_HANDLE = 19,
    HIT_UNFOCUSED_TITLE = 20,
    HIT_PRESSED_BUTTON_1 = 31,  /* 31 to 36: focused button with Alt */
    HIT_INFO_PANEL = 99
};

enum ColorSlot { COLOR_SLOT_UNCHOSEN = 0, COLOR_SLOT_1 = 1, COLOR_SLOT_2 = 2, COLOR_SLOT_3 = 3, COLOR_SLOT_4 = 4 };

enum ColorChannel { CHANNEL_NONE = 0, CHANNEL_RED = 1, CHANNEL_GREEN = 2, CHANNEL_BLUE = 3 };

struct EditorState {
    ElementStyle* selected; /* the record keys, menus and element commands edit, or NULL */
    int hitArea;            /* HitArea of the last press; cleared when the press is done */
    int colorSlot;          /* ColorSlot the colour keys edit */
    int colorChannel;       /* ColorChannel of "+", "-" and "C" */
    int infoPage;           /* page of the information panel, 1 to pageCount */
    int pageCount;          /* number of information pages */
};

extern EditorState editorState;

#endif
