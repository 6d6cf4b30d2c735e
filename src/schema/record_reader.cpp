/* The reader of records. Start reading at readStyleInto.
 *
 * ReadString's text lives only until the next host call, so every result is
 * copied into a buffer of ours at once; that buffer is then the default of
 * the next read. */
#include "schema/record_reader.h"

#include <stdlib.h>
#include <string.h>

#include "host/host_api.h"
#include "schema/appearance_text.h"
#include "schema/color_text.h"
#include "schema/given_keys.h"

/* ---- chains ---- */

static void addKeys(ValueKeys* keys, const KeyChain& chain)
{
    for (size_t i = 0; i < chain.count && keys->count < dimof(keys->keys); i++)
        keys->keys[keys->count++] = chain.keys[i];
}

static ValueKeys keysAfter(const char* prefix, const KeyChain& chain)
{
    ValueKeys keys;
    keys.prefix = prefix;
    keys.count = 0;
    addKeys(&keys, chain);
    return keys;
}

ValueKeys keysOfElementValue(ElementId id, const char* prefix, StyleValue value, const ElementStyle* record)
{
    ValueKeys keys;
    keys.prefix = styleValues[value].scope == WHOLE_KEYS ? "" : prefix;
    keys.count = 0;
    const MarginSource& margin = elementRowOf(id).margin;
    if (value == VALUE_MARGIN_WIDTH && margin.windowKeys.count > 0) {
        keys.prefix = "";
        addKeys(&keys, margin.windowKeys);
        return keys;
    }
    /* One colour for labels (text) and buttons (glyphs) alike: the text
     * colour's keys are the stronger. */
    if (value == VALUE_TEXT_COLOR || value == VALUE_PIC_COLOR) {
        addKeys(&keys, styleValues[VALUE_PIC_COLOR].keys);
        addKeys(&keys, styleValues[VALUE_TEXT_COLOR].keys);
        return keys;
    }
    addKeys(&keys, rowKeys(styleValues[value], !isSolid(record)));
    return keys;
}

ValueKeys keysOfWholeValue(StyleValue value)
{
    return keysAfter("", styleValues[value].keys);
}

bool keyGivingValue(const char* path, const ValueKeys& keys, char* key, size_t size)
{
    for (size_t i = keys.count; i-- > 0;)
        if (schemaKey(key, size, keys.prefix, keys.keys[i]) && fileAnswersFor(path, key))
            return true;
    return false;
}

ValueKeys keysOfStyleWideDefault(StyleValue value)
{
    return keysAfter("", styleValues[value].fallback.wholeKeys);
}

/* Reads the first `count` keys as texts. */
static void readTexts(const char* path, const ValueKeys& keys, size_t count, char* text, size_t size)
{
    char key[TEXT_SIZE];
    for (size_t i = 0; i < count; i++)
        if (schemaKey(key, sizeof key, keys.prefix, keys.keys[i]))
            copyText(text, size, ReadString(path, key, text));
}

static int readNumbers(const char* path, const ValueKeys& keys, int value)
{
    char key[TEXT_SIZE];
    for (size_t i = 0; i < keys.count; i++)
        if (schemaKey(key, sizeof key, keys.prefix, keys.keys[i]))
            value = ReadInt(path, key, value);
    return value;
}

/* The weaker keys are read as text, the strongest as a colour with the
 * text so far as its default. An empty key matches no line (every key ends
 * in its colon), so a colour key that does not fit just turns the default
 * into a colour. */
static COLORREF readColors(const char* path, const ValueKeys& keys, const char* defaultText)
{
    char text[TEXT_SIZE];
    char key[TEXT_SIZE];
    copyText(text, sizeof text, defaultText);
    if (keys.count == 0)
        return ReadColor(path, "", text);
    readTexts(path, keys, keys.count - 1, text, sizeof text);
    if (!schemaKey(key, sizeof key, keys.prefix, keys.keys[keys.count - 1]))
        key[0] = '\0';
    return ReadColor(path, key, text);
}

void readTextChain(const char* path, const char* prefix, const KeyChain& chain, char* text, size_t size)
{
    ValueKeys keys = keysAfter(prefix, chain);
    readTexts(path, keys, keys.count, text, size);
}

int readNumberChain(const char* path, const char* prefix, const KeyChain& chain, int value)
{
    return readNumbers(path, keysAfter(prefix, chain), value);
}

