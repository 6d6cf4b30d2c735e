/* Answers the modal boxes and open-file dialogs that the code under test
 * opens on the test's own thread, as a user would, and remembers what they
 * showed. A thread-local CBT hook sees each "#32770" dialog activated and
 * posts a note to a window of ours; the note comes back through the
 * dialog's own modal loop once the dialog is fully up (its stacking order
 * set, its controls filled). Then what it shows is read and it is answered:
 * a message box with the chosen button, an open-file dialog with the file
 * name typed in and OK, or Cancel. */
#ifndef TESTS_MODAL_ANSWERS_H
#define TESTS_MODAL_ANSWERS_H

#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_windows.h"

struct MessageBoxRecord {
    std::string caption;
    std::string text;
    bool hasOk;       /* buttons present */
    bool hasYesNo;
    bool hasIcon;     /* an icon shown beside the text */
    bool owned;       /* has an owner window */
};

struct FileDialogRecord {
    std::string title;
    std::string folder;                 /* the folder it opened in, as CDM_GETFOLDERPATH says */
    std::vector<std::string> fileTypes; /* the filter names, in order */
    int selectedType;                   /* index of the selected one */
};

namespace modal_answers {

inline HHOOK hook;
inline int messageBoxButton = IDOK;
inline bool answerFileDialogs;
inline std::string fileName; /* typed into the file dialog; "" answers Cancel */
inline std::vector<MessageBoxRecord> boxes;
inline std::vector<FileDialogRecord> fileDialogs;
inline HWND noteWindow;
inline std::vector<HWND> notedDialogs; /* up and noted, not yet destroyed */

enum { NOTE_MESSAGE_BOX_UP = WM_APP + 1, NOTE_FILE_DIALOG_UP };

inline bool isFileDialog(HWND dialog)
{
    return GetDlgItem(dialog, cmb1) != NULL; /* the file type list */
}

inline bool hasIconChild(HWND dialog)
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[32] = "";
        GetClassNameA(child, className, sizeof className);
        if (_stricmp(className, "Static") == 0 && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
            SendMessageA(child, STM_GETICON, 0, 0) != 0)
            return true;
    }
    return false;
}

inline std::string windowTitle(HWND window)
{
    char text[4096] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

inline void answerMessageBox(HWND dialog)
{
    MessageBoxRecord record;
    record.caption = windowTitle(dialog);
    char text[4096] = "";
    GetDlgItemTextA(dialog, 0xFFFF, text, sizeof text);
    record.text = text;
    record.hasOk = GetDlgItem(dialog, IDOK) != NULL;
    record.hasYesNo = GetDlgItem(dialog, IDYES) != NULL && GetDlgItem(dialog, IDNO) != NULL;
    record.hasIcon = hasIconChild(dialog);
    record.owned = GetWindow(dialog, GW_OWNER) != NULL;
    boxes.push_back(record);
    PostMessageA(dialog, WM_COMMAND, messageBoxButton, 0);
}

inline void clickButton(HWND dialog, int id)
{
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
}

inline void answerFileDialog(HWND dialog)
{
    FileDialogRecord record;
    record.title = windowTitle(dialog);
    char text[4096] = "";
    SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof text, (LPARAM)text);
    record.folder = text;
    HWND types = GetDlgItem(dialog, cmb1);
    int count = (int)SendMessageA(types, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
        text[0] = '\0';
        SendMessageA(types, CB_GETLBTEXT, i, (LPARAM)text);
        record.fileTypes.push_back(text);
    }
    record.selectedType = (int)SendMessageA(types, CB_GETCURSEL, 0, 0);
    fileDialogs.push_back(record);
    if (fileName.empty()) {
        clickButton(dialog, IDCANCEL);
        return;
    }
    /* The explorer dialog types its file name into a combo box, the old one into an edit field. */
    int field = GetDlgItem(dialog, cmb13) ? cmb13 : edt1;
    SetDlgItemTextA(dialog, field, fileName.c_str());
    clickButton(dialog, IDOK);
}

inline LRESULT CALLBACK noteProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    /* A note can outlive its dialog (answered already, then closed). */
    if (message == NOTE_MESSAGE_BOX_UP) {
        if (IsWindow((HWND)wParam))
            answerMessageBox((HWND)wParam);
        return 0;
    }
    if (message == NOTE_FILE_DIALOG_UP) {
        if (IsWindow((HWND)wParam))
            answerFileDialog((HWND)wParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

inline bool noted(HWND dialog)
{
    return std::find(notedDialogs.begin(), notedDialogs.end(), dialog) != notedDialogs.end();
}

/* A dialog is activated again when another program's window took the
 * foreground meanwhile; it is noted, and answered, once. */
inline LRESULT CALLBACK onDialog(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_DESTROYWND)
        notedDialogs.erase(std::remove(notedDialogs.begin(), notedDialogs.end(), (HWND)wParam), notedDialogs.end());
    if (code == HCBT_ACTIVATE && !noted((HWND)wParam)) {
        HWND dialog = (HWND)wParam;
        char className[64] = "";
        GetClassNameA(dialog, className, sizeof className);
        if (strcmp(className, "#32770") == 0) {
            notedDialogs.push_back(dialog);
            if (!isFileDialog(dialog))
                PostMessageA(noteWindow, NOTE_MESSAGE_BOX_UP, (WPARAM)dialog, 0);
            else if (answerFileDialogs)
                PostMessageA(noteWindow, NOTE_FILE_DIALOG_UP, (WPARAM)dialog, 0);
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

inline void startHook(void)
{
    if (noteWindow == NULL)
        noteWindow = createMessageWindow("VantiglazeModalAnswerNotes", noteProc);
    if (hook == NULL)
        hook = SetWindowsHookExA(WH_CBT, onDialog, NULL, GetCurrentThreadId());
}

} // namespace modal_answers

/* Answers the next message boxes of this thread with the button `answer`
 * (IDOK, IDYES, IDNO ...), remembering their captions and texts. */
inline void startAnsweringMessageBoxes(int answer)
{
    modal_answers::boxes.clear();
    modal_answers::messageBoxButton = answer;
    modal_answers::startHook();
}

/* Answers the next open-file dialogs of this thread: fileName typed in and
 * OK, or Cancel for "". Message boxes are answered as set above (IDOK until
 * startAnsweringMessageBoxes says otherwise). */
inline void startAnsweringFileDialogs(const std::string& fileName)
{
    modal_answers::fileDialogs.clear();
    modal_answers::fileName = fileName;
    modal_answers::answerFileDialogs = true;
    modal_answers::startHook();
}

/* Stops answering boxes and dialogs; what was seen stays readable. */
inline void stopAnsweringMessageBoxes(void)
{
    if (modal_answers::hook)
        UnhookWindowsHookEx(modal_answers::hook);
    modal_answers::hook = NULL;
    modal_answers::notedDialogs.clear();
    modal_answers::answerFileDialogs = false;
    modal_answers::messageBoxButton = IDOK;
}

inline const std::vector<MessageBoxRecord>& answeredMessageBoxes(void)
{
    return modal_answers::boxes;
}

inline const std::vector<FileDialogRecord>& answeredFileDialogs(void)
{
    return modal_answers::fileDialogs;
}

#endif
