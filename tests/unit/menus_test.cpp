/* The menus the right button opens, as the host recorded them: each menu
 * is compared with its expected tree, written out line by line; choosing
 * the items sends commands the interpreter carries out; and a menu the
 * plugin replaces while its popup is on screen is closed by the host. */
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "host/host_messages.h"
#include "host_menu.h"
#include "host_registry.h"
#include "log_lines.h"
#include "popup_watch.h"
#include "unit/editing_fixture.h"

using namespace editing_test;

namespace {

// One string per menu line, so that an expected menu and a recorded one are compared as text.
// Order, indentation, commands and marks all count.
typedef std::vector<std::string> Tree;

/* One line an item, indented by its depth:
 *   TITLE -> COMMAND [x]          a command item, [x] when marked
 *   TITLE VALUE (MIN..MAX) -> C   an integer item
 *   TITLE "TEXT" -> COMMAND       a text item
 *   TITLE >                       a submenu, its items below it
 *   TEXT                          an inert line
 * The root's own title comes first. */
void listItems(const Menu* menu, const std::string& indent, Tree* lines)
{
    // Depth first, in the order the host holds the items. The expected trees depend on that order,
    // so moving an item in a menu changes the lines from there on.
    for (const std::unique_ptr<MenuItem>& item : menu->items) {
        // The title is taken as it stands: the colon in "Width:" or "Height:" belongs to the title
        // and is not added here.
        std::string line = indent + item->title;
        switch (item->kind) {
        case MENU_ITEM_COMMAND:
            // The mark is written for command items only. A marked item of another kind would look
            // the same as an unmarked one.
            line += " -> " + item->command + (item->marked ? " [x]" : "");
            break;
        case MENU_ITEM_INTEGER:
            // An item titled "Width:" with value 2 and the range 0 to 30 becomes "Width: 2 (0..30)
            // -> @Vantiglaze SetBorderWidth".
            line += " " + std::to_string(item->value) + " (" + std::to_string(item->minimum) + ".." +
                    std::to_string(item->maximum) + ") -> " + item->command;
            break;
        case MENU_ITEM_TEXT:
            line += " \"" + item->text + "\" -> " + item->command;
            break;
        case MENU_ITEM_SUBMENU:
            line += " >";
            // A submenu carries a title of its own beside that of the item that opens it. They are
            // expected to agree. When they differ the extra words appear in the line, and as no
            // expected tree has them the comparison fails.
            if (item->submenu->title != item->title)
                line += " (a menu titled " + item->submenu->title + ")";
            break;
        case MENU_ITEM_NOP:
            // Nothing is added to the title, which is how the "-------" lines come out without an
            // arrow or a command.
            break;
        }
        // The line goes in before the recursion below, so that a submenu's heading stands above
        // its items.
        lines->push_back(line);
        // Each level adds two spaces. A submenu without items adds nothing after its " >" line, as
        // with the Color submenu of the parent-relative grip.
        if (item->kind == MENU_ITEM_SUBMENU)
            listItems(item->submenu, indent + "  ", lines);
    }
}

// Reads the menu the host recorded last, so a test has to call it after its own right click and
// before the next one.
Tree shownTree(void)
{
    Tree lines;
    const Menu* menu = hostLastShownMenu();
    if (menu == NULL)
        return lines;
    // The root title has no indentation and the items below it start with two spaces, which is the
    // depth the expected trees are written with.
    lines.push_back(menu->title);
    listItems(menu, "  ", &lines);
    return lines;
}

// Strings the parts together in the order given. The constant trees below are built with it when
// the program starts, in the order of their definitions, so a part such as cloneTree must stay
// defined above the trees that use it.
Tree join(std::initializer_list<Tree> parts)
{
    Tree lines;
    // An empty part adds no lines, so the result has no gaps between parts.
    for (const Tree& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

/* The nine texture items of an Appearance submenu, the one named marked
 * (NULL: none), and the ParentRelative item after them unless parent is
 * NO_PARENT_RELATIVE (a title). */
enum ParentItem { NO_PARENT_RELATIVE, PARENT_RELATIVE_ITEM, PARENT_RELATIVE_MARKED };

// The indentation is fixed at four spaces, so these lines fit only in a submenu directly under the
// root.
Tree textureItems(const char* marked, ParentItem parent)
{
    // This is the order in which the menu must offer the textures. The names serve both as titles
    // and as the words of the SetAppearance command.
    static const char* const textures[] = {"Solid", "Horizontal", "Vertical", "Diagonal", "CrossDiagonal",
                                           "PipeCross", "Elliptic", "Rectangle", "Pyramid"};
    Tree lines;
    // The test for NULL comes first because strcmp must not be given a null pointer: a
    // parent-relative element has no marked texture and passes NULL.
    for (const char* texture : textures)
        lines.push_back(std::string("    ") + texture + " -> @Vantiglaze SetAppearance " + texture +
                        (marked && strcmp(marked, texture) == 0 ? " [x]" : ""));
    // Three outcomes: no line at all for a title, a plain line for an element that could become
    // parent-relative, and a marked one for an element that is.
    if (parent != NO_PARENT_RELATIVE)
        lines.push_back(std::string("    ParentRelative -> @Vantiglaze SetAppearance ParentRelative") +
                        (parent == PARENT_RELATIVE_MARKED ? " [x]" : ""));
    return lines;
}

/* The head of an Appearance submenu: the bevel styles, the one named
 * marked, and the line before the textures. */
Tree appearanceHead(const char* marked)
{
    // The heading of the submenu is part of this head. A parent-relative element shows no bevel
    // styles, so its tree leaves out the head and writes the heading itself.
    Tree lines = {"  Appearance >"};
    // Here marked must name a style: it goes to strcmp without a test for NULL, unlike in
    // textureItems. "Sunken" marks the third line only.
    for (const char* style : {"Flat", "Raised", "Sunken"})
        lines.push_back(std::string("    ") + style + " -> @Vantiglaze SetAppearance " + style +
                        (strcmp(marked, style) == 0 ? " [x]" : ""));
    lines.push_back("    -------");
    return lines;
}

/* After the textures of a bevelled element: its bevel positions, the one
 * named marked. */
Tree bevelPositions(const char* marked)
{
    // The separator belongs to this block, so for a flat element both the positions and this line
    // disappear together. The separator before "Interlaced" is written in each tree.
    Tree lines = {"    -------"};
    for (const char* position : {"Bevel1", "Bevel2"})
        lines.push_back(std::string("    ") + position + " -> @Vantiglaze SetAppearance " + position +
                        (strcmp(marked, position) == 0 ? " [x]" : ""));
    return lines;
}

/* The Clone submenu, the same in every element's menu. */
const Tree cloneTree = {
    "  -------",
    "  Clone... >",
    "    toolbar -> @Vantiglaze Clone Toolbar",
    "    toolbar.label -> @Vantiglaze Clone ToolbarLabel",
    "    toolbar.windowLabel -> @Vantiglaze Clone ToolbarWindowLabel",
    "    toolbar.clock -> @Vantiglaze Clone ToolbarClock",
    "    toolbar.button -> @Vantiglaze Clone ToolbarButton",
    "    toolbar.button.pressed -> @Vantiglaze Clone ToolbarButtonPressed",
    "    menu.title -> @Vantiglaze Clone MenuTitle",
    "    menu.frame -> @Vantiglaze Clone MenuFrame",
    "    menu.hilite -> @Vantiglaze Clone MenuHilite",
    "    menu.active -> @Vantiglaze Clone MenuActive",
    "    slit -> @Vantiglaze Clone Slit",
    "    -------",
    "    window.title.focus -> @Vantiglaze Clone WindowTitleFocus",
    "    window.label.focus -> @Vantiglaze Clone WindowLabelFocus",
    "    window.button.focus -> @Vantiglaze Clone WindowButtonFocus",
    "    window.grip.focus -> @Vantiglaze Clone WindowGripFocus",
    "    window.handle.focus -> @Vantiglaze Clone WindowHandleFocus",
    "    -------",
    "    window.button.pressed -> @Vantiglaze Clone WindowButtonPressed",
    "    -------",
    "    window.title.unfocus -> @Vantiglaze Clone WindowTitleUnfocus",
    "    window.label.unfocus -> @Vantiglaze Clone WindowLabelUnfocus",
    "    window.button.unfocus -> @Vantiglaze Clone WindowButtonUnfocus",
    "    window.grip.unfocus -> @Vantiglaze Clone WindowGripUnfocus",
    "    window.handle.unfocus -> @Vantiglaze Clone WindowHandleUnfocus",
};

/* The Appearance submenu of a parent-relative element that is no title. */
const Tree parentRelativeAppearance = join({{"  Appearance >"}, textureItems(NULL, PARENT_RELATIVE_MARKED)});

/* A Sunken horizontal gradient, bevelled, bordered; the label font of a
 * bold Tahoma 11 with a shadow, centred. */
const Tree focusedLabelTree = join({
    {"window.label.focus"},
    appearanceHead("Sunken"),
    textureItems("Horizontal", PARENT_RELATIVE_ITEM),
    bevelPositions("Bevel1"),
    {"    -------",
     "    Interlaced -> @Vantiglaze ToggleInterlaced",
     "  Border >",
     "    Draw border -> @Vantiglaze ToggleBorder [x]",
     "    Width: 2 (0..30) -> @Vantiglaze SetBorderWidth",
     "  Font >",
     "    Choose font... -> @Vantiglaze ChooseFont",
     "    Presets >",
     "      anorexia -> @Vantiglaze SetPresetFont anorexia",
     "      aqui -> @Vantiglaze SetPresetFont aqui",
     "      cure -> @Vantiglaze SetPresetFont cure",
     "      drift -> @Vantiglaze SetPresetFont drift",
     "      edges -> @Vantiglaze SetPresetFont edges",
     "      gelly -> @Vantiglaze SetPresetFont gelly",
     "      glisp -> @Vantiglaze SetPresetFont glisp",
     "      glisp-bold -> @Vantiglaze SetPresetFont glisp-bold",
     "      lime -> @Vantiglaze SetPresetFont lime",
     "      mints-mild -> @Vantiglaze SetPresetFont mints-mild",
     "      mints-strong -> @Vantiglaze SetPresetFont mints-strong",
     "      nu -> @Vantiglaze SetPresetFont nu",
     "      snap -> @Vantiglaze SetPresetFont snap",
     "    Name: \"Tahoma\" -> @Vantiglaze SetFont",
     "    Height: 11 (6..50) -> @Vantiglaze SetFontHeight",
     "    Weight >",
     "      Normal -> @Vantiglaze SetFontWeight Normal",
     "      Bold -> @Vantiglaze SetFontWeight Bold [x]",
     "    Shadow -> @Vantiglaze ToggleTextShadow [x]",
     "    Alignment >",
     "      Left -> @Vantiglaze SetAlignment Left",
     "      Center -> @Vantiglaze SetAlignment Center [x]",
     "      Right -> @Vantiglaze SetAlignment Right",
     "  Color >",
     "    Background1: \"#e07a3c\" -> @Vantiglaze SetColor1",
     "    Background2: \"#8c3a1c\" -> @Vantiglaze SetColor2",
     "    Text: \"#fff4e8\" -> @Vantiglaze SetColor3",
     "    Border: \"#102030\" -> @Vantiglaze SetColor4",
     "    -------",
     "    Choose Background1... -> @Vantiglaze ChooseColor1",
     "    Choose Background2... -> @Vantiglaze ChooseColor2",
     "    Choose Text... -> @Vantiglaze ChooseColor3",
     "    Choose Border... -> @Vantiglaze ChooseColor4",
     "  MarginWidth: 3 (0..30) -> @Vantiglaze SetMarginWidth"},
    cloneTree,
});

/* Flat and Solid, without a border: no bevel positions, one background. */
const Tree focusedHandleTree = join({
    {"window.handle.focus"},
    appearanceHead("Flat"),
    textureItems("Solid", PARENT_RELATIVE_ITEM),
    {"    -------",
     "    Interlaced -> @Vantiglaze ToggleInterlaced",
     "  Border >",
     "    Draw border -> @Vantiglaze ToggleBorder",
     "  Color >",
     "    Background: \"#405060\" -> @Vantiglaze SetColor1",
     "    -------",
     "    Choose Background... -> @Vantiglaze ChooseColor1",
     "  HandleHeight: 5 (0..30) -> @Vantiglaze SetHandleHeight"},
    cloneTree,
});

/* Parent-relative without a border: no Border submenu, the text colour only. */
const Tree unfocusedLabelTree = join({
    {"window.label.unfocus"},
    parentRelativeAppearance,
    {"  Color >",
     "    Text: \"#b8bfcc\" -> @Vantiglaze SetColor3",
     "    -------",
     "    Choose Text... -> @Vantiglaze ChooseColor3"},
    cloneTree,
});

/* Parent-relative with a border: no Border submenu, but the glyph and the
 * border colours, each with its dialog; and no margin (only the focused
 * button's is used). */
const Tree pressedButtonTree = join({
    {"window.button.pressed"},
    parentRelativeAppearance,
    {"  Color >",
     "    Glyph: \"#e07a3c\" -> @Vantiglaze SetColor3",
     "    Border: \"#010203\" -> @Vantiglaze SetColor4",
     "    -------",
     "    Choose Glyph... -> @Vantiglaze ChooseColor3",
     "    Choose Border... -> @Vantiglaze ChooseColor4"},
    cloneTree,
});

/* A parent-relative grip without a border has no colour to offer: its
 * Color submenu is empty. */
const Tree unfocusedGripTree = join({
    {"window.grip.unfocus"},
    parentRelativeAppearance,
    {"  Color >",
     "  HandleHeight: 5 (0..30) -> @Vantiglaze SetHandleHeight"},
    cloneTree,
});

/* Raised, vertical, Bevel2, interlaced; a title has no ParentRelative and
 * ends with the handle height. */
const Tree focusedTitleTree = join({
    {"window.title.focus"},
    appearanceHead("Raised"),
    textureItems("Vertical", NO_PARENT_RELATIVE),
    bevelPositions("Bevel2"),
    {"    -------",
     "    Interlaced -> @Vantiglaze ToggleInterlaced [x]",
     "  Border >",
     "    Draw border -> @Vantiglaze ToggleBorder",
     "  Color >",
     "    Background1: \"#112233\" -> @Vantiglaze SetColor1",
     "    Background2: \"#445566\" -> @Vantiglaze SetColor2",
     "    -------",
     "    Choose Background1... -> @Vantiglaze ChooseColor1",
     "    Choose Background2... -> @Vantiglaze ChooseColor2",
     "  MarginWidth: 2 (0..30) -> @Vantiglaze SetMarginWidth"},
    cloneTree,
    {"  -------",
     "  HandleHeight: 5 (0..30) -> @Vantiglaze SetHandleHeight"},
});

/* The unfocused title, opened by Alt on its label: Flat Solid, no margin. */
const Tree unfocusedTitleTree = join({
    {"window.title.unfocus"},
    appearanceHead("Flat"),
    textureItems("Solid", NO_PARENT_RELATIVE),
    {"    -------",
     "    Interlaced -> @Vantiglaze ToggleInterlaced",
     "  Border >",
     "    Draw border -> @Vantiglaze ToggleBorder",
     "  Color >",
     "    Background: \"#010101\" -> @Vantiglaze SetColor1",
     "    -------",
     "    Choose Background... -> @Vantiglaze ChooseColor1"},
    cloneTree,
    {"  -------",
     "  HandleHeight: 5 (0..30) -> @Vantiglaze SetHandleHeight"},
});

/* Sunken Solid with a border: "Width:" while "Draw border" is marked, the
 * glyph colour, and the margin of the focused buttons. */
const Tree focusedButtonTree = join({
    {"window.button.focus"},
    appearanceHead("Sunken"),
    textureItems("Solid", PARENT_RELATIVE_ITEM),
    bevelPositions("Bevel1"),
    {"    -------",
     "    Interlaced -> @Vantiglaze ToggleInterlaced",
     "  Border >",
     "    Draw border -> @Vantiglaze ToggleBorder [x]",
     "    Width: 1 (0..30) -> @Vantiglaze SetBorderWidth",
     "  Color >",
     "    Background: \"#6f84ac\" -> @Vantiglaze SetColor1",
     "    Glyph: \"#f4f6fa\" -> @Vantiglaze SetColor3",
     "    Border: \"#000000\" -> @Vantiglaze SetColor4",
     "    -------",
     "    Choose Background... -> @Vantiglaze ChooseColor1",
     "    Choose Glyph... -> @Vantiglaze ChooseColor3",
     "    Choose Border... -> @Vantiglaze ChooseColor4",
     "  MarginWidth: 0 (0..30) -> @Vantiglaze SetMarginWidth"},
    cloneTree,
});

// The glyph size decides which Baseline line is marked; a value other than 9 or 7 would mark
// neither. Callers that leave out the second argument expect "Follow style file" to be marked.
Tree mainMenuTree(int glyphs, bool following = true)
{
    // The lines with an optional mark start from a std::string because two character literals
    // can't be joined with +. The parentheses keep the choice of mark apart from the joining.
    return {"Vantiglaze",
            "  Save... -> @Vantiglaze Save",
            "  Show changes... -> @Vantiglaze ShowChanges",
            "  Save as... -> @Vantiglaze SaveAs",
            "  Revert... -> @Vantiglaze Revert",
            "  Reconfigure... -> @Vantiglaze Reconfigure",
            "  Check style... -> @Vantiglaze CheckStyle",
            "  Snapshot to PNG -> @Vantiglaze Snapshot",
            "  -------",
            "  Baseline >",
            std::string("    9 pixel glyphs (bb4nix/default) -> @Vantiglaze SetGlyphSize 9") + (glyphs == 9 ? " [x]" : ""),
            std::string("    7 pixel glyphs (bbLeanSkin) -> @Vantiglaze SetGlyphSize 7") + (glyphs == 7 ? " [x]" : ""),
            std::string("  Follow style file -> @Vantiglaze ToggleFollowStyleFile") + (following ? " [x]" : ""),
            "  -------",
            "  About Vantiglaze... -> @Vantiglaze About"};
}

/* A line by line difference that names the first line apart. */
::testing::AssertionResult sameTree(const Tree& expected, const Tree& actual)
{
    // Counts the leading lines that agree, and stops at the first difference or at the end of the
    // shorter tree.
    size_t i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i])
        i++;
    // Both ends must be reached. If one tree is just the beginning of the other, every compared
    // line agrees, yet only one size equals i and the result is a failure.
    if (i == expected.size() && i == actual.size())
        return ::testing::AssertionSuccess();
    // The whole recorded menu goes into the message, since one differing line seldom shows whether
    // an item is missing, added or moved.
    std::string all;
    for (const std::string& line : actual)
        all += line + "\n";
    return ::testing::AssertionFailure() << "line " << i + 1 << ": expected \""
                                         << (i < expected.size() ? expected[i] : "(nothing)") << "\" but got \""
                                         << (i < actual.size() ? actual[i] : "(nothing)") << "\"\nthe menu:\n" << all;
}

// Adds to the editing fixture what the menu tests need: the preview window is registered with the
// host, and a right click can be made with Alt held.
class Menus : public EditingPreview {
protected:
    void SetUp() override
    {
        // The base comes first, because the window handle passed to the host below has to exist by
        // then.
        EditingPreview::SetUp();
        // Registers the preview window with the host for the messages in hostMessageList, the way
        // to the window for what the host sends out.
        SendMessageA(GetBBWnd(), MSG_HOST_REGISTER, (WPARAM)window, (LPARAM)hostMessageList);
    }