/* ---- defaults ---- */

static int numberOfLiteral(const char* literal)
{
    return literal ? (int)strtol(literal, NULL, 10) : 0;
}

/* A value's style-wide default: its whole keys over its literal, or the
 * style-wide default of the value it names. */
static void readDefaultText(const char* path, const ValueRow& row, char* text, size_t size)
{
    copyText(text, size, row.fallback.literal);
    readTextChain(path, "", row.fallback.wholeKeys, text, size);
}

static int readDefaultNumber(const char* path, const ValueRow& row)
{
    if (row.fallback.kind == DEFAULT_VALUE)
        return readDefaultNumber(path, styleValues[row.fallback.first]);
    return readNumberChain(path, "", row.fallback.wholeKeys, numberOfLiteral(row.fallback.literal));
}

static COLORREF readDefaultColor(const char* path, const ValueRow& row)
{
    return readColors(path, keysAfter("", row.fallback.wholeKeys), row.fallback.literal);
}

/* What a text of a word value says: the first word of the row's that
 * stands in it, else what the row's literal default says. */
static int wordValueOfText(const ValueRow& row, const char* text)
{
    for (size_t i = 0; i < row.wordCount; i++)
        if (IsInString(text, row.words[i].word))
            return row.words[i].value;
    for (size_t i = 0; i < row.wordCount; i++)
        if (IsInString(row.fallback.literal, row.words[i].word))
            return row.words[i].value;
    return 0;
}

int fontWeightOfText(const char* text)
{
    return wordValueOfText(styleValues[VALUE_LABEL_FONT_WEIGHT], text);
}

int justifyOfText(const char* alignment)
{
    return wordValueOfText(styleValues[VALUE_LABEL_ALIGNMENT], alignment);
}

/* ---- one value of an element ---- */

static void readAppearance(const char* path, const ValueKeys& keys, ElementStyle* record)
{
    char appearance[TEXT_SIZE];
    copyText(appearance, sizeof appearance, styleValues[VALUE_APPEARANCE].fallback.literal);
    readTexts(path, keys, keys.count, appearance, sizeof appearance);
    applyLook(record, lookOfAppearanceText(appearance));
}

/* A solid element has one colour unless a key gives it a second: the files
 * that leave it out rely on that. */
static COLORREF readGradientEnd(const char* path, const ValueKeys& keys, const ElementStyle* record)
{
    const char* fallback = styleValues[VALUE_COLOR_TO].fallback.literal;
    return readColors(path, keys, isSolid(record) ? colorToText(record->color).text : fallback);
}

/* Styles write no width to mean "the style's default when bordered"; a key
 * that holds no number is none. */
static int readBorderWidth(const char* path, const ValueKeys& keys, const ElementStyle* record,
                           const StyleGlobals* globals)
{
    char key[TEXT_SIZE];
    int width;
    for (size_t i = keys.count; i-- > 0;)
        if (schemaKey(key, sizeof key, keys.prefix, keys.keys[i]) && readGivenNumber(path, key, &width))
            return width;
    return record->border ? globals->defaultBorderWidth : 0;
}

static int readMargin(const char* path, ElementId id, const ValueKeys& keys, int glyphSize)
{
    const MarginSource& margin = elementRowOf(id).margin;
    return readNumbers(path, keys, glyphSize == GLYPH_SIZE_SMALL ? margin.smallGlyphWidth : margin.defaultWidth);
}

void readElementValue(const char* path, const StyleGlobals* globals, int glyphSize, ElementId id,
                      const char* prefix, StyleValue value, ElementStyle* record)
{
    ValueKeys keys = keysOfElementValue(id, prefix, value, record);
    switch (value) {
    case VALUE_APPEARANCE:
        readAppearance(path, keys, record);
        break;
    case VALUE_COLOR:
        record->color = readColors(path, keys, styleValues[VALUE_COLOR].fallback.literal);
        break;
    case VALUE_COLOR_TO:
        record->colorTo = readGradientEnd(path, keys, record);
        break;
    case VALUE_TEXT_COLOR:
    case VALUE_PIC_COLOR:
        record->textColor = readColors(path, keys, styleValues[VALUE_TEXT_COLOR].fallback.literal);
        record->picColor = record->textColor;
        break;
    case VALUE_BORDER_WIDTH:
        record->borderWidth = readBorderWidth(path, keys, record, globals);
        break;
    case VALUE_BORDER_COLOR:
        record->borderColor = readColors(path, keys, globals->defaultBorderColorText);
        break;
    case VALUE_MARGIN_WIDTH:
        record->marginWidth = readMargin(path, id, keys, glyphSize);
        break;
    case VALUE_LABEL_FONT:
    case VALUE_LABEL_FONT_HEIGHT:
    case VALUE_LABEL_FONT_WEIGHT:
    case VALUE_LABEL_ALIGNMENT:
        readLabelFontInto(path, record);
        break;
    default:
        break;
    }
}

