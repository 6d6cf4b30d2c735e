/* Style files as they come from outside: empty, binary, holding NUL bytes,
 * lines of a megabyte, a hundred thousand lines, every key twice, values of
 * ten thousand characters, no file, a folder, paths at the length limit.
 * Each loads through the plugin's own reader (defaults where the file says
 * nothing usable), leaves the records within their invariants, and paints
 * without leaving a GDI object behind; its check counts every finding and
 * keeps the first of them, in line order, within their buffers. */
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "host/host_config_fixture.h"
#include "seeded_random.h"
#include "gdi_accounting.h"
#include "schema/style_check.h"
#include "unit/record_invariants.h"
#include "unit/render_fixture.h"

using namespace render_test;

namespace {

std::string sampleStyle(void)
{
    std::string bytes;
    readFileBytes(sampleStylePath("dusk_classic.style"), &bytes);
    return bytes;
}

/* The key lines of a style with a value of their own in place of each
 * value: key, then what value() makes of the old value. */
template <typename Change> std::string withEveryValue(const std::string& style, Change value)
{
    std::string out;
    size_t start = 0;
    while (start < style.size()) {
        size_t end = style.find('\n', start);
        std::string line = style.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? style.size() : end + 1;
        size_t colon = line.find(':');
        if (line.empty() || line[0] == '!' || colon == std::string::npos) {
            out += line + "\n";
            continue;
        }
        size_t valueStart = line.find_first_not_of(" \t\r", colon + 1);
        std::string old = valueStart == std::string::npos ? "" : line.substr(valueStart);
        while (!old.empty() && old.back() == '\r')
            old.pop_back();
        out += line.substr(0, colon + 1) + " " + value(old) + "\n";
    }
    return out;
}

struct HostileStyle {
    const char* name;
    std::string bytes;
    const char* styleName; /* what style.name: must give, NULL to check only the invariants */
};

class HostileStyleFiles : public ConfigFileTest {
protected:
    void SetUp() override
    {
        ConfigFileTest::SetUp();
        resetRenderState();
        pluginSettings.shaded = false;
    }
    void TearDown() override
    {
        resetRenderState();
        ConfigFileTest::TearDown();
    }

    /* Loads the file as the plugin does, then lays it out and paints it. */
    ::testing::AssertionResult loadAndPaint(const std::string& path)
    {
        if (!setCurrentStylePath(path.c_str()))
            return ::testing::AssertionFailure() << "the path was refused";
        loadStyle();
        ::testing::AssertionResult loaded = record_invariants::loadedStyleHolds();
        if (!loaded)
            return loaded;
        layOut();
        Canvas canvas;
        int width = previewGeometry.windowWidth, height = previewGeometry.windowHeight;
        if (!createCanvas(&canvas, width, height))
            return ::testing::AssertionFailure() << "no canvas of " << width << " x " << height;
        GdiCounts counts;
        {
            ScopedGdiAccounting accounting;
            paintPreviewNow(canvas.dc);
            releaseKeptPaintObjects();
            counts = gdiCounts();
        }
        destroyCanvas(&canvas);
        if (counts.live != 0)
            return ::testing::AssertionFailure() << counts.live << " GDI objects left alive by the paint and the release";
        return ::testing::AssertionSuccess();
    }

    /* The check of the file; how many findings it had. */
    static int checkHolds(const std::string& path, const char* name)
    {
        static StyleCheck check; /* large: kept off the stack */
        checkStyleFile(path.c_str(), &check);
        EXPECT_TRUE(check.readable) << name;
        EXPECT_LE(check.shownCount, (int)CHECK_SHOWN_FINDINGS) << name;
        EXPECT_EQ(check.findingCount < CHECK_SHOWN_FINDINGS ? check.findingCount : CHECK_SHOWN_FINDINGS,
                  check.shownCount)
            << name;
        for (int i = 0; i < check.shownCount; i++) {
            EXPECT_LT(strnlen(check.shown[i].text, FINDING_TEXT_SIZE), (size_t)FINDING_TEXT_SIZE) << name;
            if (i > 0) {
                EXPECT_LE(check.shown[i - 1].line, check.shown[i].line) << name << ": finding " << i;
            }
        }
        static char report[CHECK_REPORT_SIZE];
        formatCheckReport(path.c_str(), &check, report, sizeof report);
        EXPECT_LT(strnlen(report, sizeof report), sizeof report) << name;
        return check.findingCount;
    }
};

} // namespace