    void gradient(ElementStyle* e, int bevel, int texture, COLORREF from, COLORREF to)
    {
        e->bevelStyle = bevel;
        e->texture = texture;
        e->color = from;
        e->colorTo = to;
    }

    // Alt picks another element at the same point: on a focused button the menu of
    // window.button.pressed opens, on a label that of the title behind it.
    void rightClickWith(POINT point, bool alt)
    {
        if (alt) {
            // Mouse messages have no flag for Alt, and the fixture sends 0 as their key state, so
            // the key itself has to be down. The object lives to the end of this block and thereby
            // covers both the press and the release.
            HeldKey held(VK_MENU);
            rightClick(point);
        } else {
            rightClick(point);
        }
    }
};

// One row of the table test: the state to prepare, the place to click and the whole menu expected.
// The first two are functions because they must run in the loop, after the reset, and not while
// the table is being built.
struct MenuCase {
    const char* name;
    std::function<void(ElementStyle* records)> setUp; /* the records (indexed by ElementId) before */
    // A point worked out when the table is built would come from an older layout, as borders and
    // margins set by setUp may move the parts.
    std::function<POINT()> where;                     /* right-clicked, after a relayout */
    bool alt;
    Tree expected;
};

} // namespace

TEST_F(Menus, EachElementsMenuIsItsExpectedTree)
{
    // The rows cover the choices that change a menu's shape: bevelled or flat, gradient or solid,
    // bordered or not, parent-relative or not, title or not, and the two ways to the main menu.
    const MenuCase cases[] = {
        {"the focused label",
         [](ElementStyle* r) {
             ElementStyle* e = &r[WindowLabelFocus];
             // Any style but flat brings the two bevel positions into the menu. The position
             // itself is not set here, and the tree expects "Bevel1" to be marked.
             e->bevelStyle = BEVEL_SUNKEN;
             // A gradient uses two colours, so the Color submenu has "Background1" and
             // "Background2". With Solid it has a single "Background".
             e->texture = TEXTURE_HORIZONTAL;
             // The menu text gives red, green and blue in this order, so this is "#e07a3c". A
             // COLORREF holds red in its lowest byte, and printing the number as it is would
             // reverse the three.
             e->color = RGB(0xe0, 0x7a, 0x3c);
             e->colorTo = RGB(0x8c, 0x3a, 0x1c);
             e->textColor = RGB(0xff, 0xf4, 0xe8);
             // Without this the width below would not be seen: "Width: 2" is listed only while the
             // border is drawn.
             e->border = true;
             e->borderWidth = 2;
             e->borderColor = RGB(0x10, 0x20, 0x30);
             e->fontHeight = 11;
             // Shown as a mark on "Bold" in the Weight submenu, where "Normal" stays unmarked.
             e->fontWeight = FONT_WEIGHT_BOLD;
             e->textShadow = true;
             e->justify = JUSTIFY_CENTER;
             e->marginWidth = 3;
         },
         []() { return centerOf(previewGeometry.labelRect[PREVIEW_FOCUSED]); }, false,
         focusedLabelTree},
        {"the focused handle",
         [](ElementStyle* r) { r[WindowHandleFocus].color = RGB(0x40, 0x50, 0x60); },
         []() { return centerOf(previewGeometry.handleRect[PREVIEW_FOCUSED]); }, false,
         focusedHandleTree},
        {"the unfocused label, parent-relative",
         [](ElementStyle* r) {
             // Takes away the bevel styles, the border and the background from the menu. What
             // remains to edit is the text colour set on the next line.
             makeParentRelative(&r[WindowLabelUnfocus]);
             r[WindowLabelUnfocus].textColor = RGB(0xb8, 0xbf, 0xcc);
         },
         []() { return centerOf(previewGeometry.labelRect[PREVIEW_UNFOCUSED]); }, false,
         unfocusedLabelTree},
        {"the pressed button, parent-relative and bordered (Alt on focused button 2)",
         [](ElementStyle* r) {
             // The record changed is that of the pressed button, although the click lands on a
             // focused button: Alt is what leads from one to the other.
             ElementStyle* e = &r[WindowButtonPressed];
             makeParentRelative(e);
             // Both fields get the same colour, so the "Glyph" line reads "#e07a3c" whichever of
             // the two the menu takes it from.
             e->textColor = e->picColor = RGB(0xe0, 0x7a, 0x3c);
             e->border = true;
             // Each part takes two hexadecimal digits, so small values check the leading zeros: 1,
             // 2, 3 must read "#010203".
             e->borderColor = RGB(1, 2, 3);
         },
         []() { return centerOf(previewGeometry.buttonRect[1]); }, true, pressedButtonTree},
        {"the unfocused grip, parent-relative: an empty Color submenu",
         [](ElementStyle* r) { makeParentRelative(&r[WindowGripUnfocus]); },
         []() { return centerOf(previewGeometry.gripRect[GRIP_UNFOCUSED_LEFT]); }, false,
         unfocusedGripTree},
        {"the focused title",
         [](ElementStyle* r) {
             // The "MarginWidth: 2" of the expected tree is not set in this row; it agrees with
             // TITLE_MARGIN, which the live preview fixture writes into this record.
             ElementStyle* e = &r[WindowTitleFocus];
             e->bevelStyle = BEVEL_RAISED;
             // The second position is set so that the mark has to move: the other bevelled rows
             // expect it on "Bevel1".
             e->bevelPosition = BEVEL_POSITION_2;
             e->texture = TEXTURE_VERTICAL;
             e->interlaced = true;
             e->color = RGB(0x11, 0x22, 0x33);
             e->colorTo = RGB(0x44, 0x55, 0x66);
         },
         []() {
             // The top row of pixels, one in from the left, lies in the title margin above the
             // buttons and the label. The fixture's titleOnly gives the same point, but a lambda
             // without a capture can't call a member of the test.
             const RECT& title = previewGeometry.titleRect[PREVIEW_FOCUSED];
             return POINT{title.left + 1, title.top};
         },
         false, focusedTitleTree},
        {"the unfocused title (Alt on its label)",
         [](ElementStyle* r) { r[WindowTitleUnfocus].color = RGB(1, 1, 1); },
         []() { return centerOf(previewGeometry.labelRect[PREVIEW_UNFOCUSED]); }, true,
         unfocusedTitleTree},
        {"focused button 2",
         [](ElementStyle* r) {
             ElementStyle* e = &r[WindowButtonFocus];
             // Sunken while the texture stays Solid: the bevel positions appear, but there is
             // still only one background colour.
             e->bevelStyle = BEVEL_SUNKEN;
             e->color = RGB(0x6f, 0x84, 0xac);
             e->textColor = e->picColor = RGB(0xf4, 0xf6, 0xfa);
             e->border = true;
             e->borderWidth = 1;
         },
         []() { return centerOf(previewGeometry.buttonRect[1]); }, false, focusedButtonTree},
        {"the information panel: the main menu", [](ElementStyle* r) {},
         []() { return centerOf(previewGeometry.infoPanelRect); }, false, mainMenuTree(9)},
        {"nothing: the main menu", [](ElementStyle* r) {}, []() { return POINT{-3, -3}; }, false,
         mainMenuTree(9)},
    };
    for (size_t i = 0; i < dimof(cases); i++) {
        // Every row starts from the same records, so a colour or border set by one row can't
        // appear in the menu of the next.
        resetCase();
        cases[i].setUp(elementStyles);
        // The order of these steps matters: the records decide the layout, and the row's where
        // function then reads its point from the geometry that the layout has just filled in.
        applyLayout();
        rightClickWith(cases[i].where(), cases[i].alt);
        EXPECT_TRUE(sameTree(cases[i].expected, shownTree())) << cases[i].name << " (case " << i << ")";
        // Once the menu has been shown, the click must not leave the editor holding an area as if
        // a button were still down.
        EXPECT_EQ(HIT_NONE, editorState.hitArea) << cases[i].name << " (case " << i << ")";
    }
}

