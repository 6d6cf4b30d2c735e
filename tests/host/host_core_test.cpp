/*
 * Checks the host's core window: who is registered for which message numbers, what a broadcast or
 * a reconfigure delivers, and what ends up in the status texts and the log. Registrations and
 * status texts reach the host as messages sent to GetBBWnd(), and the test windows append what
 * comes back to the shared vector received, so its order is the delivery order. Sent messages are
 * handled before the call returns, while a posted reconfigure waits for hostPumpMessages(). The
 * host's state outlives a single test, so the fixture resets it on both sides of each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host_messages.h"
#include "host_core.h"
#include "host_log.h"
#include "test_windows.h"

namespace {

/* What a recording window received from the host, in order. */
struct Received {
    HWND window;
    UINT message;
    std::string text;      /* the broadcast text, or the style path seen on 10103 */
};

std::vector<Received> received;

// Records the two host messages and passes the rest to DefWindowProcA, which window creation
// depends on. The broadcast text is copied into a std::string here, since the pointer in lParam
// need not outlive the call.
LRESULT CALLBACK recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_HOST_BROADCAST)
        received.push_back({window, message, (const char*)lParam});
    else if (message == MSG_HOST_RECONFIGURE)
        received.push_back({window, message, stylePath(NULL)});
    else
        return DefWindowProcA(window, message, wParam, lParam);
    return 0;
}

HWND makeRecordingWindow(void)
{
    return createMessageWindow("HostCoreTestRecorder", recordingProc, WS_EX_TOOLWINDOW);
}

// The closing 0 marks the end: the message carries the window in wParam and the list's address in
// lParam, so there is no room for a count.
const UINT bothMessages[] = {MSG_HOST_RECONFIGURE, MSG_HOST_BROADCAST, 0};
const UINT reconfigureOnly[] = {MSG_HOST_RECONFIGURE, 0};
const UINT broadcastOnly[] = {MSG_HOST_BROADCAST, 0};

struct HostCore : ::testing::Test {
    HWND plugin = NULL;
    HWND other = NULL;
    void SetUp() override
    {
        // Runs before each test but makes the core window once; hostReset() is what clears the
        // leftovers of the test before.
        hostInit();
        hostReset();
        received.clear();
        plugin = makeRecordingWindow();
        other = makeRecordingWindow();
        // A fatal failure here skips the test body, though TearDown still runs.
        ASSERT_TRUE(plugin && other);
    }
    void TearDown() override
    {
        DestroyWindow(plugin);
        DestroyWindow(other);
        hostReset();
        hostSetStylePath(NULL);
    }
    // SendMessageA returns after the core window has handled the message, so a registration is in
    // force on the caller's next line.
    void send(UINT message, HWND window, const UINT* list)
    {
        SendMessageA(GetBBWnd(), message, (WPARAM)window, (LPARAM)list);
    }
};

TEST_F(HostCore, CoreWindowIsOneHiddenWindowMadeOnce)
{
    HWND core = GetBBWnd();
    ASSERT_TRUE(IsWindow(core));
    EXPECT_FALSE(IsWindowVisible(core));
    hostInit();
    EXPECT_EQ(core, GetBBWnd());
    // DefWindowProcA would answer WM_CLOSE by destroying the window, so the core window's own
    // procedure has to swallow it.
    EXPECT_EQ(0, SendMessageA(core, WM_CLOSE, 0, 0));
    EXPECT_TRUE(IsWindow(core)) << "the core window must survive WM_CLOSE";
}

