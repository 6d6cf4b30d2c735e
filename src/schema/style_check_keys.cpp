/* The keys the check knows. Start reading at collectKnownKeys: the keys of
 * the window elements, their margins and the whole keys come first (what
 * the preview reads), then the keys of the schema's other sections (the
 * shell's toolbar and menus), then those of other shells; a key made twice
 * keeps its first making. A table of hashed names finds a key of a line at
 * once, so that a folder of many styles costs a look-up per line. */
#include "schema/style_check_keys.h"

#include <stdlib.h>
#include <string.h>

#include "schema/family_keys.h"
#include "schema/record_reader.h"
#include "util/bounded_text.h"

enum {
    NAME_SLOTS = 4096, /* twice the keys at most: a look-up ends soon */
    HINT_DISTANCE = 2  /* a known key this close to an unknown one is named */
};

static KnownKey keys[MAX_KNOWN_KEYS];
static size_t keyCount;
static short nameSlots[NAME_SLOTS]; /* index + 1 of the key whose name hashes there; 0 for none */
static bool collected;

/* ---- names ---- */

/* Of the name without case, up to its colon or its end. */
static unsigned nameHash(const char* name)
{
    unsigned hash = 2166136261u;
    for (const char* c = name; *c && *c != ':'; c++)
        hash = (hash ^ (unsigned char)lowerAscii(*c)) * 16777619u;
    return hash;
}

/* A name of a file (no colon) against a known key (with its colon). */
static bool namesKey(const char* name, const KnownKey* known)
{
    size_t length = strlen(known->key) - 1;
    if (strlen(name) != length)
        return false;
    for (size_t i = 0; i < length; i++)
        if (lowerAscii(name[i]) != lowerAscii(known->key[i]))
            return false;
    return true;
}

static size_t slotOf(const char* name)
{
    size_t slot = nameHash(name) & (NAME_SLOTS - 1);
    while (nameSlots[slot] != 0 && !namesKey(name, &keys[nameSlots[slot] - 1]))
        slot = (slot + 1) & (NAME_SLOTS - 1);
    return slot;
}

const char* bareKeyName(const KnownKey* known, char* text, size_t size)
{
    copyText(text, size, known->key);
    size_t length = strlen(text);
    if (length > 0 && text[length - 1] == ':')
        text[length - 1] = '\0';
    return text;
}

/* ---- making them ---- */

struct KeyMaking {
    const char* prefix; /* "" for a whole key */
    ValueForm form;
    const StyleWord* words;
    size_t wordCount;
    StyleValue value;
    ElementId record;
    KeyReader reader;
};

static void addKey(const KeyMaking& making, const char* suffix)
{
    if (keyCount == MAX_KNOWN_KEYS || strpbrk(suffix, "*?") != NULL)
        return;
    KnownKey* known = &keys[keyCount];
    if (!schemaKey(known->key, sizeof known->key, making.prefix, suffix))
        return;
    char bare[KNOWN_KEY_SIZE];
    size_t slot = slotOf(bareKeyName(known, bare, sizeof bare));
    if (nameSlots[slot] != 0)
        return;
    known->form = making.form;
    known->words = making.words;
    known->wordCount = making.wordCount;
    known->value = making.value;
    known->record = making.record;
    known->prefixLength = strlen(making.prefix);
    known->reader = making.reader;
    nameSlots[slot] = (short)(++keyCount);
}

static void addChain(const KeyMaking& making, const KeyChain& chain)
{
    for (size_t k = 0; k < chain.count; k++)
        addKey(making, chain.keys[k]);
}

static KeyMaking schemaMaking(const char* prefix, StyleValue value, ElementId record, KeyReader reader)
{
    const ValueRow& row = styleValues[value];
    return KeyMaking{prefix, row.form, row.words, row.wordCount, value, record, reader};
}

/* Each value of bits, in table order, after prefix. */
static void addSchemaValues(const char* prefix, unsigned bits, KeyReader reader)
{
    for (const ValueRow& row : styleValues)
        if (row.scope == AFTER_PREFIX && (bits & valueBit(row.value)) != 0)
            addChain(schemaMaking(prefix, row.value, ELEMENT_COUNT, reader), row.keys);
}

static void addFamilyValues(const char* prefix, unsigned bits)
{
    for (const FamilyValueRow& row : familyValues)
        if ((bits & familyBit(row.value)) != 0) {
            KeyMaking making = {prefix, row.form, row.words, row.wordCount, STYLE_VALUE_COUNT, ELEMENT_COUNT, READ_ELSEWHERE};
            addChain(making, row.keys);
        }
}

/* The preview's: every value of every window element, in both dialects,
 * its margin, and the whole keys, the label font's landing in the record
 * that carries it; the style-wide defaults the whole style goes by. A typo
 * nearest to two keys is named with the first of them. */