/* In the Baseline submenu exactly one of the two is marked. */
TEST_F(Menus, TheMainMenuMarksTheGlyphSize)
{
    // Both sizes are tried, so a mark stuck on one line fails one of the rounds.
    for (int size : {9, 7}) {
        // Set directly and not by the command, so that only the drawing of the mark is under test.
        // That the item also changes the size is checked in ChoosingTheItemsEditsTheElement.
        glyphSize = size;
        rightClick(infoPanel());
        EXPECT_TRUE(sameTree(mainMenuTree(size), shownTree())) << "glyph size " << size;
    }
}

/* "Follow style file" is marked while the shell follows the file. */
TEST_F(Menus, TheMainMenuMarksFollowingTheStyleFile)
{
    // With both values, a mark that is fixed on or fixed off fails one round. The setting is read
    // anew for each menu, as nothing but the right click follows the change.
    for (bool following : {false, true}) {
        pluginSettings.followStyleFile = following;
        rightClick(infoPanel());
        EXPECT_TRUE(sameTree(mainMenuTree(9, following), shownTree())) << "following " << following;
    }
}

/* "Width:" comes and goes with the border, and "Bevel1" and "Bevel2" with
 * a bevel. */
TEST_F(Menus, BorderWidthAndBevelPositionsFollowTheRecord)
{
    ElementStyle* handle = record(WindowHandleFocus);
    // Worked out once. The loop changes the record without calling applyLayout, so the handle
    // stays where it is even when its border comes on.
    POINT point = centerOf(geometry().handleRect[PREVIEW_FOCUSED]);
    for (bool border : {false, true})
        for (int bevel : {BEVEL_FLAT, BEVEL_RAISED, BEVEL_SUNKEN}) {
            // Two border states and three bevel styles give six menus, which shows that neither
            // setting influences the items of the other.
            handle->border = border;
            handle->bevelStyle = bevel;
            rightClick(point);
            // A path names the titles from the root down, joined by ">", and the colon is part of
            // the last title. The result is NULL when the item is not in the menu.
            EXPECT_EQ(border, hostFindMenuItem("Border>Width:") != NULL) << "border " << border;
            EXPECT_EQ(bevel != BEVEL_FLAT, hostFindMenuItem("Appearance>Bevel1") != NULL) << "bevel " << bevel;
            EXPECT_EQ(bevel != BEVEL_FLAT, hostFindMenuItem("Appearance>Bevel2") != NULL) << "bevel " << bevel;
        }
}

