/* The menus as the host builds them. Every item's command text is made from
 * the command words (command_words.h) and the words of the schema's rows
 * (schema/style_schema.h), the vocabulary the interpreter reads; what an
 * element's menu offers follows its row (schema/window_elements.h), and every submenu is filled before
 * it is attached, in the order the items are listed. Separators are inert
 * lines. */
#include "edit/menus.h"

#include "edit/command_words.h"
#include "edit/editor_state.h"
#include "edit/font_presets.h"
#include "edit/hit_test.h"
#include "schema/color_text.h"
#include "style/style_globals.h"
#include "util/product_texts.h"

Menu* keptMenu;

void deleteKeptMenu(void)
{
    if (keptMenu == NULL)
        return;
    DelMenu(keptMenu);
    keptMenu = NULL;
}

static void addSeparator(Menu* menu)
{
    MakeMenuNOP(menu, MENU_SEPARATOR_TEXT);
}

/* An item whose command is word with argument (NULL for none). */
static void addCommandItem(Menu* menu, const char* title, const char* word, const char* argument, bool marked)
{
    char command[TEXT_SIZE];
    formatCommand(command, sizeof command, word, argument);
    MakeMenuItem(menu, title, command, marked);
}

/* The host appends the number the user enters. */
static void addIntegerItem(Menu* menu, const char* title, const char* word, int value, int minimum, int maximum)
{
    char command[TEXT_SIZE];
    formatCommand(command, sizeof command, word, NULL);
    MakeMenuItemInt(menu, title, command, value, minimum, maximum);
}

/* The host takes its copy of the text when the item is made, and appends
 * what the user enters. */
static void addTextItem(Menu* menu, const char* title, const char* word, const char* text)
{
    char command[TEXT_SIZE];
    formatCommand(command, sizeof command, word, NULL);
    MakeMenuItemString(menu, title, command, text);
}

static void addColorItem(Menu* menu, const char* title, const char* word, COLORREF color)
{
    addTextItem(menu, title, word, colorToText(color).text);
}

/* ---- the main menu ---- */

struct MenuCommand {
    const char* title;
    const char* command;
};

static const MenuCommand fileCommands[] = {
    {"Save...",         COMMAND_TEXT(COMMAND_SAVE)},
    {"Show changes...", COMMAND_TEXT(COMMAND_SHOW_CHANGES)},
    {"Save as...",      COMMAND_TEXT(COMMAND_SAVE_AS)},
    {"Revert...",       COMMAND_TEXT(COMMAND_REVERT)},
    {"Reconfigure...",  COMMAND_TEXT(COMMAND_RECONFIGURE)},
    {"Check style...",  COMMAND_TEXT(COMMAND_CHECK_STYLE)},
    {"Snapshot to PNG", COMMAND_TEXT(COMMAND_SNAPSHOT)},
};

struct BaselineItem {
    int glyphSize; /* also the item's argument */
    const char* title;
};

static const BaselineItem baselineItems[] = {
    {GLYPH_SIZE_DEFAULT, "9 pixel glyphs (bb4nix/default)"},
    {GLYPH_SIZE_SMALL,   "7 pixel glyphs (bbLeanSkin)"},
};

static Menu* baselineMenu(void)
{
    Menu* baseline = MakeMenu("Baseline");
    for (size_t i = 0; i < dimof(baselineItems); i++) {
        char argument[16];
        formatText(argument, sizeof argument, "%d", baselineItems[i].glyphSize);
        addCommandItem(baseline, baselineItems[i].title, COMMAND_SET_GLYPH_SIZE, argument,
                       glyphSize == baselineItems[i].glyphSize);
    }
    return baseline;
}

static Menu* buildMainMenu(const MenuState* state)
{
    Menu* menu = MakeMenu(PLUGIN_NAME);
    for (size_t i = 0; i < dimof(fileCommands); i++)
        MakeMenuItem(menu, fileCommands[i].title, fileCommands[i].command, false);
    addSeparator(menu);
    MakeSubmenu(menu, baselineMenu(), "Baseline");
    MakeMenuItem(menu, "Follow style file", COMMAND_TEXT(COMMAND_TOGGLE_FOLLOW_STYLE_FILE), state->followStyleFile);
    addSeparator(menu);
    MakeMenuItem(menu, "About " PLUGIN_NAME "...", COMMAND_TEXT(COMMAND_ABOUT), false);
    return menu;
}