bool fileGivesSectionValues(const char* path, ElementId id, const char* prefix, const ElementStyle* record)
{
    char key[TEXT_SIZE];
    for (const ValueRow& row : styleValues) {
        bool windowKeys = row.value == VALUE_MARGIN_WIDTH && elementRowOf(id).margin.windowKeys.count > 0;
        if (row.scope != AFTER_PREFIX || !elementHasValue(id, row.value) || windowKeys)
            continue;
        ValueKeys keys = keysOfElementValue(id, prefix, row.value, record);
        for (size_t i = 0; i < keys.count; i++)
            if (schemaKey(key, sizeof key, keys.prefix, keys.keys[i]) && fileAnswersFor(path, key))
                return true;
    }
    return false;
}

/* In the order of the rows: a value's default may go by the ones before it
 * (the texture, the colour, the border flag). The glyph colour is read with
 * the text colour, as one. */
void readElementValues(const char* path, const StyleGlobals* globals, int glyphSize, ElementId id,
                       const char* prefix, ElementStyle* record)
{
    for (const ValueRow& row : styleValues)
        if (row.scope == AFTER_PREFIX && row.value != VALUE_PIC_COLOR && elementHasValue(id, row.value))
            readElementValue(path, globals, glyphSize, id, prefix, row.value, record);
}

/* ---- the label font ---- */

