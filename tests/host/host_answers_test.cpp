/* Message boxes and the open-file dialog, opened by the test itself and
 * answered by the host's answerer (host_answers.h). */
#include <gtest/gtest.h>

#include <windows.h>
#include <commdlg.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>

#include <string>

#include "dialog_answers.h"
#include "host_answers.h"
#include "test_files.h"
#include "util/product_texts.h"

namespace {

// Each test gets its own temporary folder from SetUp and loses it in TearDown, so the files one
// test writes cannot change what another sees.
struct HostAnswers : ::testing::Test {
    std::string folder;
    void SetUp() override { folder = makeTempFolder("answers"); }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body at once, possibly with a plan still running.
        // Stopping it here keeps it from answering boxes that a later test opens. Tests that
        // already stopped the answerer come through here as well.
        hostStopAnswering();
        removeFolder(folder);
    }
};

TEST_F(HostAnswers, MessageBoxesGetTheNearestButtonToTheAnswer)
{
    // asked is the button the plan wants, expected the one MessageBoxA must report. Where the box
    // lacks the wanted button, yes and ok stand in for each other, and so do no and cancel:
    // IDCANCEL on a MB_YESNO box gives IDNO. A box with OK alone gives IDOK whatever was asked.
    struct Row { UINT type; int asked; int expected; const char* word; } rows[] = {
        {MB_YESNO, IDYES, IDYES, "yes"},
        {MB_YESNO, IDNO, IDNO, "no"},
        {MB_YESNO, IDCANCEL, IDNO, "no"},
        {MB_YESNO, IDOK, IDYES, "yes"},
        {MB_YESNOCANCEL, IDCANCEL, IDCANCEL, "cancel"},
        {MB_YESNOCANCEL, IDNO, IDNO, "no"},
        {MB_OKCANCEL, IDNO, IDCANCEL, "cancel"},
        {MB_OKCANCEL, IDYES, IDOK, "ok"},
        {MB_OK, IDNO, IDOK, "ok"},
        {MB_OK | MB_ICONERROR, IDCANCEL, IDOK, "ok"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        // Starting a plan clears the record, which is why each round can expect exactly one
        // answered box.
        hostStartAnswering(messageBoxPlan(rows[i].asked));
        int pressed = MessageBoxA(NULL, "Save the style?\nIt was changed.", "Vantiglaze", rows[i].type);
        hostStopAnswering();
        EXPECT_EQ(rows[i].expected, pressed) << "case " << i;
        // ASSERT rather than EXPECT, because the next line indexes the record and must not do so
        // when it is empty. The record is read after the stop, so it has to outlive it.
        ASSERT_EQ(1u, hostAnsweredBoxes().size()) << "case " << i;
        const HostAnsweredBox& box = hostAnsweredBoxes()[0];
        EXPECT_EQ("Vantiglaze", box.caption) << "case " << i;
        EXPECT_EQ("Save the style?\nIt was changed.", box.text) << "case " << i;
        EXPECT_TRUE(box.messageBox) << "case " << i;
        EXPECT_FALSE(box.fileDialog) << "case " << i;
        EXPECT_EQ(rows[i].word, box.answer) << "case " << i;
        // The low four bits of the type hold the button set and the icon lies above them. MB_OK |
        // MB_ICONERROR is 0x10, and masking with 0xF leaves 0, which is MB_OK, so hasYesNo must be
        // false there.
        EXPECT_EQ((rows[i].type & 0xF) == MB_YESNO || (rows[i].type & 0xF) == MB_YESNOCANCEL, box.hasYesNo)
            << "case " << i;
    }
}

TEST_F(HostAnswers, EveryBoxIsAnsweredOnceAndInOrder)
{
    // One plan serves both boxes. The second has no Yes button, so the same IDYES ends as IDOK
    // there.
    hostStartAnswering(messageBoxPlan(IDYES));
    EXPECT_EQ(IDYES, MessageBoxA(NULL, "first", "one", MB_YESNO));
    EXPECT_EQ(IDOK, MessageBoxA(NULL, "second", "two", MB_OK));
    ASSERT_EQ(2u, hostAnsweredBoxes().size());
    EXPECT_EQ("one", hostAnsweredBoxes()[0].caption);
    EXPECT_EQ("two", hostAnsweredBoxes()[1].caption);
    EXPECT_EQ("ok", hostAnsweredBoxes()[1].answer);
    // Started without a stop in between: a new plan may replace one that is still running.
    hostStartAnswering(messageBoxPlan(IDNO));
    EXPECT_TRUE(hostAnsweredBoxes().empty()) << "a new plan starts a new record";
}

/* The options the plugin's Save as gives the dialog. */
bool askForFile(char* file, size_t size)
{
    // The dialog reads this buffer as the file name to come up with, so it must hold a valid
    // string before the call.
    file[0] = '\0';
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    // The filter is a list of label and pattern pairs closed by two zero bytes: the last one
    // written here and the terminator the compiler adds to the literal.
    dialog.lpstrFilter = "All files (*.*)\0*.*\0Style files (*.style)\0*.style\0";
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = (DWORD)size;
    // The trailing space is part of the caption. The tests compare it as it stands, and it is why
    // the printed line has two spaces before its arrow.
    dialog.lpstrTitle = "Save as... ";
    dialog.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
    // False stands for a cancelled dialog and for a failed one alike. Callers tell them apart with
    // CommDlgExtendedError, which is 0 after a cancel.
    return GetOpenFileNameA(&dialog) != 0;
}

TEST_F(HostAnswers, TheOpenFileDialogGetsThePathTypedOrIsCancelled)
{
    // The file does not exist yet. The dialog takes it all the same, since its flags ask for an
    // existing path but not for an existing file.
    std::string path = folder + "new one.style";
    HostAnswerPlan plan = messageBoxPlan(IDNO);
    plan.fileDialog = HOST_TYPE_FILE_PATH;
    plan.path = path;
    hostStartAnswering(plan);
    char file[MAX_PATH];
    ASSERT_TRUE(askForFile(file, sizeof file));
    EXPECT_EQ(path, file);
    ASSERT_EQ(1u, hostAnsweredBoxes().size());
    EXPECT_TRUE(hostAnsweredBoxes()[0].fileDialog);
    EXPECT_EQ("Save as... ", hostAnsweredBoxes()[0].caption);
    EXPECT_EQ(path, hostAnsweredBoxes()[0].answer);
    EXPECT_FALSE(hostAnsweredBoxes()[0].refused);

    hostStartAnswering(messageBoxPlan(IDYES)); /* HOST_CANCEL_FILE_DIALOG */
    EXPECT_FALSE(askForFile(file, sizeof file));
    EXPECT_EQ(0u, CommDlgExtendedError()) << "cancelled, not failed";
    ASSERT_EQ(1u, hostAnsweredBoxes().size());
    EXPECT_EQ("cancel", hostAnsweredBoxes()[0].answer);
}

/* A path the dialog does not take: it says why in a box of its own and
 * comes up again (a folder that is not there), or it stays open (a folder,
 * which it opens instead). The
 * answerer must not keep typing the path in for ever, nor wait: the dialog
 * is cancelled once, and the answer is a refusal that says why. */
TEST_F(HostAnswers, AFileDialogThatDoesNotTakeThePathIsCancelledAsARefusal)
{
    // Makes the second row's path a real folder. The first row's folder "missing" is deliberately
    // not created.
    CreateDirectoryA((folder + "sub").c_str(), NULL);
    struct Row {
        std::string path;
        bool boxFirst;       /* the dialog's own box before the refusal */
        const char* because; /* part of the refusal's reason */
    } rows[] = {
        {folder + "missing\\x.style", true, ""},
        {folder + "sub", false, "it is a folder, which the dialog opened instead"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        HostAnswerPlan plan = messageBoxPlan(IDNO);
        plan.fileDialog = HOST_TYPE_FILE_PATH;
        plan.path = rows[i].path;
        hostStartAnswering(plan);
        char file[MAX_PATH];
        EXPECT_FALSE(askForFile(file, sizeof file)) << "case " << i;
        EXPECT_EQ(0u, CommDlgExtendedError()) << "case " << i << ": cancelled, not failed";
        const std::vector<HostAnsweredBox>& boxes = hostAnsweredBoxes();
        // A missing folder leaves three records: the path typed, the dialog's own box, and the
        // refusal. An existing folder raises no box and leaves two, the path typed and the
        // refusal.
        ASSERT_EQ(rows[i].boxFirst ? 3u : 2u, boxes.size()) << "case " << i;
        EXPECT_EQ(plan.path, boxes[0].answer) << "case " << i;
        // The first record only tells what was typed. That the dialog did not take it shows in the
        // last record, the one marked refused.
        EXPECT_FALSE(boxes[0].refused) << "case " << i;
        const HostAnsweredBox& refusal = boxes.back();
        if (rows[i].boxFirst) {
            EXPECT_TRUE(boxes[1].messageBox) << "case " << i;
            EXPECT_EQ(boxes[1].text, refusal.text) << "case " << i << ": the box's text is the reason";
        }
        EXPECT_TRUE(refusal.fileDialog) << "case " << i;
        EXPECT_TRUE(refusal.refused) << "case " << i;
        EXPECT_EQ("cancel", refusal.answer) << "case " << i;
        EXPECT_NE(std::string::npos, refusal.text.find(rows[i].because)) << "case " << i << ": " << refusal.text;
        EXPECT_FALSE(refusal.text.empty()) << "case " << i;
    }
}

/* Runs body with stdout going to a file; what it printed. */
template <typename Body>
std::string printedBy(const std::string& path, Body body)
{
    // Text still buffered from before must reach the real stdout now, or it would end up in the
    // file and in the returned string.
    fflush(stdout);
    // Keeps a second descriptor for the real stdout, as the _dup2 below closes descriptor 1 before
    // reusing it.
    int saved = _dup(1);
    // Binary mode keeps each newline a single byte, so the text read back can be compared with
    // literals that use \n.
    int file = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, 0600);
    _dup2(file, 1);
    body();
    // Flushed before descriptor 1 is put back. Otherwise what body printed could stay in the
    // buffer and go to the real stdout.
    fflush(stdout);
    _dup2(saved, 1);
    _close(file);
    _close(saved);
    std::string printed;
    readFileBytes(path, &printed);
    return printed;
}

// Opens the colour dialog and drops its result, as the caller looks only at the line the answerer
// prints.
void chooseColorOnce(void)
{
    // ChooseColorA needs room for sixteen custom colours from its caller, even when nobody picks
    // one.
    static COLORREF custom[16];
    CHOOSECOLORA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.lpCustColors = custom;
    dialog.Flags = CC_FULLOPEN;
    ChooseColorA(&dialog);
}

// Without CF_INITTOLOGFONTSTRUCT the dialog does not take its starting font from the zeroed
// structure, which here only receives the result.
void chooseFontOnce(void)
{
    LOGFONTA font = {};
    CHOOSEFONTA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.lpLogFont = &font;
    dialog.Flags = CF_SCREENFONTS;
    ChooseFontA(&dialog);
}

// Four plans run one after another inside one capture, and all their lines are compared as a
// single string, so order, count and wording are checked together.
TEST_F(HostAnswers, EachAnswerIsPrintedAsOneLine)
{
    HostAnswerPlan plan = messageBoxPlan(IDNO);
    // The ByDefault flags decide which answers carry the note. The first plan sets them for boxes
    // and file dialogs, so both of its lines end in " (by default)".
    plan.boxButtonByDefault = true;
    plan.fileDialogByDefault = true;
    plan.print = true;
    plan.note = " (by default)";
    std::string printed = printedBy(folder + "out.txt", [&] {
        hostStartAnswering(plan);
        MessageBoxA(NULL, "Revert to the file?\r\nChanges are lost.", "Vantiglaze", MB_YESNO);
        char file[MAX_PATH];
        askForFile(file, sizeof file);
        // The note itself stays set. With this flag off, the box line comes out as plain "ok",
        // while the colour dialog, flagged below, still gets the note.
        plan.boxButtonByDefault = false;
        plan.boxButton = IDYES;
        plan.colorDialogByDefault = true; /* HOST_CANCEL_CHOOSER */
        hostStartAnswering(plan);
        MessageBoxA(NULL, "About", PLUGIN_CAPTION, MB_OK);
        chooseColorOnce();
        // A fresh plan, so none of the flags or the note above carry over. RGB(0x12, 0x34, 0xab)
        // is printed as #1234ab, red first.
        HostAnswerPlan choosing = chooserPlan(IDYES, RGB(0x12, 0x34, 0xab), HostFontAnswer{"DejaVu Serif", 11, true});
        choosing.print = true;
        hostStartAnswering(choosing);
        chooseColorOnce();
        chooseFontOnce();
        // Bold is the one thing changed before the plan is started again: the first font line ends
        // in /Bold, the second stops after the size.
        choosing.font.bold = false;
        hostStartAnswering(choosing);
        chooseFontOnce();
    });
    // The line break inside the box's text is printed as a backslash and an n, which keeps every
    // answer on one line.
    EXPECT_EQ("box: Vantiglaze: Revert to the file?\\nChanges are lost. -> no (by default)\n"
              "dialog: Save as...  -> cancel (by default)\n"
              "box: " PLUGIN_CAPTION ": About -> ok\n"
              "dialog: Color -> cancel (by default)\n"
              "dialog: Color -> #1234ab\n"
              "dialog: Font -> DejaVu Serif/11/Bold\n"
              "dialog: Font -> DejaVu Serif/11\n",
              printed);
}

TEST(HostAnswerButton, WordsNameTheButtons)
{
    // The words are matched exactly, in lower case and in full. Anything else, NULL included,
    // gives 0, which is no button's id.
    struct Row { const char* word; int id; } rows[] = {
        {"yes", IDYES}, {"no", IDNO}, {"cancel", IDCANCEL}, {"ok", IDOK},
        {"Yes", 0}, {"", 0}, {NULL, 0}, {"y", 0}, {"okay", 0},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++)
        EXPECT_EQ(rows[i].id, hostAnswerButton(rows[i].word)) << "case " << i;
}

} // namespace
