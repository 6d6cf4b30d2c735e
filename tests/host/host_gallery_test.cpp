/* Where the gallery puts its tiles: a grid that keeps the sheet readable. */
#include <gtest/gtest.h>

#include "host_gallery.h"

// A cell is the widest tile plus one gap, and the first gap comes off the sheet's width before
// dividing: 900 wide gives (1800 - 12) / 912 = 1 column, so 7 tiles take 7 rows. The count caps
// the columns, so 3 tiles make 3 columns although 4 would fit.
TEST(GalleryLayout, TilesFillRowsUpToTheSheetsWidthAtFullSize)
{
    struct Row {
        int count, widest, tallest;
        int columns, rows, tileWidth, tileHeight;
    } rows[] = {
        {1, 428, 60, 1, 1, 428, 60},
        {3, 428, 60, 3, 1, 428, 60},     /* few: one row */
        {4, 428, 60, 4, 1, 428, 60},
        {5, 428, 60, 4, 2, 428, 60},     /* (1800 - 12) / 440 cells fit a row */
        {300, 428, 60, 4, 75, 428, 60},  /* hundreds: more rows, never smaller tiles */
        {7, 900, 80, 1, 7, 900, 80},
        {2, 5000, 3000, 1, 2, 1200, 900}, /* huge pictures are cut */
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        const Row& r = rows[i];
        GalleryLayout layout = hostGalleryLayout(r.count, r.widest, r.tallest);
        EXPECT_EQ(r.columns, layout.columns) << "row " << i;
        EXPECT_EQ(r.rows, layout.rows) << "row " << i;
        EXPECT_EQ(r.tileWidth, layout.tileWidth) << "row " << i;
        EXPECT_EQ(r.tileHeight, layout.tileHeight) << "row " << i;
        // One gap before the first tile and one after each: 4 columns of 428 make 12 + 4 * 440 =
        // 1772, within the limit.
        EXPECT_EQ(GALLERY_GAP + r.columns * (r.tileWidth + GALLERY_GAP), layout.width) << "row " << i;
        EXPECT_EQ(GALLERY_GAP + r.rows * (r.tileHeight + GALLERY_CAPTION_HEIGHT + GALLERY_GAP), layout.height)
            << "row " << i;
        EXPECT_LE(layout.width, (int)GALLERY_MAX_SHEET_WIDTH) << "row " << i;
    }
}

TEST(GalleryLayout, TilesAreCentredInTheirCellsWithTheCaptionUnder)
{
    GalleryLayout layout = hostGalleryLayout(6, 400, 50);
    ASSERT_EQ(4, layout.columns);
    struct Row {
        int index, width;
        int x, y;
    } rows[] = {
        {0, 400, 12, 12},
        {1, 400, 12 + 412, 12},
        {3, 300, 12 + 3 * 412 + 50, 12},
        {4, 400, 12, 12 + 98},
        {5, 401, 12 + 412, 12 + 98}, /* wider than the room: from the cell's edge, cut */
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        POINT origin = hostGalleryTileOrigin(layout, rows[i].index, rows[i].width);
        EXPECT_EQ(rows[i].x, origin.x) << "row " << i;
        EXPECT_EQ(rows[i].y, origin.y) << "row " << i;
    }
    struct CaptionRow {
        int index, tileHeight;
        int top;
    } captions[] = {
        {5, 50, 12 + 98 + 50},
        {5, 30, 12 + 98 + 30},  /* right under a lower tile */
        {0, 900, 12 + 50},      /* a taller one is cut to the room */
    };
    for (const CaptionRow& row : captions) {
        RECT caption = hostGalleryCaptionRect(layout, row.index, row.tileHeight);
        EXPECT_EQ(hostGalleryTileOrigin(layout, row.index, 400).x, caption.left) << row.tileHeight;
        EXPECT_EQ(row.top, caption.top) << row.tileHeight;
        EXPECT_EQ(caption.left + 400, caption.right);
        EXPECT_EQ(caption.top + GALLERY_CAPTION_HEIGHT, caption.bottom);
    }
}

/* A style without a name of its own is captioned by its file, and a style
 * folder's theme.cfg or style.cfg by the folder, as fluxbox styles come. */
TEST(GalleryStyleName, TheFileOrItsFolderNamesAStyleWithoutAName)
{
    struct Row { const char* path; const char* name; } rows[] = {
        {"C:\\styles\\Blue", "Blue"},
        {"C:\\styles\\dusk.style", "dusk.style"},
        {"C:\\styles\\arch\\theme.cfg", "arch"},
        {"C:\\styles\\bora_black\\Theme.CFG", "bora_black"},
        {"C:\\styles\\zimek\\style.cfg", "zimek"},
        {"C:/styles/ostrich/theme.cfg", "ostrich"},
        {"C:\\styles\\arch\\theme.cfg.orig", "theme.cfg.orig"},
        {"theme.cfg", "theme.cfg"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.name, hostGalleryStyleName(row.path)) << row.path;
}