void readCompactFontText(ElementStyle* label, const char* fontText)
{
    char face[TEXT_SIZE];
    char rest[TEXT_SIZE];
    copyText(rest, sizeof rest, Tokenize(fontText, face, FONT_PART_SEPARATOR));
    copyText(label->font, sizeof label->font, face);
    if (rest[0] == '\0') {
        label->fontHeight = numberOfLiteral(styleValues[VALUE_LABEL_FONT_HEIGHT].fallback.literal);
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
    const ValueRow& height = styleValues[VALUE_LABEL_FONT_HEIGHT];
    label->fontHeight = readNumbers(path, keysOfWholeValue(VALUE_LABEL_FONT_HEIGHT), numberOfLiteral(height.fallback.literal));
    char weight[TEXT_SIZE];
    copyText(weight, sizeof weight, styleValues[VALUE_LABEL_FONT_WEIGHT].fallback.literal);
    ValueKeys weightKeys = keysOfWholeValue(VALUE_LABEL_FONT_WEIGHT);
    readTexts(path, weightKeys, weightKeys.count, weight, sizeof weight);
    label->fontWeight = fontWeightOfText(weight);
    label->textShadow = false;
}

static int readJustify(const char* path)
{
    char alignment[TEXT_SIZE];
    copyText(alignment, sizeof alignment, styleValues[VALUE_LABEL_ALIGNMENT].fallback.literal);
    ValueKeys keys = keysOfWholeValue(VALUE_LABEL_ALIGNMENT);
    readTexts(path, keys, keys.count, alignment, sizeof alignment);
    return justifyOfText(alignment);
}

void readLabelFontText(const char* path, char* text, size_t size)
{
    copyText(text, size, styleValues[VALUE_LABEL_FONT].fallback.literal);
    ValueKeys keys = keysOfWholeValue(VALUE_LABEL_FONT);
    readTexts(path, keys, keys.count, text, size);
}

/* The face name is cut to the field when it is longer: a cut name only
 * makes the system choose another face. The separate height and weight
 * keys count only for a face named without them. */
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

#define GLOBAL(value, name) {value, {offsetof(StyleGlobals, name), sizeof(((StyleGlobals*)0)->name)}}

struct GlobalField {
    StyleValue value;
    FieldSpan field;
};

static const GlobalField globalFields[] = {
    GLOBAL(VALUE_STYLE_NAME, styleName),
    GLOBAL(VALUE_STYLE_AUTHOR, styleAuthor),
    GLOBAL(VALUE_HANDLE_HEIGHT, handleHeight),
    GLOBAL(VALUE_FRAME_FOCUS_COLOR, frameFocusBorderColor),
    GLOBAL(VALUE_FRAME_BORDER_WIDTH, frameBorderWidth),
};

/* The style-wide defaults of the element values, as numbers and colours
 * (the border colour's text beside it is the elements' default text). */
static const GlobalField globalDefaults[] = {
    GLOBAL(VALUE_BORDER_WIDTH, defaultBorderWidth),
    GLOBAL(VALUE_BORDER_COLOR, defaultBorderColor),
    GLOBAL(VALUE_BEVEL_WIDTH, bevelWidth),
};

static const FieldSpan* fieldIn(const GlobalField* table, size_t count, StyleValue value)
{
    for (size_t i = 0; i < count; i++)
        if (table[i].value == value)
            return &table[i].field;
    return NULL;
}

const FieldSpan* globalFieldOfValue(StyleValue value)
{
    return fieldIn(globalFields, dimof(globalFields), value);
}

const FieldSpan* globalDefaultFieldOfValue(StyleValue value)
{
    return fieldIn(globalDefaults, dimof(globalDefaults), value);
}

static void readWholeText(const char* path, StyleValue value, char* text, size_t size)
{
    copyText(text, size, styleValues[value].fallback.literal);
    ValueKeys keys = keysOfWholeValue(value);
    readTexts(path, keys, keys.count, text, size);
}

static int readWholeNumber(const char* path, StyleValue value)
{
    return readNumbers(path, keysOfWholeValue(value), readDefaultNumber(path, styleValues[value]));
}

static COLORREF readWholeColor(const char* path, StyleValue value)
{
    return readColors(path, keysOfWholeValue(value), styleValues[value].fallback.literal);
}

/* Each style-wide value into its field, by its form. The style name and
 * author may be cut to their fields: they are only shown. */
static void readGlobalField(const char* path, const GlobalField& global, StyleGlobals* globals)
{
    void* at = (char*)globals + global.field.offset;
    switch (styleValues[global.value].form) {
    case FORM_NUMBER:
        *(int*)at = readWholeNumber(path, global.value);
        break;
    case FORM_COLOR:
        *(COLORREF*)at = readWholeColor(path, global.value);
        break;
    default:
        readWholeText(path, global.value, (char*)at, global.field.size);
        break;
    }
}

static void readGlobalDefault(const char* path, const GlobalField& global, StyleGlobals* globals)
{
    void* at = (char*)globals + global.field.offset;
    const ValueRow& row = styleValues[global.value];
    if (row.form == FORM_COLOR)
        *(COLORREF*)at = readDefaultColor(path, row);
    else
        *(int*)at = readDefaultNumber(path, row);
}

/* The defaults of the elements' values that the style gives as a whole,
 * then the values of whole keys. */
void readStyleWideValues(const char* path, StyleGlobals* globals)
{
    for (const GlobalField& global : globalDefaults)
        readGlobalDefault(path, global, globals);
    readDefaultText(path, styleValues[VALUE_BORDER_COLOR], globals->defaultBorderColorText,
                    sizeof globals->defaultBorderColorText);
    for (const GlobalField& global : globalFields)
        readGlobalField(path, global, globals);
}

/* The font is read into the fresh records before the elements: the element
 * values leave the font fields alone, so the font survives them. */
void readStyleInto(const char* path, int glyphSize, StyleGlobals* globals, ElementStyle* records)
{
    readStyleWideValues(path, globals);
    memset(records, 0, ELEMENT_COUNT * sizeof *records);
    for (int i = 0; i < ELEMENT_COUNT; i++) {
        ElementId id = (ElementId)i;
        if (elementRowOf(id).labelFont)
            readLabelFontInto(path, &records[id]);
        readElementValues(path, globals, glyphSize, id, elementKeyPrefix(id), &records[id]);
    }
}

StyleDialect styleDialectOf(const char* path)
{
    char mark[TEXT_SIZE] = "";
    readTextChain(path, "", dialectMarks, mark, sizeof mark);
    return mark[0] != '\0' ? DIALECT_APPEARANCE : DIALECT_CLASSIC;
}
