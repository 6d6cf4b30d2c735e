/* The argument rules of the broadcast commands: integers read as far as
 * their digits go, clamped to 32 bits, or not at all; colours in the hex
 * forms read by the plugin itself, any other text as the host reads a style
 * file's colour, or not at all; and the blanks an argument may end in. */
#include <gtest/gtest.h>

#include <limits.h>

#include <string>
#include <vector>

#include "edit/command_arguments.h"
#include "host_core.h"
#include "host_log.h"
#include "log_lines.h"
#include "util/bounded_text.h"

namespace {

std::string colorText(COLORREF color)
{
    char text[32];
    snprintf(text, sizeof text, "(%d, %d, %d)", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

/* Whether the file through which this process asks the host is there. */
bool probeFileLeft(void)
{
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    std::string path = std::string(folder) + "vantiglaze-" + std::to_string(GetCurrentProcessId()) + ".colour";
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

const COLORREF POISON = RGB(1, 2, 3);

} // namespace

TEST(CommandArguments, IntegersAreDecimalAndReadAsFarAsTheirDigitsGo)
{
    struct { const char* text; bool read; int expected; } cases[] = {
        {"12", true, 12},
        {"  7", true, 7},
        {"\t-3", true, -3},
        {"+15", true, 15},
        {"-0", true, 0},
        {"12px", true, 12},
        {"3 4", true, 3},
        {"0012", true, 12},
        {"0x1f", true, 0},        /* decimal only: the 0 is the number */
        {"2147483647", true, INT_MAX},
        {"2147483648", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"-2147483649", true, INT_MIN},
        {"99999999999999999999999999", true, INT_MAX},
        {"-99999999999999999999999999", true, INT_MIN},
        /* no digit where the number begins: no number */
        {"", false, 0},
        {"   ", false, 0},
        {"wide", false, 0},
        {"wide5", false, 0},
        {"px12", false, 0},
        {"-", false, 0},
        {"+-5", false, 0},
        {"- 5", false, 0},
        {"--1", false, 0},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        int number = -77;
        EXPECT_EQ(cases[i].read, readIntegerArgument(cases[i].text, &number)) << "case " << i << ": \"" << cases[i].text << "\"";
        EXPECT_EQ(cases[i].read ? cases[i].expected : -77, number) << "case " << i << ": \"" << cases[i].text << "\"";
    }
    int number = -77;
    EXPECT_FALSE(readIntegerArgument(NULL, &number));
    EXPECT_EQ(-77, number);
}

/* The forms the plugin reads itself, and texts that are none of them. */
TEST(CommandArguments, TheHexFormsAreReadWithoutTheHost)
{
    struct { const char* text; bool read; COLORREF expected; } cases[] = {
        {"#ff8000", true, RGB(255, 128, 0)},
        {"ff8000", true, RGB(255, 128, 0)},
        {"0xff8000", true, RGB(255, 128, 0)},
        {"0XFF8000", true, RGB(255, 128, 0)},
        {"#FF8000", true, RGB(255, 128, 0)},
        {"  #ff8000", true, RGB(255, 128, 0)},
        {"#ff8000  ", true, RGB(255, 128, 0)},
        {"#c08040", true, RGB(192, 128, 64)},
        {"#fff", true, RGB(255, 255, 255)},   /* each digit doubled */
        {"#F80", true, RGB(255, 136, 0)},
        {"#000", true, RGB(0, 0, 0)},
        {"#000000", true, RGB(0, 0, 0)},
        {"#12345", false, 0},                 /* five digits are no colour */
        {"#1234567", false, 0},
        {"#ff80zz", false, 0},
        {"# ff8000", false, 0},
        {"#0xff8000", false, 0},
        {"#-ff8000", false, 0},
        {"colour #102030", false, 0},
        {"fff", false, 0},                    /* three digits take the hash */
        {"0xfff", false, 0},
        {"0x", false, 0},
        {"-1", false, 0},
        {"ffffffffff", false, 0},
        {"#", false, 0},
        {"", false, 0},
        {"red", false, 0},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        COLORREF color = POISON;
        EXPECT_EQ(cases[i].read, readHexColor(cases[i].text, &color)) << "case " << i << ": \"" << cases[i].text << "\"";
        EXPECT_EQ(colorText(cases[i].read ? cases[i].expected : POISON), colorText(color))
            << "case " << i << ": \"" << cases[i].text << "\"";
    }
    COLORREF color = POISON;
    EXPECT_FALSE(readHexColor(NULL, &color));
}

class HostColors : public ::testing::Test {
protected:
    void SetUp() override
    {
        hostReset();
        hostLogClear();
    }
};

/* What no hex form reads goes to the host, which reads names and rgb:
 * forms as a style file's values; what it cannot read is no colour, told
 * from black by its two defaults. The hex forms never reach it. */
TEST_F(HostColors, OtherTextsAreReadAsTheHostReadsAStyleFilesColour)
{
    struct { const char* text; ColorReading reading; COLORREF expected; } cases[] = {
        {"red", COLOR_READ, RGB(255, 0, 0)},
        {"Dark Slate Gray", COLOR_READ, RGB(47, 79, 79)},
        {"rgb:ff/80/00", COLOR_READ, RGB(255, 128, 0)},
        {"rgb:f/8/0", COLOR_READ, RGB(255, 136, 0)},
        {"black", COLOR_READ, RGB(0, 0, 0)},
        {"white", COLOR_READ, RGB(255, 255, 255)},
        {"  navy  ", COLOR_READ, RGB(0, 0, 128)},
        {"#fff", COLOR_READ, RGB(255, 255, 255)},
        {"reddish", NOT_A_COLOR, 0},
        {"#12345", NOT_A_COLOR, 0},
        {"#ff80zz", NOT_A_COLOR, 0},
        {"orange #ff8000", NOT_A_COLOR, 0},
        {"rgb:ff/80", NOT_A_COLOR, 0},
        {"-1", NOT_A_COLOR, 0},
        {"", NOT_A_COLOR, 0},
        {"   ", NOT_A_COLOR, 0},
        /* a line break would make a line of its own in the file */
        {"reddish\nvantiglaze.colorArgument: red", NOT_A_COLOR, 0},
        {"red\tred", NOT_A_COLOR, 0},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        COLORREF color = POISON;
        EXPECT_EQ(cases[i].reading, readColorArgument(cases[i].text, &color)) << "case " << i << ": \"" << cases[i].text << "\"";
        EXPECT_EQ(colorText(cases[i].reading == COLOR_READ ? cases[i].expected : POISON), colorText(color))
            << "case " << i << ": \"" << cases[i].text << "\"";
    }
    COLORREF color = POISON;
    EXPECT_EQ(NOT_A_COLOR, readColorArgument(NULL, &color));
    EXPECT_FALSE(probeFileLeft()) << "the probe file is deleted after each reading";
}

TEST_F(HostColors, TheHexFormsCostTheHostNothing)
{
    COLORREF color;
    for (const char* text : {"#ff8000", "ff8000", "0xff8000", "#fff"})
        ASSERT_EQ(COLOR_READ, readColorArgument(text, &color)) << text;
    EXPECT_TRUE(hostLogEntries().empty()) << hostLogEntries()[0];

    ASSERT_EQ(COLOR_READ, readColorArgument("red", &color));
    std::vector<std::string> writes = logLinesStartingWith({"Write"});
    ASSERT_EQ(1u, writes.size());
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    EXPECT_EQ(0u, writes[0].find(std::string("WriteString ") + folder)) << "only into a file of the temporary folder: "
                                                                         << writes[0];
}

TEST(CommandArguments, TrailingBlanksAreTakenOff)
{
    struct { const char* text; const char* expected; } cases[] = {
        {"Left", "Left"},
        {"Left  ", "Left"},
        {"Lucida Sans Unicode \t\r\n", "Lucida Sans Unicode"},
        {"  Left", "  Left"},
        {"   ", ""},
        {"", ""},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        char text[64];
        copyText(text, sizeof text, cases[i].text);
        trimTrailingBlanks(text);
        EXPECT_STREQ(cases[i].expected, text) << "case " << i;
    }
}