/* An element is parent-relative or has one of the textures, never both:
 * whatever led to its state, the Appearance submenu marks one of them. */
TEST_F(Menus, TheAppearanceMenuMarksOneTextureOrParentRelative)
{
    // Only words that exclude one another are listed. The bevel styles and positions are left out
    // because they have marks of their own, which may stand beside that of a texture.
    const char* const words[] = {"Solid", "Horizontal", "Vertical", "Diagonal", "CrossDiagonal", "PipeCross",
                                 "Elliptic", "Rectangle", "Pyramid", "ParentRelative"};
    struct {
        const char* name;
        std::vector<std::string> commands; /* broadcast with the focused label selected, in order */
        const char* marked;
    } cases[] = {
        {"parent-relative after a gradient", {"SetAppearance Vertical", "SetAppearance ParentRelative"},
         "ParentRelative"},
        {"raised again: the gradient it had",
         {"SetAppearance Vertical", "SetAppearance ParentRelative", "SetAppearance Raised"}, "Vertical"},
        {"Bevel2 keeps it parent-relative", {"SetAppearance Pyramid", "SetAppearance ParentRelative",
                                             "SetAppearance Bevel2"}, "ParentRelative"},
        {"a texture word ends parent-relative", {"SetAppearance ParentRelative", "SetAppearance Elliptic"},
         "Elliptic"},
        {"a parent-relative element cloned",
         {"Select WindowLabelUnfocus", "SetAppearance Rectangle", "SetAppearance ParentRelative",
          "Select WindowLabelFocus", "Clone WindowLabelUnfocus"},
         "ParentRelative"},
        {"undone back to its texture", {"SetAppearance Diagonal", "SetAppearance ParentRelative", "Undo"},
         "Diagonal"},
    };
    POINT point = centerOf(geometry().labelRect[PREVIEW_FOCUSED]);
    for (const auto& c : cases) {
        // Each case starts from fresh records, since its commands build on one another but not on
        // those of the case before.
        resetCase();
        // SetAppearance names no element and works on the selected one, so the label is selected
        // before the commands run. The clone case moves the selection with Select and returns to
        // this label.
        editorState.selected = record(WindowLabelFocus);
        for (const std::string& command : c.commands)
            hostBroadcast(("@Vantiglaze " + command).c_str());
        // The menu is always opened on the focused label, which is also the element each case
        // leaves changed.
        rightClick(point);
        // Collects every marked word, not just the first. Two marks would give "Vertical,
        // ParentRelative" and none an empty string, and neither equals the single word expected.
        std::string marked;
        for (const char* word : words) {
            const MenuItem* item = hostFindMenuItem((std::string("Appearance>") + word).c_str());
            // Ends the test when an item is missing, because its mark is read on the next line
            // through this pointer.
            ASSERT_TRUE(item != NULL) << c.name << ": " << word;
            if (item->marked)
                marked += (marked.empty() ? "" : ", ") + std::string(word);
        }
        EXPECT_EQ(c.marked, marked) << c.name;
    }
}

