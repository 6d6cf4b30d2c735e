/* The words of the broadcast commands, once for the interpreter, the menus
 * that carry them and the shell that offers some of them to the host.
 *
 * A command text is the prefix, a blank, the command word and, for some
 * commands, a blank and an argument: "@Vantiglaze SetAppearance Solid". The
 * words are macros so that fixed command texts can be put together where
 * they are written (COMMAND_TEXT(COMMAND_SAVE) is "@Vantiglaze Save"). The
 * arguments that are style words (textures, bevels, alignments, weights,
 * Clone's section and element names) come from style/. */
#ifndef VANTIGLAZE_COMMAND_WORDS_H
#define VANTIGLAZE_COMMAND_WORDS_H

#include <stddef.h>

#define COMMAND_PREFIX "@Vantiglaze"

/* The fixed text of a command without an argument. */
#define COMMAND_TEXT(word) COMMAND_PREFIX " " word

/* Commands on the selected element. */
#define COMMAND_SET_APPEARANCE     "SetAppearance"
#define COMMAND_TOGGLE_INTERLACED  "ToggleInterlaced"
#define COMMAND_TOGGLE_BORDER      "ToggleBorder"
#define COMMAND_SET_BORDER_WIDTH   "SetBorderWidth"
#define COMMAND_SET_COLOR          "SetColor" /* followed by the colour slot, 1 to 4 */
#define COMMAND_SET_MARGIN_WIDTH   "SetMarginWidth"
#define COMMAND_SET_HANDLE_HEIGHT  "SetHandleHeight"
#define COMMAND_SET_FONT           "SetFont"
#define COMMAND_SET_PRESET_FONT    "SetPresetFont"
#define COMMAND_SET_FONT_HEIGHT    "SetFontHeight"
#define COMMAND_SET_FONT_WEIGHT    "SetFontWeight"
#define COMMAND_TOGGLE_TEXT_SHADOW "ToggleTextShadow"
#define COMMAND_SET_ALIGNMENT      "SetAlignment"
#define COMMAND_CLONE              "Clone"

/* The colour commands of the four colour slots (color_slots.h). */
#define COMMAND_SET_COLOR_1 COMMAND_SET_COLOR "1"
#define COMMAND_SET_COLOR_2 COMMAND_SET_COLOR "2"
#define COMMAND_SET_COLOR_3 COMMAND_SET_COLOR "3"
#define COMMAND_SET_COLOR_4 COMMAND_SET_COLOR "4"

/* The platform's colour dialog for a slot, and its font dialog for the
 * label font (chooser_commands.h). */
#define COMMAND_CHOOSE_COLOR_1 "ChooseColor1"
#define COMMAND_CHOOSE_COLOR_2 "ChooseColor2"
#define COMMAND_CHOOSE_COLOR_3 "ChooseColor3"
#define COMMAND_CHOOSE_COLOR_4 "ChooseColor4"
#define COMMAND_CHOOSE_FONT    "ChooseFont"

/* Commands that need no selection. */
#define COMMAND_SET_GLYPH_SIZE              "SetGlyphSize"
#define COMMAND_SAVE                        "Save"
#define COMMAND_SAVE_AS                     "SaveAs"
#define COMMAND_REVERT                      "Revert"
#define COMMAND_RECONFIGURE                 "Reconfigure"
#define COMMAND_TOGGLE_WINDOW               "ToggleWindow"
#define COMMAND_TOGGLE_SHADED               "ToggleShaded"
#define COMMAND_TOGGLE_STICKY               "ToggleSticky"
#define COMMAND_TOGGLE_ALWAYS_ON_TOP        "ToggleAlwaysOnTop"
#define COMMAND_TOGGLE_SNAP_WINDOW_TO_EDGE  "ToggleSnapWindowToEdge"
#define COMMAND_ABOUT                       "About"
#define COMMAND_UNDO                        "Undo"
#define COMMAND_REDO                        "Redo"
#define COMMAND_SNAPSHOT                    "Snapshot" /* optionally followed by a path */
#define COMMAND_TOGGLE_FOLLOW_STYLE_FILE    "ToggleFollowStyleFile"
#define COMMAND_CHECK_STYLE                 "CheckStyle" /* optionally followed by COMMAND_CHECK_ALL */
#define COMMAND_CHECK_ALL                   "All"      /* also the window keys the preview does not show */
#define COMMAND_SELECT                      "Select" /* followed by an element's key prefix or id name */
#define COMMAND_SHOW_CHANGES                "ShowChanges"
#define COMMAND_REPLACE_COLOR               "ReplaceColor" /* followed by two colours, FROM and TO */

/* The command text of word with an argument ("@Vantiglaze Clone Slit");
 * NULL or "" gives the text without one. Cut to size, always terminated. */
void formatCommand(char* text, size_t size, const char* word, const char* argument);

#endif
