/* The style writer. Start reading at saveStyle; the keys come from the
 * dialect table of style_words.h, what a load takes from the file from the
 * reader's own functions (reader_rules.h).
 *
 * Every value goes through saveValue, which leaves the file as it is,
 * writes into the line a load takes the value from, or adds a line under
 * the dialect's key. Whether the file already gives the value goes by what
 * the reader makes of it (a colour as a colour, "left" as Left, an
 * appearance text by its words), never by its bytes.
 *
 * The host answers a read from the key's own line, or else from a shared
 * line with wildcards ("*color1:") that stands for many keys; the plugin
 * sees only the answer. A write replaces the key's own line; where only a
 * shared line answered, the key gets a line of its own, which outranks the
 * shared one for this key alone, and the shared line stays as it was for
 * the other sections. A chain's own wildcard keys ("*font:") answer for the
 * stronger keys of the chain too, so the key a value is written under is
 * never one of them. */
#include "style/style_writer.h"

#include <string.h>

#include "host/host_api.h"
#include "style/open_dialog.h"
#include "style/reader_rules.h"
#include "style/style_copy.h"
#include "style/style_file_watch.h"
#include "style/style_globals.h"
#include "style/user_question.h"
#include "util/product_texts.h"

StyleDialect styleDialect = DIALECT_CLASSIC;

void resetStyleWriter(void)
{
    styleDialect = DIALECT_CLASSIC;
}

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

/* ---- one value: left alone, written into its line, or added ---- */

/* How a value is written. */
enum SavedForm {
    SAVED_TEXT,   /* WriteString */
    SAVED_NUMBER, /* WriteInt */
    SAVED_COLOR   /* writeColor */
};

struct SavedValue {
    SavedForm form;
    char text[TEXT_SIZE]; /* SAVED_TEXT */
    int number;           /* SAVED_NUMBER */
    COLORREF color;       /* SAVED_COLOR */
};

static SavedValue textValue(const char* text)
{
    SavedValue value;
    memset(&value, 0, sizeof value);
    value.form = SAVED_TEXT;
    copyText(value.text, sizeof value.text, text);
    return value;
}

static SavedValue numberValue(int number)
{
    SavedValue value = textValue("");
    value.form = SAVED_NUMBER;
    value.number = number;
    return value;
}

static SavedValue colorValue(COLORREF color)
{
    SavedValue value = textValue("");
    value.form = SAVED_COLOR;
    value.color = color;
    return value;
}

