/* A seeded generator of broadcast texts, sent to the real preview window as
 * the host delivers them (hostBroadcast: the registry sends MSG_HOST_BROADCAST
 * to the registered window): the real command words (command_words.h) in
 * every case with random, empty, huge and negative numbers, style words,
 * face names around the size of their buffer and random bytes; colour
 * texts of every length; texts of 4095, 4096, 4097 and 100000 bytes, some
 * with the command word across the cut; texts without a terminator within
 * their first 4096 bytes; bytes 1 to 255; random words; the host-wide show
 * and hide texts; runs of Undo and Redo. Between them elements are clicked
 * so that the element commands find one selected, and the question boxes of
 * Save, Revert and Reconfigure are answered Yes now and then, so that saves
 * write what the texts set and loads read it back, and the colour and font
 * dialogs are given a colour and a font.
 *
 * Texts of every other kind are delivered from memory that ends where the
 * text does (its terminator the last readable byte, or its last byte for
 * one without a terminator), so that reading a byte past what may be read
 * stops the program. After every text the window paints, and the records
 * stay within their invariants and the layout within its bound; every
 * tenth block and at the end the undo history walks back and forth.
 *
 * ./test sends 4000 texts; VANTIGLAZE_LONG=1 sends 100000, and
 * VANTIGLAZE_SEED=N repeats the run of seed N. */
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>

#include "dialog_answers.h"
#include "edit/command_words.h"
#include "edit/font_presets.h"
#include "guarded_text.h"
#include "host/host_messages.h"
#include "host_config.h"
#include "host_registry.h"
#include "seeded_random.h"
#include "schema/style_schema.h"
#include "unit/live_preview_fixture.h"
#include "unit/record_invariants.h"

using namespace live_preview;

