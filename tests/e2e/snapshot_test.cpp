/* "@Vantiglaze Snapshot" of the built plugin: the PNG it writes is the
 * window as the screen shows it, pixel for pixel and with the gap between
 * the previews transparent; it lands beside the style file or where the
 * command says; a file in the way is replaced only on Yes; and a snapshot
 * that cannot be written says where and why, changes no file and leaves no
 * temporary one. */
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "host/host_messages.h"
#include "host_core.h"
#include "host_menu.h"
#include "host_registry.h"
#include "host_screenshot.h"
#include "plugin_harness.h"
#include "png_picture.h"
#include "util/product_texts.h"

namespace {

/* The worked layout: 428 wide, 39 tall folded (the gap at rows 18 to 20),
 * 239 unfolded (the gap at rows 218 to 220); a button held down is orange. */
const char snapshotStyle[] = "style.name: Snapshot\r\n" WORKED_LAYOUT_LINES SOLID_HANDLE_LINES
                             "window.button.pressed: Flat Solid\r\n"
                             "window.button.pressed.color: #c08040\r\n";
// Read from the top byte: alpha ff, blue 40, green 80, red c0, which is the #c08040 that
// snapshotStyle gives the pressed button.
const unsigned PRESSED_ORANGE = 0xff4080c0u; /* as a PNG's pixel: 0xAABBGGRR */

// Both points count from the window's top left corner. The handle's row 15 holds for the folded
// layout only, where it is just above the gap at rows 18 to 20.
const POINT FOCUSED_BUTTON_2 = {19, 6};
const POINT SHADED_FOCUSED_HANDLE = {200, 15};

// Every test starts with the plugin running on dusk.style in the plugin's folder, so a snapshot
// without a path goes to dusk.png there. Tests that need another start end the plugin and start it
// again themselves.
class Snapshot : public LivePlugin {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(loadWithStyle(snapshotStyle, "dusk.style"));
        startPlugin();
        // Texts from the start are dropped, so a test can compare the whole list with what its own
        // commands caused.
        hostClearStatusTexts();
    }
    void TearDown() override
    {
        // Tests leave the answering of message boxes on when they end, so it is switched off here
        // for all of them.
        stopAnsweringMessageBoxes();
        stopAndUnload();
    }

    // An empty argument sends the bare command, without a trailing space. Messages are pumped
    // afterwards so that whatever the command posted is done before the test looks.
    void snapshot(const std::string& argument = "")
    {
        hostBroadcast(("@Vantiglaze Snapshot" + (argument.empty() ? "" : " " + argument)).c_str());
        hostPumpMessages();
    }

    /* The cursor over a point of the window, as a press needs it to stay pressed. */
    void cursorOver(POINT point)
    {
        // SetCursorPos takes screen coordinates, so the window's corner is added to the point.
        RECT r = windowRect();
        SetCursorPos(r.left + point.x, r.top + point.y);
    }

    std::string written(const std::string& path) { return "Vantiglaze -> Snapshot written to " + path; }
};

/* The PNG's pixels against the window's as the host's screenshots see them
 * (0xAABBGGRR, transparent outside the window's region). */
::testing::AssertionResult showsTheWindow(const std::string& png, HWND window)
{
    Picture picture = {{}, 0, 0};
    if (!decodePng(png, &picture))
        return ::testing::AssertionFailure() << "no PNG at " << png;
    // Messages still waiting, a repaint among them, are handled first, so the capture is of the
    // window's current state.
    hostPumpMessages();
    std::vector<unsigned int> shown;
    int width = 0, height = 0;
    if (!hostCaptureWindowPixels(window, &shown, &width, &height))
        return ::testing::AssertionFailure() << "the window cannot be captured";
    // Sizes are compared before pixels: the loop below uses the window's width and height to read
    // from both pictures.
    if (picture.width != width || picture.height != height)
        return ::testing::AssertionFailure() << "PNG " << picture.width << "x" << picture.height << ", window "
                                             << width << "x" << height;
    // The first pixel that differs ends the comparison and is named with both values, which tells
    // more than a count would.
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            if (pixelAt(picture, x, y) != shown[(size_t)y * width + x]) {
                char text[96];
                snprintf(text, sizeof text, "pixel %d,%d: PNG %08x, window %08x", x, y, pixelAt(picture, x, y),
                         shown[(size_t)y * width + x]);
                return ::testing::AssertionFailure() << text;
            }
    return ::testing::AssertionSuccess();
}

