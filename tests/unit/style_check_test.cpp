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
#include "test_files.h"
#include "style/style_globals.h"
#include "unit/live_preview_fixture.h"
#include "util/product_texts.h"

namespace {

using namespace live_preview;

#define FINDINGS_OF "Problems found in "

class CheckingTheStyle : public LivePreview {
protected:
    std::string style;

    void SetUp() override
    {
        LivePreview::SetUp();
        SendMessageA(GetBBWnd(), MSG_HOST_REGISTER, (WPARAM)window, (LPARAM)hostMessageList);
        style = folder + "checked.style";
    }

    /* The text of the box CheckStyle shows for the file at path. */
    std::string boxTextFor(const std::string& path, const std::string& argument = "")
    {
        setCurrentStylePath(path.c_str());
        startAnsweringMessageBoxes(IDOK);
        hostBroadcast((COMMAND_TEXT(COMMAND_CHECK_STYLE) + argument).c_str());
        stopAnsweringMessageBoxes();
        const std::vector<MessageBoxRecord>& boxes = answeredMessageBoxes();
        if (boxes.size() != 1)
            return "(" + std::to_string(boxes.size()) + " boxes)";
        EXPECT_EQ(PLUGIN_CAPTION, boxes[0].caption);
        EXPECT_TRUE(boxes[0].hasOk && !boxes[0].hasCancel && !boxes[0].hasYesNo) << "OK alone";
        return boxes[0].text;
    }