/* What a user reaches in a menu is a command the interpreter understands:
 * each choice changes the record it names. */
TEST_F(Menus, ChoosingTheItemsEditsTheElement)
{
    enum Menu { FOCUSED_LABEL, FOCUSED_HANDLE, MAIN_MENU };
    // The choices build on each other and nothing is reset between them, so their order counts.
    // "Solid" must come after "ParentRelative" to show that it ends it, and "Background:" is a
    // title only while the texture is Solid. The clone near the end expects height 14 and Lucida
    // Console, set by earlier rows, to survive the copying.
    struct Choice {
        int menu;
        const char* path;
        const char* value; /* for integer and text items */
        // The fields to look at after the choice. It is empty for "Font>Name:", where the font
        // text alone is compared.
        std::vector<FieldValue> after;
        const char* font;  /* of the focused label; NULL: not looked at */
    } choices[] = {
        {FOCUSED_LABEL, "Appearance>Raised", NULL, {{BEVEL_STYLE, BEVEL_RAISED}}, NULL},
        {FOCUSED_LABEL, "Appearance>Bevel2", NULL, {{BEVEL_POSITION, 2}}, NULL},
        {FOCUSED_LABEL, "Appearance>CrossDiagonal", NULL, {{TEXTURE, TEXTURE_CROSS_DIAGONAL}}, NULL},
        {FOCUSED_LABEL, "Appearance>Interlaced", NULL, {{INTERLACED, 1}}, NULL},
        {FOCUSED_LABEL, "Appearance>ParentRelative", NULL, {{PARENT_RELATIVE, 1}}, NULL},
        {FOCUSED_LABEL, "Appearance>Solid", NULL, {{PARENT_RELATIVE, 0}, {TEXTURE, TEXTURE_SOLID}}, NULL},
        {FOCUSED_LABEL, "Border>Draw border", NULL, {{BORDER, 1}}, NULL},
        {FOCUSED_LABEL, "Font>Presets>glisp-bold", NULL, {{FONT_HEIGHT, 12}}, "glisp-bold"},
        {FOCUSED_LABEL, "Font>Name:", "Lucida Console", {}, "Lucida Console"},
        {FOCUSED_LABEL, "Font>Height:", "14", {{FONT_HEIGHT, 14}}, NULL},
        {FOCUSED_LABEL, "Font>Weight>Bold", NULL, {{FONT_WEIGHT, 700}}, NULL},
        {FOCUSED_LABEL, "Font>Shadow", NULL, {{TEXT_SHADOW, 1}}, NULL},
        {FOCUSED_LABEL, "Font>Alignment>Right", NULL, {{JUSTIFY, 2}}, NULL},
        {FOCUSED_LABEL, "Color>Background:", "#010203", {{COLOR, RGB(1, 2, 3)}}, NULL},
        {FOCUSED_LABEL, "Color>Text:", "#040506", {{TEXT_COLOR, RGB(4, 5, 6)}, {PIC_COLOR, RGB(4, 5, 6)}}, NULL},
        {FOCUSED_LABEL, "MarginWidth:", "4", {{MARGIN_WIDTH, 4}}, NULL},
        {FOCUSED_LABEL, "Clone...>window.label.unfocus", NULL,
         {{COLOR, recordColor(WindowLabelUnfocus)}, {FONT_HEIGHT, 14}}, "Lucida Console"},
        {FOCUSED_HANDLE, "Border>Draw border", NULL, {{BORDER, 1}}, NULL},
        {FOCUSED_HANDLE, "Color>Background:", "#ff8000", {{COLOR, RGB(255, 128, 0)}}, NULL},
        {FOCUSED_HANDLE, "HandleHeight:", "8", {{HANDLE_HEIGHT, 8}}, NULL},
        {FOCUSED_HANDLE, "Appearance>Sunken", NULL, {{BEVEL_STYLE, BEVEL_SUNKEN}}, NULL},
        {MAIN_MENU, "Baseline>7 pixel glyphs (bbLeanSkin)", NULL, {{GLYPH_SIZE, 7}}, NULL},
    };
    for (size_t i = 0; i < dimof(choices); i++) {
        const Choice& c = choices[i];
        /* The menu shows the record as it is now: a choice may add items. */
        ElementStyle* element = record(c.menu == FOCUSED_HANDLE ? WindowHandleFocus : WindowLabelFocus);
        // The point is read from the geometry again in every round, so that a click still lands on
        // its element after an earlier choice has moved it.
        POINT point = c.menu == FOCUSED_LABEL ? label(PREVIEW_FOCUSED)
                    : c.menu == FOCUSED_HANDLE ? centerOf(geometry().handleRect[PREVIEW_FOCUSED])
                                               : infoPanel();
        rightClick(point);
        // Stops at the first path that is not in the menu, since the later rows depend on this
        // choice having been carried out.
        ASSERT_TRUE(hostChooseMenuItem(c.path, c.value)) << "case " << i << ": " << c.path << " is no item";
        // For the main menu the record passed is the focused label's, although the glyph size is
        // kept outside the records.
        expectFields(element, c.after, "case " + std::to_string(i) + ": " + c.path);
        if (c.font) {
            EXPECT_STREQ(c.font, record(WindowLabelFocus)->font) << "case " << i << ": " << c.path;
        }
    }
}

