/* The preview following its style file while another program writes it:
 * the real preview window, a style file on disk rewritten behind the
 * plugin's back as editors do, and the follow timer's ticks sent as the
 * system sends them (the timer itself runs in the end-to-end tests). What
 * counts is what the window shows, the status texts and the records. */
#include <gtest/gtest.h>

#include <string>

#include "dialog_answers.h"
#include "edit/command_words.h"
#include "host/host_messages.h"
#include "shell/plugin_settings.h"
#include "shell/plugin_shell.h"
#include "style/style_files.h"
#include "style/style_globals.h"
#include "test_drops.h"
#include "unit/live_preview_fixture.h"
#include "unit/saving_fixture.h"

namespace {

using namespace live_preview;

/* A style whose focused handle is a solid of the colour given, so that the
 * window's pixels tell which version of the file it shows. */
std::string handleStyle(const char* color)
{
    return std::string("menu.frame: Flat Solid\r\n"
                       "window.handle.focus: Flat Solid\r\n"
                       "window.handle.focus.color: ") +
           color + "\r\n";
}

const char* const CHANGED_RELOADED = "Vantiglaze -> Style file changed on disk: reloaded";
const char* const CHANGED_WITH_EDITS = "Vantiglaze -> Style file changed on disk: Revert loads it (your edits would be lost)";

/* File times tick coarsely (a few milliseconds here, seconds on older file
 * systems): a rewrite of the same size within one tick of the last write
 * would keep the file's stamp. Editors write seconds after a load; the
 * tests wait out one tick instead. */
void waitForTheFileClock(void)
{
    Sleep(30);
}

/* As an editor saves in place: the file truncated and written anew. */
bool rewriteInPlace(const std::string& path, const std::string& bytes)
{
    waitForTheFileClock();
    return writeFileBytes(path, bytes);
}

/* As most editors save: a new file beside it, renamed over it. */
bool rewriteByRenameOver(const std::string& path, const std::string& bytes)
{
    waitForTheFileClock();
    std::string saved = path + ".new";
    return writeFileBytes(saved, bytes) && MoveFileExA(saved.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

class FollowingTheStyleFile : public LivePreview {
protected:
    std::string style;

    void SetUp() override
    {
        LivePreview::SetUp();
        SendMessageA(GetBBWnd(), MSG_HOST_REGISTER, (WPARAM)window, (LPARAM)hostMessageList);
        style = folder + "followed.style";
        ASSERT_TRUE(writeFileBytes(style, handleStyle("#102030")));
        loadStyleFrom(style);
    }

    void loadStyleFrom(const std::string& path)
    {
        ASSERT_TRUE(setCurrentStylePath(path.c_str()));
        loadStyle();
        applyLayout();
        pumpMessages();
        hostClearStatusTexts();
    }

    void tick(void) { SendMessageA(window, WM_TIMER, FOLLOW_TIMER_ID, 0); }
    void ticks(int count)
    {
        for (int i = 0; i < count; i++)
            tick();
    }

    COLORREF shownHandle(void) { return screenPixel(centerOf(previewGeometry.handleRect[PREVIEW_FOCUSED])); }

    /* The status texts since the last look, and none kept for the next. */
    std::vector<std::string> takeStatusTexts(void)
    {
        std::vector<std::string> texts = hostStatusTexts();
        hostClearStatusTexts();
        return texts;
    }

    /* An edit of the style, as a user makes it: the focused label selected
     * and its background set. */
    void editTheLabel(void)
    {
        leftClick(label(PREVIEW_FOCUSED));
        hostBroadcast(COMMAND_TEXT(COMMAND_SET_COLOR_1) " #445566");
        ASSERT_EQ(RGB(0x44, 0x55, 0x66), elementStyles[WindowLabelFocus].color);
    }
};

typedef bool (*Rewrite)(const std::string& path, const std::string& bytes);

} // namespace

/* Not on the first look, which may meet a file half written, but on the
 * second; the undo history starts afresh from the load. */
TEST_F(FollowingTheStyleFile, AFileRewrittenFromOutsideIsShownWithinTwoTicks)
{
    const struct {
        const char* name;
        Rewrite rewrite;
    } cases[] = {{"in place", rewriteInPlace}, {"renamed over", rewriteByRenameOver}};
    for (const auto& c : cases) {
        loadStyleFrom(style);
        ASSERT_EQ(RGB(0x10, 0x20, 0x30), shownHandle()) << c.name;
        ASSERT_TRUE(c.rewrite(style, handleStyle("#a0b0c0"))) << c.name;
        unsigned loads = styleLoadCount;

        tick();
        EXPECT_EQ(RGB(0x10, 0x20, 0x30), shownHandle()) << c.name << ": after one tick";
        EXPECT_EQ(loads, styleLoadCount) << c.name;
        tick();
        EXPECT_EQ(RGB(0xa0, 0xb0, 0xc0), shownHandle()) << c.name << ": after two ticks";
        EXPECT_EQ(std::vector<std::string>{CHANGED_RELOADED}, takeStatusTexts()) << c.name;
        EXPECT_EQ(loads + 1, styleLoadCount) << c.name;

        hostBroadcast(COMMAND_TEXT(COMMAND_UNDO));
        EXPECT_EQ(RGB(0xa0, 0xb0, 0xc0), elementStyles[WindowHandleFocus].color) << c.name << ": nothing to undo";
        EXPECT_EQ(std::vector<std::string>{STATUS_PREFIX "Nothing to undo"}, takeStatusTexts()) << c.name;
        ticks(3);
        EXPECT_EQ(loads + 1, styleLoadCount) << c.name << ": the file as loaded is no change";
        EXPECT_TRUE(takeStatusTexts().empty()) << c.name;
        ASSERT_TRUE(writeFileBytes(style, handleStyle("#102030")));
    }
}

/* The second step lands before the next tick: the file is taken once it
 * has stayed the same for a tick, whole. */
TEST_F(FollowingTheStyleFile, AFileWrittenInTwoStepsIsNeverShownHalf)
{
    std::string whole = handleStyle("#a0b0c0") + "window.handle.unfocus: Flat Solid\r\n"
                                                 "window.handle.unfocus.color: #0a0b0c\r\n";
    std::string half = whole.substr(0, whole.find("window.handle.focus.color:"));
    unsigned loads = styleLoadCount;

    ASSERT_TRUE(rewriteInPlace(style, half));
    tick();
    ASSERT_TRUE(rewriteInPlace(style, whole));
    tick();
    EXPECT_EQ(loads, styleLoadCount) << "nothing taken while the file changes from tick to tick";
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), shownHandle());
    tick();
    EXPECT_EQ(loads + 1, styleLoadCount);
    EXPECT_EQ(RGB(0xa0, 0xb0, 0xc0), shownHandle());
    EXPECT_EQ(RGB(0x0a, 0x0b, 0x0c), elementStyles[WindowHandleUnfocus].color);
    EXPECT_EQ(std::vector<std::string>{CHANGED_RELOADED}, takeStatusTexts());
}

