/* A session of clicks and keys, written as a script for the stand-in host's
 * command line and run by Blackbox.exe as a process of its own: the state
 * it leaves is read from the settings file, the status texts on the host's
 * stdout and the picture it took. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_process.h"
#include "plugin_harness.h"
#include "png_picture.h"
#include "test_files.h"

namespace {

/* The worked layout (428 wide, 39 tall shaded, 239 unshaded) with a solid
 * focused handle of a known colour. */
const char sessionStyle[] = "style.name: Session\r\n" WORKED_LAYOUT_LINES SOLID_HANDLE_LINES;

/* In window coordinates: buttons 1 and 2 at (6, 6) and (19, 6), the label
 * from x 39 to 389, the focused handle at y 213 under the unfolded panel and
 * at y 13 under the folded one. */
const char sessionScript[] =
    "# unfold the panel and pin the window\n"
    "click 6 6\n"
    "click 19 6\n"
    "# Ctrl held at the release cancels the click: the panel stays\n"
    "ctrl+click 6 6\n"
    "# select the focused handle below the panel, invert and brighten it\n"
    "click 200 215\n"
    "key \"n*\"\n"
    "# a double click on the label folds the panel again\n"
    "dblclick 200 6\n"
    "screenshot session.png\n";

/* The status texts the host echoed, in order. */
std::vector<std::string> statusLines(const std::string& out)
{
    std::vector<std::string> texts;
    for (const std::string& line : outputLines(out))
        if (line.compare(0, 8, "status: ") == 0)
            texts.push_back(line.substr(8));
    return texts;
}

/* A picture the session took shows the focused handle in its colour at
 * the point given (one that lies on the handle as the window was then). */
struct HandleShot {
    const char* picture;
    POINT handle;
    COLORREF color;
};

void expectHandleShown(const std::string& folder, const HandleShot& shot)
{
    Picture picture = {{}, 0, 0};
    ASSERT_TRUE(decodePng(folder + shot.picture, &picture)) << shot.picture;
    EXPECT_EQ(0xff000000u | shot.color, pixelAt(picture, shot.handle.x, shot.handle.y)) << shot.picture;
}

/* Runs the host on the session style with a copy of the plugin, both in
 * folder, and the script written there; more arguments follow. */
HostRun runSession(const std::string& folder, const std::string& script, const std::vector<std::string>& more = {})
{
    std::vector<std::string> arguments = {"--plugin", copyPluginInto(folder), "--style", folder + "session.style",
                                          "--config-folder", folder, "--script", folder + "script.txt"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    writeFileBytes(folder + "session.style", sessionStyle);
    writeFileBytes(folder + "script.txt", script);
    return runHost(folder, arguments);
}

} // namespace

TEST(EditingScript, ASessionOfClicksAndKeysLeavesItsStateInTheFilesAndThePicture)
{
    std::string folder = makeTempFolder("session");
    HostRun run = runSession(folder, sessionScript);
    ASSERT_EQ(0u, run.exitCode) << run.err;

    /* Each click that changes the selection names it; the cancelled one and
     * the keys say nothing. */
    std::vector<std::string> expected = {"Vantiglaze -> Selected: window.button.focus",
                                         "Vantiglaze -> Window unshaded!",
                                         "Vantiglaze -> Window pinned! (sticky)",
                                         "Vantiglaze -> Selected: window.handle.focus",
                                         "Vantiglaze -> Selected: window.label.focus",
                                         "Vantiglaze -> Window shaded!"};
    EXPECT_EQ(expected, statusLines(run.out)) << run.out;

    std::string settings;
    ASSERT_TRUE(readFileBytes(folder + "vantiglaze.rc", &settings));
    EXPECT_NE(std::string::npos, settings.find("vantiglaze.shaded: true\r\n")) << settings;
    EXPECT_NE(std::string::npos, settings.find("vantiglaze.sticky: true\r\n")) << settings;
    EXPECT_NE(std::string::npos, settings.find("vantiglaze.x: 10\r\n")) << "the stop stored the place";

    Picture picture = {{}, 0, 0};
    ASSERT_TRUE(decodePng(folder + "session.png", &picture));
    EXPECT_EQ(428, picture.width);
    EXPECT_EQ(39, picture.height) << "folded again";
    const unsigned opaque = 0xff000000u;
    EXPECT_EQ(opaque | RGB(0xf7, 0xe7, 0xd7), pixelAt(picture, 200, 15)) << "#102030 inverted and brightened";
    removeFolder(folder);
}

/* Undo and redo by their commands in a script, through the built plugin:
 * the focused handle (below the folded panel) inverted, then brightened;
 * the brightening undone and redone; after Revert there is nothing to
 * undo, so the handle keeps the file's colour rather than the inverted
 * one from before the load. */
