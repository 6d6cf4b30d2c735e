/* A contact sheet of a folder of styles: the running plugin's preview of each
 * style, side by side in one PNG, for choosing among many styles.
 *
 * The host switches the current style to each file in turn and sends its
 * reconfigure message, as the shell does when the user picks another style,
 * then copies the plugin window's pixels into a tile with a caption under
 * it: the style's name (its "style.name:") above the file's name. Every
 * file the preview can show is shown: a text file with window keys, with
 * or without the rest of a style (menu, toolbar). The host decides that
 * itself, through its reader; the plugin's test of a dropped file, which
 * wants a menu frame, is the plugin's. The others are skipped, each with
 * the reason: "cannot be read", "larger than 64 MiB", "empty", "not a text
 * file" (it holds NUL bytes), "no window keys".
 *
 * Console lines, on stdout, each flushed at once:
 *   "skipped NAME: REASON"           one per such file, before the styles
 *   "I/N NAME \"STYLE\""              as the I-th of N styles is rendered, with
 *                                    its style name when it has one
 *   "I/N NAME: no picture"           when its window could not be copied
 *   "gallery: PNG (N styles, K skipped)"  once the sheet is written ("1 style")
 * NAME is the file's path below the folder. Problems that end the run
 * (no folder, no style in it, no plugin window, no sheet written) go to stderr.
 */
#ifndef HOSTSIM_HOST_GALLERY_H
#define HOSTSIM_HOST_GALLERY_H

#include <windows.h>

/* Renders every style file under folder (subfolders included, in order of
 * their names ignoring case) through the plugin window registered first,
 * and writes the sheet to sheetPath (NULL or "": gallery.png in the
 * current folder). True when the sheet was written. */
bool hostRenderGallery(const char* folder, const char* sheetPath);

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
 * cell) and the caption under it. */
POINT hostGalleryTileOrigin(const GalleryLayout& layout, int index, int tileWidth);
RECT hostGalleryCaptionRect(const GalleryLayout& layout, int index);

#endif
