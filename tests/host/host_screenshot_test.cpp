/*
 * Checks what the host's capture functions give for a real window on the screen: the colour and
 * alpha of each pixel, in a saved PNG and in a raw pixel vector. A test creates a popup through
 * createTestWindow, which pumps messages until the window has painted itself, and only then
 * captures it. The window procedure paints what the global paintMode says, so a test that wants
 * the gradient sets it before it creates the window. The fixture destroys the window and removes
 * the PNG and its folder, also after a failed assertion.
 */
#include <gtest/gtest.h>
#include <stdio.h>
#include <windows.h>

#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "host/host_api.h"
#include "host_screenshot.h"

namespace {

const int kWidth = 60, kHeight = 40;
// The right and bottom of a RECT are exclusive, so this covers rows 0 to 14: 15 rows here, 10 in
// the gap and 15 below make the height of 40.
const RECT kTopBand = {0, 0, kWidth, 15};     // inside the region
const RECT kBottomBand = {0, 25, kWidth, kHeight};  // inside the region; the gap is rows 15-24
const COLORREF kTopColor = RGB(200, 30, 10);
const COLORREF kBottomColor = RGB(20, 90, 240);
// Painted under both bands. It must show in a window without a region and must not show in a
// shaped one.
const COLORREF kGapColor = RGB(0, 255, 0);
const char* const kClassName = "HostScreenshotTestWindow";

/* What the test window paints: a known colour per band, or a gradient. */
enum PaintMode { PaintBands, PaintGradient };
// Read at each WM_PAINT, not when the window is created. SetUp sets it back to the bands, so the
// gradient test does not affect later ones.
PaintMode paintMode = PaintBands;

void fill(HDC dc, const RECT& rect, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// The window and the memory bitmap are both painted through this one call. The gradient test
// compares them pixel by pixel, so the arguments must stay shared.
void paintGradient(HDC dc)
{
    MakeGradient(dc, RECT{0, 0, kWidth, kHeight}, 5, RGB(250, 250, 0), RGB(0, 40, 90), true, 1, 2, 2,
                 RGB(255, 0, 255), 1);
}

void paintContent(HDC dc)
{
    if (paintMode == PaintGradient) {
        paintGradient(dc);
        return;
    }
    // The whole area first, the bands on top: in the reverse order the gap colour would cover
    // them.
    fill(dc, RECT{0, 0, kWidth, kHeight}, kGapColor);
    fill(dc, kTopBand, kTopColor);
    fill(dc, kBottomBand, kBottomColor);
}

LRESULT CALLBACK testWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        // BeginPaint also marks the window as painted. Without it WM_PAINT would come back again
        // and again, and the loop in pumpMessages would not end.
        HDC dc = BeginPaint(window, &paint);
        paintContent(dc);
        EndPaint(window, &paint);
        return 0;
    }
    // Nonzero means the background is erased, so paintContent alone decides the pixels.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcA(window, message, wParam, lParam);
}

// Empties the thread's queue without waiting. WM_PAINT comes only when no other message is queued,
// so a return from here means that pending painting is done.
void pumpMessages(void)
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

/* A shown popup window of kWidth x kHeight, with the two bands as its region
 * when `shaped`. */
HWND createTestWindow(bool shaped)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = testWindowProc;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);  // fails harmlessly when already registered
    // WS_POPUP gives no frame or caption, so pixel (0, 0) of the window is pixel (0, 0) of what
    // paintContent draws. Topmost keeps ordinary windows from covering it.
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kClassName, "screenshot", WS_POPUP, 120, 90,
                                  kWidth, kHeight, NULL, NULL, GetModuleHandleA(NULL), NULL);
    if (window == NULL)
        return NULL;
    if (shaped) {
        // CombineRgn may write into one of its sources, so `region` becomes the union and only
        // `bottom` is left to delete here. The region is set while the window is still hidden, so
        // its first paint is already shaped.
        HRGN region = CreateRectRgnIndirect(&kTopBand);
        HRGN bottom = CreateRectRgnIndirect(&kBottomBand);
        CombineRgn(region, region, bottom, RGN_OR);
        DeleteObject(bottom);
        SetWindowRgn(window, region, FALSE);  // the window owns the region now
    }
    ShowWindow(window, SW_SHOWNOACTIVATE);
    pumpMessages();
    return window;
}

