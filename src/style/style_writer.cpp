/* The style writer. Start reading at saveStyle; the keys of a value, and
 * the key each dialect adds, come from the schema's rows
 * (schema/style_schema.h), and what a load takes from the file from the
 * schema's reader itself (schema/record_reader.h).
 *
 * Every value goes through planValue, which leaves the file as it is when a
 * load would read the record's value from it (by what the reader makes of
 * the file, never by its bytes: a colour as a colour, "left" as Left, an
 * appearance text by its words), and otherwise plans a write into the line
 * a load takes the value from, or a line under the dialect's key. Nothing
 * is written until the whole plan stands: the plan only reads the file.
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
#include "schema/appearance_text.h"
#include "schema/color_places.h"
#include "style/style_backup.h"
#include "style/style_copy.h"
#include "style/style_file_watch.h"
#include "style/style_globals.h"
#include "util/file_paths.h"
#include "util/status_text.h"

StyleDialect styleDialect = DIALECT_CLASSIC;

void resetStyleWriter(void)
{
    styleDialect = DIALECT_CLASSIC;
    forgetStyleBackups();
}

/* ---- one value: left alone, or planned into its line ---- */

/* The key a changed value goes under: the one a load takes it from, else
 * the one added, after the same prefix. False when the key does not fit. */
static bool targetKeyOf(const char* path, const ValueKeys& keys, const char* added, char* key, size_t size)
{
    if (keyGivingValue(path, keys, key, size))
        return true;
    return schemaKey(key, size, keys.prefix, added);
}

/* The key the file's dialect adds for a value of the row, of a gradient
 * element or a solid one. */
static const char* addedKey(StyleValue value, bool gradient)
{
    const ValueRow& row = styleValues[value];
    return rowKeys(row, gradient).keys[dialectKeyIndex(row, styleDialect)];
}

/* fileGivesIt: a load would read the record's value from the file as it is
 * now, from a line or from the reader's default. */
static void planValue(const char* path, const ValueKeys& keys, const char* added, const SavedValue* value,
                      bool fileGivesIt, SavePlan* plan)
{
    if (fileGivesIt)
        return;
    char key[TEXT_SIZE];
    if (targetKeyOf(path, keys, added, key, sizeof key))
        planWrite(plan, key, value);
    else
        plan->notPlanned++;
}

/* Only red, green and blue are written, so only they are compared. A colour
 * keeps the spelling of the line it goes into. */
static void planColor(const char* path, const ValueKeys& keys, const char* added, COLORREF color, COLORREF inFile,
                      SavePlan* plan)
{
    if (((color ^ inFile) & 0x00ffffff) == 0)
        return;
    char key[TEXT_SIZE];
    if (!targetKeyOf(path, keys, added, key, sizeof key)) {
        plan->notPlanned++;
        return;
    }
    SavedValue value = savedColor(color, colorTextLike(color, ReadString(path, key, "")).text);
    planWrite(plan, key, &value);
}

static void planNumber(const char* path, const ValueKeys& keys, const char* added, int number, int inFile,
                       SavePlan* plan)
{
    SavedValue value = savedNumber(number);
    planValue(path, keys, added, &value, number == inFile, plan);
}

/* ---- one element ---- */

/* What a save into one file needs besides the records: the file's own
 * style-wide values (the defaults of its element values, which need not be
 * those of the file the records were loaded from: Save as). */
struct SaveTarget {
    const char* path;
    StyleGlobals globals;
};

/* The text and the glyph colour are one colour: a text colour (or none
 * drawn) is kept under the text colour's key, a glyph colour under the
 * glyph colour's. */
static StyleValue foregroundValueOf(ElementId id)
{
    return addedValueOfPlace(ColorPlace{id, VALUE_TEXT_COLOR});
}

/* The value as a load would read it from the file now, the record's other
 * values as the save leaves them: the default of a second colour follows
 * the texture and the colour, a width's the border flag. */
static ElementStyle asLoaded(const SaveTarget* target, ElementId id, const char* prefix, StyleValue value,
                             const ElementStyle* record)
{
    ElementStyle read = *record;
    readElementValue(target->path, &target->globals, glyphSize, id, prefix, value, &read);
    return read;
}

