/*
 * Runs one table of colour texts through two readers: hostParseColorText, called directly, and
 * ReadColor, which finds the text as a value in a configuration file. The direct parser reports
 * failure and leaves the caller's colour alone; ReadColor has no way to report it and goes on to
 * its default text, then to black. The later tests follow that chain, including a default that is
 * itself the result of ReadString. A row added to the table is therefore checked both ways.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "host_color.h"
#include "host_config.h"
#include "host_config_fixture.h"

// For a row that is not readable, expected is never compared; its 0 only fills the place.
struct ColorCase {
    const char* text;
    bool readable;
    COLORREF expected;
};

// In the rgb: form each part has one to four digits of its own: a single digit is doubled (f gives
// ff), and of longer ones the first two count, so 134 gives 0x13. After # three or six digits are
// read, after 0x only six. Names ignore case and blanks, and grey equals gray.
static const ColorCase colorCases[] = {
    {"#ff8000", true, RGB(0xff, 0x80, 0x00)},
    {"#FF8000", true, RGB(0xff, 0x80, 0x00)},
    {"#aBcDeF", true, RGB(0xab, 0xcd, 0xef)},
    {"#000000", true, RGB(0, 0, 0)},
    {"  #123456  ", true, RGB(0x12, 0x34, 0x56)},
    {"0xffffff", true, RGB(0xff, 0xff, 0xff)},
    {"0x102030", true, RGB(0x10, 0x20, 0x30)},
    {"0X0a0B0c", true, RGB(0x0a, 0x0b, 0x0c)},
    {"#f80", true, RGB(0xff, 0x88, 0x00)},
    {"#ABC", true, RGB(0xaa, 0xbb, 0xcc)},
    {"rgb:f/8/0", true, RGB(0xff, 0x88, 0x00)},
    {"rgb:ff/80/00", true, RGB(0xff, 0x80, 0x00)},
    {"rgb:ffff/8000/0000", true, RGB(0xff, 0x80, 0x00)},
    {"rgb:fff/800/000", true, RGB(0xff, 0x80, 0x00)},
    {"rgb:1234/abcd/00ff", true, RGB(0x12, 0xab, 0x00)},
    {"rgb:a/bC/DeF0", true, RGB(0xaa, 0xbc, 0xde)},
    {"rgb:c000/c0ff/8001", true, RGB(0xc0, 0xc0, 0x80)}, /* four digits scaled without overflow */
    {"RGB:ff/ff/ff", true, RGB(0xff, 0xff, 0xff)},
    {"white", true, RGB(255, 255, 255)},
    {"Black", true, RGB(0, 0, 0)},
    {"DarkSlateGray", true, RGB(47, 79, 79)},
    {"Dark Slate Gray", true, RGB(47, 79, 79)},
    {"darkslategrey", true, RGB(47, 79, 79)},
    {"steel blue", true, RGB(70, 130, 180)},
    {"gray50", true, RGB(127, 127, 127)},
    {"LightGoldenrodYellow", true, RGB(250, 250, 210)},
    /* as the styles of Blackbox-family packages write them */
    {"#1D1C19", true, RGB(0x1d, 0x1c, 0x19)},
    {"rgb:dd/dd/d7", true, RGB(0xdd, 0xdd, 0xd7)},
    {"rgb:91/91/134", true, RGB(0x91, 0x91, 0x13)},
    {"rgb:137/166/206", true, RGB(0x13, 0x16, 0x20)},
    {"grey40", true, RGB(102, 102, 102)},
    {"darkgrey", true, RGB(169, 169, 169)},
    {"lightgrey", true, RGB(211, 211, 211)},
    {"grey", true, RGB(190, 190, 190)},
    {"", false, 0},
    {"   ", false, 0},
    {"#ff800", false, 0},
    {"#ff80000", false, 0},
    {"#gg8000", false, 0},
    {"#", false, 0},
    {"ff8000", false, 0},
    {"0xfff", false, 0},
    {"0xff80000", false, 0},
    {"0x", false, 0},
    {"rgb:", false, 0},
    {"rgb:ff/80", false, 0},
    {"rgb:ff/80/00/00", false, 0},
    {"rgb:ff//00", false, 0},
    {"rgb:fffff/0/0", false, 0},
    {"rgb:f g/0/0", false, 0},
    {"rgb:ff/80/0x", false, 0},
    {"notacolour", false, 0},
    {"dark slate grayish", false, 0},
};