TEST(EditingScript, UndoAndRedoCommandsStepThroughTheEditsAndStopAtARevert)
{
    std::string folder = makeTempFolder("undo");
    HostRun run = runSession(folder,
                             "click 200 15\n"
                             "key \"n*\"\n"
                             "@Vantiglaze Undo\n"
                             "screenshot undone.png\n"
                             "@Vantiglaze Redo\n"
                             "screenshot redone.png\n"
                             "@Vantiglaze Revert\n"
                             "@Vantiglaze Undo\n"
                             "screenshot reverted.png\n",
                             {"--answer", "yes"});
    ASSERT_EQ(0u, run.exitCode) << run.err;

    const HandleShot shots[] = {
        {"undone.png", {200, 15}, RGB(0xef, 0xdf, 0xcf)},   /* #102030 inverted */
        {"redone.png", {200, 15}, RGB(0xf7, 0xe7, 0xd7)},   /* and brightened */
        {"reverted.png", {200, 15}, RGB(0x10, 0x20, 0x30)}, /* as the file has it */
    };
    for (const HandleShot& shot : shots)
        expectHandleShown(folder, shot);
    removeFolder(folder);
}

/* Two clicks on the label at one spot select it twice, where a hand that
 * clicked twice quickly would have folded the panel; only dblclick does.
 * Ctrl+Z and Ctrl+Y as chords undo and redo what a key did. */
TEST(EditingScript, ClicksAtOneSpotStaySingleAndChordsUndoAndRedo)
{
    std::string folder = makeTempFolder("chords");
    HostRun run = runSession(folder,
                             "click 200 6\n"
                             "click 200 6\n"
                             "screenshot clicked.png\n"
                             "DblClick 200 6\n"
                             "click 200 215\n"
                             "key n\n"
                             "key ctrl+z\n"
                             "screenshot undone.png\n"
                             "Key Ctrl+Y\n"
                             "screenshot redone.png\n");
    ASSERT_EQ(0u, run.exitCode) << run.err;
    /* The second click selects what is selected already, so says nothing. */
    const std::vector<std::string> said = {"Vantiglaze -> Selected: window.label.focus",
                                           "Vantiglaze -> Window unshaded!",
                                           "Vantiglaze -> Selected: window.handle.focus"};
    EXPECT_EQ(said, statusLines(run.out)) << run.out;

    const struct {
        const char* picture;
        int height;
        POINT handle;
        COLORREF color;
    } shots[] = {
        {"clicked.png", 39, {200, 15}, RGB(0x10, 0x20, 0x30)}, /* still folded */
        {"undone.png", 239, {200, 215}, RGB(0x10, 0x20, 0x30)},
        {"redone.png", 239, {200, 215}, RGB(0xef, 0xdf, 0xcf)}, /* #102030 inverted */
    };
    for (const auto& shot : shots) {
        Picture picture = {{}, 0, 0};
        ASSERT_TRUE(decodePng(folder + shot.picture, &picture)) << shot.picture;
        EXPECT_EQ(shot.height, picture.height) << shot.picture;
        EXPECT_EQ(0xff000000u | shot.color, pixelAt(picture, shot.handle.x, shot.handle.y)) << shot.picture;
    }
    removeFolder(folder);
}

/* A select line picks the element whatever the window looks like: the
 * focused handle lies at another height with the panel unfolded, and the
 * same line finds it. A name the plugin does not know fails the line. */
TEST(EditingScript, SelectPicksAnElementByNameWhereverItLies)
{
    std::string folder = makeTempFolder("select");
    HostRun run = runSession(folder,
                             "select window.handle.focus\n"
                             "key n\n"
                             "screenshot folded.png\n"
                             "@Vantiglaze ToggleShaded\n"
                             "select WindowHandleFocus\n"
                             "key n\n"
                             "screenshot unfolded.png\n");
    ASSERT_EQ(0u, run.exitCode) << run.err;
    const std::vector<std::string> said = {"Vantiglaze -> Selected: window.handle.focus",
                                           "Vantiglaze -> Window unshaded!",
                                           "Vantiglaze -> Selected: window.handle.focus"};
    EXPECT_EQ(said, statusLines(run.out)) << run.out;
    const HandleShot shots[] = {
        {"folded.png", {200, 15}, RGB(0xef, 0xdf, 0xcf)},    /* #102030 inverted */
        {"unfolded.png", {200, 215}, RGB(0x10, 0x20, 0x30)}, /* and back */
    };
    for (const HandleShot& shot : shots)
        expectHandleShown(folder, shot);

    removeFolder(folder);

    folder = makeTempFolder("unknown");
    run = runSession(folder, "select window.lable.focus\nscreenshot never.png\n");
    EXPECT_NE(0u, run.exitCode) << run.out;
    EXPECT_NE(std::string::npos, run.err.find("no element \"window.lable.focus\"")) << run.err;
    EXPECT_NE(std::string::npos, run.out.find("Vantiglaze -> Unknown element: window.lable.focus")) << run.out;
    EXPECT_FALSE(readFileBytes(folder + "never.png", &run.out)) << "no line after it runs";
    removeFolder(folder);
}
