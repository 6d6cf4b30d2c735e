/* The style file operations on real files: drops made as the shell makes
 * them, Save as through the open-file dialog, Revert and Reconfigure with
 * their questions answered from the test, and Clone. */
#include <gtest/gtest.h>
#include <windows.h>
#include <commdlg.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/host_config_fixture.h"
#include "host_core.h"
#include "host_log.h"
#include "dialog_answers.h"
#include "edit/command_interpreter.h"
#include "edit/editor_state.h"
#include "shell/plugin_shell.h"
#include "style/element_style.h"
#include "style/style_backup.h"
#include "shell/style_dialogs.h"
#include "style/style_files.h"
#include "style/style_globals.h"
#include "style/style_writer.h"
#include "test_drops.h"
#include "import_patch.h"
#include "unit/saving_fixture.h"
#include "unit/style_values.h"
#include "unit/style_lines.h"
#include "util/product_texts.h"

namespace {

// Exercises the operations on whole style files against real files in a temporary folder, with the
// harbor style loaded before each test. Two paths run through the tests: currentStylePath, where a
// save goes, and loadedStylePath, where the shown style came from. When they differ, a save first
// makes the target a copy of the loaded file and then writes the window values into it. Drops,
// Save as, Revert, Reconfigure and Clone are called directly or as a command, and their boxes and
// dialogs are answered by helpers that must be started before the call and stopped after it. The
// tests then compare the returned FollowUp, the global records and the bytes on disk.
const char dropRefusal[] = "Trying to fool me, eh?\n...drag'n'drop a style file instead!";
const char revertQuestion[] = "Are you sure you want to revert?   \n(any unsaved changes will be lost)   ";
const char reconfigureQuestion[] = "Are you sure you want to reconfigure?   \n(any unsaved changes will be lost)   ";

// The values are mostly distinct, so a test can tell which key a field came from: margin 9 is the
// menu frame's, 4 the title's and 7 the unfocused label's. Lines end in a bare "\n", which
// searches such as "\nwindow.title.marginWidth: 8\n" rely on.
const char harborStyle[] =
    "style.name: Harbor\n"
    "style.author: Dock Hand\n"
    "borderWidth: 2\n"
    "borderColor: #010101\n"
    "menu.frame: Sunken Gradient Diagonal Bevel2 Border\n"
    "menu.frame.color: #102030\n"
    "menu.frame.colorTo: #405060\n"
    "menu.frame.textColor: #708090\n"
    "menu.frame.borderWidth: 3\n"
    "menu.frame.borderColor: #a0b0c0\n"
    "menu.frame.marginWidth: 9\n"
    "toolbar.clock: ParentRelative\n"
    "window.title.marginWidth: 4\n"
    "window.title.focus: Flat Solid\n"
    "window.title.focus.color: #222222\n"
    "window.label.focus: Raised Gradient Horizontal\n"
    "window.label.focus.color: #333333\n"
    "window.label.unfocus: Sunken Gradient Pyramid Interlaced Border\n"
    "window.label.unfocus.color: #444444\n"
    "window.label.unfocus.colorTo: #555555\n"
    "window.label.unfocus.textColor: #666666\n"
    "window.label.unfocus.borderWidth: 5\n"
    "window.label.unfocus.marginWidth: 7\n"
    "window.font: Tahoma/9/BoldShadow\n"
    "window.justify: Right\n";

// Starts each test with harbor both current and loaded. The records and globals are shared by the
// whole process, so SetUp puts them back to the starting state before it loads.
class StyleFilesTest : public ConfigFileTest {
protected:
    std::string harbor;

    void SetUp() override
    {
        ConfigFileTest::SetUp();
        setStartingState();
        hostReset();
        shell.hostWindow = GetBBWnd();
        setStyleBackupFolder((folder + "backups").c_str());
        harbor = writeFile("harbor.style", harborStyle);
        // loadStyle reads whatever currentStylePath names, so the path has to be set first. After
        // the load, loadedStylePath names harbor as well.
        ASSERT_TRUE(setCurrentStylePath(harbor.c_str()));
        loadStyle();
    }

    void TearDown() override
    {
        // Ends an answering that a test left running, and takes away the backup folder before the
        // base class clears up the folder it lies in.
        stopAnsweringMessageBoxes();
        setStyleBackupFolder("");
        hostReset();
        ConfigFileTest::TearDown();
    }

    // Returns the live record and not a copy, so an assignment through it is an unsaved edit of
    // the style.
    static ElementStyle& record(ElementId id) { return *elementStyle(id); }

    static FollowUp drop(const std::vector<std::string>& paths)
    {
        // A refused drop shows a box with OK, so answering is on even where a drop should be
        // taken. The test then looks at answeredMessageBoxes to see whether there was one.
        startAnsweringMessageBoxes(IDOK);
        HDROP handle = makeDrop(paths);
        FollowUp result = takeDroppedFiles(handle);
        stopAnsweringMessageBoxes();
        // takeDroppedFiles owns the handle once it is called. GlobalSize gives 0 for a block that
        // has been freed, so any other size means the drop is still held.
        EXPECT_EQ(0u, GlobalSize(handle)) << "the drop was not released";
        return result;
    }

    template <typename Operation> static FollowUp answering(int button, Operation operation)
    {
        // Each start begins a new list of boxes, so answeredMessageBoxes afterwards holds those of
        // this operation alone and stays readable after the stop.
        startAnsweringMessageBoxes(button);
        FollowUp result = operation();
        stopAnsweringMessageBoxes();
        return result;
    }
};

::testing::AssertionResult isDropRefusal(const std::vector<MessageBoxRecord>& boxes)
{
    // The count is checked first, as boxes[0] does not exist in an empty list.
    if (boxes.size() != 1)
        return ::testing::AssertionFailure() << boxes.size() << " boxes";
    const MessageBoxRecord& box = boxes[0];
    if (box.caption != "Quorvex" || box.text != dropRefusal)
        return ::testing::AssertionFailure() << "'" << box.caption << "': '" << box.text << "'";
    /* Owner, icon and topmost: EveryBoxHasItsFlags (Wine's box does not
     * show its topmost flag). */
    if (!box.messageBox || !box.hasOk || box.hasYesNo)
        return ::testing::AssertionFailure() << "an OK box expected";
    return ::testing::AssertionSuccess();
}

} // namespace

