/* A seeded storm of window messages on the real preview window: mouse
 * presses, releases, double clicks and moves in their client and non-client
 * forms at points inside, around, far outside and below zero, the wheel,
 * keys and characters of every code, hit tests and leaves, with Alt, Ctrl or
 * Shift held now and then, and between them menus (with items chosen),
 * clicks on the window's buttons, repaints, display changes and runs of
 * undo and redo (Ctrl+Z and Ctrl+Y, the commands Undo and Redo), some longer
 * than the history, after runs of edit keys that may fill it. The window survives all of it and the records stay
 * within their invariants after every message; every tenth block and at the
 * end the history walks back and forth within its bound.
 *
 * ./test sends 10000 messages; VANTIGLAZE_LONG=1 sends 100000, and
 * VANTIGLAZE_SEED=N repeats the run of seed N. Left out: the non-client
 * left press (the system's own window-move loop would wait for a real
 * button) and the system keys and characters (the system's menu loop would
 * wait for a user), which a real window gets from the system, not from a
 * user's hand. */
#include <gtest/gtest.h>
#include <stdio.h>

#include <memory>
#include <string>
#include <vector>

#include "dialog_answers.h"
#include "host/host_messages.h"
#include "host_menu.h"
#include "host_registry.h"
#include "seeded_random.h"
#include "unit/live_preview_fixture.h"
#include "unit/record_invariants.h"

using namespace live_preview;

namespace {

/* The mouse messages a window gets, and their non-client twins that do not
 * start one of the system's own modal loops. */
const UINT clientMouseMessages[] = {
    WM_MOUSEMOVE,   WM_LBUTTONDOWN,   WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
    WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, WM_XBUTTONDOWN, WM_XBUTTONUP,
    WM_XBUTTONDBLCLK,
};
const UINT nonClientMouseMessages[] = {
    WM_NCMOUSEMOVE, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, WM_NCRBUTTONDBLCLK,
    WM_NCMBUTTONDOWN, WM_NCMBUTTONUP, WM_NCXBUTTONUP, WM_NCMOUSELEAVE,
};
const WORD heldKeys[] = {VK_MENU, VK_CONTROL, VK_SHIFT};
enum { CTRL_Y = 25, CTRL_Z = 26 }; /* the characters of Ctrl+Y and Ctrl+Z */

enum Action {
    ACTION_CLIENT_MOUSE, ACTION_NON_CLIENT_MOUSE, ACTION_WHEEL, ACTION_KEY, ACTION_CHARACTER, ACTION_HIT_TEST,
    ACTION_LEAVE, ACTION_MENU, ACTION_BUTTON_CLICK, ACTION_REPAINT, ACTION_DISPLAY_CHANGE, ACTION_UNDO_REDO,
    ACTION_EDIT_RUN, ACTION_COUNT
};
const char* const actionNames[ACTION_COUNT] = {
    "client mouse", "non-client mouse", "wheel", "key", "character", "hit test",
    "leave", "menus", "button clicks", "repaints", "display changes", "undo and redo runs",
    "runs of edit keys",
};
/* Out of 1000. */
const int actionWeights[ACTION_COUNT] = {320, 110, 70, 90, 195, 50, 20, 40, 30, 35, 5, 25, 10};

/* Mostly on the window, often around it, sometimes anywhere a 16-bit
 * coordinate reaches, below zero included. */
int coordinate(SeededRandom& random, int size)
{
    int kind = (int)random.below(10);
    if (kind < 6)
        return (int)random.below(size > 0 ? (uint32_t)size : 1);
    if (kind < 8)
        return (int)random.below((uint32_t)size + 200) - 100;
    return (int)random.below(65536) - 32768;
}

/* Every item of a menu tree by its title path, for choosing one. */
void collectItems(const Menu* menu, const std::string& prefix, std::vector<std::string>* paths)
{
    for (const auto& item : menu->items) {
        std::string path = prefix + item->title;
        if (item->kind == MENU_ITEM_SUBMENU && item->submenu)
            collectItems(item->submenu, path + ">", paths);
        else if (item->kind != MENU_ITEM_NOP)
            paths->push_back(path);
    }
}

class WindowMessageStorm : public LivePreview {
protected:
    int counts[ACTION_COUNT] = {};
    int chosenItems = 0;
    int undoSteps = 0;        /* undos and redos sent in the runs */
    int editKeysSent = 0;     /* in the runs of edit keys */
    int longestWalk = 0;      /* the most steps the history held at a check */

