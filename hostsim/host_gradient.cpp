/* The stand-in host's gradient painter.
 *
 * Start reading at MakeGradient. One call paints one rectangle in four layers:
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
 * Speed: a plugin paints its window with a few dozen calls on every change,
 * and a user holding a key down repaints many times a second, so the work per
 * pixel is kept to a copy, an addition or a table look-up. Into a memory DC
 * holding a 32-bit DIB section, the usual off-screen bitmap of a paint, the
 * pixels go straight into the bitmap (directCanvas); for any other DC they
 * are built a strip of rows at a time in memory kept from call to call
 * (small enough to stay in the processor's cache) and handed to the DC with
 * one StretchDIBits per strip. No GDI object is made. The per-column colours
 * are worked out once per call, and a row is then a copy of them
 * (Horizontal), one colour (Vertical, Solid) or a choice per pixel between
 * them and the row's colour (PipeCross, Rectangle). The textures that mix by
 * the mean of both weights (Diagonal, CrossDiagonal, Pyramid) split each
 * channel into a per-column and a per-row share (planMeanShares); Elliptic
 * looks its colours up by that mean in a table filled run by run of equal
 * colour, and mirrors the columns past its middle. Those two kinds copy a row
 * below the middle from its mirror image above when that was painted in the
 * same canvas (paintedTwin). Every path yields exactly the pixels the rules
 * below define.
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
 *
 * The host paints on one thread (the one that owns its windows), so the
 * memory kept between calls needs no lock.
 */
#include <math.h>
#include <stdint.h>
#include <string.h>
#include <windows.h>

#include <vector>

#include "host/host_api.h"
#include "host_screenshot.h"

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

/* The two end colours, channel by channel (red, green, blue). */
struct Ramp {
    uint32_t from[3];
    int32_t span[3]; /* to - from */
};

Ramp makeRamp(COLORREF from, COLORREF to)
{
    Ramp ramp = {{GetRValue(from), GetGValue(from), GetBValue(from)},
                 {(int32_t)GetRValue(to) - GetRValue(from), (int32_t)GetGValue(to) - GetGValue(from),
                  (int32_t)GetBValue(to) - GetBValue(from)}};
    return ramp;
}

/* from * (1 - weight) + to * weight, rounded halves up: from*K is a multiple
 * of K, so only the span's share needs rounding (an arithmetic shift floors
 * the negative spans as the positive ones). */
