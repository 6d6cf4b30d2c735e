/* Reading a style file into StyleGlobals and the eleven element records.
 *
 * Start reading at loadStyle. Everything goes through the host's readers,
 * which give the default for a missing key, so a missing or empty file yields
 * a complete default style and nothing here can fail.
 *
 * Where several keys name one value (a key chain), they are read weakest
 * first and each result is the default of the next read: the strongest key
 * present wins. Both dialects are plain chains of this kind: the older keys
 * (bare appearance key, ".color:", ".picColor:") and the newer ones
 * (".appearance:", ".color1:", ".foregroundColor:") sit in the same chains.
 *
 * ReadString's text lives only until the next host call, so every result is
 * copied into a buffer of ours at once; that buffer is then the default of
 * the next read. */
#include "style/style_globals.h"

#include <stdlib.h>
#include <string.h>

#include "host/host_api.h"
#include "style/color_text.h"
#include "style/reader_rules.h"
#include "style/style_file_watch.h"
#include "style/style_words.h"

StyleGlobals styleGlobals;
char currentStylePath[PATH_SIZE];
char loadedStylePath[PATH_SIZE];
int glyphSize = GLYPH_SIZE_DEFAULT;
unsigned styleLoadCount;

void resetStyleReader(void)
{
    currentStylePath[0] = '\0';
    loadedStylePath[0] = '\0';
    glyphSize = GLYPH_SIZE_DEFAULT;
}

bool setCurrentStylePath(const char* path)
{
    if (stylePathProblemOf(path) != STYLE_PATH_FINE)
        return false;
    copyText(currentStylePath, sizeof currentStylePath, path);
    return true;
}

/* ---- key chains ---- */

void readTextChain(const char* path, const KeyChain* chain, char* text, size_t size)
{
    for (size_t i = 0; i < chain->count; i++)
        copyText(text, size, ReadString(path, chain->keys[i], text));
}

int readIntChain(const char* path, const KeyChain* chain, int value)
{
    for (size_t i = 0; i < chain->count; i++)
        value = ReadInt(path, chain->keys[i], value);
    return value;
}

/* A key that does not fit is not read at all (its read keeps the default):
 * cut, it would name some other key. */
bool elementKey(char* key, size_t size, const char* prefix, const char* suffix)
{
    return formatText(key, size, "%s%s", prefix, suffix);
}

/* Reads the first `count` suffixes of the chain as texts. */
static void readElementTexts(const char* path, const char* prefix, const KeyChain* chain, size_t count,
                             char* text, size_t size)
{
    char key[TEXT_SIZE];
    for (size_t i = 0; i < count; i++)
        if (elementKey(key, sizeof key, prefix, chain->keys[i]))
            copyText(text, size, ReadString(path, key, text));
}

static int readElementInt(const char* path, const char* prefix, const char* suffix, int value)
{
    char key[TEXT_SIZE];
    if (elementKey(key, sizeof key, prefix, suffix))
        value = ReadInt(path, key, value);
    return value;
}

/* A colour chain: the weaker keys are read as text, the strongest as a
 * colour with the text so far as its default. */
static COLORREF readElementColor(const char* path, const char* prefix, const KeyChain* chain,
                                 const char* defaultText)
{
    char text[TEXT_SIZE];
    char key[TEXT_SIZE];
    copyText(text, sizeof text, defaultText);
    readElementTexts(path, prefix, chain, chain->count - 1, text, sizeof text);
    /* An empty key matches no line (every key ends in its colon), so a
     * colour key that does not fit just turns the default into a colour. */
    if (!elementKey(key, sizeof key, prefix, chain->keys[chain->count - 1]))
        key[0] = '\0';
    return ReadColor(path, key, text);
}

COLORREF readBackgroundColor(const char* path, const char* prefix)
{
    return readElementColor(path, prefix, &backgroundColorChain, "0xffffff");
}

/* A solid element has one colour unless a key gives it a second: the
 * files that leave it out rely on that. */
