/* Answering "#32770" dialogs from the thread that opened them, through a
 * watch of activations that other answerers (the tests' of input boxes) share. */
#include "host_answers.h"

#include <windows.h>
#include <colordlg.h>
#include <commdlg.h>
#include <dlgs.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "host_color.h"

enum {
    MSG_WINDOW_UP = WM_APP + 11, /* wParam: a watched window just activated; lParam: its HostWindowUp */
    TEXT_CONTROL_ID = 0xFFFF,    /* a message box's text */
    FILE_NAME_COMBO_ID = 0x47C,  /* cmb13: the Explorer dialog's file name field */
    FILE_NAME_EDIT_ID = 0x480,   /* edt1: the older dialog's */
    TYPED_DIALOG_TIMER = 1,      /* looks whether the file dialog typed into is still open */
    TYPED_DIALOG_LOOK_MS = 200
};

static const char DIALOG_CLASS[] = "#32770";
static const char WATCHER_CLASS[] = "StandInHostActivationWatcher";
static const char ANSWERED_MARK[] = "StandInHostAnswered"; /* window property of a dialog answered */
static const char REFUSED_MARK[] = "StandInHostRefused";   /* of a file dialog that did not take its path */

struct ActivationWatch {
    std::string className;
    HostWindowUp up;
};

static std::vector<ActivationWatch> watches;
static HHOOK hook;      /* this thread's CBT hook, while anything is watched */
static HWND noteWindow; /* receives MSG_WINDOW_UP */
static HostAnswerPlan plan;
static std::vector<HostAnsweredBox> answered;
static HWND typedDialog;           /* the file dialog the plan's path was typed into, while it is open */
static std::string typedComplaint; /* the text of a box it showed since, saying why it did not take it */

struct ButtonWord {
    int id;
    const char* word;
};

static const ButtonWord buttonWords[] = {
    {IDYES, "yes"},
    {IDNO, "no"},
    {IDCANCEL, "cancel"},
    {IDOK, "ok"},
};

int hostAnswerButton(const char* word)
{
    for (const ButtonWord& row : buttonWords)
        if (word && strcmp(word, row.word) == 0)
            return row.id;
    return 0;
}

static const char* buttonWord(int id)
{
    for (const ButtonWord& row : buttonWords)
        if (row.id == id)
            return row.word;
    return "?";
}

/* --- the answers as they are written --- */

static const char BOLD_WORD[] = "Bold";

enum { FONT_SIZE_MAX = 999 };

static bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/* The forms the plugin's colour commands take: six hex digits on their
 * own, then whatever the host's colour reader reads. */
bool hostReadColorAnswer(const char* text, COLORREF* color)
{
    if (text == NULL)
        return false;
    bool bareHex = strlen(text) == 6;
    for (int i = 0; bareHex && i < 6; i++)
        bareHex = isHexDigit(text[i]);
    if (!bareHex)
        return hostParseColorText(text, color);
    unsigned long rgb = strtoul(text, NULL, 16);
    *color = RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
    return true;
}

/* A whole number of 1 to FONT_SIZE_MAX, digits only. */
static bool readFontSize(const std::string& text, int* size)
{
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *size = atoi(text.c_str());
    return *size >= 1 && *size <= FONT_SIZE_MAX;
}

bool hostReadFontAnswer(const char* text, HostFontAnswer* font)
{
    if (text == NULL)
        return false;
    std::string whole = text;
    size_t afterFace = whole.find('/');
    if (afterFace == std::string::npos || afterFace == 0)
        return false;
    size_t afterSize = whole.find('/', afterFace + 1);
    std::string size = whole.substr(afterFace + 1, afterSize == std::string::npos ? std::string::npos
                                                                                  : afterSize - afterFace - 1);
    HostFontAnswer read = {whole.substr(0, afterFace), 0, afterSize != std::string::npos};
    if (!readFontSize(size, &read.size))
        return false;
    if (read.bold && whole.substr(afterSize + 1) != BOLD_WORD)
        return false;
    *font = read;
    return true;
}

