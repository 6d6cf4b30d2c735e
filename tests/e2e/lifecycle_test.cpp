/* The plugin as the shell sees it: loaded from its own folder, started and
 * stopped through its exports, talking to the host by messages. */
#include <gtest/gtest.h>
#include <limits.h>

#include "host_core.h"
#include "host_log.h"
#include "host_services.h"
#include "plugin_harness.h"
#include "util/product_texts.h"

// Drives the plugin through its exports and checks each step from outside: the host's log, the
// settings file and the Win32 state of the window. A test that needs stored settings writes them
// before the start, because they shape the window from then on. start() empties the log, calls
// beginPlugin and pumps the messages that call left waiting, so later log checks see nothing older
// than that start. Its result is handed back unchecked, which lets the failure tests expect 1
// where the others demand 0. Tests that look at a stop clear the log again or count only the lines
// a stop writes.
class Lifecycle : public LivePlugin {
protected:
    /* With the log of the start alone, and whatever beginPlugin answers. */
    int start()
    {
        hostLogClear();
        int result = plugin.beginPlugin(plugin.module);
        hostPumpMessages();
        return result;
    }
};

// Fields 1 to 7 have texts of their own; a number outside them falls back to the caption. The
// cases take both neighbours of the range, 0 and 8, and both ends of int, so a lookup that indexes
// without checking its bounds would show here.
TEST_F(Lifecycle, PluginInfoGivesTheProductTexts)
{
    struct { int field; const char* expected; } cases[] = {
        {1, "Vantiglaze"},
        {2, PLUGIN_VERSION},
        {3, "zepta"},
        {4, "2006-02-10"},
        {7, "@Vantiglaze ToggleSnapWindowToEdge@Vantiglaze ToggleAlwaysOnTop@Vantiglaze ToggleSticky"
            "@Vantiglaze ToggleShaded@Vantiglaze ToggleWindow"},
        {0, PLUGIN_CAPTION},
        {8, PLUGIN_CAPTION},
        {-1, PLUGIN_CAPTION},
        {INT_MIN, PLUGIN_CAPTION},
        {INT_MAX, PLUGIN_CAPTION},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++)
        EXPECT_STREQ(cases[i].expected, plugin.pluginInfo(cases[i].field)) << "field " << cases[i].field;
    // Fields 5 and 6 are checked only for a mark they must contain, so the rest of their text can
    // change without failing this test.
    EXPECT_NE(nullptr, strstr(plugin.pluginInfo(5), "://"));
    EXPECT_NE(nullptr, strchr(plugin.pluginInfo(6), '@'));
    /* Static texts: one that the host keeps stays readable after later calls. */
    const char* kept = plugin.pluginInfo(2);
    // Runs through every field and the fallback on both sides. If the answers shared one buffer,
    // the pointer kept from field 2 would now read as the caption, the answer to field 8.
    for (int field = -1; field <= 8; field++)
        plugin.pluginInfo(field);
    EXPECT_STREQ(PLUGIN_VERSION, kept);
}

TEST_F(Lifecycle, FirstStartCreatesTheDefaultSettingsAndShowsTheWindow)
{
    ASSERT_EQ(0, start());
    std::string settings;
    ASSERT_TRUE(readFileBytes(settingsPath(), &settings));
    // Compares the whole file, so the order of the keys, the CRLF line ends and the absence of
    // further keys are all part of what is expected.
    EXPECT_EQ(std::string("vantiglaze.x: 10\r\nvantiglaze.y: 10\r\nvantiglaze.shaded: true\r\n"
                          "vantiglaze.sticky: false\r\nvantiglaze.alwaysontop: false\r\n"
                          "vantiglaze.snapwindow: true\r\nvantiglaze.hidewindow: false\r\n"
                          "vantiglaze.followstylefile: true\r\n"),
              settings);

    HWND window = pluginWindow();
    ASSERT_TRUE(IsWindow(window));
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    EXPECT_STREQ("Vantiglaze", className);
    EXPECT_EQ(0, GetWindowTextLengthA(window));
    // Equality, not a mask: an additional style bit fails the test as much as a missing one. The
    // same holds for the extended style, where WS_EX_TOPMOST must be absent because alwaysontop
    // starts as false.
    EXPECT_EQ((LONG_PTR)(WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VISIBLE),
              GetWindowLongPtrA(window, GWL_STYLE));
    EXPECT_EQ((LONG_PTR)(WS_EX_TOOLWINDOW | WS_EX_ACCEPTFILES), GetWindowLongPtrA(window, GWL_EXSTYLE));
    EXPECT_EQ((ULONG_PTR)CS_DBLCLKS, GetClassLongPtrA(window, GCL_STYLE));
    // For a popup window GetParent gives the owner, so NULL means that the window is neither a
    // child nor owned.
    EXPECT_EQ(NULL, GetParent(window));
    EXPECT_EQ((HINSTANCE)plugin.module, (HINSTANCE)GetWindowLongPtrA(window, GWLP_HINSTANCE));

    /* Shaded by default: two previews of 18 pixels and the 3-pixel gap. */
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(10, rect.left);
    EXPECT_EQ(10, rect.top);
    EXPECT_EQ(428, rect.right - rect.left);
    EXPECT_EQ(39, rect.bottom - rect.top);
    EXPECT_FALSE(hostIsSticky(window));
}

