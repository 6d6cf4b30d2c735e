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

/* Four styles that differ in the title colours, given the way styles of the
 * newer dialect share them (under "*"), one of them with no menu section,
 * and files the preview cannot show. */
const struct {
    const char* name;
    std::string bytes;
} galleryFiles[] = {
    {"b.style", "menu.frame.appearance: flat solid\r\n*color1: #2040c0\r\n*color2: #2040c0\r\n"
                "style.name: Second\r\n"},
    {"notes.txt", "these: are notes\r\nnot: a style\r\n"},
    {"a.style", "menu.frame: Flat Solid\r\nwindow.title.focus: Flat Solid\r\n"
                "window.title.focus.color: #c03020\r\nstyle.name: First\r\n"},
    {"more\\c.style", "menu.frame.appearance: flat solid\n*color1: #30a040\n*textColor: #ffffff\n"},
    {"window-only.style", "! no menu, no toolbar\r\nWindow.Title.Focus: Flat Solid\r\n"
                          "window.title.focus.color: #e0a000\r\nstyle.name: Window only\r\n"},
    {"menu-only.style", "menu.frame: Flat Solid\r\nmenu.frame.color: #ffffff\r\nstyle.name: Menu only\r\n"},
    {"empty.style", ""},
    {"picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + "window.title.focus: Flat Solid\n"},
};
const char* const styleNames[] = {"a.style", "b.style", "more\\c.style", "window-only.style"}; /* in the sheet's order */
const bool hasStyleName[] = {true, true, false, true};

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

/* A file the host cannot open (held without sharing, as another program
 * may hold it) and one past the size the host reads, made without writing
 * its bytes. */
struct UnreadableFiles {
    HANDLE locked;
    explicit UnreadableFiles(const std::string& styles)
    {
        writeFileBytes(styles + "locked.style", "window.title.focus: Flat Solid\r\n");
        locked = CreateFileA((styles + "locked.style").c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
        HANDLE huge = CreateFileA((styles + "huge.style").c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        LARGE_INTEGER size;
        size.QuadPart = 65LL * 1024 * 1024;
        SetFilePointerEx(huge, size, NULL, FILE_BEGIN);
        SetEndOfFile(huge);
        CloseHandle(huge);
    }
    ~UnreadableFiles() { CloseHandle(locked); }
};

TEST_F(Gallery, ShowsEveryFileWithWindowKeysAndSaysWhyItSkipsTheOthers)
{
    writeGalleryFiles();
    UnreadableFiles unreadable(styles);
    ASSERT_NE(INVALID_HANDLE_VALUE, unreadable.locked);
    std::string sheet = folder + "sheet.png";
    HostRun run = runGallery(sheet);
    EXPECT_EQ(0u, run.exitCode) << run.err;
    std::vector<std::string> expected = {
        "skipped empty.style: empty",
        "skipped huge.style: larger than 64 MiB",
        "skipped locked.style: cannot be read",
        "skipped menu-only.style: no window keys",
        "skipped notes.txt: no window keys",
        "skipped picture.png: not a text file",
        "1/4 a.style \"First\"",
        "2/4 b.style \"Second\"",
        "3/4 more\\c.style",
        "4/4 window-only.style \"Window only\"",
        "gallery: " + sheet + " (4 styles, 6 skipped)",
    };
    EXPECT_EQ(expected, linesOf(run.out)) << run.out;
    Picture picture;
    EXPECT_TRUE(decodePng(sheet, &picture)) << "no sheet written";
}

TEST_F(Gallery, OneStyleIsCountedAsOne)
{
    ASSERT_TRUE(writeFileBytes(styles + "only.style", "window.label.focus.textColor: #ffffff\r\n"));
    std::string sheet = folder + "sheet.png";
    HostRun run = runGallery(sheet);
    EXPECT_EQ(0u, run.exitCode) << run.err;
    std::vector<std::string> expected = {"1/1 only.style", "gallery: " + sheet + " (1 style, 0 skipped)"};
    EXPECT_EQ(expected, linesOf(run.out)) << run.out;
}

/* The brightest channel of the pixels in rows [top, bottom) of the rect,
 * and how many differ from the background. */
struct CaptionInk {
    unsigned brightest;
    int pixels;
};

CaptionInk inkIn(const Picture& sheet, RECT rect, int top, int bottom, unsigned background)
{
    CaptionInk ink = {0, 0};
    for (int y = top; y < bottom; y++)
        for (int x = rect.left; x < rect.right; x++) {
            unsigned pixel = pixelAt(sheet, x, y);
            if (pixel == background)
                continue;
            ink.pixels++;
            for (int shift = 0; shift < 24; shift += 8)
                ink.brightest = std::max(ink.brightest, (pixel >> shift) & 0xff);
        }
    return ink;
}

/* Each tile is the plugin's own picture of its style, pixel for pixel, with
 * its caption under it: the style's name in a bright line above the file's
 * in a dimmer one, or the file's alone. */
TEST_F(Gallery, EachTileIsThePreviewOfItsStyleWithItsCaptionUnderIt)
{
    writeGalleryFiles();
    std::string sheetPath = folder + "sheet.png";
    HostRun run = runGallery(sheetPath);
    ASSERT_EQ(0u, run.exitCode) << run.err;
    Picture sheet;
    ASSERT_TRUE(decodePng(sheetPath, &sheet));

    const int count = sizeof styleNames / sizeof styleNames[0];
    Picture shots[count];
    int widest = 0, tallest = 0;
    for (int i = 0; i < count; i++) {
        shots[i] = screenshotOf(styles + styleNames[i]);
        widest = std::max(widest, shots[i].width);
        tallest = std::max(tallest, shots[i].height);
    }
    ASSERT_NE(shots[0].rgba, shots[1].rgba) << "the styles should look different";
    ASSERT_NE(shots[1].rgba, shots[2].rgba) << "the styles should look different";
    ASSERT_NE(shots[2].rgba, shots[3].rgba) << "the styles should look different";

    GalleryLayout layout = hostGalleryLayout(count, widest, tallest);
    ASSERT_EQ(layout.width, sheet.width);
    ASSERT_EQ(layout.height, sheet.height);
    EXPECT_EQ(3, layout.columns) << "three previews fit a row";
    EXPECT_EQ(2, layout.rows) << "the fourth starts the next";
    const unsigned background = pixelAt(sheet, 0, 0);
    for (int i = 0; i < count; i++) {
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

        RECT caption = hostGalleryCaptionRect(layout, i);
        int middle = (caption.top + caption.bottom) / 2;
        CaptionInk upper = inkIn(sheet, caption, caption.top, middle, background);
        CaptionInk lower = inkIn(sheet, caption, middle, caption.bottom, background);
        EXPECT_GT(upper.pixels + lower.pixels, 40) << "tile " << i << ": no caption under it";
        if (hasStyleName[i]) {
            EXPECT_GE(upper.brightest, 0xe0u) << "tile " << i << ": no style name above";
            EXPECT_GT(lower.pixels, 20) << "tile " << i << ": no file name below";
            EXPECT_LE(lower.brightest, 0xb0u) << "tile " << i << ": the file's name drawn as bright as a style's";
        } else {
            EXPECT_LE(std::max(upper.brightest, lower.brightest), 0xb0u) << "tile " << i << ": a style name drawn";
        }
    }
}

/* A folder that is not there is a path the host cannot take (2, before the
 * plugin starts); a folder without a style is a gallery that failed (1). */
TEST_F(Gallery, NoFolderOrNoStyleEndsWithAReasonAndWritesNoSheet)
{
    writeFileBytes(styles + "notes.txt", "only: notes\r\n");
    struct Row {
        std::string folder;
        DWORD exitCode;
        const char* message;
    } rows[] = {
        {folder + "missing\\", 2, "no such file or folder"},
        {styles, 1, "no style the preview can show under"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        std::string sheet = folder + "sheet" + std::to_string(i) + ".png";
        HostRun run = runHost(folder, {"--plugin", plugin, "--config-folder", folder, "--gallery", rows[i].folder,
                                       "--gallery-sheet", sheet});
        EXPECT_EQ(rows[i].exitCode, run.exitCode) << "case " << i;
        EXPECT_NE(std::string::npos, run.err.find(rows[i].message)) << "case " << i << ": " << run.err;
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(sheet.c_str())) << "case " << i;
    }
}

} // namespace
