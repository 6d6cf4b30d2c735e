/* The stand-in host's gradient painter.
 *
 * Start reading at MakeGradient. One call paints one rectangle in four layers,
 * all built in a 32-bpp memory bitmap and copied to the caller's DC in one
 * step:
 *   1. the border frame (borderWidth pixels of borderColor along the edges);
 *   2. the texture over the inner rectangle, as a "to" weight per pixel
 *      (0 = color, kWeightOne = colorTo) combined from a per-column and a
 *      per-row table, then mapped to a colour;
 *   3. interlacing: odd inner rows at three quarters of their brightness;
 *   4. the bevel: one-pixel light and dark lines on a ring, each pixel the
 *      pixel beneath it made lighter (x 3/2, at most 255) or darker (x 3/4);
 *      on an odd interlaced row that is the dimmed pixel. Bevel1's ring is the
 *      inner rectangle's outermost pixels, Bevel2's lies bevelWidth (at least
 *      1) further in; a ring that does not fit is not drawn.
 * The border itself is never textured, interlaced or bevelled.
 *
 * Only the part of the rectangle inside the DC's clip box is computed, so the
 * cost follows what can be seen, not the rectangle's size; the fractions are
 * still taken over the whole rectangle, so a clipped paint shows exactly the
 * pixels an unclipped one would.
 *
 * Rounding: every fraction i / (n - 1) becomes a weight rounded to the nearest
 * 1/65536 (halves up), and every channel from + (to - from) * weight rounds to
 * the nearest integer (halves up). Weights 0 and kWeightOne are exact, so the
 * end colours are hit exactly; n = 1 gives weight 0, "from". For the textures
 * centred on the middle, a one-pixel-wide (or -tall) side counts as an edge,
 * so a 1x1 rectangle is "from" whatever its texture.
 *
 * Bevel corners: the bottom and the right line own the corners they share with
 * the others (bottom-left, bottom-right, top-right); only the top-left corner
 * belongs to the top line. Sunken is then exactly Raised with light and dark
 * swapped: a Raised ring has the top-left corner light and the other three
 * dark, a Sunken ring the top-left corner dark and the other three light.
 */
#include <math.h>
#include <stdint.h>
#include <windows.h>

#include "host/host_api.h"

