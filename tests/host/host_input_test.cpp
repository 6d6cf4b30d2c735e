/*
 * Pins down how the host turns what a user enters into the answer for a menu item. The first tests
 * call the settling function alone, with text, current value, range and buffer size. The others
 * open real input boxes: a helper is armed with the text and the closing action, the host asks,
 * and stopping the helper hands back what it saw of the box. That order matters because the ask
 * returns only once the box has closed. Answer buffers are filled with a marker byte first, so
 * missing terminators and writes past the end show up.
 */
#include <gtest/gtest.h>

#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "host_core.h"
#include "host_input.h"
#include "input_box_answerer.h"

namespace {

TEST(HostSettleMenuNumber, WholeNumbersAreClampedAnythingElseKeepsTheCurrentValue)
{
    // Blanks around a number, a plus sign and leading zeros are accepted and the answer is written
    // afresh, so "007" becomes "7". Numbers too big for an int still count as numbers: twenty
    // nines clamp to 30. One stray character rejects the whole entry, so "12abc" gives the current
    // "7" and not 12.
    struct Row { const char* entered; const char* current; int minimum, maximum; const char* expected; } rows[] = {
        {"12", "7", 0, 30, "12"},
        {" \t12 ", "7", 0, 30, "12"},
        {"+5", "7", 0, 30, "5"},
        {"007", "7", 0, 30, "7"},
        {"0", "7", 0, 30, "0"},
        {"30", "7", 0, 30, "30"},
        {"31", "7", 0, 30, "30"},
        {"-3", "7", 0, 30, "0"},
        {"-3", "7", -10, 10, "-3"},
        {"99999999999999999999", "7", 0, 30, "30"},
        {"-99999999999999999999", "7", 0, 30, "0"},
        {"2147483648", "7", INT_MIN, INT_MAX, "2147483647"},
        {"-2147483649", "7", INT_MIN, INT_MAX, "-2147483648"},
        {"-2147483648", "7", INT_MIN, INT_MAX, "-2147483648"},
        {"", "7", 0, 30, "7"},
        {"   ", "7", 0, 30, "7"},
        {NULL, "7", 0, 30, "7"},
        {"abc", "7", 0, 30, "7"},
        {"12abc", "7", 0, 30, "7"},
        {"1 2", "7", 0, 30, "7"},
        {"12.5", "7", 0, 30, "7"},
        {"0x10", "7", 0, 30, "7"},
        {"-", "7", 0, 30, "7"},
        {"+-1", "7", 0, 30, "7"},
        {"x", "45", 0, 30, "45"}, /* the current value is what the plugin has, range or not */
        {"x", NULL, 0, 30, ""},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        char answer[32];
        // The filler contains no zero byte, so even an empty expected answer matches only if the
        // function wrote its own terminator.
        memset(answer, 0xb0, sizeof answer);
        hostSettleMenuNumber(rows[i].entered, rows[i].current, rows[i].minimum, rows[i].maximum, answer,
                             sizeof answer);
        EXPECT_STREQ(rows[i].expected, answer) << "case " << i;
    }
}

TEST(HostSettleMenuNumber, AnswerIsCutToItsBuffer)
{
    // The size includes the terminator: "12345" into 3 bytes leaves "12", and size 1 leaves just
    // the empty string. Cutting does not look at the meaning, so "-12345" into 2 bytes ends as a
    // bare "-".
    struct Row { const char* entered; const char* current; size_t size; const char* expected; } rows[] = {
        {"12345", "7", 3, "12"},
        {"x", "98765", 4, "987"},
        {"-12345", "7", 2, "-"},
        {"12345", "7", 1, ""},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        char answer[16];
        memset(answer, 0xb0, sizeof answer);
        // The range is wide enough for the numbers in the rows, so a shorter answer can come only
        // from the cut and not from clamping.
        hostSettleMenuNumber(rows[i].entered, rows[i].current, -99999, 99999, answer, rows[i].size);
        EXPECT_STREQ(rows[i].expected, answer) << "case " << i;
        // Bytes from the stated size onward must keep the filler; for size 3 those are bytes 3 to
        // 15.
        for (size_t at = rows[i].size; at < sizeof answer; at++)
            EXPECT_EQ((char)0xb0, answer[at]) << "case " << i << " byte " << at;
    }
    hostSettleMenuNumber("12", "7", 0, 30, NULL, 0); /* nowhere to write: nothing happens */
}

// The helper is stopped in TearDown as well, because a failed ASSERT leaves a test before its own
// stop call.
struct HostInputBox : ::testing::Test {
    void SetUp() override { hostInit(); }
    void TearDown() override { stopAnsweringInputBoxes(); }
};

TEST_F(HostInputBox, AnswersOnOkAndNothingOnCancel)
{
    // The range applies to integer rows alone: "99" is settled to "30", while the text "  two
    // words  " comes back with its blanks. Empty text confirmed with OK and a cancelled box both
    // leave "", so the returned flag is what tells them apart.
    struct Row {
        const char* title;
        const char* initial;
        bool integer;
        const char* typed; /* NULL: left as prefilled */
        InputBoxAction action;
        bool expectedAccepted;
        const char* expectedAnswer;
        const char* expectedPrompt;
    } rows[] = {
        {"Width:", "3", true, "12", CLICK_OK, true, "12", "Width: (0 to 30)"},
        {"Width:", "3", true, "99", PRESS_ENTER, true, "30", "Width: (0 to 30)"},
        {"Width:", "3", true, "-4", CLICK_OK, true, "0", "Width: (0 to 30)"},
        {"Width:", "3", true, "wide", CLICK_OK, true, "3", "Width: (0 to 30)"},
        {"Width:", "3", true, NULL, PRESS_ENTER, true, "3", "Width: (0 to 30)"},
        {"Width:", "3", true, "12", CLICK_CANCEL, false, "", "Width: (0 to 30)"},
        {"Width:", "3", true, "12", PRESS_ESCAPE, false, "", "Width: (0 to 30)"},
        {"Background1:", "#ff8000", false, "#00ff00", CLICK_OK, true, "#00ff00", "Background1:"},
        {"Background1:", "#ff8000", false, "  two words  ", PRESS_ENTER, true, "  two words  ", "Background1:"},
        {"Background1:", "#ff8000", false, "", CLICK_OK, true, "", "Background1:"},
        {"Background1:", "#ff8000", false, NULL, CLICK_OK, true, "#ff8000", "Background1:"},
        {"Background1:", "#ff8000", false, "#00ff00", CLOSE_BOX, false, "", "Background1:"},
        {"Background1:", "", false, "12", PRESS_ESCAPE, false, "", "Background1:"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        // Armed before the ask, since the call below does not come back until something has closed
        // the box.
        answerInputBoxes(rows[i].typed, rows[i].action);
        char answer[64];
        memset(answer, 0xb0, sizeof answer);
        bool accepted = hostAskMenuInput(rows[i].title, rows[i].initial, rows[i].integer, 0, 30, answer,
                                         sizeof answer);
        // Stopping in every round keeps the counts apart, which is why each row expects exactly
        // one box.
        InputBoxSeen seen = stopAnsweringInputBoxes();
        EXPECT_EQ(rows[i].expectedAccepted, accepted) << "case " << i;
        EXPECT_STREQ(rows[i].expectedAnswer, answer) << "case " << i;
        EXPECT_EQ(1, seen.boxes) << "case " << i;
        EXPECT_FALSE(seen.rescued) << "case " << i;
        EXPECT_EQ("Blackbox", seen.caption) << "case " << i;
        EXPECT_EQ(rows[i].expectedPrompt, seen.prompt) << "case " << i;
        EXPECT_EQ(rows[i].initial, seen.initial) << "case " << i;
        // With the edit focused and its whole text selected, the first key typed replaces the
        // prefilled value.
        EXPECT_TRUE(seen.allSelected) << "case " << i;
        EXPECT_TRUE(seen.editFocused) << "case " << i;
        EXPECT_TRUE(seen.ownerIsHost) << "case " << i;
        // The box acts as a modal dialog: its owner takes no input while it is open. The owner
        // must be enabled again afterwards, or the host window would stay deaf to mouse and
        // keyboard.
        EXPECT_TRUE(seen.ownerDisabled) << "case " << i;
        EXPECT_TRUE(IsWindowEnabled(GetBBWnd())) << "case " << i << ": the owner is enabled again";
        EXPECT_EQ(nullptr, FindWindowA(HOST_INPUT_CLASS, NULL)) << "case " << i << ": the box is gone";
    }
}

TEST_F(HostInputBox, PromptShowsNegativeRangesAndWholeTitle)
{
    answerInputBoxes(NULL, PRESS_ESCAPE);
    char answer[8];
    // The prompt is longer than the 8-byte answer buffer, so its length must not depend on that
    // size.
    EXPECT_FALSE(hostAskMenuInput("Bevel position:", "-2", true, -5, 5, answer, sizeof answer));
    EXPECT_EQ("Bevel position: (-5 to 5)", stopAnsweringInputBoxes().prompt);
    EXPECT_STREQ("", answer);
}

TEST_F(HostInputBox, SitsCentredOnTheCursorsMonitor)
{
    // Fixes the cursor at a known point; the same point picks the monitor to compare with below.
    SetCursorPos(40, 30);
    answerInputBoxes(NULL, CLICK_CANCEL);
    char answer[8];
    hostAskMenuInput("Width:", "3", true, 0, 30, answer, sizeof answer);
    InputBoxSeen seen = stopAnsweringInputBoxes();
    MONITORINFO monitor = {};
    // GetMonitorInfoA fails unless the size is filled in beforehand.
    monitor.cbSize = sizeof monitor;
    POINT cursor = {40, 30};
    ASSERT_TRUE(GetMonitorInfoA(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT& work = monitor.rcWork;
    // Left plus right is twice the centre, so no halving is needed and a difference of 2 means one
    // pixel. A work area from 0 to 1920 and a box from 809 to 1110 give 1920 and 1919, which
    // passes.
    EXPECT_LE(abs((seen.frame.left + seen.frame.right) - (work.left + work.right)), 2);
    EXPECT_LE(abs((seen.frame.top + seen.frame.bottom) - (work.top + work.bottom)), 2);
    EXPECT_GT(seen.frame.right - seen.frame.left, 100);
}

TEST_F(HostInputBox, LongAnswersAreCutToTheBuffer)
{
    // One byte goes to the terminator: 5000 characters into 4096 bytes keep 4095, and 4095 fit
    // uncut. With size 1 the answer is empty, yet the box still counts as accepted.
    struct Row { size_t typedLength; size_t size; size_t expectedLength; } rows[] = {
        {40, 16, 15},
        {5000, 4096, 4095},
        {4095, 4096, 4095},
        {10, 1, 0},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        std::string typed(rows[i].typedLength, 'k');
        answerInputBoxes(typed.c_str(), CLICK_OK);
        // The 64 bytes beyond the largest size leave something to check after it. Static storage
        // keeps its contents between rounds, so the fill has to be repeated for each row.
        static char answer[4096 + 64];
        memset(answer, 0xb0, sizeof answer);
        EXPECT_TRUE(hostAskMenuInput("Font:", "Tahoma", false, 0, 0, answer, rows[i].size)) << "case " << i;
        stopAnsweringInputBoxes();
        EXPECT_EQ(std::string(rows[i].expectedLength, 'k'), std::string(answer)) << "case " << i;
        // ASSERT ends the test at the first overwritten byte instead of reporting thousands of
        // them.
        for (size_t at = rows[i].size; at < sizeof answer; at++)
            ASSERT_EQ((char)0xb0, answer[at]) << "case " << i << " byte " << at;
    }
}

TEST_F(HostInputBox, QuitWhileAskingCancelsAndStaysForTheCallersLoop)
{
    // The quit arrives while the box runs its own message loop. The ask must then report a cancel,
    // with an empty answer and no window left over.
    answerInputBoxes("12", POST_QUIT);
    char answer[8];
    memset(answer, 0xb0, sizeof answer);
    EXPECT_FALSE(hostAskMenuInput("Width:", "3", true, 0, 30, answer, sizeof answer));
    EXPECT_EQ(1, stopAnsweringInputBoxes().boxes);
    EXPECT_STREQ("", answer);
    EXPECT_EQ(nullptr, FindWindowA(HOST_INPUT_CLASS, NULL));
    MSG quit;
    // The quit message must still be there for the caller's loop, with its exit code intact.
    // Taking it out here also keeps it from ending the message loops of later tests.
    ASSERT_TRUE(PeekMessageA(&quit, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(3u, quit.wParam);
}

} // namespace