/* The file says the saved appearance when a load makes of it what the
 * written text makes (a bevel value of no word is written as Raised, and
 * reads so). */
static void planAppearance(const SaveTarget* target, ElementId id, const char* prefix, const ElementStyle* record,
                           SavePlan* plan)
{
    char text[TEXT_SIZE];
    appearanceTextOf(record, text, sizeof text);
    ElementStyle inFile = asLoaded(target, id, prefix, VALUE_APPEARANCE, record);
    SavedValue appearance = savedText(text);
    planValue(target->path, keysOfElementValue(id, prefix, VALUE_APPEARANCE, record), addedKey(VALUE_APPEARANCE, false),
              &appearance, sameLook(lookOfRecord(&inFile), lookOfAppearanceText(text)), plan);
}

/* Every value of the element's own section, whatever the preview shows of
 * it now: the second colour of a solid element shows once it has a
 * gradient, the colours and border of a parent-relative one once it has a
 * background, a border width once the border is on. */
static void planElementValue(const SaveTarget* target, ElementId id, const char* prefix, const ElementStyle* record,
                             StyleValue value, SavePlan* plan)
{
    ValueKeys keys = keysOfElementValue(id, prefix, value, record);
    ElementStyle inFile = asLoaded(target, id, prefix, value, record);
    switch (value) {
    case VALUE_APPEARANCE:
        planAppearance(target, id, prefix, record, plan);
        break;
    case VALUE_COLOR:
        planColor(target->path, keys, addedKey(value, !isSolid(record)), record->color, inFile.color, plan);
        break;
    case VALUE_COLOR_TO:
        planColor(target->path, keys, addedKey(value, false), record->colorTo, inFile.colorTo, plan);
        break;
    case VALUE_TEXT_COLOR:
    case VALUE_PIC_COLOR: {
        StyleValue own = foregroundValueOf(id);
        COLORREF color = own == VALUE_PIC_COLOR ? record->picColor : record->textColor;
        planColor(target->path, keys, addedKey(own, false), color, inFile.textColor, plan);
        break;
    }
    case VALUE_BORDER_WIDTH:
        planNumber(target->path, keys, addedKey(value, false), record->borderWidth, inFile.borderWidth, plan);
        break;
    case VALUE_BORDER_COLOR:
        planColor(target->path, keys, addedKey(value, false), record->borderColor, inFile.borderColor, plan);
        break;
    case VALUE_MARGIN_WIDTH: {
        const MarginSource& margin = elementRowOf(id).margin;
        const char* added = margin.windowKeys.count > 0 ? margin.windowKeys.keys[margin.writtenKey]
                                                        : addedKey(value, false);
        planNumber(target->path, keys, added, record->marginWidth, inFile.marginWidth, plan);
        break;
    }
    default:
        break;
    }
}

static bool marginIsWindowKey(ElementId id)
{
    return elementRowOf(id).margin.windowKeys.count > 0;
}

/* The values of the element's section in the order of the rows (the glyph
 * colour is the text colour's), its margin too unless a window key holds
 * it. */
static void planSection(const SaveTarget* target, ElementId id, const ElementStyle* record, const char* prefix,
                        SavePlan* plan)
{
    for (const ValueRow& row : styleValues) {
        StyleValue value = row.value;
        if (row.scope != AFTER_PREFIX || value == VALUE_PIC_COLOR || !elementHasValue(id, value) ||
            (value == VALUE_MARGIN_WIDTH && marginIsWindowKey(id)))
            continue;
        planElementValue(target, id, prefix, record, value, plan);
    }
}

static void readSaveTarget(const char* path, SaveTarget* target)
{
    target->path = path;
    readStyleWideValues(path, &target->globals);
}

void planElementStyle(const char* path, const ElementStyle* record, const char* keyPrefix, SavePlan* plan)
{
    SaveTarget target;
    readSaveTarget(path, &target);
    planSection(&target, elementIdOf(record), record, keyPrefix, plan);
}

/* ---- the label font ---- */

