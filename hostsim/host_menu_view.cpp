/* Laying out and painting one level of a menu.
 *
 * Start reading at hostLayoutMenu. The sizes come from the style: the
 * title's and the items' font heights with the menu's margin around them,
 * the borders of the title and the frame, which share one line where they
 * meet; the width is that of the widest text. */
#include "host_menu_view.h"

#include "host_shell_paint.h"

// Limits in pixels for the layout. widthOf clamps to the two widths after adding borders and glyph
// room, so they bound the whole view, not the text alone.
enum {
    VALUE_GAP = 12,       /* between an item's title and its value */
    MINIMUM_WIDTH = 60,
    MAXIMUM_WIDTH = 1000, /* a longer text is cut with an ellipsis */
    MAXIMUM_HEIGHT = 4000, /* the items past it are left out */
    MINIMUM_ITEM_HEIGHT = 9
};

// References into the caller's ShellStyle, not copies: the style has to outlive this, so it is
// built afresh for each layout or paint call.
struct MenuLooks {
    const ShellLook& title;
    const ShellLook& frame;
    const ShellLook& hilite;
    const ShellLook& bullet;
};

static MenuLooks looksOf(const ShellStyle& style)
{
    return MenuLooks{style.looks[SECTION_MENU_TITLE], style.looks[SECTION_MENU_FRAME],
                     style.looks[SECTION_MENU_HILITE], style.looks[SECTION_MENU_BULLET]};
}

static int larger(int one, int other)
{
    return one > other ? one : other;
}

/* The room around a text: at least a pixel, so texts never touch a border. */
static int paddingOf(const ShellLook& look)
{
    return larger(1, look.marginWidth);
}

// The kind is tested first, so a command titled "---" stays an ordinary item. An empty title
// passes because it holds no character other than '-'; "-- Tools --" does not and is drawn as
// dimmed text.
bool hostMenuItemIsSeparator(const MenuItem& item)
{
    return item.kind == MENU_ITEM_NOP && item.title.find_first_not_of('-') == std::string::npos;
}

bool hostMenuItemSelectable(const MenuItem& item)
{
    return item.kind != MENU_ITEM_NOP;
}

// An empty result means "no value" to lineWidthOf and paintItem, so a text item with empty text
// takes up no gap either.
std::string hostMenuItemValue(const MenuItem& item)
{
    if (item.kind == MENU_ITEM_INTEGER)
        return std::to_string(item.value);
    if (item.kind == MENU_ITEM_TEXT)
        return item.text;
    return "";
}

/* ------------------------------------------------------------ layout */

static int itemHeightOf(HDC dc, const MenuLooks& looks)
{
    // The taller of both fonts, since the view is not laid out again when the hilite moves. With
    // line heights 13 and 15 and a padding of 2, each item is 15 + 4 = 19 high.
    int text = larger(hostShellLineHeight(dc, looks.frame.font), hostShellLineHeight(dc, looks.hilite.font));
    return larger(MINIMUM_ITEM_HEIGHT, text + 2 * paddingOf(looks.frame));
}

static int lineWidthOf(HDC dc, const MenuLooks& looks, const MenuItem& item)
{
    if (hostMenuItemIsSeparator(item))
        return 0;
    int title = larger(hostShellTextWidth(dc, looks.frame.font, item.title.c_str()),
                       hostShellTextWidth(dc, looks.hilite.font, item.title.c_str()));
    std::string value = hostMenuItemValue(item);
    if (value.empty())
        return title;
    return title + VALUE_GAP + hostShellTextWidth(dc, looks.frame.font, value.c_str());
}