/* ---- the element menu ---- */

/* What an element's menu offers besides what every element's has, from
 * its row: each element is pressed in areas of its own (hit_test.h), so the
 * element decides what the area would. The title takes no ParentRelative
 * and ends with "HandleHeight:"; the label that carries the font has the
 * Font submenu; an element whose margin the layout takes has
 * "MarginWidth:"; the handles and grips have "HandleHeight:" before the
 * Clone submenu. */
static bool offersMargin(const ElementRow& row)
{
    return row.margin.layoutFrom == row.id;
}

enum {
    BORDER_WIDTH_MAX = 30,
    MARGIN_WIDTH_MAX = 30,
    HANDLE_HEIGHT_MAX = 30
};

/* In the menu's order, which is not the reader's. */
static const int menuWeights[] = {FONT_WEIGHT_NORMAL, FONT_WEIGHT_BOLD};
static const int menuAlignments[] = {JUSTIFY_LEFT, JUSTIFY_CENTER, JUSTIFY_RIGHT};
static const int menuTextures[] = {
    TEXTURE_SOLID, TEXTURE_HORIZONTAL, TEXTURE_VERTICAL, TEXTURE_DIAGONAL, TEXTURE_CROSS_DIAGONAL,
    TEXTURE_PIPE_CROSS, TEXTURE_ELLIPTIC, TEXTURE_RECTANGLE, TEXTURE_PYRAMID,
};

/* Each item is titled with the word its command sends. */
static void addAppearanceWord(Menu* menu, const char* word, bool marked)
{
    addCommandItem(menu, word, COMMAND_SET_APPEARANCE, word, marked);
}

static void addValueWords(Menu* menu, const char* commandWord, const StyleWord* words, size_t count, int value)
{
    for (size_t i = 0; i < count; i++)
        addCommandItem(menu, words[i].word, commandWord, words[i].word, words[i].value == value);
}

/* The words of the values, in the order given. */
static void addWordsInOrder(Menu* menu, const char* commandWord, const StyleWord* words, size_t count,
                            const int* values, size_t valueCount, int value)
{
    for (size_t i = 0; i < valueCount; i++) {
        const char* word = wordOf(words, count, values[i]);
        addCommandItem(menu, word, commandWord, word, values[i] == value);
    }
}

/* Without a background of its own an element has no bevel and no interlace
 * to offer; a title, which the others are drawn relative to, cannot be
 * parent-relative itself. */
static Menu* appearanceMenu(const ElementStyle* element, const ElementRow* row)
{
    Menu* menu = MakeMenu("Appearance");
    bool background = !isParentRelative(element);
    if (background) {
        addValueWords(menu, COMMAND_SET_APPEARANCE, bevelStyleWords, dimof(bevelStyleWords), element->bevelStyle);
        addSeparator(menu);
    }
    for (size_t i = 0; i < dimof(menuTextures); i++)
        addAppearanceWord(menu, textureName(menuTextures[i]), showsTexture(element, menuTextures[i]));
    if (!row->title)
        addAppearanceWord(menu, WORD_PARENT_RELATIVE, isParentRelative(element));
    if (background && element->bevelStyle != BEVEL_FLAT) {
        addSeparator(menu);
        addValueWords(menu, COMMAND_SET_APPEARANCE, bevelPositionWords, dimof(bevelPositionWords),
                      element->bevelPosition);
    }
    if (background) {
        addSeparator(menu);
        addCommandItem(menu, WORD_INTERLACED, COMMAND_TOGGLE_INTERLACED, NULL, element->interlaced);
    }
    return menu;
}