TEST_F(HostCore, BroadcastReachesOnlyWindowsRegisteredForIt)
{
    send(MSG_HOST_REGISTER, plugin, bothMessages);
    send(MSG_HOST_REGISTER, other, reconfigureOnly);
    char text[] = "@Vantiglaze ToggleShaded";
    hostBroadcast(text);
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ(plugin, received[0].window);
    EXPECT_EQ((UINT)MSG_HOST_BROADCAST, received[0].message);
    EXPECT_EQ("@Vantiglaze ToggleShaded", received[0].text);
    EXPECT_EQ(plugin, hostFirstRegisteredWindow());
    // 10103 is MSG_HOST_RECONFIGURE and 10901 is MSG_HOST_BROADCAST; the literals pin the values
    // themselves, which a comparison with the constants would not.
    EXPECT_EQ((std::vector<UINT>{10103, 10901}), hostRegisteredMessages(plugin));
    EXPECT_EQ((std::vector<UINT>{10103}), hostRegisteredMessages(other));
}

TEST_F(HostCore, RegisteringAgainAddsNumbers)
{
    send(MSG_HOST_REGISTER, other, reconfigureOnly);
    send(MSG_HOST_REGISTER, other, broadcastOnly);
    // The second list is merged into the first: {10103} and then {10901} give both.
    EXPECT_EQ((std::vector<UINT>{10103, 10901}), hostRegisteredMessages(other));
    hostBroadcast("@Vantiglaze About");
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ(other, received[0].window);
}

TEST_F(HostCore, UnregisteredWindowHearsNothing)
{
    send(MSG_HOST_REGISTER, plugin, bothMessages);
    send(MSG_HOST_UNREGISTER, plugin, bothMessages);
    hostBroadcast("@Vantiglaze ToggleShaded");
    // Posted, so it has to be pumped before an empty received proves anything.
    PostMessageA(GetBBWnd(), MSG_HOST_REQUEST_RECONFIGURE, 0, 0);
    hostPumpMessages();
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(hostRegisteredMessages(plugin).empty());
    EXPECT_EQ(NULL, hostFirstRegisteredWindow());
}

TEST_F(HostCore, UnregisteringSomeNumbersKeepsTheRest)
{
    send(MSG_HOST_REGISTER, plugin, bothMessages);
    send(MSG_HOST_REGISTER, other, bothMessages);
    // Takes 10901 away and leaves 10103, so the window keeps its entry and its place ahead of
    // other.
    send(MSG_HOST_UNREGISTER, plugin, broadcastOnly);
    EXPECT_EQ((std::vector<UINT>{10103}), hostRegisteredMessages(plugin));
    EXPECT_EQ(plugin, hostFirstRegisteredWindow()) << "still registered, still first";
    hostBroadcast("x");
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ(other, received[0].window);
}

TEST_F(HostCore, PostedReconfigureSendsTheNewStylePathToRegisteredWindows)
{
    hostSetStylePath("C:\\styles\\old.style");
    send(MSG_HOST_REGISTER, plugin, bothMessages);
    send(MSG_HOST_REGISTER, other, broadcastOnly);
    // Set after registration and before the message is handled: recordingProc reads stylePath() on
    // receipt, so a stale path would show.
    hostSetStylePath("C:\\styles\\new.style");
    PostMessageA(GetBBWnd(), MSG_HOST_REQUEST_RECONFIGURE, 0, 0);
    EXPECT_TRUE(received.empty()) << "posted: nothing before the message loop runs";
    hostPumpMessages();
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ(plugin, received[0].window);
    EXPECT_EQ((UINT)MSG_HOST_RECONFIGURE, received[0].message);
    EXPECT_EQ("C:\\styles\\new.style", received[0].text);
}

TEST_F(HostCore, StylePathIsEmptyUntilSetAndNeverNull)
{
    hostSetStylePath(NULL);
    ASSERT_NE(nullptr, stylePath(NULL));
    EXPECT_STREQ("", stylePath(NULL));
    hostSetStylePath("a.style");
    EXPECT_STREQ("a.style", stylePath(NULL));
}

