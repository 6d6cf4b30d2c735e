/* Drops that are no plain style file, sent to the real preview window as
 * WM_DROPFILES in the shell's own drop format: a folder, a file without the
 * style keys, one held open by another program, several files and a
 * thousand, paths of 259, 260, 4095 and 5000 characters, drops in UTF-16
 * (one with a name the ANSI code page cannot hold), none at all, and a file
 * that vanishes between the drop and the read: once the drop has handed out
 * its path, and after the style check, before the load (the drop is
 * released between the two, so DragFinish marks the moment), where it may
 * also become a folder. Each is taken, or refused with the message and
 * nothing changed; the drop is always released, the window keeps running
 * and the records stay within their invariants. */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog_answers.h"
#include "import_patch.h"
#include "test_drops.h"
#include "unit/live_preview_fixture.h"
#include "unit/record_invariants.h"

using namespace live_preview;

namespace {

const char refusal[] = "Trying to fool me, eh?\n...drag'n'drop a style file instead!";

const char baseStyle[] = "style.name: Base\nstyle.author: Home\nmenu.frame: Flat Solid\n";
const char droppedStyle[] =
    "style.name: Dropped\nstyle.author: Someone\nmenu.frame: Raised Gradient Vertical\n"
    "window.title.focus: Sunken Gradient Diagonal\nwindow.title.focus.color: #102030\n"
    "window.title.marginWidth: 5\n";

/* What becomes of the dropped path on the way. */
enum Vanish {
    STAYS,
    GONE_ONCE_HANDED_OUT,     /* deleted when the drop has given its path */
    GONE_BEFORE_THE_READ,     /* deleted when the drop is released, before the load */
    FOLDER_BEFORE_THE_READ,   /* deleted and made a folder there */
};

Vanish vanish = STAYS;
std::string vanishing; /* the path that vanishes */

UINT(WINAPI* realDragQueryFile)(HDROP, UINT, LPSTR, UINT);
void(WINAPI* realDragFinish)(HDROP);

UINT WINAPI dragQueryFileThenVanish(HDROP drop, UINT index, LPSTR path, UINT size)
{
    UINT result = realDragQueryFile(drop, index, path, size);
    if (path != NULL && vanish == GONE_ONCE_HANDED_OUT)
        DeleteFileA(vanishing.c_str());
    return result;
}

void WINAPI vanishThenDragFinish(HDROP drop)
{
    if (vanish == GONE_BEFORE_THE_READ || vanish == FOLDER_BEFORE_THE_READ)
        DeleteFileA(vanishing.c_str());
    if (vanish == FOLDER_BEFORE_THE_READ)
        CreateDirectoryA(vanishing.c_str(), NULL);
    realDragFinish(drop);
}

std::wstring wide(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

class HostileDrops : public LivePreview {
protected:
    std::string base, dropped;

    void SetUp() override
    {
        LivePreview::SetUp();
        if (HasFatalFailure())
            return;
        base = folder + "base.style";
        dropped = folder + "dropped.style";
        ASSERT_TRUE(writeFileBytes(base, baseStyle));
        realDragQueryFile = (UINT(WINAPI*)(HDROP, UINT, LPSTR, UINT))replaceImport(
            "shell32.dll", "DragQueryFileA", (void*)dragQueryFileThenVanish);
        realDragFinish = (void(WINAPI*)(HDROP))replaceImport("shell32.dll", "DragFinish", (void*)vanishThenDragFinish);
        ASSERT_TRUE(realDragQueryFile != NULL && realDragFinish != NULL) << "the drop functions are not imported";
    }

    void TearDown() override
    {
        if (realDragQueryFile)
            replaceImport("shell32.dll", "DragQueryFileA", (void*)realDragQueryFile);
        if (realDragFinish)
            replaceImport("shell32.dll", "DragFinish", (void*)realDragFinish);
        vanish = STAYS;
        stopAnsweringMessageBoxes();
        RemoveDirectoryA(dropped.c_str());
        LivePreview::TearDown();
    }

    /* The base style loaded, with an edit it must keep when a drop is
     * refused, and the dropped style on disk again. */
    void startFromBase(void)
    {
        RemoveDirectoryA(dropped.c_str());
        ASSERT_TRUE(writeFileBytes(dropped, droppedStyle));
        ASSERT_TRUE(setCurrentStylePath(base.c_str()));
        loadStyle();
        applyLayout();
        elementStyles[WindowHandleFocus].color = RGB(1, 2, 3);
        hostClearStatusTexts();
    }

    /* Sends the drop and tells whether it was released. */
    bool dropOnWindow(HDROP drop)
    {
        startAnsweringMessageBoxes(IDOK);
        EXPECT_EQ(0, SendMessageA(window, WM_DROPFILES, (WPARAM)drop, 0));
        stopAnsweringMessageBoxes();
        UpdateWindow(window);
        return GlobalSize(drop) == 0;
    }
};

struct DropCase {
    const char* name;
    std::function<HDROP(void)> drop;
    Vanish vanish;
    std::string taken;     /* the path taken, "" for a refusal */
    const char* styleName; /* of what is previewed then */
};

::testing::AssertionResult refusedOnce(void)
{
    const std::vector<MessageBoxRecord>& boxes = answeredMessageBoxes();
    if (boxes.size() != 1 || boxes[0].text != refusal)
        return ::testing::AssertionFailure() << boxes.size() << " boxes, not the refusal alone";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(HostileDrops, EachIsTakenOrRefusedAndTheRecordsKeepTheirInvariants)
{
    std::string plain = folder + "plain.style";
    ASSERT_TRUE(writeFileBytes(plain, "window.title.focus: Flat Solid\nwindow.title.focus.color: #ffffff\n"));
    std::string locked = folder + "locked.style";
    ASSERT_TRUE(writeFileBytes(locked, droppedStyle));
    HANDLE lock = CreateFileA(locked.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, lock);
    std::string subfolder = folder + "folder.style";
    ASSERT_TRUE(CreateDirectoryA(subfolder.c_str(), NULL));

    /* The longest path a style may have, and longer ones. */
    std::string longest = folder + std::string(PATH_SIZE - 1 - folder.size() - 6, 'x') + ".style";
    ASSERT_EQ(259u, longest.size());
    ASSERT_TRUE(writeFileBytes(longest, droppedStyle));
    std::string tooLong = longest + "z";
    std::string far4095 = folder + std::string(TEXT_SIZE - 1 - folder.size(), 'y');
    std::string far5000 = folder + std::string(5000, 'w');

    /* A name the ANSI code page cannot hold. */
    std::wstring unicode = wide(folder) + L"\x4e00\x4e8c.style";
    HANDLE file = CreateFileW(unicode.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    DWORD wrote;
    WriteFile(file, droppedStyle, sizeof droppedStyle - 1, &wrote, NULL);
    CloseHandle(file);

    std::vector<std::string> thousand = {dropped};
    for (int i = 1; i < 1000; i++)
        thousand.push_back(i % 3 ? folder + "missing" + std::to_string(i) + ".style" : far5000);

    const DropCase cases[] = {
        {"a folder", [&] { return makeDrop({subfolder}); }, STAYS, "", "Base"},
        {"a file without the style keys", [&] { return makeDrop({plain}); }, STAYS, "", "Base"},
        {"a file another program holds without sharing", [&] { return makeDrop({locked}); }, STAYS, "", "Base"},
        {"no file at all", [&] { return makeDrop({}); }, STAYS, "", "Base"},
        {"several files, the first a style", [&] { return makeDrop({dropped, plain, subfolder}); }, STAYS, dropped,
         "Dropped"},
        {"several files, the first no style", [&] { return makeDrop({plain, dropped}); }, STAYS, "", "Base"},
        {"a thousand files, the first a style", [&] { return makeDrop(thousand); }, STAYS, dropped, "Dropped"},
        {"a path of 259 characters", [&] { return makeDrop({longest}); }, STAYS, longest, "Dropped"},
        {"a path of 260 characters", [&] { return makeDrop({tooLong}); }, STAYS, "", "Base"},
        {"a path of 4095 characters", [&] { return makeDrop({far4095}); }, STAYS, "", "Base"},
        {"a path of 5000 characters", [&] { return makeDrop({far5000, dropped}); }, STAYS, "", "Base"},
        {"in UTF-16", [&] { return makeWideDrop({wide(dropped)}); }, STAYS, dropped, "Dropped"},
        {"in UTF-16, a name outside the code page", [&] { return makeWideDrop({unicode}); }, STAYS, "", "Base"},
        {"in UTF-16, 5000 characters", [&] { return makeWideDrop({wide(far5000)}); }, STAYS, "", "Base"},
        {"gone once the drop handed it out", [&] { return makeDrop({dropped}); }, GONE_ONCE_HANDED_OUT, "", "Base"},
        /* It passed the check: whatever it lacks then takes the defaults. */
        {"gone after the check, before the read", [&] { return makeDrop({dropped}); }, GONE_BEFORE_THE_READ, dropped,
         "[Unknown]"},
        {"a folder after the check, before the read", [&] { return makeDrop({dropped}); }, FOLDER_BEFORE_THE_READ,
         dropped, "[Unknown]"},
    };
    for (const DropCase& c : cases) {
        startFromBase();
        vanish = c.vanish;
        vanishing = dropped;
        EXPECT_TRUE(dropOnWindow(c.drop())) << c.name << ": the drop was not released";
        vanish = STAYS;
        ASSERT_TRUE(IsWindow(window)) << c.name;
        EXPECT_STREQ(c.styleName, styleGlobals.styleName) << c.name;
        if (c.taken.empty()) {
            EXPECT_TRUE(refusedOnce()) << c.name;
            EXPECT_EQ(base, currentStylePath) << c.name;
            EXPECT_EQ(RGB(1, 2, 3), elementStyles[WindowHandleFocus].color) << c.name << ": the edit is kept";
            EXPECT_TRUE(hostStatusTexts().empty()) << c.name;
            EXPECT_TRUE(record_invariants::stateHolds()) << c.name;
        } else {
            EXPECT_TRUE(answeredMessageBoxes().empty()) << c.name;
            EXPECT_EQ(c.taken, currentStylePath) << c.name;
            std::string announced = std::string("Vantiglaze -> Previewing \"") + c.styleName + "\" by " +
                                    styleGlobals.styleAuthor + "...";
            EXPECT_EQ(std::vector<std::string>{announced}, hostStatusTexts()) << c.name;
            EXPECT_TRUE(record_invariants::loadedStyleHolds()) << c.name;
        }
    }
    CloseHandle(lock);
    DeleteFileW(unicode.c_str());
}
