/* The help pages are made from the rows of the mouse actions and the keys:
 * every row is on its page and nothing else is, the README's key table
 * says what the key rows say, and every line of every page fits the panel
 * of the narrowest window, above the hint on its last line. */
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "edit/editor_state.h"
#include "edit/help_pages.h"
#include "edit/key_editing.h"
#include "edit/mouse_actions.h"
#include "render/preview_paint.h"
#include "test_files.h"
#include "style/style_globals.h"
#include "unit/render_fixture.h"
#include "unit/text_recording.h"

using namespace render_test;

namespace {

std::string pageText(int page)
{
    char text[TEXT_SIZE];
    helpPageText(page, infoPageCount(), text, sizeof text);
    return text;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

/* A row's lines: "- ", its first part, the separator, its text, a line
 * break in the text going on indented. */
std::vector<std::string> rowLines(const std::string& first, const std::string& separator, const std::string& text)
{
    std::vector<std::string> lines = linesOf("- " + first + separator + text + "\n");
    for (size_t i = 1; i < lines.size(); i++)
        lines[i] = "  " + lines[i];
    return lines;
}

/* The page a key topic is on: the mouse's first, then the topics in order. */
int pageOfTopic(HelpTopic topic)
{
    return topic == HELP_COLOUR_KEYS ? 2 : 3;
}

} // namespace

TEST(HelpPages, EveryRowIsOnItsPageInItsOrderAndNothingElse)
{
    ASSERT_EQ(3, helpPageCount());
    ASSERT_EQ(4, infoPageCount()) << "the about page follows the help";
    std::vector<std::vector<std::string>> expected(helpPageCount() + 1);
    int lastGroup = 0;
    for (size_t i = 0; i < mouseHelpCount(); i++) {
        MouseHelp row = mouseHelpAt(i);
        if (i > 0 && row.group != lastGroup)
            expected[1].push_back("");
        lastGroup = row.group;
        for (const std::string& line : rowLines(row.action, " ", row.effect))
            expected[1].push_back(line);
    }
    for (size_t i = 0; i < keyHelpCount(); i++) {
        KeyHelp row = keyHelpAt(i);
        for (const std::string& line : rowLines(row.keys, ": ", row.effect))
            expected[pageOfTopic(row.topic)].push_back(line);
    }
    for (int page = 1; page <= helpPageCount(); page++) {
        std::vector<std::string> lines = linesOf(pageText(page));
        ASSERT_GE(lines.size(), 3u) << "page " << page;
        EXPECT_EQ("Vantiglaze Help (" + std::to_string(page) + "/4)", lines[0]);
        EXPECT_FALSE(lines[1].empty()) << "page " << page << " names its topic";
        EXPECT_EQ("", lines[2]);
        lines.erase(lines.begin(), lines.begin() + 3);
        EXPECT_EQ(expected[page], lines) << "page " << page;
    }
    EXPECT_EQ("", pageText(4)) << "the about page is render's own";
}

/* The undo keys and the lower-case channel keys: what the pages once lacked
 * or said otherwise. */
TEST(HelpPages, TheKeysPagesSayWhatTheKeysAre)
{
    std::string keys = pageText(2) + pageText(3);
    for (const char* line : {"- Ctrl+Z: ", "- Ctrl+Y: ", "- r g b: "})
        EXPECT_NE(std::string::npos, keys.find(line)) << line;
    EXPECT_EQ(std::string::npos, keys.find("R/G/B")) << "the channel keys are lower case only";
}

/* The README's table of keys, "| KEYS | EFFECT |" rows under "### Keys". */
TEST(HelpPages, TheReadmeKeyTableSaysWhatTheKeyRowsSay)
{
    std::string readme;
    ASSERT_TRUE(readFileBytes(sourceTreePath("README.md"), &readme));
    size_t section = readme.find("\n### Keys\n");
    ASSERT_NE(std::string::npos, section);
    size_t header = readme.find("| Key | Effect |", section);
    ASSERT_NE(std::string::npos, header);
    std::vector<std::string> table;
    for (const std::string& line : linesOf(readme.substr(readme.find('\n', readme.find('\n', header) + 1) + 1))) {
        if (line.compare(0, 2, "| ") != 0)
            break;
        table.push_back(line);
    }
    std::vector<std::string> rows;
    for (size_t i = 0; i < keyHelpCount(); i++) {
        KeyHelp row = keyHelpAt(i);
        rows.push_back(std::string("| ") + row.keys + " | " + row.effect + " |");
    }
    EXPECT_EQ(rows, table);
}

/* The narrowest window of the usual glyphs and label font (9 and 12
 * pixels) is the first worked layout's: no margin, no border. */
TEST(HelpPages, EveryLineOfEveryPageFitsThePanelOfTheNarrowestUsualWindow)
{
    resetRenderState();
    layOut();
    ASSERT_EQ(428, previewGeometry.windowWidth);
    Canvas canvas;
    ASSERT_TRUE(createCanvas(&canvas, previewGeometry.windowWidth, previewGeometry.windowHeight));
    for (int page = 1; page <= helpPageCount(); page++) {
        editorState.infoPage = page;
        PaintState state = currentPaintState();
        {
            ScopedTextRecording recording;
            ASSERT_TRUE(recording.active());
            paintInfoPanel(canvas.dc, &state);
        }
        ASSERT_EQ(2u, drawnTexts.size()) << "page " << page << ": the page and its hint";
        const DrawnText& drawn = drawnTexts[0];
        const RECT& hint = drawnTexts[1].rect;
        HFONT font = CreateFontIndirectA(&drawn.font);
        HGDIOBJ previous = SelectObject(canvas.dc, font);
        int width = drawn.rect.right - drawn.rect.left;
        for (const std::string& line : linesOf(drawn.text)) {
            SIZE size = {0, 0};
            GetTextExtentPoint32A(canvas.dc, line.c_str(), (int)line.size(), &size);
            EXPECT_LE(size.cx, width) << "page " << page << ": \"" << line << "\" is cut";
        }
        RECT needed = drawn.rect;
        DrawTextA(canvas.dc, drawn.text.c_str(), -1, &needed, drawn.format | DT_CALCRECT);
        EXPECT_LE(needed.bottom, hint.top) << "page " << page << ": the last lines run into the hint";
        SelectObject(canvas.dc, previous);
        DeleteObject(font);
    }
    destroyCanvas(&canvas);
    resetRenderState();
}