TEST_F(Lifecycle, UnshadedWindowHasTheTwoRectangleShape)
{
    writeSettings("vantiglaze.shaded: false\r\n");
    ASSERT_EQ(0, start());
    HWND window = pluginWindow();
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(428, rect.right - rect.left);
    EXPECT_EQ(239, rect.bottom - rect.top);

    // GetWindowRgn copies into a region that must already exist, so an empty one is made first.
    // The copy belongs to the test, which deletes it at the end.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // A region of a single rectangle would answer SIMPLEREGION; COMPLEXREGION shows that there is
    // more than one.
    ASSERT_EQ(COMPLEXREGION, GetWindowRgn(window, region));
    RECT box;
    GetRgnBox(region, &box);
    EXPECT_EQ(0, box.left);
    EXPECT_EQ(0, box.top);
    EXPECT_EQ(428, box.right);
    EXPECT_EQ(239, box.bottom);
    // The points lie on both sides of each edge: rows 0 to 217 are inside, rows 218 to 220 are the
    // gap, rows 221 to 238 are inside, which adds up to 218 + 3 + 18 = 239. Right and bottom edges
    // are exclusive, so x 427 is in and x 428 is out.
    struct { int x, y; bool inside; } points[] = {
        {0, 0, true}, {427, 217, true}, {0, 218, false}, {200, 220, false},
        {0, 221, true}, {427, 238, true}, {428, 100, false},
    };
    for (size_t i = 0; i < sizeof points / sizeof points[0]; i++)
        EXPECT_EQ(points[i].inside, (bool)PtInRegion(region, points[i].x, points[i].y))
            << "point " << points[i].x << "," << points[i].y;
    DeleteObject(region);
}

TEST_F(Lifecycle, StartAndStopAsTheHostSeesThem)
{
    writeSettings("vantiglaze.x: 40\r\nvantiglaze.y: 30\r\nvantiglaze.sticky: true\r\n");
    ASSERT_EQ(0, start());
    HWND window = pluginWindow();
    ASSERT_TRUE(IsWindow(window));
    // Taken while the window exists; the log names the window by this text, and the lines of the
    // stop are compared with it after the window is gone.
    std::string id = handleText(window);
    std::vector<std::string> started = logLinesStartingWith({"register", "unregister", "MakeSticky", "RemoveSticky"});
    ASSERT_EQ(2u, started.size());
    EXPECT_EQ("register " + id + " 10103,10901", started[0]);
    EXPECT_EQ("MakeSticky " + id, started[1]);
    EXPECT_TRUE(hostIsSticky(window));
    EXPECT_EQ(std::vector<UINT>({10103, 10901}), hostRegisteredMessages(window));

    hostLogClear();
    plugin.endPlugin(plugin.module);
    std::vector<std::string> stopped = logLinesStartingWith({"Write", "register", "unregister", "MakeSticky", "RemoveSticky"});
    // The order counts: the position is stored first, then the messages are unregistered, then
    // stickiness is removed. Exactly four lines also means that the stop registers nothing anew.
    ASSERT_EQ(4u, stopped.size());
    EXPECT_EQ("WriteInt " + settingsPath() + " vantiglaze.x: 40", stopped[0]);
    EXPECT_EQ("WriteInt " + settingsPath() + " vantiglaze.y: 30", stopped[1]);
    EXPECT_EQ("unregister " + id + " 10103,10901", stopped[2]);
    EXPECT_EQ("RemoveSticky " + id, stopped[3]);
    EXPECT_FALSE(IsWindow(window));
    WNDCLASSA windowClass;
    // The class has to go with the window, since a class left under this name would make the next
    // start fail to register its own.
    EXPECT_FALSE(GetClassInfoA(plugin.module, "Vantiglaze", &windowClass)) << "class still registered";
    EXPECT_TRUE(hostRegisteredMessages(window).empty());
}

