/* The live menu in the shell's own windows: opened at the cursor, walked
 * and chosen by the mouse (real input), walked by the keys, closed by a
 * press elsewhere; its windows show the menu as the painter draws it. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host_messages.h"
#include "host_config_fixture.h"
#include "host_core.h"
#include "host_log.h"
#include "host_menu.h"
#include "host_menu_view.h"
#include "host_menu_window.h"
#include "host_replay.h"
#include "host_screenshot.h"
#include "log_lines.h"
#include "popup_watch.h"
#include "shell_sections_fixture.h"
#include "test_windows.h"

namespace {

// Texts of the broadcasts in the order they came. It stands outside the fixture because the window
// procedure that fills it is a plain function; SetUp empties it, and so does each row of the key
// test.
std::vector<std::string> heard;

// Copies the text at once, so nothing depends on the sender's pointer after the call returns. Each
// message, a broadcast too, then goes on to the default handling.
LRESULT CALLBACK listenerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_HOST_BROADCAST)
        heard.push_back((const char*)lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

// The message numbers the listener registers for, ended by a zero.
const UINT listenList[] = {MSG_HOST_BROADCAST, 0};

// Places of the items in the root menu, then in its submenu, in the order SetUp makes them.
enum { FIRST, SEPARATOR, MORE, NOTE, LAST };
enum { DEEP, DEEPER };

struct LiveMenuWindow : ConfigFileTest {
    HWND listener = NULL;
    Menu* root = NULL;
    // Far enough from the screen's edges for the menu to open with its corner exactly here, as the
    // first test expects.
    const POINT at = {200, 150}; /* where the cursor is as the menu opens */

    void SetUp() override
    {
        ConfigFileTest::SetUp();
        hostInit();
        hostReset();
        heard.clear();
        listener = createMessageWindow("LiveMenuWindowListener", listenerProc);
        // Sent rather than posted, so the listener is registered by the time the call returns and
        // cannot miss a broadcast. The window GetBBWnd gives has to exist by then, hence hostInit
        // above.
        SendMessageA(GetBBWnd(), MSG_HOST_REGISTER, (WPARAM)listener, (LPARAM)listenList);
        hostSetStylePath(writeFile("sections.style", sectionsStyle(false)).c_str());
        hostSetLiveMode(true);
        root = MakeMenu("Root");
        MakeMenuItem(root, "First", "@Test First", false);
        MakeMenuNOP(root, "-------");
        Menu* more = MakeMenu("More");
        MakeMenuItem(more, "Deep", "@Test Deep", false);
        MakeMenuItem(more, "Deeper", "@Test Deeper", true);
        MakeSubmenu(root, more, "More");
        MakeMenuNOP(root, "a note");
        MakeMenuItem(root, "Last", "@Test Last", false);
    }
    void TearDown() override
    {
        hostSetLiveMode(false);
        hostReset();
        hostSetStylePath(NULL);
        DestroyWindow(listener);
        ConfigFileTest::TearDown();
    }

    // The cursor is moved first, because ShowMenu takes its place from it. The wait pumps messages
    // up to 100 times with 10 ms between, about a second in all. A failed ASSERT leaves only this
    // function, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void open(POINT cursor)
    {
        SetCursorPos(cursor.x, cursor.y);
        hostPumpMessages();
        ShowMenu(root);
        for (int round = 0; round < 100 && hostOpenMenuLevels().empty(); round++) {
            hostPumpMessages();
            Sleep(10);
        }
        ASSERT_EQ(1u, hostOpenMenuLevels().size()) << "the menu did not open";
    }
    // The point counts from the corner of the level's window, not of the screen, and click takes
    // its point the same way.
    POINT centreOf(size_t level, size_t item)
    {
        RECT rect = hostOpenMenuItemRect(level, item);
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    void click(HWND window, POINT point)
    {
        std::string problem;
        ASSERT_TRUE(hostReplayClick(window, point, REPLAY_LEFT, 1, 0, &problem)) << problem;
        hostPumpMessages();
    }
    // The window is looked up once, before the first key, so all the keys go to it even when one
    // of them opens a submenu. They are posted, and the menu acts on them in the pump at the end.
    // The key-up value 0xC0000000 sets the two top bits, as Windows does for a key that was down
    // and is let go.
    void press(std::initializer_list<WPARAM> keys)
    {
        HWND window = openPopupMenu();
        ASSERT_TRUE(window != NULL);
        for (WPARAM key : keys) {
            PostMessageA(window, WM_KEYDOWN, key, 0);
            PostMessageA(window, WM_KEYUP, key, 0xC0000000);
        }
        hostPumpMessages();
    }
    // Gives CLR_INVALID when the capture fails or the point lies past the right or bottom edge.
    // That value cannot be mistaken for a colour, since real pixels have their top byte masked
    // off. Pixels are stored row by row, so the pixel at 3, 2 in a window 100 wide is number 203.
    COLORREF windowPixel(HWND window, int x, int y)
    {
        std::vector<unsigned int> pixels;
        int width = 0, height = 0;
        if (!hostCaptureWindowPixels(window, &pixels, &width, &height) || x >= width || y >= height)
            return CLR_INVALID;
        return pixels[(size_t)y * width + x] & 0xFFFFFF;
    }
    /* The window's pixels against the level painted into a memory bitmap. */
    int pixelsUnlikeThePainter(size_t level)
    {
        // The expected picture is laid out and painted afresh with the style in use and the
        // level's own hilite, so the comparison holds whichever item is hilited. A result of 0
        // means the two agree.
        MenuWindowLevel shown = hostOpenMenuLevels()[level];
        return windowPixelsUnlike(shown.window, [&](HDC dc, int width, int height) {
            MenuView view = hostLayoutMenu(*shown.menu, hostShellStyle());
            EXPECT_EQ(view.width, width);
            EXPECT_EQ(view.height, height);
            hostPaintMenu(dc, POINT{0, 0}, view, hostShellStyle(), shown.hilite);
        });
    }
};

