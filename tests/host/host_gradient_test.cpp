/*
 * Paints with MakeGradient() into memory bitmaps and compares the pixels with colours worked out
 * here or with a second paint. A Paint usually starts as plain(), a test switches on the extras it
 * is about, paintInto() makes the call, and pixelAt() reads the result as a COLORREF, or as
 * kPoison where nothing was painted. Where the reference is the same paint without its extras, it
 * has to be painted before those are set. Colours come in two byte orders: COLORREF in the
 * painter's arguments and 0x00RRGGBB in the bitmaps.
 */
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <functional>
#include <string>
#include <vector>

#include "host/host_api.h"
#include "host_screenshot.h"

namespace {

// A COLORREF made by RGB() has a zero top byte, so no painted colour returned by pixelAt() can be
// taken for this value.
const uint32_t kPoison = 0xb0b0b0b0;

// The textures run from 0 to kSolid without a gap, which lets tests loop over them with texture <=
// kSolid.
const int kHorizontal = 0, kVertical = 1, kDiagonal = 2, kCrossDiagonal = 3, kPipeCross = 4,
          kElliptic = 5, kRectangle = 6, kPyramid = 7, kSolid = 8;
const int kFlat = 0, kRaised = 1, kSunken = 2;
const int kBevel1 = 1, kBevel2 = 2;

/* A 32-bpp memory bitmap to paint into and read back, poisoned first. */
struct PixelSurface {
    // previous is the bitmap the DC came with, kept for freeSurface(). bits points into the DIB
    // section and goes away with bitmap, so it must not be freed on its own or used afterwards.
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
    uint32_t* bits;
    int width, height;
};

// The surface is returned by value and its copies share the same handles, so freeSurface() is
// called once for each makeSurface().
PixelSurface makeSurface(int width, int height)
{
    PixelSurface surface = {};
    BITMAPINFO info = hostTopDownDibInfo(width, height);
    void* bits = NULL;
    surface.dc = CreateCompatibleDC(NULL);
    surface.bitmap = CreateDIBSection(surface.dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    surface.previous = SelectObject(surface.dc, surface.bitmap);
    surface.bits = (uint32_t*)bits;
    surface.width = width;
    surface.height = height;
    // At 32 bits a pixel the rows have no padding, so width * height values cover the whole bitmap
    // and (x, y) sits at y * width + x.
    for (int i = 0; i < width * height; i++)
        surface.bits[i] = kPoison;
    return surface;
}

void freeSurface(PixelSurface& surface)
{
    // A bitmap must not be deleted while it is selected into a DC, so the original one goes back
    // first.
    SelectObject(surface.dc, surface.previous);
    DeleteObject(surface.bitmap);
    DeleteDC(surface.dc);
}

/* The pixel at (x, y) as a COLORREF, or kPoison when nothing was painted there. */
uint32_t pixelAt(const PixelSurface& surface, int x, int y)
{
    // GDI may still hold drawing calls in a batch; reading the bits directly needs them carried
    // out first.
    GdiFlush();
    uint32_t p = surface.bits[y * surface.width + x];
    if (p == kPoison)
        return kPoison;
    // Red sits in bits 16 to 23 of the DIB pixel but in the low byte of a COLORREF: 0x00FF0000
    // comes back as 0x000000FF.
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

// Flat, not interlaced and with border width 0, so the bevel position, the bevel width and the
// border colour given here have no effect until a test sets the style or the border width.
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

// The channel macros give bytes that are promoted to int, so a difference may be negative before
// abs(). The limit is inclusive and holds for each channel on its own.
bool channelsWithin(COLORREF a, COLORREF b, int tolerance)
{
    return abs(GetRValue(a) - GetRValue(b)) <= tolerance && abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Tests compare these strings rather than the numbers so that failures are readable. A COLORREF
// prints with blue first, so pure red is 0x0000ff; kPoison needs eight digits and shows as
// 0xb0b0b0b0.
std::string hex(uint32_t value)
{
    char text[16];
    snprintf(text, sizeof text, "0x%06x", (unsigned)value);
    return text;
}

/* The pixels of area, seen through shown(x, y), are those of expected(x, y):
 * a failure names each of the first three that are not, and one the count. */
void expectSamePixels(const RECT& area, const std::function<uint32_t(int, int)>& shown,
                      const std::function<uint32_t(int, int)>& expected, const std::string& name)
{
    // The && reaches the increment at each differing pixel, so the limit of 3 cuts the messages
    // and not the count.
    int mismatches = 0;
    for (int y = area.top; y < area.bottom; y++)
        for (int x = area.left; x < area.right; x++)
            if (shown(x, y) != expected(x, y) && mismatches++ < 3)
                ADD_FAILURE() << name << " (" << x << ", " << y << "): " << hex(shown(x, y)) << ", not "
                              << hex(expected(x, y));
    EXPECT_EQ(0, mismatches) << name;
}

/* A COLORREF as a DIB pixel, 0x00RRGGBB. */
uint32_t colorToDib(COLORREF color)
{
    // Undoes the swap that pixelAt() makes, for comparing with pixels that were read back raw.
    return ((uint32_t)GetRValue(color) << 16) | ((uint32_t)GetGValue(color) << 8) | GetBValue(color);
}

/* The colour a fraction t of the way from `from` to `to`, rounded. */
COLORREF mixColour(COLORREF from, COLORREF to, double t)
{
    // Adding 0.5 before the cast rounds to nearest, because the sum is not negative for t from 0
    // to 1. A channel going from 250 to 0 at t = 0.25 gives 187.5 + 0.5 = 188.
    int r = (int)(GetRValue(from) + (GetRValue(to) - GetRValue(from)) * t + 0.5);
    int g = (int)(GetGValue(from) + (GetGValue(to) - GetGValue(from)) * t + 0.5);
    int b = (int)(GetBValue(from) + (GetBValue(to) - GetBValue(from)) * t + 0.5);
    return RGB(r, g, b);
}

// Half as bright again in whole numbers, held at 255: 101 gives 303 / 2 = 151, and 200 gives 300,
// cut to 255. Without the limit RGB() would keep just the low byte, 44.
COLORREF lighter(COLORREF c)
{
    int r = GetRValue(c) * 3 / 2, g = GetGValue(c) * 3 / 2, b = GetBValue(c) * 3 / 2;
    return RGB(r > 255 ? 255 : r, g > 255 ? 255 : g, b > 255 ? 255 : b);
}

// Three quarters, rounded down, with the multiplication first: 3 gives 9 / 4 = 2, where dividing
// first would give 0.
COLORREF darker(COLORREF c)
{
    return RGB(GetRValue(c) * 3 / 4, GetGValue(c) * 3 / 4, GetBValue(c) * 3 / 4);
}

/* Compares the rectangle at (left, top) with a picture, one character per
 * pixel: '.' the reference pixel (the same paint without bevel, interlace or
 * border), 'L' and 'D' that pixel lighter and darker, 'B' the border colour,
 * '-' untouched. */
void expectPicture(const PixelSurface& painted, const PixelSurface& reference, int left, int top,
                   const char* const* rows, int rowCount, COLORREF border, const std::string& name)
{
    // The string's end sets the width of a row, while the number of rows has to be passed in.
    for (int y = 0; y < rowCount; y++)
        for (int x = 0; rows[y][x] != '\0'; x++) {
            // Under a border the reference is unpainted and base is kPoison; 'B' replaces it, so a
            // shade must not be asked for there.
            COLORREF base = pixelAt(reference, left + x, top + y);
            COLORREF expected = base;
            // '.' has no case of its own and keeps the reference pixel.
            switch (rows[y][x]) {
            case 'L': expected = lighter(base); break;
            case 'D': expected = darker(base); break;
            case 'B': expected = border; break;
            case '-': expected = kPoison; break;
            }
            COLORREF actual = pixelAt(painted, left + x, top + y);
            EXPECT_EQ(hex(expected), hex(actual))
                << name << " pixel (" << x << ", " << y << ") '" << rows[y][x] << "'";
        }
}

}  // namespace

/* From (10, 100, 250) to (250, 20, 0), so that channels rise and fall and a
 * swapped channel shows, over a 21x11 rectangle at (2, 3): columns 0..20,
 * rows 0..10, centre (10, 5). Probes give the expected fraction of the way to
 * colorTo; 0 and 1 must be exact, the rest within 1. */
TEST(MakeGradient, TexturesAtCornersEdgeMiddlesAndCentre)
{
    const COLORREF from = RGB(10, 100, 250), to = RGB(250, 20, 0);
    const double e = 1 - 0.70710678;  // Elliptic at an edge middle: from weighs sqrt(1/2)
    // Coordinates are relative to the rectangle, and the probes follow the order of the column
    // heads over the cases.
    struct Probe { int x, y; };
    const Probe probes[] = {{0, 0}, {20, 0}, {0, 10}, {20, 10}, {10, 0}, {0, 5}, {10, 5}, {20, 5}};
    // The edge middles tell the textures apart. With dx and dy as distances from the centre, 1 at
    // an edge, the weight of from fits min(dx, dy) for kPipeCross, max(dx, dy) for kRectangle and
    // (dx + dy) / 2 for kPyramid: at the top middle, where dx = 0 and dy = 1, t is 1, 0 and 0.5.
    // The diagonals average the two axes, so the right middle on kDiagonal is (1 + 0.5) / 2 =
    // 0.75. The numbers 255 and -3 name no texture and paint like kSolid.
    struct Case { int texture; double t[8]; };
    //                  top-left top-right bottom-left bottom-right top-middle left-middle centre right-middle
    const Case cases[] = {
        {kHorizontal,    {0, 1, 0, 1, 0.5, 0, 0.5, 1}},
        {kVertical,      {0, 0, 1, 1, 0, 0.5, 0.5, 0.5}},
        {kDiagonal,      {0, 0.5, 0.5, 1, 0.25, 0.25, 0.5, 0.75}},
        {kCrossDiagonal, {0.5, 0, 1, 0.5, 0.25, 0.75, 0.5, 0.25}},
        {kPipeCross,     {0, 0, 0, 0, 1, 1, 1, 1}},
        {kElliptic,      {0, 0, 0, 0, e, e, 1, e}},
        {kRectangle,     {0, 0, 0, 0, 0, 0, 1, 0}},
        {kPyramid,       {0, 0, 0, 0, 0.5, 0.5, 1, 0.5}},
        {kSolid,         {0, 0, 0, 0, 0, 0, 0, 0}},
        {255,            {0, 0, 0, 0, 0, 0, 0, 0}},
        {-3,             {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        PixelSurface surface = makeSurface(30, 20);
        paintInto(surface, RECT{2, 3, 23, 14}, plain(cases[i].texture, from, to));
        for (size_t k = 0; k < sizeof probes / sizeof probes[0]; k++) {
            double t = cases[i].t[k];
            COLORREF expected = mixColour(from, to, t);
            COLORREF actual = pixelAt(surface, 2 + probes[k].x, 3 + probes[k].y);
            EXPECT_TRUE(channelsWithin(expected, actual, (t == 0 || t == 1) ? 0 : 1))
                << "case " << i << " texture " << cases[i].texture << " probe " << k << " (" << probes[k].x
                << ", " << probes[k].y << ") expected " << hex(expected) << " got " << hex(actual);
        }
        // Right and bottom are exclusive: columns 2 to 22 and rows 3 to 13 are painted, so x = 23
        // and y = 14 are the first ones outside.
        EXPECT_EQ(kPoison, pixelAt(surface, 1, 3)) << "case " << i << ": painted left of the rectangle";
        EXPECT_EQ(kPoison, pixelAt(surface, 23, 13)) << "case " << i << ": painted right of the rectangle";
        EXPECT_EQ(kPoison, pixelAt(surface, 2, 14)) << "case " << i << ": painted below the rectangle";
        EXPECT_EQ(kPoison, pixelAt(surface, 22, 2)) << "case " << i << ": painted above the rectangle";
        freeSurface(surface);
    }
}

/* Every column (row) i of n against from + (to - from) * i / (n - 1). */
TEST(MakeGradient, LinearGradientsHitTheEndsExactlyAndTheMiddleWithinOne)
{
    // Red falls over the full range, green rises over nearly all of it and blue moves by a single
    // step, so steep and almost level channels are both covered.
    const COLORREF from = RGB(255, 3, 128), to = RGB(0, 254, 129);
    struct Case { int texture; int length; };
    const Case cases[] = {
        {kHorizontal, 1}, {kHorizontal, 2}, {kHorizontal, 3}, {kHorizontal, 7}, {kHorizontal, 256},
        {kHorizontal, 1001}, {kVertical, 1}, {kVertical, 2}, {kVertical, 5}, {kVertical, 300},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        bool horizontal = cases[i].texture == kHorizontal;
        int n = cases[i].length;
        // Two pixels across the gradient, to show that its colour does not change in that
        // direction.
        PixelSurface surface = horizontal ? makeSurface(n, 2) : makeSurface(2, n);
        paintInto(surface, horizontal ? RECT{0, 0, n, 2} : RECT{0, 0, 2, n}, plain(cases[i].texture, from, to));
        for (int k = 0; k < n; k++) {
            // A length of 1 would divide by n - 1 = 0 and takes the start colour instead. For n =
            // 3 the middle pixel has t = 0.5, so red is 127.5, rounded to 128.
            double t = n == 1 ? 0 : (double)k / (n - 1);
            COLORREF expected = mixColour(from, to, t);
            for (int across = 0; across < 2; across++) {
                COLORREF actual = horizontal ? pixelAt(surface, k, across) : pixelAt(surface, across, k);
                bool end = k == 0 || k == n - 1;
                EXPECT_TRUE(channelsWithin(expected, actual, end ? 0 : 1))
                    << "case " << i << " n " << n << " pixel " << k << " expected " << hex(expected) << " got "
                    << hex(actual);
            }
        }
        freeSurface(surface);
    }
}

/* Rings on a 7x6 rectangle (with a one-pixel border where the case says so),
 * on a solid colour and on two gradients; the picture is the whole rectangle. */
TEST(MakeGradient, BevelRingsInBothPositionsAndStyles)
{
    // In a raised ring the right column and the bottom row own the corners they share with the
    // light sides, so the top left corner alone is light. A sunken ring swaps the two shades and
    // keeps the layout.
    const char* const raised1[] = {"LLLLLLD", "L.....D", "L.....D", "L.....D", "L.....D", "DDDDDDD"};
    const char* const sunken1[] = {"DDDDDDL", "D.....L", "D.....L", "D.....L", "D.....L", "LLLLLLL"};
    const char* const raised2[] = {".......", ".LLLLD.", ".L...D.", ".L...D.", ".DDDDD.", "......."};
    const char* const sunken2[] = {".......", ".DDDDL.", ".D...L.", ".D...L.", ".LLLLL.", "......."};
    // kBevel2 moves the ring inwards by its width, at least 1: on 7x6, width 2 leaves 3x2 pixels,
    // and width 3 leaves 1x0, so nothing is drawn. The inset counts from the inside of the border,
    // which is why a border of 1 with width 1 puts the ring where width 2 alone does.
    const char* const raised2wide[] = {".......", ".......", "..LLD..", "..DDD..", ".......", "......."};
    const char* const raisedBorder1[] = {"BBBBBBB", "BLLLLDB", "BL...DB", "BL...DB", "BDDDDDB", "BBBBBBB"};
    const char* const sunkenBorder2[] = {"BBBBBBB", "B.....B", "B.DDL.B", "B.LLL.B", "B.....B", "BBBBBBB"};
    const char* const flat[] = {".......", ".......", ".......", ".......", ".......", "......."};
    const char* const outsideRange[] = {".......", ".......", ".......", ".......", ".......", "......."};
    struct Case {
        int style, position, width, border;
        const char* const* picture;
        const char* name;
    };
    const Case cases[] = {
        {kRaised, kBevel1, 1, 0, raised1, "raised bevel1"},
        {kSunken, kBevel1, 1, 0, sunken1, "sunken bevel1"},
        {kRaised, kBevel1, 5, 0, raised1, "bevel1 ignores the width"},
        {kRaised, kBevel2, 1, 0, raised2, "raised bevel2"},
        {kSunken, kBevel2, 1, 0, sunken2, "sunken bevel2"},
        {kRaised, kBevel2, 0, 0, raised2, "bevel2 width 0 insets 1"},
        {kRaised, kBevel2, -4, 0, raised2, "bevel2 negative width insets 1"},
        {kRaised, kBevel2, 2, 0, raised2wide, "bevel2 width 2"},
        {kRaised, kBevel2, 3, 0, flat, "bevel2 ring inside out: none"},
        {kRaised, kBevel2, 1000, 0, flat, "bevel2 ring far larger than the rectangle"},
        {kRaised, kBevel1, 1, 1, raisedBorder1, "bevel1 inside the border"},
        {kSunken, kBevel2, 1, 1, sunkenBorder2, "bevel2 inside the border"},
        {kFlat, kBevel1, 1, 0, flat, "flat"},
        {7, kBevel1, 1, 0, outsideRange, "unknown style is flat"},
    };
    // The shades are relative to the pixel underneath, so the two gradients show whether each ring
    // pixel is shaded from its own colour. kSolid does not use colorTo, hence the 0.
    struct Ground { int texture; COLORREF color, colorTo; };
    const Ground grounds[] = {
        {kSolid, RGB(100, 200, 40), 0},
        {kHorizontal, RGB(0, 250, 90), RGB(240, 10, 180)},
        {kElliptic, RGB(255, 255, 255), RGB(40, 80, 120)},
    };
    const COLORREF border = RGB(1, 2, 3);
    for (size_t g = 0; g < sizeof grounds / sizeof grounds[0]; g++)
        for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
            const Case& c = cases[i];
            Paint paint = plain(grounds[g].texture, grounds[g].color, grounds[g].colorTo);
            PixelSurface reference = makeSurface(9, 8);
            // Painted while paint is still plain, into the rectangle without its border. The
            // gradient runs over that inner part, so these pixels match the ones inside the frame
            // of the bordered paint.
            paintInto(reference, RECT{1 + c.border, 1 + c.border, 8 - c.border, 7 - c.border}, paint);
            paint.borderWidth = c.border;
            paint.borderColor = border;
            paint.bevelStyle = c.style;
            paint.bevelPosition = c.position;
            paint.bevelWidth = c.width;
            PixelSurface painted = makeSurface(9, 8);
            paintInto(painted, RECT{1, 1, 8, 7}, paint);
            expectPicture(painted, reference, 1, 1, c.picture, 6, border,
                          "ground " + std::to_string(g) + " case " + std::to_string(i) + " " + c.name);
            freeSurface(painted);
            freeSurface(reference);
        }
}

TEST(MakeGradient, BevelLightensByHalfUpToWhiteAndDarkensByAQuarter)
{
    // 100 gives 150 lighter and 75 darker, and 200 stops at 255 on the way up. A channel of 1
    // stays 1 when lightened (3 / 2) and falls to 0 when darkened (3 / 4), which pins the rounding
    // down.
    struct Case { COLORREF color; int style; COLORREF topLeft, bottomRight; };
    const Case cases[] = {
        {RGB(100, 200, 40), kRaised, RGB(150, 255, 60), RGB(75, 150, 30)},
        {RGB(100, 200, 40), kSunken, RGB(75, 150, 30), RGB(150, 255, 60)},
        {RGB(255, 1, 0), kRaised, RGB(255, 1, 0), RGB(191, 0, 0)},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        PixelSurface surface = makeSurface(4, 4);
        Paint paint = plain(kSolid, cases[i].color, 0);
        paint.bevelStyle = cases[i].style;
        paintInto(surface, RECT{0, 0, 4, 4}, paint);
        EXPECT_EQ(hex(cases[i].topLeft), hex(pixelAt(surface, 0, 0))) << "case " << i;
        EXPECT_EQ(hex(cases[i].topLeft), hex(pixelAt(surface, 0, 2))) << "case " << i;
        EXPECT_EQ(hex(cases[i].bottomRight), hex(pixelAt(surface, 3, 3))) << "case " << i;
        // The top right corner belongs to the right column and so takes the bottom-right shade.
        EXPECT_EQ(hex(cases[i].bottomRight), hex(pixelAt(surface, 3, 0))) << "case " << i;
        // Just inside the one-pixel ring, where the plain colour must be left alone.
        EXPECT_EQ(hex(cases[i].color), hex(pixelAt(surface, 1, 1))) << "case " << i;
        freeSurface(surface);
    }
}

/* Degenerate rings: a single row, a single column, a single pixel. */
TEST(MakeGradient, OneRowAndOneColumnRingsShadeEachPixelOnce)
{
    // Opposite sides of such a ring share pixels, and the bottom and right shade wins. Shading
    // twice would show: a channel of 120 goes to 90 when darkened once, but to 180 and then 135
    // when lightened first.
    const char* const row[] = {"DDDD"};
    const char* const column[] = {"D", "D", "D"};
    const char* const pixel[] = {"D"};
    const char* const sunkenRow[] = {"LLLL"};
    // Width 2 takes two pixels off each side of 5x5 and leaves a ring of one pixel in the middle.
    const char* const centre[] = {".....", ".....", "..D..", ".....", "....."};
    struct Case { int width, height, style, position, bevelWidth; const char* const* picture; };
    const Case cases[] = {
        {4, 1, kRaised, kBevel1, 1, row},      {1, 3, kRaised, kBevel1, 1, column},
        {1, 1, kRaised, kBevel1, 1, pixel},    {4, 1, kSunken, kBevel1, 1, sunkenRow},
        {5, 5, kRaised, kBevel2, 2, centre},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const Case& c = cases[i];
        RECT rect = {2, 2, 2 + c.width, 2 + c.height};
        Paint paint = plain(kSolid, RGB(120, 60, 200), 0);
        PixelSurface reference = makeSurface(10, 10);
        paintInto(reference, rect, paint);
        paint.bevelStyle = c.style;
        paint.bevelPosition = c.position;
        paint.bevelWidth = c.bevelWidth;
        PixelSurface painted = makeSurface(10, 10);
        paintInto(painted, rect, paint);
        // None of these pictures has a 'B', so the border colour of 0 is not looked at.
        expectPicture(painted, reference, 2, 2, c.picture, c.height, 0, "case " + std::to_string(i));
        freeSurface(painted);
        freeSurface(reference);
    }
}

TEST(MakeGradient, BorderFramesTheTextureAndFillsWhenWide)
{
    // The gradient has no red and the border has 200, so the border colour cannot turn up inside
    // by chance.
    const COLORREF border = RGB(200, 10, 20), from = RGB(0, 0, 0), to = RGB(0, 0, 240);
    // Width 3 leaves 4x2 pixels, from (6, 5) up to but not including (10, 7). Width 4 takes 2 * 4
    // = 8, the whole height, so the frame fills the rectangle although 2 columns would remain. A
    // negative width counts as 0. The all-zero inner rectangle contains no point, so inInner is
    // false throughout.
    struct Case { int borderWidth; int innerLeft, innerTop, innerRight, innerBottom; };
    // Rectangle (3, 2, 13, 10): 10 x 8. An empty inner rectangle means all border.
    const Case cases[] = {
        {0, 3, 2, 13, 10}, {-5, 3, 2, 13, 10}, {1, 4, 3, 12, 9}, {3, 6, 5, 10, 7},
        {4, 0, 0, 0, 0},   {5, 0, 0, 0, 0},    {1000000, 0, 0, 0, 0},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const Case& c = cases[i];
        PixelSurface surface = makeSurface(16, 12);
        Paint paint = plain(kHorizontal, from, to);
        paint.borderColor = border;
        paint.borderWidth = c.borderWidth;
        paintInto(surface, RECT{3, 2, 13, 10}, paint);
        for (int y = 0; y < 12; y++)
            for (int x = 0; x < 16; x++) {
                bool inRect = x >= 3 && x < 13 && y >= 2 && y < 10;
                bool inInner = x >= c.innerLeft && x < c.innerRight && y >= c.innerTop && y < c.innerBottom;
                COLORREF actual = pixelAt(surface, x, y);
                // The first and last inner columns have to be exactly from and to, which shows
                // that the gradient spans the inner rectangle and does not start under the border.
                if (!inRect)
                    EXPECT_EQ(kPoison, actual) << "case " << i << " (" << x << ", " << y << ")";
                else if (!inInner)
                    EXPECT_EQ(hex(border), hex(actual)) << "case " << i << " (" << x << ", " << y << ")";
                else if (x == c.innerLeft)
                    EXPECT_EQ(hex(from), hex(actual)) << "case " << i << " (" << x << ", " << y << ")";
                else if (x == c.innerRight - 1)
                    EXPECT_EQ(hex(to), hex(actual)) << "case " << i << " (" << x << ", " << y << ")";
                else
                    EXPECT_NE(hex(border), hex(actual)) << "case " << i << " (" << x << ", " << y << ")";
            }
        freeSurface(surface);
    }
}

/* Rows 1, 3, 5 of the inner rectangle at 3/4, the border untouched; the bevel
 * shades the interlaced pixel. */
TEST(MakeGradient, InterlacedDarkensOddInnerRowsUnderTheBevel)
{
    const COLORREF c = RGB(200, 101, 3), border = RGB(9, 9, 9);
    // c at three quarters, rounded down: 600 / 4 = 150, 303 / 4 = 75 and 9 / 4 = 2.
    const COLORREF dim = RGB(150, 75, 2);
    // Dimming comes before the bevel, and the limit at 255 makes that order visible: red 200 dims
    // to 150 and lightens to 225, while the other way round it would stop at 255 and end at 191.
    // In row 7 both steps darken: 200, 150, 112. With a border the count starts at the first inner
    // row, so y = 2 is the first dimmed one.
    struct Case { int borderWidth, bevelStyle; int y; COLORREF left, middle, right; };
    // Rectangle (0, 0, 6, 8); with border 1 the inner rows are 1..6, counted 0..5.
    const Case cases[] = {
        {0, kFlat, 0, c, c, c},
        {0, kFlat, 1, dim, dim, dim},
        {0, kFlat, 2, c, c, c},
        {0, kFlat, 7, dim, dim, dim},
        {1, kFlat, 0, border, border, border},
        {1, kFlat, 1, border, c, border},
        {1, kFlat, 2, border, dim, border},
        {1, kFlat, 3, border, c, border},
        {1, kFlat, 6, border, dim, border},
        {1, kFlat, 7, border, border, border},
        {0, kRaised, 0, lighter(c), lighter(c), darker(c)},
        {0, kRaised, 1, lighter(dim), dim, darker(dim)},
        {0, kRaised, 7, darker(dim), darker(dim), darker(dim)},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        PixelSurface surface = makeSurface(6, 8);
        Paint paint = plain(kSolid, c, 0);
        paint.interlaced = true;
        paint.borderWidth = cases[i].borderWidth;
        paint.borderColor = border;
        paint.bevelStyle = cases[i].bevelStyle;
        paintInto(surface, RECT{0, 0, 6, 8}, paint);
        // Of the six columns, 0 and 5 are the edges that the border or the ring takes, and 2
        // stands for the inside.
        EXPECT_EQ(hex(cases[i].left), hex(pixelAt(surface, 0, cases[i].y))) << "case " << i;
        EXPECT_EQ(hex(cases[i].middle), hex(pixelAt(surface, 2, cases[i].y))) << "case " << i;
        EXPECT_EQ(hex(cases[i].right), hex(pixelAt(surface, 5, cases[i].y))) << "case " << i;
        freeSurface(surface);
    }
}

TEST(MakeGradient, InterlacedGradientDimsOddRowsOfTheSameGradient)
{
    for (int texture = 0; texture <= kSolid; texture++) {
        Paint paint = plain(texture, RGB(250, 0, 60), RGB(10, 255, 200));
        PixelSurface reference = makeSurface(9, 7);
        paintInto(reference, RECT{0, 0, 9, 7}, paint);
        paint.interlaced = true;
        PixelSurface painted = makeSurface(9, 7);
        paintInto(painted, RECT{0, 0, 9, 7}, paint);
        for (int y = 0; y < 7; y++)
            for (int x = 0; x < 9; x++) {
                COLORREF base = pixelAt(reference, x, y);
                // With no border the inner rows are the bitmap's rows, so y % 2 picks the dimmed
                // ones. There is no tolerance: dimming has to start from the rounded channel that
                // the reference shows.
                EXPECT_EQ(hex(y % 2 ? darker(base) : base), hex(pixelAt(painted, x, y)))
                    << "texture " << texture << " (" << x << ", " << y << ")";
            }
        freeSurface(painted);
        freeSurface(reference);
    }
}

TEST(MakeGradient, EmptyAndInvertedRectanglesPaintNothing)
{
    // Zero width, zero height, each axis inverted, both inverted, and an inverted one far to the
    // left. The last is a proper rectangle, but none of its pixels falls on the 16x16 bitmap.
    const RECT cases[] = {
        {5, 5, 5, 10}, {5, 5, 10, 5}, {10, 5, 5, 10}, {5, 10, 10, 5}, {10, 10, 5, 5},
        {-100000, 3, -200000, 9}, {20, 20, 30, 30},  // the last lies wholly outside the bitmap
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        PixelSurface surface = makeSurface(16, 16);
        Paint paint = plain(kDiagonal, RGB(1, 2, 3), RGB(200, 100, 50));
        // Border, bevel and dimming are all on, so that none of them draws by itself when there is
        // no rectangle to fill.
        paint.borderWidth = 2;
        paint.bevelStyle = kRaised;
        paint.interlaced = true;
        paintInto(surface, cases[i], paint);
        int touched = 0;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                touched += pixelAt(surface, x, y) != kPoison;
        EXPECT_EQ(0, touched) << "case " << i;
        freeSurface(surface);
    }
    MakeGradient(NULL, RECT{0, 0, 10, 10}, kSolid, 0, 0, false, 0, 1, 1, 0, 0);  // no DC: no crash
}

/* 1x1 is "from" whatever the texture; a one-pixel-wide side counts as an edge. */
TEST(MakeGradient, OnePixelSizes)
{
    const COLORREF from = RGB(30, 60, 90), to = RGB(230, 160, 10);
    // For the linear textures a side of one pixel is position 0: kHorizontal on 1x5 stays at from
    // down to row 4. For the textures measured from the centre it is an edge: kPyramid in the
    // middle row of 1x5 has dx = 1 and dy = 0, so t = 1 - 0.5 = 0.5, and kRectangle gives t = 0.
    struct Case { int texture, width, height; int x, y; double t; };
    const Case cases[] = {
        {kHorizontal, 1, 1, 0, 0, 0}, {kVertical, 1, 1, 0, 0, 0},    {kDiagonal, 1, 1, 0, 0, 0},
        {kCrossDiagonal, 1, 1, 0, 0, 0}, {kPipeCross, 1, 1, 0, 0, 0}, {kElliptic, 1, 1, 0, 0, 0},
        {kRectangle, 1, 1, 0, 0, 0},  {kPyramid, 1, 1, 0, 0, 0},     {kSolid, 1, 1, 0, 0, 0},
        {kVertical, 1, 5, 0, 0, 0},   {kVertical, 1, 5, 0, 4, 1},     {kVertical, 1, 5, 0, 2, 0.5},
        {kHorizontal, 1, 5, 0, 4, 0}, {kHorizontal, 5, 1, 4, 0, 1},   {kVertical, 5, 1, 4, 0, 0},
        {kDiagonal, 1, 5, 0, 4, 0.5}, {kCrossDiagonal, 5, 1, 0, 0, 0.5},
        {kRectangle, 1, 5, 0, 2, 0},  {kPipeCross, 1, 5, 0, 2, 1},    {kPipeCross, 1, 5, 0, 0, 0},
        {kPyramid, 1, 5, 0, 2, 0.5},  {kRectangle, 2, 2, 1, 1, 0},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const Case& c = cases[i];
        PixelSurface surface = makeSurface(8, 8);
        paintInto(surface, RECT{1, 1, 1 + c.width, 1 + c.height}, plain(c.texture, from, to));
        COLORREF expected = mixColour(from, to, c.t);
        COLORREF actual = pixelAt(surface, 1 + c.x, 1 + c.y);
        EXPECT_TRUE(channelsWithin(expected, actual, (c.t == 0 || c.t == 1) ? 0 : 1))
            << "case " << i << " expected " << hex(expected) << " got " << hex(actual);
        // The next pixels to the right and below must keep their poison, so a one-pixel side may
        // not be widened.
        EXPECT_EQ(kPoison, pixelAt(surface, 1 + c.width, 1)) << "case " << i;
        EXPECT_EQ(kPoison, pixelAt(surface, 1, 1 + c.height)) << "case " << i;
        freeSurface(surface);
    }
}

/* A rectangle hanging over the bitmap's edges shows exactly the pixels of the
 * whole rectangle painted where it fits. */
TEST(MakeGradient, ClippedPaintShowsThePixelsOfTheWholePaint)
{
    for (int texture = 0; texture <= kSolid; texture++) {
        Paint paint = plain(texture, RGB(0, 128, 255), RGB(255, 64, 0));
        // The remainders spread dimming, both bevel styles and both positions over the nine
        // textures without a loop for each combination.
        paint.interlaced = texture % 2 == 0;
        paint.bevelStyle = texture % 3 == 0 ? kSunken : kRaised;
        paint.bevelPosition = texture % 2 ? kBevel2 : kBevel1;
        paint.bevelWidth = 3;
        paint.borderWidth = 2;
        paint.borderColor = RGB(7, 8, 9);
        PixelSurface whole = makeSurface(41, 23);
        paintInto(whole, RECT{0, 0, 41, 23}, paint);
        PixelSurface clipped = makeSurface(20, 10);
        // Moved by (-13, -9), so clipped (0, 0) is whole (13, 9), and all four sides lie outside
        // the bitmap. Rows must still count from the rectangle's own top: behind the border of 2
        // the first visible row is inner row 7, an odd one, so an interlaced texture starts
        // dimmed. With kBevel2 the lower side of the ring shows too, at row 22 - 2 - 3 = 17, which
        // is y = 8 here.
        paintInto(clipped, RECT{-13, -9, 28, 14}, paint);
        expectSamePixels(
            RECT{0, 0, 20, 10}, [&](int x, int y) { return pixelAt(clipped, x, y); },
            [&](int x, int y) { return pixelAt(whole, x + 13, y + 9); }, "texture " + std::to_string(texture));
        freeSurface(clipped);
        freeSurface(whole);
    }
}

/* A large paint takes the painter's shortcuts (a colour table by weight,
 * mirrored columns, rows copied from their mirror image above the middle,
 * strips of rows); a paint clipped to a few pixels of it works those pixels
 * out one by one. Both must agree, on either side of the middle column and
 * row and across the strips' edges. A row is copied only from one with the
 * same dimming, which an interlaced paint has when its inner height is odd. */
TEST(MakeGradient, LargePaintsShowThePixelsOfSmallClippedOnes)
{
    struct Variant {
        bool interlaced;
        int height;
    };
    // With the border of 1 the inner heights are 398 and 399. At 399, inner row k mirrors 398 - k,
    // which has the same parity and so the same dimming. At 398 it mirrors 397 - k, of the other
    // parity, so an interlaced row cannot be taken from its mirror image.
    const Variant variants[] = {{true, 400}, {false, 400}, {true, 401}, {false, 401}};
    // Among these, columns 296 to 304 lie on both sides of the middle column 300, and rows 195 to
    // 205 on both sides of the middle row; the others include the top left corner and the lower
    // right end.
    const RECT windows[] = {{0, 0, 9, 7},       {296, 60, 305, 67},   {590, 393, 601, 400},
                            {420, 31, 430, 35}, {296, 195, 305, 206}, {10, 330, 20, 340}};
    for (const Variant& variant : variants) {
        const RECT whole = {0, 0, 601, variant.height};
        for (int texture = 0; texture <= kSolid; texture++) {
            Paint paint = plain(texture, RGB(10, 200, 40), RGB(250, 20, 180));
            paint.interlaced = variant.interlaced;
            paint.bevelStyle = kRaised;
            paint.bevelPosition = kBevel2;
            paint.bevelWidth = 2;
            paint.borderWidth = 1;
            paint.borderColor = RGB(7, 8, 9);
            std::string name = "texture " + std::to_string(texture) + (variant.interlaced ? " interlaced" : "") +
                               " height " + std::to_string(variant.height);
            // Painted once for each texture and variant and then compared with all the windows;
            // the clipped paint is the one repeated.
            PixelSurface large = makeSurface(whole.right, whole.bottom);
            paintInto(large, whole, paint);
            for (size_t w = 0; w < sizeof windows / sizeof windows[0]; w++) {
                const RECT& window = windows[w];
                PixelSurface small = makeSurface(whole.right, whole.bottom);
                // SelectClipRgn() works on a copy of the region, so the region can be deleted at
                // once. The small surface has the full size all the same, which keeps both paints
                // in the same coordinates.
                HRGN clip = CreateRectRgnIndirect(&window);
                SelectClipRgn(small.dc, clip);
                DeleteObject(clip);
                paintInto(small, whole, paint);
                /* Alone, against the large paint. */
                expectSamePixels(
                    window, [&](int x, int y) { return pixelAt(small, x, y); },
                    [&](int x, int y) { return pixelAt(large, x, y); }, name + " window " + std::to_string(w));
                freeSurface(small);
            }
            freeSurface(large);
        }
    }
}

/* Far larger than any bitmap: only the visible part is worked out, and its
 * pixels are those of the whole rectangle. */
TEST(MakeGradient, HugeRectanglesPaintTheVisiblePart)
{
    const COLORREF from = RGB(0, 0, 0), to = RGB(200, 100, 250);
    const COLORREF border = RGB(9, 19, 29);
    // Written as a subtraction because 2147483648 does not fit an int, and the minus would be
    // applied too late.
    const int kMin = -2147483647 - 1, kMax = 2147483647;
    // From kMin to kMax is 4294967295 wide, more than an int holds. A border of kMax on both sides
    // leaves 4294967295 - 2 * 2147483647 = 1 column, at -1, so the probe at 4 is border. With kMax
    // - 10 the inner columns are -11 to 9 around the centre -1, and the probe is 5 of 10 steps
    // out: t = 0.5. In the kPyramid case the ring's inset of 100000 is more than half of the inner
    // 199994, so no ring is drawn.
    struct Case { RECT rect; int texture; int borderWidth, bevelPosition, bevelWidth; double t; };
    const double b = -1;  // the border colour
    const Case cases[] = {
        {{-100000, -100000, 100000, 100000}, kHorizontal, 0, kBevel1, 1, 0.5},
        {{-100000, -100000, 100000, 100000}, kPyramid, 3, kBevel2, 100000, 1},
        {{-100000, -100000, 100000, 100000}, kElliptic, 0, kBevel2, -1, 1},
        {{0, 0, 2000000000, 8}, kHorizontal, 0, kBevel1, 1, 0},
        {{kMin, kMin, kMax, kMax}, kRectangle, kMax, kBevel2, kMax, b},  // inner: the single column -1
        {{kMin, kMin, kMax, kMax}, kRectangle, kMax - 10, kBevel2, kMax, 0.5},  // inner: -11 to 10
        {{kMin, 0, kMax, 8}, kHorizontal, 0, kBevel1, 1, 0.5},
        {{-20, -20, 30, 30}, kRectangle, kMax, kBevel1, 1, b},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const Case& c = cases[i];
        PixelSurface surface = makeSurface(8, 8);
        Paint paint = plain(c.texture, from, to);
        paint.borderWidth = c.borderWidth;
        paint.bevelStyle = kRaised;
        paint.bevelPosition = c.bevelPosition;
        paint.bevelWidth = c.bevelWidth;
        paint.borderColor = border;
        paintInto(surface, c.rect, paint);
        // The marker is copied from b without arithmetic, so comparing doubles with == is exact
        // here, and -1 cannot be a fraction.
        COLORREF expected = c.t == b ? border : mixColour(from, to, c.t);
        COLORREF actual = pixelAt(surface, 4, 4);
        EXPECT_TRUE(channelsWithin(expected, actual, 1))
            << "case " << i << " expected " << hex(expected) << " got " << hex(actual);
        freeSurface(surface);
    }
}

namespace {

/* The kinds of bitmap and DC a caller may paint into. The painter writes
 * straight into a DIB section where it can and hands strips of pixels to any
 * other DC; each must show exactly the pixels of a plain top-down DIB, and
 * none outside the clip. */
enum TargetKind {
    kBottomUpDib,        // rows from the bottom
    kDeviceBitmap,       // CreateCompatibleBitmap of the screen
    kTwoRectangleClip,   // a clip of two rectangles
    kShiftedOrigins,     // viewport and window origins moved
    kTwentyFourBitDib,   // 24 bits a pixel
    kAdvancedMode,       // GM_ADVANCED with an identity transform
};

struct TargetCase {
    TargetKind kind;
    const char* name;
};

// The odd height gives a true middle row: row 15 from the top is also 31 - 1 - 15 = 15 from the
// bottom.
const int kTargetWidth = 40, kTargetHeight = 31;

/* Where the paint's logical point (0, 0) lands on the bitmap. */
const int kShiftX = 7, kShiftY = 5;

HBITMAP makeTargetBitmap(TargetKind kind, HDC dc)
{
    if (kind == kDeviceBitmap) {
        // A new memory DC holds a monochrome bitmap, and a bitmap made compatible with it would be
        // monochrome too, so the screen's DC is borrowed for the call.
        HDC screen = GetDC(NULL);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, kTargetWidth, kTargetHeight);
        ReleaseDC(NULL, screen);
        return bitmap;
    }
    BITMAPINFO info = hostTopDownDibInfo(kTargetWidth, kTargetHeight);
    // A positive height tells GDI that the first row in memory is the bottom one; a top-down
    // bitmap has a negative height.
    if (kind == kBottomUpDib)
        info.bmiHeader.biHeight = kTargetHeight;
    if (kind == kTwentyFourBitDib)
        info.bmiHeader.biBitCount = 24;
    // The address of the bits is not kept, since paintIntoTarget() reads the pixels of each kind
    // through GetDIBits().
    void* bits = NULL;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
}

/* Paints into a poisoned target of the kind and reads its pixels back top
 * down, 0x00RRGGBB. */
std::vector<uint32_t> paintIntoTarget(TargetKind kind, RECT rect, const Paint& p)
{
    HDC dc = CreateCompatibleDC(NULL);
    HBITMAP bitmap = makeTargetBitmap(kind, dc);
    BITMAPINFO info = hostTopDownDibInfo(kTargetWidth, kTargetHeight);
    std::vector<uint32_t> pixels((size_t)kTargetWidth * kTargetHeight, kPoison);
    // SetDIBits() and GetDIBits() need a bitmap that is not selected into a DC, so the poison goes
    // in before SelectObject() and the pixels come out once the old bitmap is back. The same
    // top-down info serves both calls, and GDI converts to and from the target's own row order and
    // depth.
    SetDIBits(dc, bitmap, 0, kTargetHeight, pixels.data(), &info, DIB_RGB_COLORS);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    if (kind == kTwoRectangleClip) {
        // These are the two rectangles that insideTwoRectangleClip() tests for, so change both
        // places together. Their union is not a rectangle, so its bounding box alone would let
        // pixels through between them.
        HRGN clip = CreateRectRgn(0, 0, 15, kTargetHeight);
        HRGN right = CreateRectRgn(25, 4, 40, 26);
        CombineRgn(clip, clip, right, RGN_OR);
        SelectClipRgn(dc, clip);
        DeleteObject(right);
        DeleteObject(clip);
    }
    if (kind == kShiftedOrigins) {
        // A logical x lands on x - (3 - 7) + 3 = x + 7, and a y on y - (2 - 5) + 2 = y + 5. Moving
        // the rectangle back by the same amounts puts the paint on the pixels the reference uses.
        SetViewportOrgEx(dc, 3, 2, NULL);
        SetWindowOrgEx(dc, 3 - kShiftX, 2 - kShiftY, NULL);
        OffsetRect(&rect, -kShiftX, -kShiftY);
    }
    // No transform is set, so it stays the identity and the pixels must not change.
    if (kind == kAdvancedMode)
        SetGraphicsMode(dc, GM_ADVANCED);
    MakeGradient(dc, rect, p.texture, p.color, p.colorTo, p.interlaced, p.bevelStyle, p.bevelPosition,
                 p.bevelWidth, p.borderColor, p.borderWidth);
    SelectObject(dc, previous);
    GetDIBits(dc, bitmap, 0, kTargetHeight, pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(dc);
    // The top byte is no part of the colour, and a 24-bit bitmap cannot store it, so poison is
    // compared as 0xB0B0B0.
    for (uint32_t& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

// Right and bottom are exclusive, as they are for regions: x = 15 and y = 26 are out, while x = 25
// and y = 4 are in.
bool insideTwoRectangleClip(int x, int y)
{
    return x < 15 || (x >= 25 && y >= 4 && y < 26);
}

/* The target's pixels against the reference's: the same where the clip
 * shows them, untouched elsewhere. */
void expectReferencePixels(const TargetCase& target, const std::vector<uint32_t>& pixels,
                           const PixelSurface& reference, const std::string& name)
{
    expectSamePixels(
        RECT{0, 0, kTargetWidth, kTargetHeight}, [&](int x, int y) { return pixels[(size_t)y * kTargetWidth + x]; },
        [&](int x, int y) {
            // Outside the clip the target has to keep its poison even where the reference is
            // painted.
            bool shown = target.kind != kTwoRectangleClip || insideTwoRectangleClip(x, y);
            uint32_t expected = shown ? pixelAt(reference, x, y) : kPoison;
            // pixelAt() gives a COLORREF but pixels holds DIB order, so a painted colour is
            // converted. Poison is no colour and just loses its top byte, as it did in
            // paintIntoTarget().
            return expected == kPoison ? (kPoison & 0xFFFFFF) : colorToDib(expected);
        },
        name);
}

}  // namespace

TEST(MakeGradient, EveryKindOfTargetShowsThePixelsOfATopDownDib)
{
    const TargetCase targets[] = {
        {kBottomUpDib, "bottom-up DIB"},           {kDeviceBitmap, "device bitmap"},
        {kTwoRectangleClip, "two-rectangle clip"}, {kShiftedOrigins, "shifted origins"},
        {kTwentyFourBitDib, "24-bit DIB"},         {kAdvancedMode, "advanced graphics mode"},
    };
    /* Past three edges of the bitmap; from its middle row, which is the same
     * row in either row order. */
    const RECT rects[] = {{-6, -4, 37, 33}, {3, 15, 30, 25}};
    for (int texture = 0; texture <= kSolid; texture++) {
        Paint paint = plain(texture, RGB(0, 128, 255), RGB(255, 64, 0));
        // Here the odd textures are interlaced, where the clipping test above dims the even ones.
        paint.interlaced = texture % 2 == 1;
        paint.bevelStyle = texture % 3 == 0 ? kSunken : kRaised;
        paint.bevelPosition = texture % 2 ? kBevel1 : kBevel2;
        paint.bevelWidth = 2;
        paint.borderWidth = 3;
        paint.borderColor = RGB(7, 8, 9);
        for (size_t r = 0; r < sizeof rects / sizeof rects[0]; r++) {
            PixelSurface reference = makeSurface(kTargetWidth, kTargetHeight);
            // The reference does not depend on the kind of target, so one paint serves all six.
            paintInto(reference, rects[r], paint);
            for (const TargetCase& target : targets)
                expectReferencePixels(target, paintIntoTarget(target.kind, rects[r], paint), reference,
                                      std::string(target.name) + ", texture " + std::to_string(texture) +
                                          ", rect " + std::to_string(r));
            freeSurface(reference);
        }
    }
}

/* Every call creates and deletes its own objects and leaves the caller's DC as
 * it was. Wine cannot count GDI objects, but its handle table fills up
 * somewhere between 20000 and 70000 (Windows: 10000 per process), so leaking
 * even one object per call makes the last paint fail. */
TEST(MakeGradient, ManyPaintsLeaveNoObjectsBehind)
{
    PixelSurface surface = makeSurface(4, 4);
    // Remembered so that the end of the test can tell the caller's own objects from any the
    // painter selected.
    HGDIOBJ font = GetCurrentObject(surface.dc, OBJ_FONT);
    HGDIOBJ brush = GetCurrentObject(surface.dc, OBJ_BRUSH);
    // i % 9 goes through the textures 0 to kSolid, so each of the nine is painted more than 7000
    // times, dimmed and with a raised bevel.
    for (int i = 0; i < 70000; i++)
        MakeGradient(surface.dc, RECT{0, 0, 4, 4}, i % 9, RGB(0, 0, 0), RGB(255, 255, 255), true, 1, 1, 1, 0, 0);
    // The loop left a colour in this pixel; fresh poison makes sure that the colour checked below
    // comes from the last paint.
    surface.bits[0] = kPoison;
    MakeGradient(surface.dc, RECT{0, 0, 4, 4}, kSolid, RGB(1, 2, 3), 0, false, 0, 1, 1, 0, 0);
    EXPECT_EQ(hex(RGB(1, 2, 3)), hex(pixelAt(surface, 0, 0))) << "painting still works";
    // The handles must be the ones from before the loop. A painter's object left selected in the
    // DC would replace the caller's and could not be deleted properly either.
    EXPECT_EQ((HGDIOBJ)surface.bitmap, GetCurrentObject(surface.dc, OBJ_BITMAP));
    EXPECT_EQ(font, GetCurrentObject(surface.dc, OBJ_FONT));
    EXPECT_EQ(brush, GetCurrentObject(surface.dc, OBJ_BRUSH));
    freeSurface(surface);
}