TEST_F(Lifecycle, StartsAgainAfterAStopAndIgnoresRepeats)
{
    plugin.endPlugin(plugin.module); /* a stop without a start */
    EXPECT_TRUE(logLinesStartingWith({"Write", "unregister"}).empty());

    ASSERT_EQ(0, start());
    HWND first = pluginWindow();
    EXPECT_EQ(0, plugin.beginPlugin(plugin.module)) << "a second start while running";
    // The log still reaches back to the first start, so one line means that the repeated call
    // answered 0 without registering again.
    EXPECT_EQ(1u, logLinesStartingWith({"register"}).size());
    EXPECT_EQ(first, pluginWindow());

    plugin.endPlugin(plugin.module);
    plugin.endPlugin(plugin.module);
    EXPECT_EQ(1u, logLinesStartingWith({"unregister"}).size());

    ASSERT_EQ(0, start());
    HWND second = pluginWindow();
    EXPECT_TRUE(IsWindow(second));
    EXPECT_TRUE(IsWindowVisible(second));
}

TEST_F(Lifecycle, BeginPluginExIgnoresItsWindowArgument)
{
    // start() calls beginPlugin, so this test clears the log itself before using the other export.
    hostLogClear();
    ASSERT_EQ(0, plugin.beginPluginEx(plugin.module, (HWND)0x1234));
    HWND window = pluginWindow();
    ASSERT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(NULL, GetParent(window));
    EXPECT_EQ(1u, logLinesStartingWith({"register"}).size());
}

TEST_F(Lifecycle, StoredFlagsShapeTheStart)
{
    // Unshaded is the state in which a shown window gets its two-rectangle region, so a missing
    // region here comes from the hidden start and not from the layout.
    writeSettings("vantiglaze.hidewindow: true\r\nvantiglaze.alwaysontop: true\r\nvantiglaze.shaded: false\r\n");
    ASSERT_EQ(0, start());
    HWND window = pluginWindow();
    ASSERT_TRUE(IsWindow(window));
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_TRUE(GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    /* A hidden start does not apply the layout: no shape yet. */
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(ERROR, GetWindowRgn(window, region));
    DeleteObject(region);
}

TEST_F(Lifecycle, CloseIsIgnored)
{
    ASSERT_EQ(0, start());
    HWND window = pluginWindow();
    // DefWindowProc would destroy the window on WM_CLOSE, so the plugin has to answer the message
    // itself.
    EXPECT_EQ(0, SendMessageA(window, WM_CLOSE, 0, 0));
    // Posted rather than sent, so it is handled only in the pump below; the checks would prove
    // nothing without it.
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    hostPumpMessages();
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(window));
}

struct SnapCase {
    const char* settings;
    bool hide;
    int toX, toY;
    int expectedX, expectedY;
};

