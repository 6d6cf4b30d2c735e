/* The gallery of the stand-in host's command line: a folder of styles shown
 * one after the other in one host, saved side by side in one PNG. */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host_gallery.h"
#include "host_process.h"
#include "png_picture.h"
#include "test_files.h"

namespace {

/* Three styles that differ in the title colours, given the way styles of the
 * newer dialect share them (under "*"), and one file that is no style. */
const struct {
    const char* name;
    const char* bytes;
} galleryFiles[] = {
    {"b.style", "menu.frame.appearance: flat solid\r\n*color1: #2040c0\r\n*color2: #2040c0\r\n"
                "style.name: Second\r\n"},
    {"notes.txt", "these: are notes\r\nnot: a style\r\n"},
    {"a.style", "menu.frame: Flat Solid\r\nwindow.title.focus: Flat Solid\r\n"
                "window.title.focus.color: #c03020\r\nstyle.name: First\r\n"},
    {"more\\c.style", "menu.frame.appearance: flat solid\n*color1: #30a040\n*textColor: #ffffff\n"},
};
const char* const styleNames[] = {"a.style", "b.style", "more\\c.style"}; /* in the sheet's order */

/* The gallery's own lines, without the status texts the host echoes. */
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (const std::string& line : outputLines(text))
        if (line.compare(0, 8, "status: ") != 0)
            lines.push_back(line);
    return lines;
}

struct Gallery : ::testing::Test {
    std::string folder;   /* the run's own: plugin copy, settings, outputs */
    std::string styles;   /* the folder the gallery shows */
    std::string plugin;
    void SetUp() override
    {
        folder = makeTempFolder("gallery");
        styles = folder + "styles\\";
        CreateDirectoryA(styles.c_str(), NULL);
        plugin = copyPluginInto(folder);
        ASSERT_FALSE(plugin.empty());
    }
    void TearDown() override { removeFolder(folder); }

    void writeGalleryFiles(void)
    {
        CreateDirectoryA((styles + "more").c_str(), NULL);
        for (const auto& file : galleryFiles)
            ASSERT_TRUE(writeFileBytes(styles + file.name, file.bytes)) << file.name;
    }
    HostRun runGallery(const std::string& sheet)
    {
        return runHost(folder, {"--plugin", plugin, "--config-folder", folder, "--gallery", styles,
                                "--gallery-sheet", sheet});
    }
    /* The plugin's window for one style, as a host of its own shows it. */
    Picture screenshotOf(const std::string& style)
    {
        Picture picture = {{}, 0, 0};
        std::string shot = folder + "shot.png";
        HostRun run = runHost(folder, {"--plugin", plugin, "--config-folder", folder, "--style", style,
                                       "--screenshot", shot});
        EXPECT_EQ(0u, run.exitCode) << style << ": " << run.err;
        EXPECT_TRUE(decodePng(shot, &picture)) << style;
        return picture;
    }
};

TEST_F(Gallery, SkipsWhatIsNoStyleAndCountsTheStylesOnTheConsole)
{
    writeGalleryFiles();
    std::string sheet = folder + "sheet.png";
    HostRun run = runGallery(sheet);
    EXPECT_EQ(0u, run.exitCode) << run.err;
    std::vector<std::string> expected = {
        "skipped, not a style: notes.txt",
        "1/3 a.style",
        "2/3 b.style",
        "3/3 more\\c.style",
        "gallery: " + sheet + " (3 styles, 1 skipped)",
    };
    EXPECT_EQ(expected, linesOf(run.out)) << run.out;
    Picture picture;
    EXPECT_TRUE(decodePng(sheet, &picture)) << "no sheet written";
}

/* Each tile is the plugin's own picture of its style, pixel for pixel, with
 * the file's name drawn under it. */
TEST_F(Gallery, EachTileIsThePreviewOfItsStyleWithItsNameUnderIt)
{
    writeGalleryFiles();
    std::string sheetPath = folder + "sheet.png";
    HostRun run = runGallery(sheetPath);
    ASSERT_EQ(0u, run.exitCode) << run.err;
    Picture sheet;
    ASSERT_TRUE(decodePng(sheetPath, &sheet));

    Picture shots[3];
    int widest = 0, tallest = 0;
    for (int i = 0; i < 3; i++) {
        shots[i] = screenshotOf(styles + styleNames[i]);
        widest = std::max(widest, shots[i].width);
        tallest = std::max(tallest, shots[i].height);
    }
    ASSERT_NE(shots[0].rgba, shots[1].rgba) << "the styles should look different";
    ASSERT_NE(shots[1].rgba, shots[2].rgba) << "the styles should look different";

    GalleryLayout layout = hostGalleryLayout(3, widest, tallest);
    ASSERT_EQ(layout.width, sheet.width);
    ASSERT_EQ(layout.height, sheet.height);
    EXPECT_EQ(3, layout.columns) << "three previews fit one row";
    const unsigned background = pixelAt(sheet, 0, 0);
    for (int i = 0; i < 3; i++) {
        const Picture& shot = shots[i];
        POINT origin = hostGalleryTileOrigin(layout, i, shot.width);
        int wrong = 0;
        for (int y = 0; y < shot.height; y++)
            for (int x = 0; x < shot.width; x++) {
                unsigned own = pixelAt(shot, x, y);
                unsigned expected = (own >> 24) ? own : background; /* outside the window's shape */
                wrong += pixelAt(sheet, origin.x + x, origin.y + y) != expected;
            }
        EXPECT_EQ(0, wrong) << "tile " << i << " " << styleNames[i] << ": pixels unlike its preview";

        RECT name = hostGalleryNameRect(layout, i);
        int written = 0;
        for (int y = name.top; y < name.bottom; y++)
            for (int x = name.left; x < name.right; x++)
                written += pixelAt(sheet, x, y) != background;
        EXPECT_GT(written, 20) << "tile " << i << ": no name under it";
    }
}

TEST_F(Gallery, NoFolderOrNoStyleEndsWith1AndWritesNoSheet)
{
    writeFileBytes(styles + "notes.txt", "only: notes\r\n");
    struct Row {
        std::string folder;
        const char* message;
    } rows[] = {
        {folder + "missing\\", "no such folder"},
        {styles, "no style files under"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        std::string sheet = folder + "sheet" + std::to_string(i) + ".png";
        HostRun run = runHost(folder, {"--plugin", plugin, "--config-folder", folder, "--gallery", rows[i].folder,
                                       "--gallery-sheet", sheet});
        EXPECT_EQ(1u, run.exitCode) << "case " << i;
        EXPECT_NE(std::string::npos, run.err.find(rows[i].message)) << "case " << i << ": " << run.err;
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(sheet.c_str())) << "case " << i;
    }
}

} // namespace
