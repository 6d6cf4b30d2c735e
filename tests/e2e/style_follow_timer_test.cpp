/* The built plugin following its style file on its own timer: a rewrite of
 * the file from outside reaches the window with nothing but the host's
 * message loop running, as in the shell. */
#include <gtest/gtest.h>

#include <algorithm>

#include "host_core.h"
#include "plugin_harness.h"
#include "window_pixels.h"

namespace {

const char followedStyle[] = WORKED_EXAMPLE_STYLE SOLID_HANDLE_LINES;

class FollowTimer : public LivePlugin {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(loadWithStyle(followedStyle, "followed.style"));
        ASSERT_NO_FATAL_FAILURE(startPlugin());
        hostClearStatusTexts();
    }

    /* How many of the window's pixels have the colour. */
    size_t shownPixelsOf(COLORREF color)
    {
        int width = 0, height = 0;
        std::vector<unsigned int> pixels = shownPixels(window, &width, &height);
        return (size_t)std::count(pixels.begin(), pixels.end(), (unsigned int)color);
    }
};

} // namespace

TEST_F(FollowTimer, AFileRewrittenFromOutsideIsShownByTheTimer)
{
    const COLORREF before = RGB(0x10, 0x20, 0x30), after = RGB(0xa0, 0xb0, 0xc0);
    size_t handlePixels = shownPixelsOf(before);
    ASSERT_GT(handlePixels, 0u) << "the focused handle in its colour";
    std::string text = followedStyle;
    text.replace(text.find("#102030"), 7, "#a0b0c0");
    Sleep(30); /* past the file clock's tick of the first write */
    ASSERT_TRUE(writeFileBytes(stylePath, text));

    /* Two ticks of 500 ms take a second; the loop gives the host's ten. */
    DWORD start = GetTickCount();
    while (shownPixelsOf(after) == 0 && GetTickCount() - start < 10000) {
        MsgWaitForMultipleObjects(0, NULL, FALSE, 50, QS_ALLINPUT);
        hostPumpMessages();
    }
    printf("follow: the rewrite was shown after %lu ms\n", GetTickCount() - start);
    EXPECT_EQ(handlePixels, shownPixelsOf(after));
    EXPECT_EQ(0u, shownPixelsOf(before));
    EXPECT_EQ(std::vector<std::string>{"Vantiglaze -> Style file changed on disk: reloaded"}, hostStatusTexts());
}