static void addPreviewKeys(void)
{
    for (const ValueRow& row : styleValues)
        for (const ElementRow& element : elementRows)
            if (row.scope == AFTER_PREFIX && elementHasValue(element.id, row.value))
                addChain(schemaMaking(elementKeyPrefix(element.id), row.value, element.id, READ_BY_PREVIEW),
                         row.keys);
    for (const ElementRow& element : elementRows)
        addChain(schemaMaking("", VALUE_MARGIN_WIDTH, element.id, READ_BY_PREVIEW), element.margin.windowKeys);
    for (const ValueRow& row : styleValues) {
        if (row.scope != WHOLE_KEYS)
            continue;
        ElementId record = ELEMENT_COUNT;
        for (const ElementRow& element : elementRows)
            if (elementHasValue(element.id, row.value))
                record = element.id;
        bool shown = record < ELEMENT_COUNT || globalFieldOfValue(row.value) != NULL;
        addChain(schemaMaking("", row.value, record, shown ? READ_BY_PREVIEW : READ_ELSEWHERE), row.keys);
    }
    for (const ValueRow& row : styleValues)
        addChain(schemaMaking("", row.value, ELEMENT_COUNT, READ_BY_PREVIEW), row.fallback.wholeKeys);
}

/* The shell's own parts, and the sections Clone takes a look from. */
static void addSectionKeys(void)
{
    for (const SectionRow& section : styleSections) {
        if (elementOfSection(section.section) < ELEMENT_COUNT)
            continue;
        KeyReader reader = section.shellPart ? READ_BY_SHELL : READ_ELSEWHERE;
        for (size_t p = 0; p < section.prefixCount; p++)
            addSchemaValues(section.prefixes[p], section.values, reader);
    }
}

static void addFamilyKeys(void)
{
    for (size_t i = 0; i < familySectionValueCount; i++) {
        const FamilySectionRow& row = familySectionValues[i];
        for (int s = row.first; s <= row.last; s++) {
            const SectionRow& section = styleSections[s];
            for (size_t p = 0; p < section.prefixCount; p++) {
                addSchemaValues(section.prefixes[p], row.values, READ_ELSEWHERE);
                addFamilyValues(section.prefixes[p], row.familyValues);
            }
        }
    }
    for (size_t i = 0; i < familyPartCount; i++) {
        addSchemaValues(familyParts[i].prefix, familyParts[i].values, READ_ELSEWHERE);
        addFamilyValues(familyParts[i].prefix, familyParts[i].familyValues);
    }
}

static void collectKnownKeys(void)
{
    keyCount = 0;
    memset(nameSlots, 0, sizeof nameSlots);
    addPreviewKeys();
    addSectionKeys();
    addFamilyKeys();
    collected = true;
}

const KnownKey* knownKeys(size_t* count)
{
    if (!collected)
        collectKnownKeys();
    *count = keyCount;
    return keys;
}

int knownKeyNamed(const char* name)
{
    if (!collected)
        collectKnownKeys();
    if (strlen(name) >= KNOWN_KEY_SIZE)
        return -1;
    return nameSlots[slotOf(name)] - 1;
}

/* ---- the nearest ---- */

/* The edit distance with transpositions (a typo like "lable" is one step),
 * ignoring case; more than `limit` is answered as limit + 1. */
static int keyDistance(const char* one, const char* other, int limit)
{
    int a = (int)strlen(one), b = (int)strlen(other);
    if (abs(a - b) > limit || a >= KNOWN_KEY_SIZE || b >= KNOWN_KEY_SIZE)
        return limit + 1;
    int rows[3][KNOWN_KEY_SIZE + 1]; /* the row two back, one back, and this one */
    for (int j = 0; j <= b; j++)
        rows[1][j] = j;
    for (int i = 1; i <= a; i++) {
        int* row = rows[(i + 1) % 3];
        int* up = rows[i % 3];
        int* twoUp = rows[(i + 2) % 3];
        row[0] = i;
        int best = row[0];
        for (int j = 1; j <= b; j++) {
            char x = lowerAscii(one[i - 1]), y = lowerAscii(other[j - 1]);
            int cost = x == y ? 0 : 1;
            int steps = up[j - 1] + cost;
            if (up[j] + 1 < steps)
                steps = up[j] + 1;
            if (row[j - 1] + 1 < steps)
                steps = row[j - 1] + 1;
            if (i > 1 && j > 1 && x == lowerAscii(other[j - 2]) && lowerAscii(one[i - 2]) == y &&
                twoUp[j - 2] + 1 < steps)
                steps = twoUp[j - 2] + 1;
            row[j] = steps;
            if (steps < best)
                best = steps;
        }
        if (best > limit)
            return limit + 1;
    }
    return rows[(a + 1) % 3][b];
}

int nearestKnownKey(const char* name)
{
    size_t count;
    const KnownKey* all = knownKeys(&count);
    int nearest = -1, nearestDistance = HINT_DISTANCE + 1;
    for (size_t i = 0; i < count; i++) {
        char bare[KNOWN_KEY_SIZE];
        int distance = keyDistance(name, bareKeyName(&all[i], bare, sizeof bare), HINT_DISTANCE);
        if (distance < nearestDistance) {
            nearest = (int)i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

/* ---- colours ---- */

bool isBackgroundColorKey(const KnownKey* known)
{
    return known->prefixLength > 0 &&
           (known->value == VALUE_COLOR || known->value == VALUE_COLOR_TO || known->value == VALUE_BORDER_COLOR);
}

bool isSecondColorKey(const KnownKey* known)
{
    return known->prefixLength > 0 && known->value == VALUE_COLOR_TO;
}
