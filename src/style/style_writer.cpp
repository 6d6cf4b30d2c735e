/* The style writer. Start reading at saveStyle; the keys come from the
 * dialect table of style_words.h, what a load takes from the file from the
 * reader's own functions (reader_rules.h).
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
#include "style/open_dialog.h"
#include "style/reader_rules.h"
#include "style/style_backup.h"
#include "style/style_copy.h"
#include "style/style_file_watch.h"
#include "style/style_globals.h"
#include "style/user_question.h"
#include "util/file_paths.h"
#include "util/product_texts.h"

StyleDialect styleDialect = DIALECT_CLASSIC;

void resetStyleWriter(void)
{
    styleDialect = DIALECT_CLASSIC;
    forgetStyleBackups();
}

/* ---- one value: left alone, or planned into its line ---- */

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

/* The key a changed value goes under: the one a load takes it from, else
 * the dialect's. False when the key does not fit. */
static bool targetKeyOf(const char* path, const char* prefix, DialectKey what, char* key, size_t size)
{
    ChainPlace place = dialectKeyPlace(styleDialect, what);
    if (sourceKeyOf(path, prefix, place.chain, key, size))
        return true;
    return elementKey(key, size, prefix, place.chain->keys[place.index]);
}

/* fileGivesIt: a load would read the record's value from the file as it is
 * now, from a line or from the reader's default. */
static void planValue(const char* path, const char* prefix, DialectKey what, const SavedValue* value,
                      bool fileGivesIt, SavePlan* plan)
{
    if (fileGivesIt)
        return;
    char key[TEXT_SIZE];
    if (targetKeyOf(path, prefix, what, key, sizeof key))
        planWrite(plan, key, value);
    else
        plan->notPlanned++;
}

/* Only red, green and blue are written, so only they are compared. A colour
 * keeps the spelling of the line it goes into. */
static void planColor(const char* path, const char* prefix, DialectKey what, COLORREF color, COLORREF inFile,
                      SavePlan* plan)
{
    if (((color ^ inFile) & 0x00ffffff) == 0)
        return;
    char key[TEXT_SIZE];
    if (!targetKeyOf(path, prefix, what, key, sizeof key)) {
        plan->notPlanned++;
        return;
    }
    SavedValue value = savedColor(color, colorTextLike(color, ReadString(path, key, "")).text);
    planWrite(plan, key, &value);
}

