/* The plugin follows the host when the host's style changes. */
#include <gtest/gtest.h>

#include "host_core.h"
#include "host/host_messages.h"
#include "plugin_harness.h"

static const char narrowStyle[] = WORKED_LAYOUT_LINES;
static const char wideStyle[] =
    "window.title.marginWidth: 5\r\nwindow.label.marginWidth: 0\r\nwindow.button.marginWidth: 0\r\n";

TEST(HostReconfigure, ThePreviewFollowsTheHostsNewStyle)
{
    PluginHarness plugin;
    ASSERT_TRUE(loadPlugin(&plugin));
    std::string first = plugin.folder + "narrow.style";
    std::string second = plugin.folder + "wide.style";
    writeFileBytes(first, narrowStyle);
    writeFileBytes(second, wideStyle);
    // The path has to be set before beginPlugin, because the first size checked below comes from
    // the narrow style.
    hostSetStylePath(first.c_str());
    ASSERT_EQ(0, plugin.beginPlugin(plugin.module));
    HWND window = pluginWindow();
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(428, rect.right - rect.left);
    EXPECT_EQ(39, rect.bottom - rect.top);

    /* The host re-reads its style path and tells the registered windows. */
    hostSetStylePath(second.c_str());
    // The message is only posted here; the host and the plugin act on it while hostPumpMessages
    // runs, so the window must not be measured before that.
    PostMessageA(GetBBWnd(), MSG_HOST_REQUEST_RECONFIGURE, 0, 0);
    hostPumpMessages();
    GetWindowRect(window, &rect);
    EXPECT_EQ(468, rect.right - rect.left) << "title margin 5 on both sides of every step";
    // Two bars of 23 + 5 = 28 rows and a gap of 3 make 59, against 39 with the narrow style.
    EXPECT_EQ(2 * (23 + 5) + 3, rect.bottom - rect.top);

    plugin.endPlugin(plugin.module);
    unloadPlugin(&plugin);
}
