/* Style files dropped on the plugin's window, as the shell's drag and drop
 * delivers them, and the host's own style change after a drop. */
#include <gtest/gtest.h>

#include "host_core.h"
#include "host/host_messages.h"
#include "plugin_harness.h"
#include "test_drops.h"

static const char narrowStyle[] = "style.name: Narrow\r\nmenu.frame: Flat Solid\r\n" WORKED_LAYOUT_LINES;
// The menu.frame.appearance line is what lets this file pass as a style; the file without a menu
// frame in the second test is refused.
static const char wideStyle[] =
    "style.name: Wide\r\nstyle.author: Somebody\r\nmenu.frame.appearance: Flat Solid\r\n"
    "window.title.marginWidth: 5\r\nwindow.label.marginWidth: 0\r\nwindow.button.marginWidth: 0\r\n";

// The host's style is the narrow one throughout; the wide one only lies beside it, to be dropped.
// The width tells which of the two is shown: 428 or 468.
class StyleDrop : public LivePlugin {
protected:
    std::string narrow, wide;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(loadWithStyle(narrowStyle, "narrow.style"));
        narrow = stylePath;
        wide = plugin.folder + "wide.style";
        writeFileBytes(wide, wideStyle);
        ASSERT_NO_FATAL_FAILURE(startPlugin());
        hostClearStatusTexts();
    }

    void TearDown() override
    {
        stopAnsweringMessageBoxes();
        stopAndUnload();
    }

    SIZE windowSize()
    {
        RECT rect = windowRect();
        SIZE size = {rect.right - rect.left, rect.bottom - rect.top};
        return size;
    }

    LRESULT dropOnWindow(const std::vector<std::string>& paths)
    {
        // A refusal opens a message box inside the SendMessage call, which could not return until
        // the box is answered, so the answering has to be on beforehand. The record of boxes is
        // read by the tests after it is switched off.
        startAnsweringMessageBoxes(IDOK);
        LRESULT result = SendMessageA(window, WM_DROPFILES, (WPARAM)makeDrop(paths), 0);
        stopAnsweringMessageBoxes();
        hostPumpMessages();
        return result;
    }
};

TEST_F(StyleDrop, ADroppedStyleIsShownAndAnnouncedUntilTheHostsStyleChanges)
{
    ASSERT_EQ(428, windowSize().cx);
    // Two files are dropped and the first one counts: the wide style is shown, not the narrow one
    // after it.
    EXPECT_EQ(0, dropOnWindow({wide, narrow}));
    EXPECT_TRUE(answeredMessageBoxes().empty());
    EXPECT_EQ(468, windowSize().cx) << "laid out with the dropped style's title margin";
    // Two rows of 23 + 5 and the gap of 3 make 59; the narrow style's 39 is 2 * 18 + 3.
    EXPECT_EQ(2 * (23 + 5) + 3, windowSize().cy);
    std::vector<std::string> expected = {"Vantiglaze -> Previewing \"Wide\" by Somebody..."};
    EXPECT_EQ(expected, hostStatusTexts());

    /* The host's reconfiguration brings its own style back, without a question. */
    PostMessageA(GetBBWnd(), MSG_HOST_REQUEST_RECONFIGURE, 0, 0);
    hostPumpMessages();
    EXPECT_EQ(428, windowSize().cx);
    EXPECT_EQ(39, windowSize().cy);
    // Still only the preview's text: going back to the host's style announces nothing.
    EXPECT_EQ(1u, hostStatusTexts().size());
}

TEST_F(StyleDrop, WhatIsNoStyleIsRefusedWithAMessageAndChangesNothing)
{
    std::string plain = plugin.folder + "plain.txt";
    writeFileBytes(plain, "window.title.marginWidth: 9\r\n");
    // Without its closing backslash, as a dropped folder's path comes.
    std::string folder = plugin.folder.substr(0, plugin.folder.size() - 1);
    /* A style at 260 characters: one more than a path of the plugin holds. */
    std::string tooLong = plugin.folder + std::string(260 - plugin.folder.size() - 6, 'x') + ".style";
    // The long name is filled up to exactly 260: with a folder path of 40 characters, 214 letters
    // and the 6 of ".style". Where the wide style comes second, it must not be used in place of
    // the refused first file.
    struct {
        const char* name;
        std::vector<std::string> paths;
    } cases[] = {
        {"a folder", {folder}},
        {"a file without a menu frame", {plain}},
        {"several files, the first no style", {plain, wide}},
        {"a path of 260 characters", {tooLong, wide}},
        {"a path of 5000 characters", {plugin.folder + std::string(5000, 'y')}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(0, dropOnWindow(c.paths)) << c.name;
        ASSERT_EQ(1u, answeredMessageBoxes().size()) << c.name;
        EXPECT_EQ("Quorvex", answeredMessageBoxes()[0].caption) << c.name;
        EXPECT_EQ("Trying to fool me, eh?\n...drag'n'drop a style file instead!", answeredMessageBoxes()[0].text)
            << c.name;
        EXPECT_EQ(428, windowSize().cx) << c.name;
        EXPECT_TRUE(hostStatusTexts().empty()) << c.name;
    }
}
