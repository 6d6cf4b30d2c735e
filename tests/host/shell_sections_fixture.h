/* A style with a distinct solid colour for every section of the toolbar
 * and the menus, written in either key dialect, and a memory bitmap to
 * paint the shell's parts into and read back: for the tests that find each
 * section in its place, in the painter's calls and in the pixels. */
#ifndef TESTS_HOST_SHELL_SECTIONS_FIXTURE_H
#define TESTS_HOST_SHELL_SECTIONS_FIXTURE_H

#include <windows.h>
#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

#include "host_log.h"
#include "host_screenshot.h"
#include "host_shell_style.h"

/* One section's colours. */
struct SectionColors {
    StyleSection section;
    const char* classicPrefix;    /* its keys in the older dialect */
    const char* appearancePrefix; /* and in the newer one */
    COLORREF color, text, pic;
};

const COLORREF STYLE_BORDER = RGB(0x80, 0x40, 0x00);
const COLORREF MENU_DISABLED = RGB(0x00, 0xff, 0xff);
const int STYLE_BORDER_WIDTH = 2;

const SectionColors sectionColors[] = {
    {SECTION_TOOLBAR, "toolbar", "toolbar", RGB(0x30, 0x30, 0x30), RGB(0xf0, 0xf0, 0xf0), RGB(0xe0, 0xe0, 0xe0)},
    {SECTION_TOOLBAR_LABEL, "toolbar.label", "toolbar.label", RGB(0xc0, 0, 0), RGB(0xff, 0xff, 0), RGB(0, 0, 0)},
    {SECTION_TOOLBAR_WINDOW_LABEL, "toolbar.windowLabel", "toolbar.windowLabel", RGB(0, 0, 0xc0),
     RGB(0, 0xff, 0), RGB(0, 0, 0)},
    {SECTION_TOOLBAR_CLOCK, "toolbar.clock", "toolbar.clock", RGB(0, 0xc0, 0), RGB(0xff, 0, 0xff), RGB(0, 0, 0)},
    {SECTION_TOOLBAR_BUTTON, "toolbar.button", "toolbar.button", RGB(0xc0, 0xc0, 0), RGB(0, 0, 0),
     RGB(0, 0, 0xff)},
    {SECTION_TOOLBAR_BUTTON_PRESSED, "toolbar.button.pressed", "toolbar.button.pressed", RGB(0, 0xc0, 0xc0),
     RGB(0, 0, 0), RGB(0xff, 0, 0)},
    {SECTION_MENU_TITLE, "menu.title", "menu.title", RGB(0xc0, 0, 0xc0), RGB(0xff, 0xff, 0xff), RGB(0, 0, 0)},
    {SECTION_MENU_FRAME, "menu.frame", "menu.frame", RGB(0x20, 0x20, 0x80), RGB(0x80, 0xff, 0x80),
     RGB(0xff, 0x80, 0x00)},
    {SECTION_MENU_HILITE, "menu.hilite", "menu.active", RGB(0x80, 0x80, 0x20), RGB(0xff, 0xc0, 0xc0),
     RGB(0x40, 0x00, 0x40)},
};

inline const SectionColors& colorsOf(StyleSection section)
{
    for (const SectionColors& row : sectionColors)
        if (row.section == section)
            return row;
    return sectionColors[0];
}

