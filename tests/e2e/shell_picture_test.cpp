/* Pictures of the command line with the shell around the plugin's window:
 * a menu the plugin has open is drawn beside the window, the toolbar under
 * it when --with-shell asks, both in the style; without them a picture is
 * the window's alone. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/shell_sections_fixture.h"
#include "host_process.h"
#include "host_shell_picture.h"
#include "plugin_harness.h"
#include "png_picture.h"

namespace {

// Each test gets a temporary folder of its own for the plugin copy, the style, the script and the
// pictures. writeStyle has to come before run, which passes the path it sets on to the host.
struct ShellPictures : ::testing::Test {
    std::string folder, plugin, style;
    void SetUp() override
    {
        folder = makeTempFolder("shellpic");
        plugin = copyPluginInto(folder);
        // A fatal failure in SetUp keeps the test body from running, so no host is started with an
        // empty plugin path.
        ASSERT_FALSE(plugin.empty());
    }
    void TearDown() override { removeFolder(folder); }

    // The ASSERT inside returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well. A second call overwrites the same file, which is
    // how one test goes through both dialects.
    void writeStyle(bool appearanceDialect)
    {
        style = folder + "sections.style";
        ASSERT_TRUE(writeFileBytes(style, std::string("style.name: Sections\r\n") + WORKED_LAYOUT_LINES +
                                              sectionsStyle(appearanceDialect)));
    }
    // The script file is written anew for each run, and the options in more go after the common
    // ones.
    HostRun run(const std::string& script, std::vector<std::string> more)
    {
        std::string scriptPath = folder + "pictures.script";
        writeFileBytes(scriptPath, script);
        std::vector<std::string> arguments = {"--plugin", plugin, "--config-folder", folder, "--style", style,
                                              "--script", scriptPath};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return runHost(folder, arguments);
    }
    // A picture that cannot be decoded is a failure that does not stop the test; the caller goes
    // on with what is returned here.
    Picture picture(const std::string& name)
    {
        Picture decoded = {{}, 0, 0};
        EXPECT_TRUE(decodePng(folder + name, &decoded)) << name;
        return decoded;
    }
};

/* The window's part of a picture against the window alone. */
int pixelsUnlike(const Picture& whole, const Picture& window)
{
    // Only the area of window is walked, so what whole has to the right of it or below it is not
    // counted. Alpha is compared too, and each differing pixel adds one.
    int unlike = 0;
    for (int y = 0; y < window.height; y++)
        for (int x = 0; x < window.width; x++)
            unlike += pixelAt(whole, x, y) != pixelAt(window, x, y);
    return unlike;
}

COLORREF colorAt(const Picture& picture, int x, int y)
{
    // Dropping the alpha byte of 0xAABBGGRR leaves 0x00BBGGRR, the order of a COLORREF, so the
    // result compares directly with the style's colours.
    return pixelAt(picture, x, y) & 0xFFFFFF;
}

TEST_F(ShellPictures, AnOpenMenuIsDrawnBesideTheWindowInBothDialects)
{
    for (int dialect = 0; dialect < 2; dialect++) {
        SCOPED_TRACE(dialect ? "newer dialect" : "older dialect");
        ASSERT_NO_FATAL_FAILURE(writeStyle(dialect == 1));
        // Three pictures of one run: before the menu opens, while it is open, and after a choice
        // has closed it.
        HostRun done = run("screenshot alone.png\nctrl+rclick 200 9\nscreenshot menu.png\n"
                           "choose \"Follow style file\"\nscreenshot chosen.png\n",
                           {});
        ASSERT_EQ(0u, done.exitCode) << done.err;
        Picture alone = picture("alone.png"), menu = picture("menu.png"), chosen = picture("chosen.png");
        ASSERT_EQ(428, alone.width);
        EXPECT_EQ(0, pixelsUnlike(menu, alone)) << "the window is as it was";
        // The menu's first column: 428 for the window, then the gap.
        int left = alone.width + SHELL_PICTURE_GAP;
        ASSERT_GT(menu.width, left + 60) << "a menu beside the window";
        // The shift leaves the alpha byte alone, and 0 is fully transparent.
        EXPECT_EQ(0u, pixelAt(menu, alone.width + 1, 1) >> 24) << "the gap is transparent";
        EXPECT_EQ(STYLE_BORDER, colorAt(menu, left, 0)) << "the menu's border";
        // Counted from the picture's right edge, since the menu's width is not known here: the
        // last column inside the right border, in the first row under the top one.
        EXPECT_EQ(colorsOf(SECTION_MENU_TITLE).color, colorAt(menu, menu.width - STYLE_BORDER_WIDTH - 1,
                                                              STYLE_BORDER_WIDTH))
            << "its title";
        EXPECT_EQ(colorsOf(SECTION_MENU_FRAME).color, colorAt(menu, menu.width - STYLE_BORDER_WIDTH - 1, 40))
            << "its frame";
        EXPECT_EQ(alone.width, chosen.width) << "a choice closes the menu";
        EXPECT_EQ(alone.height, chosen.height);
    }
}

TEST_F(ShellPictures, WithTheShellTheToolbarIsUnderTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(writeStyle(false));
    // A run without --with-shell gives the window alone, the measure for both pictures below.
    HostRun plain = run("screenshot alone.png\n", {});
    ASSERT_EQ(0u, plain.exitCode) << plain.err;
    // One run takes the picture both ways, by the script's own line and by the --screenshot
    // option; the shell has to be in both.
    HostRun done = run("screenshot line.png\n", {"--with-shell", "--screenshot", folder + "shell.png"});
    ASSERT_EQ(0u, done.exitCode) << done.err;
    Picture alone = picture("alone.png"), line = picture("line.png"), shell = picture("shell.png");
    for (const Picture* withShell : {&line, &shell}) {
        EXPECT_EQ(alone.width, withShell->width) << "the toolbar is as wide as the window";
        ASSERT_GT(withShell->height, alone.height + 10) << "the toolbar is under the window";
        EXPECT_EQ(0, pixelsUnlike(*withShell, alone));
        // Unlike the menu, the bar has no gap before it: its border is in the first row after the
        // window's last.
        EXPECT_EQ(STYLE_BORDER, colorAt(*withShell, 0, alone.height)) << "the bar's border";
        EXPECT_EQ(colorsOf(SECTION_TOOLBAR).color, colorAt(*withShell, STYLE_BORDER_WIDTH, alone.height + STYLE_BORDER_WIDTH))
            << "the bar";
        // The bottom right corner is border too, so the bar reaches the picture's last row and
        // column.
        EXPECT_EQ(STYLE_BORDER, colorAt(*withShell, alone.width - 1, withShell->height - 1));
    }
    EXPECT_TRUE(line.rgba == shell.rgba) << "the script's picture and the last one alike";
}

} // namespace