    std::string boxTextOf(const std::string& bytes, const std::string& argument = "")
    {
        EXPECT_TRUE(writeFileBytes(style, bytes));
        return boxTextFor(style, argument);
    }
};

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
     "*.lable.focus: Gradiant\r\n",
     NULL},
    {"clean: the window keys of fluxbox and Blackbox 0.70",
     "window.bevelWidth: 2\r\n"
     "window.borderWidth: 1\r\n"
     "window.borderColor: #000000\r\n"
     "window.handleWidth: 4\r\n"
     "window.title.height: 18\r\n"
     "window.roundCorners: TopLeft TopRight\r\n"
     "window.alpha: 200\r\n"
     "window.justify: Center\r\n"
     "window.font: sans-8\r\n"
     "window.font.effect: shadow\r\n"
     "window.font.shadow.x: 1\r\n"
     "window.title.focus.pixmap: title.xpm\r\n"
     "window.close.pixmap: close.xpm\r\n"
     "window.close.pressed.pixmap: close_pressed.xpm\r\n"
     "window.label.active: flat solid\r\n"
     "window.label.active.textColor: #ffffff\r\n"
     "window.tab.label.focus: flat solid\r\n"
     "window.frame.focus: Raised Gradient Diagonal\r\n"
     "window.frame.focus.color: #102030\r\n"
     "window.frame.focusColor: #102030\r\n",
     NULL},
    {"clean: the toolbar and menu keys of the family",
     "window.title.focus: flat\r\n"
     "toolbar: flat gradient vertical\r\n"
     "toolbar.height: 20\r\n"
     "toolbar.iconbar.focused: flat solid\r\n"
     "toolbar.iconbar.unfocused.textColor: #ffffff\r\n"
     "toolbar.iconbar.empty: ParentRelative\r\n"
     "toolbar.workspace: flat solid\r\n"
     "toolbar.label.pixmap: label.xpm\r\n"
     "toolbar.label.marginWidth: 2\r\n"
     "toolbar.shaped: false\r\n"
     "menu.itemHeight: 18\r\n"
     "menu.roundCorners: TopLeft\r\n"
     "menu.frame.underlineColor: #ff0000\r\n"
     "menu.frame.disableColor: #808080\r\n"
     "menu.frame.disabledColor: #808080\r\n"
     "menu.hilite.selected.pixmap: selected.xpm\r\n"
     "menu.title.effect: halo\r\n"
     "menu.title.halo.color: black\r\n"
     "menu.bullet: triangle\r\n"
     "menu.active: flat solid\r\n"
     "slit.pixmap: slit.xpm\r\n",
     NULL},
    {"clean: colours a parent-relative or solid look does not draw",
     "window.label.focus: ParentRelative\r\n"
     "window.label.focus.color: nonsense\r\n"
     "window.label.focus.colorTo: nonsense\r\n"
     "window.title.focus: flat solid\r\n"
     "window.title.focus.colorTo: nonsense\r\n"
     "toolbar.label: parentrelative\r\n"
     "toolbar.label.color: nonsense\r\n",
     NULL},
    {"clean: blanks around the colon, as the shell reads them",
     "window.title.focus : Flat Solid\r\n"
     "  window.title.focus.color \t:\t#102030  \r\n"
     "menu.frame :flat\r\n",
     NULL},
    {"a window key that is a typo of a known one",
     "window.lable.focus.color: #ff0000\r\n",
     "1: unknown key window.lable.focus.color, not read; did you mean window.label.focus.color?"
     " (the preview uses #ffffff)"},
    {"a key near no known one",
     "window.frobnicate.focus: Raised Gradient Diagonal\r\n",
     "1: unknown key window.frobnicate.focus, not read"},
    {"a key of no shell, though the manual page has one like it",
     "window.title.focus: flat\r\n"
     "window.label.pixmap: title.xpm\r\n",
     "2: unknown key window.label.pixmap, not read"},
    {"a toolbar key and a menu key that are typos",
     "window.title.focus: flat\r\n"
     "toolbar.lable: Flat Solid\r\n"
     "menu.titel.color: #ff0000\r\n",
     "2: unknown key toolbar.lable, not read; did you mean toolbar.label?\n"
     "3: unknown key menu.titel.color, not read; did you mean menu.title.color?"},
    {"an appearance word that is none",
     "window.title.focus: Raised Gradiant Vertical\r\n",
     "1: \"Gradiant\" in window.title.focus is no texture or bevel word; the preview uses Raised Gradient"
     " Vertical Bevel1"},
    {"two of them, and a stronger key that the preview takes",
     "window.label.focus: Flat Gradiant Verticle\r\n"
     "window.label.focus.appearance: Sunken Gradient Pyramid\r\n",
     "1: \"Gradiant\", \"Verticle\" in window.label.focus are no texture or bevel words; the preview uses"
     " Sunken Gradient Pyramid Bevel1"},
    {"an appearance word of the toolbar and of the menus that is none",
     "window.title.focus: flat\r\n"
     "toolbar.clock: Flat Gradiant\r\n"
     "menu.frame.appearance: Sunkn\r\n",
     "2: \"Gradiant\" in toolbar.clock is no texture or bevel word\n"
     "3: \"Sunkn\" in menu.frame.appearance is no texture or bevel word"},
    {"a colour the host cannot read",
     "window.label.focus.textColor: #zz0000\r\n",
     "1: \"#zz0000\" in window.label.focus.textColor is no colour the shell reads; the preview uses #000000"},
    {"one under a stronger key that is fine",
     "window.label.focus.color1: lightish\r\n"
     "window.label.focus.color: #ff8000\r\n",
     "1: \"lightish\" in window.label.focus.color1 is no colour the shell reads; the preview uses #ff8000"},
    {"colours of the toolbar, the menus and of fluxbox's parts that the host cannot read",
     "window.title.focus: flat\r\n"
     "menu.frame.textColor: # CCC7CF\r\n"
     "toolbar.iconbar.focused.textColor: #\r\n"
     "window.borderColor: reddish\r\n",
     "2: \"# CCC7CF\" in menu.frame.textColor is no colour the shell reads\n"
     "3: \"#\" in toolbar.iconbar.focused.textColor is no colour the shell reads\n"
     "4: \"reddish\" in window.borderColor is no colour the shell reads"},
    {"a number that is none, the weaker key taken instead",
     "handleWidth: 3\r\n"
     "window.handleHeight: six\r\n",
     "2: \"six\" in window.handleHeight is no number; the preview uses 3"},
    {"a number that is none in a Classic file, and in a key of fluxbox's",
     "window.title.focus: flat\r\n"
     "window.handleHeight: six\r\n"
     "window.title.height: tall\r\n"
     "menu.itemHeight: 1.5em\r\n",
     "2: \"six\" in window.handleHeight is no number; the preview uses 5\n"
     "3: \"tall\" in window.title.height is no number\n"
     "4: \"1.5em\" in menu.itemHeight is no number"},
    {"words that are none of their key's",
     "window.title.focus: flat\r\n"
     "window.justify: Middle\r\n"
     "menu.bullet: circle\r\n"
     "window.roundCorners: Round\r\n",
     "2: \"Middle\" in window.justify is none of Left, Right, Center; the preview uses Center\n"
     "3: \"circle\" in menu.bullet is none of Empty, Square, Triangle, Diamond\n"
     "4: \"Round\" in window.roundCorners is none of TopLeft, TopRight, BottomLeft, BottomRight"},
    {"a value with blanks around its colon, at its own line",
     "menu.frame: flat\r\n"
     "window.title.focus.color :  #zz\r\n",
     "2: \"#zz\" in window.title.focus.color is no colour the shell reads; the preview uses #ffffff"},
    {"a key given twice",
     "window.handle.focus.color: #ff0000\r\n"
     "window.handle.unfocus.color: #ffffff\r\n"
     "Window.Handle.Focus.Color: #00ff00\r\n",
     "3: window.handle.focus.color is also on line 1, with another value; the reader uses line 1"},
    {"a menu key given twice",
     "window.title.focus: flat\r\n"
     "menu.title.color: #ff0000\r\n"
     "menu.title.color : #00ff00\r\n",
     "3: menu.title.color is also on line 2, with another value; the reader uses line 2"},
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
    {"a file without window keys",
     "menu.frame: Flat Solid\r\n"
     "toolbar: Flat Solid\r\n",
     "no window keys: the preview shows its default window decoration"},
};

