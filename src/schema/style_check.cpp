/* The check of a style file. Start reading at checkStyleFile: one pass over
 * the file's lines finds the keys no reader knows and the appearance words
 * that mean nothing, and notes where each known key stands; then the host
 * is asked about each known key once (a colour or a number it cannot read,
 * which line of a key given twice it takes), and a read of the whole file
 * as a load would make it says what the preview uses instead.
 *
 * The keys known are those of both dialects, made from the schema's rows:
 * each window element's values after its prefix, its margin keys, and the
 * whole keys of the window. It keeps nothing of the plugin's: the stand-in
 * shell checks a whole folder of styles with it, one file after another. */
#include "schema/style_check.h"

#include <windows.h>
#include <stdlib.h>
#include <string.h>

#include "host/host_api.h"
#include "schema/appearance_text.h"
#include "schema/color_text.h"
#include "schema/given_keys.h"
#include "schema/record_reader.h"

/* ---- the keys known ---- */

enum {
    KNOWN_KEY_SIZE = 64,     /* longer than any key known */
    MAX_KNOWN_KEYS = 256,
    MAX_OCCURRENCES = 4096,  /* lines of known keys remembered for the keys given twice */
    HINT_DISTANCE = 2,       /* a known key this close to an unknown one is named */
    QUOTED_VALUE_LENGTH = 40 /* longer values are shown cut */
};

struct KnownKey {
    char key[KNOWN_KEY_SIZE]; /* with its colon, as the reader asks for it */
    StyleValue value;
    ElementId record;         /* where the value lands; ELEMENT_COUNT for a style-wide one */
};

/* Where a known key stands in the file. */
struct KeyUse {
    int firstLine;      /* 0: not in the file */
    unsigned firstHash; /* of its value there */
    bool differs;       /* another line gives it another value */
};

struct Occurrence {
    int key; /* index in CheckWork::keys */
    int line;
    unsigned hash;
};

/* One check's working state; static, being large, and never needed past
 * the check (the box is shown after it). */
struct CheckWork {
    const char* path;
    const FindingSink* sink;                 /* or NULL */
    KnownKey keys[MAX_KNOWN_KEYS];
    int keyCount;
    KeyUse uses[MAX_KNOWN_KEYS];
    Occurrence occurrences[MAX_OCCURRENCES];
    int occurrenceCount;
    StyleGlobals globals;                /* what a load makes of the file */
    ElementStyle records[ELEMENT_COUNT];
};

static CheckWork work;

static void addKnownKey(const char* prefix, const char* key, StyleValue value, ElementId record)
{
    if (work.keyCount == MAX_KNOWN_KEYS)
        return;
    KnownKey* known = &work.keys[work.keyCount];
    if (!formatText(known->key, sizeof known->key, "%s%s", prefix, key) ||
        !beginsWithIgnoringCase(known->key, WINDOW_KEY_PREFIX))
        return;
    known->value = value;
    known->record = record;
    work.keyCount++;
}

static void addKnownKeys(const char* prefix, const KeyChain& keys, StyleValue value, ElementId record)
{
    for (size_t k = 0; k < keys.count; k++)
        addKnownKey(prefix, keys.keys[k], value, record);
}

/* Every key of every window element's values, in both dialects, and the
 * whole keys of the window: the label font lands in the record that
 * carries it, the others in the style-wide values. A typo nearest to two
 * keys is named with the first of them. */
static void collectKnownKeys(void)
{
    work.keyCount = 0;
    for (const ValueRow& row : styleValues)
        for (size_t k = 0; row.scope == AFTER_PREFIX && k < row.keys.count; k++)
            for (const ElementRow& element : elementRows)
                if (elementHasValue(element.id, row.value))
                    addKnownKey(elementKeyPrefix(element.id), row.keys.keys[k], row.value, element.id);
    for (const ElementRow& element : elementRows)
        addKnownKeys("", element.margin.windowKeys, VALUE_MARGIN_WIDTH, element.id);
    for (const ValueRow& row : styleValues) {
        if (row.scope != WHOLE_KEYS)
            continue;
        ElementId record = ELEMENT_COUNT;
        for (const ElementRow& element : elementRows)
            if (elementHasValue(element.id, row.value))
                record = element.id;
        addKnownKeys("", row.keys, row.value, record);
    }
}