namespace {

const char* const commandWords[] = {
    COMMAND_SET_APPEARANCE, COMMAND_TOGGLE_INTERLACED, COMMAND_TOGGLE_BORDER, COMMAND_SET_BORDER_WIDTH,
    COMMAND_SET_COLOR, COMMAND_SET_COLOR_1, COMMAND_SET_COLOR_2, COMMAND_SET_COLOR_3, COMMAND_SET_COLOR_4,
    COMMAND_SET_MARGIN_WIDTH, COMMAND_SET_HANDLE_HEIGHT, COMMAND_SET_FONT, COMMAND_SET_PRESET_FONT,
    COMMAND_SET_FONT_HEIGHT, COMMAND_SET_FONT_WEIGHT, COMMAND_TOGGLE_TEXT_SHADOW, COMMAND_SET_ALIGNMENT,
    COMMAND_CLONE, COMMAND_SET_GLYPH_SIZE, COMMAND_TOGGLE_WINDOW, COMMAND_TOGGLE_SHADED, COMMAND_TOGGLE_STICKY,
    COMMAND_TOGGLE_ALWAYS_ON_TOP, COMMAND_TOGGLE_SNAP_WINDOW_TO_EDGE, COMMAND_UNDO, COMMAND_REDO,
    COMMAND_TOGGLE_FOLLOW_STYLE_FILE,
};
/* The commands that ask or tell (a question box, the file dialog, the About
 * box, the colour and font dialogs, the check's report): a box takes as long
 * as a hundred other texts, so they come more rarely. */
const char* const askingWords[] = {
    COMMAND_SAVE, COMMAND_SAVE_AS, COMMAND_REVERT, COMMAND_RECONFIGURE, COMMAND_ABOUT, COMMAND_CHECK_STYLE,
    COMMAND_CHOOSE_COLOR_1, COMMAND_CHOOSE_COLOR_2, COMMAND_CHOOSE_COLOR_3, COMMAND_CHOOSE_COLOR_4, COMMAND_CHOOSE_FONT,
};

/* Words that stand in no table, and the edges of the colour word. */
const char* const strayWords[] = {
    "SetColor0", "SetColor5", "SetColor", "xSetColor1", "SetColor12", "Set", "Color", "Toggle", "Undoo",
    "@Vantiglaze", "@BBShowPlugins", "", "-", "#", "0", "Bevel", "Gradient", "Interlaced", "Border", "Shadow",
};

const char* const numberTexts[] = {
    "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295", "4294967296",
    "99999999999999999999999", "-0", "+0", "+", "-", "--1", "+-1", "1e9", "12abc", " 7 ", "\t-5",
    "0x10", "007", "100", "101", "-100", "-101", "99", "7", "9",
};

const char* const blanks[] = {" ", " ", " ", "  ", "\t", " \t ", "\r\n", " \n"};

std::string changeCase(SeededRandom& random, std::string word)
{
    int how = (int)random.below(4);
    for (char& c : word) {
        if (how == 1 && c >= 'a' && c <= 'z')
            c = (char)(c - 'a' + 'A');
        else if (how == 2 && c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
        else if (how == 3 && random.chance(2))
            c = (char)(c ^ ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ? 0x20 : 0));
    }
    return word;
}

/* A colour text of exactly length bytes: mostly hexadecimal digits after a
 * "#", now and then a sign, "0x", a blank or a letter that is no digit. */
std::string colorText(SeededRandom& random, size_t length)
{
    static const char digits[] = "0123456789abcdefABCDEF";
    static const char others[] = "#-+xXgz ./:";
    std::string text;
    if (length > 0 && !random.chance(4))
        text = "#";
    while (text.size() < length)
        text += random.chance(12) ? others[random.below(sizeof others - 1)] : digits[random.below(sizeof digits - 1)];
    return text;
}

std::string digitsText(SeededRandom& random, size_t length)
{
    std::string text(length, '0');
    for (char& c : text)
        c = (char)('0' + random.below(10));
    return text;
}

/* A word of one of the style's tables, or a name Clone takes. */
std::string styleWord(SeededRandom& random)
{
    switch (random.below(7)) {
    case 0: return textureWords[random.below(dimof(textureWords))].word;
    case 1: return bevelStyleWords[random.below(dimof(bevelStyleWords))].word;
    case 2: return bevelPositionWords[random.below(dimof(bevelPositionWords))].word;
    case 3: return justifyWords[random.below(dimof(justifyWords))].word;
    case 4: return fontWeightWords[random.below(dimof(fontWeightWords))].word;
    case 5: {
        const SectionRow& section = styleSections[random.below(SECTION_WINDOW_TITLE_FOCUS)];
        return section.idName ? section.idName : "Slit";
    }
    default: return random.chance(3) ? WORD_PARENT_RELATIVE : elementCloneWord((ElementId)(random.below(ELEMENT_COUNT)));
    }
}

/* An argument for any command word. */
std::string argument(SeededRandom& random)
{
    switch (random.below(11)) {
    case 0: return "";
    case 1: return std::to_string(random.anyInt());
    case 2: return (random.chance(2) ? "-" : "") + digitsText(random, 1 + random.below(random.chance(8) ? 5000 : 40));
    case 3: return "-" + std::to_string(random.below(1000));
    case 4: return colorText(random, random.below(24));
    case 5: return changeCase(random, styleWord(random));
    case 6: /* around the face name's buffer */
        if (random.chance(2))
            return fontPresets[random.below(FONT_PRESET_COUNT)];
        return std::string(FONT_NAME_SIZE - 3 + random.below(6), (char)('a' + random.below(26)));
    case 7: return random.bytesWithoutZero(1 + random.below(300));
    case 8: return styleWord(random) + random.pick(blanks) + styleWord(random) + random.pick(blanks);
    case 9: return random.pick(numberTexts);
    default: return std::string(random.below(4), ' ') + std::to_string((int)random.below(300) - 150) + "  ";
    }
}

std::string prefix(SeededRandom& random)
{
    switch (random.below(12)) {
    case 0: return changeCase(random, COMMAND_PREFIX);
    case 1: return "x" COMMAND_PREFIX "y";
    case 2: return "@Vantiglaz";
    case 3: return "";
    default: return COMMAND_PREFIX;
    }
}

std::string commandWord(SeededRandom& random)
{
    if (random.chance(10))
        return random.pick(strayWords);
    std::string word = random.chance(40) ? random.pick(askingWords) : random.pick(commandWords);
    return random.chance(4) ? changeCase(random, word) : word;
}

/* A command text, its argument random. */
std::string commandText(SeededRandom& random)
{
    std::string text = std::string(random.chance(8) ? random.pick(blanks) : "") + prefix(random) +
                       random.pick(blanks) + commandWord(random);
    if (!random.chance(5))
        text += random.pick(blanks) + argument(random);
    if (random.chance(8))
        text += random.pick(blanks);
    return text;
}

/* Exactly length bytes: a command with its argument filling the rest, or
 * blanks before a command so that its word ends right at the length, or a
 * word of that length. */
std::string textOfLength(SeededRandom& random, size_t length)
{
    std::string head = std::string(COMMAND_PREFIX " ") + random.pick(commandWords);
    std::string text;
    switch (random.below(4)) {
    case 0: text = head + " " + digitsText(random, length); break;
    case 1: text = head + " " + colorText(random, length); break;
    case 2: {
        size_t padding = length > head.size() ? length - head.size() : 0;
        text = std::string(padding - (random.chance(2) && padding ? 1 : 0), ' ') + head + "     ";
        break;
    }
    default:
        text = COMMAND_PREFIX " " + std::string(length, (char)('A' + random.below(26)));
        break;
    }
    text.resize(length, ' ');
    return text;
}

enum TextKind {
    KIND_COMMAND, KIND_COLOR, KIND_EXACT_LENGTH, KIND_UNTERMINATED, KIND_BYTES, KIND_WORDS, KIND_HOST_WIDE,
    KIND_UNDO_REDO, KIND_COUNT
};
const char* const kindNames[KIND_COUNT] = {
    "commands", "colour texts", "of 4095 to 100000 bytes", "without a terminator", "bytes 1 to 255",
    "random words", "host-wide", "undo and redo",
};
/* Out of 1000. */
const int kindWeights[KIND_COUNT] = {520, 130, 40, 30, 90, 90, 20, 80};

const size_t exactLengths[] = {TEXT_SIZE - 2, TEXT_SIZE - 1, TEXT_SIZE, TEXT_SIZE + 1, 100000};

class BroadcastStorm : public LivePreview {
protected:
    GuardedText guarded{100000 + 16};
    int counts[KIND_COUNT] = {};
    size_t colorLength = 0;       /* of the next colour text, counting up */
    unsigned long long bytesSent = 0;
    int textsSent = 0, guardedTexts = 0, clicks = 0, yesBlocks = 0, longestWalk = 0, dialogsAnswered = 0;
    std::string stylePath;

