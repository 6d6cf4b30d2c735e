/* The colour and font dialogs, opened by the test itself and answered by
 * the host's answerer as a user would answer them: what the dialog gives
 * back when it closes is what was typed into it. */
#include <gtest/gtest.h>

#include <windows.h>
#include <commdlg.h>

#include <string>

#include "dialog_answers.h"
#include "host_answers.h"
#include "test_windows.h"

namespace {

// Fills the font place of chooserPlan in tests that open no font dialog.
const HostFontAnswer noFont = {"", 0, false};

// Gives every dialog a real owner window, so that a test can check the owner the answerer recorded
// against a known handle.
struct HostChooserAnswers : ::testing::Test {
    HWND owner = NULL;
    void SetUp() override { owner = createMessageWindow("HostChooserOwner", DefWindowProcA); }
    void TearDown() override
    {
        // Also reached after a failed ASSERT, when a plan may still be running, and done before
        // the owner window goes away.
        hostStopAnswering();
        DestroyWindow(owner);
    }

    // Opens the dialog modally with start and returns whether it was closed with OK. The colour is
    // handed out in both cases, so after false it is no answer.
    bool chooseColor(COLORREF start, DWORD flags, COLORREF* chosen)
    {
        // Static, so the custom colours last from one call to the next, as the dialog may write to
        // them.
        static COLORREF custom[16];
        CHOOSECOLORA dialog = {};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        // The dialog uses this as its starting colour only when flags contains CC_RGBINIT, which
        // each caller here passes.
        dialog.rgbResult = start;
        dialog.lpCustColors = custom;
        dialog.Flags = flags;
        *chosen = 0xB0B0B0B0;
        bool ok = ChooseColorA(&dialog) != 0;
        *chosen = dialog.rgbResult;
        return ok;
    }

    /* The font dialog as the plugin opens it; chosen poisoned first. */
    bool chooseFont(const char* face, LONG height, LONG weight, LOGFONTA* chosen, INT* pointSize)
    {
        // Two steps: the whole structure is filled with 0xB0, then the fields before lfFaceName
        // are zeroed. The poison is left in the face name alone, where bytes behind the terminator
        // show up if anyone reads too far. Italic, underline and strikeout thus start at 0.
        memset(chosen, 0xB0, sizeof *chosen);
        memset(chosen, 0, offsetof(LOGFONTA, lfFaceName));
        chosen->lfHeight = height;
        chosen->lfWeight = weight;
        chosen->lfCharSet = DEFAULT_CHARSET;
        // Copies at most 31 characters and always adds the terminator, so a long face name is cut
        // and not written past the field.
        lstrcpynA(chosen->lfFaceName, face, LF_FACESIZE);
        CHOOSEFONTA dialog = {};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        // The same structure carries the starting font in and the chosen font out, so the caller
        // finds the result in chosen.
        dialog.lpLogFont = chosen;
        // CF_INITTOLOGFONTSTRUCT makes the dialog come up with the face, height and weight set
        // above. The tests check this through the record's shown text.
        dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
        bool ok = ChooseFontA(&dialog) != 0;
        *pointSize = dialog.iPointSize;
        return ok;
    }
};

// Asks the screen itself, as the height for a given point size depends on its resolution and a
// fixed number would tie the tests to one setting.
int screenDpi(void)
{
    HDC screen = GetDC(NULL);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(NULL, screen);
    return dpi;
}

/* The character height of a size in points, as a LOGFONT carries it. */
LONG heightOfPoints(int points)
{
    // A point is 1/72 inch, and the minus sign asks for character height rather than cell height.
    // At 96 dpi, 9 points give 9 * 96 / 72 = 12, so -12; 11 points give 14.67, which MulDiv rounds
    // to 15, so -15.
    return -MulDiv(points, screenDpi(), 72);
}

} // namespace