namespace {

const uint32_t kWeightOne = 1u << 16;  // fixed-point 1.0 of a "to" weight
const int kWeightShift = 16;

const int kBevelRaised = 1;
const int kBevelSunken = 2;
const int kBevelPositionInset = 2;  // Bevel2: the ring lies bevelWidth inside

/* A rectangle in 64-bit coordinates, so that no width or inset overflows. */
struct Box {
    int64_t left, top, right, bottom;
};

/* How one axis contributes to a texture's weight. */
enum AxisRule {
    AxisFlat,             // 0 everywhere
    AxisRising,           // 0 at the first pixel to 1 at the last
    AxisFalling,          // 1 at the first pixel to 0 at the last
    AxisCloseness,        // 1 at the centre, 0 at both edges
    AxisDistanceSquared,  // squared distance from the centre: 0 there, 1 at the edges
};

/* How the column's and the row's values make the pixel's "to" weight. */
enum CombineRule {
    CombineColumn,
    CombineRow,
    CombineMean,
    CombineMinimum,
    CombineMaximum,
    CombineElliptic,  // 1 - sqrt(mean of the squared distances)
};

struct TextureRule {
    int texture;
    AxisRule column;
    AxisRule row;
    CombineRule combine;
};

/* "To" weights: Pyramid, Rectangle and PipeCross give "from" the weight
 * (fx + fy) / 2, max(fx, fy) and min(fx, fy) of the distances, which as
 * closeness to the centre (1 - f) are the mean, the minimum and the maximum. */
const TextureRule kTextureRules[] = {
    {0, AxisRising, AxisFlat, CombineColumn},                     // Horizontal
    {1, AxisFlat, AxisRising, CombineRow},                        // Vertical
    {2, AxisRising, AxisRising, CombineMean},                     // Diagonal
    {3, AxisFalling, AxisRising, CombineMean},                    // CrossDiagonal
    {4, AxisCloseness, AxisCloseness, CombineMaximum},            // PipeCross
    {5, AxisDistanceSquared, AxisDistanceSquared, CombineElliptic},  // Elliptic
    {6, AxisCloseness, AxisCloseness, CombineMinimum},            // Rectangle
    {7, AxisCloseness, AxisCloseness, CombineMean},               // Pyramid
};
const TextureRule kSolidRule = {8, AxisFlat, AxisFlat, CombineColumn};

const TextureRule& textureRule(int texture)
{
    for (const TextureRule& rule : kTextureRules)
        if (rule.texture == texture)
            return rule;
    return kSolidRule;
}

/* sqrt(q / kWeightOne) in the same fixed point, for q from 0 to kWeightOne:
 * the Elliptic texture looks its square roots up here, built once. */
struct SquareRootTable {
    uint32_t value[kWeightOne + 1];
    SquareRootTable()
    {
        for (uint32_t q = 0; q <= kWeightOne; q++)
            value[q] = (uint32_t)(sqrt((double)q * kWeightOne) + 0.5);
    }
};

const uint32_t* squareRoots(void)
{
    static const SquareRootTable table;
    return table.value;
}

/* numerator / denominator as a weight, rounded to the nearest, halves up. */
uint32_t fractionWeight(int64_t numerator, int64_t denominator)
{
    return (uint32_t)((numerator * 2 * kWeightOne + denominator) / (2 * denominator));
}

/* Distance of pixel i of n from the centre, as a fraction of half the span;
 * a single pixel is its own edge. */
uint32_t centreDistance(int64_t i, int64_t n)
{
    if (n <= 1)
        return kWeightOne;
    int64_t twice = 2 * i - (n - 1);
    return fractionWeight(twice < 0 ? -twice : twice, n - 1);
}

uint32_t axisValue(AxisRule rule, int64_t i, int64_t n)
{
    uint32_t rising = n <= 1 ? 0 : fractionWeight(i, n - 1);
    uint64_t distance = centreDistance(i, n);
    switch (rule) {
    case AxisRising: return rising;
    case AxisFalling: return n <= 1 ? 0 : kWeightOne - rising;
    case AxisCloseness: return kWeightOne - (uint32_t)distance;
    case AxisDistanceSquared:
        return (uint32_t)((distance * distance + kWeightOne / 2) >> kWeightShift);
    case AxisFlat: break;
    }
    return 0;
}

/* Values for the pixels [first, first + count) of an axis n pixels long. */
void fillAxisTable(uint32_t* table, AxisRule rule, int64_t first, int count, int64_t n)
{
    for (int k = 0; k < count; k++)
        table[k] = axisValue(rule, first + k, n);
}

void combineRow(CombineRule rule, const uint32_t* columns, uint32_t row, uint32_t* out, int count)
{
    const uint32_t* roots = squareRoots();
    switch (rule) {
    case CombineColumn:
        for (int x = 0; x < count; x++) out[x] = columns[x];
        break;
    case CombineRow:
        for (int x = 0; x < count; x++) out[x] = row;
        break;
    case CombineMean:
        for (int x = 0; x < count; x++) out[x] = (columns[x] + row) >> 1;
        break;
    case CombineMinimum:
        for (int x = 0; x < count; x++) out[x] = columns[x] < row ? columns[x] : row;
        break;
    case CombineMaximum:
        for (int x = 0; x < count; x++) out[x] = columns[x] > row ? columns[x] : row;
        break;
    case CombineElliptic:
        for (int x = 0; x < count; x++) out[x] = kWeightOne - roots[(columns[x] + row) >> 1];
        break;
    }
}

/* The two end colours, channel by channel (red, green, blue). */
struct Ramp {
    uint32_t from[3];
    uint32_t to[3];
};

Ramp makeRamp(COLORREF from, COLORREF to)
{
    Ramp ramp = {{GetRValue(from), GetGValue(from), GetBValue(from)},
                 {GetRValue(to), GetGValue(to), GetBValue(to)}};
    return ramp;
}

uint32_t mixChannel(uint32_t from, uint32_t to, uint32_t weight)
{
    return (from * (kWeightOne - weight) + to * weight + kWeightOne / 2) >> kWeightShift;
}

/* A DIB pixel: 0x00RRGGBB. */
uint32_t dibPixel(uint32_t red, uint32_t green, uint32_t blue)
{
    return (red << 16) | (green << 8) | blue;
}

uint32_t dibPixelOf(COLORREF color)
{
    return dibPixel(GetRValue(color), GetGValue(color), GetBValue(color));
}

/* Turns a row of weights into pixels, in place. */
void colourRow(uint32_t* pixels, int count, const Ramp& ramp)
{
    for (int x = 0; x < count; x++) {
        uint32_t w = pixels[x];
        pixels[x] = dibPixel(mixChannel(ramp.from[0], ramp.to[0], w),
                             mixChannel(ramp.from[1], ramp.to[1], w),
                             mixChannel(ramp.from[2], ramp.to[2], w));
    }
}

uint32_t lighterPixel(uint32_t pixel)
{
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        uint32_t channel = ((pixel >> shift) & 0xFF) * 3 / 2;
        out |= (channel > 255 ? 255 : channel) << shift;
    }
    return out;
}

