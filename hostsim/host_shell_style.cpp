/* Reading the toolbar's and the menus' sections.
 *
 * Start reading at hostReadShellStyle: every value of every section of
 * the shell's own parts is found as the schema's rows say
 * (schema/style_schema.h, the same rows the plugin reads its window
 * elements by), sections in table order (a parent stands before its
 * children), then each section's readings become the ShellLook the
 * painters take; an appearance text is read by the schema's own words
 * (schema/appearance_text.h). A key whose text is no value of its form
 * (a colour the host cannot read, a number that is none, a word the row
 * does not know) counts as missing, as the host's ReadColor and ReadInt
 * take such a key. */
#include "host_shell_style.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "host/host_api.h"
#include "host_color.h"
#include "host_strings.h"
#include "util/bounded_text.h"
#include "schema/appearance_text.h"
#include "schema/record_reader.h"

enum { KEY_SIZE = 4096 };

/* ReadString's default where a line is missing: no line's value holds a
 * line break. */
static const char MISSING[] = "\n";

/* What one value of a section came to. */
struct ValueReading {
    bool given;       /* a key of the section's own gave it */
    COLORREF color;   /* FORM_COLOR */
    int number;       /* FORM_NUMBER and FORM_WORD */
    std::string text; /* FORM_APPEARANCE and FORM_FONT */
};

typedef ValueReading SectionReadings[STYLE_VALUE_COUNT];

/* ------------------------------------------------------------ one key */

static bool readWord(const ValueRow& row, const char* text, int* number)
{
    for (size_t i = 0; i < row.wordCount; i++)
        if (IsInString(text, row.words[i].word)) {
            *number = row.words[i].value;
            return true;
        }
    return false;
}

/* Whether text is a value of the row's form, and which. */
static bool interpretText(const ValueRow& row, const char* text, ValueReading* reading)
{
    switch (row.form) {
    case FORM_COLOR: return hostParseColorText(text, &reading->color);
    case FORM_WORD: return readWord(row, text, &reading->number);
    case FORM_FONT:
        if (text[0] == '\0')
            return false;
        /* fall through */
    case FORM_APPEARANCE:
    case FORM_TEXT:
    case FORM_FILE_NAME: reading->text = text; return true;
    case FORM_NUMBER: {
        long long number = 0;
        const char* end = hostReadDecimal(text, &number);
        if (end == NULL || *end != '\0' || number < INT_MIN || number > INT_MAX)
            return false;
        reading->number = (int)number;
        return true;
    }
    }
    return false;
}

/* The key's value when the file gives one of the row's form. */
static bool readKey(const char* path, const char* key, const ValueRow& row, ValueReading* reading)
{
    const char* value = ReadString(path, key, MISSING);
    if (strcmp(value, MISSING) == 0)
        return false;
    std::string text = value; /* ReadString's text lives until the next host call */
    return interpretText(row, text.c_str(), reading);
}

/* ------------------------------------------------------------ one value */

/* gradient: the section's appearance, read before its colours, names a
 * gradient, whose first colour is read in a chain of its own. */
static void readOwnKeys(const char* path, const SectionRow& section, const ValueRow& row, bool gradient,
                        ValueReading* reading)
{
    char key[KEY_SIZE];
    const KeyChain& keys = rowKeys(row, gradient);
    for (size_t p = 0; p < section.prefixCount; p++)
        for (size_t s = 0; s < keys.count; s++)
            if (schemaKey(key, sizeof key, section.prefixes[p], keys.keys[s]) &&
                readKey(path, key, row, reading))
                reading->given = true;
}

static COLORREF meanColor(COLORREF one, COLORREF other)
{
    return RGB((GetRValue(one) + GetRValue(other)) / 2, (GetGValue(one) + GetGValue(other)) / 2,
               (GetBValue(one) + GetBValue(other)) / 2);
}

static void readDefault(const char* path, const ValueRow& row, const SectionReadings& readings,
                        ValueReading* reading)
{
    const ValueDefault& fallback = row.fallback;
    if (fallback.kind == DEFAULT_VALUE) {
        *reading = readings[fallback.first];
    } else if (fallback.kind == DEFAULT_MEAN) {
        reading->color = meanColor(readings[fallback.first].color, readings[fallback.second].color);
    } else {
        interpretText(row, fallback.literal, reading);
        for (size_t i = 0; i < fallback.wholeKeys.count; i++)
            readKey(path, fallback.wholeKeys.keys[i], row, reading);
    }
    reading->given = false;
}

