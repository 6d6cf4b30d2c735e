/* Composing a picture: the window's own pixels, and the shell's parts
 * painted into a bitmap beside and under them. */
#include "host_shell_picture.h"

#include "host_menu.h"
#include "host_menu_view.h"
#include "host_screenshot.h"
#include "host_shell_style.h"
#include "host_toolbar.h"

static bool picturesWithToolbar;

void hostSetPicturesWithToolbar(bool withToolbar)
{
    picturesWithToolbar = withToolbar;
}

static int larger(int one, int other)
{
    return one > other ? one : other;
}

/* The shell's parts painted into a top-down DIB of the picture's size. */
static std::vector<unsigned int> paintShellParts(const ShellPictureLayout& layout, const MenuView* menu,
                                                 const ToolbarView* toolbar, const ToolbarTexts& texts)
{
    std::vector<unsigned int> pixels;
    BITMAPINFO info = hostTopDownDibInfo(layout.width, layout.height);
    void* bits = NULL;
    HDC dc = CreateCompatibleDC(NULL);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (dc != NULL && bitmap != NULL && bits != NULL) {
        HGDIOBJ previous = SelectObject(dc, bitmap);
        const ShellStyle& style = hostShellStyle();
        if (toolbar)
            hostPaintToolbar(dc, POINT{layout.toolbar.left, layout.toolbar.top}, *toolbar, style, texts, -1);
        if (menu)
            hostPaintMenu(dc, POINT{layout.menu.left, layout.menu.top}, *menu, style, -1);
        GdiFlush();
        const unsigned int* painted = (const unsigned int*)bits;
        pixels.assign(painted, painted + (size_t)layout.width * layout.height);
        SelectObject(dc, previous);
    }
    if (bitmap)
        DeleteObject(bitmap);
    if (dc)
        DeleteDC(dc);
    return pixels;
}

/* The part's pixels, made opaque, into the picture. */
static void takePart(std::vector<unsigned int>* picture, const std::vector<unsigned int>& painted, int width,
                     const RECT& part)
{
    for (int y = part.top; y < part.bottom; y++)
        for (int x = part.left; x < part.right; x++) {
            size_t at = (size_t)y * width + x;
            (*picture)[at] = at < painted.size() ? hostOpaqueFromDib(painted[at]) : 0xFF000000u;
        }
}

bool hostCaptureShellPicture(HWND window, bool withToolbar, std::vector<unsigned int>* rgba,
                             ShellPictureLayout* layout)
{
    std::vector<unsigned int> own;
    int width = 0, height = 0;
    if (!hostCaptureWindowPixels(window, &own, &width, &height))
        return false;
    ShellPictureLayout parts = {width, height, RECT{0, 0, width, height}, {}, {}};
    const Menu* shownMenu = hostMenuOnScreen();
    if (shownMenu == NULL && !withToolbar) {
        rgba->swap(own);
        *layout = parts;
        return true;
    }
    const ShellStyle& style = hostShellStyle();
    ToolbarTexts texts = hostPictureToolbarTexts(window);
    ToolbarView toolbar = hostLayoutToolbar(width, style, texts);
    if (withToolbar) {
        parts.toolbar = RECT{0, height, toolbar.width, height + toolbar.height};
        parts.width = larger(width, toolbar.width);
        parts.height = height + toolbar.height;
    }
    MenuView menu = {};
    if (shownMenu) {
        menu = hostLayoutMenu(*shownMenu, style);
        int left = parts.width + SHELL_PICTURE_GAP;
        parts.menu = RECT{left, 0, left + menu.width, menu.height};
        parts.width = left + menu.width;
        parts.height = larger(parts.height, menu.height);
    }
    std::vector<unsigned int> painted =
        paintShellParts(parts, shownMenu ? &menu : NULL, withToolbar ? &toolbar : NULL, texts);
    std::vector<unsigned int> picture((size_t)parts.width * parts.height, 0);
    takePart(&picture, painted, parts.width, parts.toolbar);
    takePart(&picture, painted, parts.width, parts.menu);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            picture[(size_t)y * parts.width + x] = own[(size_t)y * width + x];
    rgba->swap(picture);
    *layout = parts;
    return true;
}

bool hostSaveShellPicture(HWND window, const char* pngPath)
{
    std::vector<unsigned int> pixels;
    ShellPictureLayout layout;
    if (pngPath == NULL || !hostCaptureShellPicture(window, picturesWithToolbar, &pixels, &layout))
        return false;
    return hostWritePng(pngPath, pixels.data(), layout.width, layout.height);
}
