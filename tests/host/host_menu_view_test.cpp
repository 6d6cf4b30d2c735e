/* A menu as the shell draws it: each section of the style in its place, in
 * the painter's calls and in the pixels, the same in both dialects; the
 * marks, bullets, values and inert lines on their items. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_config_fixture.h"
#include "host_log.h"
#include "host_menu.h"
#include "host_menu_view.h"
#include "host_shell_paint.h"
#include "shell_sections_fixture.h"

namespace {

// These index the root menu's items in the order SetUp adds them, and view.items follows the same
// order. An item added or moved in SetUp needs the same change here, with ITEM_COUNT kept last so
// that it stays equal to the number of items.
enum { PLAIN, MARKED, SUBMENU, SEPARATOR, VALUE, INERT, ITEM_COUNT };

const int ORIGIN = 10; /* the view is painted this far in from the canvas' corner */

struct MenuPicture : ConfigFileTest {
    // Built anew for each test by SetUp and deleted by TearDown. A test that makes further menus
    // deletes them itself.
    Menu* root = NULL;
    ShellStyle style;

    void SetUp() override
    {
        ConfigFileTest::SetUp();
        root = MakeMenu("Title");
        MakeMenuItem(root, "A plain item of some length", "@Test Plain", false);
        MakeMenuItem(root, "Marked", "@Test Marked", true);
        Menu* sub = MakeMenu("Sub");
        MakeMenuItem(sub, "Inside", "@Test Inside", false);
        MakeSubmenu(root, sub, "Submenu");
        MakeMenuNOP(root, "-------");
        MakeMenuItemInt(root, "Width:", "@Test Width", 7, 0, 30);
        MakeMenuNOP(root, "Dimmed line");
    }
    void TearDown() override
    {
        DelMenu(root);
        ConfigFileTest::TearDown();
    }

    // Fills style by way of a real file, so the test covers the style reader as well. It has to
    // run before the menu is laid out, since both the layout and the painting take style as it
    // stands at that moment.
    void readStyle(const std::string& bytes)
    {
        hostReadShellStyle(writeFile("sections.style", bytes).c_str(), &style);
    }

    /* The view painted at (ORIGIN, ORIGIN) with an item hilited. */
    MenuView paint(ShellCanvas* canvas, int hilite)
    {
        // The log is cleared between layout and painting, so the paint lines read afterwards
        // belong to this one painting. Without that, the second dialect's pass would find the
        // first pass's lines as well and its comparison would fail.
        MenuView view = hostLayoutMenu(*root, style);
        hostLogClear();
        hostPaintMenu(canvas->dc, POINT{ORIGIN, ORIGIN}, view, style, hilite);
        return view;
    }

    // The view's rectangles count from the menu's own corner, while the canvas holds the menu
    // ORIGIN further in. Pixels are therefore looked up through this shifted rectangle, and the
    // view's own ones serve only for hit tests.
    RECT itemRect(const MenuView& view, int item) { return movedBy(view.items[item], ORIGIN, ORIGIN); }
    /* The room at the left and the right end of an item's line. */
    RECT leftEnd(const MenuView& view, int item)
    {
        RECT line = itemRect(view, item);
        return RECT{line.left, line.top, line.left + view.glyphRoom, line.bottom};
    }
    RECT rightEnd(const MenuView& view, int item)
    {
        RECT line = itemRect(view, item);
        return RECT{line.right - view.glyphRoom, line.top, line.right, line.bottom};
    }
    // What is left of the line between its two ends. The text checks count here, so a check mark
    // or a bullet in an end room cannot pass for text.
    RECT textRoom(const MenuView& view, int item)
    {
        RECT line = itemRect(view, item);
        return RECT{line.left + view.glyphRoom, line.top, line.right - view.glyphRoom, line.bottom};
    }
};

