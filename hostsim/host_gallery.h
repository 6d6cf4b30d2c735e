/* A contact sheet of a folder of styles: the whole of each style, side by
 * side in one PNG, for choosing among many styles.
 *
 * The host switches the current style to each file in turn and sends its
 * reconfigure message, as the shell does when the user picks another style,
 * then takes a picture of the plugin's window with the shell around it
 * (host_shell_picture.h): the toolbar under the window and the plugin's
 * main menu open beside it, all in that style. The main menu is opened
 * once, before the first style, with a Ctrl and right click on the window
 * as a user opens it; it holds nothing of the style, so it is the same menu
 * each tile draws in its own style. Under each tile its caption: the
 * style's name, its "style.name:", or else its file's name (the folder's
 * for a style folder's theme.cfg or style.cfg, as fluxbox styles come),
 * above the file's path below the folder.
 *
 * Every file the preview can show is shown: a text file with window keys,
 * with or without the rest of a style (menu, toolbar). The host decides
 * that itself, through its reader (host_style_files.h); the plugin's test
 * of a dropped file, which wants a menu frame, is the plugin's. The others
 * are skipped, and counted by the reason, "no window keys" for a file
 * without them. A file given instead of a folder is shown alone.
 *
 * Console lines, on stdout, each flushed at once:
 *   "skipped NAME: REASON"            one per such file, with --verbose only
 *   "skipped N files: REASON"         one per reason, before the styles ("1 file")
 *   "I/N NAME"                        as the I-th of N styles is rendered, then
 *                                     its caption in quotes where that is not
 *                                     the file's own name: "I/N NAME \"CAPTION\""
 *   "I/N NAME: no picture"            when its window could not be copied
 *   "gallery: PNG (N styles, K skipped)"  once the sheet is written ("1 style")
 * NAME is the file's path below the folder. Problems that end the run (no
 * such folder or file, no style in it, no plugin window, no sheet written)
 * go to stderr; the sheet is written under a temporary name beside its
 * place and moved there whole, so a run that fails leaves the sheet of the
 * run before as it was.
 */
#ifndef HOSTSIM_HOST_GALLERY_H
#define HOSTSIM_HOST_GALLERY_H

#include <windows.h>

#include <string>

/* Renders every style file under folder (subfolders included, in order of
 * their names ignoring case), or the one file folder names, through the
 * plugin window registered first, and writes the sheet to sheetPath (NULL
 * or "": gallery.png in the current folder). True when the sheet was
 * written. */
bool hostRenderGallery(const char* folder, const char* sheetPath, bool verbose);

/* The first style the gallery of folder shows, or "" when it shows none:
 * the style the shell has current when the plugin starts, as the real
 * shell always has one. */
std::string hostFirstGalleryStyle(const char* folder);

/* The name a style is captioned by, when it has no "style.name:": its
 * file's name, or its folder's for a file named theme.cfg or style.cfg.
 * path is the file's full path. */
std::string hostGalleryStyleName(const std::string& path);

/* Where the tiles go: a grid of equal cells, each as large as the largest
 * tile plus the caption under it, as many columns as fit the sheet's
 * width limit (all in one row when they fit). */
struct GalleryLayout {
    int columns, rows;
    int cellWidth, cellHeight; /* a cell: its tile, the caption, the gaps */
    int tileWidth, tileHeight; /* the room for a tile: the largest tile, within the limits */
    int width, height;         /* the whole sheet */
};

enum {
    GALLERY_MAX_SHEET_WIDTH = 1800, /* more columns than fit here go to further rows */
    GALLERY_MAX_TILE_WIDTH = 1200,  /* larger pictures are cut to this */
    GALLERY_MAX_TILE_HEIGHT = 900,
    GALLERY_GAP = 12,               /* around and between the cells */
    GALLERY_CAPTION_HEIGHT = 36     /* two lines: the style's name and its file's */
};

GalleryLayout hostGalleryLayout(int tileCount, int largestTileWidth, int largestTileHeight);

/* The top-left corner of tile `index` (of width tileWidth, centred in its
 * cell) and the caption right under it (a tile of tileHeight). */
POINT hostGalleryTileOrigin(const GalleryLayout& layout, int index, int tileWidth);
RECT hostGalleryCaptionRect(const GalleryLayout& layout, int index, int tileHeight);

#endif