/* ---- drops ---- */

TEST_F(StyleFilesTest, ADroppedStyleIsShownWithItsNameAndAuthorAndSavedInto)
{
    // The file is taken because it has a menu.frame key, which is how a drop tells a style from
    // other files.
    std::string dusk = writeFile("dusk.style",
                                 "style.name: Dusk\nstyle.author: Evening\nmenu.frame: Flat Solid\n"
                                 "window.title.marginWidth: 6\n");
    FollowUp result = drop({dusk});
    EXPECT_TRUE(answeredMessageBoxes().empty());
    EXPECT_EQ(AFTER_RELAYOUT, result.redraw);
    EXPECT_STREQ("Vantiglaze -> Previewing \"Dusk\" by Evening...", result.statusText);
    EXPECT_EQ(dusk, currentStylePath);
    EXPECT_EQ(6, record(WindowTitleFocus).marginWidth);

    // Edits a record directly and saves: the value has to land in the dropped file, with harbor
    // left byte for byte as it was.
    record(WindowTitleFocus).marginWidth = 8;
    answering(IDYES, saveCurrentStyle);
    EXPECT_NE(std::string::npos, fileBytes(dusk).find("\nwindow.title.marginWidth: 8\n"));
    EXPECT_EQ(harborStyle, fileBytes(harbor));

    // Changed on disk behind the plugin's back, so the new name can only come from reading again.
    // The new contents have no menu.frame key: Revert takes a file that a drop would refuse.
    writeFileBytes(dusk, "style.name: Dusk again\n");
    EXPECT_EQ(AFTER_RELAYOUT, answering(IDYES, revertCurrentStyle).redraw);
    EXPECT_STREQ("Dusk again", styleGlobals.styleName) << "Revert reads the dropped file";
}

TEST_F(StyleFilesTest, AStyleWithoutAuthorIsAnnouncedAsUnknown)
{
    // The .appearance form of the menu frame key is enough for a drop as well. The quotes in the
    // expected text belong to the message, while [Unknown] is the value used for a missing name
    // and a missing author.
    std::string bare = writeFile("bare.style", "menu.frame.appearance: Flat Solid\n");
    FollowUp result = drop({bare});
    EXPECT_STREQ("Vantiglaze -> Previewing \"[Unknown]\" by [Unknown]...", result.statusText);
}

TEST_F(StyleFilesTest, AStatusTextOfALongNameAndAuthorIsCutToItsBuffer)
{
    // Both texts are far longer than the status line can show together, yet each is read whole
    // from the file: the assertion on styleName shows that only the message is cut.
    std::string name(4095, 'n');
    std::string author(4095, 'a');
    std::string path = writeFile("long.style", "style.name: " + name + "\nstyle.author: " + author +
                                                   "\nmenu.frame: Flat\n");
    FollowUp result = drop({path});
    ASSERT_EQ(name, styleGlobals.styleName);
    std::string expected = "Vantiglaze -> Previewing \"" + name;
    // Keeps one byte for the closing zero. The prefix and the name make 26 + 4095 = 4121
    // characters, so the author is not needed in the expected text as long as the buffer has no
    // more than 4122 bytes.
    expected.resize(sizeof result.statusText - 1);
    EXPECT_EQ(expected, result.statusText);
}

TEST_F(StyleFilesTest, AnythingButAStyleFileIsRefusedAndChangesNothing)
{
    // A folder whose name ends in .style, so the name alone cannot make it pass. The case below
    // cuts off the closing backslash, as a drop would name it.
    std::string subfolder = makeSubfolder("styles.style");
    std::string valid = writeFile("valid.style", "style.name: Valid\nmenu.frame: Flat Solid\n");
    /* A path of exactly 259 characters names a style file; one character
     * more may not be cut down to it. */
    std::string longPath = folder + std::string(259 - folder.size() - 6, 'x') + ".style";
    // The length is filled up to the limit: with a folder of 40 characters, 213 x's and the 6 of
    // ".style" give 259. With its closing zero such a path just fits a buffer of MAX_PATH, 260.
    ASSERT_EQ(259u, longPath.size());
    ASSERT_TRUE(writeFileBytes(longPath, "menu.frame: Flat Solid\n"));
    // The entries are built in order, which the later ones use: plain.style is written by the
    // entry without a menu frame and only named by the one with two files. That one shows that the
    // first file alone decides, even with a good one after it.
    struct {
        const char* name;
        std::vector<std::string> paths;
    } cases[] = {
        {"a directory", {subfolder.substr(0, subfolder.size() - 1)}},
        {"no menu frame", {writeFile("plain.style", "window.title.focus: Flat Solid\nmenu.title: Flat\n")}},
        {"an empty menu frame", {writeFile("empty.style", "menu.frame:\nmenu.frame.appearance:\n")}},
        {"a missing file", {pathOf("missing.style")}},
        {"a path longer than 259 characters", {longPath + "z"}},
        {"a refused first file before a good one", {pathOf("plain.style"), valid}},
        {"no file at all", {}},
    };
    // An unsaved edit, made once before the loop. It has to outlast every refused drop, so a drop
    // that loads the file before it judges it would be caught.
    record(WindowTitleFocus).color = RGB(1, 2, 3);
    for (const auto& c : cases) {
        FollowUp result = drop(c.paths);
        EXPECT_TRUE(isDropRefusal(answeredMessageBoxes())) << c.name;
        EXPECT_EQ(AFTER_NOTHING, result.redraw) << c.name;
        EXPECT_STREQ("", result.statusText) << c.name;
        EXPECT_EQ(harbor, currentStylePath) << c.name;
        EXPECT_STREQ("Harbor", styleGlobals.styleName) << c.name;
        EXPECT_EQ(RGB(1, 2, 3), record(WindowTitleFocus).color) << c.name << ": the edit survives";
    }

    // Comes after the loop because it succeeds and moves currentStylePath. The second file would
    // be refused alone, but is not looked at here.
    FollowUp result = drop({longPath, pathOf("plain.style")});
    EXPECT_TRUE(answeredMessageBoxes().empty());
    EXPECT_EQ(AFTER_RELAYOUT, result.redraw) << "the first file is taken, at 259 characters";
    EXPECT_EQ(longPath, currentStylePath);
}

/* ---- save as ---- */

