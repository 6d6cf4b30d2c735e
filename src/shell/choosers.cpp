/* The dialogs run their own modal loops: paints, the host's broadcasts and
 * the other messages of the window go on meanwhile, each a change of its
 * own, and the dialog's answer is one more once it has closed. */
#include "shell/choosers.h"

#include <windows.h>
#include <commdlg.h>
#include <string.h>

#include "edit/chooser_commands.h"
#include "edit/color_slots.h"
#include "edit/editor_state.h"
#include "shell/plugin_shell.h"
#include "shell/dialog_guard.h"

/* The platform's own titles of its dialogs, which a refusal names. */
static const char colorDialogTitle[] = "Color";
static const char fontDialogTitle[] = "Font";

static COLORREF customColors[CUSTOM_COLOR_COUNT]; /* the one array every colour dialog shares */
static bool customColorsCollected;

static void chooseSlotColor(int colorSlot)
{
    const ElementStyle* element = editorState.selected;
    if (element == NULL)
        return;
    if (!beginDialog(colorDialogTitle)) {
        carryOut(refusedForOpenDialog());
        return;
    }
    if (!customColorsCollected) {
        collectStyleColors(customColors);
        customColorsCollected = true;
    }
    CHOOSECOLORA dialog;
    memset(&dialog, 0, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = shell.previewWindow;
    dialog.rgbResult = slotColor(element, colorSlot);
    dialog.lpCustColors = customColors;
    dialog.Flags = CC_FULLOPEN | CC_RGBINIT;
    bool chosen = ChooseColorA(&dialog) != 0;
    endDialog();
    if (chosen)
        carryOut(applyChosenColor(colorSlot, dialog.rgbResult));
}

void chooseColor1(void) { chooseSlotColor(COLOR_SLOT_1); }
void chooseColor2(void) { chooseSlotColor(COLOR_SLOT_2); }
void chooseColor3(void) { chooseSlotColor(COLOR_SLOT_3); }
void chooseColor4(void) { chooseSlotColor(COLOR_SLOT_4); }

void forgetCustomColors(void)
{
    customColorsCollected = false;
}

static LONG dialogStartHeight; /* the lfHeight the open font dialog made of the label's */

/* The dialog shows sizes in points: what it makes of the label's pixel
 * height is learnt from the dialog itself, once it is set up. */
static UINT_PTR CALLBACK noteStartHeight(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        LOGFONTA shown;
        memset(&shown, 0, sizeof shown);
        SendMessageA(dialog, WM_CHOOSEFONT_GETLOGFONT, 0, (LPARAM)&shown);
        dialogStartHeight = shown.lfHeight;
    }
    return 0; /* the dialog's own handling goes on */
}

void chooseLabelFont(void)
{
    if (!beginDialog(fontDialogTitle)) {
        carryOut(refusedForOpenDialog());
        return;
    }
    LOGFONTA font = labelLogFont();
    CHOOSEFONTA dialog;
    memset(&dialog, 0, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = shell.previewWindow;
    dialog.lpLogFont = &font;
    dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK;
    dialog.lpfnHook = noteStartHeight;
    dialogStartHeight = 0;
    bool chosen = ChooseFontA(&dialog) != 0;
    endDialog();
    if (chosen)
        carryOut(applyChosenFont(&font, dialogStartHeight));
}
