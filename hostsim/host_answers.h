/* Answers to the modal boxes a plugin opens, given on the host's thread so
 * that a run without a user neither hangs nor needs one: the message boxes
 * (MessageBoxA: questions and notices) and the common open-file dialog
 * (GetOpenFileNameA), both "#32770" dialogs.
 *
 * A thread-local CBT hook sees each dialog activated and posts a note to a
 * small window of the answerer's; when the dialog's own modal loop delivers
 * it, the dialog is fully up, and it is read and answered:
 *   - a message box (a dialog with the text control 0xFFFF) gets the button
 *     the plan names, as near as the box has it: yes and ok press Yes, else
 *     OK; no presses No, else Cancel, else OK; cancel presses Cancel, else No,
 *     else OK. A box with OK only is thus always closed with OK;
 *   - the open-file dialog (a dialog with the file name field, cmb13 or edt1)
 *     gets the plan's path typed into its file name field and OK pressed, or
 *     is cancelled. When it does not take the path typed (it comes up again
 *     after saying why in a box of its own, or stays open, as it does for a
 *     folder, which it opens instead of taking), it is cancelled, and the
 *     answer is recorded as a refusal (HostAnsweredBox::refused) with the
 *     reason: what its box said, or that it stayed open;
 *   - the colour dialog (ChooseColorA: the fields COLOR_RED, COLOR_GREEN and
 *     COLOR_BLUE) gets the plan's red, green and blue typed into those
 *     fields as decimal numbers and OK pressed, or is cancelled;
 *   - the font dialog (ChooseFontA: the face list cmb1 and the size field
 *     cmb3) gets the plan's face typed into its face field, the plan's
 *     weight picked in its style list (cmb2) and the size typed into its
 *     size field, and OK pressed; or it is cancelled.
 *     A colour or font dialog whose controls do not show what was typed (a
 *     face it does not list, a number it did not take) is cancelled, with
 *     a note that says so;
 *   - any other dialog is cancelled.
 * A dialog is answered once; activated again it is left alone (except the
 * open-file dialog, above). With nothing to answer, the plan leaves a kind
 * of dialog to the user.
 *
 * Printed lines (stdout, when the plan says so), one per answer:
 *   "box: CAPTION: TEXT -> yes"      the button pressed: yes, no, cancel, ok
 *   "dialog: CAPTION -> PATH"        the path typed into the open-file dialog
 *   "dialog: CAPTION -> #rrggbb"     the colour typed into the colour dialog
 *   "dialog: CAPTION -> FACE/SIZE"   the font given to the font dialog, with
 *                                    "/Bold" after it when it was bold
 *   "dialog: CAPTION -> cancel"
 * followed by the plan's note when that answer was not asked for, or by
 * " (it did not take PATH: WHY)" for a refusal. Line breaks of the text are
 * shown as "\n".
 */
#ifndef HOSTSIM_HOST_ANSWERS_H
#define HOSTSIM_HOST_ANSWERS_H

#include <windows.h>

#include <string>
#include <vector>

enum HostFileDialogAnswer {
    HOST_LEAVE_FILE_DIALOG,  /* to the user */
    HOST_CANCEL_FILE_DIALOG,
    HOST_TYPE_FILE_PATH      /* type HostAnswerPlan::path and press OK */
};

/* The colour and font dialogs; a plan that says nothing of them cancels them. */
enum HostChooserAnswer {
    HOST_CANCEL_CHOOSER,
    HOST_LEAVE_CHOOSER, /* to the user */
    HOST_GIVE_CHOOSER   /* type the plan's colour or font and press OK */
};

/* A font as the font dialog is given it: what a user types and picks. */
struct HostFontAnswer {
    std::string face; /* typed into the face field */
    int size;         /* typed into the size field: points, 1 to 999 */
    bool bold;        /* Bold picked in the style list, else Regular */
};

struct HostAnswerPlan {
    int boxButton;              /* IDYES, IDNO, IDCANCEL or IDOK; 0 leaves message boxes to the user */
    bool boxButtonByDefault;    /* nobody asked for boxButton: printed lines carry the note */
    HostFileDialogAnswer fileDialog;
    bool fileDialogByDefault;   /* nobody asked for that answer either */
    std::string path;           /* for HOST_TYPE_FILE_PATH */
    HostChooserAnswer colorDialog;
    bool colorDialogByDefault;
    COLORREF color;             /* for HOST_GIVE_CHOOSER */
    HostChooserAnswer fontDialog;
    bool fontDialogByDefault;
    HostFontAnswer font;        /* for HOST_GIVE_CHOOSER */
    bool print;                 /* one line on stdout per answer */
    std::string note;           /* after an answer given by default, e.g. " (by default)" */
};

/* What an answered dialog showed and what it was given. */
struct HostAnsweredBox {
    std::string caption;
    std::string text;    /* a message box's text; why a refused file dialog did not take its path; "" else */
    bool messageBox;     /* a message box (it has the text control) */
    bool fileDialog;     /* the open-file dialog */
    bool colorDialog;    /* the colour dialog */
    bool fontDialog;     /* the font dialog */
    bool refused;        /* a file dialog that did not take the path typed; text says why */
    bool fullOpen;       /* a colour dialog showing its fields for custom colours */
    HWND owner;          /* the window it belongs to, NULL for none */
    std::string shown;   /* what a colour or font dialog showed when it came up, as its
                            answer is written: "#rrggbb", "FACE/SIZE[/Bold]" */
    bool hasOk;          /* buttons it has */
    bool hasCancel;
    bool hasYesNo;
    std::string answer;  /* "yes", "no", "cancel", "ok", the path, colour or font typed */
};

/* Answers every dialog this thread opens from now on as the plan says; a
 * plan given before is replaced and the record of answers emptied. */
void hostStartAnswering(const HostAnswerPlan& plan);

/* Stops answering; the record stays until the next start. */
void hostStopAnswering(void);

/* The dialogs answered since hostStartAnswering, in order. */
const std::vector<HostAnsweredBox>& hostAnsweredBoxes(void);

/* "yes", "no", "cancel", "ok" as the button id (IDYES...); 0 for anything
 * else. */
int hostAnswerButton(const char* word);

/* The answers to the colour and font dialogs as they are written (on the
 * command line): a colour in any form the plugin's colour commands take
 * ("#rrggbb", "rrggbb", "0xrrggbb", "#rgb" in either case, a colour name,
 * "rgb:r/g/b": host_color.h), and "FACE/SIZE" or "FACE/SIZE/Bold" with a
 * face that is not empty and a size of 1 to 999. False for anything else. */
bool hostReadColorAnswer(const char* text, COLORREF* color);
bool hostReadFontAnswer(const char* text, HostFontAnswer* font);

/* How they are printed: "#rrggbb" in lower case, "FACE/SIZE[/Bold]". */
std::string hostColorAnswerText(COLORREF color);
std::string hostFontAnswerText(const HostFontAnswer& font);

/* The mechanism of the answers, for any window a modal loop runs: calls
 * up(window) each time a window of the class activates on this thread, once
 * it is fully up. A thread-local CBT hook notes the activation to a hidden
 * window, and the thread's own message loop (the modal one) delivers the
 * note. One watch per function: watching with it again replaces its class. */
typedef void (*HostWindowUp)(HWND window);
void hostWatchActivations(const char* className, HostWindowUp up);
void hostStopWatchingActivations(HostWindowUp up);

#endif