TEST_F(HostileStyleFiles, EachLoadsWithinTheInvariantsAndPaints)
{
    const std::string sample = sampleStyle();
    ASSERT_FALSE(sample.empty());
    SeededRandom random(testSeed(16001));
    uint32_t seed = random.state;
    std::string binary;
    for (int i = 0; i < 65536; i++)
        binary += (char)random.below(256);
    std::string manyLines;
    for (int i = 0; i < 100000; i++)
        manyLines += "window.label.focus.key" + std::to_string(i) + ": value " + std::to_string(i) + "\n";
    manyLines += "style.name: Found after 100000 lines\n";
    const std::string megabyte(1024 * 1024, 'm');

    std::vector<HostileStyle> cases = {
        {"empty", "", "[Unknown]"},
        {"only line ends", "\n\r\n\r\r\n\n", "[Unknown]"},
        {"binary", binary, NULL},
        {"binary before a name", binary + "\nstyle.name: After the bytes\n", NULL},
        {"NUL bytes", std::string("style.name: Before\0After\nwindow.title.focus: Flat\0 Solid\n", 57), "Before"},
        {"NUL bytes in keys", std::string("style.na\0me: Hidden\nstyle.name: Seen\n", 37), "Seen"},
        {"a value of a megabyte", "style.name: " + megabyte + "\n", NULL},
        {"a line of a megabyte without a colon", megabyte + "\nstyle.name: Next line\n", "Next line"},
        {"a key of a megabyte", megabyte + ": value\nstyle.name: Next key\n", "Next key"},
        {"a megabyte without a line end", "style.name: Short\n" + megabyte, "Short"},
        {"100000 lines", manyLines, "Found after 100000 lines"},
        {"every key twice", sample + withEveryValue(sample, [](const std::string&) { return "#123456"; }), "Dusk"},
        {"values of 10000 characters",
         withEveryValue(sample, [](const std::string& old) { return old + " " + std::string(10000, 'v'); }), NULL},
        {"values of 10000 blanks inside",
         withEveryValue(sample, [](const std::string& old) { return std::string(10000, ' ') + old; }), NULL},
        {"bytes 1 to 255 as values",
         withEveryValue(sample, [&random](const std::string&) { return random.bytesWithoutZero(300); }), NULL},
        {"numbers beyond 32 bits", "handleWidth: 99999999999\nborderWidth: -99999999999\nbevelWidth: 2147483648\n"
                                   "window.title.focus.borderWidth: 2147483647\nwindow.label.marginWidth: -2147483648\n"
                                   "window.font: Tahoma/99999999999999/Bold\n", "[Unknown]"},
    };
    for (size_t i = 0; i < cases.size(); i++) {
        const HostileStyle& c = cases[i];
        std::string path = writeFile("hostile_" + std::to_string(i) + ".style", c.bytes);
        EXPECT_TRUE(loadAndPaint(path)) << c.name;
        if (c.styleName) {
            EXPECT_STREQ(c.styleName, styleGlobals.styleName) << c.name;
        }
        int findings = checkHolds(path, c.name);
        if (c.bytes == manyLines) {
            EXPECT_EQ(100000, findings) << "every unknown key counted";
        }
    }
    printf("hostile style files: %d loaded and painted (binary from seed %u)\n", (int)cases.size(), seed);
}

TEST_F(HostileStyleFiles, KeysGivenTwiceReadAsTheirFirstLines)
{
    const std::string sample = sampleStyle();
    ASSERT_TRUE(loadAndPaint(writeFile("once.style", sample)));
    ElementStyle once[ELEMENT_COUNT];
    memcpy(once, elementStyles, sizeof once);
    std::string twice = sample + withEveryValue(sample, [](const std::string&) { return "Flat Solid #010203"; });
    ASSERT_TRUE(loadAndPaint(writeFile("twice.style", twice)));
    for (int id = 0; id < ELEMENT_COUNT; id++)
        EXPECT_EQ(0, memcmp(&once[id], &elementStyles[id], sizeof once[id])) << elementKeyPrefix((ElementId)(id));
}