static Menu* borderMenu(const ElementStyle* element)
{
    Menu* menu = MakeMenu("Border");
    addCommandItem(menu, "Draw border", COMMAND_TOGGLE_BORDER, NULL, element->border);
    if (element->border)
        addIntegerItem(menu, "Width:", COMMAND_SET_BORDER_WIDTH, element->borderWidth,
                       styleValues[VALUE_BORDER_WIDTH].minimum, BORDER_WIDTH_MAX);
    return menu;
}

static Menu* presetsMenu(void)
{
    Menu* menu = MakeMenu("Presets");
    for (int i = 0; i < FONT_PRESET_COUNT; i++)
        addCommandItem(menu, fontPresets[i], COMMAND_SET_PRESET_FONT, fontPresets[i], false);
    return menu;
}

static Menu* wordsMenu(const char* title, const char* commandWord, const StyleWord* words, size_t count,
                       const int* values, size_t valueCount, int value)
{
    Menu* menu = MakeMenu(title);
    addWordsInOrder(menu, commandWord, words, count, values, valueCount, value);
    return menu;
}

static Menu* fontMenu(const ElementStyle* element)
{
    Menu* menu = MakeMenu("Font");
    addCommandItem(menu, "Choose font...", COMMAND_CHOOSE_FONT, NULL, false);
    MakeSubmenu(menu, presetsMenu(), "Presets");
    addTextItem(menu, "Name:", COMMAND_SET_FONT, element->font);
    addIntegerItem(menu, "Height:", COMMAND_SET_FONT_HEIGHT, element->fontHeight, FONT_HEIGHT_MIN, FONT_HEIGHT_MAX);
    MakeSubmenu(menu, wordsMenu("Weight", COMMAND_SET_FONT_WEIGHT, fontWeightWords, dimof(fontWeightWords),
                                menuWeights, dimof(menuWeights), element->fontWeight), "Weight");
    addCommandItem(menu, WORD_SHADOW, COMMAND_TOGGLE_TEXT_SHADOW, NULL, element->textShadow);
    MakeSubmenu(menu, wordsMenu("Alignment", COMMAND_SET_ALIGNMENT, justifyWords, dimof(justifyWords),
                                menuAlignments, dimof(menuAlignments), element->justify), "Alignment");
    return menu;
}

/* A colour the Color submenu shows: typed in as "NAME:", or chosen in the
 * colour dialog by "Choose NAME...". */
struct ColorItem {
    const char* name;
    const char* setWord;
    const char* chooseWord;
    COLORREF color;
};

enum { COLOR_ITEMS_MAX = 4 };

/* The colours an element's menu offers, in the menu's order: the
 * backgrounds of an element that has one, its text or glyph colour, and
 * the border colour while the border is set, with or without a background
 * to draw it round. The glyph colour is textColor, which a button's
 * picColor always equals. */
static int offeredColors(const ElementStyle* element, const ElementRow* row, ColorItem items[COLOR_ITEMS_MAX])
{
    int count = 0;
    if (!isParentRelative(element)) {
        if (isSolid(element)) {
            items[count++] = ColorItem{"Background", COMMAND_SET_COLOR_1, COMMAND_CHOOSE_COLOR_1, element->color};
        } else {
            items[count++] = ColorItem{"Background1", COMMAND_SET_COLOR_1, COMMAND_CHOOSE_COLOR_1, element->color};
            items[count++] = ColorItem{"Background2", COMMAND_SET_COLOR_2, COMMAND_CHOOSE_COLOR_2, element->colorTo};
        }
    }
    if (row->foreground == FOREGROUND_TEXT)
        items[count++] = ColorItem{"Text", COMMAND_SET_COLOR_3, COMMAND_CHOOSE_COLOR_3, element->textColor};
    else if (row->foreground == FOREGROUND_GLYPHS)
        items[count++] = ColorItem{"Glyph", COMMAND_SET_COLOR_3, COMMAND_CHOOSE_COLOR_3, element->textColor};
    if (element->border)
        items[count++] = ColorItem{"Border", COMMAND_SET_COLOR_4, COMMAND_CHOOSE_COLOR_4, element->borderColor};
    return count;
}

/* May stay empty: a parent-relative element without text or glyphs and
 * without a border has no colour to offer. The colours to type come first,
 * then the same colours again for the colour dialog. */