static const char* weightWord(int fontWeight)
{
    const char* word = wordOf(fontWeightWords, dimof(fontWeightWords), fontWeight);
    return word ? word : wordOf(fontWeightWords, dimof(fontWeightWords), FONT_WEIGHT_NORMAL);
}

static const char* justifyWord(int justify)
{
    const char* word = wordOf(justifyWords, dimof(justifyWords), justify);
    return word ? word : wordOf(justifyWords, dimof(justifyWords), JUSTIFY_CENTER);
}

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

static ValueKeys labelKeys(StyleValue value)
{
    return keysOfElementValue(WindowLabelFocus, "", value, elementStyle(WindowLabelFocus));
}

/* The form the font goes in: compact when the file's font text is, when no
 * key gives a height (a face name then has the default height and weight,
 * and the compact text is what carries them), or when the shadow is on,
 * which only the compact text carries. */
static bool fontIsCompact(const char* path, const ElementStyle* label)
{
    if (label->textShadow)
        return true;
    char fontText[TEXT_SIZE];
    readLabelFontText(path, fontText, sizeof fontText);
    if (IsInString(fontText, FONT_PART_SEPARATOR))
        return true;
    char key[TEXT_SIZE];
    return !keyGivingValue(path, labelKeys(VALUE_LABEL_FONT_HEIGHT), key, sizeof key);
}

/* A face name with keys of its own for the height and the weight, each
 * saved as any value is. */
static void planSeparateFont(const char* path, const ElementStyle* label, const ElementStyle* inFile, SavePlan* plan)
{
    SavedValue face = savedText(label->font);
    planValue(path, labelKeys(VALUE_LABEL_FONT), addedKey(VALUE_LABEL_FONT, false), &face,
              strcmp(inFile->font, label->font) == 0, plan);
    planNumber(path, labelKeys(VALUE_LABEL_FONT_HEIGHT), addedKey(VALUE_LABEL_FONT_HEIGHT, false), label->fontHeight,
               inFile->fontHeight, plan);
    SavedValue weight = savedText(weightWord(label->fontWeight));
    planValue(path, labelKeys(VALUE_LABEL_FONT_WEIGHT), addedKey(VALUE_LABEL_FONT_WEIGHT, false), &weight,
              inFile->fontWeight == savedWeight(label->fontWeight), plan);
}

/* The font keeps the file's form where it can: a compact text stays compact
 * and goes into the line a load takes it from, a face name keeps its
 * height and weight keys. */
void planLabelFont(const char* path, SavePlan* plan)
{
    const ElementStyle* label = elementStyle(WindowLabelFocus);
    ElementStyle inFile;
    memset(&inFile, 0, sizeof inFile);
    readLabelFontInto(path, &inFile);
    if (!sameFont(&inFile, label)) {
        if (fontIsCompact(path, label)) {
            char text[TEXT_SIZE];
            compactFontTextOf(label, text, sizeof text);
            SavedValue font = savedText(text);
            planValue(path, labelKeys(VALUE_LABEL_FONT), addedKey(VALUE_LABEL_FONT, false), &font, false, plan);
        } else {
            planSeparateFont(path, label, &inFile, plan);
        }
    }
    SavedValue alignment = savedText(justifyWord(label->justify));
    planValue(path, labelKeys(VALUE_LABEL_ALIGNMENT), addedKey(VALUE_LABEL_ALIGNMENT, false), &alignment,
              inFile.justify == justifyOfText(alignment.text), plan);
}

/* ---- the whole window style ---- */

/* The sections in the order they are written, a group at a time, each
 * group followed by the margins of its elements that window keys hold. */
static const ElementId saveGroups[][3] = {
    {WindowTitleFocus, WindowTitleUnfocus, ELEMENT_COUNT},
    {WindowLabelFocus, WindowLabelUnfocus, ELEMENT_COUNT},
    {WindowButtonFocus, WindowButtonUnfocus, WindowButtonPressed},
    {WindowGripFocus, WindowGripUnfocus, ELEMENT_COUNT},
    {WindowHandleFocus, WindowHandleUnfocus, ELEMENT_COUNT},
};