namespace {

/* Right-clicks on the window while the host's live popup of the previous
 * menu is open, as a user does who opens another element's menu. */
HWND clickedWindow;
// A timer procedure gets no data from the one who set the timer, so the test hands over the window
// and the point in these variables.
POINT secondPoint;
// Tells the first popup from the second and ends the test's waiting loop. The test sets it to 0
// before the timer starts.
int popupsSeen;

// Runs in whichever message loop of this thread dispatches the timer, so it can act while a popup
// is open. It right-clicks elsewhere during the first popup and closes the second.
void CALLBACK actInPopup(HWND, UINT, UINT_PTR, DWORD)
{
    // A tick that finds no new popup, or one whose window is not there yet, does nothing; the next
    // tick looks again.
    if (!popupMenuCreated || openPopupMenu() == NULL)
        return;
    // Cleared before the messages are sent, because the click below may bring up the next popup
    // before SendMessageA returns. Clearing it afterwards could wipe out the sign of that popup.
    popupMenuCreated = false;
    // Counted before anything is sent, so that a tick arriving during the click below already
    // takes the other branch.
    if (++popupsSeen == 1) {
        // These messages carry client coordinates, as the geometry does, so the point needs no
        // conversion to the screen.
        LPARAM at = pointParam(secondPoint);
        SendMessageA(clickedWindow, WM_RBUTTONDOWN, 0, at);
        SendMessageA(clickedWindow, WM_RBUTTONUP, 0, at);
    } else {
        // Closes the second popup without choosing anything, so that none stays open after the
        // test.
        hostCloseMenuWindow();
    }
}

} // namespace