TEST_F(LiveMenuWindow, TheMouseOpensASubmenuAndChoosesInIt)
{
    ASSERT_NO_FATAL_FAILURE(open(at));
    MenuWindowLevel rootLevel = hostOpenMenuLevels()[0];
    RECT rootFrame;
    GetWindowRect(rootLevel.window, &rootFrame);
    EXPECT_EQ(at.x, rootFrame.left) << "at the cursor";
    EXPECT_EQ(at.y, rootFrame.top);
    EXPECT_EQ(0, pixelsUnlikeThePainter(0)) << "the window shows what the painter draws";

    click(rootLevel.window, centreOf(0, MORE));
    std::vector<MenuWindowLevel> levels = hostOpenMenuLevels();
    ASSERT_EQ(2u, levels.size()) << "the submenu opens";
    EXPECT_EQ(MORE, levels[0].hilite);
    EXPECT_EQ("More", levels[1].menu->title);
    RECT subFrame;
    GetWindowRect(levels[1].window, &subFrame);
    // A window's right edge is exclusive, so equal numbers mean that the two windows touch with
    // neither a gap nor an overlap.
    EXPECT_EQ(rootFrame.right, subFrame.left) << "beside its holder";
    // Adding the window's top to the item's top gives screen rows, the only way to compare items
    // of two windows. The submenu's window itself starts higher, by the height of what stands
    // above its first item.
    EXPECT_EQ(rootFrame.top + hostOpenMenuItemRect(0, MORE).top, subFrame.top + hostOpenMenuItemRect(1, DEEP).top)
        << "its first item level with the item that holds it";
    EXPECT_TRUE(heard.empty()) << "opening a submenu chooses nothing";
    EXPECT_EQ(0, pixelsUnlikeThePainter(0)) << "the holder hilited";
    EXPECT_EQ(colorsOf(SECTION_MENU_HILITE).color,
              windowPixel(levels[0].window, hostOpenMenuItemRect(0, MORE).right - 1, hostOpenMenuItemRect(0, MORE).top));

    click(levels[1].window, centreOf(1, DEEPER));
    EXPECT_EQ(std::vector<std::string>{"@Test Deeper"}, heard);
    EXPECT_TRUE(hostOpenMenuLevels().empty()) << "a choice closes the menu";
    EXPECT_EQ(std::vector<std::string>{"choose @Test Deeper"}, logLinesStartingWith({"choose "}));
}

