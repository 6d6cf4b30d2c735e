/* The interpreter of broadcast commands ("@Vantiglaze ..."): what the menus'
 * items send back, and what the shell's own menus, hotkeys and scripts send.
 *
 * A text whose first word (after any blanks) is the prefix, in any case, is
 * split by the host's BBTokenize into two tokens and the rest: the first
 * token is the prefix, the second the command word, the rest the argument. The
 * words are in command_words.h, the argument rules in command_arguments.h,
 * and the commands themselves are one table in command_interpreter.cpp:
 * element commands are looked for only while an element is selected, then
 * the commands that need none. A word of neither, or an element command
 * while none is selected, answers a status text that says so; any other
 * text (another plugin's, even one that names the prefix further on) is
 * not ours and answers nothing.
 *
 * Long texts: the shell copies at most 4095 characters of a broadcast into
 * its 4096-byte buffer, and whatever lies beyond is cut off, not refused;
 * the tokens and the rest, each in a 4096-byte buffer of their own, can then
 * never be longer than the buffers. A command whose word lies wholly past
 * the cut is thus not seen at all, and a long argument is read as far as
 * the cut (a face name is cut further, to what a font name holds). */
#ifndef VANTIGLAZE_COMMAND_INTERPRETER_H
#define VANTIGLAZE_COMMAND_INTERPRETER_H

#include "edit/follow_up.h"

/* Runs the command in text, a copy the caller owns, of at most 4095
 * characters. The host-wide show and hide texts never reach it. */
FollowUp interpretCommand(char* text);

#endif
