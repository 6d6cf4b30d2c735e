/* Scripts that edit a copy of a sample style and save it, run by
 * Blackbox.exe as a process of its own with the save's question answered
 * Yes (--answer yes): the repository's restyle script, whose picture is
 * taken too, a session of menu choices and keys, and a Save as. The saved
 * file is compared byte for byte with what the save must have made of it. */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host_process.h"
#include "png_picture.h"
#include "test_files.h"
#include "util/product_texts.h"

namespace {

/* A key the save wrote, with the value it wrote. */
struct SavedKey {
    const char* key;
    const char* value;
};

/* The file as the host leaves it after the save: the line of each key
 * written becomes "key value", and keys the file did not have are appended
 * in the order written. */
std::string savedText(std::string text, const std::vector<SavedKey>& keys, const std::string& appended)
{
    for (const SavedKey& saved : keys) {
        std::string key = saved.key;
        size_t at = text.compare(0, key.size(), key) == 0 ? 0 : text.find("\n" + key);
        if (at == std::string::npos) {
            ADD_FAILURE() << key << " is not in the file";
            continue;
        }
        size_t start = at == 0 ? 0 : at + 1;
        size_t end = text.find('\n', start);
        text.replace(start, end - start, key + " " + saved.value);
    }
    return text + appended;
}

class SavingScript : public ::testing::Test {
protected:
    std::string folder;
    void SetUp() override { folder = makeTempFolder("saving"); }
    void TearDown() override { removeFolder(folder); }

    std::string sampleFile(const char* name)
    {
        std::string bytes;
        EXPECT_TRUE(readFileBytes(sampleStylePath(name), &bytes)) << name;
        return bytes;
    }