static int widthOf(HDC dc, const Menu& menu, const MenuLooks& looks, int glyphRoom)
{
    int titleBorder = looks.title.borderWidth, frameBorder = looks.frame.borderWidth;
    // Four paddings, two at each side: paintTitle insets the text by the same amount, and the two
    // must change together.
    int width = hostShellTextWidth(dc, looks.title.font, menu.title.c_str()) + 4 * paddingOf(looks.title) +
                2 * titleBorder;
    // Glyph room is reserved at both ends even without a bullet or mark, so all titles share one
    // text column. A text of 80 with glyph room 19 and border 1 needs 80 + 38 + 2 = 120.
    for (const std::unique_ptr<MenuItem>& item : menu.items)
        width = larger(width, lineWidthOf(dc, looks, *item) + 2 * glyphRoom + 2 * frameBorder);
    return width < MINIMUM_WIDTH ? MINIMUM_WIDTH : width > MAXIMUM_WIDTH ? MAXIMUM_WIDTH : width;
}

MenuView hostLayoutMenu(const Menu& menu, const ShellStyle& style)
{
    MenuLooks looks = looksOf(style);
    // A memory DC, used only to measure text, so a layout needs no window.
    HDC dc = CreateCompatibleDC(NULL);
    // The view keeps a pointer to the menu and painting reads titles through it, so the menu must
    // outlive the view.
    MenuView view = {&menu, 0, 0, {}, {}, {}, 0};
    int itemHeight = itemHeightOf(dc, looks);
    int separatorHeight = larger(3, itemHeight / 2);
    view.glyphRoom = itemHeight;
    view.width = widthOf(dc, menu, looks, view.glyphRoom);
    int titleBorder = looks.title.borderWidth, frameBorder = looks.frame.borderWidth;
    int titleHeight = hostShellLineHeight(dc, looks.title.font) + 2 * paddingOf(looks.title) + 2 * titleBorder;
    view.title = RECT{0, 0, view.width, titleHeight};
    // Moves the frame up by the thinner border so the two overlap. With a title height of 20,
    // title border 2 and frame border 1, the frame starts at 19.
    int frameTop = titleHeight - (titleBorder < frameBorder ? titleBorder : frameBorder);
    int y = frameTop + frameBorder;
    for (const std::unique_ptr<MenuItem>& item : menu.items) {
        int height = hostMenuItemIsSeparator(*item) ? separatorHeight : itemHeight;
        // The frame's bottom border is counted in. At y 3985 with border 1, an item of 19 would
        // reach 4005 and is left out, yet a separator of 9 after it still fits, hence continue and
        // not break.
        if (y + height + frameBorder > MAXIMUM_HEIGHT) {
            // Keeps rect i matched to item i of the menu, which hit testing and painting rely on.
            view.items.push_back(RECT{0, 0, 0, 0});
            continue;
        }
        view.items.push_back(RECT{frameBorder, y, view.width - frameBorder, y + height});
        y += height;
    }
    view.frame = RECT{0, frameTop, view.width, y + frameBorder};
    view.height = y + frameBorder;
    DeleteDC(dc);
    return view;
}

// PtInRect leaves out the right and bottom edges, so a point on the line between two items belongs
// to the lower one, and the empty rects of omitted items never match.
int hostMenuItemAt(const MenuView& view, POINT point)
{
    for (size_t i = 0; i < view.items.size(); i++)
        if (PtInRect(&view.items[i], point))
            return (int)i;
    return -1;
}

/* ------------------------------------------------------------ paint */

static RECT moved(RECT rect, POINT origin)
{
    OffsetRect(&rect, origin.x, origin.y);
    return rect;
}

static void paintTitle(HDC dc, POINT origin, const MenuView& view, const MenuLooks& looks)
{
    RECT bar = moved(view.title, origin);
    hostPaintSection(dc, bar, SECTION_MENU_TITLE, looks.title);
    int inset = looks.title.borderWidth + 2 * paddingOf(looks.title);
    RECT text = {bar.left + inset, bar.top + looks.title.borderWidth, bar.right - inset,
                 bar.bottom - looks.title.borderWidth};
    ShellFontInUse font(dc, looks.title.font);
    hostDrawShellText(dc, view.menu->title.c_str(), text, looks.title.justify, looks.title.textColor);
}

/* The boxes at the two ends of an item's line: the bullet's side and the
 * other. */
