/* The gallery of the stand-in host's command line: a folder of styles shown
 * one after the other in one host, each with the shell's toolbar and the
 * plugin's main menu, saved side by side in one PNG. */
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
    {"arch\\theme.cfg", "menu.frame: flat\nmenu.frame.color: #f9f9f9\nwindow.title.focus: flat\n"
                         "window.title.focus.color: #668bae\ntoolbar: flat\ntoolbar.color: #e3e3e3\n"},
    {"menu-only.style", "menu.frame: Flat Solid\r\nmenu.frame.color: #ffffff\r\nstyle.name: Menu only\r\n"},
    {"empty.style", ""},
    {"picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + "window.title.focus: Flat Solid\n"},
};
/* In the sheet's order, with what their captions say. */
const char* const styleNames[] = {"a.style", "arch\\theme.cfg", "b.style", "more\\c.style", "window-only.style"};
const char* const captions[] = {"First", "arch", "Second", "c.style", "Window only"};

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
        CreateDirectoryA((styles + "arch").c_str(), NULL);
        for (const auto& file : galleryFiles)
            ASSERT_TRUE(writeFileBytes(styles + file.name, file.bytes)) << file.name;
    }
    HostRun runGallery(const std::string& sheet, const std::string& shown = "", bool verbose = false)
    {
        std::vector<std::string> arguments = {"--plugin", plugin, "--config-folder", folder, "--gallery",
                                              shown.empty() ? styles : shown, "--gallery-sheet", sheet};
        if (verbose)
            arguments.push_back("--verbose");
        return runHost(folder, arguments);
    }
    /* One style as a host of its own shows it: the window alone, and with
     * the toolbar and the main menu open. */
    Picture screenshotOf(const std::string& style, bool withShell)
    {
        Picture picture = {{}, 0, 0};
        std::string shot = folder + "shot.png", script = folder + "menu.script";
        writeFileBytes(script, "ctrl+rclick 200 9\n");
        std::vector<std::string> arguments = {"--plugin", plugin, "--config-folder", folder, "--style", style,
                                              "--screenshot", shot};
        if (withShell) {
            arguments.insert(arguments.end(), {"--with-shell", "--script", script});
        }
        HostRun run = runHost(folder, arguments);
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
    std::vector<std::string> counted = {
        "skipped 1 file: cannot be read",
        "skipped 1 file: larger than 64 MiB",
        "skipped 1 file: empty",
        "skipped 1 file: not a text file",
        "skipped 2 files: no window keys",
    };
    std::vector<std::string> shown = {
        "1/5 a.style \"First\"",
        "2/5 arch\\theme.cfg \"arch\"",
        "3/5 b.style \"Second\"",
        "4/5 more\\c.style",
        "5/5 window-only.style \"Window only\"",
        "gallery: " + sheet + " (5 styles, 6 skipped)",
    };
    std::vector<std::string> expected = counted;
    expected.insert(expected.end(), shown.begin(), shown.end());
    EXPECT_EQ(expected, linesOf(run.out)) << run.out;
    /* The shell has a current style when the plugin starts, the gallery's first. */
    EXPECT_EQ(std::string::npos, run.out.find("No style file is named")) << run.out;
    Picture picture;
    EXPECT_TRUE(decodePng(sheet, &picture)) << "no sheet written";

    /* --verbose names each file skipped as well, in the order of the names. */
    HostRun verbose = runGallery(sheet, "", true);
    EXPECT_EQ(0u, verbose.exitCode) << verbose.err;
    expected = {
        "skipped empty.style: empty",
        "skipped huge.style: larger than 64 MiB",
        "skipped locked.style: cannot be read",
        "skipped menu-only.style: no window keys",
        "skipped notes.txt: no window keys",
        "skipped picture.png: not a text file",
    };
    expected.insert(expected.end(), counted.begin(), counted.end());
    expected.insert(expected.end(), shown.begin(), shown.end());
    EXPECT_EQ(expected, linesOf(verbose.out)) << verbose.out;
}

