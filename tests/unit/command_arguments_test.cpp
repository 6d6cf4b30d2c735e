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

class ColorArguments : public ::testing::Test {
protected:
    void SetUp() override
    {
        hostReset();
        hostLogClear();
    }
};

/* The hex forms the plugin reads itself (readHexColor); what none of them
 * reads goes to the host, which reads names and rgb: forms as a style
 * file's values, and what it cannot read is no colour, told from black by
 * its two defaults (readColorArgument). */
TEST_F(ColorArguments, HexFormsAreReadHereAndOtherTextsAsTheHostReadsAStyleFilesColour)
{
    const bool HEX = true, HOST = false;
    struct { const char* text; bool hex; ColorReading reading; COLORREF expected; } cases[] = {
        {"#ff8000",        HEX,  COLOR_READ,  RGB(255, 128, 0)},
        {"ff8000",         HEX,  COLOR_READ,  RGB(255, 128, 0)},
        {"0xff8000",       HEX,  COLOR_READ,  RGB(255, 128, 0)},
        {"0XFF8000",       HEX,  COLOR_READ,  RGB(255, 128, 0)},
        {"#FF8000",        HEX,  COLOR_READ,  RGB(255, 128, 0)},
        {"  #ff8000",      HEX,  COLOR_READ,  RGB(255, 128, 0)},
        {"#ff8000  ",      HEX,  COLOR_READ,  RGB(255, 128, 0)},
        {"#c08040",        HEX,  COLOR_READ,  RGB(192, 128, 64)},
        {"#fff",           HEX,  COLOR_READ,  RGB(255, 255, 255)}, /* each digit doubled */
        {"#F80",           HEX,  COLOR_READ,  RGB(255, 136, 0)},
        {"#000",           HEX,  COLOR_READ,  RGB(0, 0, 0)},
        {"#000000",        HEX,  COLOR_READ,  RGB(0, 0, 0)},
        {"red",            HOST, COLOR_READ,  RGB(255, 0, 0)},
        {"Dark Slate Gray", HOST, COLOR_READ, RGB(47, 79, 79)},
        {"rgb:ff/80/00",   HOST, COLOR_READ,  RGB(255, 128, 0)},
        {"rgb:f/8/0",      HOST, COLOR_READ,  RGB(255, 136, 0)},
        {"black",          HOST, COLOR_READ,  RGB(0, 0, 0)},
        {"white",          HOST, COLOR_READ,  RGB(255, 255, 255)},
        {"  navy  ",       HOST, COLOR_READ,  RGB(0, 0, 128)},
        {"#12345",         HOST, NOT_A_COLOR, 0},                   /* five digits are no colour */
        {"#1234567",       HOST, NOT_A_COLOR, 0},
        {"#ff80zz",        HOST, NOT_A_COLOR, 0},
        {"# ff8000",       HOST, NOT_A_COLOR, 0},
        {"#0xff8000",      HOST, NOT_A_COLOR, 0},
        {"#-ff8000",       HOST, NOT_A_COLOR, 0},
        {"orange #ff8000", HOST, NOT_A_COLOR, 0},
        {"fff",            HOST, NOT_A_COLOR, 0},                   /* three digits take the hash */
        {"0xfff",          HOST, NOT_A_COLOR, 0},
        {"0x",             HOST, NOT_A_COLOR, 0},
        {"-1",             HOST, NOT_A_COLOR, 0},
        {"ffffffffff",     HOST, NOT_A_COLOR, 0},
        {"rgb:ff/80",      HOST, NOT_A_COLOR, 0},
        {"reddish",        HOST, NOT_A_COLOR, 0},
        {"#",              HOST, NOT_A_COLOR, 0},
        {"",               HOST, NOT_A_COLOR, 0},
        {"   ",            HOST, NOT_A_COLOR, 0},
        /* a line break would make a line of its own in the file */
        {"reddish\nvantiglaze.colorArgument: red", HOST, NOT_A_COLOR, 0},
        {"red\tred",       HOST, NOT_A_COLOR, 0},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        std::string name = "case " + std::to_string(i) + ": \"" + cases[i].text + "\"";
        bool read = cases[i].reading == COLOR_READ;
        COLORREF color = POISON;
        EXPECT_EQ(cases[i].hex, readHexColor(cases[i].text, &color)) << name;
        EXPECT_EQ(colorText(cases[i].hex ? cases[i].expected : POISON), colorText(color)) << name;
        color = POISON;
        EXPECT_EQ(cases[i].reading, readColorArgument(cases[i].text, &color)) << name;
        EXPECT_EQ(colorText(read ? cases[i].expected : POISON), colorText(color)) << name;
    }
    COLORREF color = POISON;
    EXPECT_FALSE(readHexColor(NULL, &color));
    EXPECT_EQ(NOT_A_COLOR, readColorArgument(NULL, &color));
    EXPECT_EQ(colorText(POISON), colorText(color));
    EXPECT_FALSE(probeFileLeft()) << "the probe file is deleted after each reading";
}

TEST_F(ColorArguments, TheHexFormsCostTheHostNothing)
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

/* Without a folder for its probe file the plugin cannot ask the host: that
 * is said as such, not as a text that is no colour; the hex forms need no
 * file. */
TEST_F(ColorArguments, WithoutATemporaryFolderANameIsUnreadableNotWrong)
{
    char tmp[MAX_PATH] = "", temp[MAX_PATH] = "";
    GetEnvironmentVariableA("TMP", tmp, sizeof tmp);
    GetEnvironmentVariableA("TEMP", temp, sizeof temp);
    const char* nowhere = "Z:\\no such folder here\\";
    SetEnvironmentVariableA("TMP", nowhere);
    SetEnvironmentVariableA("TEMP", nowhere);
    COLORREF color = POISON;
    ColorReading name = readColorArgument("red", &color);
    ColorReading hex = readColorArgument("#ff0000", &color);
    SetEnvironmentVariableA("TMP", tmp[0] ? tmp : NULL);
    SetEnvironmentVariableA("TEMP", temp[0] ? temp : NULL);
    EXPECT_EQ(COLOR_UNREADABLE, name);
    EXPECT_EQ(COLOR_READ, hex);
    EXPECT_EQ(colorText(RGB(255, 0, 0)), colorText(color));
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

/* A face goes into a saved line, whole or as the first part of
 * "face/height/weight": only what reads back as the same face is one. */
TEST(CommandArguments, AFaceNameIsSomeTextWithoutASlashOrAControlCharacter)
{
    struct { const char* text; bool face; } cases[] = {
        {"Tahoma", true},
        {"Lucida Sans Unicode", true},
        {"Segoe UI Semibold", true},
        {"", false},
        {NULL, false},
        {"Tahoma/8/Bold", false},
        {"/", false},
        {"Ta\nhoma", false},
        {"Tahoma\r", false},
        {"Ta\thoma", false},
        {"Ta\x7fhoma", false},
    };
    for (size_t i = 0; i < dimof(cases); i++)
        EXPECT_EQ(cases[i].face, isFaceName(cases[i].text)) << "case " << i;
}