TEST_F(HostChooserAnswers, TheColourDialogGivesBackTheColourTypedIntoItsFields)
{
    // The rows cover both ends of each channel and channels that differ from one another, which
    // would expose a swap of red and blue. In the fifth row the answer equals the start, so the
    // dialog must also be closed properly when nothing changes.
    struct Row { COLORREF start, answer; } rows[] = {
        {RGB(200, 100, 50), RGB(0x12, 0x34, 0x56)},
        {RGB(0, 0, 0), RGB(255, 255, 255)},
        {RGB(255, 255, 255), RGB(0, 0, 0)},
        {RGB(1, 2, 3), RGB(0xfe, 0x80, 0x01)},
        {RGB(0x12, 0x34, 0x56), RGB(0x12, 0x34, 0x56)},
        {RGB(9, 99, 199), RGB(255, 0, 7)},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        // IDNO is the button for message boxes and plays no part here, as the test opens none.
        hostStartAnswering(chooserPlan(IDNO, rows[i].answer, noFont));
        COLORREF chosen;
        EXPECT_TRUE(chooseColor(rows[i].start, CC_FULLOPEN | CC_RGBINIT, &chosen)) << "case " << i;
        // Compared as text so that a failure reads as #rrggbb. A COLORREF holds red in its lowest
        // byte, so RGB(0x12, 0x34, 0x56) would otherwise show as 0x563412.
        EXPECT_EQ(hostColorAnswerText(rows[i].answer), hostColorAnswerText(chosen)) << "case " << i;
        ASSERT_EQ(1u, hostAnsweredBoxes().size()) << "case " << i;
        const HostAnsweredBox& box = hostAnsweredBoxes()[0];
        EXPECT_TRUE(box.colorDialog) << "case " << i;
        EXPECT_FALSE(box.messageBox || box.fileDialog || box.fontDialog) << "case " << i;
        EXPECT_TRUE(box.fullOpen) << "case " << i;
        EXPECT_EQ(owner, box.owner) << "case " << i;
        EXPECT_EQ(hostColorAnswerText(rows[i].start), box.shown) << "case " << i << ": the colour it came up with";
        EXPECT_EQ(hostColorAnswerText(rows[i].answer), box.answer) << "case " << i;
    }
}

/* Opened small, the dialog still takes the colour; the record tells. */
TEST_F(HostChooserAnswers, AColourDialogOpenedSmallIsToldApart)
{
    // The chooser plan is the same kind as above; what differs is that the dialog is opened
    // without CC_FULLOPEN.
    hostStartAnswering(chooserPlan(IDNO, RGB(10, 20, 30), noFont));
    COLORREF chosen;
    EXPECT_TRUE(chooseColor(RGB(0, 0, 0), CC_RGBINIT, &chosen));
    ASSERT_EQ(1u, hostAnsweredBoxes().size());
    EXPECT_FALSE(hostAnsweredBoxes()[0].fullOpen);
}

TEST_F(HostChooserAnswers, WithoutAnAnswerTheDialogsAreCancelled)
{
    // A plan made for message boxes alone has no answer for choosers. Its IDYES must not be taken
    // as consent to the colour or font dialog.
    hostStartAnswering(messageBoxPlan(IDYES));
    COLORREF chosen;
    EXPECT_FALSE(chooseColor(RGB(1, 2, 3), CC_FULLOPEN | CC_RGBINIT, &chosen));
    EXPECT_EQ(0u, CommDlgExtendedError()) << "cancelled, not failed";
    LOGFONTA font;
    INT points;
    EXPECT_FALSE(chooseFont("DejaVu Sans", heightOfPoints(9), FW_NORMAL, &font, &points));
    EXPECT_EQ(0u, CommDlgExtendedError());
    // Both dialogs ran under one plan, so their records stand in the order they were opened.
    ASSERT_EQ(2u, hostAnsweredBoxes().size());
    EXPECT_TRUE(hostAnsweredBoxes()[0].colorDialog);
    EXPECT_EQ("cancel", hostAnsweredBoxes()[0].answer);
    EXPECT_TRUE(hostAnsweredBoxes()[1].fontDialog);
    EXPECT_EQ("cancel", hostAnsweredBoxes()[1].answer);
}

