/* The host's answerer (hostsim/host_answers.h) as the tests of the plugin
 * use it, in unit and end-to-end tests alike: message boxes answered with
 * one button, the open-file dialog cancelled or given a path; and a stand-in
 * for MessageBoxA, for what a shown box does not tell. */
#ifndef TESTS_DIALOG_ANSWERS_H
#define TESTS_DIALOG_ANSWERS_H

#include <windows.h>

#include <string>
#include <vector>

#include "host_answers.h"
#include "import_patch.h"

/* Answers the message boxes this thread opens from now on with `answer`
 * (IDYES, IDNO, IDCANCEL or IDOK; a box without that button gets the nearest
 * one it has, as host_answers.h says), remembering their captions and texts;
 * the open-file dialog, the colour and the font dialog are cancelled. */
typedef HostAnsweredBox MessageBoxRecord;

inline HostAnswerPlan messageBoxPlan(int answer)
{
    HostAnswerPlan plan = {};
    plan.boxButton = answer;
    plan.fileDialog = HOST_CANCEL_FILE_DIALOG;
    return plan;
}

inline void startAnsweringMessageBoxes(int answer)
{
    hostStartAnswering(messageBoxPlan(answer));
}

/* The same, and the open-file dialog (the plugin's Save as) is answered by
 * typing path into its file name field and pressing OK. */
inline void startAnsweringSaveAs(int answer, const std::string& path)
{
    HostAnswerPlan plan = {};
    plan.boxButton = answer;
    plan.fileDialog = HOST_TYPE_FILE_PATH;
    plan.path = path;
    hostStartAnswering(plan);
}

/* As startAnsweringMessageBoxes, and every colour dialog gets color typed
 * into its fields, every font dialog font; then OK. */
inline HostAnswerPlan chooserPlan(int answer, COLORREF color, const HostFontAnswer& font)
{
    HostAnswerPlan plan = messageBoxPlan(answer);
    plan.colorDialog = HOST_GIVE_CHOOSER;
    plan.color = color;
    plan.fontDialog = HOST_GIVE_CHOOSER;
    plan.font = font;
    return plan;
}

inline void startAnsweringChoosers(COLORREF color, const HostFontAnswer& font)
{
    hostStartAnswering(chooserPlan(IDNO, color, font));
}

inline void stopAnsweringMessageBoxes(void)
{
    hostStopAnswering();
}

/* Every dialog answered since the start, the open-file dialog among them. */
inline const std::vector<MessageBoxRecord>& answeredMessageBoxes(void)
{
    return hostAnsweredBoxes();
}

/* ---- MessageBoxA stood in for ----
 * A box's owner and its flags (the icon, MB_SETFOREGROUND, MB_TOPMOST) are
 * not all seen in the box the answerer meets, so a test of them replaces
 * this executable's MessageBoxA import with fakeMessageBox, which records
 * the call and answers at once, showing nothing. */
struct FakeBoxCall {
    HWND owner;
    std::string text;
    std::string caption;
    UINT flags;
};

inline std::vector<FakeBoxCall> fakeBoxCalls; /* since startFakingMessageBoxes */
inline int fakeBoxAnswer;

inline int WINAPI fakeMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags)
{
    fakeBoxCalls.push_back({owner, text ? text : "", caption ? caption : "", flags});
    return fakeBoxAnswer;
}

/* Every MessageBoxA of this executable answers `answer` from now on; returns
 * the real MessageBoxA for stopFakingMessageBoxes (NULL: not imported). */
inline void* startFakingMessageBoxes(int answer)
{
    fakeBoxCalls.clear();
    fakeBoxAnswer = answer;
    return replaceImport("user32.dll", "MessageBoxA", (void*)fakeMessageBox);
}

inline void stopFakingMessageBoxes(void* real)
{
    replaceImport("user32.dll", "MessageBoxA", real);
}

#endif
