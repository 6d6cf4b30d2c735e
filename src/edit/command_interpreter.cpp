/* No command is understood yet; every broadcast is ignored, as unknown ones
 * always will be. */
#include "edit/command_interpreter.h"

FollowUp interpretCommand(char* text) { return followUp(AFTER_NOTHING); }