/* The rows whose pixels are all transparent, every other pixel opaque. */
std::vector<int> transparentRows(const std::string& png)
{
    // Anything unexpected comes back as a list with one negative number, which can equal no list
    // of rows and shows the cause in the failure: -1 for no readable PNG, -2 for a half
    // transparent pixel, -3 for a row only partly transparent.
    Picture picture = {{}, 0, 0};
    std::vector<int> rows;
    if (!decodePng(png, &picture))
        return {-1};
    for (int y = 0; y < picture.height; y++) {
        int clear = 0;
        for (int x = 0; x < picture.width; x++) {
            unsigned alpha = pixelAt(picture, x, y) >> 24;
            if (alpha == 0)
                clear++;
            else if (alpha != 255)
                return {-2};
        }
        // A row counts only if its whole width is clear. A single clear pixel in a row with opaque
        // ones already means that the gap has the wrong shape.
        if (clear == picture.width)
            rows.push_back(y);
        else if (clear != 0)
            return {-3};
    }
    return rows;
}

// A missing file gives a text of its own rather than empty bytes, so a comparison with the
// expected content fails and says why.
std::string fileBytes(const std::string& path)
{
    std::string bytes;
    return readFileBytes(path, &bytes) ? bytes : "(no file)";
}

} // namespace

