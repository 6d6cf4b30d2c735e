/* Single-key editing of the selected element: colour slots and channels,
 * colour arithmetic (color_arithmetic.h), the screen colour pick, the
 * texture and font preset cycles (style_cycles.h), bevel, interlace and
 * border; and undo and redo (edit_history.h) with Ctrl+Z and Ctrl+Y. The
 * key table is in key_editing.cpp. */
#ifndef VANTIGLAZE_KEY_EDITING_H
#define VANTIGLAZE_KEY_EDITING_H

#include "edit/follow_up.h"

/* WM_CHAR: the character is the low 8 bits of the message's wParam. */
FollowUp onCharacter(unsigned char character);

/* The pages of the help that keys are on. */
enum HelpTopic { HELP_COLOUR_KEYS, HELP_LOOK_KEYS };

/* What a row of the key tables does, as the help pages and the README's
 * key table say it: "1 2 3 4" and what the keys do. */
struct KeyHelp {
    const char* keys;
    const char* effect;
    HelpTopic topic;
};

/* Every row of the key tables, in the order of the help pages. */
size_t keyHelpCount(void);
KeyHelp keyHelpAt(size_t index);

#endif