TEST_F(HostChooserAnswers, TheFontDialogGivesBackTheFaceSizeAndWeightGiven)
{
    // The start fields set what the dialog opens with, and shown is the text the record must have
    // for it: face/size, with /Bold added for FW_BOLD. The answers go both ways between normal and
    // bold, and from 2 to 100 points, so sizes are not limited to a middle range.
    struct Row {
        const char* startFace;
        int startPoints;
        LONG startWeight;
        HostFontAnswer answer;
        const char* shown;
    } rows[] = {
        {"DejaVu Sans", 9, FW_NORMAL, {"DejaVu Serif", 11, true}, "DejaVu Sans/9"},
        {"DejaVu Serif", 12, FW_BOLD, {"DejaVu Sans", 8, false}, "DejaVu Serif/12/Bold"},
        {"DejaVu Sans", 9, FW_NORMAL, {"dejavu sans mono", 13, false}, "DejaVu Sans/9"},
        {"DejaVu Sans", 9, FW_NORMAL, {"DejaVu Sans", 100, true}, "DejaVu Sans/9"},
        {"DejaVu Sans", 9, FW_NORMAL, {"DejaVu Sans", 2, false}, "DejaVu Sans/9"},
        {"DejaVu Sans", 10, FW_BOLD, {"DejaVu Sans", 72, true}, "DejaVu Sans/10/Bold"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        const Row& row = rows[i];
        hostStartAnswering(chooserPlan(IDNO, 0, row.answer));
        LOGFONTA font;
        INT points = 0;
        EXPECT_TRUE(chooseFont(row.startFace, heightOfPoints(row.startPoints), row.startWeight, &font, &points))
            << "case " << i;
        // Case is ignored because one row gives "dejavu sans mono" in small letters, and the
        // dialog may return the name in its own spelling.
        EXPECT_EQ(0, lstrcmpiA(row.answer.face.c_str(), font.lfFaceName)) << "case " << i << ": " << font.lfFaceName;
        EXPECT_EQ(row.answer.bold ? FW_BOLD : FW_NORMAL, font.lfWeight) << "case " << i;
        // ChooseFontA reports the size in tenths of a point, so 11 points come back as 110.
        EXPECT_EQ(row.answer.size * 10, points) << "case " << i;
        // Height and point size are separate results of the dialog, and both must follow the
        // answer. At 96 dpi, 100 points are 133.33 pixels, rounded to -133.
        EXPECT_EQ(heightOfPoints(row.answer.size), font.lfHeight) << "case " << i;
        EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut) << "case " << i;
        ASSERT_EQ(1u, hostAnsweredBoxes().size()) << "case " << i;
        const HostAnsweredBox& box = hostAnsweredBoxes()[0];
        EXPECT_TRUE(box.fontDialog) << "case " << i;
        EXPECT_FALSE(box.messageBox || box.fileDialog || box.colorDialog) << "case " << i;
        EXPECT_EQ(owner, box.owner) << "case " << i;
        EXPECT_EQ(row.shown, box.shown) << "case " << i << ": what it came up with";
        EXPECT_EQ(hostFontAnswerText(row.answer), box.answer) << "case " << i;
    }
}

/* A face the dialog does not list would come back as typed, and the label
 * drawn in another: the answer is refused instead of half given. */
TEST_F(HostChooserAnswers, AFaceTheDialogDoesNotListCancelsIt)
{
    // The size and weight are ordinary, which leaves the unknown face as the reason for the
    // cancel.
    hostStartAnswering(chooserPlan(IDNO, 0, HostFontAnswer{"No Such Face", 9, false}));
    LOGFONTA font;
    INT points;
    EXPECT_FALSE(chooseFont("DejaVu Sans", heightOfPoints(9), FW_NORMAL, &font, &points));
    ASSERT_EQ(1u, hostAnsweredBoxes().size());
    EXPECT_EQ("cancel", hostAnsweredBoxes()[0].answer);
}