TEST_F(HostCore, StatusTextsAreCopiedInOrder)
{
    char buffer[64] = "Vantiglaze -> Window shaded!";
    SendMessageA(GetBBWnd(), MSG_HOST_TOOLBAR_TEXT, 0, (LPARAM)buffer);
    // Overwrites the caller's text to show that the host holds its own copy. The last byte stays
    // 0, so the buffer remains a terminated string.
    memset(buffer, 0xb0, sizeof buffer - 1);
    SendMessageA(GetBBWnd(), MSG_HOST_TOOLBAR_TEXT, 0, (LPARAM)"Vantiglaze -> Window unshaded!");
    ASSERT_EQ(2u, hostStatusTexts().size());
    EXPECT_EQ("Vantiglaze -> Window shaded!", hostStatusTexts()[0]);
    EXPECT_EQ("Vantiglaze -> Window unshaded!", hostStatusTexts()[1]);
    hostClearStatusTexts();
    EXPECT_TRUE(hostStatusTexts().empty());
}

TEST_F(HostCore, LogNamesEachEventWithItsArguments)
{
    send(MSG_HOST_REGISTER, plugin, bothMessages);
    SendMessageA(GetBBWnd(), MSG_HOST_TOOLBAR_TEXT, 0, (LPARAM)"hello");
    PostMessageA(GetBBWnd(), MSG_HOST_REQUEST_RECONFIGURE, 0, 0);
    hostPumpMessages();
    send(MSG_HOST_UNREGISTER, plugin, bothMessages);
    char window[32];
    snprintf(window, sizeof window, "%p", (void*)plugin);
    // The comparison is exact, so creating the windows in SetUp, after the reset, must leave no
    // entry. The handle differs from run to run, which is why the lines are built here.
    std::vector<std::string> expected = {
        std::string("register ") + window + " 10103,10901",
        "status hello",
        "reconfigure",
        std::string("unregister ") + window + " 10103,10901",
    };
    EXPECT_EQ(expected, hostLogEntries());
}

/* A receiver that unregisters itself while handling a broadcast must not
 * disturb the delivery to the others. */
HWND selfRemover;

// Unregisters first and records afterwards, while hostBroadcast() is still delivering; lParam
// stays usable because that call has not returned.
LRESULT CALLBACK unregisteringProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_HOST_BROADCAST) {
        SendMessageA(GetBBWnd(), MSG_HOST_UNREGISTER, (WPARAM)window, (LPARAM)bothMessages);
        received.push_back({window, message, (const char*)lParam});
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(HostCore, ReceiverMayUnregisterDuringABroadcast)
{
    selfRemover = createMessageWindow("HostCoreTestSelfRemover", unregisteringProc);
    // Registered ahead of plugin, so its removal shifts what follows; a walk over the live list by
    // index would then skip plugin.
    send(MSG_HOST_REGISTER, selfRemover, bothMessages);
    send(MSG_HOST_REGISTER, plugin, bothMessages);
    hostBroadcast("first");
    hostBroadcast("second");
    // "first" reaches both windows and "second" reaches plugin alone: 2 + 1 = 3.
    ASSERT_EQ(3u, received.size());
    EXPECT_EQ(selfRemover, received[0].window);
    EXPECT_EQ(plugin, received[1].window);
    EXPECT_EQ(plugin, received[2].window);
    EXPECT_EQ("second", received[2].text);
    DestroyWindow(selfRemover);
}

TEST_F(HostCore, ResetForgetsRegistrationsTextsAndLog)
{
    send(MSG_HOST_REGISTER, plugin, bothMessages);
    SendMessageA(GetBBWnd(), MSG_HOST_TOOLBAR_TEXT, 0, (LPARAM)"text");
    // The window still exists afterwards, so the broadcast below goes unheard because the
    // registration is gone, not because the window is.
    hostReset();
    EXPECT_EQ(NULL, hostFirstRegisteredWindow());
    EXPECT_TRUE(hostStatusTexts().empty());
    EXPECT_TRUE(hostLogEntries().empty());
    hostBroadcast("x");
    EXPECT_TRUE(received.empty());
}

} // namespace
