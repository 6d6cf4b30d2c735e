/*
 * Turns appearance words into an AppearanceLook, moves looks between that form and element
 * records, and composes the text a record is written as. Reading and writing draw on the same word
 * tables and constants, so lookOfAppearanceText can read back what the writer composed;
 * appearanceTextOf relies on this to decide how short its text may be. Nothing is kept between
 * calls, and composed text goes into a buffer whose size the caller gives.
 */
#include "schema/appearance_text.h"

#include "host/host_api.h"
#include "util/bounded_text.h"

static bool says(const char* text, const char* word)
{
    return IsInString(text, word);
}

static int textureOf(const char* text)
{
    // The first hit ends the search, so a table word that contains another has to stand before it,
    // or its own value would never be read.
    for (const StyleWord& word : textureWords)
        if (says(text, word.word))
            return word.value;
    return TEXTURE_SOLID;
}

static const char* bevelWord(int bevelStyle)
{
    return wordOf(bevelStyleWords, dimof(bevelStyleWords), bevelStyle);
}

static const char* bevelPositionWord(int bevelPosition)
{
    return wordOf(bevelPositionWords, dimof(bevelPositionWords), bevelPosition);
}

AppearanceLook lookOfAppearanceText(const char* text)
{
    AppearanceLook look;
    look.texture = textureOf(text);
    look.parentRelative = says(text, WORD_PARENT_RELATIVE);
    look.bevelStyle = says(text, bevelWord(BEVEL_FLAT))     ? BEVEL_FLAT
                      : says(text, bevelWord(BEVEL_SUNKEN)) ? BEVEL_SUNKEN
                                                            : BEVEL_RAISED;
    look.bevelPosition = says(text, bevelPositionWord(BEVEL_POSITION_2)) ? BEVEL_POSITION_2 : BEVEL_POSITION_1;
    look.interlaced = says(text, WORD_INTERLACED);
    look.border = says(text, WORD_BORDER);
    return look;
}

AppearanceLook lookOfRecord(const ElementStyle* record)
{
    // Filled by position: the order must follow the fields of AppearanceLook, since two swapped
    // ints or bools would still compile.
    AppearanceLook look = {elementTexture(record), isParentRelative(record), record->bevelStyle,
                           record->bevelPosition,  record->interlaced,       record->border};
    return look;
}

void applyLook(ElementStyle* record, const AppearanceLook& look)
{
    setElementTexture(record, look.texture);
    // Comes after the texture is stored, so that the parent-relative state has the last say on the
    // background.
    if (look.parentRelative)
        makeParentRelative(record);
    record->bevelStyle = look.bevelStyle;
    record->bevelPosition = look.bevelPosition;
    record->interlaced = look.interlaced;
    record->border = look.border;
}

bool sameLook(const AppearanceLook& one, const AppearanceLook& other)
{
    // A field added to AppearanceLook must be compared here too, or appearanceTextOf could shorten
    // a text to ParentRelative and lose that field's difference.
    return one.parentRelative == other.parentRelative && one.texture == other.texture &&
           one.bevelStyle == other.bevelStyle && one.bevelPosition == other.bevelPosition &&
           one.interlaced == other.interlaced && one.border == other.border;
}

static const char* wordOr(const StyleWord* table, size_t count, int value, int fallback)
{
    // wordOf gives NULL for a value without a word. The fallback must itself be in the table,
    // because lookTextOf passes the result straight to a %s.
    const char* word = wordOf(table, count, value);
    return word ? word : wordOf(table, count, fallback);
}

/* "Gradient Vertical" for the gradients 0 to 7, "Solid" for Solid. */
static void textureWordsOf(int texture, char* text, size_t size)
{
    if (texture != TEXTURE_SOLID)
        formatText(text, size, "%s %s", WORD_GRADIENT, textureName(texture));
    else
        copyText(text, size, textureName(TEXTURE_SOLID));
}

/* "Raised Gradient Vertical Bevel1", then Interlaced and Border when set. */
static void lookTextOf(const ElementStyle* record, char* text, size_t size)
{
    char texture[TEXT_SIZE];
    textureWordsOf(elementTexture(record), texture, sizeof texture);
    // Each optional word brings its own leading space, so one that is not set leaves no stray
    // blank behind.
    formatText(text, size, "%s %s %s%s%s%s%s", wordOr(bevelStyleWords, dimof(bevelStyleWords), record->bevelStyle, BEVEL_RAISED),
               texture, wordOr(bevelPositionWords, dimof(bevelPositionWords), record->bevelPosition, BEVEL_POSITION_1),
               record->interlaced ? " " : "", record->interlaced ? WORD_INTERLACED : "", record->border ? " " : "",
               record->border ? WORD_BORDER : "");
}

/* A parent-relative element is the one word ParentRelative while the rest
 * of its look is what that word alone reads as (Raised Solid Bevel1); a
 * look of its own, kept for when it has its background again, follows the
 * word. */
void appearanceTextOf(const ElementStyle* record, char* text, size_t size)
{
    char look[TEXT_SIZE];
    lookTextOf(record, look, sizeof look);
    if (!isParentRelative(record)) {
        copyText(text, size, look);
        return;
    }
    // The composed text is read back instead of the record, so a bevel value without a word counts
    // as the fallback it is written as. The flag is set by hand because that text lacks the word.
    // Raised Solid Bevel1 then compares equal and shrinks to ParentRelative; with the border on it
    // becomes "ParentRelative Raised Solid Bevel1 Border".
    AppearanceLook own = lookOfAppearanceText(look);
    own.parentRelative = true;
    if (sameLook(own, lookOfAppearanceText(WORD_PARENT_RELATIVE)))
        copyText(text, size, WORD_PARENT_RELATIVE);
    else
        formatText(text, size, "%s %s", WORD_PARENT_RELATIVE, look);
}

bool isAppearanceWord(const char* word)
{
    static const char* const plainWords[] = {WORD_GRADIENT, WORD_INTERLACED, WORD_BORDER, WORD_PARENT_RELATIVE};
    for (const char* plain : plainWords)
        if (equalsIgnoringCase(word, plain))
            return true;
    // Returned by valueOfWord when the table lacks the word; it works as a marker only while no
    // table uses -1 as a value.
    const int none = -1;
    return valueOfWord(textureWords, dimof(textureWords), word, none) != none ||
           valueOfWord(bevelStyleWords, dimof(bevelStyleWords), word, none) != none ||
           valueOfWord(bevelPositionWords, dimof(bevelPositionWords), word, none) != none;
}
