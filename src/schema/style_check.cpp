/* The check of a style file. Start reading at checkStyleFile: one pass over
 * the file's lines finds the keys no shell reads and the appearance words
 * that mean nothing, and notes where each known key stands; then the host
 * is asked about each known key once (a value that is none of its form,
 * which line of a key given twice it takes), and a read of the whole file
 * as a load would make it says what the preview uses instead. The keys
 * known are those of style_check_keys.h. */
#include "schema/style_check.h"

#include <windows.h>
#include <string.h>

#include "host/host_api.h"
#include "schema/appearance_text.h"
#include "schema/color_text.h"
#include "schema/family_keys.h"
#include "schema/given_keys.h"
#include "schema/record_reader.h"
#include "schema/style_check_keys.h"
#include "util/key_lines.h"

const char* const checkedSections[CHECKED_SECTION_COUNT] = {"window", "toolbar", "menu"};

enum {
    MAX_OCCURRENCES = 4096,  /* lines of known keys remembered for the keys given twice */
    QUOTED_VALUE_LENGTH = 40 /* longer values are shown cut */
};

/* Where a known key stands in the file. */
struct KeyUse {
    int firstLine;      /* 0: not in the file */
    unsigned firstHash; /* of its value there */
    bool differs;       /* another line gives it another value */
};

struct Occurrence {
    int key; /* index of the known key */
    int line;
    unsigned hash;
};

/* One check's working state; static, being large, and never needed past
 * the check (the box is shown after it). */
struct CheckWork {
    const char* path;
    const FindingSink* sink;                 /* or NULL */
    CheckScope scope;
    const KnownKey* keys;
    size_t keyCount;
    KeyUse uses[MAX_KNOWN_KEYS];
    Occurrence occurrences[MAX_OCCURRENCES];
    int occurrenceCount;
    bool windowKeys;                         /* a line gives a window key */
    StyleGlobals globals;                    /* what a load makes of the file */
    ElementStyle records[ELEMENT_COUNT];
};

static CheckWork work;

/* A key of the section: its own name, or a name after it and a dot. */
static bool isKeyOfSection(const char* name, const char* section)
{
    size_t length = strlen(section);
    return beginsWithIgnoringCase(name, section) && (name[length] == '\0' || name[length] == '.');
}

static bool isCheckedKey(const char* name)
{
    for (const char* section : checkedSections)
        if (isKeyOfSection(name, section))
            return true;
    return false;
}

static const char windowSection[] = "window";

static bool isWindowKey(const char* name)
{
    return isKeyOfSection(name, windowSection);
}

/* A line that gives a window key: one of the window's own, or a wildcard
 * line of the window's or of every section's ("*color:", "?.focus.color:"). */
static bool givesWindowKeys(const char* name)
{
    size_t length = sizeof windowSection - 1;
    return name[0] == '*' || name[0] == '?' ||
           (beginsWithIgnoringCase(name, windowSection) && strchr(".*?", name[length]) && name[length] != '\0');
}

/* ---- texts ---- */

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
    if (known->value == STYLE_VALUE_COUNT || known->reader != READ_BY_PREVIEW)
        return false;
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

/* "; the preview uses X" where the preview shows the key's value. */
static const char* previewUses(const KnownKey* known, char* text, size_t size)
{
    char loaded[TEXT_SIZE];
    text[0] = '\0';
    if (describeLoaded(known, loaded, sizeof loaded))
        formatText(text, size, "; the preview uses %s", loaded);
    return text;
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
        const KnownKey* known = &work.keys[nearest];
        char hint[KNOWN_KEY_SIZE], loaded[TEXT_SIZE], uses[TEXT_SIZE] = "";
        if (describeLoaded(known, loaded, sizeof loaded))
            formatText(uses, sizeof uses, " (the preview uses %s)", loaded);
        formatText(text, sizeof text, "unknown key %s, not read; did you mean %s?%s", name,
                   bareKeyName(known, hint, sizeof hint), uses);
    }
    addFinding(check, line, text);
}

static bool isAnyAppearanceWord(const char* word)
{
    return isAppearanceWord(word) || isFamilyAppearanceWord(word);
}

/* The words no shell makes anything of, quoted and joined by ", "; how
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
        if (word[0] != '\0' && !isAnyAppearanceWord(word)) {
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
    char uses[TEXT_SIZE], text[FINDING_TEXT_SIZE];
    formatText(text, sizeof text, "%s in %s %s%s", words, name,
               count == 1 ? "is no texture or bevel word" : "are no texture or bevel words",
               previewUses(&work.keys[key], uses, sizeof uses));
    addFinding(check, line, text);
}

/* ---- the lines ---- */