TEST(HostColor, ReadsEveryColourForm)
{
    for (size_t i = 0; i < sizeof colorCases / sizeof colorCases[0]; i++) {
        const ColorCase& c = colorCases[i];
        // A value no row expects, so the check below shows that a failed parse wrote nothing.
        COLORREF color = 0xb0b0b0b0;
        EXPECT_EQ(c.readable, hostParseColorText(c.text, &color)) << "case " << i << " '" << c.text << "'";
        EXPECT_EQ(c.readable ? c.expected : 0xb0b0b0b0, color) << "case " << i << " '" << c.text << "'";
    }
    COLORREF color = 0xb0b0b0b0;
    EXPECT_FALSE(hostParseColorText(NULL, &color));
    EXPECT_EQ(0xb0b0b0b0, color);
}

TEST(HostColor, VeryLongNamesAreNotColours)
{
    // Far longer than any colour name, so the parser must turn it down without overrunning
    // whatever it compares with.
    std::string name(5000, 'a');
    COLORREF color = 0xb0b0b0b0;
    EXPECT_FALSE(hostParseColorText(name.c_str(), &color));
    EXPECT_EQ(0xb0b0b0b0, color);
}

TEST_F(ConfigFileTest, ReadColorReadsTheValueElseTheDefaultText)
{
    // Each row becomes a line such as "color0:  #ff8000". It is asked for as "Color0:", so the key
    // must match in either case and the blanks before the value must be skipped.
    std::string content;
    for (size_t i = 0; i < sizeof colorCases / sizeof colorCases[0]; i++)
        content += "color" + std::to_string(i) + ":  " + colorCases[i].text + "\r\n";
    std::string path = writeFile("colors.rc", content);
    // The same colour as the default text "#0d0e0f" below. No readable row has it, so a value
    // wrongly passed over cannot go unnoticed.
    const COLORREF fallback = RGB(0x0d, 0x0e, 0x0f);
    for (size_t i = 0; i < sizeof colorCases / sizeof colorCases[0]; i++) {
        std::string key = "Color" + std::to_string(i) + ":";
        COLORREF expected = colorCases[i].readable ? colorCases[i].expected : fallback;
        EXPECT_EQ(expected, ReadColor(path.c_str(), key.c_str(), "#0d0e0f"))
            << "case " << i << " '" << colorCases[i].text << "'";
    }
}

TEST_F(ConfigFileTest, ReadColorFallsBackToTheDefaultTextThenBlack)
{
    std::string path = writeFile("fallback.rc", "bad: nonsense\ngood: 0x112233\n");
    // The value wins if it reads as a colour, then the default text, in any of the forms, then
    // black. So "bad:" with "#abc" gives aabbcc, with "also nonsense" 0, and "good:" never needs
    // its default.
    struct { const char* key; const char* defaultText; COLORREF expected; } cases[] = {
        {"missing:", "#ffffff", RGB(255, 255, 255)},
        {"missing:", "0xdddddd", RGB(0xdd, 0xdd, 0xdd)},
        {"missing:", "rgb:8/8/8", RGB(0x88, 0x88, 0x88)},
        {"missing:", "Navy Blue", RGB(0, 0, 128)},
        {"bad:", "#abc", RGB(0xaa, 0xbb, 0xcc)},
        {"bad:", "also nonsense", RGB(0, 0, 0)},
        {"missing:", "", RGB(0, 0, 0)},
        {"missing:", NULL, RGB(0, 0, 0)},
        {"good:", "nonsense", RGB(0x11, 0x22, 0x33)},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++)
        EXPECT_EQ(cases[i].expected, ReadColor(path.c_str(), cases[i].key, cases[i].defaultText))
            << "case " << i;
}

TEST_F(ConfigFileTest, ReadColorTakesAReadStringResultAsDefault)
{
    std::string path = writeFile("chain.rc", "window.label.focus.color1: #102030\nbad.color: junk\n");
    // This key is not in the file, so text becomes "0xffffff". It is the default of the next read,
    // which finds #102030 and replaces it, and that in turn is the default for ReadColor. Each
    // call must still be able to read the text the previous one returned.
    const char* text = ReadString(path.c_str(), "window.label.focus.backgroundColor:", "0xffffff");
    text = ReadString(path.c_str(), "window.label.focus.color1:", text);
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), ReadColor(path.c_str(), "window.label.focus.color:", text));
    text = ReadString(path.c_str(), "missing:", "0xdddddd");
    // Here the key exists but its value is junk, so the default taken from ReadString decides,
    // just as for a missing key.
    EXPECT_EQ(RGB(0xdd, 0xdd, 0xdd), ReadColor(path.c_str(), "bad.color:", text));
}