/* A fresh folder under the temporary folder, removed by the fixture. */
class ScreenshotTest : public ::testing::Test {
protected:
    char folder[MAX_PATH] = "";
    char pngPath[MAX_PATH] = "";
    // Tests keep their window here and not in a local, so that TearDown destroys it even when an
    // ASSERT leaves the test early.
    HWND window = NULL;

    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        // The temporary path already ends in a backslash. Process id and tick count keep runs
        // apart; if the name exists all the same, CreateDirectoryA fails and the test stops.
        snprintf(folder, sizeof folder, "%sshottest_%lu_%lu", temp, (unsigned long)GetCurrentProcessId(),
                 (unsigned long)GetTickCount());
        ASSERT_TRUE(CreateDirectoryA(folder, NULL)) << folder;
        snprintf(pngPath, sizeof pngPath, "%s\\window.png", folder);
        paintMode = PaintBands;
    }

    void TearDown() override
    {
        if (window != NULL)
            DestroyWindow(window);
        pumpMessages();
        // The file goes first because RemoveDirectoryA removes only empty folders. When a test
        // wrote no PNG, the delete just fails.
        DeleteFileA(pngPath);
        RemoveDirectoryA(folder);
    }
};

/* 0xAABBGGRR of an opaque COLORREF. */
unsigned int opaque(COLORREF color)
{
    // A COLORREF is 0x00BBGGRR, so only the alpha byte is added: RGB(200, 30, 10) is 0x000a1ec8
    // and gives 0xff0a1ec8.
    return 0xFF000000u | color;
}

std::string hex(unsigned int value)
{
    char text[16];
    snprintf(text, sizeof text, "0x%08x", value);
    return text;
}

}  // namespace

TEST_F(ScreenshotTest, ShapedWindowIsOpaqueInsideItsRegionAndTransparentInTheGap)
{
    window = createTestWindow(true);
    ASSERT_TRUE(window != NULL);
    ASSERT_TRUE(hostSaveWindowScreenshot(window, pngPath));

    int width = 0, height = 0, channels = 0;
    // The last argument makes the loader return four bytes per pixel whatever the file holds,
    // while `channels` tells the file's own count. The check for 4 below therefore shows that the
    // PNG itself stores alpha.
    unsigned char* image = stbi_load(pngPath, &width, &height, &channels, 4);
    ASSERT_TRUE(image != NULL) << stbi_failure_reason();
    EXPECT_EQ(kWidth, width);
    EXPECT_EQ(kHeight, height);
    EXPECT_EQ(4, channels);
    struct Probe { int x, y; unsigned int expected; };
    // Corners and middles of the three areas, with both sides of each border: rows 14 and 15, 24
    // and 25. A gap pixel must be 0 in colour too, not a transparent green.
    const Probe probes[] = {
        {0, 0, opaque(kTopColor)},        {59, 14, opaque(kTopColor)},  {30, 7, opaque(kTopColor)},
        {0, 15, 0},                       {30, 20, 0},                  {59, 24, 0},
        {0, 25, opaque(kBottomColor)},    {59, 39, opaque(kBottomColor)}, {30, 32, opaque(kBottomColor)},
    };
    for (size_t i = 0; i < sizeof probes / sizeof probes[0]; i++) {
        // Rows follow each other without padding. For (59, 14) the offset is (14 * 60 + 59) * 4 =
        // 3596.
        const unsigned char* p = image + ((size_t)probes[i].y * width + probes[i].x) * 4;
        // Red goes into the lowest byte, as in opaque(). Alpha is made unsigned before the shift,
        // since 255 << 24 does not fit an int.
        unsigned int actual = p[0] | (p[1] << 8) | (p[2] << 16) | ((unsigned int)p[3] << 24);
        EXPECT_EQ(hex(probes[i].expected), hex(actual))
            << "case " << i << " at (" << probes[i].x << ", " << probes[i].y << ")";
    }
    // The probes see single points; this counts the rows in which every pixel has alpha 0, so one
    // stray opaque pixel in the gap lowers the count.
    int transparentRows = 0;
    for (int y = 0; y < height; y++) {
        bool allClear = true;
        for (int x = 0; x < width; x++)
            allClear = allClear && image[((size_t)y * width + x) * 4 + 3] == 0;
        transparentRows += allClear;
    }
    EXPECT_EQ(10, transparentRows) << "the gap is rows 15 to 24, no more";
    stbi_image_free(image);
}