std::string hostColorAnswerText(COLORREF color)
{
    char text[8];
    snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

std::string hostFontAnswerText(const HostFontAnswer& font)
{
    return font.face + "/" + std::to_string(font.size) + (font.bold ? std::string("/") + BOLD_WORD : "");
}

/* --- reading a dialog --- */

/* A message box's text may be long: a plugin's report of many lines. */
static std::string windowText(HWND window)
{
    char text[16384] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

/* Line breaks as the two characters \n, so that a box is one printed line. */
static std::string oneLine(const std::string& text)
{
    std::string line;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\r' || text[i] == '\n')
            line += "\\n";
        else
            line += text[i];
    }
    return line;
}

static HWND fileNameField(HWND dialog)
{
    HWND field = GetDlgItem(dialog, FILE_NAME_COMBO_ID);
    return field ? field : GetDlgItem(dialog, FILE_NAME_EDIT_ID);
}

static bool isColorDialog(HWND dialog)
{
    return GetDlgItem(dialog, COLOR_RED) && GetDlgItem(dialog, COLOR_GREEN) && GetDlgItem(dialog, COLOR_BLUE);
}

static bool isFontDialog(HWND dialog)
{
    return GetDlgItem(dialog, cmb1) && GetDlgItem(dialog, cmb2) && GetDlgItem(dialog, cmb3);
}

/* The colour the fields show, "" when one of them holds no number of 0 to 255. */
static std::string shownColor(HWND dialog)
{
    const int fields[] = {COLOR_RED, COLOR_GREEN, COLOR_BLUE};
    int channels[3];
    for (int i = 0; i < 3; i++) {
        std::string text = windowText(GetDlgItem(dialog, fields[i]));
        if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
            return "";
        channels[i] = atoi(text.c_str());
        if (channels[i] > 255)
            return "";
    }
    return hostColorAnswerText(RGB(channels[0], channels[1], channels[2]));
}

/* Face, size and weight as the dialog's controls show them. */
static std::string shownFont(HWND dialog)
{
    HWND styles = GetDlgItem(dialog, cmb2);
    LRESULT style = SendMessageA(styles, CB_GETCURSEL, 0, 0);
    bool bold = style >= 0 && LOWORD(SendMessageA(styles, CB_GETITEMDATA, style, 0)) >= FW_SEMIBOLD;
    return windowText(GetDlgItem(dialog, cmb1)) + "/" + windowText(GetDlgItem(dialog, cmb3)) +
           (bold ? std::string("/") + BOLD_WORD : "");
}

static HostAnsweredBox readDialog(HWND dialog)
{
    HostAnsweredBox box = {};
    box.caption = windowText(dialog);
    box.owner = GetWindow(dialog, GW_OWNER);
    HWND text = GetDlgItem(dialog, TEXT_CONTROL_ID);
    box.messageBox = text != NULL;
    if (text)
        box.text = windowText(text);
    box.fileDialog = text == NULL && fileNameField(dialog) != NULL;
    box.colorDialog = text == NULL && !box.fileDialog && isColorDialog(dialog);
    box.fontDialog = text == NULL && !box.fileDialog && !box.colorDialog && isFontDialog(dialog);
    /* Its own style: the dialog itself may not be shown yet. */
    box.fullOpen = box.colorDialog && (GetWindowLongA(GetDlgItem(dialog, COLOR_RED), GWL_STYLE) & WS_VISIBLE);
    if (box.colorDialog)
        box.shown = shownColor(dialog);
    else if (box.fontDialog)
        box.shown = shownFont(dialog);
    box.hasOk = GetDlgItem(dialog, IDOK) != NULL;
    box.hasCancel = GetDlgItem(dialog, IDCANCEL) != NULL;
    box.hasYesNo = GetDlgItem(dialog, IDYES) != NULL && GetDlgItem(dialog, IDNO) != NULL;
    return box;
}

/* The button nearest to the one asked for that the box has. */
static int nearestButton(HWND dialog, int asked)
{
    static const int affirmative[] = {IDYES, IDOK};
    static const int negative[] = {IDNO, IDCANCEL, IDOK};
    static const int cancelling[] = {IDCANCEL, IDNO, IDOK};
    const int* order = asked == IDNO ? negative : asked == IDCANCEL ? cancelling : affirmative;
    size_t count = asked == IDNO || asked == IDCANCEL ? 3 : 2;
    for (size_t i = 0; i < count; i++)
        if (GetDlgItem(dialog, order[i]))
            return order[i];
    return IDCANCEL; /* none of these buttons: closing is the safe answer */
}

/* --- answering --- */

static void press(HWND dialog, int id)
{
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
}

static void record(HostAnsweredBox box, const std::string& answer, const std::string& note)
{
    box.answer = answer;
    answered.push_back(box);
    if (!plan.print)
        return;
    if (!box.messageBox)
        printf("dialog: %s -> %s%s\n", oneLine(box.caption).c_str(), answer.c_str(), note.c_str());
    else
        printf("box: %s: %s -> %s%s\n", oneLine(box.caption).c_str(), oneLine(box.text).c_str(), answer.c_str(),
               note.c_str());
    fflush(stdout);
}

/* Every answer alike: the mark tells a dialog that activates again from a
 * new one, and the record comes before the press that closes the dialog. */
static void giveAnswerWithNote(HWND dialog, const HostAnsweredBox& box, int id, const std::string& answer,
                               const std::string& note)
{
    SetPropA(dialog, ANSWERED_MARK, (HANDLE)1);
    record(box, answer, note);
    press(dialog, id);
}

static void giveAnswer(HWND dialog, const HostAnsweredBox& box, int id, const std::string& answer, bool byDefault)
{
    giveAnswerWithNote(dialog, box, id, answer, byDefault ? plan.note : "");
}

static void answerMessageBox(HWND dialog, const HostAnsweredBox& box)
{
    if (plan.boxButton == 0)
        return;
    int id = nearestButton(dialog, plan.boxButton);
    giveAnswer(dialog, box, id, buttonWord(id), plan.boxButtonByDefault);
}

/* Why the dialog typed into did not take the path: what its box said, or
 * that it stayed open (as it does for a folder, which it opens instead). */
static std::string typedRefusal(void)
{
    if (!typedComplaint.empty())
        return typedComplaint;
    DWORD attributes = GetFileAttributesA(plan.path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return "it is a folder, which the dialog opened instead";
    return "the dialog stayed open";
}

/* The dialog did not take the path typed into it: it is cancelled, once,
 * and the answer is recorded as a refusal. */
static void refuseTypedDialog(HWND dialog, HostAnsweredBox box)
{
    if (GetPropA(dialog, REFUSED_MARK))
        return;
    SetPropA(dialog, REFUSED_MARK, (HANDLE)1);
    box.refused = true;
    box.text = typedRefusal();
    giveAnswerWithNote(dialog, box, IDCANCEL, "cancel", " (it did not take " + plan.path + ": " + box.text + ")");
}

/* A while after OK: a dialog that took the path is gone; one still open,
 * with no box of its own up, did not take it. */
static void lookAtTypedDialog(void)
{
    if (typedDialog == NULL || !IsWindow(typedDialog)) {
        KillTimer(noteWindow, TYPED_DIALOG_TIMER);
        typedDialog = NULL;
        return;
    }
    if (IsWindowEnabled(typedDialog))
        refuseTypedDialog(typedDialog, readDialog(typedDialog));
}

static void answerFileDialog(HWND dialog, const HostAnsweredBox& box)
{
    if (plan.fileDialog == HOST_LEAVE_FILE_DIALOG)
        return;
    bool seenBefore = GetPropA(dialog, ANSWERED_MARK) != NULL;
    if (seenBefore && dialog == typedDialog) {
        refuseTypedDialog(dialog, box); /* up again after a box of its own */
        return;
    }
    if (plan.fileDialog == HOST_CANCEL_FILE_DIALOG || seenBefore) {
        giveAnswer(dialog, box, IDCANCEL, "cancel", plan.fileDialogByDefault && !seenBefore);
        return;
    }
    SetWindowTextA(fileNameField(dialog), plan.path.c_str());
    typedDialog = dialog;
    typedComplaint.clear();
    SetTimer(noteWindow, TYPED_DIALOG_TIMER, TYPED_DIALOG_LOOK_MS, NULL);
    giveAnswer(dialog, box, IDOK, plan.path, plan.fileDialogByDefault);
}

/* Keys as a user types them into a field: each character goes in after
 * those typed before it, over whatever the control completed them with. */
static void typeInto(HWND field, const std::string& text)
{
    SendMessageA(field, EM_SETSEL, 0, -1);
    for (size_t i = 0; i < text.size(); i++) {
        SendMessageA(field, EM_SETSEL, (WPARAM)i, -1);
        SendMessageA(field, WM_CHAR, (WPARAM)(unsigned char)text[i], 1);
    }
}

/* The field of an editable combo box of the dialog. */
static HWND comboField(HWND dialog, int id)
{
    return FindWindowExA(GetDlgItem(dialog, id), NULL, "Edit", NULL);
}

/* The plan's colour typed into the three fields; true when they show it. */
static bool giveColor(HWND dialog)
{
    const int fields[] = {COLOR_RED, COLOR_GREEN, COLOR_BLUE};
    const int channels[] = {GetRValue(plan.color), GetGValue(plan.color), GetBValue(plan.color)};
    bool taken = true;
    for (int i = 0; i < 3; i++) {
        std::string typed = std::to_string(channels[i]);
        typeInto(GetDlgItem(dialog, fields[i]), typed);
        taken = taken && windowText(GetDlgItem(dialog, fields[i])) == typed;
    }
    return taken;
}

/* The entry of the style list of that weight, upright; -1 when it has none.
 * The entries carry their weight, and italic in the high word. */
static int styleEntry(HWND styles, int weight)
{
    int count = (int)SendMessageA(styles, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++)
        if (SendMessageA(styles, CB_GETITEMDATA, i, 0) == (LRESULT)weight)
            return i;
    return -1;
}

/* The entry picked as a click in the list picks it: the dialog hears of it. */
static void pickEntry(HWND dialog, int id, int entry)
{
    HWND list = GetDlgItem(dialog, id);
    SendMessageA(list, CB_SETCURSEL, (WPARAM)entry, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)list);
}

/* The plan's font, the face first: a face of its own fills the style list
 * anew. True when the controls show what was given. */
static bool giveFont(HWND dialog)
{
    const HostFontAnswer& font = plan.font;
    typeInto(comboField(dialog, cmb1), font.face);
    HWND faces = GetDlgItem(dialog, cmb1);
    int face = (int)SendMessageA(faces, CB_GETCURSEL, 0, 0);
    char listed[LF_FACESIZE + 1] = "";
    if (face < 0 || SendMessageA(faces, CB_GETLBTEXTLEN, face, 0) >= (LRESULT)sizeof listed)
        return false;
    SendMessageA(faces, CB_GETLBTEXT, face, (LPARAM)listed);
    int style = styleEntry(GetDlgItem(dialog, cmb2), font.bold ? FW_BOLD : FW_NORMAL);
    if (lstrcmpiA(listed, font.face.c_str()) != 0 || style < 0)
        return false;
    pickEntry(dialog, cmb2, style);
    std::string size = std::to_string(font.size);
    typeInto(comboField(dialog, cmb3), size);
    return windowText(GetDlgItem(dialog, cmb3)) == size;
}

/* A colour or font dialog: left, cancelled, or given the plan's answer and
 * OK pressed once its controls show it (cancelled, with a note, when they
 * do not). */
static void answerChooser(HWND dialog, const HostAnsweredBox& box, HostChooserAnswer answer, bool byDefault,
                          bool (*give)(HWND dialog), const std::string& answerText)
{
    if (answer == HOST_LEAVE_CHOOSER)
        return;
    if (answer == HOST_CANCEL_CHOOSER)
        giveAnswer(dialog, box, IDCANCEL, "cancel", byDefault);
    else if (!give(dialog))
        giveAnswerWithNote(dialog, box, IDCANCEL, "cancel", " (the dialog did not take " + answerText + ")");
    else
        giveAnswer(dialog, box, IDOK, answerText, byDefault);
}

static void answerDialog(HWND dialog)
{
    if (!IsWindow(dialog))
        return;
    HostAnsweredBox box = readDialog(dialog);
    if (box.fileDialog) {
        answerFileDialog(dialog, box);
        return;
    }
    if (GetPropA(dialog, ANSWERED_MARK))
        return;
    if (box.messageBox && typedDialog != NULL && box.owner == typedDialog)
        typedComplaint = oneLine(box.text);
    if (box.messageBox)
        answerMessageBox(dialog, box);
    else if (box.colorDialog)
        answerChooser(dialog, box, plan.colorDialog, plan.colorDialogByDefault, giveColor,
                      hostColorAnswerText(plan.color));
    else if (box.fontDialog)
        answerChooser(dialog, box, plan.fontDialog, plan.fontDialogByDefault, giveFont, hostFontAnswerText(plan.font));
    else if (plan.boxButton != 0 || plan.fileDialog != HOST_LEAVE_FILE_DIALOG)
        giveAnswer(dialog, box, IDCANCEL, "cancel", true); /* nothing can ask for another answer */
}

/* --- watching activations --- */

static const ActivationWatch* watchOf(HostWindowUp up)
{
    for (const ActivationWatch& watch : watches)
        if (watch.up == up)
            return &watch;
    return NULL;
}

static LRESULT CALLBACK noteWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == TYPED_DIALOG_TIMER) {
        lookAtTypedDialog();
        return 0;
    }
    if (message != MSG_WINDOW_UP)
        return DefWindowProcA(window, message, wParam, lParam);
    HostWindowUp up = (HostWindowUp)lParam;
    if (watchOf(up) != NULL) /* not stopped since the note was posted */
        up((HWND)wParam);
    return 0;
}