static int bounded(const ValueRow& row, int number)
{
    if (row.form != FORM_NUMBER)
        return number;
    return number < row.minimum ? row.minimum : number > row.maximum ? row.maximum : number;
}

/* Whether a section has keys of the value, itself or through the parents it
 * inherits the value from. */
static bool holdsValue(StyleSection section, const ValueRow& row)
{
    if (sectionHasValue(section, row.value))
        return true;
    StyleSection parent = styleSections[section].parent;
    return row.inherited && parent != section && holdsValue(parent, row);
}

/* A parent that has no keys of the value has nothing to hand down: the
 * section's own default stands (a menu frame's marks in its text colour,
 * not in the default of the menu, which has no picture colour). */
static void readValue(const char* path, const SectionRow& section, const ValueRow& row,
                      const SectionReadings* all, ValueReading* reading)
{
    const SectionReadings& own = all[section.section];
    bool gradient = lookOfAppearanceText(own[VALUE_APPEARANCE].text.c_str()).texture != TEXTURE_SOLID;
    if (sectionHasValue(section.section, row.value))
        readOwnKeys(path, section, row, gradient, reading);
    if (!reading->given) {
        if (row.inherited && section.parent != section.section && holdsValue(section.parent, row))
            *reading = all[section.parent][row.value], reading->given = false;
        else
            readDefault(path, row, own, reading);
    }
    reading->number = bounded(row, reading->number);
}

/* ------------------------------------------------------------ the look */

static bool saysBold(const char* text)
{
    return fontWeightOfText(text) == FONT_WEIGHT_BOLD;
}

static void copyFace(ShellFont* font, const char* face, size_t length)
{
    while (length > 0 && isBlankCharacter(face[length - 1]))
        length--;
    while (length > 0 && isBlankCharacter(*face))
        face++, length--;
    if (length > 0)
        hostCopyBounded(font->face, sizeof font->face, face, length);
}

static int pointsToPixels(int points)
{
    return -MulDiv(points, 96, 72); /* the character height at the screen's 96 dots an inch */
}

/* "Tahoma/8/Bold": the plugin's compact form of its label font. */
static void readCompactFont(const char* text, ShellFont* font)
{
    const char* slash = strchr(text, '/');
    copyFace(font, text, (size_t)(slash - text));
    long long height = 0;
    const char* end = hostReadDecimal(slash + 1, &height);
    if (end != NULL && height > 0 && height <= 100)
        font->height = (int)height;
    if (saysBold(slash + 1))
        font->weight = FONT_WEIGHT_BOLD;
}

/* The n-th field of an X logical font name ("-b&h-lucida-bold-r-normal-*-12-120-..."),
 * counted from the foundry as 1. */
static std::string xlfdField(const char* text, int n)
{
    const char* field = text;
    for (int i = 0; i < n && field; i++) {
        field = strchr(field, '-');
        field = field ? field + 1 : NULL;
    }
    if (field == NULL)
        return "";
    const char* end = strchr(field, '-');
    return std::string(field, end ? (size_t)(end - field) : strlen(field));
}

static void readXlfdFont(const char* text, ShellFont* font)
{
    std::string family = xlfdField(text, 2);
    if (family != "*")
        copyFace(font, family.c_str(), family.size());
    if (saysBold(xlfdField(text, 3).c_str()))
        font->weight = FONT_WEIGHT_BOLD;
    int pixels = atoi(xlfdField(text, 7).c_str()), decipoints = atoi(xlfdField(text, 8).c_str());
    if (pixels > 0 && pixels <= 100)
        font->height = -pixels;
    else if (decipoints > 0 && decipoints <= 1000)
        font->height = pointsToPixels((decipoints + 5) / 10);
}

/* "sans-9:bold", "Bitstream Vera Sans-9:style=Bold", "sans:size=10": the
 * family, its size after a dash or as size= or pixelsize=, and bold
 * anywhere in the options. */
static void readFontconfigFont(const char* text, ShellFont* font)
{
    const char* colon = strchr(text, ':');
    size_t nameLength = colon ? (size_t)(colon - text) : strlen(text);
    size_t digits = nameLength;
    while (digits > 0 && text[digits - 1] >= '0' && text[digits - 1] <= '9')
        digits--;
    if (digits > 0 && digits < nameLength && text[digits - 1] == '-') {
        int points = atoi(text + digits);
        if (points > 0 && points <= 100)
            font->height = pointsToPixels(points);
        nameLength = digits - 1;
    }
    copyFace(font, text, nameLength);
    if (colon == NULL)
        return;
    if (saysBold(colon))
        font->weight = FONT_WEIGHT_BOLD;
    const char* size = strstr(colon, "size=");
    if (size != NULL) {
        int number = atoi(size + 5);
        bool pixels = size >= colon + 5 && strncmp(size - 5, "pixel", 5) == 0;
        if (number > 0 && number <= 100)
            font->height = pixels ? -number : pointsToPixels(number);
    }
}