uint32_t mixChannel(uint32_t from, int32_t span, uint32_t weight)
{
    return (uint32_t)((int32_t)from + ((span * (int32_t)weight + (int32_t)(kWeightOne / 2)) >> kWeightShift));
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

uint32_t mixPixel(const Ramp& ramp, uint32_t weight)
{
    return dibPixel(mixChannel(ramp.from[0], ramp.span[0], weight), mixChannel(ramp.from[1], ramp.span[1], weight),
                    mixChannel(ramp.from[2], ramp.span[2], weight));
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

/* Each channel c becomes floor(3c / 4), all three at once: c/2 + c/4 falls
 * one short exactly when both low bits of c are set. */
uint32_t darkerPixel(uint32_t pixel)
{
    return ((pixel >> 1) & 0x7F7F7F) + ((pixel >> 2) & 0x3F3F3F) + (pixel & (pixel >> 1) & 0x010101);
}

typedef uint32_t (*PixelShade)(uint32_t pixel);

/* Memory kept from call to call, grown when a call needs more. */
struct Scratch {
    std::vector<uint32_t> columnWeights;
    std::vector<uint32_t> columnColours;
    std::vector<uint32_t> meanShares;
    std::vector<uint32_t> rowWeights;
    std::vector<uint32_t> palette;
    std::vector<uint32_t> strip;
};

Scratch& scratch(void)
{
    static Scratch kept;
    return kept;
}

uint32_t* atLeast(std::vector<uint32_t>& buffer, size_t count)
{
    if (buffer.size() < count)
        buffer.resize(count);
    return buffer.data();
}

/* Pixels a strip holds at most: small enough to stay in the cache between
 * being built and being handed to the DC. */
const size_t kStripPixels = 32 * 1024;

/* The pixels being built: rows of the visible part, either a strip of them
 * in the kept memory or the caller's bitmap itself. */
struct Canvas {
    uint32_t* bits;     // the pixel at (area.left, area.top)
    ptrdiff_t pitch;    // pixels from one row to the next; below 0 for a bottom-up bitmap
    Box area;  // in the DC's coordinates
    int width;
    int height;
};

uint32_t* canvasRow(const Canvas& canvas, int64_t y)
{
    return canvas.bits + (ptrdiff_t)(y - canvas.area.top) * canvas.pitch;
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

void fillPixels(uint32_t* pixels, int64_t count, uint32_t pixel)
{
    for (int64_t i = 0; i < count; i++)
        pixels[i] = pixel;
}

/* How a row of texture pixels follows from the column tables and the row's
 * weight. */
enum RowKind {
    RowOfColumns,    // the column colours (CombineColumn)
    RowOfOneColour,  // the row's colour (CombineRow)
    RowOfMinimum,    // per pixel the column's or the row's colour, whichever weight is less
    RowOfMaximum,    // ... or greater
    RowOfMeans,      // by the mean of the column's and the row's weight (CombineMean)
    RowOfEllipse,    // by 1 - the square root of that mean (CombineElliptic)
};

RowKind rowKindOf(CombineRule rule)
{
    switch (rule) {
    case CombineRow: return RowOfOneColour;
    case CombineMinimum: return RowOfMinimum;
    case CombineMaximum: return RowOfMaximum;
    case CombineMean: return RowOfMeans;
    case CombineElliptic: return RowOfEllipse;
    case CombineColumn: break;
    }
    return RowOfColumns;
}

/* Everything one call works out before its rows. */
struct Plan {
    Box visible;    // the part of the rectangle the DC shows
    Box inner;      // the rectangle less its border
    Box textured;   // inner and visible: the pixels that carry the texture
    uint32_t borderPixel;
    Ramp ramp;
    RowKind kind;
    bool interlaced;
    int bevelStyle, bevelPosition, bevelWidth;
    const uint32_t* columnWeights;     // for the textured columns
    const uint32_t* rowWeights;        // for the textured rows
    const uint32_t* columnColours[2];  // their colours, and those dimmed (when interlaced)
    const uint32_t* meanShares[2][3];  // RowOfMeans: by the row weight's low bit, by channel
    const uint32_t* roots;             // RowOfEllipse: the square roots
    const uint32_t* palette;           // RowOfEllipse: colours by mean - paletteFirst, or NULL
    uint32_t paletteFirst;
};

uint32_t ellipseColour(const Plan& plan, uint32_t mean)
{
    return mixPixel(plan.ramp, kWeightOne - plan.roots[mean]);
}

uint32_t largest(const uint32_t* values, int count)
{
    uint32_t most = 0;
    for (int i = 0; i < count; i++)
        most = values[i] > most ? values[i] : most;
    return most;
}

uint32_t smallest(const uint32_t* values, int count)
{
    uint32_t least = kWeightOne;
    for (int i = 0; i < count; i++)
        least = values[i] < least ? values[i] : least;
    return least;
}

/* The Elliptic colours of the means first to last, into palette[0 ...].
 * Every channel rises or falls with the mean (its square root rises, and a
 * channel follows its weight one way), so the means of one colour form one
 * run: each run's end is found by halving, a few mixes for every change of
 * colour instead of one for every entry. */
void fillPaletteRuns(const Plan& plan, uint32_t* palette, uint32_t first, uint32_t last)
{
    const uint32_t lastColour = ellipseColour(plan, last);
    uint32_t start = first;
    uint32_t colour = ellipseColour(plan, start);
    while (colour != lastColour) {
        uint32_t same = start, other = last, otherColour = lastColour; /* the run ends at or after same, before other */
        while (other - same > 1) {
            uint32_t middle = same + (other - same) / 2;
            uint32_t middleColour = ellipseColour(plan, middle);
            if (middleColour == colour) {
                same = middle;
            } else {
                other = middle;
                otherColour = middleColour;
            }
        }
        fillPixels(palette + (start - first), (int64_t)same - start + 1, colour);
        start = other;
        colour = otherColour;
    }
    fillPixels(palette + (start - first), (int64_t)last - start + 1, colour);
}

/* Elliptic: a table of colours by (column + row) / 2, built when the
 * rectangle has more pixels than twice the entries it needs, so that it
 * costs less than a square root and a mix for every pixel. */
void planPalette(Plan* plan, int columns, int rows)
{
    plan->palette = NULL;
    uint32_t first = (smallest(plan->columnWeights, columns) + smallest(plan->rowWeights, rows)) >> 1;
    uint32_t last = (largest(plan->columnWeights, columns) + largest(plan->rowWeights, rows)) >> 1;
    uint64_t entries = (uint64_t)last - first + 1;
    if (entries * 2 >= (uint64_t)columns * rows)
        return;
    uint32_t* palette = atLeast(scratch().palette, (size_t)entries);
    fillPaletteRuns(*plan, palette, first, last);
    plan->palette = palette;
    plan->paletteFirst = first;
}

/* The mean of column weight c and row weight r, (c + r) >> 1, is
 * (c >> 1) + (r >> 1) + (c & r & 1); so a channel's
 *   (from * K + K / 2 + span * mean) >> 16
 * is a per-column share, span * ((c >> 1) + (c & r & 1)), which takes one
 * of two values by the low bit of r, plus a per-row base. A pixel then costs
 * three additions and no multiplication. */
void planMeanShares(Plan* plan, int columns)
{
    uint32_t* shares = atLeast(scratch().meanShares, (size_t)columns * 6);
    for (int bit = 0; bit < 2; bit++)
        for (int channel = 0; channel < 3; channel++) {
            uint32_t* share = shares + (size_t)(bit * 3 + channel) * columns;
            int32_t span = plan->ramp.span[channel];
            for (int x = 0; x < columns; x++) {
                uint32_t c = plan->columnWeights[x];
                share[x] = (uint32_t)(span * (int32_t)((c >> 1) + (c & bit)));
            }
            plan->meanShares[bit][channel] = share;
        }
}

void planColumnColours(Plan* plan, int columns)
{
    uint32_t* colours = atLeast(scratch().columnColours, (size_t)columns * 2);
    for (int x = 0; x < columns; x++)
        colours[x] = mixPixel(plan->ramp, plan->columnWeights[x]);
    if (plan->interlaced)
        for (int x = 0; x < columns; x++)
            colours[columns + x] = darkerPixel(colours[x]);
    plan->columnColours[0] = colours;
    plan->columnColours[1] = colours + columns;
}

void planTexture(Plan* plan, int texture, COLORREF color, COLORREF colorTo)
{
    const TextureRule& rule = textureRule(texture);
    const Box& inner = plan->inner;
    const Box& textured = plan->textured;
    int columns = (int)(textured.right - textured.left);
    int rows = (int)(textured.bottom - textured.top);
    Scratch& kept = scratch();
    uint32_t* columnWeights = atLeast(kept.columnWeights, (size_t)columns);
    uint32_t* rowWeights = atLeast(kept.rowWeights, (size_t)rows);
    fillAxisTable(columnWeights, rule.column, textured.left - inner.left, columns, inner.right - inner.left);
    fillAxisTable(rowWeights, rule.row, textured.top - inner.top, rows, inner.bottom - inner.top);
    plan->ramp = makeRamp(color, colorTo);
    plan->kind = rowKindOf(rule.combine);
    plan->columnWeights = columnWeights;
    plan->rowWeights = rowWeights;
    switch (plan->kind) {
    case RowOfColumns:
    case RowOfMinimum:
    case RowOfMaximum: planColumnColours(plan, columns); break;
    case RowOfMeans: planMeanShares(plan, columns); break;
    case RowOfEllipse:
        plan->roots = squareRoots();
        planPalette(plan, columns, rows);
        break;
    case RowOfOneColour: break;
    }
}

/* Per pixel the column's colour where its weight is the lesser (or, with
 * greater set, the greater) of the two, else the row's colour. Both are read
 * for every pixel, so that the compiler can do several pixels at once. */
void chooseColours(uint32_t* pixels, int count, const uint32_t* columns, const uint32_t* colours, uint32_t row,
                   uint32_t rowColour, bool greater)
{
    if (greater)
        for (int x = 0; x < count; x++) {
            uint32_t columnColour = colours[x];
            pixels[x] = columns[x] > row ? columnColour : rowColour;
        }
    else
        for (int x = 0; x < count; x++) {
            uint32_t columnColour = colours[x];
            pixels[x] = columns[x] < row ? columnColour : rowColour;
        }
}

/* A channel's total stays below 256 << 16, so its byte is in place after
 * one mask or shift. Dimming is done in the same pass. */
void paintMeans(const Plan& plan, uint32_t* pixels, int count, uint32_t row, bool dimmed)
{
    uint32_t base[3];
    for (int channel = 0; channel < 3; channel++)
        base[channel] = plan.ramp.from[channel] * kWeightOne + kWeightOne / 2 +
                        (uint32_t)(plan.ramp.span[channel] * (int32_t)(row >> 1));
    const uint32_t* const* shares = plan.meanShares[row & 1];
    const uint32_t* red = shares[0];
    const uint32_t* green = shares[1];
    const uint32_t* blue = shares[2];
    for (int x = 0; x < count; x++) {
        uint32_t pixel = ((red[x] + base[0]) & 0xFF0000) | (((green[x] + base[1]) >> 8) & 0xFF00) |
                         ((blue[x] + base[2]) >> 16);
        pixels[x] = dimmed ? darkerPixel(pixel) : pixel;
    }
}

/* Pixels [0, count) of an ellipse row by the means of their columns'
 * weights and the row's, then dimmed when the row is: each loop does one
 * thing, so that the compiler keeps it tight. */
void paintEllipseSpan(const Plan& plan, uint32_t* pixels, const uint32_t* columns, int count, uint32_t row,
                      bool dimmed)
{
    if (plan.palette != NULL) {
        const uint32_t* palette = plan.palette - plan.paletteFirst;
        for (int x = 0; x < count; x++)
            pixels[x] = palette[(columns[x] + row) >> 1];
    } else {
        for (int x = 0; x < count; x++)
            pixels[x] = ellipseColour(plan, (columns[x] + row) >> 1);
    }
    if (dimmed)
        for (int x = 0; x < count; x++)
            pixels[x] = darkerPixel(pixels[x]);
}

/* to[k] = from[-k]: the two never overlap, so several pixels go at once. */
void copyReversed(uint32_t* __restrict to, const uint32_t* __restrict from, int count)
{
    for (int k = 0; k < count; k++)
        to[k] = from[-k];
}

/* The ellipse is symmetric about the inner rectangle's middle column, so
 * the columns past it are copies of those before it, where those are
 * visible. */
void paintEllipse(const Plan& plan, uint32_t* pixels, int count, uint32_t row, bool dimmed)
{
    const uint32_t* columns = plan.columnWeights;
    int64_t mirror = plan.inner.left + plan.inner.right - 1 - 2 * plan.textured.left; /* x pairs with mirror - x */
    int firstCopy = mirror < 0 ? 0 : mirror / 2 + 1 < count ? (int)(mirror / 2 + 1) : count;
    int copyEnd = mirror < firstCopy ? firstCopy : mirror + 1 < count ? (int)(mirror + 1) : count;
    paintEllipseSpan(plan, pixels, columns, firstCopy, row, dimmed);
    if (copyEnd > firstCopy)
        copyReversed(pixels + firstCopy, pixels + (mirror - firstCopy), copyEnd - firstCopy);
    paintEllipseSpan(plan, pixels + copyEnd, columns + copyEnd, count - copyEnd, row, dimmed);
}

/* One row of texture over the textured columns, dimmed when it is an odd
 * interlaced row. */
void paintTextureRow(const Plan& plan, uint32_t* pixels, int count, uint32_t row, bool dimmed)
{
    const uint32_t* columns = plan.columnWeights;
    const uint32_t* colours = plan.columnColours[dimmed];
    switch (plan.kind) {
    case RowOfColumns:
        memcpy(pixels, colours, (size_t)count * sizeof *pixels);
        return;
    case RowOfOneColour: {
        uint32_t colour = mixPixel(plan.ramp, row);
        fillPixels(pixels, count, dimmed ? darkerPixel(colour) : colour);
        return;
    }
    case RowOfMinimum:
    case RowOfMaximum: {
        uint32_t rowColour = mixPixel(plan.ramp, row);
        chooseColours(pixels, count, columns, colours, row, dimmed ? darkerPixel(rowColour) : rowColour,
                      plan.kind == RowOfMaximum);
        return;
    }
    case RowOfMeans:
        paintMeans(plan, pixels, count, row, dimmed);
        return;
    case RowOfEllipse:
        paintEllipse(plan, pixels, count, row, dimmed);
        return;
    }
}

bool isDimmedRow(const Plan& plan, int64_t y)
{
    return plan.interlaced && ((y - plan.inner.top) & 1);
}

/* Row y of the visible part: border where the inner rectangle is not,
 * texture where it is. */
void paintRow(const Plan& plan, uint32_t* pixels, int64_t y)
{
    const Box& visible = plan.visible;
    const Box& textured = plan.textured;
    int64_t width = visible.right - visible.left;
    if (isEmptyBox(textured) || y < textured.top || y >= textured.bottom) {
        fillPixels(pixels, width, plan.borderPixel);
        return;
    }
    int64_t before = textured.left - visible.left;
    int count = (int)(textured.right - textured.left);
    bool dimmed = isDimmedRow(plan, y);
    fillPixels(pixels, before, plan.borderPixel);
    paintTextureRow(plan, pixels + before, count, plan.rowWeights[y - textured.top], dimmed);
    fillPixels(pixels + before + count, visible.right - textured.right, plan.borderPixel);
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
 * lines own the shared corners except the top-left one (see the top note).
 * Only the part inside the canvas is touched. */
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

/* A painted row of the canvas that row y repeats, or NULL: a textured row
 * shows what another with the same weight and dimming shows, so the
 * textures centred on the middle repeat their upper rows, mirrored, below
 * it. Only rows that cost more than a copy from afar are copied: those that
 * mix by the mean of both weights. */
const uint32_t* paintedTwin(const Plan& plan, const Canvas& canvas, int64_t y)
{
    const Box& textured = plan.textured;
    int64_t twin = plan.inner.top + plan.inner.bottom - 1 - y;
    if ((plan.kind != RowOfMeans && plan.kind != RowOfEllipse) || y >= textured.bottom || twin >= y ||
        twin < textured.top || twin < canvas.area.top)
        return NULL;
    if (plan.rowWeights[y - textured.top] != plan.rowWeights[twin - textured.top] ||
        isDimmedRow(plan, y) != isDimmedRow(plan, twin))
        return NULL;
    return canvasRow(canvas, twin);
}

void paintStrip(const Plan& plan, const Canvas& canvas)
{
    for (int64_t y = canvas.area.top; y < canvas.area.bottom; y++) {
        const uint32_t* twin = isEmptyBox(plan.textured) ? NULL : paintedTwin(plan, canvas, y);
        if (twin != NULL)
            memcpy(canvasRow(canvas, y), twin, (size_t)canvas.width * sizeof *twin);
        else
            paintRow(plan, canvasRow(canvas, y), y);
    }
    if (!isEmptyBox(plan.textured))
        paintBevel(canvas, plan.inner, plan.bevelStyle, plan.bevelPosition, plan.bevelWidth);
}

void copyStrip(HDC dc, const Canvas& canvas)
{
    BITMAPINFO info = hostTopDownDibInfo(canvas.width, canvas.height);
    StretchDIBits(dc, (int)canvas.area.left, (int)canvas.area.top, canvas.width, canvas.height, 0, 0,
                  canvas.width, canvas.height, canvas.bits, &info, DIB_RGB_COLORS, SRCCOPY);
}

/* The part of `whole` that the DC can show; empty when there is none.
 * simpleClip tells whether every pixel of it is shown (the clip is one
 * rectangle). */
Box visiblePart(HDC dc, const Box& whole, bool* simpleClip)
{
    Box none = {0, 0, 0, 0};
    RECT clip;
    int kind = GetClipBox(dc, &clip);
    *simpleClip = kind == SIMPLEREGION;
    if (kind == ERROR || kind == NULLREGION)
        return none;
    Box clipBox = {clip.left, clip.top, clip.right, clip.bottom};
    Box visible = intersectBoxes(whole, clipBox);
    return isEmptyBox(visible) ? none : visible;
}

bool isStandardDib(const DIBSECTION& dib)
{
    const BITMAPINFOHEADER& header = dib.dsBmih;
    if (dib.dsBm.bmBits == NULL || header.biBitCount != 32 || header.biPlanes != 1 ||
        dib.dsBm.bmWidthBytes != dib.dsBm.bmWidth * 4)
        return false;
    if (header.biCompression == BI_RGB)
        return true;
    return header.biCompression == BI_BITFIELDS && dib.dsBitfields[0] == 0xFF0000 &&
           dib.dsBitfields[1] == 0x00FF00 && dib.dsBitfields[2] == 0x0000FF;
}

/* A DIB section's rows run from the top or from the bottom, and GetObject
 * does not tell which (it gives every DIB section a positive height). So one
 * visible pixel, which the paint overwrites anyway, is set through the DC and
 * looked for in memory at both places it can be; found at neither, the bits
 * are not laid out as they seem. Set: *bottomUp. */
bool probeRowOrder(HDC dc, const DIBSECTION& dib, POINT logical, POINT device, int64_t rows, bool* bottomUp)
{
    uint32_t* bits = (uint32_t*)dib.dsBm.bmBits;
    ptrdiff_t pitch = dib.dsBm.bmWidth;
    volatile uint32_t* fromTop = bits + (ptrdiff_t)device.y * pitch + device.x;
    volatile uint32_t* fromBottom = bits + (ptrdiff_t)(rows - 1 - device.y) * pitch + device.x;
    uint32_t probe = 1;
    while (probe == *fromTop || probe == *fromBottom)
        probe++;
    if (!SetPixelV(dc, logical.x, logical.y, RGB(0, 0, probe)))
        return false;
    GdiFlush();
    *bottomUp = *fromBottom == probe;
    return *fromTop == probe || *bottomUp;
}

/* The caller's bitmap as the canvas of the whole visible part, when the
 * pixels can go straight into it: a memory DC holding a 32-bit DIB section
 * of 0x00RRGGBB pixels, drawn into at one device pixel per unit and shifted
 * only by its origins, with a clip of one rectangle (so that every visible
 * pixel is drawn) inside the bitmap. A StretchDIBits of the same pixels
 * would store exactly these values; any other DC gets them that way. */
bool directCanvas(HDC dc, const Box& visible, bool simpleClip, Canvas* canvas)
{
    if (!simpleClip || GetObjectType(dc) != OBJ_MEMDC || GetMapMode(dc) != MM_TEXT ||
        GetGraphicsMode(dc) != GM_COMPATIBLE || GetLayout(dc) != 0)
        return false;
    DIBSECTION dib;
    HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    if (bitmap == NULL || GetObjectA(bitmap, sizeof dib, &dib) != (int)sizeof dib || !isStandardDib(dib))
        return false;
    POINT viewport, window;
    if (!GetViewportOrgEx(dc, &viewport) || !GetWindowOrgEx(dc, &window))
        return false;
    int64_t left = visible.left + viewport.x - window.x, top = visible.top + viewport.y - window.y;
    int64_t width = visible.right - visible.left, height = visible.bottom - visible.top;
    int64_t rows = dib.dsBmih.biHeight < 0 ? -(int64_t)dib.dsBmih.biHeight : dib.dsBmih.biHeight;
    if (left < 0 || top < 0 || left + width > dib.dsBm.bmWidth || top + height > rows)
        return false;
    GdiFlush(); /* what GDI still holds back lands before these pixels */
    /* The middle row is the same row either way; the one below it is not. */
    int64_t probeRow = (2 * top == rows - 1 && height > 1) ? top + 1 : top;
    POINT logical = {(LONG)visible.left, (LONG)(visible.top + probeRow - top)};
    POINT device = {(LONG)left, (LONG)probeRow};
    bool bottomUp = false;
    if (!probeRowOrder(dc, dib, logical, device, rows, &bottomUp))
        return false;
    uint32_t* bits = (uint32_t*)dib.dsBm.bmBits;
    ptrdiff_t pitch = dib.dsBm.bmWidth;
    canvas->bits = bits + (ptrdiff_t)(bottomUp ? rows - 1 - top : top) * pitch + (ptrdiff_t)left;
    canvas->pitch = bottomUp ? -pitch : pitch;
    canvas->area = visible;
    canvas->width = (int)width;
    canvas->height = (int)height;
    return true;
}

/* Strips of rows in the kept memory, each handed to the DC when it is done. */
void paintThroughStrips(HDC dc, const Plan& plan)
{
    int width = (int)(plan.visible.right - plan.visible.left);
    int64_t stripRows = (int64_t)(kStripPixels / (size_t)width);
    if (stripRows < 1)
        stripRows = 1;
    Canvas canvas = {NULL, width, plan.visible, width, 0};
    canvas.bits = atLeast(scratch().strip, (size_t)width * (size_t)stripRows);
    for (int64_t top = plan.visible.top; top < plan.visible.bottom; top += stripRows) {
        canvas.area.top = top;
        canvas.area.bottom = top + stripRows < plan.visible.bottom ? top + stripRows : plan.visible.bottom;
        canvas.height = (int)(canvas.area.bottom - canvas.area.top);
        paintStrip(plan, canvas);
        copyStrip(dc, canvas);
    }
}

}  // namespace

HOST_API void __cdecl MakeGradient(HDC dc, RECT rect, int texture, COLORREF color, COLORREF colorTo,
                                   bool interlaced, int bevelStyle, int bevelPosition, int bevelWidth,
                                   COLORREF borderColor, int borderWidth)
{
    Box whole = {rect.left, rect.top, rect.right, rect.bottom};
    if (dc == NULL || isEmptyBox(whole))
        return;
    Plan plan = {};
    bool simpleClip = false;
    plan.visible = visiblePart(dc, whole, &simpleClip);
    if (isEmptyBox(plan.visible))
        return;
    plan.inner = insetBox(whole, borderWidth > 0 ? borderWidth : 0);
    plan.textured = intersectBoxes(plan.inner, plan.visible);
    plan.borderPixel = dibPixelOf(borderColor);
    plan.interlaced = interlaced;
    plan.bevelStyle = bevelStyle;
    plan.bevelPosition = bevelPosition;
    plan.bevelWidth = bevelWidth;
    if (!isEmptyBox(plan.textured))
        planTexture(&plan, texture, color, colorTo);

    Canvas direct;
    if (directCanvas(dc, plan.visible, simpleClip, &direct))
        paintStrip(plan, direct);
    else
        paintThroughStrips(dc, plan);
}
