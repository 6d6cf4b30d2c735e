/* The plugin follows the host when the host's style changes. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_core.h"
#include "host/host_messages.h"
#include "host_registry.h"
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

/* A style path of the host's that the plugin cannot take (a device, in any
 * folder and with an extension; a folder; one longer than 259 characters)
 * is said on the status bar; the preview keeps the style it shows, and
 * Save writes into that style's file, never into the path refused. */
TEST(HostReconfigure, APathThePluginCannotTakeIsSaidAndTheStyleStays)
{
    PluginHarness plugin;
    ASSERT_TRUE(loadPlugin(&plugin));
    std::string shown = plugin.folder + "shown.style";
    writeFileBytes(shown, "menu.frame: Flat\r\nwindow.handle.focus: Flat Solid\r\n");
    hostSetStylePath(shown.c_str());
    ASSERT_EQ(0, plugin.beginPlugin(plugin.module));
    HWND window = pluginWindow();
    RECT before;
    GetWindowRect(window, &before);

    const struct {
        std::string path;
        std::string told;
    } refused[] = {
        {plugin.folder + "nul.style", "Style path names a device: " + plugin.folder + "nul.style"},
        {"CON", "Style path names a device: CON"},
        {plugin.folder, "Style path is a folder: " + plugin.folder},
        {plugin.folder + std::string(300, 'x') + ".style", "Style path longer than 259 characters: "},
    };
    for (const auto& c : refused) {
        hostClearStatusTexts();
        hostSetStylePath(c.path.c_str());
        PostMessageA(GetBBWnd(), MSG_HOST_REQUEST_RECONFIGURE, 0, 0);
        hostPumpMessages();
        ASSERT_EQ(1u, hostStatusTexts().size()) << c.path;
        const std::string& said = hostStatusTexts()[0];
        EXPECT_EQ(0u, said.find("Vantiglaze -> " + c.told)) << said;
        EXPECT_NE(std::string::npos, said.find("; the preview keeps " + shown)) << said;
        RECT after;
        GetWindowRect(window, &after);
        EXPECT_EQ(before.right - before.left, after.right - after.left) << c.path;
    }

    hostBroadcast("@Vantiglaze Select window.handle.focus");
    hostBroadcast("@Vantiglaze SetColor1 #123456");
    startAnsweringMessageBoxes(IDYES);
    hostBroadcast("@Vantiglaze Save");
    stopAnsweringMessageBoxes();
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    EXPECT_NE(std::string::npos, answeredMessageBoxes()[0].text.find(shown)) << answeredMessageBoxes()[0].text;
    std::string bytes;
    ASSERT_TRUE(readFileBytes(shown, &bytes));
    EXPECT_NE(std::string::npos, bytes.find("window.handle.focus.color: #123456")) << bytes;

    plugin.endPlugin(plugin.module);
    unloadPlugin(&plugin);
}

/* At the start there is no style shown yet: the default one is, the status
 * bar says why, and Save has no file to write. */
TEST(HostReconfigure, AtTheStartARefusedPathLeavesTheDefaultStyle)
{
    PluginHarness plugin;
    ASSERT_TRUE(loadPlugin(&plugin));
    std::string device = plugin.folder + "aux.style";
    hostSetStylePath(device.c_str());
    hostClearStatusTexts();
    ASSERT_EQ(0, plugin.beginPlugin(plugin.module));
    EXPECT_EQ(std::vector<std::string>{"Vantiglaze -> Style path names a device: " + device +
                                       "; the preview shows the default style"},
              hostStatusTexts());
    hostClearStatusTexts();
    startAnsweringMessageBoxes(IDYES);
    hostBroadcast("@Vantiglaze Save");
    stopAnsweringMessageBoxes();
    EXPECT_TRUE(answeredMessageBoxes().empty());
    EXPECT_EQ(std::vector<std::string>{"Vantiglaze -> Nothing saved: No style file is named"}, hostStatusTexts());
    plugin.endPlugin(plugin.module);
    unloadPlugin(&plugin);
}
