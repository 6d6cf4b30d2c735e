/* Keys edit nothing until the editor's key table exists. */
#include "edit/key_editing.h"

FollowUp onCharacter(unsigned char character) { return followUp(AFTER_NOTHING); }