    void SetUp() override
    {
        LivePreview::SetUp();
        if (HasFatalFailure())
            return;
        std::string style;
        ASSERT_TRUE(readFileBytes(fixtureStylePath("classic.style"), &style));
        stylePath = folder + "storm.style";
        ASSERT_TRUE(writeFileBytes(stylePath, style));
        hostSetStylePath(stylePath.c_str());
        ASSERT_TRUE(setCurrentStylePath(stylePath.c_str()));
        loadStyle();
        applyLayout();
        SendMessageA(shell.hostWindow, MSG_HOST_REGISTER, (WPARAM)window, (LPARAM)hostMessageList);
        startAnsweringMessageBoxes(IDNO);
    }
    void TearDown() override
    {
        stopAnsweringMessageBoxes();
        hostSetStylePath(NULL);
        LivePreview::TearDown();
    }

    /* As the host delivers it, or from the guarded memory. */
    void deliver(SeededRandom& random, const std::string& text)
    {
        bytesSent += text.size();
        textsSent++;
        if (random.chance(2)) {
            hostBroadcast(text.c_str());
        } else {
            hostSendToRegistered(MSG_HOST_BROADCAST, (LPARAM)guarded.place(text, true));
            guardedTexts++;
        }
    }

    /* Every length from 0 up in turn, to past the text buffer, between
     * short ones of every length up to 24. */
    std::string nextColorText(SeededRandom& random)
    {
        size_t length = random.chance(2) ? random.below(24) : colorLength++ % (TEXT_SIZE + 8);
        std::string word = random.chance(5) ? COMMAND_SET_COLOR : random.pick(commandWords);
        if (random.chance(2))
            word = std::string(COMMAND_SET_COLOR) + (char)('1' + random.below(4));
        return COMMAND_PREFIX " " + word + " " + colorText(random, length);
    }

