/* What a save may change in a style file: the lines of the keys it writes,
 * and nothing else. A seeded mix of lines a user's style may hold besides
 * the window keys (comments, blanks, lines without a colon, other sections,
 * wildcard lines, keys written twice, carriage returns inside a line, bytes
 * of every value, a line of 100000 characters, a byte order mark, no line
 * end at the end) goes through rounds of edits and saves in both dialects.
 * After each save, every line whose key the save did not write (the host's
 * log names each key written) is there byte for byte, in its order; a save
 * answered No leaves the bytes and the time of the file as they were. */
#include <gtest/gtest.h>
#include <stdio.h>

#include <set>
#include <string>
#include <vector>

#include "host_log.h"
#include "host_strings.h"
#include "seeded_random.h"
#include "style/style_globals.h"
#include "style/style_writer.h"
#include "unit/render_fixture.h"
#include "unit/saving_fixture.h"
#include "unit/style_lines.h"

namespace {

/* Every line of before that is not the first line of a written key stands
 * in after, byte for byte and in order; what after has besides are lines of
 * written keys. */
::testing::AssertionResult onlyWrittenKeysChanged(const std::string& before, const std::string& after,
                                                  const std::set<std::string>& written)
{
    std::vector<std::string> old = linesOf(before), now = linesOf(after);
    /* A last line without a line end gets one (of the file's kind) when a
     * key is appended after it. */
    bool unended = !before.empty() && before.back() != '\n';
    std::set<std::string> seen;
    size_t at = 0;
    for (size_t i = 0; i < old.size(); i++) {
        std::string key = keyOfLine(old[i], i == 0);
        bool owned = !key.empty() && written.count(key) && seen.insert(key).second;
        if (at >= now.size())
            return ::testing::AssertionFailure() << "line " << i + 1 << " is gone: " << old[i].substr(0, 80);
        if (owned) {
            if (keyOfLine(now[at], at == 0) != key)
                return ::testing::AssertionFailure() << "line " << i + 1 << " of " << key << " was moved";
        } else if (now[at] != old[i] && !(i + 1 == old.size() && unended && now[at] == old[i] + "\r")) {
            return ::testing::AssertionFailure() << "line " << i + 1 << " changed: \"" << old[i].substr(0, 80)
                                                 << "\" became \"" << now[at].substr(0, 80) << "\"";
        }
        at++;
    }
    for (; at < now.size(); at++) {
        std::string key = keyOfLine(now[at], false);
        if (key.empty() || !written.count(key))
            return ::testing::AssertionFailure() << "a line no save wrote was added: " << now[at].substr(0, 80);
    }
    return ::testing::AssertionSuccess();
}

/* A line a user's style may hold that no save writes. */
std::string foreignLine(SeededRandom& random, int n)
{
    std::string number = std::to_string(n);
    switch (random.below(14)) {
    case 0: return "! a comment " + number;
    case 1: return "# another comment: with a colon " + number;
    case 2: return "";
    case 3: return " \t  \t";
    case 4: return "a line without a colon " + number;
    case 5: return "toolbar.extra" + number + ".color:\t #" + std::to_string(100000 + n) + "  ";
    case 6: return "menu.frame.font" + number + ": Sans \xC3\xA9\xE2\x82\xAC \xE9\xFF";
    case 7: return "*.textColor" + number + ": #abcdef";
    case 8: return random.chance(2) ? "window*unusedKey" + number + ": #123456" : "window*picColor: #123456";
    case 9: return "key.with.return" + number + ": a\rb\r";
    case 10: {
        std::string bytes = random.bytesWithoutZero(60);
        for (char& c : bytes)
            c = c == '\n' ? ' ' : c;
        return "bytes" + number + ": " + bytes;
    }
    case 11: return "window.title.focus.color: #" + std::to_string(900000 + n % 99999); /* a second copy */
    case 12: return "   Window.Label.Focus.Font:   Arial   "; /* read, not written by the writer */
    default: return "x" + number + ": " + std::string(random.chance(20) ? 100000 : 40, 'v');
    }
}

std::string styleWithForeignLines(const std::string& style, SeededRandom& random)
{
    std::string out = "\xEF\xBB\xBF! a style with a byte order mark\r\n";
    int n = 0;
    for (const std::string& line : linesOf(style)) {
        out += line + (random.chance(3) ? "\n" : "\r\n");
        while (random.chance(2))
            out += foreignLine(random, n++) + (random.chance(2) ? "\r\n" : "\n");
    }
    return out + "last line without a line end: " + std::to_string(n);
}

const char* const fontNames[] = {"Tahoma", "Arial", "snap", "a face", "Verdana"};

/* Changes a few of the fields a save writes. */
void editSomething(SeededRandom& random)
{
    for (int i = 0, changes = 1 + (int)random.below(6); i < changes; i++) {
        ElementStyle* r = elementStyle((ElementId)random.below(ELEMENT_COUNT));
        switch (random.below(10)) {
        case 0: r->color = random.next() & 0xFFFFFF; break;
        case 1: r->colorTo = random.next() & 0xFFFFFF; break;
        case 2: r->texture = (int)random.below(9); r->parentRelative = false; break;
        case 3: r->parentRelative = !r->parentRelative; break;
        case 4: r->border = !r->border; r->borderWidth = random.anyInt(); break;
        case 5: r->bevelStyle = (int)random.below(3); r->bevelPosition = 1 + (int)random.below(2); break;
        case 6: r->marginWidth = random.anyInt(); break;
        case 7: r->textColor = r->picColor = random.next() & 0xFFFFFF; break;
        case 8: styleGlobals.handleHeight = random.anyInt(); break;
        default: {
            ElementStyle* label = elementStyle(WindowLabelFocus);
            copyText(label->font, sizeof label->font, random.pick(fontNames));
            label->fontHeight = random.anyInt();
            label->justify = (int)random.below(3);
            label->textShadow = random.chance(2);
            break;
        }
        }
    }
}

class SaveKeepsLines : public SavingTest {};

} // namespace