namespace {

// What the dialog was called with. The texts are copied during the call, because the pointers
// inside fields may lead to buffers of the caller that are gone when the test looks.
struct SeenDialog {
    int calls;
    OPENFILENAMEA fields;
    std::string filter; /* up to its double zero */
    std::string fileAtEntry;
    std::string folder;
    std::string title;
};

// Global, since the replaced function has the platform's fixed signature and no room for a context
// of the test's own.
SeenDialog seenDialog;
std::string dialogAnswer; /* "" cancels */

BOOL WINAPI fakeGetOpenFileName(LPOPENFILENAMEA dialog)
{
    seenDialog.calls++;
    seenDialog.fields = *dialog;
    const char* filter = dialog->lpstrFilter;
    size_t length = 0;
    // A filter is a list of zero-ended strings closed by one more zero, so the loop stops at the
    // first of two zeros in a row. For "ab\0c\0\0" it stops at index 4, and the assign below takes
    // 4 + 2 = 6 bytes, both zeros included.
    while (filter && (filter[length] || filter[length + 1]))
        length++;
    seenDialog.filter.assign(filter ? filter : "", filter ? length + 2 : 0);
    seenDialog.fileAtEntry = dialog->lpstrFile ? dialog->lpstrFile : "(null)";
    seenDialog.folder = dialog->lpstrInitialDir ? dialog->lpstrInitialDir : "(null)";
    seenDialog.title = dialog->lpstrTitle ? dialog->lpstrTitle : "(null)";
    if (dialogAnswer.empty())
        return FALSE;
    // Fills the caller's own buffer as the platform's dialog does, within the size it gave.
    snprintf(dialog->lpstrFile, dialog->nMaxFile, "%s", dialogAnswer.c_str());
    return TRUE;
}

/* The dialog of the test's choosing, in place of the platform's. */
struct FakeOpenFileDialog {
    // The function that was in the import table, kept so the destructor can put it back. A test
    // that checks it for NULL makes sure the replacement took hold.
    void* real;
    explicit FakeOpenFileDialog(const std::string& answer)
    {
        // Cleared for each dialog, so calls counts those of this object alone. The tests hold it
        // in a block of its own, and the platform's function is back when the block ends.
        seenDialog = SeenDialog();
        dialogAnswer = answer;
        real = replaceImport("comdlg32.dll", "GetOpenFileNameA", (void*)fakeGetOpenFileName);
    }
    ~FakeOpenFileDialog() { replaceImport("comdlg32.dll", "GetOpenFileNameA", real); }
};

} // namespace

TEST_F(StyleFilesTest, SaveAsShowsTheOpenFileDialogInTheStylesFolder)
{
    FakeOpenFileDialog dialog("");
    // Without the replacement the platform's dialog would open and wait for a user, so the test
    // stops here.
    ASSERT_TRUE(dialog.real != NULL);
    FollowUp result = answering(IDYES, saveCurrentStyleAs);
    ASSERT_EQ(1, seenDialog.calls);
    const OPENFILENAMEA& fields = seenDialog.fields;
    EXPECT_EQ(sizeof(OPENFILENAMEA), fields.lStructSize);
    EXPECT_EQ(NULL, fields.hwndOwner);
    const char filter[] = "All files (*.*)\0*.*\0Style files (*.style)\0*.style\0";
    // The array ends in a written zero and the one the compiler adds, so sizeof covers the double
    // zero that the fake recorded as well.
    EXPECT_EQ(std::string(filter, sizeof filter), seenDialog.filter);
    EXPECT_EQ(1u, fields.nFilterIndex);
    EXPECT_EQ("", seenDialog.fileAtEntry);
    // 259 characters and the closing zero, the same limit that drops have.
    EXPECT_EQ(260u, fields.nMaxFile);
    EXPECT_EQ(folder, seenDialog.folder);
    EXPECT_EQ("Save as... ", seenDialog.title);
    // No extension is added to what the user types, so a name without one is kept as it is.
    EXPECT_EQ(NULL, fields.lpstrDefExt);
    // The open-file dialog does not act on OFN_OVERWRITEPROMPT, so the question whether to replace
    // a file comes from the plugin, as SaveAsOntoAFileThatIsThereAsksFirst shows.
    EXPECT_EQ((DWORD)(OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT), fields.Flags);

    /* Cancel: nothing asked, nothing changed. */
    EXPECT_EQ(AFTER_NOTHING, result.redraw);
    EXPECT_TRUE(answeredMessageBoxes().empty());
    EXPECT_EQ(harbor, currentStylePath);
    EXPECT_EQ(harborStyle, fileBytes(harbor));
}

TEST_F(StyleFilesTest, SaveAsKeepsTheNewPathAfterNoSoRevertReadsTheMissingFile)
{
    // A name with no file behind it, so there is nothing to replace and the save's own question is
    // the only box.
    std::string chosen = pathOf("renamed.style");
    {
        FakeOpenFileDialog dialog(chosen);
        FollowUp result = answering(IDNO, saveCurrentStyleAs);
        EXPECT_EQ(AFTER_NOTHING, result.redraw);
    }
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    EXPECT_EQ("Are you sure you want to save the current window style settings to   \n" + chosen + " ?   ",
              answeredMessageBoxes()[0].text);
    // The path moves to the chosen file before the question is answered, and a No does not move it
    // back. "(no file)" is what fileBytes gives where there is none.
    EXPECT_EQ(chosen, currentStylePath);
    EXPECT_EQ("(no file)", fileBytes(chosen));

    FollowUp result = answering(IDYES, revertCurrentStyle);
    EXPECT_EQ(AFTER_RELAYOUT, result.redraw);
    EXPECT_STREQ("[Unknown]", styleGlobals.styleName);
    const ElementStyle& title = record(WindowTitleFocus);
    // With no file to read, the title gets the reader's defaults, a raised vertical gradient from
    // #ffffff to #dddddd, in place of harbor's flat solid #222222.
    EXPECT_EQ(TEXTURE_VERTICAL, title.texture);
    EXPECT_EQ(BEVEL_RAISED, title.bevelStyle);
    EXPECT_EQ(RGB(0xff, 0xff, 0xff), title.color);
    EXPECT_EQ(RGB(0xdd, 0xdd, 0xdd), title.colorTo);
    EXPECT_EQ("(no file)", fileBytes(chosen)) << "Revert writes nothing";
}