COLORREF readGradientEndColor(const char* path, const char* prefix, bool solid, COLORREF color)
{
    return readElementColor(path, prefix, &gradientEndChain, solid ? colorToText(color).text : "0xdddddd");
}

COLORREF readForegroundColor(const char* path, const char* prefix)
{
    return readElementColor(path, prefix, &foregroundColorChain, "0x000000");
}

COLORREF readBorderColor(const char* path, const char* prefix, const StyleGlobals* globals)
{
    return readElementColor(path, prefix, &borderColorChain, globals->defaultBorderColorText);
}

/* ---- one element ---- */

#define DEFAULT_APPEARANCE "Raised Gradient Vertical Bevel1"

static int textureOf(const char* appearance)
{
    for (size_t i = 0; i < dimof(textureWords); i++)
        if (IsInString(appearance, textureWords[i].word))
            return textureWords[i].value;
    return TEXTURE_SOLID;
}

static int bevelStyleOf(const char* appearance)
{
    if (IsInString(appearance, wordOf(bevelStyleWords, dimof(bevelStyleWords), BEVEL_FLAT)))
        return BEVEL_FLAT;
    if (IsInString(appearance, wordOf(bevelStyleWords, dimof(bevelStyleWords), BEVEL_SUNKEN)))
        return BEVEL_SUNKEN;
    return BEVEL_RAISED;
}

static int bevelPositionOf(const char* appearance)
{
    const char* bevel2 = wordOf(bevelPositionWords, dimof(bevelPositionWords), BEVEL_POSITION_2);
    return IsInString(appearance, bevel2) ? BEVEL_POSITION_2 : BEVEL_POSITION_1;
}

/* A parent-relative text keeps the texture it names (Solid when it names
 * none): the element has that texture once it leaves parent-relative. */
void applyAppearanceText(ElementStyle* record, const char* appearance)
{
    setElementTexture(record, textureOf(appearance));
    if (IsInString(appearance, WORD_PARENT_RELATIVE))
        makeParentRelative(record);
    record->bevelStyle = bevelStyleOf(appearance);
    record->bevelPosition = bevelPositionOf(appearance);
    record->interlaced = IsInString(appearance, WORD_INTERLACED);
    record->border = IsInString(appearance, WORD_BORDER);
}

void readAppearanceOf(const char* path, const char* prefix, ElementStyle* record)
{
    char appearance[TEXT_SIZE];
    copyText(appearance, sizeof appearance, DEFAULT_APPEARANCE);
    readElementTexts(path, prefix, &appearanceChain, appearanceChain.count, appearance, sizeof appearance);
    applyAppearanceText(record, appearance);
}

/* Whether the key gives a number, and which: a key that is missing, or
 * holds no number, gives back each of two different defaults; one that
 * holds a number gives that number to both. No number can stand for "no
 * key", since a style may hold any. */
static bool readGivenInt(const char* path, const char* key, int* number)
{
    int first = ReadInt(path, key, 0);
    if (first == 0 && ReadInt(path, key, 1) != 0)
        return false;
    *number = first;
    return true;
}

/* Styles write no width to mean "the style's default when bordered". */
int readBorderWidth(const char* path, const char* prefix, bool border, const StyleGlobals* globals)
{
    char key[TEXT_SIZE];
    int width;
    if (elementKey(key, sizeof key, prefix, borderWidthChain.keys[0]) && readGivenInt(path, key, &width))
        return width;
    return border ? globals->defaultBorderWidth : 0;
}


/* The three margins that layout and painting use are read from fixed keys,
 * whatever section fills the record (Clone may fill them from another). */
struct MarginKeys {
    ElementId id;
    const KeyChain* chain;
    int defaultWidth;
    bool byGlyphSize; /* default follows the glyph baseline instead */
};

static const MarginKeys marginKeys[] = {
    {WindowTitleFocus,  &titleMarginChain,  0, true},
    {WindowLabelFocus,  &labelMarginChain,  2, false},
    {WindowButtonFocus, &buttonMarginChain, 2, false},
};