    HostRun runScript(const std::string& style, const std::string& script, const std::vector<std::string>& more)
    {
        std::vector<std::string> arguments = {"--plugin", copyPluginInto(folder), "--style", style, "--config-folder", folder,
                                              "--script", script, "--answer", "yes"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return runHost(folder, arguments);
    }
};

const unsigned OPAQUE_ALPHA = 0xff000000u;

} // namespace

/* styles/restyle_dusk.script on the classic Dusk: the colours it gives show
 * in the picture, and the save writes them, each changed line in the host's
 * form; every other line keeps its lined-up columns. */
TEST_F(SavingScript, TheRestyleScriptRestylesAndSavesTheSampleStyle)
{
    std::string original = sampleFile("dusk_classic.style");
    std::string style = folder + "dusk.style";
    ASSERT_TRUE(writeFileBytes(style, original));
    std::string script = folder + "restyle_dusk.script";
    ASSERT_TRUE(writeFileBytes(script, sampleFile("restyle_dusk.script")));

    HostRun run = runScript(style, script, {"--screenshot", folder + "restyled.png"});
    ASSERT_EQ(0u, run.exitCode) << run.err;
    EXPECT_NE(std::string::npos, run.out.find("box: " PLUGIN_CAPTION ": Are you sure you want to save") ) << run.out;
    EXPECT_NE(std::string::npos, run.out.find("status: Vantiglaze -> Saved 20 values into ")) << run.out;

    Picture picture = {{}, 0, 0};
    ASSERT_TRUE(decodePng(folder + "restyled.png", &picture));
    EXPECT_EQ(456, picture.width);
    EXPECT_EQ(57, picture.height) << "both handles 8 tall instead of 6";
    struct { int x, y; COLORREF color; const char* what; } pixels[] = {
        {200, 0, RGB(0x4f, 0x8a, 0x5b), "the focused title's first colour at its top"},
        {380, 9, RGB(0xe8, 0xc5, 0x47), "the flat yellow label"},
        {200, 22, RGB(0x2e, 0x5a, 0x3a), "the focused handle"},
        {10, 22, RGB(0x2e, 0x5a, 0x3a), "its grip, cloned from it"},
        {0, 30, RGB(0x3b, 0x5a, 0x44), "the unfocused title's first colour at its left"},
    };
    for (size_t i = 0; i < sizeof pixels / sizeof pixels[0]; i++)
        EXPECT_EQ(OPAQUE_ALPHA | pixels[i].color, pixelAt(picture, pixels[i].x, pixels[i].y)) << pixels[i].what;

    std::string expected = savedText(original, {
        {"window.title.focus:", "Raised Gradient Vertical Bevel2"},
        {"window.title.focus.color:", "#4f8a5b"},
        {"window.title.focus.colorTo:", "#1e3b26"},
        {"window.title.unfocus:", "Flat Gradient Horizontal Bevel1"},
        {"window.title.unfocus.color:", "#3b5a44"},
        {"window.title.unfocus.colorTo:", "#5c6e62"},
        {"window.label.focus:", "Flat Solid Bevel1"},
        {"window.label.focus.color:", "#e8c547"},
        {"window.label.focus.textColor:", "#1e3b26"},
        {"window.handle.focus:", "Flat Solid Bevel1"},
        {"window.handle.focus.color:", "#2e5a3a"},
        {"window.grip.focus:", "Flat Solid Bevel1"},
        {"window.grip.focus.color:", "#2e5a3a"},
        {"window.grip.focus.colorTo:", "#24304a"}, /* the handle's second colour, cloned with the rest */
        {"window.button.pressed:", "Sunken Solid Bevel1"},
        {"window.button.pressed.color:", "#e8c547"},
        {"window.button.pressed.picColor:", "#1e3b26"},
        {"window.font:", "Tahoma/11/Bold"}, /* the shadow toggled off */
        {"window.justify:", "Left"},
        {"handleWidth:", "8"},
    }, "");
    std::string saved;
    ASSERT_TRUE(readFileBytes(style, &saved));
    EXPECT_EQ(expected, saved);
}

/* A session as a user makes it, on the Dusk of the newer key dialect:
 * menu choices (the menu shows the element as it was when it opened), keys,
 * and Save chosen in the main menu. */
TEST_F(SavingScript, ASessionOfMenuChoicesAndKeysIsSavedInTheFilesDialect)
{
    std::string original = sampleFile("dusk_appearance.style");
    std::string style = folder + "dusk.style";
    ASSERT_TRUE(writeFileBytes(style, original));
    std::string script = folder + "session.txt";
    /* The focused handle at y 21 to 26, the focused label from y 2 to 18,
     * the unfocused label around y 40. */
    ASSERT_TRUE(writeFileBytes(script,
        "# the focused handle, by its menu\n"
        "rclick 200 23\n"
        "choose Appearance>Solid\n"
        "choose Appearance>Flat\n"
        "choose Color>Background1: #204030\n"
        "# the unfocused label's text, by keys: slot 3, brighter\n"
        "click 200 40\n"
        "key \"3*\"\n"
        "# the label font, by the focused label's menu\n"
        "rclick 100 10\n"
        "choose Font>Weight>Normal\n"
        "choose Font>Height: 12\n"
        "choose Font>Alignment>Right\n"
        "# Ctrl and the right button: the main menu\n"
        "ctrl+rclick 200 23\n"
        "choose Save...\n"));

    HostRun run = runScript(style, script, {});
    ASSERT_EQ(0u, run.exitCode) << run.err;

    /* Only what changed is written, each value into the line the file
     * gives it in: the handle's new Solid colour into its ".color1:", the
     * unfocused label's text colour into its ".foregroundColor:". The file
     * gives every value, so nothing is added. */
    std::string expected = savedText(original, {
        {"window.handle.focus.appearance:", "Flat Solid Bevel1"},
        {"window.handle.focus.color1:", "#204030"},
        {"window.label.unfocus.foregroundColor:", "#c0c7d4"}, /* #b8bfcc brightened by 8 */
        {"window.fontHeight:", "12"},
        {"window.fontWeight:", "Normal"},
        {"window.alignment:", "Right"},
    }, "");
    std::string saved;
    ASSERT_TRUE(readFileBytes(style, &saved));
    EXPECT_EQ(expected, saved);
}

/* Save as through the shell's file dialog: the new file is the whole style,
 * every byte of the loaded one but the edited line; the loaded file stays
 * as it was. */
TEST_F(SavingScript, SaveAsWritesTheWholeStyleIntoTheNewFile)
{
    std::string original = sampleFile("dusk_classic.style");
    std::string style = folder + "dusk.style";
    ASSERT_TRUE(writeFileBytes(style, original));
    std::string script = folder + "save_as.txt";
    ASSERT_TRUE(writeFileBytes(script, "click 200 0\n@Vantiglaze SetColor1 #4f8a5b\n@Vantiglaze SaveAs\n"));

    HostRun run = runScript(style, script, {"--save-as", folder + "dusk copy.style"});
    ASSERT_EQ(0u, run.exitCode) << run.err;
    /* The click's word, the question, and what the save wrote. */
    std::vector<std::string> printed = outputLines(run.out);
    ASSERT_EQ(4u, printed.size()) << run.out;
    EXPECT_EQ("status: Vantiglaze -> Selected: window.title.focus", printed[0]);
    EXPECT_EQ(0u, printed[3].find("status: Vantiglaze -> Saved 1 value into ")) << printed[3];
    std::string copy;
    ASSERT_TRUE(readFileBytes(folder + "dusk copy.style", &copy));
    EXPECT_EQ(savedText(original, {{"window.title.focus.color:", "#4f8a5b"}}, ""), copy);
    std::string loaded;
    ASSERT_TRUE(readFileBytes(style, &loaded));
    EXPECT_EQ(original, loaded);
}

/* The colour and the font chosen in the platform's dialogs, answered by the
 * host as the command line asks (the README's example), are saved like any
 * other: the focused handle's colour, the label font in the file's compact
 * font text, at the pixel height of the size chosen (11 points are 15
 * pixels). */
TEST_F(SavingScript, ColoursAndFontsChosenInTheDialogsAreSaved)
{
    std::string original = sampleFile("dusk_classic.style");
    std::string style = folder + "dusk.style";
    ASSERT_TRUE(writeFileBytes(style, original));
    std::string script = folder + "choose.txt";
    ASSERT_TRUE(writeFileBytes(script,
        "select window.handle.focus\n"
        "@Vantiglaze ChooseColor1\n"
        "select window.label.focus\n"
        "@Vantiglaze ChooseFont\n"
        "@Vantiglaze Save\n"));

    HostRun run = runScript(style, script, {"--choose-color", "#336699", "--choose-font", "DejaVu Serif/11/Bold"});
    ASSERT_EQ(0u, run.exitCode) << run.err;
    std::vector<std::string> printed = outputLines(run.out);
    ASSERT_EQ(6u, printed.size()) << run.out;
    EXPECT_EQ("status: Vantiglaze -> Selected: window.handle.focus", printed[0]);
    EXPECT_EQ("dialog: Color -> #336699", printed[1]);
    EXPECT_EQ("status: Vantiglaze -> Selected: window.label.focus", printed[2]);
    EXPECT_EQ("dialog: Font -> DejaVu Serif/11/Bold", printed[3]);
    EXPECT_EQ(0u, printed[4].find("box: " PLUGIN_CAPTION ": Are you sure you want to save")) << printed[4];
    EXPECT_EQ(0u, printed[5].find("status: Vantiglaze -> Saved 2 values into ")) << printed[5];

    std::string saved;
    ASSERT_TRUE(readFileBytes(style, &saved));
    std::vector<std::string> lines = outputLines(saved);
    auto hasLine = [&](const char* line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(hasLine("window.handle.focus.color: #336699")) << saved;
    EXPECT_TRUE(hasLine("window.font: DejaVu Serif/15/BoldShadow")) << saved;
    EXPECT_EQ(outputLines(original).size(), lines.size()) << "no key added";
}