static RECT endBox(RECT line, int room, bool right)
{
    return right ? RECT{line.right - room, line.top, line.right, line.bottom}
                 : RECT{line.left, line.top, line.left + room, line.bottom};
}

// The caller has already ruled out BULLET_EMPTY; anything but a square or diamond becomes a
// triangle pointing towards the bullet's side.
static ShellGlyph bulletGlyph(const ShellLook& bullet)
{
    bool right = bullet.bulletPosition == BULLET_RIGHT;
    if (bullet.bullet == BULLET_SQUARE)
        return GLYPH_SQUARE;
    if (bullet.bullet == BULLET_DIAMOND)
        return GLYPH_DIAMOND;
    return right ? GLYPH_TRIANGLE_RIGHT : GLYPH_TRIANGLE_LEFT;
}

static void paintInertLine(HDC dc, RECT line, const MenuItem& item, const MenuView& view, const MenuLooks& looks)
{
    int padding = paddingOf(looks.frame);
    if (hostMenuItemIsSeparator(item)) {
        hostDrawRule(dc, line.left + padding, line.right - padding, (int)(line.top + line.bottom) / 2,
                     looks.frame.disabledColor);
        return;
    }
    RECT text = {line.left + view.glyphRoom, line.top, line.right - view.glyphRoom, line.bottom};
    ShellFontInUse font(dc, looks.frame.font);
    hostDrawShellText(dc, item.title.c_str(), text, looks.frame.justify, looks.frame.disabledColor);
}

static void paintItem(HDC dc, RECT line, const MenuItem& item, const MenuView& view, const MenuLooks& looks,
                      bool hilited)
{
    // Leaves before the hilite is looked at, so an inert line is never hilited whatever index was
    // passed.
    if (!hostMenuItemSelectable(item)) {
        paintInertLine(dc, line, item, view, looks);
        return;
    }
    const ShellLook& look = hilited ? looks.hilite : looks.frame;
    if (hilited)
        hostPaintSection(dc, line, SECTION_MENU_HILITE, looks.hilite);
    bool bulletRight = looks.bullet.bulletPosition == BULLET_RIGHT;
    if (item.kind == MENU_ITEM_SUBMENU && looks.bullet.bullet != BULLET_EMPTY)
        hostDrawGlyph(dc, endBox(line, view.glyphRoom, bulletRight), bulletGlyph(looks.bullet), look.picColor);
    // Opposite end from the bullet, so a marked submenu shows both.
    if (item.marked)
        hostDrawGlyph(dc, endBox(line, view.glyphRoom, !bulletRight), GLYPH_CHECK, look.picColor);
    RECT text = {line.left + view.glyphRoom, line.top, line.right - view.glyphRoom, line.bottom};
    ShellFontInUse font(dc, look.font);
    std::string value = hostMenuItemValue(item);
    if (!value.empty()) {
        hostDrawShellText(dc, value.c_str(), text, JUSTIFY_RIGHT, look.textColor);
        // Ends the title's box before the value. With a right edge of 181 and a value 14 wide, the
        // title gets up to 181 - 14 - 12 = 155.
        text.right -= hostShellTextWidth(dc, look.font, value.c_str()) + VALUE_GAP;
    }
    // Justified by the frame even when hilited, so the title does not jump sideways under the
    // mouse.
    hostDrawShellText(dc, item.title.c_str(), text, looks.frame.justify, look.textColor);
}

void hostPaintMenu(HDC dc, POINT origin, const MenuView& view, const ShellStyle& style, int hilite)
{
    MenuLooks looks = looksOf(style);
    paintTitle(dc, origin, view, looks);
    // Painted after the title, so the frame ends up on top where their borders overlap, and before
    // the items, which mostly draw no background of their own.
    hostPaintSection(dc, moved(view.frame, origin), SECTION_MENU_FRAME, looks.frame);
    for (size_t i = 0; i < view.items.size() && i < view.menu->items.size(); i++)
        if (!IsRectEmpty(&view.items[i]))
            paintItem(dc, moved(view.items[i], origin), *view.menu->items[i], view, looks, (int)i == hilite);
}
