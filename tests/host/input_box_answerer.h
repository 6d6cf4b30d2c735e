/* Answers the stand-in host's input boxes (host_input.h) on the test's own
 * thread, as a user would: a thread-local CBT hook sees each box activated
 * and posts a note to a small window; when the box's modal loop delivers it,
 * the box is fully up, so what it shows (prompt, prefilled text, selection,
 * focus, owner, place) is read then, the text is typed in and the action
 * given. A box still unanswered after about five seconds is closed, so that
 * a broken box fails the test instead of hanging it.
 *
 * The test programs run side by side on one display, and a window another
 * one shows takes the foreground: a box may have lost activation, and with it
 * its focus, by the time it is read, as any window does when another program
 * comes to the front. The answerer then first returns to the box, as a user
 * does before typing, so what it reads is what the box shows when active. */
#ifndef TESTS_HOST_INPUT_BOX_ANSWERER_H
#define TESTS_HOST_INPUT_BOX_ANSWERER_H

#include <windows.h>

#include <string>

enum InputBoxAction {
    CLICK_OK,     /* BN_CLICKED from the OK button */
    CLICK_CANCEL, /* BN_CLICKED from the Cancel button */
    PRESS_ENTER,  /* VK_RETURN to the edit field */
    PRESS_ESCAPE, /* VK_ESCAPE to the edit field */
    CLOSE_BOX,    /* WM_CLOSE, as the caption's close button sends */
    POST_QUIT     /* the thread is told to quit (WM_QUIT, exit code 3) */
};

/* What the last answered box showed. */
struct InputBoxSeen {
    int boxes;           /* boxes answered since answerInputBoxes */
    std::string caption;
    std::string prompt;
    std::string initial; /* the edit field's text as the box came up */
    bool allSelected;    /* that text was selected whole */
    bool editFocused;
    bool ownerIsHost;    /* owned by the host's core window */
    bool ownerDisabled;  /* which was disabled while the box was up */
    RECT frame;          /* the box's window rectangle */
    bool rescued;        /* closed by the safety timer, not answered */
};

/* From now on, every box this thread opens gets text typed in (NULL: left
 * as prefilled) and then action. */
void answerInputBoxes(const char* text, InputBoxAction action);

/* Stops answering and tells what was seen. */
InputBoxSeen stopAnsweringInputBoxes(void);

#endif
