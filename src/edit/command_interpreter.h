/* The interpreter of broadcast commands ("@Vantiglaze ..."). */
#ifndef VANTIGLAZE_COMMAND_INTERPRETER_H
#define VANTIGLAZE_COMMAND_INTERPRETER_H

#include "util/follow_up.h"

/* Runs the command in text, a copy the caller owns, of at most 4095
 * characters. The host-wide show and hide texts never reach it. */
FollowUp interpretCommand(char* text);

#endif
