/* The built plugin over a long session, counted by the host: every GDI
 * object it creates is deleted (a region it gives its window is the
 * window's to free), every device context it borrows is given back, every
 * menu it makes through the host is freed and every timer it sets is
 * killed, while its window still exists, by the time it stops.
 * GetGuiResources answers 0 under Wine, so the plugin DLL's own imports of
 * gdi32, user32 and the host's menu functions are replaced by counting
 * wrappers.
 *
 * ./test makes 1000 paints, 200 menus, 50 of each toggle and 50 rounds of
 * edits undone and redone, 200 snapshots and 200 round trips of the colour
 * and font dialogs; VANTIGLAZE_LONG=1 makes 10000 paints, 1000 menus, 1000
 * of each, 2000 snapshots and 1000 round trips. */
#include <gtest/gtest.h>
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "gdi_accounting.h"
#include "host/host_messages.h"
#include "host_core.h"
#include "host_log.h"
#include "host_menu.h"
#include "host_registry.h"
#include "plugin_harness.h"
#include "seeded_random.h"

namespace {

const char workedExampleStyle[] =
    WORKED_EXAMPLE_STYLE
    "window.title.focus: Raised Gradient Diagonal Bevel1\r\n"
    "window.label.focus: Sunken Gradient Elliptic Bevel2 Interlaced\r\n"
    "window.button.focus: Raised Gradient Pyramid Bevel1\r\n"
    "window.handle.focus: Flat Gradient PipeCross\r\n";

/* Points of the worked example with the panel shown: the six focused
 * buttons, the label, a grip, the handle, the panel, the unfocused button,
 * label, grip and handle, and the gap between the previews, where nothing
 * is (the main menu). */
const POINT menuPoints[] = {
    {6, 6}, {19, 6}, {32, 6}, {395, 6}, {408, 6}, {421, 6}, {200, 6}, {10, 215}, {200, 215},
    {200, 100}, {6, 227}, {200, 227}, {10, 236}, {200, 236}, {200, 219},
};

typedef Menu*(__cdecl* MakeMenuFunction)(const char*);
typedef void(__cdecl* DelMenuFunction)(Menu*);
MakeMenuFunction realMakeMenu;
DelMenuFunction realDelMenu;
int menusMade, menuDeletions;

typedef UINT_PTR(WINAPI* SetTimerFunction)(HWND, UINT_PTR, UINT, TIMERPROC);
typedef BOOL(WINAPI* KillTimerFunction)(HWND, UINT_PTR);
SetTimerFunction realSetTimer;
KillTimerFunction realKillTimer;
int timersSet, timersKilled, killsOfDestroyedWindows;

UINT_PTR WINAPI countSetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC procedure)
{
    UINT_PTR made = realSetTimer(window, id, milliseconds, procedure);
    if (made)
        timersSet++;
    return made;
}

/* A window's timers die with it, unkilled: a kill must come before. */
BOOL WINAPI countKillTimer(HWND window, UINT_PTR id)
{
    if (!IsWindow(window))
        killsOfDestroyedWindows++;
    BOOL killed = realKillTimer(window, id);
    if (killed)
        timersKilled++;
    return killed;
}

Menu* __cdecl countMakeMenu(const char* title)
{
    menusMade++;
    return realMakeMenu(title);
}

void __cdecl countDelMenu(Menu* menu)
{
    menuDeletions++;
    realDelMenu(menu);
}

class ResourceBalance : public LivePlugin {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(loadWithStyle(workedExampleStyle, "worked.style"));
        writeSettings("vantiglaze.shaded: false\r\n");
        menusMade = menuDeletions = 0;
        realMakeMenu = (MakeMenuFunction)replaceImportOf(plugin.module, "Blackbox.exe", "MakeMenu",
                                                         (void*)countMakeMenu);
        realDelMenu = (DelMenuFunction)replaceImportOf(plugin.module, "Blackbox.exe", "DelMenu", (void*)countDelMenu);
        ASSERT_TRUE(realMakeMenu && realDelMenu);
        timersSet = timersKilled = killsOfDestroyedWindows = 0;
        realSetTimer = (SetTimerFunction)replaceImportOf(plugin.module, "user32.dll", "SetTimer", (void*)countSetTimer);
        realKillTimer =
            (KillTimerFunction)replaceImportOf(plugin.module, "user32.dll", "KillTimer", (void*)countKillTimer);
        ASSERT_TRUE(realSetTimer && realKillTimer);
    }
    void TearDown() override
    {
        stopGdiAccounting();
        plugin.endPlugin(plugin.module);
        replaceImportOf(plugin.module, "Blackbox.exe", "MakeMenu", (void*)realMakeMenu);
        replaceImportOf(plugin.module, "Blackbox.exe", "DelMenu", (void*)realDelMenu);
        replaceImportOf(plugin.module, "user32.dll", "SetTimer", (void*)realSetTimer);
        replaceImportOf(plugin.module, "user32.dll", "KillTimer", (void*)realKillTimer);
        unloadPlugin(&plugin);
    }

    void paint(void) { RedrawWindow(window, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW); }

    /* Stops the plugin, then the counting: what the stop frees counts too. */
    GdiCounts stopAndCount(void)
    {
        plugin.endPlugin(plugin.module);
        hostPumpMessages();
        stopGdiAccounting();
        return gdiCounts();
    }
};