static Menu* colorMenu(const ElementStyle* element, const ElementRow* row)
{
    Menu* menu = MakeMenu("Color");
    ColorItem items[COLOR_ITEMS_MAX];
    int count = offeredColors(element, row, items);
    char title[TEXT_SIZE];
    for (int i = 0; i < count; i++) {
        formatText(title, sizeof title, "%s:", items[i].name);
        addColorItem(menu, title, items[i].setWord, items[i].color);
    }
    if (count > 0)
        addSeparator(menu);
    for (int i = 0; i < count; i++) {
        formatText(title, sizeof title, "Choose %s...", items[i].name);
        addCommandItem(menu, title, items[i].chooseWord, NULL, false);
    }
    return menu;
}

/* The sections of the style file, then the elements in focused, pressed
 * and unfocused groups; the element being edited is listed too. */
enum { CLONE_SEPARATOR = -1 };

static const int cloneElements[] = {
    WindowTitleFocus, WindowLabelFocus, WindowButtonFocus, WindowGripFocus, WindowHandleFocus,
    CLONE_SEPARATOR,
    WindowButtonPressed,
    CLONE_SEPARATOR,
    WindowTitleUnfocus, WindowLabelUnfocus, WindowButtonUnfocus, WindowGripUnfocus, WindowHandleUnfocus,
};

static Menu* cloneMenu(void)
{
    Menu* menu = MakeMenu("Clone...");
    for (const SectionRow& section : styleSections)
        if (section.idName != NULL && elementOfSection(section.section) == ELEMENT_COUNT)
            addCommandItem(menu, sectionName(section.section), COMMAND_CLONE, section.idName, false);
    addSeparator(menu);
    for (size_t i = 0; i < dimof(cloneElements); i++) {
        if (cloneElements[i] == CLONE_SEPARATOR) {
            addSeparator(menu);
            continue;
        }
        ElementId element = (ElementId)cloneElements[i];
        addCommandItem(menu, elementKeyPrefix(element), COMMAND_CLONE, elementCloneWord(element), false);
    }
    return menu;
}

static void addHandleHeightItem(Menu* menu)
{
    addIntegerItem(menu, "HandleHeight:", COMMAND_SET_HANDLE_HEIGHT, styleGlobals.handleHeight,
                   styleValues[VALUE_HANDLE_HEIGHT].minimum, HANDLE_HEIGHT_MAX);
}

/* The root is titled with the element's key prefix, which the area names
 * (window.button.pressed for a focused button pressed with Alt). */
static Menu* buildElementMenu(ElementId element, const ElementStyle* record)
{
    const ElementRow* row = &elementRows[element];
    Menu* menu = MakeMenu(elementKeyPrefix(element));
    MakeSubmenu(menu, appearanceMenu(record, row), "Appearance");
    if (!isParentRelative(record))
        MakeSubmenu(menu, borderMenu(record), "Border");
    if (row->labelFont)
        MakeSubmenu(menu, fontMenu(record), "Font");
    MakeSubmenu(menu, colorMenu(record, row), "Color");
    if (offersMargin(*row))
        addIntegerItem(menu, "MarginWidth:", COMMAND_SET_MARGIN_WIDTH, record->marginWidth,
                       styleValues[VALUE_MARGIN_WIDTH].minimum, MARGIN_WIDTH_MAX);
    if (row->handleHeight)
        addHandleHeightItem(menu);
    addSeparator(menu);
    MakeSubmenu(menu, cloneMenu(), "Clone...");
    if (row->title) {
        addSeparator(menu);
        addHandleHeightItem(menu);
    }
    return menu;
}

/* The element menu edits the selected record, which the area pressed names:
 * the two are always set together. */
void showMenu(const MenuState* state)
{
    deleteKeptMenu();
    ElementId element = elementOfHitArea(editorState.hitArea);
    const ElementStyle* record = editorState.selected;
    if (element == ELEMENT_COUNT || record == NULL)
        keptMenu = buildMainMenu(state);
    else
        keptMenu = buildElementMenu(element, record);
    ShowMenu(keptMenu);
    editorState.hitArea = HIT_NONE;
}
