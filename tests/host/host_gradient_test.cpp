#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include "host/host_api.h"

namespace {

const uint32_t kPoison = 0xb0b0b0b0;

const int kHorizontal = 0, kVertical = 1, kDiagonal = 2, kCrossDiagonal = 3, kPipeCross = 4,
          kElliptic = 5, kRectangle = 6, kPyramid = 7, kSolid = 8;
const int kFlat = 0, kRaised = 1, kSunken = 2;
const int kBevel1 = 1, kBevel2 = 2;

/* A 32-bpp memory bitmap to paint into and read back, poisoned first. */
struct PixelSurface {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
    uint32_t* bits;
    int width, height;
};

PixelSurface makeSurface(int width, int height)
{
    PixelSurface surface = {};
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = NULL;
    surface.dc = CreateCompatibleDC(NULL);
    surface.bitmap = CreateDIBSection(surface.dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    surface.previous = SelectObject(surface.dc, surface.bitmap);
    surface.bits = (uint32_t*)bits;
    surface.width = width;
    surface.height = height;
    for (int i = 0; i < width * height; i++)
        surface.bits[i] = kPoison;
    return surface;
}

void freeSurface(PixelSurface& surface)
{
    SelectObject(surface.dc, surface.previous);
    DeleteObject(surface.bitmap);
    DeleteDC(surface.dc);
}

/* The pixel at (x, y) as a COLORREF, or kPoison when nothing was painted there. */
uint32_t pixelAt(const PixelSurface& surface, int x, int y)
{
    GdiFlush();
    uint32_t p = surface.bits[y * surface.width + x];
    if (p == kPoison)
        return kPoison;
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

/* Everything but the rectangle and the texture fixed to "no extras". */
struct Paint {
    int texture;
    COLORREF color, colorTo;
    bool interlaced;
    int bevelStyle, bevelPosition, bevelWidth;
    COLORREF borderColor;
    int borderWidth;
};

Paint plain(int texture, COLORREF color, COLORREF colorTo)
{
    Paint paint = {texture, color, colorTo, false, kFlat, kBevel1, 1, RGB(0, 0, 0), 0};
    return paint;
}

void paintInto(PixelSurface& surface, RECT rect, const Paint& p)
{
    MakeGradient(surface.dc, rect, p.texture, p.color, p.colorTo, p.interlaced, p.bevelStyle,
                 p.bevelPosition, p.bevelWidth, p.borderColor, p.borderWidth);
}

bool channelsWithin(COLORREF a, COLORREF b, int tolerance)
{
    return abs(GetRValue(a) - GetRValue(b)) <= tolerance && abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string hex(uint32_t value)
{
    char text[16];
    snprintf(text, sizeof text, "0x%06x", (unsigned)value);
    return text;
}

}  // namespace

/* From black to 0xc8c8c8 (200) over a 21x11 rectangle at (2, 3): columns 0..20,
 * rows 0..10, centre (10, 5). "Half" is 100, one quarter 50. */
TEST(MakeGradient, TexturesAtCornersEdgesAndCentre)
{
    const COLORREF from = RGB(0, 0, 0), to = RGB(200, 200, 200);
    const COLORREF half = RGB(100, 100, 100);
    struct Probe { int x, y; COLORREF expected; int tolerance; };
    struct Case { int texture; Probe probes[5]; };
    // Probes: top-left, top-right, bottom-left, bottom-right, and one more telling point.
    const Case cases[] = {
        {kHorizontal, {{0, 0, from, 0}, {20, 0, to, 0}, {0, 10, from, 0}, {20, 10, to, 0}, {10, 5, half, 1}}},
        {kVertical, {{0, 0, from, 0}, {20, 0, from, 0}, {0, 10, to, 0}, {20, 10, to, 0}, {10, 5, half, 1}}},
        {kDiagonal, {{0, 0, from, 0}, {20, 0, half, 1}, {0, 10, half, 1}, {20, 10, to, 0}, {10, 5, half, 1}}},
        {kCrossDiagonal, {{0, 0, half, 1}, {20, 0, from, 0}, {0, 10, to, 0}, {20, 10, half, 1}, {10, 5, half, 1}}},
        {kPipeCross, {{0, 0, from, 0}, {20, 0, from, 0}, {0, 10, from, 0}, {20, 10, from, 0}, {0, 5, to, 0}}},
        {kElliptic, {{0, 0, from, 0}, {20, 0, from, 0}, {0, 10, from, 0}, {20, 10, from, 0}, {10, 5, to, 0}}},
        {kRectangle, {{0, 0, from, 0}, {20, 0, from, 0}, {0, 10, from, 0}, {20, 10, from, 0}, {10, 5, to, 0}}},
        {kPyramid, {{0, 0, from, 0}, {20, 0, from, 0}, {0, 10, from, 0}, {20, 10, from, 0}, {10, 5, to, 0}}},
        {kSolid, {{0, 0, from, 0}, {20, 0, from, 0}, {0, 10, from, 0}, {20, 10, from, 0}, {10, 5, from, 0}}},
        {255, {{0, 0, from, 0}, {20, 0, from, 0}, {0, 10, from, 0}, {20, 10, from, 0}, {10, 5, from, 0}}},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        PixelSurface surface = makeSurface(30, 20);
        paintInto(surface, RECT{2, 3, 23, 14}, plain(cases[i].texture, from, to));
        for (int k = 0; k < 5; k++) {
            const Probe& probe = cases[i].probes[k];
            COLORREF actual = pixelAt(surface, 2 + probe.x, 3 + probe.y);
            EXPECT_TRUE(channelsWithin(probe.expected, actual, probe.tolerance))
                << "case " << i << " texture " << cases[i].texture << " probe " << k << " (" << probe.x
                << ", " << probe.y << ") expected " << hex(probe.expected) << " got " << hex(actual);
        }
        EXPECT_EQ(kPoison, pixelAt(surface, 1, 3)) << "case " << i << ": painted left of the rectangle";
        EXPECT_EQ(kPoison, pixelAt(surface, 23, 13)) << "case " << i << ": painted right of the rectangle";
        EXPECT_EQ(kPoison, pixelAt(surface, 2, 14)) << "case " << i << ": painted below the rectangle";
        freeSurface(surface);
    }
}