namespace {

/* The lines of a style that are no window key's: what a save never writes. */
std::vector<std::string> linesOutsideTheWindow(const std::string& bytes)
{
    std::vector<std::string> kept;
    for (const std::string& line : linesOf(bytes)) {
        // The key comes back in lower case and with its colon, which is why the comparison below
        // is with "handlewidth:". That key has no window prefix but is still one of the window's,
        // as the weaker form of window.handleHeight.
        std::string key = keyOfLine(line, false);
        if (key.compare(0, 7, "window.") != 0 && key != "handlewidth:")
            kept.push_back(line);
    }
    return kept;
}

/* The files in a folder (path ending in a backslash), by name. */
std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    // A search that finds nothing gives INVALID_HANDLE_VALUE, not NULL, and the result is then an
    // empty list. In that case there is no handle to close.
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        // Folders are left out, so the backups folder, which a save may create, does not make two
        // listings differ.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    // The search promises no order, so the names are sorted to make two listings comparable with
    // ==.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

/* The chosen file (here another style, of the other dialect) becomes the
 * loaded style byte for byte, and then takes the save as the loaded file
 * would: its bytes are those of a save into a copy of harbor. */
TEST_F(StyleFilesTest, SaveAsMakesTheChosenFileACopyOfTheLoadedStyleAndSavesIntoIt)
{
    // First a plain save into a copy of harbor, to learn the bytes that Save as should give
    // further down for the same edit.
    std::string copy = writeFile("copy.style", harborStyle);
    ASSERT_TRUE(setCurrentStylePath(copy.c_str()));
    loadStyle();
    setBackgroundColor(&record(WindowTitleFocus), RGB(0x0a, 0x0b, 0x0c));
    answering(IDYES, saveCurrentStyle);
    std::string expected = fileBytes(copy);
    ASSERT_NE(std::string::npos, expected.find("\nwindow.title.focus.color: #0a0b0c\n"));

    // Loading harbor again drops the edit and makes harbor the loaded file. Without it, Save as
    // would take its copy from copy.style, which already has the new colour.
    ASSERT_TRUE(setCurrentStylePath(harbor.c_str()));
    loadStyle();
    setBackgroundColor(&record(WindowTitleFocus), RGB(0x0a, 0x0b, 0x0c));
    // Its .appearance key marks the other dialect, so the later check of styleDialect shows that
    // the dialect came with the copy and not from the file that was there.
    std::string chosen = writeFile("other.style", "menu.title.appearance: Flat Solid\nmenu.frame: Flat\n");
    {
        FakeOpenFileDialog dialog(chosen);
        FollowUp result = answering(IDYES, saveCurrentStyleAs);
        EXPECT_EQ(AFTER_NOTHING, result.redraw);
        // The chosen file existed, so the status also names its backup, whose name has the time in
        // it. That part is cut off before the comparison.
        EXPECT_EQ("Vantiglaze -> Saved 1 value into " + chosen, savedWithoutBackup(result.statusText));
    }
    std::string saved = fileBytes(chosen);
    EXPECT_EQ(expected, saved);
    EXPECT_EQ(linesOutsideTheWindow(harborStyle), linesOutsideTheWindow(saved));
    EXPECT_EQ(DIALECT_CLASSIC, styleDialect) << "the copy's dialect, which is the loaded style's";
    EXPECT_EQ(harborStyle, fileBytes(harbor));
    EXPECT_EQ(chosen, loadedStylePath);

    /* From then on the chosen file is the loaded one: a Save writes into it
     * and copies nothing, even when the old file has changed. */
    ASSERT_TRUE(writeFileBytes(harbor, "style.name: Changed since\nmenu.frame: Flat\n"));
    // If loadedStylePath still named harbor, this save would copy harbor's changed bytes over the
    // chosen file, and the comparison below would show them.
    setBackgroundColor(&record(WindowTitleFocus), RGB(1, 2, 3));
    answering(IDYES, saveCurrentStyle);
    size_t at = expected.find("#0a0b0c");
    // The old and new colour texts are both 7 characters long, so the rest of the expected bytes
    // stays in place: only #0a0b0c becomes #010203.
    EXPECT_EQ(expected.replace(at, 7, "#010203"), fileBytes(chosen));
}

TEST_F(StyleFilesTest, SaveAsAnsweredNoCopiesNothingAndTheNextSaveCopies)
{
    std::string chosen = pathOf("later.style");
    {
        FakeOpenFileDialog dialog(chosen);
        answering(IDNO, saveCurrentStyleAs);
    }
    EXPECT_EQ("(no file)", fileBytes(chosen)) << "nothing copied";
    EXPECT_EQ(chosen, currentStylePath);
    // The current path has moved and the loaded one has not. That difference is what makes the
    // next save copy harbor first.
    EXPECT_EQ(harbor, loadedStylePath);

    FollowUp result = answering(IDYES, saveCurrentStyle);
    // The status speaks of values, and none had changed. The file was still created, as a copy of
    // harbor.
    EXPECT_EQ("Vantiglaze -> Nothing to save: " + chosen + " holds the window style as shown", result.statusText);
    EXPECT_EQ(harborStyle, fileBytes(chosen)) << "harbor's bytes, and nothing else: no value had changed";
    EXPECT_EQ(harborStyle, fileBytes(harbor));
}

TEST_F(StyleFilesTest, WhenTheLoadedFileIsGoneTheWindowKeysAreSavedAloneAndTheStatusSaysSo)
{
    setBackgroundColor(&record(WindowTitleFocus), RGB(0x0a, 0x0b, 0x0c));
    // Taken while the edit is in the records and before anything is saved, to be compared with
    // what the saved file gives when it is loaded at the end.
    StyleValues shown = currentValues();
    ASSERT_TRUE(DeleteFileA(harbor.c_str()));
    std::string chosen = pathOf("rescued.style");
    // Only a starting value, as the result has to outlive the block that holds the replaced
    // dialog.
    FollowUp result = followUp(AFTER_NOTHING);
    {
        FakeOpenFileDialog dialog(chosen);
        result = answering(IDYES, saveCurrentStyleAs);
    }
    // The number of values between the two checked parts is left open, so the test does not depend
    // on how many keys a whole window has.
    EXPECT_EQ(0u, std::string(result.statusText).find("Vantiglaze -> Saved ")) << result.statusText;
    EXPECT_NE(std::string::npos, std::string(result.statusText).find(
        " values into " + chosen + ", the window keys alone: the rest of the style could not be copied from " + harbor))
        << result.statusText;
    std::string saved = fileBytes(chosen);
    std::vector<std::string> styleWide = {"borderWidth: 2", "borderColor: #010101", "style.name: Harbor",
                                          "style.author: Dock Hand"};
    // The order counts too: the two border lines come before the name and the author, although
    // harbor has them the other way round. The menu and toolbar lines are lost with the deleted
    // file.
    EXPECT_EQ(styleWide, linesOutsideTheWindow(saved)) << "the values of the style as a whole the window shows";
    // The new file starts with the title's keys. The appearance is written out in full, so
    // harbor's "Flat Solid" becomes "Flat Solid Bevel1", and the colour is the edited one.
    EXPECT_EQ(0u, saved.find("window.title.focus: Flat Solid Bevel1\nwindow.title.focus.color: #0a0b0c\n"));
    EXPECT_EQ("(no file)", fileBytes(harbor));
    EXPECT_EQ(chosen, loadedStylePath);

    /* The saved file is the loaded one now: the next save is one like any. */
    FollowUp next = answering(IDYES, saveCurrentStyle);
    EXPECT_EQ("Vantiglaze -> Nothing to save: " + chosen + " holds the window style as shown", next.statusText);
    EXPECT_EQ(saved, fileBytes(chosen));

    /* Without the rest of the style, the window keys and the style's
     * values as a whole still give what the window showed. */
    StyleGlobals shownGlobals = styleGlobals;
    // Reads the new file alone, with harbor gone, so equal values mean that nothing the window
    // shows depended on the lost lines.
    loadStyle();
    EXPECT_TRUE(sameValues(shown, currentValues()));
    EXPECT_STREQ(shownGlobals.styleName, styleGlobals.styleName);
    EXPECT_EQ(shownGlobals.defaultBorderWidth, styleGlobals.defaultBorderWidth);
    EXPECT_EQ(shownGlobals.defaultBorderColor, styleGlobals.defaultBorderColor);
    EXPECT_EQ(shownGlobals.frameBorderWidth, styleGlobals.frameBorderWidth);
}

/* Before it writes, the save's question says when the window keys would go
 * in alone: the style file is not there, or the one the style was loaded
 * from is gone. */
TEST_F(StyleFilesTest, TheQuestionSaysWhenTheWindowKeysWouldBeWrittenAlone)
{
    // Harbor is both the current and the loaded file here, so the question speaks of the style
    // file itself and not of the one it was loaded from.
    ASSERT_TRUE(DeleteFileA(harbor.c_str()));
    answering(IDNO, saveCurrentStyle);
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    EXPECT_EQ("Are you sure you want to save the current window style settings to   \n" + harbor +
                  " ?   \n\nThe style file is not there (any more): only the window keys would be written, into a "
                  "new file.   ",
              answeredMessageBoxes()[0].text);
    EXPECT_EQ("(no file)", fileBytes(harbor));

    std::string chosen = pathOf("elsewhere.style");
    // Now the two paths differ and neither file exists. The question names both: where the save
    // would go and which file is gone.
    ASSERT_TRUE(setCurrentStylePath(chosen.c_str()));
    answering(IDNO, saveCurrentStyle);
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    EXPECT_EQ("Are you sure you want to save the current window style settings to   \n" + chosen +
                  " ?   \n\nThe style file it was loaded from is gone:   \n" + harbor +
                  "\nonly the window keys would be written.   ",
              answeredMessageBoxes()[0].text);

    record(WindowTitleFocus).bevelStyle = BEVEL_SUNKEN;
    // Back to the first situation, this time answered with Yes: the save goes on and makes a new
    // file of the window keys.
    ASSERT_TRUE(setCurrentStylePath(harbor.c_str()));
    FollowUp result = answering(IDYES, saveCurrentStyle);
    EXPECT_EQ(0u, std::string(result.statusText).find("Vantiglaze -> Saved ")) << result.statusText;
    EXPECT_NE(std::string::npos, std::string(result.statusText).find(", the window keys alone, into a new file"))
        << result.statusText;
}

/* An existing file stays whole when its copy cannot be made, here because
 * another program holds the loaded file; nothing half-made is left. */
TEST_F(StyleFilesTest, ACopyThatCannotBeMadeSavesNothingAndTheStatusSaysSo)
{
    const char otherStyle[] = "style.name: Other\nmenu.frame: Flat Solid\n";
    std::string other = writeFile("other.style", otherStyle);
    // Listed before the save, so that a temporary file left by the failed copy would show up as a
    // difference.
    std::vector<std::string> files = filesIn(folder);
    // Share mode 0 keeps others from opening harbor until the handle is closed, so the copy fails
    // although the file is there. This differs from a missing file, where the window keys are
    // saved alone.
    HANDLE held = CreateFileA(harbor.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    FollowUp result = followUp(AFTER_NOTHING);
    {
        FakeOpenFileDialog dialog(other);
        result = answering(IDYES, saveCurrentStyleAs);
    }
    // Closed before the checks, as the save that follows has to be able to read harbor.
    CloseHandle(held);
    EXPECT_EQ("Vantiglaze -> Nothing saved: the style could not be copied from " + harbor + " into " + other,
              result.statusText);
    EXPECT_EQ(otherStyle, fileBytes(other));
    EXPECT_EQ(files, filesIn(folder));
    EXPECT_EQ(harbor, loadedStylePath);

    // The failed save left the chosen path current and harbor loaded, so a plain Save tries the
    // copy again without another dialog.
    answering(IDYES, saveCurrentStyle);
    EXPECT_EQ(0u, fileBytes(other).find(harborStyle)) << "let go, the file is copied";
}

/* The host keeps what it has read of a file for as long as its time and
 * size stay the same. A copy dated like its source, into a file of the
 * same time and size, would look unchanged to it: the save would then
 * write into the old bytes. */
TEST_F(StyleFilesTest, TheCopyIsNeverTakenForTheFileItReplaces)
{
    std::string lookalike = harborStyle;
    // Both names have 6 letters, so the two files keep the same size and differ in their bytes
    // alone.
    lookalike.replace(lookalike.find("Harbor"), 6, "Harrow");
    std::string chosen = writeFile("lookalike.style", lookalike);
    FILETIME longAgo = {0x5f3a2e00u, 0x01d6a1b2u};
    ASSERT_TRUE(setLastWriteTime(harbor, longAgo));
    ASSERT_TRUE(setLastWriteTime(chosen, longAgo));
    // Makes the host read the old file and keep it. Without this there would be nothing stale for
    // the save to run into.
    EXPECT_STREQ("Harrow", ReadString(chosen.c_str(), "style.name:", ""));
    {
        FakeOpenFileDialog dialog(chosen);
        answering(IDYES, saveCurrentStyleAs);
    }
    EXPECT_EQ(0u, fileBytes(chosen).find(harborStyle));
    // Reads the name through the host again: "Harrow" here would mean that it still used what it
    // had kept of the replaced file.
    loadStyle();
    EXPECT_STREQ("Harbor", styleGlobals.styleName);
}

/* The platform's own dialog, answered as a user would: a new name typed
 * in, then an existing one. What the dialog is given is checked above. */
TEST_F(StyleFilesTest, SaveAsThroughThePlatformDialog)
{
    std::string chosen = pathOf("typed.style");
    // Types the path into the dialog and gives the same run's message box the answer Yes. It has
    // to start first, because saveCurrentStyleAs does not return until both are closed.
    startAnsweringSaveAs(IDYES, chosen);
    FollowUp result = saveCurrentStyleAs();
    stopAnsweringMessageBoxes();
    EXPECT_EQ(AFTER_NOTHING, result.redraw);
    // Compared without regard to case, since the platform's dialog may give back a path in another
    // case than was typed.
    EXPECT_EQ(0, _stricmp(chosen.c_str(), currentStylePath)) << currentStylePath;
    // The dialog is recorded along with the boxes, so the first record is the dialog and the
    // second the save's question.
    ASSERT_EQ(2u, answeredMessageBoxes().size());
    const MessageBoxRecord& dialog = answeredMessageBoxes()[0];
    EXPECT_TRUE(dialog.fileDialog);
    EXPECT_EQ("Save as... ", dialog.caption);
    EXPECT_EQ("Are you sure you want to save the current window style settings to   \n" +
                  std::string(currentStylePath) + " ?   ",
              answeredMessageBoxes()[1].text);
    EXPECT_EQ(0u, fileBytes(chosen).find(harborStyle)) << "a copy of the loaded style";

    /* An existing file other than the loaded one: the open-file dialog does
     * not ask about it, the plugin does; No changes nothing. */
    startAnsweringSaveAs(IDNO, harbor);
    // typed.style is the loaded file by now, so harbor counts as another file and the question
    // about replacing it comes up.
    saveCurrentStyleAs();
    stopAnsweringMessageBoxes();
    ASSERT_EQ(2u, answeredMessageBoxes().size());
    EXPECT_EQ("Are you sure you want to replace   \n" + harbor + " ?   ", answeredMessageBoxes()[1].text);
    EXPECT_EQ(0, _stricmp(chosen.c_str(), currentStylePath)) << currentStylePath;
    EXPECT_EQ(harborStyle, fileBytes(harbor));
}

/* Save as onto a file that is there asks first whether to replace it,
 * naming it, as a snapshot does; the loaded file itself is no other file.
 * A path that can be no style file is said and changes nothing. */
TEST_F(StyleFilesTest, SaveAsOntoAFileThatIsThereAsksFirst)
{
    const char otherStyle[] = "style.name: Other\nmenu.frame: Raised\n";
    std::string other = writeFile("other.style", otherStyle);
    {
        FakeOpenFileDialog dialog(other);
        answering(IDNO, saveCurrentStyleAs);
    }
    // The No ends it at the first question: the path stays on harbor, unlike a No to the save's
    // question, which keeps the chosen path.
    ASSERT_EQ(1u, answeredMessageBoxes().size()) << "no save asked for";
    EXPECT_EQ("Are you sure you want to replace   \n" + other + " ?   ", answeredMessageBoxes()[0].text);
    EXPECT_EQ(harbor, currentStylePath);
    EXPECT_EQ(otherStyle, fileBytes(other));

    {
        FakeOpenFileDialog dialog(other);
        answering(IDYES, saveCurrentStyleAs);
    }
    // Two questions, each with its own Yes: whether to replace the file, then whether to save into
    // it.
    ASSERT_EQ(2u, answeredMessageBoxes().size());
    EXPECT_EQ(0u, answeredMessageBoxes()[1].text.find("Are you sure you want to save")) << answeredMessageBoxes()[1].text;
    EXPECT_EQ(harborStyle, fileBytes(other));

    {
        // After the Yes above, other is the loaded file, so choosing it again skips the question
        // about replacing and asks only about the save.
        FakeOpenFileDialog dialog(other);
        answering(IDNO, saveCurrentStyleAs);
    }
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    EXPECT_EQ(0u, answeredMessageBoxes()[0].text.find("Are you sure you want to save"))
        << "the loaded file is replaced by nothing but the save";

    // Pairs of a path and the reason given for it. Windows reserves device names with or without
    // an extension, so nul.style is refused just as COM1 is.
    const std::string refused[][2] = {
        {pathOf("nul.style"), "names a device"},
        {"C:\\styles\\COM1", "names a device"},
        {makeSubfolder("folder.style"), "is a folder"},
    };
    for (const auto& path : refused) {
        FakeOpenFileDialog dialog(path[0]);
        FollowUp result = answering(IDYES, saveCurrentStyleAs);
        // The path is judged before either question, so even with Yes as the prepared answer no
        // box appears and the current path stays where it was.
        EXPECT_TRUE(answeredMessageBoxes().empty()) << path[0];
        EXPECT_EQ("Vantiglaze -> Nothing saved: Style path " + path[1] + ": " + path[0], result.statusText);
        EXPECT_EQ(other, currentStylePath);
    }
}

/* ---- revert and reconfigure ---- */

TEST_F(StyleFilesTest, RevertAsksAndOnYesReadsTheFileAgain)
{
    record(WindowTitleFocus).color = RGB(1, 2, 3);
    // The answer No has to leave the unsaved colour alone; the Yes further down brings back
    // #222222 from the file.
    EXPECT_EQ(AFTER_NOTHING, answering(IDNO, revertCurrentStyle).redraw);
    EXPECT_EQ(RGB(1, 2, 3), record(WindowTitleFocus).color);
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    const MessageBoxRecord& box = answeredMessageBoxes()[0];
    EXPECT_EQ(revertQuestion, box.text);
    EXPECT_EQ(PLUGIN_CAPTION, box.caption);
    EXPECT_TRUE(box.hasYesNo);

    EXPECT_EQ(AFTER_RELAYOUT, answering(IDYES, revertCurrentStyle).redraw);
    EXPECT_EQ(RGB(0x22, 0x22, 0x22), record(WindowTitleFocus).color);
    EXPECT_EQ(harbor, currentStylePath);
}

TEST_F(StyleFilesTest, ReconfigureAsksAndOnYesOnlyPostsTheHostsRequest)
{
    record(WindowTitleFocus).color = RGB(1, 2, 3);
    // Empties the log of what SetUp may have caused, so that the last comparison sees the one
    // request alone.
    hostLogClear();
    FollowUp no = answering(IDNO, reconfigureHost);
    EXPECT_EQ(REQUEST_NONE, no.request);
    EXPECT_EQ(AFTER_NOTHING, no.redraw);
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    EXPECT_EQ(reconfigureQuestion, answeredMessageBoxes()[0].text);
    EXPECT_TRUE(answeredMessageBoxes()[0].hasYesNo);

    FollowUp yes = answering(IDYES, reconfigureHost);
    // The request goes straight to the host by message, so nothing is left for the caller to do
    // through the FollowUp.
    EXPECT_EQ(REQUEST_NONE, yes.request);
    EXPECT_EQ(AFTER_NOTHING, yes.redraw);
    EXPECT_STREQ("", yes.statusText);
    EXPECT_EQ(RGB(1, 2, 3), record(WindowTitleFocus).color) << "nothing is read until the host says so";
    EXPECT_TRUE(hostLogEntries().empty()) << "posted, not sent";
    // Delivers what was posted. The log was still empty just before, which tells a posted message
    // from a sent one, as a sent one would be there already.
    hostPumpMessages();
    EXPECT_EQ(std::vector<std::string>{"reconfigure"}, hostLogEntries());
}

/* The flags of every box, which the boxes themselves do not all show. */
TEST_F(StyleFilesTest, EveryBoxHasItsFlags)
{
    // Replaces the box function itself, so nothing appears and the arguments are recorded. The
    // answer No stops the save, the revert and the reconfigure at their question.
    void* real = startFakingMessageBoxes(IDNO);
    ASSERT_TRUE(real != NULL);
    saveCurrentStyle();
    revertCurrentStyle();
    reconfigureHost();
    // A missing file is refused, which brings up the fourth box. takeDroppedFiles releases the
    // handle.
    HDROP nothing = makeDrop({pathOf("missing.style")});
    takeDroppedFiles(nothing);
    stopFakingMessageBoxes(real);

    const UINT question = MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND;
    // In the order of the calls above: save, revert, reconfigure and the refused drop.
    struct {
        const char* caption;
        UINT flags;
    } expected[] = {
        {PLUGIN_CAPTION, question},
        {PLUGIN_CAPTION, question},
        {PLUGIN_CAPTION, question},
        {"Quorvex", MB_OK | MB_TOPMOST},
    };
    // Has to stop the test when the count differs, because the loop uses the same index for both
    // lists.
    ASSERT_EQ(dimof(expected), fakeBoxCalls.size());
    for (size_t i = 0; i < dimof(expected); i++) {
        EXPECT_EQ(NULL, fakeBoxCalls[i].owner) << "box " << i;
        EXPECT_EQ(expected[i].caption, fakeBoxCalls[i].caption) << "box " << i;
        EXPECT_EQ(expected[i].flags, fakeBoxCalls[i].flags) << "box " << i << ": " << fakeBoxCalls[i].text;
    }
}

/* ---- clone ---- */

TEST_F(StyleFilesTest, CloneReadsASectionFromDiskIntoTheSelectedRecord)
{
    ElementStyle& title = record(WindowTitleFocus);
    // A value that harbor does not have, to show that Clone of a section leaves the font fields as
    // they were.
    title.fontHeight = 77;
    // Written after the load and not loaded again, so the file and the records differ. The added
    // line competes with .textColor for the same field.
    writeFileBytes(harbor, std::string(harborStyle) + "menu.frame.picColor: #0f0e0d\n");
    // Section names are taken in any case: "menuframe" here and "MenuFrame" below mean the same.
    EXPECT_TRUE(cloneStyle(&title, "menuframe"));
    EXPECT_EQ(TEXTURE_DIAGONAL, title.texture);
    EXPECT_EQ(BEVEL_SUNKEN, title.bevelStyle);
    EXPECT_EQ(BEVEL_POSITION_2, title.bevelPosition);
    EXPECT_TRUE(title.border);
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), title.color);
    EXPECT_EQ(RGB(0x40, 0x50, 0x60), title.colorTo);
    EXPECT_EQ(RGB(0x70, 0x80, 0x90), title.textColor) << ".textColor: is stronger than the added .picColor:";
    EXPECT_EQ(3, title.borderWidth);
    EXPECT_EQ(RGB(0xa0, 0xb0, 0xc0), title.borderColor);
    // Harbor has window.title.marginWidth: 4 and menu.frame.marginWidth: 9. The title keeps to its
    // own key, while the grip below gets the 9.
    EXPECT_EQ(4, title.marginWidth) << "the title's own margin keys, not the section's";
    EXPECT_EQ(77, title.fontHeight) << "the element reader leaves the font alone";

