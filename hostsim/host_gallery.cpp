/* The contact sheet of a folder of styles.
 *
 * Start reading at hostRenderGallery: list the files, keep the styles, open
 * the plugin's main menu, let the plugin show each style and take a picture
 * of its window with the shell around it, then compose the sheet in a
 * memory bitmap (GDI draws its colour and the names, the pictures go in as
 * pixels) and write it as a PNG. The pictures are kept until the end, since
 * the cells take the size of the largest one.
 */
#include "host_gallery.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/host_api.h"
#include "host/host_messages.h"
#include "host_config.h"
#include "host_core.h"
#include "host_replay.h"
#include "host_screenshot.h"
#include "host_shell_picture.h"
#include "host_style_files.h"
#include "util/bounded_text.h"

static const COLORREF SHEET_COLOR = RGB(0x3c, 0x3c, 0x3c); /* behind the tiles and captions */
static const COLORREF STYLE_NAME_COLOR = RGB(0xf0, 0xf0, 0xf0);
static const COLORREF FILE_NAME_COLOR = RGB(0xa8, 0xa8, 0xa8);

struct GalleryTile {
    std::string caption;   /* the style's name */
    std::string fileName;  /* its path below the folder */
    std::vector<unsigned int> pixels; /* 0xAABBGGRR, as hostCaptureWindowPixels gives them */
    int width, height;
};

/* ------------------------------------------------------------ files */