    std::string randomWords(SeededRandom& random)
    {
        std::string text = random.chance(2) ? COMMAND_PREFIX : "";
        for (int i = 0, n = (int)random.below(8); i < n; i++) {
            text += random.pick(blanks);
            switch (random.below(4)) {
            case 0: text += random.pick(commandWords); break;
            case 1: text += styleWord(random); break;
            case 2: text += random.pick(strayWords); break;
            default: text += argument(random); break;
            }
        }
        return text;
    }

    std::string hostWide(SeededRandom& random)
    {
        static const char* const texts[] = {"@BBShowPlugins", "@BBHidePlugins", "@bbshowplugins", "@BBHIDEPLUGINS",
                                            " @BBShowPlugins", "@BBHidePlugins ", "@BBShowPluginsX"};
        return random.pick(texts);
    }

    void undoRedo(SeededRandom& random)
    {
        int count = random.chance(6) ? 1 + (int)random.below(EDIT_HISTORY_STEPS + 30) : 1 + (int)random.below(3);
        std::string text = random.chance(3) ? COMMAND_TEXT(COMMAND_REDO) : COMMAND_TEXT(COMMAND_UNDO);
        for (int i = 0; i < count; i++)
            deliver(random, random.chance(4) ? changeCase(random, text) + " " + argument(random) : text);
    }

    /* The kind's text, sent. */
    void sendText(SeededRandom& random, TextKind kind)
    {
        switch (kind) {
        case KIND_COMMAND: deliver(random, commandText(random)); break;
        case KIND_COLOR: deliver(random, nextColorText(random)); break;
        case KIND_EXACT_LENGTH:
            deliver(random, textOfLength(random, exactLengths[random.below(dimof(exactLengths))]));
            break;
        case KIND_UNTERMINATED: {
            /* No zero in the first 4096 bytes: the window may read them and
             * not one more. */
            std::string text = textOfLength(random, TEXT_SIZE);
            hostSendToRegistered(MSG_HOST_BROADCAST, (LPARAM)guarded.place(text, false));
            bytesSent += text.size();
            textsSent++;
            break;
        }
        case KIND_BYTES: {
            std::string text = random.bytesWithoutZero(1 + random.below(random.chance(10) ? 5000 : 200));
            if (random.chance(2))
                text = COMMAND_PREFIX + std::string(random.pick(blanks)) + text;
            deliver(random, text);
            break;
        }
        case KIND_WORDS: deliver(random, randomWords(random)); break;
        case KIND_HOST_WIDE: deliver(random, hostWide(random)); break;
        case KIND_UNDO_REDO: undoRedo(random); break;
        default: break;
        }
    }

    /* A click somewhere on or around the window: an element selected, or
     * none; a button's action on the focused buttons. */
    void click(SeededRandom& random)
    {
        POINT point = {(int)random.below((uint32_t)geometry().windowWidth + 20) - 10,
                       (int)random.below((uint32_t)geometry().windowHeight + 20) - 10};
        send(WM_LBUTTONDOWN, point);
        send(WM_LBUTTONUP, point);
        clicks++;
    }

