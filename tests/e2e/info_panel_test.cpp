/* The information panel of the loaded plugin, seen in the pixels of its
 * window: framed as the style says, and turned by the wheel. What a page
 * shows depends on the fonts, so pages are told apart by comparing their
 * pictures with one another, never with fixed pixels. */
#include <gtest/gtest.h>

#include <vector>

#include "host_core.h"
#include "plugin_harness.h"
#include "window_pixels.h"

namespace {

/* The first worked layout, with a red frame two pixels wide. */
const char framedStyle[] =
    "style.name: Framed\r\n"
    WORKED_LAYOUT_LINES
    "window.frame.focus.borderColor: #ff0000\r\n"
    "window.frame.borderWidth: 2\r\n";

const int panelTop = 13;
const int panelBottom = 213;

typedef std::vector<unsigned int> Picture;

class InfoPanelWindow : public LivePlugin {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(loadWithStyle(framedStyle, "framed.style"));
        writeSettings("vantiglaze.shaded: false\r\n");
        startPlugin();
    }

    /* The rows of the panel only. */
    Picture panelPicture(void)
    {
        int width = 0, height = 0;
        Picture whole = shownPixels(window, &width, &height);
        if (whole.size() < (size_t)width * panelBottom)
            return Picture();
        return Picture(whole.begin() + (size_t)width * panelTop, whole.begin() + (size_t)width * panelBottom);
    }

    /* Nothing but black where the help pages draw their hint to turn on:
     * the about page, whose credits end well above it. */
    static bool hintAreaIsBlack(const Picture& panel)
    {
        for (int y = 195; y < 205; y++)
            for (int x = 10; x < 417; x++)
                if (panel[(size_t)(y - panelTop) * 428 + x] != 0)
                    return false;
        return true;
    }

    void turnWheel(int distance)
    {
        SendMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)distance), MAKELPARAM(50, 100));
    }
};

} // namespace

TEST_F(InfoPanelWindow, PanelIsBlackInsideTheStylesFrame)
{
    int width = 0, height = 0;
    Picture pixels = shownPixels(window, &width, &height);
    ASSERT_EQ(428, width);
    ASSERT_EQ((size_t)428 * 239, pixels.size());
    struct Probe {
        int x, y;
        unsigned int color;
    } probes[] = {
        {0, 13, 0x0000FF}, {1, 14, 0x0000FF}, {427, 212, 0x0000FF}, {200, 211, 0x0000FF},
        {2, 15, 0x000000}, {5, 100, 0x000000}, {425, 210, 0x000000}, {214, 16, 0x000000},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(probe.color, pixels[(size_t)probe.y * width + probe.x]) << "pixel " << probe.x << "," << probe.y;
}

TEST_F(InfoPanelWindow, TheWheelTurnsThePagesRoundInBothDirections)
{
    /* Towards the user: pages 1, 2, 3, 4, then 1 again. */
    std::vector<Picture> pages;
    for (int turn = 0; turn < 4; turn++) {
        pages.push_back(panelPicture());
        ASSERT_FALSE(pages.back().empty()) << "page " << turn + 1;
        turnWheel(-120);
    }
    for (size_t a = 0; a < pages.size(); a++)
        for (size_t b = a + 1; b < pages.size(); b++)
            EXPECT_NE(pages[a], pages[b]) << "pages " << a + 1 << " and " << b + 1 << " look the same";
    EXPECT_EQ(pages[0], panelPicture()) << "after the last page comes the first";
    for (size_t page = 0; page < pages.size(); page++)
        EXPECT_EQ(page == 3, hintAreaIsBlack(pages[page])) << "page " << page + 1 << ": only the last has no hint";

    /* Away from the user: 4 before 1, then 3. */
    turnWheel(120);
    EXPECT_EQ(pages[3], panelPicture()) << "before the first page comes the last";
    turnWheel(120);
    EXPECT_EQ(pages[2], panelPicture());
}
