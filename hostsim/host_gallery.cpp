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

#include <stdarg.h>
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
#include "host_strings.h"

static const COLORREF SHEET_COLOR = RGB(0x3c, 0x3c, 0x3c); /* behind the tiles and captions */
static const COLORREF STYLE_NAME_COLOR = RGB(0xf0, 0xf0, 0xf0);
static const COLORREF FILE_NAME_COLOR = RGB(0xa8, 0xa8, 0xa8);

struct GalleryFile {
    std::string path; /* full path */
    std::string name; /* below the folder, as shown */
};

struct GalleryTile {
    std::string caption;   /* the style's name */
    std::string fileName;  /* its path below the folder */
    std::vector<unsigned int> pixels; /* 0xAABBGGRR, as hostCaptureWindowPixels gives them */
    int width, height;
};

/* ------------------------------------------------------------ files */

static bool lessIgnoringCase(const GalleryFile& one, const GalleryFile& other)
{
    const std::string &a = one.name, &b = other.name;
    for (size_t i = 0; i < a.size() && i < b.size(); i++) {
        char x = hostLowerAscii(a[i]), y = hostLowerAscii(b[i]);
        if (x != y)
            return (unsigned char)x < (unsigned char)y;
    }
    return a.size() < b.size();
}

/* Every file under folder (which ends in a backslash), names prefixed by
 * prefix. Links to folders are not followed, so no loop can form. */
static void listFiles(const std::string& folder, const std::string& prefix, std::vector<GalleryFile>* files)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                listFiles(folder + name + "\\", prefix + name + "\\", files);
            continue;
        }
        files->push_back(GalleryFile{folder + name, prefix + name});
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

/* The files a gallery of the given path shows: every file under a folder,
 * in order of their names, or the one file named. False when the path
 * names neither. */
static bool filesOf(const char* given, std::vector<GalleryFile>* files, std::string* shownAs)
{
    char full[MAX_PATH];
    DWORD length = GetFullPathNameA(given, sizeof full, full, NULL);
    if (length == 0 || length >= sizeof full)
        return false;
    DWORD attributes = GetFileAttributesA(full);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    std::string path = full;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        size_t slash = path.find_last_of("\\/");
        files->push_back(GalleryFile{path, path.substr(slash == std::string::npos ? 0 : slash + 1)});
        *shownAs = path;
        return true;
    }
    if (path.back() != '\\' && path.back() != '/')
        path += '\\';
    listFiles(path, "", files);
    std::sort(files->begin(), files->end(), lessIgnoringCase);
    *shownAs = path;
    return true;
}