    void SetUp() override
    {
        LivePreview::SetUp();
        if (HasFatalFailure())
            return;
        SendMessageA(shell.hostWindow, MSG_HOST_REGISTER, (WPARAM)window, (LPARAM)hostMessageList);
        startAnsweringMessageBoxes(IDNO);
    }
    void TearDown() override
    {
        stopAnsweringMessageBoxes();
        LivePreview::TearDown();
    }

    LPARAM randomPoint(SeededRandom& random)
    {
        POINT point = {coordinate(random, geometry().windowWidth), coordinate(random, geometry().windowHeight)};
        return pointParam(point);
    }

    void mouse(SeededRandom& random, bool nonClient)
    {
        UINT message = nonClient ? nonClientMouseMessages[random.below(dimof(nonClientMouseMessages))]
                                 : clientMouseMessages[random.below(dimof(clientMouseMessages))];
        LPARAM point = randomPoint(random);
        if (nonClient && random.chance(2)) {
            POINT screen = {(short)LOWORD(point) + pluginSettings.x, (short)HIWORD(point) + pluginSettings.y};
            point = pointParam(screen);
        }
        WPARAM wParam = nonClient ? (random.chance(2) ? HTCLIENT : HTCAPTION) : random.below(0x80);
        SendMessageA(window, message, wParam, point);
    }

    void menu(SeededRandom& random)
    {
        POINT point = {coordinate(random, geometry().windowWidth), coordinate(random, geometry().windowHeight)};
        send(WM_RBUTTONDOWN, point);
        send(WM_RBUTTONUP, point);
        const Menu* shown = hostLastShownMenu();
        if (shown == NULL || !random.chance(2))
            return;
        std::vector<std::string> paths;
        collectItems(shown, "", &paths);
        if (paths.empty())
            return;
        const std::string& path = paths[random.below((uint32_t)paths.size())];
        std::string input = std::to_string(random.anyInt());
        hostChooseMenuItem(path.c_str(), random.chance(2) ? input.c_str() : NULL);
        chosenItems++;
    }

    /* A few steps mostly; now and then more than the history holds. */
    void undoRedo(SeededRandom& random)
    {
        int count = random.chance(5) ? 1 + (int)random.below(EDIT_HISTORY_STEPS + 30) : 1 + (int)random.below(4);
        bool undo = !random.chance(3);
        for (int i = 0; i < count; i++) {
            if (random.chance(2))
                SendMessageA(window, WM_CHAR, undo ? CTRL_Z : CTRL_Y, 1);
            else
                hostBroadcast(undo ? "@Vantiglaze Undo" : "@Vantiglaze Redo");
        }
        undoSteps += count;
    }

    /* Keys that edit, on an element clicked first: up to more steps than
     * the history holds. */
    void editRun(SeededRandom& random)
    {
        static const char editKeys[] = "1234rgb+-*/cnstlpio";
        POINT point = {(int)random.below((uint32_t)geometry().windowWidth),
                       (int)random.below((uint32_t)geometry().windowHeight)};
        send(WM_MBUTTONDOWN, point);
        int count = 1 + (int)random.below(EDIT_HISTORY_STEPS + 50);
        for (int i = 0; i < count; i++)
            SendMessageA(window, WM_CHAR, (WPARAM)editKeys[random.below(sizeof editKeys - 1)], 1);
        editKeysSent += count;
    }