/* Once per change of the file; the edit stays until the user chooses.
 * Undone back to the file's values, the edits are gone, and the change is
 * taken up then. */
TEST_F(FollowingTheStyleFile, UnsavedEditsAreKeptAndTheChangeIsSaidOncePerChange)
{
    editTheLabel();
    takeStatusTexts();
    unsigned loads = styleLoadCount;

    ASSERT_TRUE(rewriteInPlace(style, handleStyle("#a0b0c0")));
    ticks(5);
    EXPECT_EQ(loads, styleLoadCount);
    EXPECT_EQ(RGB(0x44, 0x55, 0x66), elementStyles[WindowLabelFocus].color) << "the edit stays";
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), shownHandle());
    EXPECT_EQ(std::vector<std::string>{CHANGED_WITH_EDITS}, takeStatusTexts());

    ASSERT_TRUE(rewriteByRenameOver(style, handleStyle("#c0d0e0")));
    ticks(4);
    EXPECT_EQ(std::vector<std::string>{CHANGED_WITH_EDITS}, takeStatusTexts()) << "a new change is said again";
    EXPECT_EQ(loads, styleLoadCount);

    hostBroadcast(COMMAND_TEXT(COMMAND_UNDO));
    takeStatusTexts();
    tick();
    EXPECT_EQ(loads + 1, styleLoadCount) << "nothing is lost now";
    EXPECT_EQ(RGB(0xc0, 0xd0, 0xe0), shownHandle());
    EXPECT_EQ(std::vector<std::string>{CHANGED_RELOADED}, takeStatusTexts());
}

/* The plugin's own write is no change, and after it the edits are saved:
 * the next change from outside is loaded. */