/* Texts are cut to their buffers at exactly their limits: 4095 characters
 * of a style name are kept whole, the 4096th is cut; likewise 127 and 128
 * for the label's face name. */
TEST_F(HostileStyleFiles, LongValuesAreCutAtTheirBuffersExactly)
{
    struct Row {
        const char* key;
        size_t length;
        size_t kept;
        const char* (*field)(void);
    } rows[] = {
        {"style.name:", TEXT_SIZE - 1, TEXT_SIZE - 1, [] { return (const char*)styleGlobals.styleName; }},
        {"style.name:", TEXT_SIZE, TEXT_SIZE - 1, [] { return (const char*)styleGlobals.styleName; }},
        {"style.author:", 10000, TEXT_SIZE - 1, [] { return (const char*)styleGlobals.styleAuthor; }},
        {"window.font:", FONT_NAME_SIZE - 1, FONT_NAME_SIZE - 1,
         [] { return (const char*)elementStyles[WindowLabelFocus].font; }},
        {"window.font:", FONT_NAME_SIZE, FONT_NAME_SIZE - 1,
         [] { return (const char*)elementStyles[WindowLabelFocus].font; }},
        {"window.font:", TEXT_SIZE, FONT_NAME_SIZE - 1,
         [] { return (const char*)elementStyles[WindowLabelFocus].font; }},
    };
    for (size_t i = 0; i < dimof(rows); i++) {
        std::string value(rows[i].length, 'a' + (char)i);
        std::string path = writeFile("long_" + std::to_string(i) + ".style", std::string(rows[i].key) + " " + value + "\n");
        EXPECT_TRUE(loadAndPaint(path)) << "case " << i;
        EXPECT_EQ(value.substr(0, rows[i].kept), std::string(rows[i].field())) << "case " << i;
    }
}

/* No file, a folder, and files at the end of what the style path holds: a
 * missing file reads as the default style; a folder is no style path, and
 * the style path stays; a path of 259 characters is read, one of 260 is
 * refused (never cut to name another file) and the style shown stays. A
 * folder put in the place of the style file after it was taken loads as a
 * missing file. */
TEST_F(HostileStyleFiles, MissingFilesFoldersAndPathsAtTheLimit)
{
    std::string missing = pathOf("missing.style");
    EXPECT_TRUE(loadAndPaint(missing));
    EXPECT_STREQ("[Unknown]", styleGlobals.styleName);
    std::string subfolder = makeSubfolder("folder.style");
    EXPECT_FALSE(setCurrentStylePath(subfolder.substr(0, subfolder.size() - 1).c_str()));
    EXPECT_FALSE(setCurrentStylePath(subfolder.c_str()));
    EXPECT_EQ(missing, currentStylePath);
    ASSERT_TRUE(CreateDirectoryA(missing.c_str(), NULL));
    loadStyle();
    EXPECT_TRUE(record_invariants::loadedStyleHolds());
    EXPECT_STREQ("[Unknown]", styleGlobals.styleName);
    RemoveDirectoryA(missing.c_str());

    std::string atLimit = folder + std::string(PATH_SIZE - 1 - folder.size() - 6, 'p') + ".style";
    ASSERT_EQ((size_t)PATH_SIZE - 1, atLimit.size());
    ASSERT_TRUE(writeFileBytes(atLimit, "style.name: At the limit\n"));
    EXPECT_TRUE(loadAndPaint(atLimit));
    EXPECT_STREQ("At the limit", styleGlobals.styleName);

    std::string pastLimit = folder + std::string(PATH_SIZE - folder.size() - 6, 'q') + ".style";
    ASSERT_EQ((size_t)PATH_SIZE, pastLimit.size());
    ASSERT_TRUE(writeFileBytes(pastLimit, "style.name: Past the limit\n"));
    EXPECT_FALSE(setCurrentStylePath(pastLimit.c_str()));
    EXPECT_EQ(atLimit, currentStylePath);
}