static bool endsInSize(const char* text)
{
    size_t length = strlen(text);
    size_t digits = length;
    while (digits > 0 && text[digits - 1] >= '0' && text[digits - 1] <= '9')
        digits--;
    return digits > 1 && digits < length && text[digits - 1] == '-';
}

/* The face, its height and weight: from the font text where it says them,
 * else from the height and weight keys. */
static ShellFont fontOf(const SectionReadings& readings)
{
    ShellFont font = {};
    hostCopyText(font.face, sizeof font.face, styleValues[VALUE_FONT].fallback.literal);
    font.height = readings[VALUE_FONT_HEIGHT].number;
    font.weight = readings[VALUE_FONT_WEIGHT].number;
    const char* text = readings[VALUE_FONT].text.c_str();
    if (strchr(text, '/'))
        readCompactFont(text, &font);
    else if (text[0] == '-')
        readXlfdFont(text, &font);
    else if (strchr(text, ':') || endsInSize(text))
        readFontconfigFont(text, &font);
    else
        copyFace(&font, text, strlen(text));
    return font;
}

static ShellLook lookOf(const SectionRow& section, StyleDialect dialect, const SectionReadings& readings)
{
    ShellLook look = {};
    AppearanceLook appearance = lookOfAppearanceText(readings[VALUE_APPEARANCE].text.c_str());
    look.texture = appearance.texture;
    look.parentRelative = appearance.parentRelative;
    look.bevelStyle = appearance.bevelStyle;
    look.bevelPosition = appearance.bevelPosition;
    look.interlaced = appearance.interlaced;
    bool bordered = appearance.border || (dialect == DIALECT_CLASSIC && section.framed);
    look.borderWidth = bordered && !look.parentRelative ? readings[VALUE_BORDER_WIDTH].number : 0;
    look.borderColor = readings[VALUE_BORDER_COLOR].color;
    look.color = readings[VALUE_COLOR].color;
    look.colorTo = look.texture == TEXTURE_SOLID ? look.color : readings[VALUE_COLOR_TO].color;
    look.bevelWidth = readings[VALUE_BEVEL_WIDTH].number;
    look.marginWidth = readings[VALUE_MARGIN_WIDTH].number;
    look.textColor = readings[VALUE_TEXT_COLOR].color;
    look.picColor = readings[VALUE_PIC_COLOR].color;
    look.disabledColor = readings[VALUE_DISABLED_COLOR].color;
    look.font = fontOf(readings);
    look.justify = readings[VALUE_JUSTIFY].number;
    look.bullet = readings[VALUE_BULLET].number;
    look.bulletPosition = readings[VALUE_BULLET_POSITION].number;
    return look;
}

/* ------------------------------------------------------------ the style */

void hostReadShellStyle(const char* path, ShellStyle* style)
{
    path = hostTextOrEmpty(path);
    static SectionReadings readings[STYLE_SECTION_COUNT]; /* kept: its texts' room is reused */
    style->dialect = styleDialectOf(path);
    for (const SectionRow& section : styleSections) {
        if (!section.shellPart)
            continue;
        for (const ValueRow& row : styleValues) {
            if (row.scope != AFTER_PREFIX)
                continue;
            ValueReading& reading = readings[section.section][row.value];
            reading.given = false;
            reading.color = 0;
            reading.number = 0;
            reading.text.clear();
            readValue(path, section, row, readings, &reading);
        }
        style->looks[section.section] = lookOf(section, style->dialect, readings[section.section]);
    }
}

static std::string shellStylePath;
static ShellStyle shellStyle;
static bool shellStyleRead;

const ShellStyle& hostShellStyle(void)
{
    if (!shellStyleRead) {
        hostReadShellStyle(shellStylePath.c_str(), &shellStyle);
        shellStyleRead = true;
    }
    return shellStyle;
}

void hostSetShellStylePath(const char* path)
{
    shellStylePath = hostTextOrEmpty(path);
    shellStyleRead = false;
}

void hostForgetShellStyle(void)
{
    shellStyleRead = false;
}