TEST_F(SaveKeepsLines, EverySaveChangesOnlyTheLinesOfTheKeysItWrites)
{
    uint32_t seed = testSeed(16004);
    SeededRandom random(seed);
    const int rounds = runLength(12, 100);
    int saves = 0, refusals = 0, linesKept = 0;
    for (const char* sample : {"dusk_classic.style", "dusk_appearance.style"}) {
        std::string style;
        ASSERT_TRUE(readFileBytes(sampleStylePath(sample), &style));
        std::string path = writeFile(std::string("saved_") + sample, styleWithForeignLines(style, random));
        ASSERT_TRUE(setCurrentStylePath(path.c_str()));
        loadStyle();
        for (int round = 0; round < rounds; round++) {
            editSomething(random);
            std::string before = fileBytes(path);
            FILETIME timeBefore = {};
            EXPECT_TRUE(lastWriteTime(path, &timeBefore));
            bool yes = !random.chance(4);
            hostLogClear();
            startAnsweringMessageBoxes(yes ? IDYES : IDNO);
            saveCurrentStyle();
            stopAnsweringMessageBoxes();
            std::string after = fileBytes(path);
            if (!yes) {
                refusals++;
                EXPECT_EQ(before, after) << sample << " round " << round << " of seed " << seed;
                FILETIME timeAfter = {};
                EXPECT_TRUE(lastWriteTime(path, &timeAfter));
                EXPECT_EQ(0, CompareFileTime(&timeBefore, &timeAfter)) << sample << " round " << round;
                continue;
            }
            saves++;
            std::set<std::string> written = writtenKeys(path);
            EXPECT_FALSE(written.empty()) << sample << " round " << round;
            EXPECT_TRUE(onlyWrittenKeysChanged(before, after, written))
                << sample << " round " << round << " of seed " << seed;
            std::vector<std::string> lines = linesOf(before);
            for (size_t i = 0; i < lines.size(); i++)
                linesKept += !written.count(keyOfLine(lines[i], i == 0));
            if (random.chance(3))
                loadStyle(); /* go on from what the file says now */
        }
    }
    printf("saves: seed %u, %d saves and %d answered No in both dialects, %d lines it did not write checked byte for byte\n",
           seed, saves, refusals, linesKept);
}
