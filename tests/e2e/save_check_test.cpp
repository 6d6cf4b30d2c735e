/* The built plugin's save checks itself through the host: with the host's
 * writers standing in for ones that do nothing (the plugin's import slots
 * for WriteString and WriteInt pointed elsewhere), nothing reaches the
 * file, and the plugin says so in a box and in the status bar instead of
 * taking its edits for saved; with the host's own writers back, the next
 * Save writes them. */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host_core.h"
#include "host_registry.h"
#include "import_patch.h"
#include "plugin_harness.h"

namespace {

const char checkedStyle[] = WORKED_EXAMPLE_STYLE SOLID_HANDLE_LINES "window.title.focus: Flat Solid\r\n";

void __cdecl writeNoString(const char*, const char*, const char*) {}
void __cdecl writeNoInt(const char*, const char*, int) {}

class SaveCheck : public LivePlugin {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(loadWithStyle(checkedStyle, "checked.style"));
        ASSERT_NO_FATAL_FAILURE(startPlugin());
    }

    void TearDown() override
    {
        stopAnsweringMessageBoxes();
        LivePlugin::TearDown();
    }

    /* Save, answered Yes; the status texts it sent. */
    std::vector<std::string> save(void)
    {
        hostClearStatusTexts();
        startAnsweringMessageBoxes(IDYES);
        hostBroadcast("@Vantiglaze Save");
        hostPumpMessages();
        stopAnsweringMessageBoxes();
        return hostStatusTexts();
    }
};

} // namespace

TEST_F(SaveCheck, WritesThatDoNotReachTheFileAreNamedAndStayUnsaved)
{
    hostBroadcast("@Vantiglaze Select window.handle.focus");
    hostBroadcast("@Vantiglaze SetColor1 #a0b0c0");
    hostBroadcast("@Vantiglaze Select window.title.focus");
    hostBroadcast("@Vantiglaze SetMarginWidth 4");
    void* realString = replaceImportOf(plugin.module, "Blackbox.exe", "WriteString", (void*)writeNoString);
    void* realInt = replaceImportOf(plugin.module, "Blackbox.exe", "WriteInt", (void*)writeNoInt);
    ASSERT_TRUE(realString != NULL && realInt != NULL) << "the plugin imports both writers";

    std::vector<std::string> said = save();
    replaceImportOf(plugin.module, "Blackbox.exe", "WriteString", realString);
    replaceImportOf(plugin.module, "Blackbox.exe", "WriteInt", realInt);
    /* The file as it was is kept before the save: beside the settings file. */
    std::set<std::string> backups = folderEntries(plugin.folder + "backups\\");
    ASSERT_EQ(1u, backups.size());
    std::string backup = plugin.folder + "backups\\" + *backups.begin();
    EXPECT_EQ(std::vector<std::string>{"Vantiglaze -> Nothing saved: 2 values could not be written into " + stylePath +
                                       "; the file as it was: " + backup},
              said);
    std::string kept;
    ASSERT_TRUE(readFileBytes(backup, &kept));
    EXPECT_EQ(checkedStyle, kept);
    ASSERT_EQ(2u, answeredMessageBoxes().size());
    const HostAnsweredBox& box = answeredMessageBoxes()[1];
    EXPECT_EQ(0u, box.text.find("Could not save into   \n" + stylePath + "\n")) << box.text;
    EXPECT_NE(std::string::npos, box.text.find("\nwindow.handle.focus.color:\n")) << box.text;
    EXPECT_NE(std::string::npos, box.text.find("\nwindow.title.marginWidth:\n")) << box.text;
    std::string bytes;
    ASSERT_TRUE(readFileBytes(stylePath, &bytes));
    EXPECT_EQ(checkedStyle, bytes);

    said = save();
    EXPECT_EQ(std::vector<std::string>{"Vantiglaze -> Saved 2 values into " + stylePath}, said) << "tried again";
    ASSERT_TRUE(readFileBytes(stylePath, &bytes));
    EXPECT_NE(std::string::npos, bytes.find("window.handle.focus.color: #a0b0c0\r\n")) << bytes;
    EXPECT_NE(std::string::npos, bytes.find("window.title.marginWidth: 4\r\n")) << bytes;
    said = save();
    EXPECT_EQ(std::vector<std::string>{"Vantiglaze -> Nothing to save: " + stylePath + " holds the window style as shown"},
              said);
}