/* Every kind of object created is deleted (a region the window took over
 * is the window's), and none while still selected; the figures, for the
 * test's printed line. */
std::string expectEveryObjectGivenBack(const GdiCounts& counts)
{
    std::string figures;
    for (int kind = 0; kind < GDI_KIND_COUNT; kind++) {
        figures += std::string(kind ? ", " : "") + gdiKindName(kind) + " " + std::to_string(counts.createdOf[kind]) +
                   "/" + std::to_string(counts.deletedOf[kind]);
        int givenAway = kind == GDI_REGION ? counts.regionsGivenToWindows : 0;
        EXPECT_EQ(counts.createdOf[kind], counts.deletedOf[kind] + givenAway) << gdiKindName(kind);
    }
    EXPECT_EQ(counts.windowDcsTaken, counts.windowDcsGiven);
    EXPECT_EQ(0, counts.deletedWhileSelected);
    EXPECT_EQ(0, counts.dcDeletedHoldingOwn);
    return figures;
}

/* The bytes allocated and not freed in all of the process's heaps, the C
 * runtime's among them. Wine's process memory counters do not follow the
 * heaps; walking them does. */
size_t heapBytesInUse(void)
{
    HANDLE heaps[64];
    DWORD count = GetProcessHeaps(64, heaps);
    size_t total = 0;
    for (DWORD i = 0; i < count && i < 64; i++) {
        if (!HeapLock(heaps[i]))
            continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                total += entry.cbData;
        HeapUnlock(heaps[i]);
    }
    return total;
}

} // namespace

TEST_F(ResourceBalance, EveryObjectMenuAndDeviceContextIsGivenBack)
{
    const int paints = runLength(1000, 10000), menus = runLength(200, 1000), toggles = runLength(50, 1000);
    startGdiAccounting(plugin.module);
    ASSERT_NO_FATAL_FAILURE(startPlugin());

    for (int i = 0; i < paints; i++) {
        if (i % 50 == 0) /* the panel's pages in turn */
            SendMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-WHEEL_DELTA), 0);
        paint();
    }
    for (int i = 0; i < menus; i++) {
        POINT point = menuPoints[i % (sizeof menuPoints / sizeof menuPoints[0])];
        send(WM_RBUTTONDOWN, point);
        send(WM_RBUTTONUP, point);
        if (i % 10 == 0)
            paint();
    }
    /* Buttons 1 to 6 of the focused preview: shade, pin, on top, hide, gap,
     * hide; each toggled back and forth, then the label's double click. */
    for (int button = 1; button <= 6; button++)
        for (int i = 0; i < toggles; i++) {
            POINT point = menuPoints[button - 1];
            send(WM_LBUTTONDOWN, point);
            send(WM_LBUTTONUP, point);
            paint();
        }
    for (int i = 0; i < toggles; i++) {
        SendMessageA(window, WM_LBUTTONDBLCLK, 0, pointParam(menuPoints[6]));
        paint();
    }
    /* Edits that relayout, each undone and redone, on the focused label;
     * and faces set, which the plugin asks the platform about. */
    send(WM_LBUTTONDOWN, menuPoints[6]);
    send(WM_LBUTTONUP, menuPoints[6]);
    for (int i = 0; i < toggles; i++) {
        hostBroadcast(("@Vantiglaze SetMarginWidth " + std::to_string(1 + i % 5)).c_str());
        hostBroadcast(i % 2 ? "@Vantiglaze ToggleBorder" : "@Vantiglaze SetColor1 #102030");
        hostBroadcast(i % 2 ? "@Vantiglaze SetFont aqui" : "@Vantiglaze SetPresetFont nu");
        SendMessageA(window, WM_CHAR, 'f', 1);
        for (const char* step : {"@Vantiglaze Undo", "@Vantiglaze Undo", "@Vantiglaze Redo"}) {
            hostBroadcast(step);
            paint();
        }
    }
    hostLogClear();
    int liveMenusWhileRunning = hostLiveMenuCount();
    GdiCounts counts = stopAndCount();

    std::string figures = expectEveryObjectGivenBack(counts);
    EXPECT_LT(counts.createdOf[GDI_BITMAP], paints) << "the off-screen bitmap is kept from paint to paint";
    EXPECT_EQ(0, hostLiveMenuCount()) << "every menu freed at the stop";
    EXPECT_LE(liveMenusWhileRunning, menusMade) << "at most the last menu with its submenus lives";
    EXPECT_GE(menusMade, menus);
    EXPECT_EQ(menus, menuDeletions) << "each menu but the last deleted by the next, the last by the stop";
    EXPECT_EQ(1, timersSet) << "the follow timer";
    EXPECT_EQ(timersSet, timersKilled) << "every timer killed by the stop";
    EXPECT_EQ(0, killsOfDestroyedWindows) << "killed before the window is destroyed";
    printf("resources: %d paints, %d menus, %d of each of 7 toggles and of edits (faces among them) undone and redone; "
           "created/deleted: %s; regions given to the window %d; window DCs taken/given %d/%d; host menus made/freed %d/%d (%d deletions of roots); timers set/killed %d/%d\n",
           paints, menus, toggles, figures.c_str(), counts.regionsGivenToWindows, counts.windowDcsTaken,
           counts.windowDcsGiven, menusMade, menusMade - hostLiveMenuCount(), menuDeletions, timersSet, timersKilled);
}