/* A key name of the file (no colon) against a known key (with its colon). */
static bool namesKey(const char* name, const KnownKey* known)
{
    size_t length = strlen(known->key) - 1;
    if (strlen(name) != length)
        return false;
    char bare[KNOWN_KEY_SIZE];
    memcpy(bare, known->key, length);
    bare[length] = '\0';
    return equalsIgnoringCase(name, bare);
}

static int knownKeyNamed(const char* name)
{
    for (int i = 0; i < work.keyCount; i++)
        if (namesKey(name, &work.keys[i]))
            return i;
    return -1;
}

/* ---- texts ---- */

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

/* The known key nearest to name within HINT_DISTANCE, or -1. */
static int nearestKnownKey(const char* name)
{
    int nearest = -1, nearestDistance = HINT_DISTANCE + 1;
    for (int i = 0; i < work.keyCount; i++) {
        char bare[KNOWN_KEY_SIZE];
        copyText(bare, sizeof bare, work.keys[i].key);
        bare[strlen(bare) - 1] = '\0';
        int distance = keyDistance(name, bare, HINT_DISTANCE);
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

/* A known key as a finding names it: without its colon. */
static const char* bareKey(const KnownKey* known, char* text, size_t size)
{
    copyText(text, size, known->key);
    text[strlen(text) - 1] = '\0';
    return text;
}

/* A value in double quotes, cut where it is long. */
static const char* quoted(const char* value, char* text, size_t size)
{
    if (strlen(value) > QUOTED_VALUE_LENGTH)
        formatText(text, size, "\"%.*s...\"", (int)QUOTED_VALUE_LENGTH, value);
    else
        formatText(text, size, "\"%s\"", value);
    return text;
}

static unsigned hashOf(const char* text)
{
    unsigned hash = 2166136261u;
    for (const char* c = text; *c; c++)
        hash = (hash ^ (unsigned char)*c) * 16777619u;
    return hash;
}

/* What a load makes of the value a key feeds, from the field the value
 * lands in, spelt as its form is; false for a value the preview does not
 * show. */
static bool describeLoaded(const KnownKey* known, char* text, size_t size)
{
    const ValueRow& row = styleValues[known->value];
    const char* base;
    const FieldSpan* field;
    if (known->record < ELEMENT_COUNT) {
        const ElementStyle* record = &work.records[known->record];
        if (row.form == FORM_APPEARANCE) {
            appearanceTextOf(record, text, size);
            return true;
        }
        const ValueFields* fields = fieldsOfValue(known->value);
        if (fields == NULL)
            return false;
        base = (const char*)record;
        field = &fields->fields[0];
    } else {
        base = (const char*)&work.globals;
        field = globalFieldOfValue(known->value);
        if (field == NULL)
            return false;
    }
    const void* at = base + field->offset;
    switch (row.form) {
    case FORM_COLOR:
        copyText(text, size, colorToText(*(const COLORREF*)at).text);
        return true;
    case FORM_NUMBER:
        formatText(text, size, "%d", *(const int*)at);
        return true;
    case FORM_WORD: {
        const char* word = wordOf(row.words, row.wordCount, *(const int*)at);
        copyText(text, size, word ? word : "");
        return true;
    }
    case FORM_FONT:
    case FORM_TEXT:
        copyText(text, size, (const char*)at);
        return true;
    default:
        return false;
    }
}

/* ---- findings ---- */

/* Whether a finding on this line would be among those shown: the texts of
 * the others are never made (a file of many thousand unknown keys would
 * otherwise be measured against every known key, line after line). */
static bool wouldShow(const StyleCheck* check, int line)
{
    return work.sink != NULL || check->shownCount < CHECK_SHOWN_FINDINGS ||
           line < check->shown[check->shownCount - 1].line;
}

/* Counted always; kept in line order among the first lines, a later
 * finding of the same line after the earlier ones. */
static void addFinding(StyleCheck* check, int line, const char* text)
{
    check->findingCount++;
    if (work.sink != NULL)
        work.sink->take(work.sink->context, line, text);
    if (check->shownCount == CHECK_SHOWN_FINDINGS && line >= check->shown[check->shownCount - 1].line)
        return;
    int at = check->shownCount < CHECK_SHOWN_FINDINGS ? check->shownCount++ : CHECK_SHOWN_FINDINGS - 1;
    while (at > 0 && check->shown[at - 1].line > line) {
        check->shown[at] = check->shown[at - 1];
        at--;
    }
    check->shown[at].line = line;
    copyText(check->shown[at].text, sizeof check->shown[at].text, text);
}

static void reportUnknownKey(StyleCheck* check, int line, const char* name)
{
    if (!wouldShow(check, line)) {
        check->findingCount++;
        return;
    }
    char text[FINDING_TEXT_SIZE];
    int nearest = nearestKnownKey(name);
    if (nearest < 0) {
        formatText(text, sizeof text, "unknown key %s, not read", name);
    } else {
        char hint[KNOWN_KEY_SIZE], loaded[TEXT_SIZE], uses[TEXT_SIZE] = "";
        if (describeLoaded(&work.keys[nearest], loaded, sizeof loaded))
            formatText(uses, sizeof uses, " (the preview uses %s)", loaded);
        formatText(text, sizeof text, "unknown key %s, not read; did you mean %s?%s", name,
                   bareKey(&work.keys[nearest], hint, sizeof hint), uses);
    }
    addFinding(check, line, text);
}

/* The words the reader makes nothing of, quoted and joined by ", "; how
 * many there are. */
static int unknownAppearanceWords(const char* value, char* list, size_t size)
{
    int count = 0;
    list[0] = '\0';
    const char* at = value;
    while (*at) {
        while (isBlankCharacter(*at))
            at++;
        const char* end = at;
        while (*end && !isBlankCharacter(*end))
            end++;
        char word[TEXT_SIZE];
        formatText(word, sizeof word, "%.*s", (int)(end - at), at);
        if (word[0] != '\0' && !isAppearanceWord(word)) {
            char quotedWord[QUOTED_VALUE_LENGTH + 8];
            size_t length = strlen(list);
            formatText(list + length, size - length, "%s%s", count ? ", " : "",
                       quoted(word, quotedWord, sizeof quotedWord));
            count++;
        }
        at = end;
    }
    return count;
}

static void checkAppearanceWords(StyleCheck* check, int line, const char* name, const char* value, int key)
{
    char words[FINDING_TEXT_SIZE];
    int count = unknownAppearanceWords(value, words, sizeof words);
    if (count == 0)
        return;
    char loaded[TEXT_SIZE], text[FINDING_TEXT_SIZE];
    describeLoaded(&work.keys[key], loaded, sizeof loaded);
    formatText(text, sizeof text, "%s in %s %s; the preview uses %s", words, name,
               count == 1 ? "is no texture or bevel word" : "are no texture or bevel words", loaded);
    addFinding(check, line, text);
}

/* ---- the lines ---- */

enum { READ_CHUNK = 65536 };

struct LineReader {
    HANDLE file;
    char chunk[READ_CHUNK];
    DWORD length, at;
    bool ended;
};

static LineReader reader;

/* The next line without its line end, cut to the buffer (the rest of a
 * longer line is passed over); false after the last one. */
static bool nextLine(LineReader* lines, char* line, size_t size)
{
    size_t length = 0;
    bool any = false;
    for (;;) {
        if (lines->at == lines->length) {
            if (lines->ended || !ReadFile(lines->file, lines->chunk, sizeof lines->chunk, &lines->length, NULL) ||
                lines->length == 0) {
                lines->ended = true;
                lines->length = lines->at = 0;
                break;
            }
            lines->at = 0;
        }
        char c = lines->chunk[lines->at++];
        any = true;
        if (c == '\n')
            break;
        if (length + 1 < size)
            line[length++] = c;
    }
    if (length > 0 && line[length - 1] == '\r')
        length--;
    line[length] = '\0';
    return any;
}

static char* trimmed(char* text)
{
    while (isBlankCharacter(*text))
        text++;
    size_t length = strlen(text);
    while (length > 0 && isBlankCharacter(text[length - 1]))
        text[--length] = '\0';
    return text;
}

/* The key (to its first colon, without it) and the value of a line, as the
 * host reads them; false for a comment, a blank line or one without a
 * colon, which the host passes over too. */
static bool splitKeyLine(char* line, char** key, char** value)
{
    char* start = line;
    while (isBlankCharacter(*start))
        start++;
    if (*start == '\0' || *start == '!' || *start == '#')
        return false;
    char* colon = strchr(start, ':');
    if (colon == NULL)
        return false;
    *colon = '\0';
    *key = trimmed(start);
    *value = trimmed(colon + 1);
    return true;
}

static void noteOccurrence(int key, int line, const char* value)
{
    KeyUse* use = &work.uses[key];
    unsigned hash = hashOf(value);
    if (use->firstLine == 0) {
        use->firstLine = line;
        use->firstHash = hash;
    } else if (hash != use->firstHash) {
        use->differs = true;
    }
    if (work.occurrenceCount < MAX_OCCURRENCES) {
        Occurrence occurrence = {key, line, hash};
        work.occurrences[work.occurrenceCount++] = occurrence;
    }
}

static void checkLine(StyleCheck* check, int line, char* text)
{
    char *name, *value;
    if (!splitKeyLine(text, &name, &value) || !beginsWithIgnoringCase(name, WINDOW_KEY_PREFIX) ||
        strpbrk(name, "*?") != NULL)
        return;
    int key = knownKeyNamed(name);
    if (key < 0) {
        reportUnknownKey(check, line, name);
        return;
    }
    noteOccurrence(key, line, value);
    if (styleValues[work.keys[key].value].form == FORM_APPEARANCE)
        checkAppearanceWords(check, line, name, value, key);
}

static const char utf8ByteOrderMark[] = "\xEF\xBB\xBF";

/* False when the file cannot be opened. */
static bool checkLines(StyleCheck* check)
{
    reader.file = CreateFileA(work.path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (reader.file == INVALID_HANDLE_VALUE)
        return false;
    reader.length = reader.at = 0;
    reader.ended = false;
    static char line[TEXT_SIZE];
    for (int number = 1; nextLine(&reader, line, sizeof line); number++) {
        char* text = line;
        if (number == 1 && strncmp(text, utf8ByteOrderMark, 3) == 0)
            text += 3;
        checkLine(check, number, text);
    }
    CloseHandle(reader.file);
    return true;
}

/* ---- what the host makes of the keys ---- */

static bool hostReadsColor(const char* key)
{
    COLORREF color;
    return readGivenColor(work.path, key, &color);
}

static bool hostReadsNumber(const char* key)
{
    int number;
    return readGivenNumber(work.path, key, &number);
}

/* The line of a key given with different values whose value the host
 * gives; 0 when none of the lines remembered has it. */
static int lineTheReaderUses(int key, unsigned* usedHash)
{
    char value[TEXT_SIZE];
    copyText(value, sizeof value, ReadString(work.path, work.keys[key].key, ""));
    *usedHash = hashOf(value);
    for (int i = 0; i < work.occurrenceCount; i++)
        if (work.occurrences[i].key == key && work.occurrences[i].hash == *usedHash)
            return work.occurrences[i].line;
    return 0;
}

static void checkHostValue(StyleCheck* check, int key, int line)
{
    const KnownKey* known = &work.keys[key];
    ValueForm form = styleValues[known->value].form;
    const char* problem = NULL;
    if (form == FORM_COLOR && !hostReadsColor(known->key))
        problem = "is no colour the shell reads";
    else if (form == FORM_NUMBER && !hostReadsNumber(known->key))
        problem = "is no number";
    if (problem == NULL)
        return;
    char value[TEXT_SIZE], shown[QUOTED_VALUE_LENGTH + 8], name[KNOWN_KEY_SIZE], loaded[TEXT_SIZE];
    char text[FINDING_TEXT_SIZE];
    copyText(value, sizeof value, ReadString(work.path, known->key, ""));
    describeLoaded(known, loaded, sizeof loaded);
    formatText(text, sizeof text, "%s in %s %s; the preview uses %s", quoted(value, shown, sizeof shown),
               bareKey(known, name, sizeof name), problem, loaded);
    addFinding(check, line, text);
}

/* Each line of the key but the one the reader takes, unless it says the same. */
static void reportRepeatedKey(StyleCheck* check, int key, int usedLine, unsigned usedHash)
{
    char name[KNOWN_KEY_SIZE], text[FINDING_TEXT_SIZE];
    bareKey(&work.keys[key], name, sizeof name);
    const KeyUse* use = &work.uses[key];
    for (int i = 0; i < work.occurrenceCount; i++) {
        const Occurrence* occurrence = &work.occurrences[i];
        if (occurrence->key != key)
            continue;
        if (usedLine == 0) {
            if (occurrence->line == use->firstLine)
                continue;
            formatText(text, sizeof text, "%s is given more than once, with different values", name);
        } else {
            if (occurrence->line == usedLine || occurrence->hash == usedHash)
                continue;
            formatText(text, sizeof text, "%s is also on line %d, with another value; the reader uses line %d", name,
                       usedLine, usedLine);
        }
        addFinding(check, occurrence->line, text);
    }
}

static void checkKeysWithHost(StyleCheck* check)
{
    for (int key = 0; key < work.keyCount; key++) {
        const KeyUse* use = &work.uses[key];
        if (use->firstLine == 0)
            continue;
        unsigned usedHash = use->firstHash;
        int usedLine = use->differs ? lineTheReaderUses(key, &usedHash) : use->firstLine;
        checkHostValue(check, key, usedLine ? usedLine : use->firstLine);
        if (use->differs)
            reportRepeatedKey(check, key, usedLine, usedHash);
    }
}

void checkStyleFile(const char* path, StyleCheck* check, int glyphSize, const FindingSink* sink)
{
    memset(check, 0, sizeof *check);
    memset(&work, 0, sizeof work);
    work.path = path ? path : "";
    work.sink = sink;
    collectKnownKeys();
    /* What the preview uses is what a load makes of the file as it is now,
     * whatever the records hold. */
    readStyleInto(work.path, glyphSize, &work.globals, work.records);
    check->readable = checkLines(check);
    if (check->readable)
        checkKeysWithHost(check);
}

void formatCheckReport(const char* path, const StyleCheck* check, char* text, size_t size)
{
    if (!check->readable) {
        formatText(text, size, "The style file cannot be read: %s", path);
        return;
    }
    if (check->findingCount == 0) {
        formatText(text, size, "No problems found in the window keys of %s", path);
        return;
    }
    formatText(text, size, "The preview could not use these window keys of %s:", path);
    for (int i = 0; i < check->shownCount; i++) {
        size_t length = strlen(text);
        formatText(text + length, size - length, "\n%d: %s", check->shown[i].line, check->shown[i].text);
    }
    int more = check->findingCount - check->shownCount;
    if (more > 0) {
        size_t length = strlen(text);
        formatText(text + length, size - length, "\n... and %d more", more);
    }
}