enum { OTHER_MARGIN_WIDTH = 1 };

/* The small glyphs sit in a thinner title bar. */
static int titleMarginDefault(void)
{
    return glyphSize == GLYPH_SIZE_SMALL ? 1 : 2;
}

bool marginIsWindowWide(ElementId id)
{
    for (size_t i = 0; i < dimof(marginKeys); i++)
        if (marginKeys[i].id == id)
            return true;
    return false;
}

int readMarginWidthOf(const char* path, ElementId id, const char* prefix)
{
    for (size_t i = 0; i < dimof(marginKeys); i++) {
        const MarginKeys* keys = &marginKeys[i];
        if (keys->id != id)
            continue;
        int fallback = keys->byGlyphSize ? titleMarginDefault() : keys->defaultWidth;
        return readIntChain(path, keys->chain, fallback);
    }
    return readElementInt(path, prefix, elementMarginChain.keys[0], OTHER_MARGIN_WIDTH);
}

/* The record is the element `id`'s (its margin keys go by that), or one
 * outside the set; the style-wide defaults come from globals. */
static void readElementFields(const char* path, const StyleGlobals* globals, ElementId id, ElementStyle* record,
                              const char* keyPrefix)
{
    readAppearanceOf(path, keyPrefix, record);
    record->borderColor = readBorderColor(path, keyPrefix, globals);
    record->borderWidth = readBorderWidth(path, keyPrefix, record->border, globals);
    record->marginWidth = readMarginWidthOf(path, id, keyPrefix);
    record->color = readBackgroundColor(path, keyPrefix);
    record->colorTo = readGradientEndColor(path, keyPrefix, isSolid(record), record->color);

    /* One colour for labels (text) and buttons (glyphs) alike. */
    COLORREF foreground = readForegroundColor(path, keyPrefix);
    record->textColor = foreground;
    record->picColor = foreground;
}

void readElementStyle(const char* path, ElementStyle* record, const char* keyPrefix)
{
    readElementFields(path, &styleGlobals, elementIdOf(record), record, keyPrefix);
}

/* ---- the label font ---- */

enum { DEFAULT_FONT_HEIGHT = 12 };

int fontWeightOfText(const char* text)
{
    const char* bold = wordOf(fontWeightWords, dimof(fontWeightWords), FONT_WEIGHT_BOLD);
    return IsInString(text, bold) ? FONT_WEIGHT_BOLD : FONT_WEIGHT_NORMAL;
}

/* The flags may name Bold and Shadow in any form (BoldShadow, Bold/Shadow,
 * Shadow Bold). */
void readCompactFontText(ElementStyle* label, const char* fontText)
{
    char face[TEXT_SIZE];
    char rest[TEXT_SIZE];
    copyText(rest, sizeof rest, Tokenize(fontText, face, FONT_PART_SEPARATOR));
    copyText(label->font, sizeof label->font, face);
    if (rest[0] == '\0') {
        label->fontHeight = DEFAULT_FONT_HEIGHT;
        label->fontWeight = FONT_WEIGHT_NORMAL;
        label->textShadow = false;
        return;
    }
    char height[TEXT_SIZE];
    char flags[TEXT_SIZE];
    copyText(flags, sizeof flags, Tokenize(rest, height, FONT_PART_SEPARATOR));
    label->fontHeight = (int)strtol(height, NULL, 10);
    label->fontWeight = fontWeightOfText(flags);
    label->textShadow = IsInString(flags, WORD_SHADOW);
}

static void readSeparateFontKeys(const char* path, ElementStyle* label)
{
    label->fontHeight = readIntChain(path, &labelFontHeightChain, DEFAULT_FONT_HEIGHT);
    char weight[TEXT_SIZE];
    copyText(weight, sizeof weight, "Normal");
    readTextChain(path, &labelFontWeightChain, weight, sizeof weight);
    label->fontWeight = fontWeightOfText(weight);
    label->textShadow = false;
}