    ::testing::AssertionResult layoutHolds(void)
    {
        using record_invariants::MAX_WINDOW_HEIGHT;
        using record_invariants::MAX_WINDOW_WIDTH;
        const PreviewGeometry& g = geometry();
        if (g.windowWidth > MAX_WINDOW_WIDTH || g.windowWidth < -MAX_WINDOW_WIDTH || g.windowHeight > MAX_WINDOW_HEIGHT ||
            g.windowHeight < -MAX_WINDOW_HEIGHT)
            return ::testing::AssertionFailure() << "window " << g.windowWidth << " x " << g.windowHeight;
        return ::testing::AssertionSuccess();
    }
};

} // namespace

TEST_F(BroadcastStorm, EveryTextLeavesTheWindowRunningAndTheRecordsInTheirInvariants)
{
    uint32_t seed = testSeed(16006);
    int total = runLength(4000, 100000);
    SeededRandom random(seed);
    auto historyHolds = [&] {
        return record_invariants::historyWalksBackAndForth([] { hostBroadcast(COMMAND_TEXT(COMMAND_UNDO)); },
                                                           [] { hostBroadcast(COMMAND_TEXT(COMMAND_REDO)); },
                                                           &longestWalk);
    };
    int steps = 0, blocks = 0, changes = 0;
    while (steps < total && !HasFatalFailure()) {
        /* A block of 250 texts; in every fourth the question boxes say Yes
         * and the colour and font dialogs take a colour and a font. */
        bool yes = random.chance(4);
        yesBlocks += yes;
        HostFontAnswer font = {random.chance(2) ? "DejaVu Serif" : "DejaVu Sans", 1 + (int)random.below(80),
                               random.chance(2)};
        hostStartAnswering(yes ? chooserPlan(IDYES, (COLORREF)random.below(0x1000000), font) : messageBoxPlan(IDNO));
        for (int i = 0; i < 250 && steps < total; i++, steps++) {
            if (random.chance(8))
                click(random);
            TextKind kind = (TextKind)random.weighted(kindWeights);
            counts[kind]++;
            StyleValues before = record_invariants::editedValues();
            sendText(random, kind);
            changes += !sameValues(before, record_invariants::editedValues());
            UpdateWindow(window);
            ASSERT_TRUE(IsWindow(window)) << "step " << steps << " of seed " << seed;
            ASSERT_TRUE(record_invariants::stateHolds()) << "step " << steps << " of seed " << seed;
            ASSERT_TRUE(layoutHolds()) << "step " << steps << " of seed " << seed;
        }
        pumpMessages();
        dialogsAnswered += (int)hostAnsweredBoxes().size();
        ASSERT_TRUE(record_invariants::stateHolds()) << "after step " << steps << " of seed " << seed;
        hostLogClear();
        hostClearStatusTexts();
        if (++blocks % 10 == 0) {
            ASSERT_TRUE(historyHolds()) << "after step " << steps << " of seed " << seed;
        }
    }
    startAnsweringMessageBoxes(IDNO);
    EXPECT_TRUE(historyHolds()) << "at the end of seed " << seed;
    std::string figures;
    for (int kind = 0; kind < KIND_COUNT; kind++)
        figures += std::string(kind ? ", " : "") + kindNames[kind] + " " + std::to_string(counts[kind]);
    /* The colour texts counted up through every length to here. */
    size_t everyColorLength = colorLength < TEXT_SIZE + 8 ? colorLength : TEXT_SIZE + 8;
    printf("broadcasts: seed %u, %d texts sent in %d steps (%s), %llu bytes, %d from guarded memory, colour texts "
           "of every length below %u bytes, %d clicks, %d steps that changed the style, %d blocks answered Yes, %d "
           "boxes and dialogs answered, at most %d steps in the history\n",
           seed, textsSent, steps, figures.c_str(), bytesSent, guardedTexts, (unsigned)everyColorLength, clicks,
           changes, yesBlocks, dialogsAnswered, longestWalk);
}