TEST_F(LiveMenuWindow, APressElsewhereClosesTheMenuChoosingNothing)
{
    // Topmost, so that real input at its place reaches it, and shown without being activated, so
    // that the press and not its appearance closes the menu. It stands well away from the menu at
    // 200, 150.
    HWND elsewhere = createMessageWindow("LiveMenuWindowElsewhere", DefWindowProcA, WS_EX_TOPMOST);
    SetWindowPos(elsewhere, HWND_TOPMOST, 700, 600, 60, 60, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    ASSERT_NO_FATAL_FAILURE(open(at));
    // A submenu is opened first, so the press has two levels to close.
    click(openPopupMenu(), centreOf(0, MORE));
    ASSERT_EQ(2u, hostOpenMenuLevels().size());
    click(elsewhere, POINT{30, 30});
    EXPECT_TRUE(hostOpenMenuLevels().empty());
    EXPECT_TRUE(heard.empty());
    DestroyWindow(elsewhere);
}

/* The menu takes the keyboard while it is open and gives it back when it
 * closes, as a popup menu does. */
TEST_F(LiveMenuWindow, TheKeyboardGoesBackWhereItWas)
{
    HWND typing = createMessageWindow("LiveMenuWindowTyping", DefWindowProcA);
    SetWindowPos(typing, NULL, 700, 100, 60, 60, SWP_NOZORDER | SWP_SHOWWINDOW);
    SetForegroundWindow(typing);
    hostPumpMessages();
    // Without this the last check would say little: the menu can only give the keyboard back to
    // this window if it had it before.
    ASSERT_EQ(typing, GetForegroundWindow());
    ASSERT_NO_FATAL_FAILURE(open(at));
    EXPECT_EQ(openPopupMenu(), GetForegroundWindow()) << "the menu takes the keys";
    press({VK_ESCAPE});
    EXPECT_TRUE(hostOpenMenuLevels().empty());
    EXPECT_EQ(typing, GetForegroundWindow());
    DestroyWindow(typing);
}

/* The keys walk the menu as they walk a popup menu. */
TEST_F(LiveMenuWindow, TheKeysWalkTheMenu)
{
    // A hilite of -1 means the level is open with nothing hilited. Four presses of Down go FIRST,
    // MORE, LAST and FIRST again, since the separator and the note are stepped over. Right or
    // Return on MORE opens the submenu with DEEP hilited, so one more Down and Return choose
    // "@Test Deeper". Left and Escape close the submenu alone and leave MORE hilited.
    struct Row {
        std::vector<WPARAM> keys;
        std::vector<std::string> chosen;
        size_t levels;                 /* open at the end */
        int rootHilite, subHilite;     /* -2: no such level */
    } rows[] = {
        {{VK_DOWN}, {}, 1, FIRST, -2},
        {{VK_DOWN, VK_DOWN}, {}, 1, MORE, -2},                  /* past the separator */
        {{VK_UP}, {}, 1, LAST, -2},                             /* from none, the last */
        {{VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}, {}, 1, FIRST, -2}, /* past the note, round the end */
        {{VK_END, VK_RETURN}, {"@Test Last"}, 0, -2, -2},
        {{VK_HOME, VK_RETURN}, {"@Test First"}, 0, -2, -2},
        {{VK_DOWN, VK_DOWN, VK_RIGHT}, {}, 2, MORE, DEEP},
        {{VK_DOWN, VK_DOWN, VK_RETURN, VK_DOWN, VK_RETURN}, {"@Test Deeper"}, 0, -2, -2},
        {{VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT}, {}, 1, MORE, -2},
        {{VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE}, {}, 1, MORE, -2},
        {{VK_DOWN, VK_RIGHT}, {}, 1, FIRST, -2},                /* no submenu there */
        {{VK_RETURN}, {}, 1, -1, -2},                           /* nothing hilited */
        {{VK_ESCAPE}, {}, 0, -2, -2},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        heard.clear();
        ASSERT_NO_FATAL_FAILURE(open(at)) << "row " << i;
        // Only the root level is open here, so this is its window. Keys meant for a submenu go to
        // it too, and the menu passes them to the level being walked.
        HWND window = openPopupMenu();
        for (WPARAM key : rows[i].keys) {
            PostMessageA(window, WM_KEYDOWN, key, 0);
            PostMessageA(window, WM_KEYUP, key, 0xC0000000);
        }
        hostPumpMessages();
        std::vector<MenuWindowLevel> levels = hostOpenMenuLevels();
        EXPECT_EQ(rows[i].chosen, heard) << "row " << i;
        ASSERT_EQ(rows[i].levels, levels.size()) << "row " << i;
        if (levels.size() > 0) {
            EXPECT_EQ(rows[i].rootHilite, levels[0].hilite) << "row " << i;
        }
        if (levels.size() > 1) {
            EXPECT_EQ(rows[i].subHilite, levels[1].hilite) << "row " << i;
        }
        // Several rows end with the menu still open. Left so, the next row's open would find a
        // level at once and stop waiting for its own menu.
        hostCloseMenuWindow();
    }
}

/* Near the screen's right edge the menu moves in, and its submenu opens
 * on the left of it. */
TEST_F(LiveMenuWindow, MenusStayOnTheScreen)
{
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // Five pixels from the work area's corner leave no room either way, so the menu has to move
    // both left and up.
    ASSERT_NO_FATAL_FAILURE(open(POINT{work.right - 5, work.bottom - 5}));
    RECT rootFrame;
    GetWindowRect(openPopupMenu(), &rootFrame);
    EXPECT_LE(rootFrame.right, work.right);
    EXPECT_LE(rootFrame.bottom, work.bottom);
    press({VK_DOWN, VK_DOWN, VK_RIGHT});
    ASSERT_EQ(2u, hostOpenMenuLevels().size());
    RECT subFrame;
    GetWindowRect(hostOpenMenuLevels()[1].window, &subFrame);
    EXPECT_EQ(rootFrame.left, subFrame.right) << "on the left of its holder";
}

} // namespace