// Snapping pulls (5, 7) to (0, 0), but leaves it alone when the setting is off or the window is
// hidden. (100, 120) is too far from the edges to be pulled.
TEST_F(Lifecycle, MovesSnapToEdgesOnlyWhenAskedAndVisible)
{
    /* Each case runs on a fresh start; the stop stores where the window went. */
    const SnapCase cases[] = {
        {"", false, 5, 7, 0, 0},
        {"vantiglaze.snapwindow: false\r\n", false, 5, 7, 5, 7},
        {"", true, 5, 7, 5, 7},
        {"", false, 100, 120, 100, 120},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        writeSettings(cases[i].settings);
        ASSERT_EQ(0, start()) << "case " << i;
        HWND window = pluginWindow();
        if (cases[i].hide)
            ShowWindow(window, SW_HIDE);
        SetWindowPos(window, NULL, cases[i].toX, cases[i].toY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT rect;
        GetWindowRect(window, &rect);
        EXPECT_EQ(cases[i].expectedX, rect.left) << "case " << i;
        EXPECT_EQ(cases[i].expectedY, rect.top) << "case " << i;
        // Leaves only the writes of the stop to count. They must hold the position reached, not
        // the one asked for: 0 and 0 in the first case, not 5 and 7.
        hostLogClear();
        plugin.endPlugin(plugin.module);
        std::vector<std::string> writes = logLinesStartingWith({"WriteInt"});
        ASSERT_EQ(2u, writes.size()) << "case " << i;
        EXPECT_EQ("WriteInt " + settingsPath() + " vantiglaze.x: " + std::to_string(cases[i].expectedX), writes[0])
            << "case " << i;
        EXPECT_EQ("WriteInt " + settingsPath() + " vantiglaze.y: " + std::to_string(cases[i].expectedY), writes[1])
            << "case " << i;
        // Removes the position this stop stored, so that it does not carry over into the next
        // case.
        DeleteFileA(settingsPath().c_str());
    }
}

TEST_F(Lifecycle, MovingWritesNothingUntilTheStop)
{
    ASSERT_EQ(0, start());
    hostLogClear();
    SetWindowPos(pluginWindow(), NULL, 200, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    hostPumpMessages();
    EXPECT_TRUE(logLinesStartingWith({"Write"}).empty());
}

TEST_F(Lifecycle, AClassOfTheSameNameStopsTheStart)
{
    WNDCLASSA taken;
    memset(&taken, 0, sizeof taken);
    taken.lpfnWndProc = DefWindowProcA;
    // Window classes are kept per module, so the name clashes only when it is registered for the
    // plugin's own module.
    taken.hInstance = plugin.module;
    taken.lpszClassName = "Vantiglaze";
    ASSERT_TRUE(RegisterClassA(&taken));

    // Must come before the start: the error box is modal, and beginPlugin would not return until
    // someone answered it.
    startAnsweringMessageBoxes(IDOK);
    int result = start();
    stopAnsweringMessageBoxes();
    EXPECT_EQ(1, result);
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    EXPECT_EQ(PLUGIN_CAPTION, answeredMessageBoxes()[0].caption);
    EXPECT_EQ("Error registering window class", answeredMessageBoxes()[0].text);
    EXPECT_TRUE(answeredMessageBoxes()[0].hasOk);
    EXPECT_FALSE(answeredMessageBoxes()[0].hasYesNo);
    EXPECT_TRUE(logLinesStartingWith({"register", "Write"}).empty()) << "nothing reached the host";
    EXPECT_EQ(NULL, pluginWindow());
    // The test owns this class, and a later start in the same process would fail if it stayed.
    UnregisterClassA("Vantiglaze", plugin.module);
}

static HHOOK refuseHook;

// Returning 1 for HCBT_CREATEWND makes the creation fail. Other windows pass, among them the error
// box that the failed start itself opens. A class name may also be an atom instead of a pointer,
// so that is ruled out before strcmp reads it.
static LRESULT CALLBACK refusePreviewWindow(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const CBT_CREATEWNDA* creation = (const CBT_CREATEWNDA*)lParam;
        const char* name = creation->lpcs->lpszClass;
        if (!IS_INTRESOURCE(name) && strcmp(name, "Vantiglaze") == 0)
            return 1;
    }
    return CallNextHookEx(refuseHook, code, wParam, lParam);
}

TEST_F(Lifecycle, AWindowThatCannotBeCreatedStopsTheStartCleanly)
{
    // Hooks this thread only, and only around the first start; the second start below needs the
    // hook gone to get its window.
    refuseHook = SetWindowsHookExA(WH_CBT, refusePreviewWindow, NULL, GetCurrentThreadId());
    startAnsweringMessageBoxes(IDOK);
    int result = start();
    stopAnsweringMessageBoxes();
    UnhookWindowsHookEx(refuseHook);

    EXPECT_EQ(1, result);
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    EXPECT_EQ(PLUGIN_CAPTION, answeredMessageBoxes()[0].caption);
    EXPECT_EQ("Error creating window", answeredMessageBoxes()[0].text);
    EXPECT_TRUE(logLinesStartingWith({"register"}).empty()) << "the host was not told";
    WNDCLASSA windowClass;
    EXPECT_FALSE(GetClassInfoA(plugin.module, "Vantiglaze", &windowClass)) << "class left registered";

    /* The failed start left nothing behind: the next one works. */
    ASSERT_EQ(0, start());
    EXPECT_TRUE(IsWindowVisible(pluginWindow()));
}