static void planNumber(const char* path, const char* prefix, DialectKey what, int number, int inFile,
                       SavePlan* plan)
{
    SavedValue value = savedNumber(number);
    planValue(path, prefix, what, &value, number == inFile, plan);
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

/* "Raised Gradient Vertical Bevel1", then Interlaced and Border when set. */
static void lookTextOf(const ElementStyle* record, char* text, size_t size)
{
    char texture[TEXT_SIZE];
    textureWordsOf(elementTexture(record), texture, sizeof texture);
    formatText(text, size, "%s %s %s%s%s%s%s", bevelWord(record->bevelStyle), texture,
               bevelPositionWord(record->bevelPosition), record->interlaced ? " " : "",
               record->interlaced ? WORD_INTERLACED : "", record->border ? " " : "",
               record->border ? WORD_BORDER : "");
}

/* Whether two records read alike from an appearance text: every field it
 * gives, the texture a parent-relative one keeps among them. */
static bool sameLook(const ElementStyle* one, const ElementStyle* other)
{
    return isParentRelative(one) == isParentRelative(other) && elementTexture(one) == elementTexture(other) &&
           one->bevelStyle == other->bevelStyle && one->bevelPosition == other->bevelPosition &&
           one->interlaced == other->interlaced && one->border == other->border;
}

static void lookOfText(const char* text, ElementStyle* look)
{
    memset(look, 0, sizeof *look);
    applyAppearanceText(look, text);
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
    ElementStyle plain, own;
    lookOfText(WORD_PARENT_RELATIVE, &plain);
    lookOfText(look, &own);
    makeParentRelative(&own);
    if (sameLook(&own, &plain))
        copyText(text, size, WORD_PARENT_RELATIVE);
    else
        formatText(text, size, "%s %s", WORD_PARENT_RELATIVE, look);
}

/* ---- one element ---- */

/* The file says the saved appearance when a load makes of it what the
 * written text makes (a bevel value of no word is written as Raised, and
 * reads so). */
static void planAppearance(const char* path, const ElementStyle* record, const char* keyPrefix, SavePlan* plan)
{
    char text[TEXT_SIZE];
    appearanceTextOf(record, text, sizeof text);
    ElementStyle inFile, written;
    memset(&inFile, 0, sizeof inFile);
    readAppearanceOf(path, keyPrefix, &inFile);
    lookOfText(text, &written);
    SavedValue appearance = savedText(text);
    planValue(path, keyPrefix, KEY_APPEARANCE, &appearance, sameLook(&inFile, &written), plan);
}

/* Both colours, whatever the texture: the second colour of a solid element
 * shows once it has a gradient, and a load reads it (a solid element
 * without a key of its own has one colour). */
static void planBackground(const char* path, const ElementStyle* record, const char* keyPrefix, SavePlan* plan)
{
    bool solid = isSolid(record);
    planColor(path, keyPrefix, solid ? KEY_SOLID_COLOR : KEY_COLOR_1, record->color,
              readBackgroundColor(path, keyPrefix), plan);
    planColor(path, keyPrefix, KEY_COLOR_2, record->colorTo, readGradientEndColor(path, keyPrefix, solid, record->color),
              plan);
}

/* The records whose foreground is a glyph colour (picColor, under the
 * dialect's glyph key); the others' is a text colour (textColor). A load
 * reads both fields from one chain. */
static bool drawsGlyphs(ElementId id)
{
    return id == WindowButtonFocus || id == WindowButtonUnfocus || id == WindowButtonPressed;
}

static void planForeground(const char* path, const ElementStyle* record, const char* keyPrefix, SavePlan* plan)
{
    bool glyphs = drawsGlyphs(elementIdOf(record));
    planColor(path, keyPrefix, glyphs ? KEY_GLYPH_COLOR : KEY_TEXT_COLOR, glyphs ? record->picColor : record->textColor,
              readForegroundColor(path, keyPrefix), plan);
}

/* The width a load takes follows the border flag, which the appearance now
 * says as the record does; without keys of their own the width and the
 * colour are the file's style-wide ones, which need not be those of the
 * file the records were loaded from (Save as). */
static void planBorder(const char* path, const ElementStyle* record, const char* keyPrefix, SavePlan* plan)
{
    StyleGlobals inFile;
    readStyleWideValuesOf(path, &inFile);
    planNumber(path, keyPrefix, KEY_BORDER_WIDTH, record->borderWidth,
               readBorderWidth(path, keyPrefix, record->border, &inFile), plan);
    planColor(path, keyPrefix, KEY_BORDER_COLOR, record->borderColor, readBorderColor(path, keyPrefix, &inFile),
              plan);
}

void planElementStyle(const char* path, const ElementStyle* record, const char* keyPrefix, SavePlan* plan)
{
    planAppearance(path, record, keyPrefix, plan);
    planBackground(path, record, keyPrefix, plan);
    planForeground(path, record, keyPrefix, plan);
    planBorder(path, record, keyPrefix, plan);
    ElementId id = elementIdOf(record);
    if (!marginIsWindowWide(id))
        planNumber(path, keyPrefix, KEY_ELEMENT_MARGIN, record->marginWidth, readMarginWidthOf(path, id, keyPrefix),
                   plan);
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
    return !sourceKeyOf(path, "", &labelFontHeightChain, key, sizeof key);
}

/* A face name with keys of its own for the height and the weight, each
 * saved as any value is. */
static void planSeparateFont(const char* path, const ElementStyle* label, const ElementStyle* inFile, SavePlan* plan)
{
    SavedValue face = savedText(label->font);
    planValue(path, "", KEY_LABEL_FONT, &face, strcmp(inFile->font, label->font) == 0, plan);
    planNumber(path, "", KEY_LABEL_FONT_HEIGHT, label->fontHeight, inFile->fontHeight, plan);
    SavedValue weight = savedText(weightWord(label->fontWeight));
    planValue(path, "", KEY_LABEL_FONT_WEIGHT, &weight, inFile->fontWeight == savedWeight(label->fontWeight), plan);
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
            planValue(path, "", KEY_LABEL_FONT, &font, false, plan);
        } else {
            planSeparateFont(path, label, &inFile, plan);
        }
    }
    SavedValue alignment = savedText(justifyWord(label->justify));
    planValue(path, "", KEY_JUSTIFY, &alignment, inFile.justify == justifyOfText(alignment.text), plan);
}

/* ---- the whole window style ---- */

StyleDialect styleDialectOf(const char* path)
{
    char mark[TEXT_SIZE] = "";
    readTextChain(path, &dialectMarkChain, mark, sizeof mark);
    return mark[0] != '\0' ? DIALECT_APPEARANCE : DIALECT_CLASSIC;
}

/* The sections in the order they are written, each group followed by the
 * margin of its focused record, which a window key holds. */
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