TEST_F(Menus, AMenuReplacedWhileItsPopupIsOpenIsClosedByTheHost)
{
    clickedWindow = window;
    secondPoint = centerOf(geometry().handleRect[PREVIEW_FOCUSED]);
    popupsSeen = 0;
    // From here on the host opens real popup windows. It is switched off again below, before the
    // results are compared.
    hostSetLiveMode(true);
    // Installed before the click, so that the creation of the first popup is not missed.
    HHOOK hook = watchPopupMenus();
    // Without a window the timer gets an identifier from the system, and only that returned value
    // can stop it later.
    UINT_PTR timer = SetTimer(NULL, 0, 20, actInPopup);
    rightClick(label(PREVIEW_FOCUSED));
    // Waits for the second popup, but not for ever: 200 rounds with a pause of 10 ms are about two
    // seconds of waiting. If a popup never comes, the loop ends and the count below reports it.
    for (int round = 0; round < 200 && popupsSeen < 2; round++) {
        pumpMessages();
        Sleep(10);
    }
    // The second popup is counted before it is closed, so messages of its closing may still be
    // waiting when the loop ends.
    pumpMessages();
    KillTimer(NULL, timer);
    UnhookWindowsHookEx(hook);
    hostSetLiveMode(false);

    EXPECT_EQ(2, popupsSeen);
    // "choose" is among the prefixes although no such line is expected: an item chosen by accident
    // would then show up and fail the comparison.
    std::vector<std::string> lines = logLinesStartingWith({"popup", "close", "DelMenu", "choose"});
    // The order is the point of the test: the first menu is deleted and its popup closed before
    // the second popup opens.
    std::vector<std::string> expected = {"popup window.label.focus", "DelMenu window.label.focus",
                                         "close window.label.focus", "popup window.handle.focus"};
    EXPECT_EQ(expected, lines) << "the first popup closed, nothing chosen, the second opened";
    // The record of the last shown menu must name the second element, not the menu that was
    // deleted.
    EXPECT_EQ("window.handle.focus", hostLastShownMenu()->title);
}