    ElementStyle& grip = record(WindowGripUnfocus);
    cloneStyle(&grip, "MenuFrame");
    EXPECT_EQ(9, grip.marginWidth) << "any other record takes the section's margin";
}

TEST_F(StyleFilesTest, CloneOfAParentRelativeSectionKeepsTheTextureOfItsText)
{
    ElementStyle& handle = record(WindowHandleFocus);
    // Harbor's toolbar.clock is ParentRelative and names no texture, so the record gets the solid
    // one together with the flag.
    cloneStyle(&handle, "ToolbarClock");
    EXPECT_TRUE(handle.parentRelative);
    EXPECT_EQ(TEXTURE_SOLID, handle.texture) << "not 255: only a whole load marks it";
}

/* An element lends the fields the selected one has too: the focused label
 * keeps its font, which no other has, and the unfocused label takes none. */
TEST_F(StyleFilesTest, CloneOfAnElementCopiesItsRecordButTheFocusedLabelKeepsItsFont)
{
    ElementStyle& label = record(WindowLabelFocus);
    ElementStyle& unfocused = record(WindowLabelUnfocus);
    // Gives the unfocused label font values that differ from the focused label's Tahoma, 9 and
    // right, so a copy in either direction would be seen.
    copyText(unfocused.font, sizeof unfocused.font, "Courier");
    unfocused.fontHeight = 30;
    unfocused.justify = JUSTIFY_LEFT;
    ElementStyle before = label;
    EXPECT_TRUE(cloneStyle(&label, "windowlabelunfocus"));
    // Starts from the source record and puts back the fields that the focused label keeps. A new
    // field of ElementStyle is therefore expected to be copied unless it is put back here.
    ElementStyle expected = unfocused;
    copyText(expected.font, sizeof expected.font, before.font);
    expected.fontHeight = before.fontHeight;
    expected.fontWeight = before.fontWeight;
    expected.justify = before.justify;
    expected.textShadow = before.textShadow;
    expected.shadowColor = before.shadowColor; /* derived, recomputed by the follow-up */
    EXPECT_TRUE(sameFields(expected, label));
    EXPECT_STREQ("Tahoma", label.font);
    EXPECT_EQ(9, label.fontHeight);
    EXPECT_TRUE(label.textShadow);
    EXPECT_EQ(JUSTIFY_RIGHT, label.justify);
    // The margin and the border width do come from the source: harbor gives the unfocused label 7
    // and 5.
    EXPECT_EQ(7, label.marginWidth);
    EXPECT_EQ(5, label.borderWidth);

    // The other direction: the texture, colour and border are copied, while the unfocused label's
    // own font fields stay.
    ElementStyle unfocusedBefore = unfocused;
    cloneStyle(&unfocused, "WindowLabelFocus");
    EXPECT_EQ(label.texture, unfocused.texture);
    EXPECT_EQ(label.color, unfocused.color);
    EXPECT_EQ(label.borderWidth, unfocused.borderWidth);
    EXPECT_STREQ("Courier", unfocused.font) << "the font is the focused label's alone";
    EXPECT_EQ(unfocusedBefore.fontHeight, unfocused.fontHeight);
    EXPECT_EQ(unfocusedBefore.justify, unfocused.justify);
}

