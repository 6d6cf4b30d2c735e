/* The check of a style file, as the user asks for it: the CheckStyle
 * broadcast on the real preview window, the box it shows read and answered
 * from the test. A table of small style files, one a finding and a clean
 * one, each with the box's exact text. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_answers.h"
#include "edit/command_words.h"
#include "host/host_messages.h"
#include "shell/plugin_shell.h"
#include "style/style_globals.h"
#include "unit/live_preview_fixture.h"
#include "util/product_texts.h"

namespace {

using namespace live_preview;

// Runs the style check as a user would and compares the one box it shows, character for character,
// with the text a small style file should give. boxTextOf writes the bytes to the fixture's file
// and hands over to boxTextFor, which makes the path current, sends the broadcast while message
// boxes are being answered, and returns the text of the box. The table checkCases feeds the first
// test, and its last entry is used again by the last test. The other tests cover a long list of
// findings, files that cannot be read, and the rule that a check leaves records, globals and files
// as they were.
#define FINDINGS_OF "The preview could not use these window keys of "

class CheckingTheStyle : public LivePreview {
protected:
    std::string style;

    void SetUp() override
    {
        LivePreview::SetUp();
        // Registers the preview window with the host for the messages in hostMessageList, so that
        // the broadcast in boxTextFor has a receiver. The base SetUp has to run first, for window
        // and folder are used from here on.
        SendMessageA(GetBBWnd(), MSG_HOST_REGISTER, (WPARAM)window, (LPARAM)hostMessageList);
        style = folder + "checked.style";
    }

    /* The text of the box CheckStyle shows for the file at path. */
    std::string boxTextFor(const std::string& path)
    {
        // The result is not asserted on purpose: for a path that has become a folder the call is
        // refused, and the path set while it was still a file stays current, which is what that
        // test needs.
        setCurrentStylePath(path.c_str());
        // The answering has to start before the broadcast, because a modal box would otherwise
        // wait for a user and the test would hang.
        startAnsweringMessageBoxes(IDOK);
        hostBroadcast(COMMAND_TEXT(COMMAND_CHECK_STYLE));
        stopAnsweringMessageBoxes();
        const std::vector<MessageBoxRecord>& boxes = answeredMessageBoxes();
        // A wrong number of boxes comes back as text, such as "(0 boxes)", so the caller's
        // comparison fails and shows the count, and boxes[0] is not read from an empty list.
        if (boxes.size() != 1)
            return "(" + std::to_string(boxes.size()) + " boxes)";
        EXPECT_EQ(PLUGIN_CAPTION, boxes[0].caption);
        EXPECT_TRUE(boxes[0].hasOk && !boxes[0].hasCancel && !boxes[0].hasYesNo) << "OK alone";
        return boxes[0].text;
    }

    std::string boxTextOf(const std::string& bytes)
    {
        EXPECT_TRUE(writeFileBytes(style, bytes));
        return boxTextFor(style);
    }
};

// One style file and what the check says of it. The findings are joined by "\n" with none after
// the last, and the number that starts a finding is the line in bytes, counted from 1.
struct CheckCase {
    const char* name;
    const char* bytes;
    const char* findings; /* after the header line; NULL: none */
};