inline std::string colorText(COLORREF color)
{
    char text[8];
    snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

/* The older dialect draws the outer parts (the bar, the title, the frame)
 * with the style's border; the newer one where the appearance says Border,
 * so both give the same pictures. */
inline std::string sectionsStyle(bool appearanceDialect, const char* bullet = "square",
                                 const char* bulletPosition = "right")
{
    std::string style;
    for (const SectionColors& row : sectionColors) {
        bool framed = styleSections[row.section].framed;
        if (appearanceDialect) {
            std::string prefix = row.appearancePrefix;
            style += prefix + ".appearance: Flat Solid" + (framed ? " Border" : "") + "\r\n";
            style += prefix + ".backgroundColor: " + colorText(row.color) + "\r\n";
            style += prefix + ".foregroundColor: " + colorText(row.pic) + "\r\n";
        } else {
            std::string prefix = row.classicPrefix;
            style += prefix + ": Flat Solid\r\n";
            style += prefix + ".color: " + colorText(row.color) + "\r\n";
            style += prefix + ".picColor: " + colorText(row.pic) + "\r\n";
        }
        style += std::string(appearanceDialect ? row.appearancePrefix : row.classicPrefix) +
                 ".textColor: " + colorText(row.text) + "\r\n";
    }
    style += appearanceDialect ? "menu.frame.disabledColor: " : "menu.frame.disableColor: ";
    style += colorText(MENU_DISABLED) + "\r\n";
    style += std::string("menu.bullet: ") + bullet + "\r\nmenu.bullet.position: " + bulletPosition + "\r\n";
    style += "*font: Tahoma/13/Bold\r\n";
    style += "bevelWidth: 3\r\n";
    style += "borderWidth: " + std::to_string(STYLE_BORDER_WIDTH) + "\r\n";
    style += "borderColor: " + colorText(STYLE_BORDER) + "\r\n";
    return style;
}

/* A 32-bpp memory bitmap, poisoned before the paint. */
const uint32_t UNPAINTED = 0xb0b0b0b0;

struct ShellCanvas {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
    uint32_t* bits;
    int width, height;

    ShellCanvas(int w, int h) : width(w), height(h)
    {
        BITMAPINFO info = hostTopDownDibInfo(w, h);
        void* memory = NULL;
        dc = CreateCompatibleDC(NULL);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory, NULL, 0);
        previous = SelectObject(dc, bitmap);
        bits = (uint32_t*)memory;
        for (int i = 0; i < w * h; i++)
            bits[i] = UNPAINTED;
    }
    ~ShellCanvas()
    {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    ShellCanvas(const ShellCanvas&) = delete;
    ShellCanvas& operator=(const ShellCanvas&) = delete;

    /* The pixel as a COLORREF; UNPAINTED where nothing was drawn. */
    uint32_t at(int x, int y) const
    {
        GdiFlush();
        uint32_t pixel = bits[y * width + x];
        return pixel == UNPAINTED ? UNPAINTED : (hostOpaqueFromDib(pixel) & 0xFFFFFF);
    }

    /* How many pixels of rect are exactly color. */
    int count(RECT rect, COLORREF color) const
    {
        int found = 0;
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++)
                found += at(x, y) == color;
        return found;
    }

    std::vector<uint32_t> pixels(void) const
    {
        GdiFlush();
        return std::vector<uint32_t>(bits, bits + (size_t)width * height);
    }
};

/* The painter's calls as the host logged them since the log was cleared. */
inline std::vector<std::string> paintLines(void)
{
    std::vector<std::string> lines;
    for (const std::string& line : hostLogEntries())
        if (line.compare(0, 6, "paint ") == 0)
            lines.push_back(line);
    return lines;
}

inline std::string paintLine(const char* section, RECT rect)
{
    return std::string("paint ") + section + " " + std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
           std::to_string(rect.right) + " " + std::to_string(rect.bottom);
}

/* How many of a window's pixels, as it is shown, differ from what paint
 * draws into a bitmap of its size: -1 when it cannot be captured. */
inline int windowPixelsUnlike(HWND window, const std::function<void(HDC dc, int width, int height)>& paint)
{
    std::vector<unsigned int> shown;
    int width = 0, height = 0;
    if (!hostCaptureWindowPixels(window, &shown, &width, &height))
        return -1;
    ShellCanvas canvas(width, height);
    paint(canvas.dc, width, height);
    int unlike = 0;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            unlike += (shown[(size_t)y * width + x] & 0xFFFFFF) != canvas.at(x, y);
    return unlike;
}

inline RECT movedBy(RECT rect, int x, int y)
{
    OffsetRect(&rect, x, y);
    return rect;
}

#endif