TEST_F(MenuPicture, EachSectionIsPaintedInItsPlaceInBothDialects)
{
    // Keeps the older dialect's pixels from the first pass for the second pass to compare with.
    std::vector<uint32_t> first;
    for (int dialect = 0; dialect < 2; dialect++) {
        SCOPED_TRACE(dialect ? "newer dialect" : "older dialect");
        readStyle(sectionsStyle(dialect == 1));
        ShellCanvas canvas(400, 300);
        MenuView view = paint(&canvas, MARKED);
        ASSERT_EQ((size_t)ITEM_COUNT, view.items.size());
        // The canvas must leave a margin on the far sides too, because the probes below read a
        // pixel just past the menu's right and bottom edges and expect to find it unpainted.
        ASSERT_LT(view.width + 2 * ORIGIN, canvas.width);
        ASSERT_LT(view.height + 2 * ORIGIN, canvas.height);

        RECT title = movedBy(view.title, ORIGIN, ORIGIN), frame = movedBy(view.frame, ORIGIN, ORIGIN);
        // Whole vectors are compared, so the painter must log exactly these three lines in this
        // order: title, frame, then the hilite over the frame. One line more, or two swapped,
        // fails the test.
        std::vector<std::string> expected = {paintLine("menu.title", title), paintLine("menu.frame", frame),
                                             paintLine("menu.hilite", itemRect(view, MARKED))};
        EXPECT_EQ(expected, paintLines());
        EXPECT_EQ(title.top, ORIGIN);
        // The frame starts one border width above the title's bottom edge, so the title's lower
        // border and the frame's upper one fall on the same pixels and the line between them is
        // not drawn double.
        EXPECT_EQ(frame.top, title.bottom - STYLE_BORDER_WIDTH) << "title and frame share one border";
        EXPECT_EQ(frame.bottom, ORIGIN + view.height);

        const int b = STYLE_BORDER_WIDTH;
        // Each point is picked to lie clear of text and marks: the fills are read at a top right
        // corner, just inside the border. Right and bottom edges are exclusive, so ORIGIN +
        // view.width is the first column outside the menu, just as ORIGIN - 1, here 9, is the last
        // one before it.
        struct Probe { const char* what; int x, y; COLORREF color; } probes[] = {
            {"title's border", title.left, title.top, STYLE_BORDER},
            {"title", title.right - b - 1, title.top + b, colorsOf(SECTION_MENU_TITLE).color},
            {"frame's border", frame.left + 1, frame.bottom - 1, STYLE_BORDER},
            {"frame", itemRect(view, PLAIN).right - 1, itemRect(view, PLAIN).top, colorsOf(SECTION_MENU_FRAME).color},
            {"hilite", itemRect(view, MARKED).right - 1, itemRect(view, MARKED).top,
             colorsOf(SECTION_MENU_HILITE).color},
            {"outside", ORIGIN - 1, ORIGIN - 1, UNPAINTED},
            {"outside", ORIGIN + view.width, ORIGIN + view.height, UNPAINTED},
        };
        for (const Probe& probe : probes)
            EXPECT_EQ(probe.color, canvas.at(probe.x, probe.y)) << probe.what << " at " << probe.x << " " << probe.y;

        // Text and marks are told apart by colour alone. The counts below mean something only
        // while the fixture gives the frame and the hilite text and pic colours that differ from
        // each other and from the fills.
        const COLORREF frameText = colorsOf(SECTION_MENU_FRAME).text, framePic = colorsOf(SECTION_MENU_FRAME).pic;
        const COLORREF hiliteText = colorsOf(SECTION_MENU_HILITE).text, hilitePic = colorsOf(SECTION_MENU_HILITE).pic;
        EXPECT_GT(canvas.count(title, colorsOf(SECTION_MENU_TITLE).text), 0) << "the title's text";
        EXPECT_GT(canvas.count(textRoom(view, PLAIN), frameText), 0) << "an item's text";
        EXPECT_GT(canvas.count(textRoom(view, MARKED), hiliteText), 0) << "the hilited item's text";
        EXPECT_EQ(0, canvas.count(textRoom(view, MARKED), frameText)) << "the hilited item in the frame's colour";
        EXPECT_GT(canvas.count(leftEnd(view, MARKED), hilitePic), 4) << "the check mark, opposite the bullets";
        EXPECT_EQ(0, canvas.count(rightEnd(view, MARKED), hilitePic));
        EXPECT_GT(canvas.count(rightEnd(view, SUBMENU), framePic), 4) << "the submenu's bullet";
        EXPECT_EQ(0, canvas.count(leftEnd(view, SUBMENU), framePic));
        EXPECT_EQ(0, canvas.count(itemRect(view, PLAIN), framePic)) << "no mark on an item not marked";
        RECT rule = itemRect(view, SEPARATOR);
        // Reads a single row of pixels through the item's middle: an item from 40 to 50 gives row
        // 45, as a rectangle from 45 to 46. The dimmed colour must fill more than half the menu's
        // width there, which a row of drawn dashes or letters would hardly do.
        int middle = (rule.top + rule.bottom) / 2;
        EXPECT_GT(canvas.count(RECT{rule.left, middle, rule.right, middle + 1}, MENU_DISABLED), view.width / 2)
            << "the separator's rule";
        RECT room = textRoom(view, VALUE);
        // Only the last 12 pixels of the text room are searched. The label "Width:" starts at the
        // left, so frame text found here must come from the value 7 set against the right end.
        RECT valueEnd = {room.right - 12, room.top, room.right, room.bottom};
        EXPECT_GT(canvas.count(valueEnd, frameText), 0) << "the value at the right end";
        EXPECT_GT(canvas.count(textRoom(view, INERT), MENU_DISABLED), 0) << "an inert line, dimmed";
        EXPECT_EQ(0, canvas.count(textRoom(view, INERT), frameText));
        // The whole canvases are compared, margins included, so a difference that none of the
        // probes touches still shows.
        if (dialect == 0)
            first = canvas.pixels();
        else
            EXPECT_TRUE(first == canvas.pixels()) << "the dialects' pictures differ";
    }
}