TEST(HostChooserAnswerTexts, ColoursAndFontsAreReadAsWritten)
{
    // Short forms double each digit: #f80 and rgb:f/8/0 both give ff, 88, 00. Without a prefix
    // exactly six digits are taken, so five or seven fail, as does one letter beyond f. NULL is
    // refused like any other bad text.
    struct ColorRow { const char* text; bool valid; COLORREF color; } colors[] = {
        /* every form the plugin's colour commands take */
        {"#123456", true, RGB(0x12, 0x34, 0x56)}, {"#ABCdef", true, RGB(0xab, 0xcd, 0xef)},
        {"#000000", true, RGB(0, 0, 0)},          {"#ffffff", true, RGB(255, 255, 255)},
        {"123456", true, RGB(0x12, 0x34, 0x56)},  {"abCDef", true, RGB(0xab, 0xcd, 0xef)},
        {"0x123456", true, RGB(0x12, 0x34, 0x56)}, {"0XABCDEF", true, RGB(0xab, 0xcd, 0xef)},
        {"#f80", true, RGB(0xff, 0x88, 0x00)},    {"red", true, RGB(255, 0, 0)},
        {"Dark Slate Gray", true, RGB(47, 79, 79)}, {"rgb:ff/80/00", true, RGB(0xff, 0x80, 0x00)},
        {"rgb:f/8/0", true, RGB(0xff, 0x88, 0x00)},
        /* and nothing else */
        {"#12345", false, 0},  {"#1234567", false, 0}, {"#12345g", false, 0}, {"12345", false, 0},
        {"1234567", false, 0}, {"12345g", false, 0},   {"0x12345", false, 0}, {"rgb:ff/80", false, 0},
        {"no such colour", false, 0}, {"", false, 0}, {"#", false, 0},       {"# 12345", false, 0},
        {NULL, false, 0},
    };
    for (size_t i = 0; i < sizeof colors / sizeof colors[0]; i++) {
        // The poison is no expected colour, so a reader that returns true without storing anything
        // fails the comparison below.
        COLORREF color = 0xB0B0B0B0;
        EXPECT_EQ(colors[i].valid, hostReadColorAnswer(colors[i].text, &color)) << "colour case " << i;
        if (colors[i].valid) {
            EXPECT_EQ(colors[i].color, color) << "colour case " << i;
            EXPECT_EQ(hostColorAnswerText(color), hostColorAnswerText(colors[i].color)) << "colour case " << i;
        }
    }
    // Each channel is written with two small hex digits, so 10 becomes 0a and keeps its leading
    // zero.
    EXPECT_EQ("#0a0b0c", hostColorAnswerText(RGB(10, 11, 12)));

    // The form is face/size, optionally followed by /Bold in just that spelling. The size is plain
    // digits from 1 to 999: signs, units, 0 and 1000 are refused, and so are an empty face and
    // anything after /Bold.
    struct FontRow { const char* text; bool valid; HostFontAnswer font; } fonts[] = {
        {"DejaVu Sans/9", true, {"DejaVu Sans", 9, false}},
        {"DejaVu Serif/11/Bold", true, {"DejaVu Serif", 11, true}},
        {"x/1", true, {"x", 1, false}},
        {"x/999", true, {"x", 999, false}},
        {"x/1000", false, {}}, {"x/0", false, {}},   {"x/-3", false, {}},     {"x/+3", false, {}},
        {"x/12px", false, {}}, {"x/", false, {}},    {"/12", false, {}},      {"x", false, {}},
        {"x/12/bold", false, {}}, {"x/12/Bold/", false, {}}, {"x/12/Italic", false, {}}, {"x/12/", false, {}},
        {"", false, {}}, {NULL, false, {}},
    };
    for (size_t i = 0; i < sizeof fonts / sizeof fonts[0]; i++) {
        // Each field starts with a value no valid row has in that combination, so one left unset
        // shows up, bold being caught by the rows that are not bold.
        HostFontAnswer font = {"poison", -1, true};
        EXPECT_EQ(fonts[i].valid, hostReadFontAnswer(fonts[i].text, &font)) << "font case " << i;
        // What a refused text leaves in font is not checked, so callers should not rely on it.
        if (!fonts[i].valid)
            continue;
        EXPECT_EQ(fonts[i].font.face, font.face) << "font case " << i;
        EXPECT_EQ(fonts[i].font.size, font.size) << "font case " << i;
        EXPECT_EQ(fonts[i].font.bold, font.bold) << "font case " << i;
        EXPECT_EQ(fonts[i].text, hostFontAnswerText(font)) << "font case " << i << ": printed as written";
    }
}
