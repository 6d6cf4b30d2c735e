/* The host's answerer (hostsim/host_answers.h) as the tests of the plugin
 * use it, in unit and end-to-end tests alike: message boxes answered with
 * one button, the open-file dialog cancelled or given a path. */
#ifndef TESTS_DIALOG_ANSWERS_H
#define TESTS_DIALOG_ANSWERS_H

#include <windows.h>

#include <string>
#include <vector>

#include "host_answers.h"

/* Answers the message boxes this thread opens from now on with `answer`
 * (IDYES, IDNO, IDCANCEL or IDOK; a box without that button gets the nearest
 * one it has, as host_answers.h says), remembering their captions and texts;
 * the open-file dialog is cancelled. */
typedef HostAnsweredBox MessageBoxRecord;

inline void startAnsweringMessageBoxes(int answer)
{
    HostAnswerPlan plan = {};
    plan.boxButton = answer;
    plan.fileDialog = HOST_CANCEL_FILE_DIALOG;
    hostStartAnswering(plan);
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

inline void stopAnsweringMessageBoxes(void)
{
    hostStopAnswering();
}

/* Every dialog answered since the start, the open-file dialog among them. */
inline const std::vector<MessageBoxRecord>& answeredMessageBoxes(void)
{
    return hostAnsweredBoxes();
}

#endif