/* The bullet's shape and side, as menu.bullet and menu.bullet.position
 * say; the check mark takes the other side; "empty" draws none. */
TEST_F(MenuPicture, TheBulletStandsWhereTheStyleSays)
{
    // The "Left" row checks that the position is read without regard to case. In the "empty" row
    // the position still counts: no bullet is drawn, yet the check mark is expected on the left,
    // opposite the place the bullet would have had.
    struct Row { const char* bullet; const char* position; bool bulletLeft; bool drawn; } rows[] = {
        {"triangle", "right", false, true},
        {"diamond", "left", true, true},
        {"square", "Left", true, true},
        {"empty", "right", false, false},
    };
    const COLORREF framePic = colorsOf(SECTION_MENU_FRAME).pic, hilitePic = colorsOf(SECTION_MENU_HILITE).pic;
    std::vector<std::vector<uint32_t>> shapes;
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        readStyle(sectionsStyle(false, rows[i].bullet, rows[i].position));
        ShellCanvas canvas(400, 300);
        MenuView view = paint(&canvas, MARKED);
        // The submenu's item is not the hilited one, so its bullet has the frame's pic colour,
        // while the mark on the hilited item below has the hilite's.
        RECT bulletEnd = rows[i].bulletLeft ? leftEnd(view, SUBMENU) : rightEnd(view, SUBMENU);
        RECT otherEnd = rows[i].bulletLeft ? rightEnd(view, SUBMENU) : leftEnd(view, SUBMENU);
        // More than four pixels count as drawn. The same comparison serves the "empty" row, where
        // drawn is false and the count has to stay at four or below.
        EXPECT_EQ(rows[i].drawn, canvas.count(bulletEnd, framePic) > 4) << "row " << i;
        EXPECT_EQ(0, canvas.count(otherEnd, framePic)) << "row " << i;
        RECT markEnd = rows[i].bulletLeft ? rightEnd(view, MARKED) : leftEnd(view, MARKED);
        EXPECT_GT(canvas.count(markEnd, hilitePic), 4) << "row " << i << ": the check mark";
        // A map of the bullet, row by row, with 1 for a pixel in its colour and 0 for any other.
        // The rows of the table can be compared through it without regard to where on the canvas
        // the end room lay.
        std::vector<uint32_t> shape;
        for (int y = bulletEnd.top; y < bulletEnd.bottom; y++)
            for (int x = bulletEnd.left; x < bulletEnd.right; x++)
                shape.push_back(canvas.at(x, y) == framePic);
        shapes.push_back(shape);
    }
    EXPECT_NE(shapes[0], shapes[1]) << "a triangle and a diamond look the same";
    EXPECT_NE(shapes[1], shapes[2]) << "a diamond and a square look the same";
}

