/* A real preview window for the interaction tests: a shown window whose
 * procedure is the plugin's own (previewWindowProc), placed by the shell's
 * layout, with the host's core window, a settings file of its own and the
 * render fixture's style (each record in its own colour) plus a title
 * margin of 2, so that the title bars have points of their own between and
 * above the buttons and labels.
 *
 * Tests drive it with messages and real key states (real_input.h) and read
 * the records, the settings file, the host's status texts and log, and the
 * window's pixels. Nothing stays pressed or captured after a test. */
#ifndef VANTIGLAZE_TESTS_LIVE_PREVIEW_FIXTURE_H
#define VANTIGLAZE_TESTS_LIVE_PREVIEW_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/menus.h"
#include "host_config.h"
#include "host_core.h"
#include "host_log.h"
#include "host_screenshot.h"
#include "real_input.h"
#include "shell/plugin_settings.h"
#include "style/style_backup.h"
#include "test_files.h"
#include "test_windows.h"
#include "unit/render_fixture.h"
#include "window_pixels.h"

namespace live_preview {

using namespace render_test;

enum { WINDOW_X = 100, WINDOW_Y = 120, TITLE_MARGIN = 2 };

inline HWND createLivePreviewWindow(void)
{
    static const char className[] = "VantiglazeLivePreview";
    WNDCLASSA windowClass = {};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = previewWindowProc;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    return CreateWindowExA(WS_EX_TOOLWINDOW, className, NULL, WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                           WINDOW_X, WINDOW_Y, 10, 10, NULL, NULL, windowClass.hInstance, NULL);
}

inline POINT centerOf(const RECT& rect)
{
    POINT point = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    return point;
}

class LivePreview : public ::testing::Test {
protected:
    HWND window = NULL;
    std::string folder;

    void SetUp() override
    {
        releaseAllInput();
        resetRenderState();
        hostReset();
        hostForgetConfigCache();
        elementStyles[WindowTitleFocus].marginWidth = TITLE_MARGIN;
        shell.hostWindow = GetBBWnd();
        folder = makeTempFolder("live");
        copyText(pluginSettings.settingsPath, sizeof pluginSettings.settingsPath, settingsPath().c_str());
        writeDefaultSettingsFile();
        char backups[PATH_SIZE];
        backupFolderOfSettings(backups, sizeof backups);
        setStyleBackupFolder(backups);
        pluginSettings.x = WINDOW_X;
        pluginSettings.y = WINDOW_Y;
        window = createLivePreviewWindow();
        ASSERT_TRUE(window != NULL);
        shell.previewWindow = window;
        ShowWindow(window, SW_SHOWNOACTIVATE);
        applyLayout();
        cursorTo(centerOf(previewGeometry.handleRect[PREVIEW_FOCUSED]));
        settlePointer();
        hostLogClear();
        hostClearStatusTexts();
    }

    void TearDown() override
    {
        releaseAllInput();
        pumpMessages();
        deleteKeptMenu();
        DestroyWindow(window);
        shell.previewWindow = NULL;
        editorState.selected = NULL;
        setStyleBackupFolder("");
        hostReset();
        removeFolder(folder);
    }

    std::string settingsPath() const { return folder + "vantiglaze.rc"; }

    /* The value text of a key in the settings file, "" when it is missing. */
    std::string storedSetting(const char* key) const
    {
        std::string bytes;
        readFileBytes(settingsPath(), &bytes);
        std::string prefix = std::string(key) + " ";
        size_t at = bytes.compare(0, prefix.size(), prefix) == 0 ? 0 : bytes.find("\n" + prefix);
        if (at == std::string::npos)
            return "";
        size_t start = at == 0 ? prefix.size() : at + 1 + prefix.size();
        size_t end = bytes.find_first_of("\r\n", start);
        return bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }

    POINT onScreen(POINT point) const
    {
        POINT screen = {point.x + pluginSettings.x, point.y + pluginSettings.y};
        return screen;
    }

    LRESULT send(UINT message, POINT point) { return SendMessageA(window, message, 0, pointParam(point)); }

    /* The same in screen coordinates, as the non-client messages carry it. */
    LRESULT sendScreen(UINT message, POINT point) { return send(message, onScreen(point)); }

    /* A left press as the system delivers it: the cursor is over the point
     * (the window watches for the cursor leaving it after a left press). */
    void cursorTo(POINT point)
    {
        POINT screen = onScreen(point);
        SetCursorPos(screen.x, screen.y);
    }

    void leftClick(POINT point)
    {
        cursorTo(point);
        send(WM_LBUTTONDOWN, point);
        send(WM_LBUTTONUP, point);
    }

    void rightClick(POINT point)
    {
        send(WM_RBUTTONDOWN, point);
        send(WM_RBUTTONUP, point);
    }

    void type(const char* keys)
    {
        for (const char* key = keys; *key; key++)
            SendMessageA(window, WM_CHAR, (WPARAM)(unsigned char)*key, 1);
    }

    bool invalid(void) { return GetUpdateRect(window, NULL, FALSE) != FALSE; }
    void validate(void) { ValidateRect(window, NULL); }

    RECT windowRect(void)
    {
        RECT rect;
        GetWindowRect(window, &rect);
        return rect;
    }
    int windowHeight(void)
    {
        RECT rect = windowRect();
        return rect.bottom - rect.top;
    }

    /* The window as it is on the screen, painted. */
    COLORREF screenPixel(POINT point) { return shownPixel(window, point); }

    /* Pixels of rect shown in color. */
    int pixelsOf(COLORREF color, const RECT& rect)
    {
        int width, height;
        std::vector<unsigned int> shown = shownPixels(window, &width, &height);
        int count = 0;
        for (int y = rect.top; y < rect.bottom && y < height; y++)
            for (int x = rect.left; x < rect.right && x < width; x++)
                count += y >= 0 && x >= 0 && shown[y * width + x] == color;
        return count;
    }

    const PreviewGeometry& geometry(void) const { return previewGeometry; }
    POINT focusedButton(int n) const { return centerOf(previewGeometry.buttonRect[n - 1]); }
    POINT unfocusedButton(int n) const { return centerOf(previewGeometry.buttonRect[BUTTON_COUNT + n - 1]); }
    POINT label(int preview) const { return centerOf(previewGeometry.labelRect[preview]); }
    POINT infoPanel(void) const { return centerOf(previewGeometry.infoPanelRect); }
    /* A point of the title bar above its buttons and label. */
    POINT titleOnly(int preview) const
    {
        const RECT& title = previewGeometry.titleRect[preview];
        POINT point = {title.left + 1, title.top};
        return point;
    }
};

} // namespace live_preview

#endif