static KeyLineFile reader;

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

static void checkLine(StyleCheck* check, const KeyLine& keyLine)
{
    char name[TEXT_SIZE];
    copyText(name, sizeof name, keyLine.key);
    name[strlen(name) - 1] = '\0'; /* the check names keys without their colon */
    int line = keyLine.number;
    if (givesWindowKeys(name))
        work.windowKeys = true;
    if (strpbrk(name, "*?") != NULL)
        return;
    int key = knownKeyNamed(name);
    if (key < 0) {
        if (isCheckedKey(name))
            reportUnknownKey(check, line, name);
        return;
    }
    noteOccurrence(key, line, keyLine.value);
    if (work.keys[key].form == FORM_APPEARANCE)
        checkAppearanceWords(check, line, name, keyLine.value, key);
}

/* False when the file cannot be opened. */
static bool checkLines(StyleCheck* check)
{
    if (!openKeyLines(&reader, work.path))
        return false;
    KeyLine line;
    while (nextKeyLine(&reader, &line))
        checkLine(check, line);
    closeKeyLines(&reader);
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

/* As the readers find a word: anywhere in the text, without regard to case. */
static bool holdsWord(const KnownKey* known, const char* value)
{
    for (size_t i = 0; i < known->wordCount; i++)
        if (IsInString(value, known->words[i].word))
            return true;
    return false;
}

/* "is none of Left, Right, Center". */
static void noneOfTheWords(const KnownKey* known, char* text, size_t size)
{
    copyText(text, size, "is none of ");
    for (size_t i = 0; i < known->wordCount; i++) {
        size_t length = strlen(text);
        formatText(text + length, size - length, "%s%s", i ? ", " : "", known->words[i].word);
    }
}

/* What is wrong with the value the host gives for the key, or "" when it
 * is one of the key's form. An empty value is none given: every shell
 * takes its default, as for a key left out (templates of styles leave
 * many so). */
static void problemOfValue(const KnownKey* known, const char* value, char* problem, size_t size)
{
    problem[0] = '\0';
    if (value[0] == '\0')
        return;
    if (known->form == FORM_COLOR && !hostReadsColor(known->key))
        copyText(problem, size, "is no colour the shell reads");
    else if (known->form == FORM_NUMBER && !hostReadsNumber(known->key))
        copyText(problem, size, "is no number");
    else if (known->form == FORM_WORD && !holdsWord(known, value))
        noneOfTheWords(known, problem, size);
}

/* Why the look of the key's part does not use the colour ("window.label.focus
 * is parent-relative"), or "" when it does: a parent-relative part draws no
 * background and no border, a solid one no second colour. A window
 * element's look is its record's; another part's is read from its prefix. */
static void whyColorIsUnused(const KnownKey* known, char* why, size_t size)
{
    why[0] = '\0';
    if (known->form != FORM_COLOR || !isBackgroundColorKey(known))
        return;
    char part[KNOWN_KEY_SIZE];
    formatText(part, sizeof part, "%.*s", (int)known->prefixLength, known->key);
    AppearanceLook look;
    if (known->record < ELEMENT_COUNT) {
        look = lookOfRecord(&work.records[known->record]);
    } else {
        char appearance[TEXT_SIZE];
        copyText(appearance, sizeof appearance, styleValues[VALUE_APPEARANCE].fallback.literal);
        readTextChain(work.path, part, styleValues[VALUE_APPEARANCE].keys, appearance, sizeof appearance);
        look = lookOfAppearanceText(appearance);
    }
    if (look.parentRelative)
        formatText(why, size, "%s is parent-relative", part);
    else if (look.texture == TEXTURE_SOLID && isSecondColorKey(known))
        formatText(why, size, "%s is solid", part);
}

/* The line of a key given with different values whose value the host
 * gives; 0 when none of the lines remembered has it. */
static int lineTheReaderUses(int key, const char* value, unsigned* usedHash)
{
    *usedHash = hashOf(value);
    for (int i = 0; i < work.occurrenceCount; i++)
        if (work.occurrences[i].key == key && work.occurrences[i].hash == *usedHash)
            return work.occurrences[i].line;
    return 0;
}

/* A value that is none of its form, unless the look does not use it; with
 * CHECK_ALL also a window key the preview does not show, and why. */
static void checkValue(StyleCheck* check, int key, const char* value, int line)
{
    const KnownKey* known = &work.keys[key];
    char problem[FINDING_TEXT_SIZE], unused[FINDING_TEXT_SIZE];
    problemOfValue(known, value, problem, sizeof problem);
    whyColorIsUnused(known, unused, sizeof unused);
    bool previewKey = isWindowKey(known->key) || known->prefixLength == 0;
    bool hidden = known->reader == READ_ELSEWHERE || unused[0] != '\0';
    bool noteHidden = work.scope == CHECK_ALL && previewKey && hidden;
    if ((problem[0] == '\0' || unused[0] != '\0') && !noteHidden)
        return;
    char name[KNOWN_KEY_SIZE], shown[QUOTED_VALUE_LENGTH + 8], hiddenText[FINDING_TEXT_SIZE], after[TEXT_SIZE];
    char text[FINDING_TEXT_SIZE];
    bareKeyName(known, name, sizeof name);
    formatText(hiddenText, sizeof hiddenText, "the preview does not show it%s%s", unused[0] ? ", since " : "", unused);
    if (problem[0] == '\0')
        formatText(text, sizeof text, "%s: %s", name, hiddenText);
    else if (noteHidden)
        formatText(text, sizeof text, "%s in %s %s; %s", quoted(value, shown, sizeof shown), name, problem, hiddenText);
    else
        formatText(text, sizeof text, "%s in %s %s%s", quoted(value, shown, sizeof shown), name, problem,
                   previewUses(known, after, sizeof after));
    addFinding(check, line, text);
}

/* Each line of the key but the one the reader takes, unless it says the same. */
static void reportRepeatedKey(StyleCheck* check, int key, int usedLine, unsigned usedHash)
{
    char name[KNOWN_KEY_SIZE], text[FINDING_TEXT_SIZE];
    bareKeyName(&work.keys[key], name, sizeof name);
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
    for (size_t key = 0; key < work.keyCount; key++) {
        const KeyUse* use = &work.uses[key];
        if (use->firstLine == 0)
            continue;
        /* The host's text lives only until its next call. */
        char value[TEXT_SIZE];
        copyText(value, sizeof value, ReadString(work.path, work.keys[key].key, ""));
        unsigned usedHash = use->firstHash;
        int usedLine = use->differs ? lineTheReaderUses((int)key, value, &usedHash) : use->firstLine;
        checkValue(check, (int)key, value, usedLine ? usedLine : use->firstLine);
        if (use->differs)
            reportRepeatedKey(check, (int)key, usedLine, usedHash);
    }
}

void checkStyleFile(const char* path, StyleCheck* check, int glyphSize, const FindingSink* sink, CheckScope scope)
{
    memset(check, 0, sizeof *check);
    memset(&work, 0, sizeof work);
    work.path = path ? path : "";
    work.sink = sink;
    work.scope = scope;
    work.keys = knownKeys(&work.keyCount);
    check->scope = scope;
    /* What the preview uses is what a load makes of the file as it is now,
     * whatever the records hold. */
    readStyleInto(work.path, glyphSize, &work.globals, work.records);
    check->readable = checkLines(check);
    if (!check->readable)
        return;
    checkKeysWithHost(check);
    if (!work.windowKeys)
        addFinding(check, 0, "no window keys: the preview shows its default window decoration");
}

void formatCheckReport(const char* path, const StyleCheck* check, char* text, size_t size)
{
    bool all = check->scope == CHECK_ALL;
    if (!check->readable) {
        formatText(text, size, "The style file cannot be read: %s", path);
        return;
    }
    if (check->findingCount == 0) {
        formatText(text, size, all ? "No problems found in %s, and the preview shows every window key it gives"
                                   : "No problems found in %s", path);
        return;
    }
    formatText(text, size, all ? "Problems found in %s, and what the preview does not show:" : "Problems found in %s:",
               path);
    for (int i = 0; i < check->shownCount; i++) {
        size_t length = strlen(text);
        const StyleFinding& finding = check->shown[i];
        if (finding.line > 0)
            formatText(text + length, size - length, "\n%d: %s", finding.line, finding.text);
        else
            formatText(text + length, size - length, "\n%s", finding.text);
    }
    int more = check->findingCount - check->shownCount;
    if (more > 0) {
        size_t length = strlen(text);
        formatText(text + length, size - length, "\n... and %d more", more);
    }
}
