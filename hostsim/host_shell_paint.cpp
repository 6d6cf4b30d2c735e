/* Textures, texts and glyphs of the shell's parts. The glyphs are filled
 * rectangles, pixel runs the same on every platform, where the platform's
 * polygons would be smoothed or rounded in its own way. */
#include "host_shell_paint.h"

#include <stdlib.h>

#include "host/host_api.h"
#include "host_log.h"

void hostPaintSection(HDC dc, RECT rect, StyleSection section, const ShellLook& look)
{
    if (look.parentRelative)
        return;
    const SectionRow& row = styleSections[section];
    hostLog("paint %s %ld %ld %ld %ld", row.prefixes[row.prefixCount - 1], (long)rect.left, (long)rect.top,
            (long)rect.right, (long)rect.bottom);
    MakeGradient(dc, rect, look.texture, look.color, look.colorTo, look.interlaced, look.bevelStyle,
                 look.bevelPosition, look.bevelWidth, look.borderColor, look.borderWidth);
}

HFONT hostCreateShellFont(const ShellFont& font)
{
    return CreateFontA(font.height, 0, 0, 0, font.weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.face);
}

ShellFontInUse::ShellFontInUse(HDC dc, const ShellFont& face) : dc(dc), font(hostCreateShellFont(face))
{
    previous = SelectObject(dc, font ? (HGDIOBJ)font : GetStockObject(DEFAULT_GUI_FONT));
}

ShellFontInUse::~ShellFontInUse()
{
    SelectObject(dc, previous);
    if (font)
        DeleteObject(font);
}

int hostShellLineHeight(HDC dc, const ShellFont& font)
{
    ShellFontInUse inUse(dc, font);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    return metrics.tmHeight > 0 ? (int)metrics.tmHeight : 1;
}

int hostShellTextWidth(HDC dc, const ShellFont& font, const char* text)
{
    ShellFontInUse inUse(dc, font);
    RECT measured = {0, 0, 0, 0};
    DrawTextA(dc, text, -1, &measured, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    return (int)(measured.right - measured.left);
}

void hostDrawShellText(HDC dc, const char* text, RECT rect, int justify, COLORREF color)
{
    UINT alignment = justify == JUSTIFY_RIGHT ? DT_RIGHT : justify == JUSTIFY_CENTER ? DT_CENTER : DT_LEFT;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    DrawTextA(dc, text, -1, &rect, alignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

/* ------------------------------------------------------------ glyphs */

struct PixelRuns {
    HDC dc;
    HBRUSH brush;
};

static void fillRun(const PixelRuns& runs, int left, int top, int width, int height)
{
    RECT rect = {left, top, left + width, top + height};
    FillRect(runs.dc, &rect, runs.brush);
}

/* Columns of a triangle whose flat side faces away from where it points. */
static void drawTriangle(const PixelRuns& runs, int centreX, int centreY, int half, bool pointsLeft)
{
    for (int column = 0; column <= half; column++) {
        int x = pointsLeft ? centreX + half / 2 - column : centreX - half / 2 + column;
        fillRun(runs, x, centreY - (half - column), 1, 2 * (half - column) + 1);
    }
}

static void drawDiamond(const PixelRuns& runs, int centreX, int centreY, int half)
{
    for (int row = -half; row <= half; row++) {
        int reach = half - abs(row);
        fillRun(runs, centreX - reach, centreY + row, 2 * reach + 1, 1);
    }
}

/* A tick two pixels thick: down to the right, then up to the right, twice
 * as far. */
static void drawCheck(const PixelRuns& runs, int centreX, int centreY, int half)
{
    int left = centreX - half, low = centreY + half / 2, third = (2 * half + 2) / 3;
    for (int step = 0; step <= third; step++)
        fillRun(runs, left + step, low - third + step, 2, 2);
    for (int step = 0; step <= 2 * half - third; step++)
        fillRun(runs, left + third + step, low - step, 2, 2);
}

void hostDrawGlyph(HDC dc, RECT box, ShellGlyph glyph, COLORREF color)
{
    int size = (int)(box.bottom - box.top) < (int)(box.right - box.left) ? (int)(box.bottom - box.top)
                                                                         : (int)(box.right - box.left);
    int half = size / 4 > 1 ? size / 4 : 1;
    int centreX = (int)(box.left + box.right) / 2, centreY = (int)(box.top + box.bottom) / 2;
    PixelRuns runs = {dc, CreateSolidBrush(color)};
    if (glyph == GLYPH_TRIANGLE_LEFT || glyph == GLYPH_TRIANGLE_RIGHT)
        drawTriangle(runs, centreX, centreY, half, glyph == GLYPH_TRIANGLE_LEFT);
    else if (glyph == GLYPH_SQUARE)
        fillRun(runs, centreX - half / 2 - 1, centreY - half / 2 - 1, half + 2, half + 2);
    else if (glyph == GLYPH_DIAMOND)
        drawDiamond(runs, centreX, centreY, half);
    else
        drawCheck(runs, centreX, centreY, half);
    DeleteObject(runs.brush);
}

void hostDrawRule(HDC dc, int left, int right, int y, COLORREF color)
{
    PixelRuns runs = {dc, CreateSolidBrush(color)};
    fillRun(runs, left, y, right - left, 1);
    DeleteObject(runs.brush);
}

/* ------------------------------------------------------------ windows */

void hostRegisterShellClass(const char* className, WNDPROC procedure)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
}

void hostPaintWindowOffScreen(HWND window, int width, int height, ShellPainter paint, const void* what)
{
    PAINTSTRUCT painting;
    HDC dc = BeginPaint(window, &painting);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width > 0 ? width : 1, height > 0 ? height : 1);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    paint(memory, what);
    BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(window, &painting);
}