static void planGroup(const SaveTarget* target, const ElementId* group, size_t count, SavePlan* plan)
{
    for (size_t i = 0; i < count && group[i] != ELEMENT_COUNT; i++)
        planSection(target, group[i], elementStyle(group[i]), elementKeyPrefix(group[i]), plan);
    for (size_t i = 0; i < count && group[i] != ELEMENT_COUNT; i++)
        if (marginIsWindowKey(group[i]))
            planElementValue(target, group[i], "", elementStyle(group[i]), VALUE_MARGIN_WIDTH, plan);
}

/* ---- the values of the style as a whole ---- */

static const void* fieldAt(const StyleGlobals* globals, const FieldSpan& field)
{
    return (const char*)globals + field.offset;
}

/* The number a load after the save reads: the file's, unless no key gives
 * it and its default is another style-wide value, which the save writes as
 * the window has it (the frame's width is the style's border width). */
static int numberAsSaved(const SaveTarget* target, const ValueKeys& keys, StyleValue value, const FieldSpan& field)
{
    const ValueDefault& fallback = styleValues[value].fallback;
    const FieldSpan* source = fallback.kind == DEFAULT_VALUE ? globalDefaultFieldOfValue(fallback.first) : NULL;
    char key[TEXT_SIZE];
    if (source != NULL && !keyGivingValue(target->path, keys, key, sizeof key))
        return *(const int*)fieldAt(&styleGlobals, *source);
    return *(const int*)fieldAt(&target->globals, field);
}

/* One value, under the key a load takes it from or the one added: the
 * window draws it (the frame around the panel, the bevels, the border a
 * border brings, the style's name), so a file that lost it, deleted or
 * emptied since the load, gets it back. */
static void planStyleWideValue(const SaveTarget* target, const ValueKeys& keys, const char* added, StyleValue value,
                               const FieldSpan& field, SavePlan* plan)
{
    const void* shown = fieldAt(&styleGlobals, field);
    const void* inFile = fieldAt(&target->globals, field);
    switch (styleValues[value].form) {
    case FORM_NUMBER:
        planNumber(target->path, keys, added, *(const int*)shown, numberAsSaved(target, keys, value, field), plan);
        break;
    case FORM_COLOR:
        planColor(target->path, keys, added, *(const COLORREF*)shown, *(const COLORREF*)inFile, plan);
        break;
    default: {
        SavedValue text = savedText((const char*)shown);
        planValue(target->path, keys, added, &text, strcmp((const char*)shown, (const char*)inFile) == 0, plan);
        break;
    }
    }
}

/* The defaults of the element values first, since the values of whole
 * keys may default to them; each default under its strongest whole key. */
static void planStyleWideValues(const SaveTarget* target, SavePlan* plan)
{
    for (const ValueRow& row : styleValues) {
        const FieldSpan* field = globalDefaultFieldOfValue(row.value);
        if (field != NULL)
            planStyleWideValue(target, keysOfStyleWideDefault(row.value),
                               row.fallback.wholeKeys.keys[row.fallback.wholeKeys.count - 1], row.value, *field, plan);
    }
    for (const ValueRow& row : styleValues) {
        const FieldSpan* field = row.scope == WHOLE_KEYS ? globalFieldOfValue(row.value) : NULL;
        if (field != NULL)
            planStyleWideValue(target, keysOfWholeValue(row.value), addedKey(row.value, false), row.value, *field,
                               plan);
    }
}

/* The elements' values are weighed against the defaults a load after the
 * save takes, which are the window's: the style-wide values are saved as
 * it shows them (an element's border colour that is the window's default
 * needs no line of its own, even where the file lost the default). */
void planWindowStyle(const char* path, SavePlan* plan)
{
    SaveTarget fileNow;
    readSaveTarget(path, &fileNow);
    SaveTarget afterSave = {path, styleGlobals};
    for (size_t i = 0; i < dimof(saveGroups); i++)
        planGroup(&afterSave, saveGroups[i], dimof(saveGroups[i]), plan);
    planLabelFont(path, plan);
    planStyleWideValues(&fileNow, plan);
}

/* The dialect is the file's as it is now: another program may have changed
 * it since the last save. */