uint32_t darkerPixel(uint32_t pixel)
{
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        out |= (((pixel >> shift) & 0xFF) * 3 / 4) << shift;
    return out;
}

typedef uint32_t (*PixelShade)(uint32_t pixel);

/* The pixels being built: the visible part of the rectangle, top-down rows. */
struct Canvas {
    uint32_t* bits;
    Box area;  // in the DC's coordinates
    int width;
    int height;
};

uint32_t* canvasRow(const Canvas& canvas, int64_t y)
{
    return canvas.bits + (size_t)(y - canvas.area.top) * canvas.width;
}

Box intersectBoxes(const Box& a, const Box& b)
{
    Box box = {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
               a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    return box;
}

bool isEmptyBox(const Box& box)
{
    return box.right <= box.left || box.bottom <= box.top;
}

Box insetBox(const Box& box, int64_t inset)
{
    Box inner = {box.left + inset, box.top + inset, box.right - inset, box.bottom - inset};
    return inner;
}

void fillCanvas(const Canvas& canvas, uint32_t pixel)
{
    size_t count = (size_t)canvas.width * canvas.height;
    for (size_t i = 0; i < count; i++)
        canvas.bits[i] = pixel;
}

/* The texture over `inner`, computed only where it meets the canvas. */
void paintTexture(const Canvas& canvas, const Box& inner, int texture, const Ramp& ramp)
{
    Box visible = intersectBoxes(inner, canvas.area);
    if (isEmptyBox(visible))
        return;
    const TextureRule& rule = textureRule(texture);
    int columns = (int)(visible.right - visible.left);
    int rows = (int)(visible.bottom - visible.top);
    uint32_t* columnTable = new uint32_t[columns];
    uint32_t* rowTable = new uint32_t[rows];
    fillAxisTable(columnTable, rule.column, visible.left - inner.left, columns, inner.right - inner.left);
    fillAxisTable(rowTable, rule.row, visible.top - inner.top, rows, inner.bottom - inner.top);
    for (int y = 0; y < rows; y++) {
        uint32_t* pixels = canvasRow(canvas, visible.top + y) + (visible.left - canvas.area.left);
        combineRow(rule.combine, columnTable, rowTable[y], pixels, columns);
        colourRow(pixels, columns, ramp);
    }
    delete[] rowTable;
    delete[] columnTable;
}

/* Odd rows counted from the inner rectangle's top, at 3/4 brightness. */
void interlaceRows(const Canvas& canvas, const Box& inner)
{
    Box visible = intersectBoxes(inner, canvas.area);
    if (isEmptyBox(visible))
        return;
    int64_t firstOdd = visible.top + (((visible.top - inner.top) & 1) ? 0 : 1);
    for (int64_t y = firstOdd; y < visible.bottom; y += 2) {
        uint32_t* pixels = canvasRow(canvas, y) + (visible.left - canvas.area.left);
        for (int64_t x = 0; x < visible.right - visible.left; x++)
            pixels[x] = darkerPixel(pixels[x]);
    }
}

void shadeRowSpan(const Canvas& canvas, int64_t y, int64_t left, int64_t right, PixelShade shade)
{
    if (y < canvas.area.top || y >= canvas.area.bottom)
        return;
    if (left < canvas.area.left) left = canvas.area.left;
    if (right > canvas.area.right) right = canvas.area.right;
    uint32_t* row = canvasRow(canvas, y);
    for (int64_t x = left; x < right; x++)
        row[x - canvas.area.left] = shade(row[x - canvas.area.left]);
}

void shadeColumnSpan(const Canvas& canvas, int64_t x, int64_t top, int64_t bottom, PixelShade shade)
{
    if (x < canvas.area.left || x >= canvas.area.right)
        return;
    if (top < canvas.area.top) top = canvas.area.top;
    if (bottom > canvas.area.bottom) bottom = canvas.area.bottom;
    for (int64_t y = top; y < bottom; y++) {
        uint32_t* pixel = canvasRow(canvas, y) + (x - canvas.area.left);
        *pixel = shade(*pixel);
    }
}

/* The four lines of the ring, each pixel shaded once; the bottom and right
 * lines own the shared corners except the top-left one (see the top note). */
void paintBevel(const Canvas& canvas, const Box& inner, int bevelStyle, int bevelPosition, int bevelWidth)
{
    if (bevelStyle != kBevelRaised && bevelStyle != kBevelSunken)
        return;
    Box ring = inner;
    if (bevelPosition == kBevelPositionInset)
        ring = insetBox(inner, bevelWidth < 1 ? 1 : bevelWidth);
    if (isEmptyBox(ring))
        return;
    PixelShade topLeft = bevelStyle == kBevelRaised ? lighterPixel : darkerPixel;
    PixelShade bottomRight = bevelStyle == kBevelRaised ? darkerPixel : lighterPixel;
    int64_t lastRow = ring.bottom - 1;
    int64_t lastColumn = ring.right - 1;
    shadeRowSpan(canvas, lastRow, ring.left, ring.right, bottomRight);
    shadeColumnSpan(canvas, lastColumn, ring.top, lastRow, bottomRight);
    if (ring.top < lastRow)
        shadeRowSpan(canvas, ring.top, ring.left, lastColumn, topLeft);
    if (ring.left < lastColumn)
        shadeColumnSpan(canvas, ring.left, ring.top + 1, lastRow, topLeft);
}

void paintLayers(const Canvas& canvas, const Box& whole, int texture, COLORREF color, COLORREF colorTo,
                 bool interlaced, int bevelStyle, int bevelPosition, int bevelWidth,
                 COLORREF borderColor, int borderWidth)
{
    Box inner = insetBox(whole, borderWidth > 0 ? borderWidth : 0);
    fillCanvas(canvas, dibPixelOf(borderColor));
    if (isEmptyBox(inner))
        return;
    paintTexture(canvas, inner, texture, makeRamp(color, colorTo));
    if (interlaced)
        interlaceRows(canvas, inner);
    paintBevel(canvas, inner, bevelStyle, bevelPosition, bevelWidth);
}

/* The part of `whole` that the DC can show; empty when there is none. */
Box visiblePart(HDC dc, const Box& whole)
{
    Box none = {0, 0, 0, 0};
    RECT clip;
    int kind = GetClipBox(dc, &clip);
    if (kind == ERROR || kind == NULLREGION)
        return none;
    Box clipBox = {clip.left, clip.top, clip.right, clip.bottom};
    Box visible = intersectBoxes(whole, clipBox);
    return isEmptyBox(visible) ? none : visible;
}

}  // namespace

HOST_API void __cdecl MakeGradient(HDC dc, RECT rect, int texture, COLORREF color, COLORREF colorTo,
                                   bool interlaced, int bevelStyle, int bevelPosition, int bevelWidth,
                                   COLORREF borderColor, int borderWidth)
{
    Box whole = {rect.left, rect.top, rect.right, rect.bottom};
    if (dc == NULL || isEmptyBox(whole))
        return;
    Box visible = visiblePart(dc, whole);
    if (isEmptyBox(visible))
        return;

    Canvas canvas = {NULL, visible, (int)(visible.right - visible.left), (int)(visible.bottom - visible.top)};
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = canvas.width;
    info.bmiHeader.biHeight = -canvas.height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = NULL;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (bitmap == NULL || bits == NULL) {
        if (bitmap != NULL)
            DeleteObject(bitmap);
        return;
    }
    canvas.bits = (uint32_t*)bits;
    paintLayers(canvas, whole, texture, color, colorTo, interlaced, bevelStyle, bevelPosition, bevelWidth,
                borderColor, borderWidth);

    HDC memory = CreateCompatibleDC(dc);
    if (memory != NULL) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(dc, (int)visible.left, (int)visible.top, canvas.width, canvas.height, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    DeleteObject(bitmap);
}