/* The last component of a path ending in a separator or not. */
static std::string lastComponent(std::string path)
{
    while (!path.empty() && (path.back() == '\\' || path.back() == '/'))
        path.pop_back();
    size_t slash = path.find_last_of("\\/:");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string hostGalleryStyleName(const std::string& path)
{
    std::string file = lastComponent(path);
    if (!equalsIgnoringCase(file.c_str(), "theme.cfg") && !equalsIgnoringCase(file.c_str(), "style.cfg"))
        return file;
    std::string folder = lastComponent(path.substr(0, path.size() - file.size()));
    return folder.empty() ? file : folder;
}

/* A text file with a key line for the window decoration is one the
 * preview can show; the rest of a style, its menu or toolbar, the shell
 * draws around it, so a style without them is shown as well. The plugin's
 * test of a dropped file, which wants a menu frame, is the plugin's. */
static const char* const windowSection[] = {"window"};
static const StyleFileTest shownStyles = {windowSection, 1, "no window keys"};

/* ------------------------------------------------------------ tiles */

/* Makes the style current as the shell does when the user picks one: the
 * style path changes, then the host reconfigures and tells the plugin. */
static void showStyle(const std::string& path)
{
    hostSetStylePath(path.c_str());
    PostMessageA(GetBBWnd(), MSG_HOST_REQUEST_RECONFIGURE, 0, 0);
    hostPumpMessages();
}

/* A point inside the window's shape (its region's first rectangle; the
 * middle of a window without one), in window coordinates. */
static POINT pointInsideShape(HWND window)
{
    RECT frame = {};
    GetWindowRect(window, &frame);
    POINT point = {(frame.right - frame.left) / 2, (frame.bottom - frame.top) / 2};
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    int kind = region ? GetWindowRgn(window, region) : ERROR;
    if (kind == SIMPLEREGION || kind == COMPLEXREGION) {
        DWORD size = GetRegionData(region, 0, NULL);
        std::vector<char> buffer(size);
        RGNDATA* data = (RGNDATA*)buffer.data();
        if (size > 0 && GetRegionData(region, size, data) == size && data->rdh.nCount > 0) {
            const RECT* first = (const RECT*)data->Buffer;
            point = POINT{(first->left + first->right) / 2, (first->top + first->bottom) / 2};
        }
    }
    if (region)
        DeleteObject(region);
    return point;
}

/* As a user opens it: a right click with Ctrl held, anywhere on the window. */
static void openMainMenu(HWND window)
{
    std::string problem;
    if (!hostReplayClick(window, pointInsideShape(window), REPLAY_RIGHT, 1, REPLAY_CTRL, &problem))
        fprintf(stderr, "Blackbox.exe: the plugin's main menu could not be opened (%s)\n", problem.c_str());
    hostPumpMessages();
}

static std::vector<GalleryTile> renderTiles(HWND window, const std::vector<StyleFile>& styles)
{
    std::vector<GalleryTile> tiles;
    int count = (int)styles.size();
    for (int i = 0; i < count; i++) {
        std::string styleName = ReadString(styles[i].path.c_str(), "style.name:", "");
        GalleryTile tile = {styleName.empty() ? hostGalleryStyleName(styles[i].path) : styleName, styles[i].name,
                            {}, 0, 0};
        if (tile.caption == lastComponent(styles[i].name))
            hostPrintLine("%d/%d %s", i + 1, count, styles[i].name.c_str());
        else
            hostPrintLine("%d/%d %s \"%s\"", i + 1, count, styles[i].name.c_str(), tile.caption.c_str());
        showStyle(styles[i].path);
        ShellPictureLayout layout;
        if (!hostCaptureShellPicture(window, true, &tile.pixels, &layout)) {
            hostPrintLine("%d/%d %s: no picture", i + 1, count, styles[i].name.c_str());
            continue;
        }
        tile.width = layout.width;
        tile.height = layout.height;
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

/* ------------------------------------------------------------ layout */

GalleryLayout hostGalleryLayout(int tileCount, int largestTileWidth, int largestTileHeight)
{
    GalleryLayout layout = {};
    layout.tileWidth = std::max(1, std::min(largestTileWidth, (int)GALLERY_MAX_TILE_WIDTH));
    layout.tileHeight = std::max(1, std::min(largestTileHeight, (int)GALLERY_MAX_TILE_HEIGHT));
    layout.cellWidth = layout.tileWidth + GALLERY_GAP;
    layout.cellHeight = layout.tileHeight + GALLERY_CAPTION_HEIGHT + GALLERY_GAP;
    int fitting = (GALLERY_MAX_SHEET_WIDTH - GALLERY_GAP) / layout.cellWidth;
    layout.columns = std::max(1, std::min(std::max(tileCount, 1), fitting));
    layout.rows = (std::max(tileCount, 1) + layout.columns - 1) / layout.columns;
    layout.width = GALLERY_GAP + layout.columns * layout.cellWidth;
    layout.height = GALLERY_GAP + layout.rows * layout.cellHeight;
    return layout;
}

static POINT cellOrigin(const GalleryLayout& layout, int index)
{
    POINT origin = {GALLERY_GAP + (index % layout.columns) * layout.cellWidth,
                    GALLERY_GAP + (index / layout.columns) * layout.cellHeight};
    return origin;
}

POINT hostGalleryTileOrigin(const GalleryLayout& layout, int index, int tileWidth)
{
    POINT origin = cellOrigin(layout, index);
    origin.x += (layout.tileWidth - std::min(tileWidth, layout.tileWidth)) / 2;
    return origin;
}

RECT hostGalleryCaptionRect(const GalleryLayout& layout, int index, int tileHeight)
{
    POINT origin = cellOrigin(layout, index);
    int top = origin.y + std::min(tileHeight, layout.tileHeight);
    RECT rect = {origin.x, top, origin.x + layout.tileWidth, top + GALLERY_CAPTION_HEIGHT};
    return rect;
}

/* ------------------------------------------------------------ the sheet */

struct SheetBitmap {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
    unsigned int* bits; /* rows from the top: 0x00RRGGBB while GDI draws, then 0xAABBGGRR */
};

static bool createSheet(int width, int height, SheetBitmap* sheet)
{
    BITMAPINFO info = hostTopDownDibInfo(width, height);
    void* bits = NULL;
    sheet->dc = CreateCompatibleDC(NULL);
    sheet->bitmap = CreateDIBSection(sheet->dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    sheet->bits = (unsigned int*)bits;
    sheet->previous = NULL;
    if (sheet->dc == NULL || sheet->bitmap == NULL || bits == NULL)
        return false;
    sheet->previous = SelectObject(sheet->dc, sheet->bitmap);
    return true;
}

static void deleteSheet(SheetBitmap* sheet)
{
    if (sheet->previous != NULL)
        SelectObject(sheet->dc, sheet->previous);
    if (sheet->bitmap != NULL)
        DeleteObject(sheet->bitmap);
    if (sheet->dc != NULL)
        DeleteDC(sheet->dc);
}

static void drawLine(HDC dc, RECT rect, COLORREF color, const std::string& text)
{
    SetTextColor(dc, color);
    DrawTextA(dc, text.c_str(), -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

/* The style's name above its file's. */
static void drawCaption(HDC dc, const GalleryLayout& layout, int index, const GalleryTile& tile)
{
    RECT caption = hostGalleryCaptionRect(layout, index, tile.height);
    RECT upper = caption, lower = caption;
    upper.bottom = lower.top = caption.top + GALLERY_CAPTION_HEIGHT / 2;
    drawLine(dc, upper, STYLE_NAME_COLOR, tile.caption);
    drawLine(dc, lower, FILE_NAME_COLOR, tile.fileName);
}

/* What GDI draws of the sheet: its colour and the captions under the
 * cells. The tiles are pixels already; they go in once GDI is done. */
static void drawBackgroundAndNames(const SheetBitmap& sheet, const GalleryLayout& layout,
                                   const std::vector<GalleryTile>& tiles)
{
    RECT all = {0, 0, layout.width, layout.height};
    HBRUSH background = CreateSolidBrush(SHEET_COLOR);
    FillRect(sheet.dc, &all, background);
    DeleteObject(background);
    HFONT font = CreateFontA(-14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Tahoma");
    HGDIOBJ previousFont = SelectObject(sheet.dc, font ? (HGDIOBJ)font : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(sheet.dc, TRANSPARENT);
    for (size_t i = 0; i < tiles.size(); i++)
        drawCaption(sheet.dc, layout, (int)i, tiles[i]);
    SelectObject(sheet.dc, previousFont);
    if (font)
        DeleteObject(font);
    GdiFlush();
}

/* The tile's pixels, laid out as the sheet's are once GDI is done with it,
 * copied into its cell, cut to the cell's room; outside the window's region
 * the sheet's colour stays. */
static void copyTile(unsigned int* sheetPixels, const GalleryLayout& layout, int index, const GalleryTile& tile)
{
    int width = std::min(tile.width, layout.tileWidth), height = std::min(tile.height, layout.tileHeight);
    POINT origin = hostGalleryTileOrigin(layout, index, tile.width);
    for (int y = 0; y < height; y++) {
        const unsigned int* from = &tile.pixels[(size_t)y * tile.width];
        unsigned int* to = &sheetPixels[(size_t)(origin.y + y) * layout.width + origin.x];
        for (int x = 0; x < width; x++)
            if (from[x] >> 24)
                to[x] = from[x];
    }
}

/* Under a temporary name beside its place, then moved there: the sheet of
 * the run before stays until the new one is whole. */
static bool writeWhole(const char* sheetPath, const unsigned int* pixels, int width, int height)
{
    std::string temporary = std::string(sheetPath) + ".part";
    if (!hostWritePng(temporary.c_str(), pixels, width, height)) {
        DeleteFileA(temporary.c_str());
        return false;
    }
    if (MoveFileExA(temporary.c_str(), sheetPath, MOVEFILE_REPLACE_EXISTING))
        return true;
    DeleteFileA(temporary.c_str());
    return false;
}

static bool writeSheet(const std::vector<GalleryTile>& tiles, const char* sheetPath)
{
    int widest = 0, tallest = 0;
    for (const GalleryTile& tile : tiles) {
        widest = std::max(widest, tile.width);
        tallest = std::max(tallest, tile.height);
    }
    GalleryLayout layout = hostGalleryLayout((int)tiles.size(), widest, tallest);
    SheetBitmap sheet = {};
    bool written = false;
    if (createSheet(layout.width, layout.height, &sheet)) {
        drawBackgroundAndNames(sheet, layout, tiles);
        for (size_t i = 0; i < (size_t)layout.width * layout.height; i++)
            sheet.bits[i] = hostOpaqueFromDib(sheet.bits[i]);
        for (size_t i = 0; i < tiles.size(); i++)
            copyTile(sheet.bits, layout, (int)i, tiles[i]);
        written = writeWhole(sheetPath, sheet.bits, layout.width, layout.height);
    }
    deleteSheet(&sheet);
    return written;
}

/* ------------------------------------------------------------ the run */

std::string hostFirstGalleryStyle(const char* folder)
{
    std::vector<StyleFile> files;
    std::string shownAs;
    bool inFolder = false;
    if (!hostListStyleFiles(folder, &files, &shownAs, &inFolder))
        return "";
    for (const StyleFile& file : files)
        if (hostWhyNoStyle(file.path, shownStyles) == NULL)
            return file.path;
    return "";
}

bool hostRenderGallery(const char* folder, const char* sheetPath, bool verbose)
{
    if (sheetPath == NULL || sheetPath[0] == '\0')
        sheetPath = "gallery.png";
    std::vector<StyleFile> files;
    std::string shownAs;
    bool inFolder = false;
    if (!hostListStyleFiles(folder, &files, &shownAs, &inFolder)) {
        fprintf(stderr, "Blackbox.exe: no such folder or file %s\n", folder ? folder : "");
        return false;
    }
    HWND window = hostFirstRegisteredWindow();
    if (window == NULL || !IsWindow(window)) {
        fprintf(stderr, "Blackbox.exe: no plugin window to show the styles in\n");
        return false;
    }
    SortedStyleFiles sorted = hostSortStyleFiles(files, shownStyles, verbose);
    int skipped = sorted.skipped;
    const std::vector<StyleFile>& styles = sorted.styles;
    if (styles.empty()) {
        fprintf(stderr, "Blackbox.exe: no style the preview can show in %s\n", shownAs.c_str());
        return false;
    }
    openMainMenu(window);
    std::vector<GalleryTile> tiles = renderTiles(window, styles);
    if (tiles.empty() || !writeSheet(tiles, sheetPath)) {
        fprintf(stderr, "Blackbox.exe: cannot write the gallery %s\n", sheetPath);
        return false;
    }
    hostPrintLine("gallery: %s (%d %s, %d skipped)", sheetPath, (int)tiles.size(), tiles.size() == 1 ? "style" : "styles",
              skipped);
    return true;
}
