/* Answering "#32770" dialogs from the thread that opened them, through a
 * watch of activations that other answerers (the tests' of input boxes) share. */
#include "host_answers.h"

#include <windows.h>

#include <stdio.h>
#include <string.h>

enum {
    MSG_WINDOW_UP = WM_APP + 11, /* wParam: a watched window just activated; lParam: its HostWindowUp */
    TEXT_CONTROL_ID = 0xFFFF,    /* a message box's text */
    FILE_NAME_COMBO_ID = 0x47C,  /* cmb13: the Explorer dialog's file name field */
    FILE_NAME_EDIT_ID = 0x480    /* edt1: the older dialog's */
};

static const char DIALOG_CLASS[] = "#32770";
static const char WATCHER_CLASS[] = "StandInHostActivationWatcher";
static const char ANSWERED_MARK[] = "StandInHostAnswered"; /* window property of a dialog answered */

struct ActivationWatch {
    std::string className;
    HostWindowUp up;
};

static std::vector<ActivationWatch> watches;
static HHOOK hook;      /* this thread's CBT hook, while anything is watched */
static HWND noteWindow; /* receives MSG_WINDOW_UP */
static HostAnswerPlan plan;
static std::vector<HostAnsweredBox> answered;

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

static HostAnsweredBox readDialog(HWND dialog)
{
    HostAnsweredBox box = {};
    box.caption = windowText(dialog);
    HWND text = GetDlgItem(dialog, TEXT_CONTROL_ID);
    box.messageBox = text != NULL;
    if (text)
        box.text = windowText(text);
    box.fileDialog = text == NULL && fileNameField(dialog) != NULL;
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

static void record(HostAnsweredBox box, const std::string& answer, bool byDefault)
{
    box.answer = answer;
    answered.push_back(box);
    if (!plan.print)
        return;
    if (!box.messageBox)
        printf("dialog: %s -> %s%s\n", oneLine(box.caption).c_str(), answer.c_str(), byDefault ? plan.note.c_str() : "");
    else
        printf("box: %s: %s -> %s%s\n", oneLine(box.caption).c_str(), oneLine(box.text).c_str(), answer.c_str(),
               byDefault ? plan.note.c_str() : "");
    fflush(stdout);
}

/* Every answer alike: the mark tells a dialog that activates again from a
 * new one, and the record comes before the press that closes the dialog. */
static void giveAnswer(HWND dialog, const HostAnsweredBox& box, int id, const std::string& answer, bool byDefault)
{
    SetPropA(dialog, ANSWERED_MARK, (HANDLE)1);
    record(box, answer, byDefault);
    press(dialog, id);
}

static void answerMessageBox(HWND dialog, const HostAnsweredBox& box)
{
    if (plan.boxButton == 0)
        return;
    int id = nearestButton(dialog, plan.boxButton);
    giveAnswer(dialog, box, id, buttonWord(id), plan.boxButtonByDefault);
}

static void answerFileDialog(HWND dialog, const HostAnsweredBox& box)
{
    if (plan.fileDialog == HOST_LEAVE_FILE_DIALOG)
        return;
    bool seenBefore = GetPropA(dialog, ANSWERED_MARK) != NULL;
    if (plan.fileDialog == HOST_CANCEL_FILE_DIALOG || seenBefore) {
        giveAnswer(dialog, box, IDCANCEL, "cancel", plan.fileDialogByDefault && !seenBefore);
        return;
    }
    SetWindowTextA(fileNameField(dialog), plan.path.c_str());
    giveAnswer(dialog, box, IDOK, plan.path, plan.fileDialogByDefault);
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
    if (box.messageBox)
        answerMessageBox(dialog, box);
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
