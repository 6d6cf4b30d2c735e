/* What the platform's colour and font dialogs start from, and how their
 * answers become edits.
 *
 * The dialogs themselves are opened by the shell (shell/choosers.h), which
 * owns the window they belong to; the commands ChooseColor1 to ChooseColor4
 * and ChooseFont only ask for them. Everything else is here, as plain
 * functions of the records: the colours a dialog starts with, and the
 * answer, which is applied by the very commands a user could send
 * (SetColorN, SetFont, SetFontHeight, SetFontWeight) through the
 * interpreter, so that every rule of those commands holds for the dialogs
 * as well. */
#ifndef VANTIGLAZE_CHOOSER_COMMANDS_H
#define VANTIGLAZE_CHOOSER_COMMANDS_H

#include <windows.h>

#include "style/element_style.h"
#include "edit/follow_up.h"

enum { CUSTOM_COLOR_COUNT = 16 }; /* what the colour dialog's custom colours hold */

/* The custom colours a first colour dialog starts with: the distinct
 * colours of the window records, first every background in record order,
 * then the second backgrounds, the text and glyph colours and the border
 * colours likewise, as far as they fill the sixteen; black after them. */
void collectStyleColors(COLORREF colors[CUSTOM_COLOR_COUNT]);

/* The colour chosen for slot (1 to 4) on the selected element, applied as
 * "@Vantiglaze SetColorN #rrggbb" is. */
FollowUp applyChosenColor(int colorSlot, COLORREF color);

/* The font the dialog starts at. Both labels are drawn in the font the
 * focused label carries, whichever label it was asked for on: its face,
 * the pixel height the painter draws it at, and its weight. */
LOGFONTA labelLogFont(void);

/* The font chosen, applied to the focused label as SetFont, SetFontHeight
 * and SetFontWeight are, with one follow-up for the three. startHeight is
 * the lfHeight the dialog itself made of the label's height when it
 * opened (0 when unknown): a size left as it was keeps the label's height,
 * which a dialog that counts in whole points could not give back. Any
 * other height is the chosen font's pixel height, brought into the range
 * of the Font menu; a weight from semibold up is Bold. */
FollowUp applyChosenFont(const LOGFONTA* chosen, LONG startHeight);

#endif