TEST_F(FollowingTheStyleFile, TheOwnSaveIsNoChangeAndLeavesNoUnsavedEdits)
{
    editTheLabel();
    startAnsweringMessageBoxes(IDYES);
    hostBroadcast(COMMAND_TEXT(COMMAND_SAVE));
    stopAnsweringMessageBoxes();
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    std::string saved;
    ASSERT_TRUE(readFileBytes(style, &saved));
    ASSERT_NE(std::string::npos, saved.find("window.label.focus.color: #445566"));
    takeStatusTexts();
    unsigned loads = styleLoadCount;

    ticks(4);
    EXPECT_EQ(loads, styleLoadCount);
    EXPECT_TRUE(takeStatusTexts().empty());

    size_t handleColor = saved.find("#102030");
    ASSERT_NE(std::string::npos, handleColor);
    ASSERT_TRUE(rewriteInPlace(style, saved.replace(handleColor, 7, "#a0b0c0")));
    ticks(2);
    EXPECT_EQ(loads + 1, styleLoadCount);
    EXPECT_EQ(std::vector<std::string>{CHANGED_RELOADED}, takeStatusTexts());
    EXPECT_EQ(RGB(0xa0, 0xb0, 0xc0), shownHandle());
    EXPECT_EQ(RGB(0x44, 0x55, 0x66), elementStyles[WindowLabelFocus].color) << "as saved";
}

/* A save whose writes do not reach the file (another program holds it
 * without sharing the writing, as a read-only file or a full disk would
 * refuse it) is said in one box that names the file and the keys, and in
 * the status bar; its edits stay unsaved: a change of the file from
 * outside is not loaded over them, and the next Save writes them. */
TEST_F(FollowingTheStyleFile, ASaveThatDidNotReachTheFileLeavesItsEditsUnsaved)
{
    editTheLabel();
    std::string before;
    ASSERT_TRUE(readFileBytes(style, &before));
    HANDLE holder = CreateFileA(style.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);
    takeStatusTexts();
    startAnsweringMessageBoxes(IDYES);
    hostBroadcast(COMMAND_TEXT(COMMAND_SAVE));
    stopAnsweringMessageBoxes();
    CloseHandle(holder);

    ASSERT_EQ(2u, answeredMessageBoxes().size()) << "the question, then what could not be saved";
    const std::string& told = answeredMessageBoxes()[1].text;
    EXPECT_EQ(0u, told.find("Could not save into   \n" + style + "\n")) << told;
    EXPECT_NE(std::string::npos, told.find("\nwindow.label.focus.color:\n")) << told;
    EXPECT_NE(std::string::npos, told.find("the next Save tries them again")) << told;
    std::vector<std::string> said = takeStatusTexts();
    ASSERT_EQ(1u, said.size());
    EXPECT_EQ("Vantiglaze -> Nothing saved: 1 value could not be written into " + style,
              savedWithoutBackup(said[0].c_str()));
    std::string after;
    ASSERT_TRUE(readFileBytes(style, &after));
    EXPECT_EQ(before, after);

    unsigned loads = styleLoadCount;
    ASSERT_TRUE(rewriteInPlace(style, handleStyle("#a0b0c0")));
    ticks(4);
    EXPECT_EQ(loads, styleLoadCount) << "the unsaved edit is not loaded over";
    EXPECT_EQ(std::vector<std::string>{CHANGED_WITH_EDITS}, takeStatusTexts());
    EXPECT_EQ(RGB(0x44, 0x55, 0x66), elementStyles[WindowLabelFocus].color);

    startAnsweringMessageBoxes(IDYES);
    hostBroadcast(COMMAND_TEXT(COMMAND_SAVE));
    stopAnsweringMessageBoxes();
    EXPECT_EQ(std::vector<std::string>{"Vantiglaze -> Saved 2 values into " + style}, takeStatusTexts())
        << "the label's colour, and the handle's as the window shows it; the backup was made before";
    ASSERT_TRUE(readFileBytes(style, &after));
    EXPECT_NE(std::string::npos, after.find("window.label.focus.color: #445566")) << after;
    EXPECT_NE(std::string::npos, after.find("window.handle.focus.color: #102030")) << after;
    ASSERT_TRUE(rewriteInPlace(style, handleStyle("#c0d0e0")));
    ticks(2);
    EXPECT_EQ(loads + 1, styleLoadCount) << "saved now: a change from outside is loaded";
}

/* Said once; the records stay. A file of that name that appears again is a
 * change like any other. */
TEST_F(FollowingTheStyleFile, AGoneFileIsSaidOnceAndItsReturnIsAChange)
{
    unsigned loads = styleLoadCount;
    ASSERT_TRUE(DeleteFileA(style.c_str()));
    ticks(5);
    EXPECT_EQ(std::vector<std::string>{"Vantiglaze -> Style file is gone: " + style}, takeStatusTexts());
    EXPECT_EQ(loads, styleLoadCount);
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), shownHandle());

    ASSERT_TRUE(rewriteByRenameOver(style, handleStyle("#a0b0c0")));
    ticks(2);
    EXPECT_EQ(loads + 1, styleLoadCount);
    EXPECT_EQ(RGB(0xa0, 0xb0, 0xc0), shownHandle());
    EXPECT_EQ(std::vector<std::string>{CHANGED_RELOADED}, takeStatusTexts());
}

