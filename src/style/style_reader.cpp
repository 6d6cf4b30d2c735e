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

#include "host/host_api.h"
#include "render/preview_geometry.h"

StyleGlobals styleGlobals;
char currentStylePath[PATH_SIZE];

bool setCurrentStylePath(const char* path)
{
    char candidate[PATH_SIZE];
    if (!copyText(candidate, sizeof candidate, path))
        return false;
    copyText(currentStylePath, sizeof currentStylePath, candidate);
    return true;
}

/* ---- key chains ---- */

/* text holds the default on entry and the winning value on return. */
static void readTextChain(const char* path, const char* const keys[], size_t count, char* text, size_t size)
{
    for (size_t i = 0; i < count; i++)
        copyText(text, size, ReadString(path, keys[i], text));
}

static int readIntChain(const char* path, const char* const keys[], size_t count, int value)
{
    for (size_t i = 0; i < count; i++)
        value = ReadInt(path, keys[i], value);
    return value;
}

/* An element's key is its prefix followed by a suffix. A key that does not
 * fit is not read at all (its read keeps the default): cut, it would name
 * some other key. */
static bool elementKey(char* key, size_t size, const char* prefix, const char* suffix)
{
    return formatText(key, size, "%s%s", prefix, suffix);
}

static void readElementTextChain(const char* path, const char* prefix, const char* const suffixes[],
                                 size_t count, char* text, size_t size)
{
    char key[TEXT_SIZE];
    for (size_t i = 0; i < count; i++)
        if (elementKey(key, sizeof key, prefix, suffixes[i]))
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
struct ColorChain {
    const char* textSuffixes[2]; /* weakest first */
    size_t textCount;
    const char* colorSuffix;     /* the strongest key */
};

static const ColorChain backgroundChain = {{".backgroundColor:", ".color1:"}, 2, ".color:"};
static const ColorChain gradientEndChain = {{".color2:", NULL}, 1, ".colorTo:"};
static const ColorChain foregroundChain = {{".foregroundColor:", ".picColor:"}, 2, ".textColor:"};
static const ColorChain borderColorChain = {{NULL, NULL}, 0, ".borderColor:"};

static COLORREF readElementColor(const char* path, const char* prefix, const ColorChain* chain,
                                 const char* defaultText)
{
    char text[TEXT_SIZE];
    char key[TEXT_SIZE];
    copyText(text, sizeof text, defaultText);
    readElementTextChain(path, prefix, chain->textSuffixes, chain->textCount, text, sizeof text);
    /* An empty key matches no line (every key ends in its colon), so a
     * colour key that does not fit just turns the default into a colour. */
    if (!elementKey(key, sizeof key, prefix, chain->colorSuffix))
        key[0] = '\0';
    return ReadColor(path, key, text);
}

/* ---- one element ---- */

#define DEFAULT_APPEARANCE "Raised Gradient Vertical Bevel1"

/* The bare key (older dialect) is the weaker one. */
static const char* const appearanceSuffixes[] = {":", ".appearance:"};

/* Tested in this order, the first found decides: "solid" first, since a
 * solid text may still name a gradient, and "crossdiagonal" before
 * "diagonal", which it contains. */
struct TextureKeyword {
    const char* keyword;
    int texture;
};

static const TextureKeyword textureKeywords[] = {
    {"solid",         TEXTURE_SOLID},
    {"horizontal",    TEXTURE_HORIZONTAL},
    {"vertical",      TEXTURE_VERTICAL},
    {"crossdiagonal", TEXTURE_CROSS_DIAGONAL},
    {"diagonal",      TEXTURE_DIAGONAL},
    {"pipecross",     TEXTURE_PIPE_CROSS},
    {"elliptic",      TEXTURE_ELLIPTIC},
    {"rectangle",     TEXTURE_RECTANGLE},
    {"pyramid",       TEXTURE_PYRAMID},
};

static int textureOf(const char* appearance)
{
    for (size_t i = 0; i < dimof(textureKeywords); i++)
        if (IsInString(appearance, textureKeywords[i].keyword))
            return textureKeywords[i].texture;
    return TEXTURE_SOLID;
}

static int bevelStyleOf(const char* appearance)
{
    if (IsInString(appearance, "flat"))
        return BEVEL_FLAT;
    if (IsInString(appearance, "sunken"))
        return BEVEL_SUNKEN;
    return BEVEL_RAISED;
}

static void applyAppearance(ElementStyle* record, const char* appearance)
{
    record->texture = textureOf(appearance);
    record->parentRelative = IsInString(appearance, "parentrelative");
    record->bevelStyle = bevelStyleOf(appearance);
    record->bevelPosition = IsInString(appearance, "bevel2") ? BEVEL_POSITION_2 : BEVEL_POSITION_1;
    record->interlaced = IsInString(appearance, "interlaced");
    record->border = IsInString(appearance, "border");
}

/* Styles write no width to mean "the style's default when bordered"; 255
 * is the reader's own mark for that, so 255 in a file counts as missing. */
enum { MISSING_BORDER_WIDTH = 255 };

static int readBorderWidth(const char* path, const char* prefix, bool border)
{
    int width = readElementInt(path, prefix, ".borderWidth:", MISSING_BORDER_WIDTH);
    if (width != MISSING_BORDER_WIDTH)
        return width;
    return border ? styleGlobals.defaultBorderWidth : 0;
}

/* The three margins that layout and painting use are read from fixed keys,
 * whatever section fills the record (Clone may fill them from another). */
struct MarginKeys {
    ElementId id;
    const char* ownKey;    /* the weaker key */
    const char* sharedKey; /* the stronger, for both states */
    int defaultWidth;
    bool byGlyphSize;      /* default follows the glyph baseline instead */
};

static const MarginKeys marginKeys[] = {
    {WindowTitleFocus,  "window.title.focus.marginWidth:",  "window.title.marginWidth:",  0, true},
    {WindowLabelFocus,  "window.label.focus.marginWidth:",  "window.label.marginWidth:",  2, false},
    {WindowButtonFocus, "window.button.focus.marginWidth:", "window.button.marginWidth:", 2, false},
};

enum { OTHER_MARGIN_WIDTH = 1 };

/* The small glyphs sit in a thinner title bar. */
static int titleMarginDefault(void)
{
    return glyphSize == 7 ? 1 : 2;
}

static int readMarginWidth(const char* path, const ElementStyle* record, const char* prefix)
{
    ElementId id = elementIdOf(record);
    for (size_t i = 0; i < dimof(marginKeys); i++) {
        const MarginKeys* keys = &marginKeys[i];
        if (keys->id != id)
            continue;
        const char* chain[] = {keys->ownKey, keys->sharedKey};
        int fallback = keys->byGlyphSize ? titleMarginDefault() : keys->defaultWidth;
        return readIntChain(path, chain, dimof(chain), fallback);
    }
    return readElementInt(path, prefix, ".marginWidth:", OTHER_MARGIN_WIDTH);
}

void readElementStyle(const char* path, ElementStyle* record, const char* keyPrefix)
{
    char appearance[TEXT_SIZE];
    copyText(appearance, sizeof appearance, DEFAULT_APPEARANCE);
    readElementTextChain(path, keyPrefix, appearanceSuffixes, dimof(appearanceSuffixes), appearance,
                         sizeof appearance);
    applyAppearance(record, appearance);

    record->borderColor = readElementColor(path, keyPrefix, &borderColorChain,
                                           styleGlobals.defaultBorderColorText);
    record->borderWidth = readBorderWidth(path, keyPrefix, record->border);
    record->marginWidth = readMarginWidth(path, record, keyPrefix);
    record->color = readElementColor(path, keyPrefix, &backgroundChain, "0xffffff");
    if (record->texture == TEXTURE_SOLID)
        record->colorTo = record->color;
    else
        record->colorTo = readElementColor(path, keyPrefix, &gradientEndChain, "0xdddddd");

    /* One colour for labels (text) and buttons (glyphs) alike. */
    COLORREF foreground = readElementColor(path, keyPrefix, &foregroundChain, "0x000000");
    record->textColor = foreground;
    record->picColor = foreground;
}

/* ---- the label font ---- */

enum { DEFAULT_FONT_HEIGHT = 12 };

static const char* const fontKeys[] = {"*font:", "window.font:", "window.label.focus.font:"};
static const char* const fontHeightKeys[] = {"*fontHeight:", "window.fontHeight:",
                                             "window.label.focus.fontHeight:"};
static const char* const fontWeightKeys[] = {"window.fontWeight:", "window.label.focus.fontWeight:"};
static const char* const alignmentKeys[] = {"window.alignment:", "window.justify:",
                                            "window.label.focus.alignment:",
                                            "window.label.focus.justify:"};

static int weightOf(const char* text)
{
    return IsInString(text, "Bold") ? FONT_WEIGHT_BOLD : FONT_WEIGHT_NORMAL;
}

/* name/height/flags, where the flags may name Bold and Shadow in any form
 * (BoldShadow, Bold/Shadow, Shadow Bold). */
static void readCompactFont(ElementStyle* label, const char* fontText)
{
    char face[TEXT_SIZE];
    char rest[TEXT_SIZE];
    copyText(rest, sizeof rest, Tokenize(fontText, face, "/"));
    copyText(label->font, sizeof label->font, face);
    if (rest[0] == '\0') {
        label->fontHeight = DEFAULT_FONT_HEIGHT;
        label->fontWeight = FONT_WEIGHT_NORMAL;
        label->textShadow = false;
        return;
    }
    char height[TEXT_SIZE];
    char flags[TEXT_SIZE];
    copyText(flags, sizeof flags, Tokenize(rest, height, "/"));
    label->fontHeight = (int)strtol(height, NULL, 10);
    label->fontWeight = weightOf(flags);
    label->textShadow = IsInString(flags, "Shadow");
}

static void readSeparateFontKeys(const char* path, ElementStyle* label)
{
    label->fontHeight = readIntChain(path, fontHeightKeys, dimof(fontHeightKeys), DEFAULT_FONT_HEIGHT);
    char weight[TEXT_SIZE];
    copyText(weight, sizeof weight, "Normal");
    readTextChain(path, fontWeightKeys, dimof(fontWeightKeys), weight, sizeof weight);
    label->fontWeight = weightOf(weight);
    label->textShadow = false;
}

static int readJustify(const char* path)
{
    char alignment[TEXT_SIZE];
    copyText(alignment, sizeof alignment, "Center");
    readTextChain(path, alignmentKeys, dimof(alignmentKeys), alignment, sizeof alignment);
    if (IsInString(alignment, "Left"))
        return JUSTIFY_LEFT;
    if (IsInString(alignment, "Right"))
        return JUSTIFY_RIGHT;
    return JUSTIFY_CENTER;
}

/* The face name is cut to the field when it is longer: a cut name only
 * makes the system choose another face. */
void readLabelFont(const char* path)
{
    ElementStyle* label = elementStyle(WindowLabelFocus);
    char fontText[TEXT_SIZE];
    copyText(fontText, sizeof fontText, "Verdana");
    readTextChain(path, fontKeys, dimof(fontKeys), fontText, sizeof fontText);
    copyText(label->font, sizeof label->font, fontText);
    if (IsInString(fontText, "/"))
        readCompactFont(label, fontText);
    else
        readSeparateFontKeys(path, label);
    label->justify = readJustify(path);
}

/* ---- the whole style ---- */

static const char* const handleHeightKeys[] = {"handleWidth:", "window.handleHeight:"};
static const char* const frameBorderWidthKeys[] = {"frameWidth:", "window.frame.borderWidth:"};

/* The style name and author may be cut to their fields: they are only shown. */
static void readStyleWideValues(const char* path)
{
    StyleGlobals* globals = &styleGlobals;
    copyText(globals->styleName, sizeof globals->styleName, ReadString(path, "style.name:", "[Unknown]"));
    copyText(globals->styleAuthor, sizeof globals->styleAuthor,
             ReadString(path, "style.author:", "[Unknown]"));
    globals->defaultBorderWidth = ReadInt(path, "borderWidth:", 1);
    globals->defaultBorderColor = ReadColor(path, "borderColor:", "#000000");
    copyText(globals->defaultBorderColorText, sizeof globals->defaultBorderColorText,
             ReadString(path, "borderColor:", "0x000000"));
    globals->handleHeight = readIntChain(path, handleHeightKeys, dimof(handleHeightKeys), 5);
    globals->bevelWidth = ReadInt(path, "bevelWidth:", 1);
}

static void readFrameValues(const char* path)
{
    StyleGlobals* globals = &styleGlobals;
    char focusColor[TEXT_SIZE];
    copyText(focusColor, sizeof focusColor, ReadString(path, "window.frame.focusColor:", "#000000"));
    globals->frameFocusBorderColor = ReadColor(path, "window.frame.focus.borderColor:", focusColor);
    globals->frameBorderWidth = readIntChain(path, frameBorderWidthKeys, dimof(frameBorderWidthKeys),
                                             globals->defaultBorderWidth);
}

static void markParentRelativeTextures(void)
{
    for (int i = 0; i < ELEMENT_COUNT; i++)
        if (elementStyles[i].parentRelative)
            elementStyles[i].texture = TEXTURE_PARENT_RELATIVE;
}

/* The font is read into the fresh records before the elements: the element
 * reader leaves the font fields alone, so the font survives it. */
void loadStyle(void)
{
    const char* path = currentStylePath;
    readStyleWideValues(path);
    destroyElementStyles();
    createElementStyles();
    readLabelFont(path);
    for (int i = 0; i < ELEMENT_COUNT; i++)
        readElementStyle(path, elementStyle(elementTable[i].id), elementTable[i].keyPrefix);
    updateShadowColors();
    markParentRelativeTextures();
    readFrameValues(path);
}
