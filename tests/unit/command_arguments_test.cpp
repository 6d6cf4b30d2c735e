/* The argument rules of the broadcast commands: integers and colours read
 * as far as their digits go, clamped to 32 bits, and the blanks an argument
 * may end in. */
#include <gtest/gtest.h>

#include <limits.h>

#include <string>

#include "edit/command_arguments.h"
#include "util/bounded_text.h"

TEST(CommandArguments, IntegersAreDecimalAndReadAsFarAsTheirDigitsGo)
{
    struct { const char* text; int expected; } cases[] = {
        {"12", 12},
        {"  7", 7},
        {"\t-3", -3},
        {"+15", 15},
        {"-0", 0},
        {"12px", 12},
        {"3 4", 3},
        {"0012", 12},
        {"", 0},
        {"wide", 0},
        {"-", 0},
        {"+-5", 0},
        {"- 5", 0},
        {"0x1f", 0},        /* decimal only */
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999999", INT_MAX},
        {"-99999999999999999999999999", INT_MIN},
    };
    for (size_t i = 0; i < dimof(cases); i++)
        EXPECT_EQ(cases[i].expected, readIntegerArgument(cases[i].text)) << "case " << i << ": \"" << cases[i].text << "\"";
    EXPECT_EQ(0, readIntegerArgument(NULL));
}

TEST(CommandArguments, ColoursAreHexadecimalRedGreenBlue)
{
    struct { const char* text; COLORREF expected; } cases[] = {
        {"#ff8000", RGB(255, 128, 0)},
        {"ff8000", RGB(255, 128, 0)},
        {"0xff8000", RGB(255, 128, 0)},
        {"0XFF8000", RGB(255, 128, 0)},
        {"#FF8000", RGB(255, 128, 0)},
        {"  #ff8000", RGB(255, 128, 0)},
        {"# ff8000", RGB(255, 128, 0)},     /* blanks after the hash are skipped too */
        {"#0xff8000", RGB(255, 128, 0)},
        {"#c08040", RGB(192, 128, 64)},
        {"colour #102030", RGB(16, 32, 48)}, /* what stands before the hash is left out */
        {"#12#34", RGB(0, 0, 0x12)},         /* after the first hash only */
        {"#+0000ff", RGB(0, 0, 255)},
        {"#ff80zz", RGB(0, 0xff, 0x80)},     /* as far as the digits go */
        {"#abc", RGB(0, 0x0a, 0xbc)},
        {"#1234567", RGB(0x23, 0x45, 0x67)}, /* bits above blue, green and red are dropped */
        {"-1", RGB(255, 255, 255)},          /* two's complement */
        {"#-ff8000", RGB(0x00, 0x80, 0x00)}, /* 0xff008000 */
        {"#-0x000001", RGB(255, 255, 255)},
        {"ffffffffff", RGB(255, 255, 255)},  /* clamped to 0x7fffffff */
        {"7fffffff", RGB(255, 255, 255)},
        {"80000000", RGB(255, 255, 255)},    /* beyond the signed range: 0x7fffffff */
        {"-80000000", RGB(0, 0, 0)},         /* the lowest limit, 0x80000000 */
        {"-ffffffffffff", RGB(0, 0, 0)},     /* clamped to it */
        {"-7fffffff", RGB(0, 0, 1)},         /* 0x80000001 */
        {"", RGB(0, 0, 0)},
        {"#", RGB(0, 0, 0)},
        {"red", RGB(0, 0, 0)},               /* not a digit: nothing read */
        {"0x", RGB(0, 0, 0)},
        {"g00000", RGB(0, 0, 0)},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        COLORREF color = readColorArgument(cases[i].text);
        EXPECT_EQ(cases[i].expected, color) << "case " << i << ": \"" << cases[i].text << "\" gave (" << (int)GetRValue(color)
                                            << ", " << (int)GetGValue(color) << ", " << (int)GetBValue(color) << ")";
    }
    EXPECT_EQ(RGB(0, 0, 0), readColorArgument(NULL));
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