/* A file that became empty would show nothing but the default style: it is
 * said once, and the preview keeps what it shows; its next content is a
 * change like any other. */
TEST_F(FollowingTheStyleFile, AFileThatBecameEmptyIsSaidOnceAndNotLoaded)
{
    unsigned loads = styleLoadCount;
    ASSERT_TRUE(rewriteInPlace(style, ""));
    ticks(5);
    EXPECT_EQ(std::vector<std::string>{"Vantiglaze -> Style file is empty: " + style}, takeStatusTexts());
    EXPECT_EQ(loads, styleLoadCount);
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), shownHandle());

    ASSERT_TRUE(rewriteInPlace(style, handleStyle("#a0b0c0")));
    ticks(2);
    EXPECT_EQ(loads + 1, styleLoadCount);
    EXPECT_EQ(RGB(0xa0, 0xb0, 0xc0), shownHandle());
    EXPECT_EQ(std::vector<std::string>{CHANGED_RELOADED}, takeStatusTexts());
}

/* A drop makes the dropped file the followed one; Save as answered No
 * writes nothing, but its file is the followed one from then on. */
TEST_F(FollowingTheStyleFile, TheFileOfADropAndOfSaveAsIsFollowed)
{
    std::string dropped = folder + "dropped.style";
    ASSERT_TRUE(writeFileBytes(dropped, handleStyle("#203040")));
    SendMessageA(window, WM_DROPFILES, (WPARAM)makeDrop({dropped}), 0);
    ASSERT_EQ(RGB(0x20, 0x30, 0x40), shownHandle());
    unsigned loads = styleLoadCount;

    ASSERT_TRUE(rewriteInPlace(style, handleStyle("#a0b0c0")));
    ticks(3);
    EXPECT_EQ(loads, styleLoadCount) << "the file shown before the drop is not followed";
    ASSERT_TRUE(rewriteInPlace(dropped, handleStyle("#304050")));
    ticks(2);
    EXPECT_EQ(RGB(0x30, 0x40, 0x50), shownHandle());

    std::string chosen = folder + "chosen.style";
    startAnsweringSaveAs(IDNO, chosen);
    hostBroadcast(COMMAND_TEXT(COMMAND_SAVE_AS));
    stopAnsweringMessageBoxes();
    ASSERT_STREQ(chosen.c_str(), currentStylePath);
    takeStatusTexts();
    loads = styleLoadCount;
    ticks(3);
    EXPECT_TRUE(takeStatusTexts().empty()) << "a file not there yet is not gone";
    ASSERT_TRUE(rewriteInPlace(chosen, handleStyle("#405060")));
    ticks(2);
    EXPECT_EQ(loads + 1, styleLoadCount);
    EXPECT_EQ(RGB(0x40, 0x50, 0x60), shownHandle());
}

/* The toggle's status text and its settings line; turned off, nothing is
 * followed, and turned on again, what changed meanwhile is taken up. */
TEST_F(FollowingTheStyleFile, TurnedOffNothingIsFollowedAndTurnedOnTheChangeIsTakenUp)
{
    hostBroadcast(COMMAND_TEXT(COMMAND_TOGGLE_FOLLOW_STYLE_FILE));
    EXPECT_EQ(std::vector<std::string>{"Vantiglaze -> Follow style file disabled!"}, takeStatusTexts());
    EXPECT_EQ("false", storedSetting("vantiglaze.followstylefile:"));
    unsigned loads = styleLoadCount;

    ASSERT_TRUE(rewriteInPlace(style, handleStyle("#a0b0c0")));
    ticks(4);
    EXPECT_EQ(loads, styleLoadCount);
    EXPECT_TRUE(takeStatusTexts().empty());

    hostBroadcast(COMMAND_TEXT(COMMAND_TOGGLE_FOLLOW_STYLE_FILE));
    EXPECT_EQ(std::vector<std::string>{"Vantiglaze -> Follow style file enabled!"}, takeStatusTexts());
    EXPECT_EQ("true", storedSetting("vantiglaze.followstylefile:"));
    ticks(2);
    EXPECT_EQ(RGB(0xa0, 0xb0, 0xc0), shownHandle());
    EXPECT_EQ(std::vector<std::string>{CHANGED_RELOADED}, takeStatusTexts());
}