/* The view's own coordinates: the item at a point, nothing on the title or
 * outside. */
TEST_F(MenuPicture, PointsFindTheirItems)
{
    readStyle(sectionsStyle(false));
    MenuView view = hostLayoutMenu(*root, style);
    for (int item = 0; item < ITEM_COUNT; item++) {
        // Separators and inert lines are found like other items: hostMenuItemAt tells where a
        // point lies, not whether the item there can be chosen.
        POINT centre = {(view.items[item].left + view.items[item].right) / 2,
                        (view.items[item].top + view.items[item].bottom) / 2};
        EXPECT_EQ(item, hostMenuItemAt(view, centre)) << "item " << item;
    }
    // Three near misses: a point inside the title, one three pixels below the menu, and one level
    // with the first item but in column 0, which belongs to the frame's border.
    EXPECT_EQ(-1, hostMenuItemAt(view, POINT{view.width / 2, view.title.top + 1}));
    EXPECT_EQ(-1, hostMenuItemAt(view, POINT{view.width / 2, view.height + 3}));
    EXPECT_EQ(-1, hostMenuItemAt(view, POINT{0, (view.items[0].top + view.items[0].bottom) / 2})) << "the border";
}

/* A long title or item widens the menu up to a bound, and texts are cut
 * there, never drawn past the menu; a menu of very many items ends at a
 * bound too, the items past it left out. */
TEST_F(MenuPicture, AWideOrLongMenuStaysWithinItsBounds)
{
    readStyle(sectionsStyle(false));
    MenuView narrow = hostLayoutMenu(*root, style);
    // Thirty wide letters make the menu wider than the fixture's own without reaching the bound;
    // two thousand in a title run into it, and the width stops at exactly 1000.
    Menu* wide = MakeMenu("Title");
    MakeMenuItem(wide, std::string(30, 'W').c_str(), "@Test", false);
    Menu* huge = MakeMenu(std::string(2000, 'W').c_str());
    MenuView wider = hostLayoutMenu(*wide, style), widest = hostLayoutMenu(*huge, style);
    EXPECT_GT(wider.width, narrow.width);
    EXPECT_EQ(1000, widest.width);
    ShellCanvas canvas(widest.width + 2 * ORIGIN, widest.height + 2 * ORIGIN);
    hostPaintMenu(canvas.dc, POINT{ORIGIN, ORIGIN}, widest, style, -1);
    // Column ORIGIN + 1000 is the first one past the menu. Text running over the right edge would
    // have to cross it, so checking this one column from top to bottom is enough. The canvas is
    // two ORIGINs wider than the menu, which keeps the column within it.
    for (int y = 0; y < canvas.height; y++)
        EXPECT_EQ(UNPAINTED, canvas.at(ORIGIN + widest.width, y)) << "row " << y;
    DelMenu(wide);
    DelMenu(huge);

    Menu* endless = MakeMenu("Endless");
    for (int i = 0; i < 1000; i++)
        MakeMenuItem(endless, ("Item " + std::to_string(i)).c_str(), "@Test", false);
    MenuView view = hostLayoutMenu(*endless, style);
    // The view keeps an entry for each item, also for those left out, whose rectangles are empty.
    // Index i in view.items thus still means item i of the menu.
    ASSERT_EQ(1000u, view.items.size());
    EXPECT_LE(view.height, 4000);
    EXPECT_FALSE(IsRectEmpty(&view.items[0]));
    EXPECT_TRUE(IsRectEmpty(&view.items[999])) << "left out";
    int shown = 0;
    for (const RECT& item : view.items) {
        shown += !IsRectEmpty(&item);
        EXPECT_LE(item.bottom, view.height);
    }
    // Guards the other side of the bound: a layout that dropped nearly all items would pass the
    // height checks above.
    EXPECT_GT(shown, 100);
    // An empty rectangle must not match a point, even one at the corner where such a rectangle may
    // lie.
    EXPECT_EQ(-1, hostMenuItemAt(view, POINT{0, 0})) << "no item stands where one left out would";
    DelMenu(endless);
}

} // namespace
