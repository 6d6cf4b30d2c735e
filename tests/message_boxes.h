/* Answers the message boxes a test's own thread opens, as a user would: a
 * thread-local CBT hook sees each #32770 dialog activated, records what it
 * shows and posts the chosen button to it. Usable by every test program. */
#ifndef TESTS_MESSAGE_BOXES_H
#define TESTS_MESSAGE_BOXES_H

#include <windows.h>
#include <string.h>

#include <string>
#include <vector>

struct MessageBoxRecord {
    std::string caption;
    std::string text;
    bool hasOk;       /* buttons present */
    bool hasYesNo;
    bool owned;       /* the box has an owner window */
};

struct MessageBoxAnswerer {
    HHOOK hook;
    int button;
    std::vector<MessageBoxRecord> answered;
};

inline MessageBoxAnswerer& messageBoxAnswerer(void)
{
    static MessageBoxAnswerer answerer;
    return answerer;
}

inline LRESULT CALLBACK answerMessageBox(int code, WPARAM wParam, LPARAM lParam)
{
    MessageBoxAnswerer& answerer = messageBoxAnswerer();
    if (code == HCBT_ACTIVATE) {
        HWND dialog = (HWND)wParam;
        char className[64] = "";
        GetClassNameA(dialog, className, sizeof className);
        if (strcmp(className, "#32770") == 0) {
            MessageBoxRecord record;
            char text[4096] = "";
            GetWindowTextA(dialog, text, sizeof text);
            record.caption = text;
            text[0] = '\0';
            GetDlgItemTextA(dialog, 0xFFFF, text, sizeof text);
            record.text = text;
            record.hasOk = GetDlgItem(dialog, IDOK) != NULL;
            record.hasYesNo = GetDlgItem(dialog, IDYES) != NULL && GetDlgItem(dialog, IDNO) != NULL;
            record.owned = GetWindow(dialog, GW_OWNER) != NULL;
            answerer.answered.push_back(record);
            PostMessageA(dialog, WM_COMMAND, answerer.button, 0);
        }
    }
    return CallNextHookEx(answerer.hook, code, wParam, lParam);
}

/* Answers the next message boxes of this thread with `answer` (IDOK, IDYES
 * ...), remembering their captions and texts. */
inline void startAnsweringMessageBoxes(int answer)
{
    MessageBoxAnswerer& answerer = messageBoxAnswerer();
    answerer.answered.clear();
    answerer.button = answer;
    answerer.hook = SetWindowsHookExA(WH_CBT, answerMessageBox, NULL, GetCurrentThreadId());
}

inline void stopAnsweringMessageBoxes(void)
{
    MessageBoxAnswerer& answerer = messageBoxAnswerer();
    if (answerer.hook)
        UnhookWindowsHookEx(answerer.hook);
    answerer.hook = NULL;
}

inline const std::vector<MessageBoxRecord>& answeredMessageBoxes(void)
{
    return messageBoxAnswerer().answered;
}

#endif
