/* The style writer. Start reading at saveStyle; the keys come from the
 * dialect table of style_words.h, the meaning of a line from the reader's
 * own rules (reader_rules.h).
 *
 * Every value is written under its key, and then each key of the same chain
 * that the reader prefers to it (the keys after it in the chain) is brought
 * in line where the file answers for it: if the reader would take another
 * value from it, the saved value is written under that key. The comparison
 * goes by what the reader makes of the line (a colour as a colour, "left" as
 * Left), so a line that already says the saved value keeps its bytes.
 *
 * The host answers a read from the key's own line, or else from a shared
 * line with wildcards ("*color1:") that stands for many keys; the plugin
 * sees only the answer. A write replaces the key's own line; where only a
 * shared line answered, the key gets a line of its own, which outranks the
 * shared one for this key alone, and the shared line stays as it was for
 * the other sections. */
#include "style/style_writer.h"

#include <string.h>

#include "host/host_api.h"
#include "style/reader_rules.h"
#include "style/style_file_watch.h"
#include "style/style_globals.h"
#include "style/user_question.h"

StyleDialect styleDialect = DIALECT_CLASSIC;

ColorText colorToText(COLORREF color)
{
    ColorText text;
    formatText(text.text, sizeof text.text, "#%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

void writeColor(const char* path, const char* key, COLORREF color)
{
    WriteString(path, key, colorToText(color).text);
}

/* ---- a value as saved, and whether a line already says it ---- */

/* How the reader takes a value. */
enum ValueKind {
    VALUE_APPEARANCE, /* appearance text: texture, bevel and flags count */
    VALUE_COLOR,      /* colour text: the colour counts */
    VALUE_NUMBER,     /* decimal number, written with WriteInt */
    VALUE_WEIGHT,     /* font weight text: Bold or not */
    VALUE_JUSTIFY,    /* alignment text: Left, Center or Right */
    VALUE_FACE        /* font face name: the text itself */
};

struct SavedValue {
    ValueKind kind;
    char text[TEXT_SIZE]; /* as written (every kind but VALUE_NUMBER) */
    COLORREF color;       /* VALUE_COLOR */
    int number;           /* VALUE_NUMBER */
};

static SavedValue textValue(ValueKind kind, const char* text)
{
    SavedValue value;
    memset(&value, 0, sizeof value);
    value.kind = kind;
    copyText(value.text, sizeof value.text, text);
    return value;
}

/* Only red, green and blue are written, so only they are compared. */
static SavedValue colorValue(COLORREF color)
{
    SavedValue value = textValue(VALUE_COLOR, colorToText(color).text);
    value.color = color & 0x00ffffff;
    return value;
}

static SavedValue numberValue(int number)
{
    SavedValue value = textValue(VALUE_NUMBER, "");
    value.number = number;
    return value;
}

static void writeValue(const char* path, const char* key, const SavedValue* value)
{
    if (value->kind == VALUE_NUMBER)
        WriteInt(path, key, value->number);
    else
        WriteString(path, key, value->text);
}

/* Whether the file answers for the key (a line of its own or a shared one):
 * a key without an answer gives back each of two different defaults, an
 * answer, even an empty one, its own value to both. */
static bool fileHasKey(const char* path, const char* key)
{
    if (ReadString(path, key, "")[0] != '\0')
        return true;
    return ReadString(path, key, "-")[0] == '\0';
}

static bool sameAppearance(const char* one, const char* other)
{
    ElementStyle a, b;
    memset(&a, 0, sizeof a);
    memset(&b, 0, sizeof b);
    applyAppearanceText(&a, one);
    applyAppearanceText(&b, other);
    return a.texture == b.texture && a.bevelStyle == b.bevelStyle && a.bevelPosition == b.bevelPosition &&
           a.interlaced == b.interlaced && a.border == b.border && a.parentRelative == b.parentRelative;
}

/* Whether the reader takes from the key's line the value that is saved. A
 * colour or number the host cannot read gives the read's default, which is
 * chosen unlike the saved value, so such a line counts as different. */
static bool lineSays(const char* path, const char* key, const SavedValue* value)
{
    if (value->kind == VALUE_COLOR)
        return ReadColor(path, key, colorToText(value->color ^ 0xffffff).text) == value->color;
    if (value->kind == VALUE_NUMBER)
        return ReadInt(path, key, value->number ^ 1) == value->number;
    char line[TEXT_SIZE];
    copyText(line, sizeof line, ReadString(path, key, ""));
    if (value->kind == VALUE_APPEARANCE)
        return sameAppearance(line, value->text);
    if (value->kind == VALUE_WEIGHT)
        return fontWeightOfText(line) == fontWeightOfText(value->text);
    if (value->kind == VALUE_JUSTIFY)
        return justifyOfText(line) == justifyOfText(value->text);
    return strcmp(line, value->text) == 0;
}

/* Writes the saved value under the key where the file answers for it with
 * something else. */
static void alignKey(const char* path, const char* key, const SavedValue* value)
{
    if (fileHasKey(path, key) && !lineSays(path, key, value))
        writeValue(path, key, value);
}

/* Brings the chain's keys from index `first` on (after prefix) in line. */
static void alignChainFrom(const char* path, const char* prefix, ChainPlace from, const SavedValue* value)
{
    char key[TEXT_SIZE];
    for (size_t i = from.index; i < from.chain->count; i++)
        if (elementKey(key, sizeof key, prefix, from.chain->keys[i]))
            alignKey(path, key, value);
}

/* The dialect's key of `what`, after prefix, alone. */
static void writeOwnKey(const char* path, const char* prefix, DialectKey what, const SavedValue* value)
{
    char key[TEXT_SIZE];
    if (elementKey(key, sizeof key, prefix, dialectKey(styleDialect, what)))
        writeValue(path, key, value);
}

/* The dialect's key of `what`, then the stronger keys of its chain. */
static void writeKey(const char* path, const char* prefix, DialectKey what, const SavedValue* value)
{
    writeOwnKey(path, prefix, what, value);
    ChainPlace stronger = dialectKeyPlace(styleDialect, what);
    stronger.index++;
    alignChainFrom(path, prefix, stronger, value);
}

/* ---- words ---- */

static const char* wordOr(const ValueWord* table, size_t count, int value, int fallback)
{
    const char* word = wordOf(table, count, value);
    return word ? word : wordOf(table, count, fallback);
}

static const char* bevelWord(int bevelStyle)
{
    return wordOr(bevelStyleWords, dimof(bevelStyleWords), bevelStyle, BEVEL_RAISED);
}

static const char* bevelPositionWord(int bevelPosition)
{
    return wordOr(bevelPositionWords, dimof(bevelPositionWords), bevelPosition, BEVEL_POSITION_1);
}

static const char* weightWord(int fontWeight)
{
    return wordOr(fontWeightWords, dimof(fontWeightWords), fontWeight, FONT_WEIGHT_NORMAL);
}

static const char* justifyWord(int justify)
{
    return wordOr(justifyWords, dimof(justifyWords), justify, JUSTIFY_CENTER);
}

/* "Gradient Vertical" for the gradients 0 to 7, "Solid" for anything else
 * (255 too: an element that no longer has parentRelative is drawn solid). */
static void textureWordsOf(int texture, char* text, size_t size)
{
    if (texture >= TEXTURE_HORIZONTAL && texture <= TEXTURE_PYRAMID)
        formatText(text, size, "%s %s", WORD_GRADIENT, textureName(texture));
    else
        copyText(text, size, textureName(TEXTURE_SOLID));
}

/* "Raised Gradient Vertical Bevel1", then Interlaced and Border when set;
 * a parent-relative element is the one word ParentRelative. */
void appearanceTextOf(const ElementStyle* record, char* text, size_t size)
{
    if (record->parentRelative) {
        copyText(text, size, WORD_PARENT_RELATIVE);
        return;
    }
    char texture[TEXT_SIZE];
    textureWordsOf(record->texture, texture, sizeof texture);
    formatText(text, size, "%s %s %s%s%s%s%s", bevelWord(record->bevelStyle), texture,
               bevelPositionWord(record->bevelPosition), record->interlaced ? " " : "",
               record->interlaced ? WORD_INTERLACED : "", record->border ? " " : "",
               record->border ? WORD_BORDER : "");
}

/* ---- one element ---- */

/* The records that carry a foreground colour, and under which key. */
struct ForegroundKey {
    ElementId element;
    DialectKey key;
    bool glyph; /* picColor, else textColor */
};

static const ForegroundKey foregroundKeys[] = {
    {WindowLabelFocus,    KEY_TEXT_COLOR,  false},
    {WindowLabelUnfocus,  KEY_TEXT_COLOR,  false},
    {WindowButtonFocus,   KEY_GLYPH_COLOR, true},
    {WindowButtonUnfocus, KEY_GLYPH_COLOR, true},
    {WindowButtonPressed, KEY_GLYPH_COLOR, true},
};

static void writeBackground(const char* path, const ElementStyle* record, const char* keyPrefix)
{
    SavedValue color = colorValue(record->color);
    if (record->texture == TEXTURE_SOLID) {
        writeKey(path, keyPrefix, KEY_SOLID_COLOR, &color);
        return;
    }
    writeKey(path, keyPrefix, KEY_COLOR_1, &color);
    SavedValue colorTo = colorValue(record->colorTo);
    writeKey(path, keyPrefix, KEY_COLOR_2, &colorTo);
}

static void writeForeground(const char* path, const ElementStyle* record, const char* keyPrefix)
{
    ElementId id = elementIdOf(record);
    for (size_t i = 0; i < dimof(foregroundKeys); i++) {
        const ForegroundKey* row = &foregroundKeys[i];
        if (row->element != id)
            continue;
        SavedValue color = colorValue(row->glyph ? record->picColor : record->textColor);
        writeKey(path, keyPrefix, row->key, &color);
    }
}

/* Without a border and a width of its own, any border keys of the file stay. */
static void writeBorder(const char* path, const ElementStyle* record, const char* keyPrefix)
{
    if (!record->border && record->borderWidth == 0)
        return;
    SavedValue width = numberValue(record->borderWidth);
    writeKey(path, keyPrefix, KEY_BORDER_WIDTH, &width);
    SavedValue color = colorValue(record->borderColor);
    writeKey(path, keyPrefix, KEY_BORDER_COLOR, &color);
}

void writeElementStyle(const char* path, const ElementStyle* record, const char* keyPrefix)
{
    char text[TEXT_SIZE];
    appearanceTextOf(record, text, sizeof text);
    SavedValue appearance = textValue(VALUE_APPEARANCE, text);
    writeKey(path, keyPrefix, KEY_APPEARANCE, &appearance);
    if (!record->parentRelative)
        writeBackground(path, record, keyPrefix);
    writeForeground(path, record, keyPrefix);
    writeBorder(path, record, keyPrefix);
}

/* ---- the label font ---- */

/* What ReadInt gives for "window.fontHeight:" when the style has none. */
enum { NO_FONT_HEIGHT_KEY = 255 };

/* Verdana/12/BoldShadow, Verdana/12/Normal. */
static void compactFontTextOf(const ElementStyle* label, char* text, size_t size)
{
    formatText(text, size, "%s" FONT_PART_SEPARATOR "%d" FONT_PART_SEPARATOR "%s%s", label->font,
               label->fontHeight, weightWord(label->fontWeight), label->textShadow ? WORD_SHADOW : "");
}

static void writeCompactFont(const char* path, const ElementStyle* label)
{
    char text[TEXT_SIZE];
    compactFontTextOf(label, text, sizeof text);
    SavedValue font = textValue(VALUE_FACE, text);
    writeOwnKey(path, "", KEY_LABEL_FONT, &font);
}

/* The shadow has no key of its own in this form, so it is not saved. */
static void writeSeparateFont(const char* path, const ElementStyle* label)
{
    SavedValue face = textValue(VALUE_FACE, label->font);
    writeOwnKey(path, "", KEY_LABEL_FONT, &face);
    SavedValue height = numberValue(label->fontHeight);
    writeOwnKey(path, "", KEY_LABEL_FONT_HEIGHT, &height);
    SavedValue weight = textValue(VALUE_WEIGHT, weightWord(label->fontWeight));
    writeOwnKey(path, "", KEY_LABEL_FONT_WEIGHT, &weight);
}

/* A font as read says the saved face, height and weight. */
static bool sameFont(const ElementStyle* read, const ElementStyle* label)
{
    return strcmp(read->font, label->font) == 0 && read->fontHeight == label->fontHeight &&
           read->fontWeight == fontWeightOfText(weightWord(label->fontWeight));
}

static bool compactTextSays(const char* line, const ElementStyle* label)
{
    ElementStyle read;
    memset(&read, 0, sizeof read);
    readCompactFontText(&read, line);
    return sameFont(&read, label) && read.textShadow == label->textShadow;
}

static void writeCompactFontUnder(const char* path, const char* key, const ElementStyle* label)
{
    char text[TEXT_SIZE];
    compactFontTextOf(label, text, sizeof text);
    WriteString(path, key, text);
}

/* The font keys the reader prefers to "window.font:", each in the form it is
 * read in: a compact text is rewritten compact, a face name as the face.
 * Returns the last one read as a face name, or NULL. */
static const char* alignStrongerFontTexts(const char* path, const ElementStyle* label)
{
    ChainPlace font = dialectKeyPlace(styleDialect, KEY_LABEL_FONT);
    const char* faceKey = NULL;
    for (size_t i = font.index + 1; i < font.chain->count; i++) {
        const char* key = font.chain->keys[i];
        if (!fileHasKey(path, key))
            continue;
        char line[TEXT_SIZE];
        copyText(line, sizeof line, ReadString(path, key, ""));
        if (IsInString(line, FONT_PART_SEPARATOR)) {
            faceKey = NULL;
            if (!compactTextSays(line, label))
                writeCompactFontUnder(path, key, label);
        } else {
            faceKey = key;
            if (strcmp(line, label->font) != 0)
                WriteString(path, key, label->font);
        }
    }
    return faceKey;
}

/* Read as a face name, the font takes its height and weight from their own
 * keys, which are brought in line from the window's keys on: "*fontHeight:"
 * is every font's of the shell, not the label's. */
static void alignSeparateFontKeys(const char* path, const ElementStyle* label)
{
    SavedValue height = numberValue(label->fontHeight);
    alignChainFrom(path, "", dialectKeyPlace(styleDialect, KEY_LABEL_FONT_HEIGHT), &height);
    SavedValue weight = textValue(VALUE_WEIGHT, weightWord(label->fontWeight));
    alignChainFrom(path, "", dialectKeyPlace(styleDialect, KEY_LABEL_FONT_WEIGHT), &weight);
}

/* When the font text the reader ends with is a face name and no key of the
 * label's own carries the saved height or weight (the style sets them once
 * for every font, or not at all), the face key takes the compact text, which
 * carries them: that is the one way to keep them without a key added or a
 * shared line changed. */
static void alignLabelFontKeys(const char* path, const ElementStyle* label)
{
    const char* faceKey = alignStrongerFontTexts(path, label);
    char fontText[TEXT_SIZE] = "";
    readTextChain(path, &labelFontChain, fontText, sizeof fontText);
    if (IsInString(fontText, FONT_PART_SEPARATOR))
        return;
    alignSeparateFontKeys(path, label);
    ElementStyle read;
    memset(&read, 0, sizeof read);
    readLabelFontInto(path, &read);
    if (faceKey != NULL && !sameFont(&read, label))
        writeCompactFontUnder(path, faceKey, label);
}

/* The compact form unless the style keeps the height under a key of its own. */
void writeLabelFont(const char* path)
{
    const ElementStyle* label = elementStyle(WindowLabelFocus);
    const char* heightKey = dialectKey(styleDialect, KEY_LABEL_FONT_HEIGHT);
    bool separateKeys = ReadInt(path, heightKey, NO_FONT_HEIGHT_KEY) != NO_FONT_HEIGHT_KEY;
    if (separateKeys)
        writeSeparateFont(path, label);
    else
        writeCompactFont(path, label);
    alignLabelFontKeys(path, label);
    SavedValue alignment = textValue(VALUE_JUSTIFY, justifyWord(label->justify));
    writeKey(path, "", KEY_JUSTIFY, &alignment);
}

/* ---- the whole window style ---- */

StyleDialect styleDialectOf(const char* path)
{
    char mark[TEXT_SIZE] = "";
    readTextChain(path, &dialectMarkChain, mark, sizeof mark);
    return mark[0] != '\0' ? DIALECT_APPEARANCE : DIALECT_CLASSIC;
}

/* The sections in the order they are written, each group followed by the
 * margin of its focused record (the only margin layout and painting use). */
enum { WRITE_SECTION = DIALECT_KEY_COUNT };

struct SaveStep {
    ElementId element;
    int what; /* WRITE_SECTION, or the DialectKey of the element's margin */
};

static const SaveStep saveSteps[] = {
    {WindowTitleFocus,    WRITE_SECTION},
    {WindowTitleUnfocus,  WRITE_SECTION},
    {WindowTitleFocus,    KEY_TITLE_MARGIN},
    {WindowLabelFocus,    WRITE_SECTION},
    {WindowLabelUnfocus,  WRITE_SECTION},
    {WindowLabelFocus,    KEY_LABEL_MARGIN},
    {WindowButtonFocus,   WRITE_SECTION},
    {WindowButtonUnfocus, WRITE_SECTION},
    {WindowButtonPressed, WRITE_SECTION},
    {WindowButtonFocus,   KEY_BUTTON_MARGIN},
    {WindowGripFocus,     WRITE_SECTION},
    {WindowGripUnfocus,   WRITE_SECTION},
    {WindowHandleFocus,   WRITE_SECTION},
    {WindowHandleUnfocus, WRITE_SECTION},
};

static void writeWindowStyle(const char* path)
{
    for (size_t i = 0; i < dimof(saveSteps); i++) {
        const SaveStep* step = &saveSteps[i];
        const ElementStyle* record = elementStyle(step->element);
        if (step->what == WRITE_SECTION) {
            writeElementStyle(path, record, elementTable[step->element].keyPrefix);
        } else {
            SavedValue margin = numberValue(record->marginWidth);
            writeKey(path, "", (DialectKey)step->what, &margin);
        }
    }
    writeLabelFont(path);
    SavedValue handleHeight = numberValue(styleGlobals.handleHeight);
    writeKey(path, "", KEY_HANDLE_HEIGHT, &handleHeight);
}

/* The dialect is the file's as it is now: another program may have changed
 * it since the last save. */
FollowUp saveStyle(void)
{
    char question[TEXT_SIZE];
    formatText(question, sizeof question,
               "Are you sure you want to save the current window style settings to   \n%s ?   ",
               currentStylePath);
    if (!userSaysYes(question))
        return followUp(AFTER_NOTHING);
    styleDialect = styleDialectOf(currentStylePath);
    writeWindowStyle(currentStylePath);
    noteStyleFileSave(currentStylePath);
    return followUp(AFTER_NOTHING);
}
