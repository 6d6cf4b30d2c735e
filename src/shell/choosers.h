/* The platform's colour and font dialogs, as the shell's requests: they
 * belong to the preview window, which only the shell holds. What they
 * start from and how an answer is applied is the editor's
 * (edit/chooser_commands.h); here they are opened, one at a time with the
 * plugin's other boxes (dialog_guard.h), and their answer is carried
 * out as one change. Cancel, Escape or closing a dialog changes nothing. */
#ifndef VANTIGLAZE_CHOOSERS_H
#define VANTIGLAZE_CHOOSERS_H

/* The colour dialog, opened full, at the colour of that slot of the
 * selected element; OK applies the colour to the slot. The custom colours
 * are collected from the style when the first dialog opens and then kept,
 * with what the user adds to them, until the plugin stops. */
void chooseColor1(void);
void chooseColor2(void);
void chooseColor3(void);
void chooseColor4(void);

/* The font dialog, screen fonts without effects or colour, at the label
 * font; OK sets its face, height and weight. */
void chooseLabelFont(void);

/* The custom colours are collected anew when the next dialog opens: for a
 * plugin that starts again. */
void forgetCustomColors(void);

#endif