    void step(SeededRandom& random)
    {
        Action action = (Action)random.weighted(actionWeights);
        counts[action]++;
        switch (action) {
        case ACTION_CLIENT_MOUSE: mouse(random, false); break;
        case ACTION_NON_CLIENT_MOUSE: mouse(random, true); break;
        case ACTION_WHEEL:
            SendMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(random.below(0x80), (WORD)random.next()),
                         randomPoint(random));
            break;
        case ACTION_KEY:
            SendMessageA(window, random.chance(2) ? WM_KEYDOWN : WM_KEYUP, random.below(256), (LPARAM)random.next());
            break;
        case ACTION_CHARACTER:
            SendMessageA(window, WM_CHAR, random.chance(8) ? random.next() : random.below(256), (LPARAM)random.next());
            break;
        case ACTION_HIT_TEST: SendMessageA(window, WM_NCHITTEST, 0, randomPoint(random)); break;
        case ACTION_LEAVE: SendMessageA(window, WM_MOUSELEAVE, 0, 0); break;
        case ACTION_MENU: menu(random); break;
        case ACTION_BUTTON_CLICK: {
            POINT button = focusedButton(1 + (int)random.below(BUTTON_COUNT));
            send(WM_LBUTTONDOWN, button);
            send(WM_LBUTTONUP, button);
            break;
        }
        case ACTION_REPAINT: RedrawWindow(window, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW); break;
        case ACTION_DISPLAY_CHANGE: SendMessageA(window, WM_DISPLAYCHANGE, 24, MAKELPARAM(1280, 1024)); break;
        case ACTION_UNDO_REDO: undoRedo(random); break;
        case ACTION_EDIT_RUN: editRun(random); break;
        default: break;
        }
    }
};

} // namespace

TEST_F(WindowMessageStorm, TheWindowSurvivesAndTheRecordsKeepTheirInvariants)
{
    uint32_t seed = testSeed(16003);
    int total = runLength(10000, 100000);
    SeededRandom random(seed);
    auto historyHolds = [&] {
        return record_invariants::historyWalksBackAndForth([&] { SendMessageA(window, WM_CHAR, CTRL_Z, 1); },
                                                           [&] { SendMessageA(window, WM_CHAR, CTRL_Y, 1); },
                                                           &longestWalk);
    };
    int sent = 0, heldBlocks = 0, blocks = 0;
    while (sent < total && !HasFatalFailure()) {
        /* A block of 250 steps, every fourth one with a modifier held. */
        bool hold = random.chance(4);
        {
            std::unique_ptr<HeldKey> held(hold ? new HeldKey(heldKeys[random.below(dimof(heldKeys))]) : NULL);
            heldBlocks += hold;
            for (int i = 0; i < 250 && sent < total; i++, sent++) {
                step(random);
                ASSERT_TRUE(IsWindow(window)) << "message " << sent << " of seed " << seed;
                ASSERT_TRUE(record_invariants::stateHolds()) << "message " << sent << " of seed " << seed;
            }
        }
        pumpMessages();
        hostLogClear();
        if (++blocks % 10 == 0) {
            ASSERT_TRUE(historyHolds()) << "after message " << sent << " of seed " << seed;
        }
    }
    releaseAllInput();
    pumpMessages();
    EXPECT_TRUE(record_invariants::stateHolds());
    EXPECT_TRUE(historyHolds()) << "at the end of seed " << seed;
    std::string figures;
    for (int action = 0; action < ACTION_COUNT; action++)
        figures += std::string(action ? ", " : "") + actionNames[action] + " " + std::to_string(counts[action]);
    printf("window messages: seed %u, %d steps (%s), %d menu items chosen, %d blocks with a key held, %d undos "
           "and redos, %d edit keys in runs, at most %d steps in the history\n",
           seed, sent, figures.c_str(), chosenItems, heldBlocks, undoSteps, editKeysSent, longestWalk);
}