/* Clone of a section the style file has no key of copies the reader's
 * defaults: the status bar says so, for it looks like nothing else. */
TEST_F(StyleFilesTest, CloneOfASectionTheFileLacksSaysTheDefaultsWereTaken)
{
    // A command word, the file it reads and the status expected. A section counts as present when
    // one of its own keys or a shared line such as *backgroundColor gives a value that Clone
    // reads. A margin or font line alone does not count for the title.
    struct Case {
        const char* file; /* NULL: the harbor style */
        const char* word;
        const char* status; /* "": none */
    } cases[] = {
        {NULL, "MenuFrame", ""},
        {NULL, "ToolbarClock", ""}, /* its appearance alone */
        {NULL, "WindowHandleUnfocus", ""}, /* an element of the window */
        {NULL, "Slit", "Vantiglaze -> The style file has no keys of slit: window.title.focus took the defaults"},
        {NULL, "MenuTitle",
         "Vantiglaze -> The style file has no keys of menu.title: window.title.focus took the defaults"},
        {"*backgroundColor: #123456\n", "Slit", ""}, /* a shared line gives it */
        {"slit.borderWidth: 3\n", "Slit", ""},
        /* the title's margin is a window key, whatever it is cloned from */
        {"slit.marginWidth: 3\n", "Slit",
         "Vantiglaze -> The style file has no keys of slit: window.title.focus took the defaults"},
        {"window.title.marginWidth: 3\nslit*font: Arial\n", "Slit",
         "Vantiglaze -> The style file has no keys of slit: window.title.focus took the defaults"},
    };
    for (const Case& c : cases) {
        std::string name = std::string(c.word) + " from " + (c.file ? c.file : "harbor");
        // The file is changed on disk only and the style is not loaded again, since Clone reads
        // the section from the file.
        if (c.file)
            writeFileBytes(harbor, c.file);
        else
            writeFileBytes(harbor, harborStyle);
        // The command has no argument for its target: it clones into the selected record. The
        // status names that record as window.title.focus.
        editorState.selected = &record(WindowTitleFocus);
        char text[TEXT_SIZE];
        formatText(text, sizeof text, "@Vantiglaze Clone %s", c.word);
        FollowUp result = interpretCommand(text);
        // The redraw is the same with and without a message, so taking the defaults still counts
        // as a Clone that was carried out.
        EXPECT_EQ(AFTER_SHADOWS_RELAYOUT, result.redraw) << name;
        EXPECT_STREQ(c.status, result.statusText) << name;
    }
    // The selection is global, so it is cleared before the next test starts.
    editorState.selected = NULL;
}

TEST_F(StyleFilesTest, CloneFromItselfOrAnUnknownNameCopiesNothing)
{
    ElementStyle& title = record(WindowTitleFocus);
    ElementStyle before = title;
    // The record itself, a name cut short, an empty one, a key with its dot, and a name with a
    // blank after it: a name has to match whole.
    const char* names[] = {"WindowTitleFocus", "Window", "", "menu.frame", "Toolbar "};
    for (const char* name : names) {
        EXPECT_FALSE(cloneStyle(&title, name)) << name;
        // Compares the bytes after each name, so a record that was partly filled before the
        // refusal would be caught.
        EXPECT_EQ(0, memcmp(&before, &title, sizeof title)) << name;
    }
    ElementStyle all[ELEMENT_COUNT];
    memcpy(all, elementStyles, sizeof all);
    // With nothing selected there is no record to fill, even for a valid name. The copy of the
    // whole table shows that no other record was written instead.
    EXPECT_FALSE(cloneStyle(NULL, "MenuFrame"));
    EXPECT_EQ(0, memcmp(all, elementStyles, sizeof all));
}