TEST_F(ScreenshotTest, WindowWithoutRegionIsOpaqueEverywhere)
{
    window = createTestWindow(false);
    ASSERT_TRUE(window != NULL);
    // Starts with a wrong size and junk values, so the checks below pass only if the capture
    // really replaces them.
    std::vector<unsigned int> pixels(3, 0xb0b0b0b0);
    int width = -1, height = -1;
    ASSERT_TRUE(hostCaptureWindowPixels(window, &pixels, &width, &height));
    ASSERT_EQ(kWidth, width);
    ASSERT_EQ(kHeight, height);
    ASSERT_EQ((size_t)kWidth * kHeight, pixels.size());
    EXPECT_EQ(hex(opaque(kTopColor)), hex(pixels[0]));
    EXPECT_EQ(hex(opaque(kGapColor)), hex(pixels[20 * kWidth + 30])) << "the gap colour shows";
    // Index 39 * 60 + 59 = 2399 is the last pixel; the one above, 20 * 60 + 30 = 1230, lies in the
    // gap.
    EXPECT_EQ(hex(opaque(kBottomColor)), hex(pixels[39 * kWidth + 59]));
}

/* The window paints MakeGradient straight onto its own DC: the screen shows
 * the same pixels as the same call into a memory bitmap. */
TEST_F(ScreenshotTest, GradientOnScreenMatchesTheMemoryBitmap)
{
    // Must come before createTestWindow, which already handles the first WM_PAINT.
    paintMode = PaintGradient;
    window = createTestWindow(false);
    ASSERT_TRUE(window != NULL);
    std::vector<unsigned int> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(hostCaptureWindowPixels(window, &pixels, &width, &height));
    ASSERT_EQ(kWidth, width);
    ASSERT_EQ(kHeight, height);

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    // A negative height makes the bitmap top-down, so its first pixel is the top left one, in the
    // same order as the captured pixels.
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = NULL;
    HDC memory = CreateCompatibleDC(NULL);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    paintGradient(memory);
    // GDI may hold drawing calls back in a batch; they must be done before the bits are read
    // directly.
    GdiFlush();
    const unsigned int* expected = (const unsigned int*)bits;
    int mismatches = 0;
    for (int i = 0; i < kWidth * kHeight; i++) {
        unsigned int p = expected[i];
        // A 32-bit DIB pixel is 0x00RRGGBB, the capture has red lowest. So 0x00fa0a05 becomes
        // 0xff050afa; the unused top byte of the bitmap is ignored.
        unsigned int want = 0xFF000000u | RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        // The counter grows only when the pixels differ, so each mismatch is counted but only the
        // first five are printed.
        if (pixels[i] != want && mismatches++ < 5)
            ADD_FAILURE() << "pixel (" << i % kWidth << ", " << i / kWidth << ") expected " << hex(want)
                          << " got " << hex(pixels[i]);
    }
    EXPECT_EQ(0, mismatches);
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

TEST_F(ScreenshotTest, FailsWithoutTouchingOutputsForNoWindowOrUnwritablePath)
{
    // Size and values no capture would give, to show that a failed call leaves its outputs alone.
    std::vector<unsigned int> pixels(2, 0xb0b0b0b0);
    int width = -7, height = -7;
    EXPECT_FALSE(hostCaptureWindowPixels(NULL, &pixels, &width, &height));
    EXPECT_EQ(2u, pixels.size());
    EXPECT_EQ(-7, width);
    EXPECT_EQ(-7, height);
    EXPECT_FALSE(hostSaveWindowScreenshot(NULL, pngPath));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(pngPath)) << "no file for a failed capture";

    // With a good window, the missing folder in the path is the only reason left to fail.
    window = createTestWindow(true);
    ASSERT_TRUE(window != NULL);
    char missing[MAX_PATH];
    snprintf(missing, sizeof missing, "%s\\no such folder\\window.png", folder);
    EXPECT_FALSE(hostSaveWindowScreenshot(window, missing));
}