static void writeValue(const char* path, const char* key, const SavedValue* value)
{
    if (value->form == SAVED_NUMBER)
        WriteInt(path, key, value->number);
    else if (value->form == SAVED_COLOR)
        writeColor(path, key, value->color);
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

/* The key of the chain a load takes the value from: the strongest one the
 * file answers for. False when it answers for none. */
static bool sourceKeyOf(const char* path, const char* prefix, const KeyChain* chain, char* key, size_t size)
{
    for (size_t i = chain->count; i-- > 0;)
        if (elementKey(key, size, prefix, chain->keys[i]) && fileHasKey(path, key))
            return true;
    return false;
}

/* fileGivesIt: a load would take the saved value from the file as it is
 * now. A key of the chain the file has is never joined by another. */
static void saveValue(const char* path, const char* prefix, DialectKey what, const SavedValue* value,
                      bool fileGivesIt)
{
    ChainPlace place = dialectKeyPlace(styleDialect, what);
    char key[TEXT_SIZE];
    if (sourceKeyOf(path, prefix, place.chain, key, sizeof key)) {
        if (!fileGivesIt)
            writeValue(path, key, value);
    } else if (elementKey(key, sizeof key, prefix, place.chain->keys[place.index])) {
        writeValue(path, key, value);
    }
}

/* Only red, green and blue are written, so only they are compared. */
static void saveColor(const char* path, const char* prefix, DialectKey what, COLORREF color, COLORREF inFile)
{
    SavedValue value = colorValue(color);
    saveValue(path, prefix, what, &value, ((color ^ inFile) & 0x00ffffff) == 0);
}

static void saveNumber(const char* path, const char* prefix, DialectKey what, int number, int inFile)
{
    SavedValue value = numberValue(number);
    saveValue(path, prefix, what, &value, number == inFile);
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

/* "Gradient Vertical" for the gradients 0 to 7, "Solid" for Solid. */
static void textureWordsOf(int texture, char* text, size_t size)
{
    if (texture != TEXTURE_SOLID)
        formatText(text, size, "%s %s", WORD_GRADIENT, textureName(texture));
    else
        copyText(text, size, textureName(TEXTURE_SOLID));
}

/* "Raised Gradient Vertical Bevel1", then Interlaced and Border when set;
 * a parent-relative element is the one word ParentRelative. */
void appearanceTextOf(const ElementStyle* record, char* text, size_t size)
{
    if (isParentRelative(record)) {
        copyText(text, size, WORD_PARENT_RELATIVE);
        return;
    }
    char texture[TEXT_SIZE];
    textureWordsOf(elementTexture(record), texture, sizeof texture);
    formatText(text, size, "%s %s %s%s%s%s%s", bevelWord(record->bevelStyle), texture,
               bevelPositionWord(record->bevelPosition), record->interlaced ? " " : "",
               record->interlaced ? WORD_INTERLACED : "", record->border ? " " : "",
               record->border ? WORD_BORDER : "");
}

/* ---- one element ---- */

/* Whether two appearances read alike. The texture of a parent-relative one
 * is not written: the one word ParentRelative stands for it. */
static bool sameLook(const ElementStyle* one, const ElementStyle* other)
{
    if (isParentRelative(one) != isParentRelative(other))
        return false;
    if (!isParentRelative(one) && elementTexture(one) != elementTexture(other))
        return false;
    return one->bevelStyle == other->bevelStyle && one->bevelPosition == other->bevelPosition &&
           one->interlaced == other->interlaced && one->border == other->border;
}

/* The file says the saved appearance when a load makes of it what the
 * written text makes, or the record itself: the one word ParentRelative
 * drops the bevel and the flags that a parent-relative line may name. */
static void writeAppearance(const char* path, const ElementStyle* record, const char* keyPrefix)
{
    char text[TEXT_SIZE];
    appearanceTextOf(record, text, sizeof text);
    ElementStyle inFile, written;
    memset(&inFile, 0, sizeof inFile);
    memset(&written, 0, sizeof written);
    readAppearanceOf(path, keyPrefix, &inFile);
    applyAppearanceText(&written, text);
    SavedValue appearance = textValue(text);
    saveValue(path, keyPrefix, KEY_APPEARANCE, &appearance, sameLook(&inFile, &written) || sameLook(&inFile, record));
}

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

/* The gradient end is compared with the chain a load reads it from. */
static void writeBackground(const char* path, const ElementStyle* record, const char* keyPrefix)
{
    if (isSolid(record)) {
        saveColor(path, keyPrefix, KEY_SOLID_COLOR, record->color, readBackgroundColor(path, keyPrefix));
        return;
    }
    saveColor(path, keyPrefix, KEY_COLOR_1, record->color, readBackgroundColor(path, keyPrefix));
    saveColor(path, keyPrefix, KEY_COLOR_2, record->colorTo, readGradientEndColor(path, keyPrefix));
}

static void writeForeground(const char* path, const ElementStyle* record, const char* keyPrefix)
{
    ElementId id = elementIdOf(record);
    for (size_t i = 0; i < dimof(foregroundKeys); i++) {
        const ForegroundKey* row = &foregroundKeys[i];
        if (row->element == id)
            saveColor(path, keyPrefix, row->key, row->glyph ? record->picColor : record->textColor,
                      readForegroundColor(path, keyPrefix));
    }
}

/* Without a border and a width of its own, any border keys of the file
 * stay. The width a load takes follows the border flag the file says. */
static void writeBorder(const char* path, const ElementStyle* record, const char* keyPrefix)
{
    if (!record->border && record->borderWidth == 0)
        return;
    ElementStyle inFile;
    memset(&inFile, 0, sizeof inFile);
    readAppearanceOf(path, keyPrefix, &inFile);
    saveNumber(path, keyPrefix, KEY_BORDER_WIDTH, record->borderWidth,
               readBorderWidth(path, keyPrefix, inFile.border));
    saveColor(path, keyPrefix, KEY_BORDER_COLOR, record->borderColor, readBorderColor(path, keyPrefix));
}

void writeElementStyle(const char* path, const ElementStyle* record, const char* keyPrefix)
{
    writeAppearance(path, record, keyPrefix);
    if (!isParentRelative(record))
        writeBackground(path, record, keyPrefix);
    writeForeground(path, record, keyPrefix);
    writeBorder(path, record, keyPrefix);
}

/* ---- the label font ---- */

/* Verdana/12/BoldShadow, Verdana/12/Normal. */
static void compactFontTextOf(const ElementStyle* label, char* text, size_t size)
{
    formatText(text, size, "%s" FONT_PART_SEPARATOR "%d" FONT_PART_SEPARATOR "%s%s", label->font,
               label->fontHeight, weightWord(label->fontWeight), label->textShadow ? WORD_SHADOW : "");
}

/* The weight a load makes of the written word. */
static int savedWeight(int fontWeight)
{
    return fontWeightOfText(weightWord(fontWeight));
}

/* A font as read says the saved face, height, weight and shadow. */
static bool sameFont(const ElementStyle* read, const ElementStyle* label)
{
    return strcmp(read->font, label->font) == 0 && read->fontHeight == label->fontHeight &&
           read->fontWeight == savedWeight(label->fontWeight) && read->textShadow == label->textShadow;
}

/* The form the file gives the font in: compact when its font text is, or
 * when no key gives a height (a face name then has the default height and
 * weight, and the compact text is what carries them, the shadow too). */
static bool fontIsCompact(const char* path)
{
    char fontText[TEXT_SIZE];
    readLabelFontText(path, fontText, sizeof fontText);
    if (IsInString(fontText, FONT_PART_SEPARATOR))
        return true;
    char key[TEXT_SIZE];
    return !sourceKeyOf(path, "", &labelFontHeightChain, key, sizeof key);
}

/* A face name with keys of its own for the height and the weight, each
 * saved as any value is. The shadow has no key in this form: it is not
 * saved. */
static void writeSeparateFont(const char* path, const ElementStyle* label, const ElementStyle* inFile)
{
    SavedValue face = textValue(label->font);
    saveValue(path, "", KEY_LABEL_FONT, &face, strcmp(inFile->font, label->font) == 0);
    saveNumber(path, "", KEY_LABEL_FONT_HEIGHT, label->fontHeight, inFile->fontHeight);
    SavedValue weight = textValue(weightWord(label->fontWeight));
    saveValue(path, "", KEY_LABEL_FONT_WEIGHT, &weight, inFile->fontWeight == savedWeight(label->fontWeight));
}

/* The font keeps the file's form: a compact text stays compact and goes
 * into the line a load takes it from, a face name keeps its height and
 * weight keys. */
void writeLabelFont(const char* path)
{
    const ElementStyle* label = elementStyle(WindowLabelFocus);
    ElementStyle inFile;
    memset(&inFile, 0, sizeof inFile);
    readLabelFontInto(path, &inFile);
    char key[TEXT_SIZE];
    bool fontGiven = sourceKeyOf(path, "", &labelFontChain, key, sizeof key);
    if (!fontGiven || !sameFont(&inFile, label)) {
        if (fontIsCompact(path)) {
            char text[TEXT_SIZE];
            compactFontTextOf(label, text, sizeof text);
            SavedValue font = textValue(text);
            saveValue(path, "", KEY_LABEL_FONT, &font, false);
        } else {
            writeSeparateFont(path, label, &inFile);
        }
    }
    SavedValue alignment = textValue(justifyWord(label->justify));
    saveValue(path, "", KEY_JUSTIFY, &alignment, inFile.justify == justifyOfText(alignment.text));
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
        const char* keyPrefix = elementTable[step->element].keyPrefix;
        if (step->what == WRITE_SECTION)
            writeElementStyle(path, record, keyPrefix);
        else
            saveNumber(path, "", (DialectKey)step->what, record->marginWidth,
                       readMarginWidthOf(path, step->element, keyPrefix));
    }
    writeLabelFont(path);
    saveNumber(path, "", KEY_HANDLE_HEIGHT, styleGlobals.handleHeight, readHandleHeight(path));
}

/* A save into another file than the loaded one takes the whole style along:
 * the file becomes a copy of the loaded one before the window values go
 * into it. False when nothing may be written: the loaded file is there but
 * could not be copied, and the window keys alone would make the chosen
 * file no style (or another style with this one's window). */
static bool copyLoadedStyleInto(const char* path, FollowUp* result)
{
    if (loadedStylePath[0] == '\0' || equalsIgnoringCase(loadedStylePath, path))
        return true;
    StyleCopy copied = copyStyleFile(loadedStylePath, path);
    if (copied == STYLE_SOURCE_GONE)
        formatText(result->statusText, sizeof result->statusText,
                   STATUS_PREFIX "Saved the window keys only into %s: the rest of the style could not be copied from %s",
                   path, loadedStylePath);
    else if (copied == STYLE_NOT_COPIED)
        formatText(result->statusText, sizeof result->statusText,
                   STATUS_PREFIX "Nothing saved: the style could not be copied from %s into %s", loadedStylePath,
                   path);
    return copied != STYLE_NOT_COPIED;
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
        return afterNoAnswer();
    FollowUp result = followUp(AFTER_NOTHING);
    const char* path = currentStylePath;
    if (!copyLoadedStyleInto(path, &result))
        return result;
    styleDialect = styleDialectOf(path);
    writeWindowStyle(path);
    copyText(loadedStylePath, sizeof loadedStylePath, path);
    noteStyleFileSave(path);
    return result;
}
