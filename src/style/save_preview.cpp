/* Start reading at previewSave. */
#include "style/save_preview.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "style/style_globals.h"
#include "style/style_writer.h"
#include "util/key_lines.h"
#include "util/status_text.h"

/* Both large, and never needed past the box they are shown in. */
static SavePreview preview;
static KeyLineFile keyLines;

/* ---- the preview ---- */

/* A value of the file as the box shows it: cut, it ends "...". */
static void shownValue(char* shown, size_t size, const char* value)
{
    static const char cutMark[] = "...";
    if (!copyText(shown, size, value))
        memcpy(shown + size - sizeof cutMark, cutMark, sizeof cutMark);
}

/* The line each write would replace: the first one of exactly its key, as
 * the host's writer finds it, in one pass over the file. A file that
 * cannot be read has none: every key is added. */
static void findPlannedLines(const char* file, SavePreview* shown)
{
    int unfound = shown->plan.count;
    for (int i = 0; i < shown->plan.count; i++) {
        shown->lines[i].line = 0;
        shown->lines[i].now[0] = '\0';
    }
    if (unfound == 0 || !openKeyLines(&keyLines, file))
        return;
    KeyLine line;
    while (unfound > 0 && nextKeyLine(&keyLines, &line))
        for (int i = 0; i < shown->plan.count; i++) {
            PlannedLine* planned = &shown->lines[i];
            if (planned->line == 0 && equalsIgnoringCase(line.key, shown->plan.writes[i].key)) {
                planned->line = line.number;
                shownValue(planned->now, sizeof planned->now, line.value);
                unfound--;
            }
        }
    closeKeyLines(&keyLines);
}

/* A path no save may write is said as a save would say it; where a save
 * would copy the loaded file first, the plan is made against that file,
 * which the copy would be byte for byte. */
const SavePreview* previewSave(void)
{
    SavePreview* shown = &preview;
    const char* path = currentStylePath;
    copyText(shown->path, sizeof shown->path, path);
    shown->copiedFrom[0] = shown->refusal[0] = '\0';
    clearSavePlan(&shown->plan);
    StylePathProblem problem = stylePathProblemOf(path);
    shown->possible = problem == STYLE_PATH_FINE;
    if (!shown->possible) {
        char why[TEXT_SIZE];
        describeStylePathProblem(problem, path, why, sizeof why);
        formatStatusText(shown->refusal, sizeof shown->refusal, "No changes to show: %s", why);
        return shown;
    }
    const char* planned = plannedStyleFileOf(path);
    bool copies = saveCopiesInto(path);
    if (copies && planned != path)
        copyText(shown->copiedFrom, sizeof shown->copiedFrom, planned);
    shown->sourceGone = copies && planned == path;
    shown->newFile = saveMakesNewFile(path);
    planSave(planned, &shown->plan);
    findPlannedLines(planned, shown);
    return shown;
}

/* ---- the box ---- */

/* Appends to the text as formatText formats; false, and nothing appended,
 * when it would not fit whole. */
static bool appendText(char* text, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));

static bool appendText(char* text, size_t size, const char* format, ...)
{
    char more[TEXT_SIZE];
    va_list arguments;
    va_start(arguments, format);
    int length = vsnprintf(more, sizeof more, format, arguments);
    va_end(arguments);
    size_t used = strlen(text);
    if (length < 0 || (size_t)length >= sizeof more || used + (size_t)length >= size)
        return false;
    memcpy(text + used, more, (size_t)length + 1);
    return true;
}

/* The text a write hands the host's writer, as the file gets it: the host
 * keeps a key on one line, so nothing after a line break reaches it. */
static void writtenText(const SavedValue* value, char* text, size_t size)
{
    if (value->form == SAVED_NUMBER)
        formatText(text, size, "%d", value->number);
    else
        copyText(text, size, value->text);
    text[strcspn(text, "\r\n")] = '\0';
}

/* "12: KEY NOW -> NEW" for a line replaced, "+ KEY NEW" for one added. */
static void changeLineOf(const SavePreview* shown, int index, char* line, size_t size)
{
    const PlannedWrite* write = &shown->plan.writes[index];
    const PlannedLine* planned = &shown->lines[index];
    char written[SAVED_TEXT_SIZE];
    writtenText(&write->value, written, sizeof written);
    if (planned->line > 0)
        formatText(line, size, "%d: %s %s -> %s", planned->line, write->key, planned->now, written);
    else
        formatText(line, size, "+ %s %s", write->key, written);
}

static void countOfValues(char* text, size_t size, int count)
{
    if (count == 0)
        copyText(text, size, "no values");
    else
        formatText(text, size, "%d %s", count, count == 1 ? "value" : "values");
}

/* The file, and what else the save would do to it, a line each: the box's
 * first lines. */
static void headerOf(const SavePreview* shown, char* text, size_t size)
{
    char values[32];
    countOfValues(values, sizeof values, shown->plan.count);
    formatText(text, size, "Save would write %s into%s   \n%s", values, shown->newFile ? " a new file" : "",
               shown->path);
    if (shown->copiedFrom[0] != '\0')
        appendText(text, size, "\nafter making it a copy of   \n%s", shown->copiedFrom);
    if (shown->sourceGone)
        appendText(text, size, "\nthe window keys alone: the style file it was loaded from is gone   \n%s",
                   loadedStylePath);
}

/* A save that would change no byte: as the save itself would say it. */
static void nothingToSave(const SavePreview* shown, char* text, size_t size)
{
    if (shown->newFile)
        formatText(text, size, "Nothing to save: the window shows the default style, and there is no file %s",
                   shown->path);
    else
        formatText(text, size, "Nothing to save: %s holds the window style as shown", shown->path);
}

/* Room kept for the end of a box that is cut: "... and N more" and the
 * question. */
enum { CUT_BOX_END_SIZE = 96 };

int formatSavePreview(const SavePreview* shown, int first, char* text, size_t size, bool* more)
{
    *more = false;
    const SavePlan* plan = &shown->plan;
    if (plan->count == 0 && plan->notPlanned == 0 && shown->copiedFrom[0] == '\0') {
        nothingToSave(shown, text, size);
        return 0;
    }
    headerOf(shown, text, size);
    appendText(text, size, "\n");
    int listed = 0;
    for (int i = first < 0 ? 0 : first; i < plan->count && listed < CHANGES_PER_BOX; i++) {
        char line[TEXT_SIZE];
        changeLineOf(shown, i, line, sizeof line);
        if (size <= CUT_BOX_END_SIZE || !appendText(text, size - CUT_BOX_END_SIZE, "\n%s", line))
            break;
        listed++;
    }
    int rest = plan->count - (first < 0 ? 0 : first) - listed;
    if (rest > 0) {
        *more = listed > 0;
        appendText(text, size, "\n... and %d more\n\nShow the next %d?   ", rest,
                   rest < CHANGES_PER_BOX ? rest : CHANGES_PER_BOX);
    } else if (plan->notPlanned > 0) {
        appendText(text, size, "\n\n%d more %s could not be written: a key or a text too long for a line   ",
                   plan->notPlanned, plan->notPlanned == 1 ? "value" : "values");
    }
    return listed;
}