/* Asked for with CheckStyle All: the window keys that the preview does not
 * show, beside the faults; the toolbar's and the menus' are the shell's. */
const CheckCase allCases[] = {
    {"every window key shown",
     "menu.frame: Flat Solid\r\n"
     "window.title.focus: Raised Gradient Vertical\r\n"
     "window.title.focus.colorTo: #102030\r\n"
     "toolbar.height: 20\r\n",
     NULL},
    {"keys of other shells, and colours the look does not draw",
     "window.title.height: 18\r\n"
     "window.close.pixmap: close.xpm\r\n"
     "window.label.focus: ParentRelative\r\n"
     "window.label.focus.color: #102030\r\n"
     "window.title.focus: flat solid\r\n"
     "window.title.focus.colorTo: #102030\r\n"
     "toolbar.iconbar.focused: flat\r\n",
     "1: window.title.height: the preview does not show it\n"
     "2: window.close.pixmap: the preview does not show it\n"
     "4: window.label.focus.color: the preview does not show it, since window.label.focus is parent-relative\n"
     "6: window.title.focus.colorTo: the preview does not show it, since window.title.focus is solid"},
    {"a fault of a key the preview does not show",
     "window.title.height: tall\r\n"
     "window.label.focus: ParentRelative\r\n"
     "window.label.focus.color: nonsense\r\n",
     "1: \"tall\" in window.title.height is no number; the preview does not show it\n"
     "3: \"nonsense\" in window.label.focus.color is no colour the shell reads; the preview does not show it,"
     " since window.label.focus is parent-relative"},
};

} // namespace

TEST_F(CheckingTheStyle, EachFindingIsOneLineOfTheBox)
{
    for (size_t i = 0; i < dimof(checkCases); i++) {
        const CheckCase& c = checkCases[i];
        std::string expected = c.findings ? FINDINGS_OF + style + ":\n" + c.findings
                                          : "No problems found in " + style;
        EXPECT_EQ(expected, boxTextOf(c.bytes)) << c.name << " (case " << i << ")";
    }
}