TEST_F(Gallery, AFileGivenForTheFolderIsShownAlone)
{
    writeGalleryFiles();
    std::string sheet = folder + "sheet.png";
    HostRun run = runGallery(sheet, styles + "arch\\theme.cfg");
    EXPECT_EQ(0u, run.exitCode) << run.err;
    std::vector<std::string> expected = {"1/1 theme.cfg \"arch\"", "gallery: " + sheet + " (1 style, 0 skipped)"};
    EXPECT_EQ(expected, linesOf(run.out)) << run.out;
    run = runGallery(sheet, styles + "notes.txt");
    EXPECT_EQ(1u, run.exitCode);
    EXPECT_EQ(std::vector<std::string>{"skipped 1 file: no window keys"}, linesOf(run.out));
    EXPECT_NE(std::string::npos, run.err.find("no style the preview can show in")) << run.err;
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

/* Each tile is the whole style as a host of its own shows it: the plugin's
 * window pixel for pixel, the toolbar under it and the main menu beside it,
 * with its caption right under it: the style's name in a bright line above
 * the file's in a dimmer one. (The toolbar's clock may have moved on
 * between the runs: its rows are only checked to be there.) */
TEST_F(Gallery, EachTileIsTheWholeStyleWithItsCaptionUnderIt)
{
    writeGalleryFiles();
    std::string sheetPath = folder + "sheet.png";
    HostRun run = runGallery(sheetPath);
    ASSERT_EQ(0u, run.exitCode) << run.err;
    Picture sheet;
    ASSERT_TRUE(decodePng(sheetPath, &sheet));

    const int count = sizeof styleNames / sizeof styleNames[0];
    Picture windows[count], shells[count];
    int widest = 0, tallest = 0;
    for (int i = 0; i < count; i++) {
        windows[i] = screenshotOf(styles + styleNames[i], false);
        shells[i] = screenshotOf(styles + styleNames[i], true);
        widest = std::max(widest, shells[i].width);
        tallest = std::max(tallest, shells[i].height);
        ASSERT_GT(shells[i].width, windows[i].width + 60) << styleNames[i] << ": the menu beside the window";
        ASSERT_GT(shells[i].height, windows[i].height) << styleNames[i] << ": the toolbar under the window";
    }
    for (int i = 1; i < count; i++)
        ASSERT_NE(windows[i - 1].rgba, windows[i].rgba) << "the styles should look different";

    GalleryLayout layout = hostGalleryLayout(count, widest, tallest);
    ASSERT_EQ(layout.width, sheet.width);
    ASSERT_EQ(layout.height, sheet.height);
    EXPECT_EQ(2, layout.columns) << "two whole styles fit a row";
    const unsigned background = pixelAt(sheet, 0, 0);
    for (int i = 0; i < count; i++) {
        const Picture& shot = shells[i];
        POINT origin = hostGalleryTileOrigin(layout, i, shot.width);
        int wrong = 0, toolbarGaps = 0;
        for (int y = 0; y < shot.height; y++)
            for (int x = 0; x < shot.width; x++) {
                unsigned own = pixelAt(shot, x, y), shown = pixelAt(sheet, origin.x + x, origin.y + y);
                bool toolbarRow = y >= windows[i].height && x < windows[i].width && (own >> 24) != 0;
                if (toolbarRow)
                    toolbarGaps += shown == background;
                else
                    wrong += shown != ((own >> 24) ? own : background); /* outside the parts' shapes */
            }
        EXPECT_EQ(0, wrong) << "tile " << i << " " << styleNames[i] << ": pixels unlike its style's picture";
        EXPECT_EQ(0, toolbarGaps) << "tile " << i << " " << styleNames[i] << ": no toolbar under the window";

        RECT caption = hostGalleryCaptionRect(layout, i, shot.height);
        int middle = (caption.top + caption.bottom) / 2;
        CaptionInk upper = inkIn(sheet, caption, caption.top, middle, background);
        CaptionInk lower = inkIn(sheet, caption, middle, caption.bottom, background);
        EXPECT_GE(upper.brightest, 0xe0u) << "tile " << i << ": no style name above (" << captions[i] << ")";
        EXPECT_GT(lower.pixels, 20) << "tile " << i << ": no file name below";
        EXPECT_LE(lower.brightest, 0xb0u) << "tile " << i << ": the file's name drawn as bright as a style's";
    }
}

/* A folder that is not there is a path the host cannot take (2, before the
 * plugin starts); a folder without a style is a gallery that failed (1).
 * Either way the sheet of the run before stays as it was. */
TEST_F(Gallery, NoFolderOrNoStyleEndsWithAReasonAndLeavesTheSheetAsItWas)
{
    writeFileBytes(styles + "notes.txt", "only: notes\r\n");
    struct Row {
        std::string folder;
        DWORD exitCode;
        const char* message;
    } rows[] = {
        {folder + "missing\\", 2, "no such file or folder"},
        {styles, 1, "no style the preview can show in"},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        std::string sheet = folder + "sheet" + std::to_string(i) + ".png";
        HostRun run = runHost(folder, {"--plugin", plugin, "--config-folder", folder, "--gallery", rows[i].folder,
                                       "--gallery-sheet", sheet});
        EXPECT_EQ(rows[i].exitCode, run.exitCode) << "case " << i;
        EXPECT_NE(std::string::npos, run.err.find(rows[i].message)) << "case " << i << ": " << run.err;
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(sheet.c_str())) << "case " << i;
        writeFileBytes(sheet, "the sheet of the run before");
        run = runHost(folder, {"--plugin", plugin, "--config-folder", folder, "--gallery", rows[i].folder,
                               "--gallery-sheet", sheet});
        EXPECT_EQ(rows[i].exitCode, run.exitCode) << "case " << i;
        std::string kept;
        EXPECT_TRUE(readFileBytes(sheet, &kept) && kept == "the sheet of the run before") << "case " << i;
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((sheet + ".part").c_str())) << "case " << i;
    }
}

} // namespace