void planSave(const char* path, SavePlan* plan)
{
    styleDialect = styleDialectOf(path);
    clearSavePlan(plan);
    planWindowStyle(path, plan);
}

/* The plans of the two writers below, and of the save: large, and never
 * needed past the call that made them. */
static SavePlan plan;

void writeElementStyle(const char* path, const ElementStyle* record, const char* keyPrefix)
{
    clearSavePlan(&plan);
    planElementStyle(path, record, keyPrefix, &plan);
    carryOutSavePlan(path, &plan);
}

void writeLabelFont(const char* path)
{
    clearSavePlan(&plan);
    planLabelFont(path, &plan);
    carryOutSavePlan(path, &plan);
}

/* ---- saving ---- */

/* Before a save overwrites a file, the first time in this run: what the
 * status bar then says of the copy, in *said. */
static void backUpBeforeWriting(const char* path, char* said, size_t size)
{
    StyleBackup backup = backUpStyleFile(path);
    if (backup.result == BACKUP_MADE)
        formatText(said, size, "; the file as it was: %s", backup.path);
    else if (backup.result == BACKUP_FAILED)
        formatText(said, size, " (no backup of the file as it was: %s)", backup.reason);
}

bool saveCopiesInto(const char* path)
{
    return loadedStylePath[0] != '\0' && !equalsIgnoringCase(loadedStylePath, path);
}

const char* plannedStyleFileOf(const char* path)
{
    return saveCopiesInto(path) && isRegularFile(loadedStylePath) ? loadedStylePath : path;
}

bool saveMakesNewFile(const char* path)
{
    return !saveCopiesInto(path) && !isRegularFile(path);
}

/* A save into another file than the loaded one takes the whole style along:
 * the file becomes a copy of the loaded one before the window values go
 * into it. False when nothing may be written: the loaded file is there but
 * could not be copied, and the window keys alone would make the chosen
 * file no style (or another style with this one's window). When the loaded
 * file is gone the window keys go in alone, and *alone says why. */
static bool copyLoadedStyleInto(const char* path, SaveReport* report, char* alone, size_t size)
{
    alone[0] = '\0';
    if (!saveCopiesInto(path))
        return true;
    StyleCopy copied = copyStyleFile(loadedStylePath, path);
    if (copied == STYLE_NOT_COPIED)
        formatStatusText(report->status, sizeof report->status,
                         "Nothing saved: the style could not be copied from %s into %s", loadedStylePath, path);
    if (copied == STYLE_SOURCE_GONE)
        formatText(alone, size, ", the window keys alone: the rest of the style could not be copied from %s",
                   loadedStylePath);
    return copied != STYLE_NOT_COPIED;
}

static const char* valuesWord(int count)
{
    return count == 1 ? "value" : "values";
}

/* What the status bar says of a save: how much reached the file; also
 * what else there is to say. A file that is not there and would get
 * nothing is not made. */
static void sayWhatWasSaved(SaveReport* report, const char* path, const SaveOutcome* outcome, const char* also,
                            bool newFile)
{
    char* text = report->status;
    size_t size = sizeof report->status;
    int total = outcome->written + outcome->failed;
    if (total == 0 && newFile)
        formatStatusText(text, size, "Nothing to save: the window shows the default style, and there is no file %s",
                         path);
    else if (total == 0)
        formatStatusText(text, size, "Nothing to save: %s holds the window style as shown%s", path, also);
    else if (outcome->failed == 0)
        formatStatusText(text, size, "Saved %d %s into %s%s", total, valuesWord(total), path, also);
    else if (outcome->written == 0)
        formatStatusText(text, size, "Nothing saved: %d %s could not be written into %s%s", total, valuesWord(total),
                         path, also);
    else
        formatStatusText(text, size, "Saved %d of %d values into %s: %d could not be written%s", outcome->written,
                         total, path, outcome->failed, also);
}

/* The box for a save that did not reach the file whole: the file and the
 * keys, as many as the box holds. */
