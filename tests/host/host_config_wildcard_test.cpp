/* Keys resolved as X resource files resolve them: which line a read takes
 * when wildcard lines match, and what writes leave of those lines. */
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "host_config.h"
#include "host_config_fixture.h"

namespace {

struct ResolutionCase {
    const char* lines;
    const char* key;
    const char* expected; /* "(default)" when no line matches */
};

/* The key asked for is window.label.focus.textColor: unless a row says otherwise. */
const ResolutionCase resolutionCases[] = {
    /* exact against wildcard: the line of exactly the key always wins */
    {"*textColor: loose\nwindow.label.focus.textColor: exact\n", "window.label.focus.textColor:", "exact"},
    {"window.label.focus.textColor: exact\nwindow.label.focus*textColor: loose\n", "window.label.focus.textColor:", "exact"},
    {"*TEXTCOLOR: loose\nWindow.Label.Focus.TextColor: exact\n", "WINDOW.label.focus.textcolor:", "exact"},
    {"*textColor: loose\n", "window.label.focus.textColor:", "loose"},
    /* "*" stands for any number of components, none included */
    {"*borderWidth: 2\n", "borderWidth:", "2"},
    {"*borderWidth: 2\n", "toolbar.button.pressed.borderWidth:", "2"},
    {"window*textColor: w\n", "window.textColor:", "w"},
    {"window*textColor: w\n", "toolbar.label.textColor:", "(default)"},
    {"window.textColor: plain\n", "window.label.textColor:", "(default)"},
    {"*button.appearance: b\n", "toolbar.button.appearance:", "b"},
    {"*button.appearance: b\n", "window.button.pressed.appearance:", "(default)"},
    {"*button.appearance: b\n*button.pressed.appearance: p\n", "window.button.pressed.appearance:", "p"},
    {"window.*.focus.textColor: run\n", "window.label.focus.textColor:", "run"},
    {"window*.textColor: run\n", "window.textColor:", "run"},
    /* "?" stands for exactly one component */
    {"?.borderWidth: q\n", "toolbar.borderWidth:", "q"},
    {"?.borderWidth: q\n", "borderWidth:", "(default)"},
    {"?.borderWidth: q\n", "toolbar.label.borderWidth:", "(default)"},
    {"window.label.?: any\n", "window.label.focus:", "any"},
    {"window.label.?: any\nwindow.label.focus: own\n", "window.label.focus:", "own"},
    {"window.label.?: any\n*focus: loose\n", "window.label.focus:", "any"},
    /* a name beats "?", and "?" beats a component passed over by "*" */
    {"window.?.focus.textColor: any\nwindow.label*textColor: named\n", "window.label.focus.textColor:", "named"},
    {"window*focus.textColor: skipped\nwindow.?.focus.textColor: any\n", "window.label.focus.textColor:", "any"},
    {"*label.focus.textColor: skipped\n?.label.focus.textColor: any\n", "window.label.focus.textColor:", "any"},
    {"window*?.focus.textColor: loose\nwindow.?.focus.textColor: tight\n", "window.label.focus.textColor:", "tight"},
    /* at equal kind a tight binding beats a loose one */
    {"*window.label.focus.textColor: loose\nwindow*textColor: tight\n", "window.label.focus.textColor:", "tight"},
    {"window*label.focus.textColor: loose\nwindow.label.focus*textColor: tight\n", "window.label.focus.textColor:", "tight"},
    /* the leftmost difference decides, however much follows */
    {"*label.focus.textColor: right\nwindow*textColor: left\n", "window.label.focus.textColor:", "left"},
    /* of several wildcard lines the most specific; of equal ones the first */
    {"*color1: a\n*.color1: b\nwindow*color1: c\n*focus.color1: d\n", "window.title.focus.color1:", "c"},
    {"*color1: a\n*.color1: b\nwindow*color1: c\n*focus.color1: d\n", "toolbar.color1:", "a"},
    {"*color1: a\n*focus.color1: d\n*unfocus.color1: e\n", "window.title.unfocus.color1:", "e"},
    {"*color1: first\n*color1: second\n", "menu.frame.color1:", "first"},
    /* a "*" that could pass over a component or meet it meets it */
    {"*a.b: a-second\n*a*b: a-first\n", "a.a.b:", "a-first"},
    /* a key asked for with "*" names only the line of its own text */
    {"*font: star\nwindow.font: plain\n", "*font:", "star"},
    {"*Font: star\n", "*font:", "star"},
    {"*font: star\n", "*.font:", "(default)"},
    {"*font: star\n", "window*font:", "(default)"},
    {"window.font: plain\n", "*font:", "(default)"},
    {"window*: bad\n", "window*:", "bad"},
    {"window*: bad\n", "window.font:", "(default)"},
    /* no colon, no key; letter case never matters */
    {"*name: star\n", "style.name", "(default)"},
    {"WINDOW*ALIGNMENT: right\n", "window.label.focus.alignment:", "right"},
    {"! *textColor: comment\n# *textColor: comment\n", "window.textColor:", "(default)"},
    {"window..label.textColor: doubled\n", "window.label.textColor:", "(default)"},
};

TEST_F(ConfigFileTest, WildcardLinesResolveByTheirPrecedence)
{
    for (size_t i = 0; i < sizeof resolutionCases / sizeof resolutionCases[0]; i++) {
        const ResolutionCase& c = resolutionCases[i];
        std::string path = writeFile("resolve" + std::to_string(i) + ".rc", c.lines);
        EXPECT_STREQ(c.expected, ReadString(path.c_str(), c.key, "(default)"))
            << "case " << i << ": " << c.key << " in\n" << c.lines;
    }
}

TEST_F(ConfigFileTest, EveryReaderResolvesWildcards)
{
    std::string path = writeFile("readers.rc",
                                 "*borderWidth: 3\r\n"
                                 "*color1: rgb:dd/dd/d7\r\n"
                                 "*textColor: nonsense\r\n"
                                 "window*shaded: true\r\n"
                                 "window.label.focus.textColor: #010203\r\n");
    EXPECT_EQ(3, ReadInt(path.c_str(), "window.title.focus.borderWidth:", 7));
    EXPECT_EQ(RGB(0xdd, 0xdd, 0xd7), ReadColor(path.c_str(), "window.handle.unfocus.color1:", "#000000"));
    EXPECT_EQ(RGB(0x01, 0x02, 0x03), ReadColor(path.c_str(), "window.label.focus.textColor:", "#ffffff"));
    EXPECT_EQ(RGB(0x0d, 0x0e, 0x0f), ReadColor(path.c_str(), "window.label.unfocus.textColor:", "#0d0e0f"))
        << "the wildcard line's value is no colour: the default";
    EXPECT_TRUE(ReadBool(path.c_str(), "window.shaded:", false));
    EXPECT_FALSE(ReadBool(path.c_str(), "toolbar.shaded:", false));
}

/* The index by last component must not hide a line: many wildcard lines of
 * other names, and the one that matches among them, found from every end. */
TEST_F(ConfigFileTest, ManyWildcardLinesStillResolveEachKey)
{
    std::string lines;
    for (int i = 0; i < 2000; i++)
        lines += "*section" + std::to_string(i) + ".value" + std::to_string(i % 50) + ": v" + std::to_string(i) + "\n";
    lines += "*value7: shared\n?.value8: one\n";
    std::string path = writeFile("many.rc", lines);
    struct { const char* key; const char* expected; } cases[] = {
        {"section0.value0:", "v0"},
        {"a.section1999.value49:", "v1999"},
        {"section57.value7:", "v57"},
        {"section58.value7:", "shared"},
        {"x.value8:", "one"},
        {"section8.value8:", "v8"},
        {"section9.value8:", "one"},
        {"section9.value51:", "(default)"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++)
        EXPECT_STREQ(cases[i].expected, ReadString(path.c_str(), cases[i].key, "(default)"))
            << "case " << i << " " << cases[i].key;
}

/* A style of the newer dialect: shared values under "*". A save writes keys
 * of its own; every wildcard line stays as it was, byte for byte. */
TEST_F(ConfigFileTest, WritesKeepEveryWildcardLineOfAStyle)
{
    std::string original;
    ASSERT_TRUE(readFileBytes(fixtureStylePath("shared_values.style"), &original));
    std::string path = writeFile("shared.style", original);
    ASSERT_STREQ("rgb:a0/b0/c0", ReadString(path.c_str(), "window.handle.focus.color1:", ""));

    WriteString(path.c_str(), "window.title.focus.color1:", "#010203");    /* its own line: replaced */
    WriteString(path.c_str(), "window.handle.focus.color1:", "#040506");   /* shared only: appended */
    WriteString(path.c_str(), "window.label.focus.alignment:", "left");    /* shared by window*alignment: */
    WriteInt(path.c_str(), "borderWidth:", 4);                            /* shared by *borderWidth: */
    WriteInt(path.c_str(), "window.title.unfocus.borderWidth:", 0);
    WriteString(path.c_str(), "window.label.marginWidth:", "2");           /* its own line: replaced */

    std::string expected = original;
    const char* replacements[][2] = {
        {"window.title.focus.color1: rgb:66/66/63\n", "window.title.focus.color1: #010203\n"},
        {"window.label.marginWidth: 1\n", "window.label.marginWidth: 2\n"},
    };
    for (const auto& replacement : replacements) {
        size_t at = expected.find(replacement[0]);
        ASSERT_NE(std::string::npos, at) << replacement[0];
        expected.replace(at, strlen(replacement[0]), replacement[1]);
    }
    expected += "window.handle.focus.color1: #040506\n"
                "window.label.focus.alignment: left\n"
                "borderWidth: 4\n"
                "window.title.unfocus.borderWidth: 0\n";
    EXPECT_EQ(expected, fileBytes(path));

    /* The written keys read back; the others still resolve the shared lines. */
    struct { const char* key; const char* value; } reads[] = {
        {"window.handle.focus.color1:", "#040506"},
        {"window.grip.focus.color1:", "rgb:a0/b0/c0"},
        {"window.handle.unfocus.color1:", "#303438"},
        {"window.label.focus.alignment:", "left"},
        {"window.label.unfocus.alignment:", "right"},
        {"borderWidth:", "4"},
        {"window.title.unfocus.borderWidth:", "0"},
        {"window.title.focus.borderWidth:", "2"},
    };
    for (int pass = 0; pass < 2; pass++, hostForgetConfigCache())
        for (size_t i = 0; i < sizeof reads / sizeof reads[0]; i++)
            EXPECT_STREQ(reads[i].value, ReadString(path.c_str(), reads[i].key, "(default)"))
                << "pass " << pass << " read " << i << " " << reads[i].key;
}

} // namespace