const CheckCase checkCases[] = {
    {"clean, in both dialects, with the resource lines and forms the host reads",
     "! a comment\r\n"
     "# another\r\n"
     "\r\n"
     "menu.frame: Flat Solid\r\n"
     "window.title.focus: Raised Gradient Vertical Bevel2 Interlaced Border\r\n"
     "window.title.focus.color: white\r\n"
     "window.title.focus.colorTo: rgb:ae/ae/ae\r\n"
     "window.label.focus.appearance: flat solid\r\n"
     "window.label.focus.Color1: #ffffff\r\n"
     "window.label.focus.textColor: #000000\r\n"
     "window.label.focus.textColor: #000000\r\n"
     "window.button.pressed: ParentRelative\r\n"
     "window.frame.unfocusColor: #101010\r\n"
     "window.handleHeight: 6\r\n"
     "window.*.textColor: #zz0000\r\n"
     "window.?.focus.colour: nonsense\r\n"
     "*.lable.focus: Gradiant\r\n"
     "toolbar.lable: Gradiant\r\n",
     NULL},
    {"a key that is a typo of a known one",
     "window.lable.focus.color: #ff0000\r\n",
     "1: unknown key window.lable.focus.color, not read; did you mean window.label.focus.color?"
     " (the preview uses #ffffff)"},
    {"a key near no known one",
     "window.frame.focus: Raised Gradient Diagonal\r\n",
     "1: unknown key window.frame.focus, not read"},
    {"an appearance word that is none",
     "window.title.focus: Raised Gradiant Vertical\r\n",
     "1: \"Gradiant\" in window.title.focus is no texture or bevel word; the preview uses Raised Gradient"
     " Vertical Bevel1"},
    {"two of them, and a stronger key that the preview takes",
     "window.label.focus: Flat Gradiant Verticle\r\n"
     "window.label.focus.appearance: Sunken Gradient Pyramid\r\n",
     "1: \"Gradiant\", \"Verticle\" in window.label.focus are no texture or bevel words; the preview uses"
     " Sunken Gradient Pyramid Bevel1"},
    {"a colour the host cannot read",
     "window.label.focus.textColor: #zz0000\r\n",
     "1: \"#zz0000\" in window.label.focus.textColor is no colour the shell reads; the preview uses #000000"},
    {"one under a stronger key that is fine",
     "window.label.focus.color1: lightish\r\n"
     "window.label.focus.color: #ff8000\r\n",
     "1: \"lightish\" in window.label.focus.color1 is no colour the shell reads; the preview uses #ff8000"},
    {"a number that is none, the weaker key taken instead",
     "handleWidth: 3\r\n"
     "window.handleHeight: six\r\n",
     "2: \"six\" in window.handleHeight is no number; the preview uses 3"},
    {"a key given twice",
     "window.handle.focus.color: #ff0000\r\n"
     "window.handle.unfocus.color: #ffffff\r\n"
     "Window.Handle.Focus.Color: #00ff00\r\n",
     "3: window.handle.focus.color is also on line 1, with another value; the reader uses line 1"},
    {"findings in line order, whenever each is found",
     "window.handle.focus.color: #zz0000\r\n"
     "window.grip.focus: Flat Solid Gradiant\r\n"
     "window.handle.focus.color: #00ff00\r\n"
     "window.grip.focus.borderWidt: 2\r\n",
     "1: \"#zz0000\" in window.handle.focus.color is no colour the shell reads; the preview uses #ffffff\n"
     "2: \"Gradiant\" in window.grip.focus is no texture or bevel word; the preview uses Flat Solid Bevel1\n"
     "3: window.handle.focus.color is also on line 1, with another value; the reader uses line 1\n"
     "4: unknown key window.grip.focus.borderWidt, not read; did you mean window.grip.focus.borderWidth?"
     " (the preview uses 0)"},
};

} // namespace

TEST_F(CheckingTheStyle, EachFindingIsOneLineOfTheBox)
{
    for (size_t i = 0; i < dimof(checkCases); i++) {
        const CheckCase& c = checkCases[i];
        // A clean file gets a sentence of its own, not the header with an empty list, so NULL
        // findings choose a whole other text.
        std::string expected = c.findings ? FINDINGS_OF + style + ":\n" + c.findings
                                          : "No problems found in the window keys of " + style;
        EXPECT_EQ(expected, boxTextOf(c.bytes)) << c.name << " (case " << i << ")";
    }
}