static void tellOfFailure(SaveReport* report, const char* path, const SaveOutcome* outcome)
{
    if (outcome->failed == 0)
        return;
    char more[64] = "";
    int unnamed = outcome->failed - outcome->listed;
    if (unnamed > 0)
        formatText(more, sizeof more, "\n... and %d more", unnamed);
    formatText(report->failure, sizeof report->failure,
               "Could not save into   \n%s\n\nThese keys did not read back as written:\n%s%s\n\n"
               "Their values count as unsaved: the next Save tries them again.   ",
               path, outcome->failedKeys, more);
}

bool cannotSaveInto(const char* path, char* refusal, size_t size)
{
    StylePathProblem problem = stylePathProblemOf(path);
    if (problem == STYLE_PATH_FINE)
        return false;
    char why[TEXT_SIZE];
    describeStylePathProblem(problem, path, why, sizeof why);
    formatStatusText(refusal, size, "Nothing saved: %s", why);
    return true;
}

/* What the question says besides when the save will write the window keys
 * alone: the file the rest of the style would come from is gone. */
static void noteWindowKeysAlone(const char* path, char* note, size_t size)
{
    note[0] = '\0';
    if (saveCopiesInto(path) && !isRegularFile(loadedStylePath))
        formatText(note, size, "\n\nThe style file it was loaded from is gone:   \n%s\n"
                               "only the window keys would be written.   ", loadedStylePath);
    else if (!saveCopiesInto(path) && !isRegularFile(path))
        formatText(note, size, "\n\nThe style file is not there (any more): only the window keys would be "
                               "written, into a new file.   ");
}

SaveQuestion saveQuestion(void)
{
    SaveQuestion question;
    question.text[0] = question.refusal[0] = '\0';
    const char* path = currentStylePath;
    question.possible = !cannotSaveInto(path, question.refusal, sizeof question.refusal);
    if (!question.possible)
        return question;
    char alone[TEXT_SIZE];
    noteWindowKeysAlone(path, alone, sizeof alone);
    formatText(question.text, sizeof question.text,
               "Are you sure you want to save the current window style settings to   \n%s ?   %s", path, alone);
    return question;
}

bool replacingNeedsQuestion(const char* chosen, char* question, size_t size)
{
    if (!isRegularFile(chosen) || (loadedStylePath[0] != '\0' && isSamePath(chosen, loadedStylePath)))
        return false;
    formatText(question, size, "Are you sure you want to replace   \n%s ?   ", chosen);
    return true;
}

/* What did not reach the file counts as unsaved:
 * the file as it is now is not taken for a change of someone else's, but
 * the records are not taken for what it holds. A path the plugin cannot
 * take as a style file (none at all, a device, a folder) is never written. */
SaveReport saveStyle(void)
{
    SaveReport report;
    report.status[0] = report.failure[0] = '\0';
    const char* path = currentStylePath;
    if (cannotSaveInto(path, report.status, sizeof report.status))
        return report;
    bool wasThere = isRegularFile(path);
    bool newFile = saveMakesNewFile(path);
    char alone[TEXT_SIZE];
    char backedUp[TEXT_SIZE] = "";
    if (saveCopiesInto(path))
        backUpBeforeWriting(path, backedUp, sizeof backedUp);
    if (!copyLoadedStyleInto(path, &report, alone, sizeof alone))
        return report;
    /* The copy of Save as onto a new name is no file as it was. */
    if (!wasThere)
        noteStyleFileMade(path);
    if (newFile)
        copyText(alone, sizeof alone, ", the window keys alone, into a new file");
    planSave(path, &plan);
    if (plan.count > 0 && backedUp[0] == '\0')
        backUpBeforeWriting(path, backedUp, sizeof backedUp);
    SaveOutcome outcome = carryOutSavePlan(path, &plan);
    copyText(loadedStylePath, sizeof loadedStylePath, path);
    if (outcome.failed == 0)
        noteStyleFileSave(path);
    else
        noteStyleFileWritten(path);
    char also[2 * TEXT_SIZE];
    formatText(also, sizeof also, "%s%s", alone, backedUp);
    sayWhatWasSaved(&report, path, &outcome, also, newFile);
    tellOfFailure(&report, path, &outcome);
    return report;
}
