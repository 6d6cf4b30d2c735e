/* Show changes through the built plugin, as the shell's user meets it: the
 * box of what Save would write, owned by the preview window; a long list
 * shown a box at a time; and that showing it is no edit and writes
 * nothing. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_answers.h"
#include "edit/command_words.h"
#include "host_registry.h"
#include "plugin_harness.h"
#include "util/product_texts.h"

namespace {

class ShowChanges : public LivePlugin {
protected:
    void TearDown() override
    {
        stopAnsweringMessageBoxes();
        stopAndUnload();
    }

    /* The texts of the boxes Show changes opens, each answered with answer. */
    std::vector<std::string> shownBoxes(int answer)
    {
        startAnsweringMessageBoxes(answer);
        hostBroadcast(COMMAND_TEXT(COMMAND_SHOW_CHANGES));
        stopAnsweringMessageBoxes();
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : answeredMessageBoxes()) {
            EXPECT_EQ(PLUGIN_CAPTION, box.caption);
            EXPECT_EQ(window, box.owner);
            texts.push_back(box.text);
        }
        return texts;
    }

    std::string styleBytes(void)
    {
        std::string bytes;
        EXPECT_TRUE(readFileBytes(stylePath, &bytes));
        return bytes;
    }
};

const char* const elementPrefixes[] = {
    "window.title.focus",  "window.label.focus",    "window.handle.focus",  "window.grip.focus",
    "window.button.focus", "window.button.pressed", "window.title.unfocus", "window.label.unfocus",
    "window.handle.unfocus", "window.grip.unfocus", "window.button.unfocus"};

} // namespace

/* A line replaced is named by its number with the value it holds and the
 * one it gets, a key added with a "+", in the order the save writes them;
 * the file as it was says "Nothing to
 * save". The box changes nothing: the edit before it is still the one an
 * undo takes back, and the file keeps its bytes. */
TEST_F(ShowChanges, TheBoxListsEachWriteOfTheSaveAndIsNoEdit)
{
    ASSERT_NO_FATAL_FAILURE(startPlugin());
    std::string before = styleBytes();
    EXPECT_EQ(std::vector<std::string>({"Nothing to save: " + stylePath + " holds the window style as shown"}),
              shownBoxes(IDOK));

    hostBroadcast("@Vantiglaze Select window.title.focus");
    hostBroadcast("@Vantiglaze SetMarginWidth 4");
    hostBroadcast("@Vantiglaze Select window.handle.focus");
    hostBroadcast("@Vantiglaze SetColor1 #0a0b0c");
    EXPECT_EQ(std::vector<std::string>({"Save would write 2 values into   \n" + stylePath +
                                        "\n\n2: window.title.marginWidth: 0 -> 4"
                                        "\n+ window.handle.focus.color: #0a0b0c"}),
              shownBoxes(IDOK));
    EXPECT_EQ(before, styleBytes());

    hostClearStatusTexts();
    hostBroadcast("@Vantiglaze Undo");
    hostBroadcast("@Vantiglaze Undo");
    EXPECT_EQ(std::vector<std::string>({}), hostStatusTexts()) << "two edits to undo, no third";
    hostBroadcast("@Vantiglaze Undo");
    EXPECT_EQ(std::vector<std::string>({"Vantiglaze -> Nothing to undo"}), hostStatusTexts());
    EXPECT_EQ(std::vector<std::string>({"Nothing to save: " + stylePath + " holds the window style as shown"}),
              shownBoxes(IDOK));
}

/* Twenty writes a box, then how many more and whether to show them: No
 * ends the list, Yes shows the next box, with the rest. */
TEST_F(ShowChanges, ALongListIsShownABoxAtATime)
{
    std::string style = WORKED_EXAMPLE_STYLE;
    for (const char* prefix : elementPrefixes)
        style += std::string(prefix) + ": Raised Gradient Vertical\r\n" + prefix + ".color: #102030\r\n" + prefix +
                 ".colorTo: #102030\r\n";
    ASSERT_TRUE(writeFileBytes(stylePath, style));
    ASSERT_NO_FATAL_FAILURE(startPlugin());
    hostClearStatusTexts();
    hostBroadcast("@Vantiglaze ReplaceColor #102030 #0000ff");
    EXPECT_EQ(std::vector<std::string>({"Vantiglaze -> Replaced #102030 with #0000ff in 22 places"}),
              hostStatusTexts());

    std::vector<std::string> one = shownBoxes(IDNO);
    ASSERT_EQ(1u, one.size());
    EXPECT_EQ(0u, one[0].find("Save would write 22 values into   \n" + stylePath + "\n\n6: window.title.focus.color: "
                              "#102030 -> #0000ff\n7: window.title.focus.colorTo: #102030 -> #0000ff\n"));
    EXPECT_NE(std::string::npos, one[0].find("\n... and 2 more\n\nShow the next 2?   ")) << one[0];

    std::vector<std::string> both = shownBoxes(IDYES);
    ASSERT_EQ(2u, both.size());
    EXPECT_EQ(one[0], both[0]);
    EXPECT_NE(std::string::npos, both[1].find("\n\n30: window.handle.unfocus.color: #102030 -> #0000ff\n"
                                              "31: window.handle.unfocus.colorTo: #102030 -> #0000ff"))
        << both[1];
    EXPECT_EQ(std::string::npos, both[1].find("more")) << both[1];
}