static LRESULT CALLBACK watchActivations(int code, WPARAM wParam, LPARAM lParam)
{
    char className[64] = "";
    if (code == HCBT_ACTIVATE && GetClassNameA((HWND)wParam, className, sizeof className))
        for (const ActivationWatch& watch : watches)
            if (watch.className == className)
                PostMessageA(noteWindow, MSG_WINDOW_UP, wParam, (LPARAM)watch.up);
    return CallNextHookEx(NULL, code, wParam, lParam);
}

void hostWatchActivations(const char* className, HostWindowUp up)
{
    hostStopWatchingActivations(up);
    if (watches.empty()) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = noteWindowProc;
        windowClass.hInstance = GetModuleHandleA(NULL);
        windowClass.lpszClassName = WATCHER_CLASS;
        RegisterClassA(&windowClass); /* fails harmlessly when already registered */
        noteWindow = CreateWindowExA(0, WATCHER_CLASS, "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, windowClass.hInstance,
                                     NULL);
        hook = SetWindowsHookExA(WH_CBT, watchActivations, NULL, GetCurrentThreadId());
    }
    watches.push_back(ActivationWatch{className ? className : "", up});
}

void hostStopWatchingActivations(HostWindowUp up)
{
    const ActivationWatch* watch = watchOf(up);
    if (watch == NULL)
        return;
    watches.erase(watches.begin() + (watch - watches.data()));
    if (!watches.empty())
        return;
    if (hook)
        UnhookWindowsHookEx(hook);
    if (noteWindow)
        DestroyWindow(noteWindow);
    hook = NULL;
    noteWindow = NULL;
}

/* --- the answers' watch --- */

void hostStartAnswering(const HostAnswerPlan& newPlan)
{
    plan = newPlan;
    answered.clear();
    typedDialog = NULL;
    typedComplaint.clear();
    hostWatchActivations(DIALOG_CLASS, answerDialog);
}

void hostStopAnswering(void)
{
    hostStopWatchingActivations(answerDialog);
}

const std::vector<HostAnsweredBox>& hostAnsweredBoxes(void)
{
    return answered;
}