void planWindowStyle(const char* path, SavePlan* plan)
{
    for (size_t i = 0; i < dimof(saveSteps); i++) {
        const SaveStep* step = &saveSteps[i];
        const ElementStyle* record = elementStyle(step->element);
        const char* keyPrefix = elementTable[step->element].keyPrefix;
        if (step->what == WRITE_SECTION)
            planElementStyle(path, record, keyPrefix, plan);
        else
            planNumber(path, "", (DialectKey)step->what, record->marginWidth,
                       readMarginWidthOf(path, step->element, keyPrefix), plan);
    }
    planLabelFont(path, plan);
    planNumber(path, "", KEY_HANDLE_HEIGHT, styleGlobals.handleHeight, readHandleHeight(path), plan);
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

/* Whether the save replaces the file at path with a copy of the loaded
 * style (Save as, or a Save after a Save as answered No). */
static bool copiesInto(const char* path)
{
    return loadedStylePath[0] != '\0' && !equalsIgnoringCase(loadedStylePath, path);
}

/* A save into another file than the loaded one takes the whole style along:
 * the file becomes a copy of the loaded one before the window values go
 * into it. False when nothing may be written: the loaded file is there but
 * could not be copied, and the window keys alone would make the chosen
 * file no style (or another style with this one's window). When the loaded
 * file is gone the window keys go in alone, and *alone says why. */
static bool copyLoadedStyleInto(const char* path, FollowUp* result, char* alone, size_t size)
{
    alone[0] = '\0';
    if (!copiesInto(path))
        return true;
    StyleCopy copied = copyStyleFile(loadedStylePath, path);
    if (copied == STYLE_NOT_COPIED)
        setStatusText(result, "Nothing saved: the style could not be copied from %s into %s", loadedStylePath, path);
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
static void sayWhatWasSaved(FollowUp* result, const char* path, const SaveOutcome* outcome, const char* also,
                            bool newFile)
{
    int total = outcome->written + outcome->failed;
    if (total == 0 && newFile)
        setStatusText(result, "Nothing to save: the window shows the default style, and there is no file %s", path);
    else if (total == 0)
        setStatusText(result, "Nothing to save: %s holds the window style as shown%s", path, also);
    else if (outcome->failed == 0)
        setStatusText(result, "Saved %d %s into %s%s", total, valuesWord(total), path, also);
    else if (outcome->written == 0)
        setStatusText(result, "Nothing saved: %d %s could not be written into %s%s", total, valuesWord(total), path,
                      also);
    else
        setStatusText(result, "Saved %d of %d values into %s: %d could not be written%s", outcome->written, total,
                      path, outcome->failed, also);
}

/* The box the shell shows for a save that did not reach the file whole:
 * the file and the keys, as many as the box holds. */
static void askToTellOfFailure(FollowUp* result, const char* path, const SaveOutcome* outcome)
{
    if (outcome->failed == 0)
        return;
    char more[64] = "";
    int unnamed = outcome->failed - outcome->listed;
    if (unnamed > 0)
        formatText(more, sizeof more, "\n... and %d more", unnamed);
    result->request = REQUEST_TELL_FAILURE;
    formatText(result->requestText, sizeof result->requestText,
               "Could not save into   \n%s\n\nThese keys did not read back as written:\n%s%s\n\n"
               "Their values count as unsaved: the next Save tries them again.   ",
               path, outcome->failedKeys, more);
}

bool cannotSaveInto(const char* path, FollowUp* refusal)
{
    StylePathProblem problem = stylePathProblemOf(path);
    if (problem == STYLE_PATH_FINE)
        return false;
    char why[TEXT_SIZE];
    describeStylePathProblem(problem, path, why, sizeof why);
    *refusal = statusOnly("Nothing saved: %s", why);
    return true;
}

/* What the question says besides when the save will write the window keys
 * alone: the file the rest of the style would come from is gone. */
static void noteWindowKeysAlone(const char* path, char* note, size_t size)
{
    note[0] = '\0';
    if (copiesInto(path) && !isRegularFile(loadedStylePath))
        formatText(note, size, "\n\nThe style file it was loaded from is gone:   \n%s\n"
                               "only the window keys would be written.   ", loadedStylePath);
    else if (!copiesInto(path) && !isRegularFile(path))
        formatText(note, size, "\n\nThe style file is not there (any more): only the window keys would be "
                               "written, into a new file.   ");
}

/* The dialect is the file's as it is now: another program may have changed
 * it since the last save. What did not reach the file counts as unsaved:
 * the file as it is now is not taken for a change of someone else's, but
 * the records are not taken for what it holds. A path the plugin cannot
 * take as a style file (none at all, a device, a folder) is never written. */
FollowUp saveStyle(void)
{
    if (dialogIsOpen())
        return refusedForOpenDialog();
    FollowUp refusal;
    if (cannotSaveInto(currentStylePath, &refusal))
        return refusal;
    const char* path = currentStylePath;
    bool newFile = !copiesInto(path) && !isRegularFile(path);
    char alone[TEXT_SIZE];
    noteWindowKeysAlone(path, alone, sizeof alone);
    char question[2 * TEXT_SIZE];
    formatText(question, sizeof question,
               "Are you sure you want to save the current window style settings to   \n%s ?   %s", path, alone);
    if (!userSaysYes(question))
        return afterNoAnswer();
    FollowUp result = followUp(AFTER_NOTHING);
    char backedUp[TEXT_SIZE] = "";
    if (copiesInto(path))
        backUpBeforeWriting(path, backedUp, sizeof backedUp);
    if (!copyLoadedStyleInto(path, &result, alone, sizeof alone))
        return result;
    if (newFile)
        copyText(alone, sizeof alone, ", the window keys alone, into a new file");
    styleDialect = styleDialectOf(path);
    clearSavePlan(&plan);
    planWindowStyle(path, &plan);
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
    sayWhatWasSaved(&result, path, &outcome, also, newFile);
    askToTellOfFailure(&result, path, &outcome);
    return result;
}