namespace {

/* The objects alive, by kind, but those a window took over. */
struct LiveObjects {
    int ofKind[GDI_KIND_COUNT];
};

LiveObjects liveObjects(void)
{
    GdiCounts counts = gdiCounts();
    LiveObjects live;
    for (int kind = 0; kind < GDI_KIND_COUNT; kind++)
        live.ofKind[kind] = counts.createdOf[kind] - counts.deletedOf[kind];
    live.ofKind[GDI_REGION] -= counts.regionsGivenToWindows;
    return live;
}

std::string liveText(const LiveObjects& live)
{
    std::string text;
    for (int kind = 0; kind < GDI_KIND_COUNT; kind++)
        text += std::string(kind ? ", " : "") + gdiKindName(kind) + " " + std::to_string(live.ofKind[kind]);
    return text;
}

/* One step of a long session: what a user does to the window, then the
 * paint that shows it. */
struct SessionStep {
    const char* name;
    void (*act)(HWND window, int round);
};

void broadcastText(const std::string& text)
{
    hostBroadcast(text.c_str());
}

void click(HWND window, POINT point)
{
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, pointParam(point));
    SendMessageA(window, WM_LBUTTONUP, 0, pointParam(point));
}

/* A round of them ends in the state it began with, the window's size and
 * the selection included; what it changes alternates from round to round. */
const SessionStep sessionSteps[] = {
    {"a paint", [](HWND, int) {}},
    {"the focused label selected", [](HWND window, int) { click(window, menuPoints[6]); }},
    {"its colour", [](HWND, int round) { broadcastText(round % 2 ? "@Vantiglaze SetColor1 #ff8000" : "@Vantiglaze SetColor1 #0080ff"); }},
    {"a key", [](HWND window, int) { SendMessageA(window, WM_CHAR, '+', 1); }},
    {"its font's height", [](HWND, int round) { broadcastText(round % 2 ? "@Vantiglaze SetFontHeight 14" : "@Vantiglaze SetFontHeight 11"); }},
    {"an unfocused button selected", [](HWND window, int) { click(window, menuPoints[10]); }},
    {"its glyph colour", [](HWND, int round) { broadcastText(round % 2 ? "@Vantiglaze SetColor3 #ffffff" : "@Vantiglaze SetColor3 #202020"); }},
    {"a load", [](HWND, int) { SendMessageA(GetBBWnd(), MSG_HOST_REQUEST_RECONFIGURE, 0, 0); }},
    {"the panel's page", [](HWND window, int) { click(window, menuPoints[9]); }},
    {"shaded", [](HWND, int) { hostBroadcast("@Vantiglaze ToggleShaded"); }},
    {"unshaded", [](HWND, int) { hostBroadcast("@Vantiglaze ToggleShaded"); }},
    {"the gap widened", [](HWND window, int) { click(window, menuPoints[4]); }},
    {"the gap restored", [](HWND window, int) { click(window, menuPoints[4]); }},
};

} // namespace

/* What the paints keep (the off-screen bitmap of the window's size, the
 * fonts, the pens) over a long session of paints, edits, loads and changes
 * of the window's size (shaded, unshaded, the gap): once every page of the
 * panel has been shown, as many objects of each kind are alive at the end
 * of each round as then, and the stop frees them all. */
