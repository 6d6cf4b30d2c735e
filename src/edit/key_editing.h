/* Single-key editing of the selected element. */
#ifndef VANTIGLAZE_KEY_EDITING_H
#define VANTIGLAZE_KEY_EDITING_H

#include "util/follow_up.h"

/* WM_CHAR: the character is the low 8 bits of the message's wParam. */
FollowUp onCharacter(unsigned char character);

#endif