/* Twenty lines of the first findings, then how many more there are. */
TEST_F(CheckingTheStyle, MoreThanTwentyFindingsEndInHowManyMore)
{
    // Each line holds one unknown key, so the line number equals i. The keys resemble no known
    // one, which keeps a "did you mean" out of the expected lines.
    std::string bytes, expected = FINDINGS_OF + style + ":";
    for (int i = 1; i <= 25; i++) {
        std::string key = "window.nothing" + std::to_string(i);
        bytes += key + ": 1\r\n";
        if (i <= 20)
            expected += "\n" + std::to_string(i) + ": unknown key " + key + ", not read";
    }
    // 25 findings less the 20 listed leave 5.
    expected += "\n... and 5 more";
    EXPECT_EQ(expected, boxTextOf(bytes));
}

/* A file that is missing, or that a folder of its name has replaced since
 * it became the style file (no folder can become one). */
TEST_F(CheckingTheStyle, AFileThatCannotBeReadIsSaidSo)
{
    std::string missing = folder + "missing.style";
    EXPECT_EQ("The style file cannot be read: " + missing, boxTextFor(missing));
    std::string replaced = folder + "replaced.style";
    // The path has to be taken while a file is there, and only then do the file's removal and the
    // folder of the same name follow. In the other order setCurrentStylePath would refuse it.
    ASSERT_TRUE(writeFileBytes(replaced, "menu.frame: Flat\n"));
    ASSERT_TRUE(setCurrentStylePath(replaced.c_str()));
    ASSERT_TRUE(DeleteFileA(replaced.c_str()));
    ASSERT_TRUE(CreateDirectoryA(replaced.c_str(), NULL));
    EXPECT_EQ("The style file cannot be read: " + replaced, boxTextFor(replaced));
    RemoveDirectoryA(replaced.c_str());
}

/* No record, no byte or time of the file and no setting changes, even with
 * findings that name other keys' values. */
TEST_F(CheckingTheStyle, TheCheckOnlyReads)
{
    // The added typo makes the check look up the value of another key, window.label.focus.color,
    // which is where a check that loads or changes something would show.
    ASSERT_TRUE(writeFileBytes(style, std::string(checkCases[9].bytes) + "window.lable.focus.color: #ff0000\r\n"));
    setCurrentStylePath(style.c_str());
    loadStyle();
    // Written straight into the record and not into the file, so a check that loaded the style
    // would wipe it out and fail the comparison below.
    elementStyles[WindowLabelFocus].color = RGB(1, 2, 3); /* an unsaved edit */
    ElementStyle records[ELEMENT_COUNT];
    memcpy(records, elementStyles, sizeof records);
    StyleGlobals globals = styleGlobals;
    // Counts loads, so one that happened to give equal values would be noticed too.
    unsigned loads = styleLoadCount;
    FILETIME before, after;
    ASSERT_TRUE(lastWriteTime(style, &before));
    std::string bytes, settings;
    readFileBytes(style, &bytes);
    readFileBytes(settingsPath(), &settings);

    std::string text = boxTextFor(style);
    // The check tells the value that follows from the file, #ffffff, and not the unsaved edit,
    // which would read #010203.
    EXPECT_NE(std::string::npos, text.find("(the preview uses #ffffff)")) << text;

    EXPECT_EQ(0, memcmp(records, elementStyles, sizeof records));
    EXPECT_EQ(0, memcmp(&globals, &styleGlobals, sizeof globals));
    EXPECT_EQ(loads, styleLoadCount);
    ASSERT_TRUE(lastWriteTime(style, &after));
    // The time is compared as well as the bytes, since writing the same bytes back would leave the
    // contents equal.
    EXPECT_EQ(0, CompareFileTime(&before, &after));
    std::string bytesAfter, settingsAfter;
    readFileBytes(style, &bytesAfter);
    readFileBytes(settingsPath(), &settingsAfter);
    EXPECT_EQ(bytes, bytesAfter);
    EXPECT_EQ(settings, settingsAfter);
}