TEST_F(ResourceBalance, WhatThePaintsKeepStaysFlatOverALongSession)
{
    const int steps = runLength(2000, 10000);
    const int stepCount = (int)(sizeof sessionSteps / sizeof sessionSteps[0]);
    const int warmUpRounds = 4; /* a page a round: by then each page has been shown */
    startGdiAccounting(plugin.module);
    ASSERT_NO_FATAL_FAILURE(startPlugin());
    click(window, menuPoints[6]);
    SendMessageA(window, WM_CHAR, 'r', 1); /* the channel of the key */
    LiveObjects first = {};
    int rounds = 0;
    for (int done = 0; done < steps; rounds++) {
        for (int i = 0; i < stepCount && done < steps; i++, done++) {
            sessionSteps[i].act(window, rounds);
            hostPumpMessages();
            paint();
        }
        hostLogClear();
        hostClearStatusTexts();
        LiveObjects now = liveObjects();
        if (rounds + 1 == warmUpRounds)
            first = now;
        else if (rounds + 1 > warmUpRounds && memcmp(&now, &first, sizeof now) != 0) {
            ADD_FAILURE() << "after round " << rounds + 1 << ": " << liveText(now) << "; after round "
                          << warmUpRounds << ": " << liveText(first);
            break;
        }
    }
    GdiCounts counts = stopAndCount();
    std::string figures = expectEveryObjectGivenBack(counts);
    printf("resources: %d steps of paints, edits, loads and size changes (%d rounds); alive after each round from "
           "the fourth: %s; "
           "created/deleted: %s\n",
           steps, rounds, liveText(first).c_str(), figures.c_str());
}

/* Snapshots of the window with the panel shown, each into a file that is
 * not there yet (so no question is asked): each paints once into a bitmap
 * of its own and gives back everything it made, the picture's memory too. */
TEST_F(ResourceBalance, EverySnapshotGivesBackWhatItMade)
{
    const int snapshots = runLength(200, 2000), warmUp = 10;
    startGdiAccounting(plugin.module);
    ASSERT_NO_FATAL_FAILURE(startPlugin());
    hostClearStatusTexts();
    std::string png = plugin.folder + "balance.png";
    const std::string command = "@Vantiglaze Snapshot " + png;
    size_t memoryAfterWarmUp = 0;
    for (int i = 0; i < snapshots; i++) {
        if (i == warmUp)
            memoryAfterWarmUp = heapBytesInUse();
        DeleteFileA(png.c_str());
        hostBroadcast(command.c_str());
    }
    size_t growth = heapBytesInUse() - memoryAfterWarmUp;
    int statusTexts = (int)hostStatusTexts().size();
    GdiCounts counts = stopAndCount();

    std::string figures = expectEveryObjectGivenBack(counts);
    EXPECT_GE(counts.createdOf[GDI_BITMAP], snapshots) << "a bitmap of its own for every snapshot";
    EXPECT_EQ(snapshots, statusTexts) << "every snapshot written";
    /* A picture is 428 x 239 x 4 bytes, so keeping each would grow by 80 MB. */
    EXPECT_LT(growth, (size_t)8 << 20) << "memory grew by " << growth << " bytes";
    printf("resources: %d snapshots; created/deleted: %s; window DCs taken/given %d/%d; memory growth %zu bytes\n",
           snapshots, figures.c_str(), counts.windowDcsTaken, counts.windowDcsGiven, growth);
}

/* The colour and font dialogs in turn, answered and cancelled: what an
 * answer repaints or lays out, and the dialogs' own round trips through
 * the plugin, give back every object and device context. */
TEST_F(ResourceBalance, ChooserRoundTripsGiveEveryObjectBack)
{
    const int trips = runLength(200, 1000);
    startGdiAccounting(plugin.module);
    ASSERT_NO_FATAL_FAILURE(startPlugin());
    send(WM_LBUTTONDOWN, menuPoints[6]); /* the focused label: every chooser applies */
    send(WM_LBUTTONUP, menuPoints[6]);
    int answered = 0;
    for (int i = 0; i < trips; i++) {
        HostFontAnswer font = {i % 2 ? "DejaVu Serif" : "DejaVu Sans", 8 + i % 9, i % 3 == 0};
        bool cancel = i % 4 == 3;
        hostStartAnswering(cancel ? messageBoxPlan(IDNO) : chooserPlan(IDNO, RGB(i, 255 - i, i * 7), font));
        /* A font dialog takes several times as long as a colour dialog. */
        hostBroadcast(i % 10 == 9 ? "@Vantiglaze ChooseFont"
                                  : ("@Vantiglaze ChooseColor" + std::to_string(1 + i % 4)).c_str());
        answered += (int)hostAnsweredBoxes().size();
        paint();
    }
    stopAnsweringMessageBoxes();
    GdiCounts counts = stopAndCount();
    std::string figures = expectEveryObjectGivenBack(counts);
    EXPECT_EQ(trips, answered) << "every command opened its dialog";
    printf("resources: %d chooser round trips; created/deleted: %s; window DCs taken/given %d/%d\n", trips,
           figures.c_str(), counts.windowDcsTaken, counts.windowDcsGiven);
}