/* Every key of the window, the toolbar and the menus that fluxbox's
 * manual page lists, with a value of its form, is known and right. */
TEST_F(CheckingTheStyle, EveryKeyOfFluxboxsManualPageIsKnown)
{
    std::string path = fixtureStylePath("fluxbox_keys.style");
    EXPECT_EQ("No problems found in " + path, boxTextFor(path));
}

TEST_F(CheckingTheStyle, CheckStyleAllAlsoSaysWhatThePreviewDoesNotShow)
{
    for (size_t i = 0; i < dimof(allCases); i++) {
        const CheckCase& c = allCases[i];
        std::string expected =
            c.findings ? "Problems found in " + style + ", and what the preview does not show:\n" + c.findings
                       : "No problems found in " + style + ", and the preview shows every window key it gives";
        EXPECT_EQ(expected, boxTextOf(c.bytes, " " COMMAND_CHECK_ALL)) << c.name << " (case " << i << ")";
    }
}

/* Any other word checks nothing and says why. */
TEST_F(CheckingTheStyle, AnUnknownKindOfCheckIsSaidInTheStatusBar)
{
    ASSERT_TRUE(writeFileBytes(style, "window.lable.focus.color: #ff0000\r\n"));
    setCurrentStylePath(style.c_str());
    hostClearStatusTexts();
    startAnsweringMessageBoxes(IDOK);
    hostBroadcast(COMMAND_TEXT(COMMAND_CHECK_STYLE) " Everything");
    stopAnsweringMessageBoxes();
    EXPECT_EQ(0u, answeredMessageBoxes().size());
    EXPECT_EQ(std::vector<std::string>({"Vantiglaze -> Unknown check: Everything (CheckStyle or CheckStyle All)"}),
              hostStatusTexts());
}

/* Twenty lines of the first findings, then how many more there are. */
TEST_F(CheckingTheStyle, MoreThanTwentyFindingsEndInHowManyMore)
{
    std::string bytes, expected = FINDINGS_OF + style + ":";
    for (int i = 1; i <= 25; i++) {
        std::string key = "window.nothing" + std::to_string(i);
        bytes += key + ": 1\r\n";
        if (i <= 20)
            expected += "\n" + std::to_string(i) + ": unknown key " + key + ", not read";
    }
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
    ASSERT_TRUE(writeFileBytes(style, std::string(checkCases[dimof(checkCases) - 2].bytes) + "window.lable.focus.color: #ff0000\r\n"));
    setCurrentStylePath(style.c_str());
    loadStyle();
    elementStyles[WindowLabelFocus].color = RGB(1, 2, 3); /* an unsaved edit */
    ElementStyle records[ELEMENT_COUNT];
    memcpy(records, elementStyles, sizeof records);
    StyleGlobals globals = styleGlobals;
    unsigned loads = styleLoadCount;
    FILETIME before, after;
    ASSERT_TRUE(lastWriteTime(style, &before));
    std::string bytes, settings;
    readFileBytes(style, &bytes);
    readFileBytes(settingsPath(), &settings);

    std::string text = boxTextFor(style);
    EXPECT_NE(std::string::npos, text.find("(the preview uses #ffffff)")) << text;

    EXPECT_EQ(0, memcmp(records, elementStyles, sizeof records));
    EXPECT_EQ(0, memcmp(&globals, &styleGlobals, sizeof globals));
    EXPECT_EQ(loads, styleLoadCount);
    ASSERT_TRUE(lastWriteTime(style, &after));
    EXPECT_EQ(0, CompareFileTime(&before, &after));
    std::string bytesAfter, settingsAfter;
    readFileBytes(style, &bytesAfter);
    readFileBytes(settingsPath(), &settingsAfter);
    EXPECT_EQ(bytes, bytesAfter);
    EXPECT_EQ(settings, settingsAfter);
}