int justifyOfText(const char* alignment)
{
    if (IsInString(alignment, wordOf(justifyWords, dimof(justifyWords), JUSTIFY_LEFT)))
        return JUSTIFY_LEFT;
    if (IsInString(alignment, wordOf(justifyWords, dimof(justifyWords), JUSTIFY_RIGHT)))
        return JUSTIFY_RIGHT;
    return JUSTIFY_CENTER;
}

int readJustify(const char* path)
{
    char alignment[TEXT_SIZE];
    copyText(alignment, sizeof alignment, "Center");
    readTextChain(path, &labelAlignmentChain, alignment, sizeof alignment);
    return justifyOfText(alignment);
}

/* The face name is cut to the field when it is longer: a cut name only
 * makes the system choose another face. */
void readLabelFont(const char* path)
{
    readLabelFontInto(path, elementStyle(WindowLabelFocus));
}

void readLabelFontText(const char* path, char* text, size_t size)
{
    copyText(text, size, "Verdana");
    readTextChain(path, &labelFontChain, text, size);
}

void readLabelFontInto(const char* path, ElementStyle* label)
{
    char fontText[TEXT_SIZE];
    readLabelFontText(path, fontText, sizeof fontText);
    copyText(label->font, sizeof label->font, fontText);
    if (IsInString(fontText, FONT_PART_SEPARATOR))
        readCompactFontText(label, fontText);
    else
        readSeparateFontKeys(path, label);
    label->justify = readJustify(path);
}

/* ---- the whole style ---- */

int readHandleHeight(const char* path)
{
    return readIntChain(path, &handleHeightChain, 5);
}

/* The style name and author may be cut to their fields: they are only shown. */
void readStyleWideValuesOf(const char* path, StyleGlobals* globals)
{
    copyText(globals->styleName, sizeof globals->styleName, ReadString(path, "style.name:", "[Unknown]"));
    copyText(globals->styleAuthor, sizeof globals->styleAuthor,
             ReadString(path, "style.author:", "[Unknown]"));
    globals->defaultBorderWidth = ReadInt(path, "borderWidth:", 1);
    globals->defaultBorderColor = ReadColor(path, "borderColor:", "#000000");
    copyText(globals->defaultBorderColorText, sizeof globals->defaultBorderColorText,
             ReadString(path, "borderColor:", "0x000000"));
    globals->handleHeight = readHandleHeight(path);
    globals->bevelWidth = ReadInt(path, "bevelWidth:", 1);
}

static void readFrameValues(const char* path, StyleGlobals* globals)
{
    char focusColor[TEXT_SIZE];
    copyText(focusColor, sizeof focusColor, ReadString(path, frameFocusColorChain.keys[0], "#000000"));
    globals->frameFocusBorderColor = ReadColor(path, frameFocusColorChain.keys[1], focusColor);
    globals->frameBorderWidth = readIntChain(path, &frameBorderWidthChain, globals->defaultBorderWidth);
}

/* The font is read into the fresh records before the elements: the element
 * reader leaves the font fields alone, so the font survives it. */
void readStyleInto(const char* path, StyleGlobals* globals, ElementStyle* records)
{
    readStyleWideValuesOf(path, globals);
    memset(records, 0, ELEMENT_COUNT * sizeof *records);
    readLabelFontInto(path, &records[WindowLabelFocus]);
    for (int i = 0; i < ELEMENT_COUNT; i++) {
        ElementId id = elementTable[i].id;
        readElementFields(path, globals, id, &records[id], elementTable[i].keyPrefix);
    }
    readFrameValues(path, globals);
}

void loadStyle(void)
{
    const char* path = currentStylePath;
    noteStyleFileLoad(path);
    destroyElementStyles();
    createElementStyles();
    readStyleInto(path, &styleGlobals, elementStyles);
    updateShadowColors();
    copyText(loadedStylePath, sizeof loadedStylePath, path);
    styleLoadCount++;
}