TEST_F(Snapshot, ThePictureIsTheWindowAsShownWithTheGapTransparent)
{
    // The cases share one window and build on each other: the second unfolds it and the third
    // presses a button in the unfolded one, so their order matters.
    struct Case {
        const char* name;
        bool unfold;
        bool pressButton;
        std::vector<int> gapRows;
    } cases[] = {
        {"panel folded", false, false, {18, 19, 20}},
        {"panel shown", true, false, {218, 219, 220}},
        {"button 2 held down", true, true, {218, 219, 220}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT r = windowRect();
        // The command toggles, so it is sent only while the window has its folded height of 39. In
        // the third case the height is 239 already, and a second toggle would fold the window
        // again.
        if (c.unfold && r.bottom - r.top == 39)
            hostBroadcast("@Vantiglaze ToggleShaded");
        if (c.pressButton) {
            cursorOver(FOCUSED_BUTTON_2);
            send(WM_LBUTTONDOWN, FOCUSED_BUTTON_2);
        }
        std::string png = plugin.folder + "case.png";
        // The three cases write to the same path. Without the delete the next snapshot would meet
        // a file in the way and ask, and an old picture could pass for the new one.
        DeleteFileA(png.c_str());
        hostClearStatusTexts();
        snapshot(png);
        EXPECT_EQ(std::vector<std::string>{written(png)}, hostStatusTexts());
        EXPECT_TRUE(showsTheWindow(png, window));
        EXPECT_EQ(c.gapRows, transparentRows(png));
        Picture picture = {{}, 0, 0};
        ASSERT_TRUE(decodePng(png, &picture));
        // The sample is at 15,2, four pixels left of and above the pressed point.
        unsigned button = pixelAt(picture, FOCUSED_BUTTON_2.x - 4, FOCUSED_BUTTON_2.y - 4);
        if (c.pressButton)
            EXPECT_EQ(PRESSED_ORANGE, button) << "the pressed look is in the picture";
        else
            EXPECT_NE(PRESSED_ORANGE, button);
        if (c.pressButton)
            send(WM_MOUSELEAVE, POINT{0, 0}); /* let go without the button's action */
    }
}

TEST_F(Snapshot, WithoutAPathItGoesBesideTheStyleFileNamedAfterIt)
{
    // The folder has a dot in its name for the last case: the extension must be looked for in the
    // file's name alone, or "styles.d\Blue" would turn into "styles.png". In "my.dusk.style" only
    // the last part is the extension.
    CreateDirectoryA((plugin.folder + "styles.d").c_str(), NULL);
    struct Case {
        const char* style;
        const char* picture;
    } cases[] = {
        {"dusk.style", "dusk.png"},
        {"Blue", "Blue.png"},
        {"my.dusk.style", "my.dusk.png"},
        {"styles.d\\Blue", "styles.d\\Blue.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        std::string style = plugin.folder + c.style;
        ASSERT_TRUE(writeFileBytes(style, snapshotStyle));
        // The new path takes effect through the reconfigure request, which is posted and so needs
        // the pump before the snapshot is asked for. Status texts are cleared after that, so the
        // reload cannot add to the list compared below.
        hostSetStylePath(style.c_str());
        PostMessageA(GetBBWnd(), MSG_HOST_REQUEST_RECONFIGURE, 0, 0);
        hostPumpMessages();
        hostClearStatusTexts();
        snapshot();
        std::string png = plugin.folder + c.picture;
        EXPECT_EQ(std::vector<std::string>{written(png)}, hostStatusTexts());
        EXPECT_TRUE(showsTheWindow(png, window));
        EXPECT_EQ(snapshotStyle, fileBytes(style)) << "the style file is left alone";
    }
}

TEST_F(Snapshot, APathMayBeQuotedRelativeOrWrittenWithSlashes)
{
    std::string folder = plugin.folder + "two words\\";
    CreateDirectoryA(folder.c_str(), NULL);
    // The argument has forward slashes only, while the case expects the status text to name the
    // path with backslashes.
    std::string slashed = folder + "slashed.png";
    for (char& c : slashed)
        if (c == '\\')
            c = '/';
    // The working folder belongs to the whole process, so it is kept here and put back at the end
    // for the tests that follow. The loop uses EXPECT and no ASSERT, so a failing case does not
    // skip that.
    char workingFolder[MAX_PATH];
    GetCurrentDirectoryA(sizeof workingFolder, workingFolder);
    // The relative case depends on this: "relative.png" has to land in this folder and be reported
    // with its full path.
    SetCurrentDirectoryA(folder.c_str());
    struct Case {
        std::string argument;
        std::string picture;
    } cases[] = {
        {"\"" + folder + "a b.png\"", folder + "a b.png"},
        {folder + "unquoted c.png", folder + "unquoted c.png"},
        {slashed, folder + "slashed.png"},
        {"relative.png", folder + "relative.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        hostClearStatusTexts();
        snapshot(c.argument);
        EXPECT_EQ(std::vector<std::string>{written(c.picture)}, hostStatusTexts());
        EXPECT_TRUE(showsTheWindow(c.picture, window));
    }
    SetCurrentDirectoryA(workingFolder);
}

TEST_F(Snapshot, AFileInTheWayIsReplacedOnlyOnYes)
{
    // The name the command picks by itself for dusk.style, so the snapshots below need no argument
    // to run into this file.
    std::string png = plugin.folder + "dusk.png";
    ASSERT_TRUE(writeFileBytes(png, "an older picture"));
    // The bytes alone would not show a file rewritten with the same content; the time of the last
    // write does.
    FILETIME before = {};
    ASSERT_TRUE(lastWriteTime(png, &before));
    const std::string question = "Are you sure you want to replace   \n" + png + " ?   ";

    startAnsweringMessageBoxes(IDNO);
    snapshot();
    // ASSERT, because the next line reads the first record.
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    const MessageBoxRecord& asked = answeredMessageBoxes()[0];
    EXPECT_EQ(PLUGIN_CAPTION, asked.caption);
    EXPECT_EQ(question, asked.text);
    EXPECT_TRUE(asked.hasYesNo);
    EXPECT_EQ("an older picture", fileBytes(png)) << "No keeps the file";
    FILETIME after = {};
    ASSERT_TRUE(lastWriteTime(png, &after));
    EXPECT_EQ(0, CompareFileTime(&before, &after)) << "not even rewritten";
    EXPECT_TRUE(hostStatusTexts().empty());

    // Taken while dusk.png is already there. A replacement must leave the same set of names, so a
    // temporary file left over would show as an extra entry.
    const std::set<std::string> entries = folderEntries(plugin.folder);
    // Answering starts afresh with Yes: the list is expected to hold one box again, not two.
    startAnsweringMessageBoxes(IDYES);
    snapshot();
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    EXPECT_EQ(question, answeredMessageBoxes()[0].text);
    EXPECT_EQ(std::vector<std::string>{written(png)}, hostStatusTexts());
    EXPECT_TRUE(showsTheWindow(png, window));
    EXPECT_EQ(entries, folderEntries(plugin.folder)) << "no temporary file stays";
}

TEST_F(Snapshot, WhatCannotBeWrittenSaysWhereAndWhyAndChangesNoFile)
{
    static const char DEVICE[] = "The name is a device's (nul, con, prn, aux, com1 to com9, lpt1 to lpt9), not a file's.";
    // A folder with a picture's name, for the case where the target exists but is no file.
    CreateDirectoryA((plugin.folder + "taken.png").c_str(), NULL);
    std::string busy = plugin.folder + "busy.png";
    ASSERT_TRUE(writeFileBytes(busy, "open elsewhere"));
    /* Another program has it open, as an image viewer may. */
    HANDLE held = CreateFileA(busy.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    // The share mode 0 refuses every other opening of the file while this handle is open, which
    // makes the replacement fail. Had the opening failed, the last case would test nothing.
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    // Listed after the folder and the busy file are made, so both belong to the expected entries
    // and any further name is a leftover.
    const std::set<std::string> entries = folderEntries(plugin.folder);
    struct Case {
        const char* name;
        std::string path;
        const char* reason;
        bool asked; /* the file is there: replacing it is asked first, and answered Yes */
    } cases[] = {
        {"missing folder", plugin.folder + "absent\\shot.png", "The folder does not exist.", false},
        /* Nobody may make a file there, whoever runs the tests: under Wine Z: is the Unix root. */
        {"unwritable folder", "Z:\\sys\\vantiglaze-snapshot.png", "The folder is not writable.", false},
        {"overlong path", plugin.folder + std::string(300, 'a') + ".png",
         "The path is longer than Windows allows (259 characters).", false},
        {"a folder of that name", plugin.folder + "taken.png", "A folder has that name.", false},
        {"a device", plugin.folder + "nul.png", DEVICE, false},
        {"a device in any case, with any extension", plugin.folder + "Com1.style.png", DEVICE, false},
        {"a device alone", "nul", DEVICE, false},
        {"the style file", stylePath, "That is the style file itself.", false},
        {"a file open in another program", busy,
         "The file cannot be replaced: it is read-only or open in another program.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Yes is the answer for the busy file's question, so that case gets past it and fails at
        // the replacement itself. The other cases must fail before any question.
        startAnsweringMessageBoxes(IDYES);
        hostClearStatusTexts();
        snapshot(c.path);
        const std::vector<MessageBoxRecord>& boxes = answeredMessageBoxes();
        // For the busy file the question comes first and the notice second; otherwise the notice
        // is the only box. In both cases it is the last one, which is what back() reads below.
        ASSERT_EQ(c.asked ? 2u : 1u, boxes.size());
        EXPECT_EQ(PLUGIN_CAPTION, boxes.back().caption);
        EXPECT_EQ("Could not write the snapshot   \n" + c.path + "\n\n" + c.reason + "   ", boxes.back().text);
        EXPECT_EQ("ok", boxes.back().answer) << "a notice, with OK alone";
        EXPECT_TRUE(hostStatusTexts().empty());
        EXPECT_EQ(entries, folderEntries(plugin.folder)) << "no file made, none left behind";
    }
    // Closed before the check, since the handle shares the file with nobody and fileBytes could
    // not open it.
    CloseHandle(held);
    EXPECT_EQ("open elsewhere", fileBytes(busy));
    EXPECT_EQ(snapshotStyle, fileBytes(stylePath));
}

/* Nothing but the file and the status text follows a snapshot: the edit
 * before it is still the one an undo takes back, and the settings file is
 * as it was. */
TEST_F(Snapshot, ASnapshotIsNoEditAndNoSetting)
{
    // A click on the handle selects it, so the SetColor1 that follows colours the handle.
    cursorOver(SHADED_FOCUSED_HANDLE);
    send(WM_LBUTTONDOWN, SHADED_FOCUSED_HANDLE);
    send(WM_LBUTTONUP, SHADED_FOCUSED_HANDLE);
    hostBroadcast("@Vantiglaze SetColor1 #ff0000");
    // Read after the edit, so that only the snapshot lies between the two readings.
    std::string settings = settingsBytes();
    snapshot();
    EXPECT_EQ(settings, settingsBytes());
    // If the snapshot had counted as an edit, this one undo would take back the snapshot and leave
    // the handle red.
    hostBroadcast("@Vantiglaze Undo");
    hostPumpMessages();
    Picture picture = {{}, 0, 0};
    ASSERT_TRUE(decodePng(plugin.folder + "dusk.png", &picture));
    // The PNG was written before the undo and keeps the edited colour: 0xff0000ff is opaque with
    // red ff, since red is the lowest byte.
    EXPECT_EQ(0xff0000ffu, pixelAt(picture, SHADED_FOCUSED_HANDLE.x, SHADED_FOCUSED_HANDLE.y)) << "the edited red";
    std::vector<unsigned int> shown;
    int width = 0, height = 0;
    ASSERT_TRUE(hostCaptureWindowPixels(window, &shown, &width, &height));
    // The window itself, captured after the undo, has #102030 again, written here with blue first
    // as 302010.
    EXPECT_EQ(0xff302010u, shown[(size_t)SHADED_FOCUSED_HANDLE.y * width + SHADED_FOCUSED_HANDLE.x])
        << "the undo took the colour back, not the snapshot";
}

TEST_F(Snapshot, TheMainMenuOffersIt)
{
    // This right click at negative coordinates has to open the menu that holds the item.
    send(WM_RBUTTONDOWN, POINT{-5, -5});
    send(WM_RBUTTONUP, POINT{-5, -5});
    ASSERT_TRUE(hostChooseMenuItem("Snapshot to PNG", NULL));
    hostPumpMessages();
    EXPECT_EQ(std::vector<std::string>{written(plugin.folder + "dusk.png")}, hostStatusTexts());
    EXPECT_TRUE(showsTheWindow(plugin.folder + "dusk.png", window));
}

/* A window that starts hidden has never been placed or shaped on the
 * screen; its snapshot is still the picture it shows once shown. */
TEST_F(Snapshot, AHiddenWindowsPictureIsWhatItShowsWhenShown)
{
    // The setting has to be in place when the plugin starts, so the running one is ended first,
    // the file written, and the plugin started again.
    plugin.endPlugin(plugin.module);
    writeSettings("vantiglaze.hidewindow: true\r\n");
    ASSERT_NO_FATAL_FAILURE(startPlugin());
    // If the window were visible here, the test would prove nothing about a hidden one.
    ASSERT_FALSE(IsWindowVisible(window));
    std::string png = plugin.folder + "hidden.png";
    snapshot(png);
    // While the window is hidden the picture is checked by itself: the gap has to be at the folded
    // layout's rows already.
    EXPECT_EQ((std::vector<int>{18, 19, 20}), transparentRows(png));
    hostBroadcast("@Vantiglaze ToggleWindow");
    ASSERT_TRUE(IsWindowVisible(window));
    // The PNG made while the window was hidden is compared with the window now on the screen; no
    // second snapshot is taken.
    EXPECT_TRUE(showsTheWindow(png, window));
}

TEST_F(Snapshot, WithoutAStyleFileItTakesAPathOnly)
{
    // The plugin is started again after the style path is cleared, so it runs without a style file
    // from the beginning.
    plugin.endPlugin(plugin.module);
    hostSetStylePath("");
    ASSERT_NO_FATAL_FAILURE(startPlugin());
    const std::set<std::string> entries = folderEntries(plugin.folder);
    startAnsweringMessageBoxes(IDOK);
    hostClearStatusTexts();
    snapshot();
    // The refusal is a single box, with no status text and no new file.
    ASSERT_EQ(1u, answeredMessageBoxes().size());
    EXPECT_EQ("Could not write the snapshot: there is no style file to name it after.   \n"
              "Give it a path: @Vantiglaze Snapshot PATH   ",
              answeredMessageBoxes()[0].text);
    EXPECT_TRUE(hostStatusTexts().empty());
    EXPECT_EQ(entries, folderEntries(plugin.folder));

    // With a path given, the same plugin, still without a style file, writes the picture as usual.
    std::string png = plugin.folder + "named.png";
    snapshot(png);
    EXPECT_EQ(std::vector<std::string>{written(png)}, hostStatusTexts());
    EXPECT_TRUE(showsTheWindow(png, window));
}