/* The last component of a path ending in a separator or not. */
static std::string lastComponent(std::string path)
{
    while (!path.empty() && (path.back() == '\\' || path.back() == '/'))
        path.pop_back();
    size_t slash = path.find_last_of("\\/:");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

static bool equalIgnoringCase(const std::string& one, const char* other)
{
    size_t length = strlen(other);
    if (one.size() != length)
        return false;
    for (size_t i = 0; i < length; i++)
        if (hostLowerAscii(one[i]) != hostLowerAscii(other[i]))
            return false;
    return true;
}

std::string hostGalleryStyleName(const std::string& path)
{
    std::string file = lastComponent(path);
    if (!equalIgnoringCase(file, "theme.cfg") && !equalIgnoringCase(file, "style.cfg"))
        return file;
    std::string folder = lastComponent(path.substr(0, path.size() - file.size()));
    return folder.empty() ? file : folder;
}

/* Why the preview cannot show a file, or NULL when it can: a text file
 * with a key line for the window decoration (a wildcard such as "*color:"
 * counts, since it gives the window's keys too). The rest of a style, its
 * menu or toolbar, the preview does not draw, so a style without them is
 * shown as well. The host's reader decides, as it would for the
 * reconfigure: a file shown stays parsed for its show, where the
 * reconfigure finds its bytes unchanged; any other file is dropped again,
 * since a folder may hold large files that are no styles. */
static const char* whyNotShown(const std::string& path)
{
    ConfigFileSurvey survey = hostSurveyConfigFile(path.c_str(), "window");
    const char* reason = NULL;
    if (survey.state == CONFIG_FILE_TOO_LARGE)
        reason = "larger than 64 MiB";
    else if (survey.state != CONFIG_FILE_READ)
        reason = "cannot be read";
    else if (survey.empty)
        reason = "empty";
    else if (survey.holdsNul)
        reason = "not a text file";
    else if (!survey.reachesSection)
        reason = "no window keys";
    if (reason)
        hostForgetConfigFile(path.c_str());
    return reason;
}

static void printLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

static void printLine(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vprintf(format, arguments);
    va_end(arguments);
    putchar('\n');
    fflush(stdout);
}

/* Why files are skipped, in the order their counts are printed. */
static const char* const skipReasons[] = {
    "cannot be read", "larger than 64 MiB", "empty", "not a text file", "no window keys",
};
enum { SKIP_REASON_COUNT = sizeof skipReasons / sizeof skipReasons[0] };

static size_t reasonIndex(const char* reason)
{
    for (size_t i = 0; i < SKIP_REASON_COUNT; i++)
        if (strcmp(skipReasons[i], reason) == 0)
            return i;
    return SKIP_REASON_COUNT - 1;
}

/* The files the preview can show; the others are counted by the reason,
 * and with verbose named on the console one by one. */
static std::vector<GalleryFile> keepStyles(const std::vector<GalleryFile>& files, bool verbose, int* skipped)
{
    std::vector<GalleryFile> styles;
    int counts[SKIP_REASON_COUNT] = {};
    *skipped = 0;
    for (const GalleryFile& file : files) {
        const char* reason = whyNotShown(file.path);
        if (reason == NULL) {
            styles.push_back(file);
            continue;
        }
        if (verbose)
            printLine("skipped %s: %s", file.name.c_str(), reason);
        counts[reasonIndex(reason)]++;
        (*skipped)++;
    }
    for (size_t i = 0; i < SKIP_REASON_COUNT; i++)
        if (counts[i] > 0)
            printLine("skipped %d %s: %s", counts[i], counts[i] == 1 ? "file" : "files", skipReasons[i]);
    return styles;
}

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

static std::vector<GalleryTile> renderTiles(HWND window, const std::vector<GalleryFile>& styles)
{
    std::vector<GalleryTile> tiles;
    int count = (int)styles.size();
    for (int i = 0; i < count; i++) {
        std::string styleName = ReadString(styles[i].path.c_str(), "style.name:", "");
        GalleryTile tile = {styleName.empty() ? hostGalleryStyleName(styles[i].path) : styleName, styles[i].name,
                            {}, 0, 0};
        if (tile.caption == lastComponent(styles[i].name))
            printLine("%d/%d %s", i + 1, count, styles[i].name.c_str());
        else
            printLine("%d/%d %s \"%s\"", i + 1, count, styles[i].name.c_str(), tile.caption.c_str());
        showStyle(styles[i].path);
        ShellPictureLayout layout;
        if (!hostCaptureShellPicture(window, true, &tile.pixels, &layout)) {
            printLine("%d/%d %s: no picture", i + 1, count, styles[i].name.c_str());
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

bool hostRenderGallery(const char* folder, const char* sheetPath, bool verbose)
{
    if (sheetPath == NULL || sheetPath[0] == '\0')
        sheetPath = "gallery.png";
    std::vector<GalleryFile> files;
    std::string shownAs;
    if (folder == NULL || !filesOf(folder, &files, &shownAs)) {
        fprintf(stderr, "Blackbox.exe: no such folder or file %s\n", folder ? folder : "");
        return false;
    }
    HWND window = hostFirstRegisteredWindow();
    if (window == NULL || !IsWindow(window)) {
        fprintf(stderr, "Blackbox.exe: no plugin window to show the styles in\n");
        return false;
    }
    int skipped = 0;
    std::vector<GalleryFile> styles = keepStyles(files, verbose, &skipped);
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
    printLine("gallery: %s (%d %s, %d skipped)", sheetPath, (int)tiles.size(), tiles.size() == 1 ? "style" : "styles",
              skipped);
    return true;
}
