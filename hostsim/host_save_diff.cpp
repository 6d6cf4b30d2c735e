/* Start reading at hostPrintSaveDiff. */
#include "host_save_diff.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "host_answers.h"
#include "host_config.h"
#include "host_core.h"
#include "host_registry.h"
#include "host_strings.h"
#include "edit/command_words.h"
#include "util/bounded_text.h"
#include "util/file_paths.h"

/* ---- the boxes ---- */

static std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

static std::string withoutTrailingBlanks(std::string text)
{
    while (!text.empty() && hostIsLineBlank(text.back()))
        text.pop_back();
    return text;
}

static bool beginsWith(const std::string& text, const char* start)
{
    return text.compare(0, strlen(start), start) == 0;
}

/* "12: KEY REST" or "+ KEY REST"; false for any other line. */
static bool readWriteLine(const std::string& line, HostShownWrite* write)
{
    size_t keyStart;
    if (beginsWith(line, "+ ")) {
        write->line = 0;
        keyStart = 2;
    } else {
        size_t digits = line.find_first_not_of("0123456789");
        if (digits == 0 || digits == std::string::npos || line.compare(digits, 2, ": ") != 0)
            return false;
        write->line = atoi(line.substr(0, digits).c_str());
        keyStart = digits + 2;
    }
    size_t colon = line.find(':', keyStart);
    if (colon == std::string::npos || colon + 1 >= line.size() || line[colon + 1] != ' ')
        return false;
    write->key = line.substr(keyStart, colon + 1 - keyStart);
    write->rest = line.substr(colon + 2);
    return true;
}

/* The header: "Save would write N values into[ a new file]", the path,
 * and "after making it a copy of" with the loaded style's path when the
 * save copies it first. */
static void readHeader(const std::vector<std::string>& lines, HostShownSave* shown)
{
    shown->path = lines.size() > 1 ? withoutTrailingBlanks(lines[1]) : "";
    for (size_t i = 2; i + 1 < lines.size(); i++)
        if (withoutTrailingBlanks(lines[i]) == "after making it a copy of")
            shown->copiedFrom = withoutTrailingBlanks(lines[i + 1]);
}

bool hostReadShownSave(const std::vector<std::string>& boxes, HostShownSave* shown, std::string* problem)
{
    *shown = HostShownSave();
    if (boxes.empty()) {
        *problem = "the plugin showed no changes";
        return false;
    }
    if (beginsWith(boxes[0], "Nothing to save")) {
        shown->nothing = true;
        return true;
    }
    if (!beginsWith(boxes[0], "Save would write")) {
        *problem = "the plugin showed no list of changes: " + boxes[0];
        return false;
    }
    readHeader(linesOf(boxes[0]), shown);
    for (const std::string& box : boxes)
        for (const std::string& line : linesOf(box)) {
            HostShownWrite write;
            if (readWriteLine(line, &write))
                shown->writes.push_back(write);
            else if (beginsWith(line, "... and ") && &box == &boxes.back()) {
                *problem = "the plugin's list of changes stopped before its end: " + line;
                return false;
            }
        }
    return true;
}

/* ---- the writes ---- */

/* A line of the file as the host's reader splits it. */
struct FileKeyLine {
    std::string key;   /* from its first byte that is no blank to its first colon, colon included */
    std::string value; /* without the blanks around it */
};

static const char utf8ByteOrderMark[] = "\xEF\xBB\xBF";

static bool keyLineAt(const std::string& text, int number, FileKeyLine* found)
{
    std::vector<std::string> lines = linesOf(text);
    if (number < 1 || (size_t)number > lines.size())
        return false;
    std::string line = lines[number - 1];
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (number == 1 && beginsWith(line, utf8ByteOrderMark))
        line.erase(0, 3);
    size_t start = 0;
    while (start < line.size() && hostIsLineBlank(line[start]))
        start++;
    size_t colon = line.find(':', start);
    if (colon == std::string::npos || line[start] == '!' || line[start] == '#')
        return false;
    size_t keyEnd = colon;
    while (keyEnd > start && hostIsLineBlank(line[keyEnd - 1]))
        keyEnd--;
    found->key = line.substr(start, keyEnd - start) + ":"; /* "key : value" is read as "key:" */
    size_t valueStart = colon + 1;
    while (valueStart < line.size() && hostIsLineBlank(line[valueStart]))
        valueStart++;
    found->value = withoutTrailingBlanks(line.substr(valueStart));
    return true;
}

/* The new value of a replaced line: what follows "NOW -> ", NOW being the
 * line's value as it stands, or its beginning cut and ended "..." when the
 * plugin shows it cut. Told by the file, so a value that holds " -> "
 * itself is read right. */
static bool newValueOf(const std::string& rest, const std::string& now, std::string* value)
{
    static const char arrow[] = " -> ";
    if (beginsWith(rest, (now + arrow).c_str())) {
        *value = rest.substr(now.size() + strlen(arrow));
        return true;
    }
    static const char cutMark[] = "...";
    for (size_t at = rest.find(std::string(cutMark) + arrow); at != std::string::npos;
         at = rest.find(std::string(cutMark) + arrow, at + 1))
        if (at < now.size() && now.compare(0, at, rest, 0, at) == 0) {
            *value = rest.substr(at + strlen(cutMark) + strlen(arrow));
            return true;
        }
    return false;
}

bool hostApplyShownSave(const HostShownSave& shown, const std::string& before, std::string* after,
                        std::string* problem)
{
    *after = before;
    for (const HostShownWrite& write : shown.writes) {
        std::string value = write.rest;
        if (write.line > 0) {
            FileKeyLine line;
            if (!keyLineAt(before, write.line, &line) || !equalsIgnoringCase(line.key.c_str(), write.key.c_str())) {
                *problem = "the plugin names line " + std::to_string(write.line) + " for " + write.key +
                           ", which the file does not hold there";
                return false;
            }
            if (!newValueOf(write.rest, line.value, &value)) {
                *problem = "the new value of line " + std::to_string(write.line) + " cannot be told: " + write.rest;
                return false;
            }
        }
        *after = hostContentAfterWrite(*after, write.key.c_str(), value.c_str());
    }
    return true;
}

/* ---- the diff ---- */

/* The lines of a text, each with its line end: a last line without one
 * differs from the same line with one, as diff tells them. */
static std::vector<std::string> diffLinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

enum EditKind { KEEP, REMOVE, ADD };

struct Edit {
    EditKind kind;
    size_t before, after; /* the line's index in each text (of the one it is in) */
};

/* The shortest edit from one to other (Myers): a save changes few lines,
 * so the cost goes with the lines and the changes, not their product.
 * trace[d] holds, for each diagonal k in -d..d, the furthest x reached
 * with d changes. */
static std::vector<Edit> shortestEdit(const std::vector<std::string>& one, const std::vector<std::string>& other)
{
    const long n = (long)one.size(), m = (long)other.size();
    std::vector<std::vector<long>> trace;
    for (long d = 0;; d++) {
        std::vector<long> reach(2 * d + 1, 0);
        const std::vector<long>* last = d > 0 ? &trace.back() : NULL;
        bool done = false;
        for (long k = -d; k <= d && !done; k += 2) {
            long x;
            if (d == 0)
                x = 0;
            else if (k == -d || (k != d && (*last)[k - 1 + d - 1] < (*last)[k + 1 + d - 1]))
                x = (*last)[k + 1 + d - 1];
            else
                x = (*last)[k - 1 + d - 1] + 1;
            long y = x - k;
            while (x < n && y < m && one[x] == other[y]) {
                x++;
                y++;
            }
            reach[k + d] = x;
            done = x >= n && y >= m;
        }
        trace.push_back(reach);
        if (done)
            break;
    }
    std::vector<Edit> edits;
    long x = n, y = m;
    for (long d = (long)trace.size() - 1; d > 0; d--) {
        const std::vector<long>& last = trace[d - 1];
        long k = x - y;
        bool down = k == -d || (k != d && last[k - 1 + d - 1] < last[k + 1 + d - 1]);
        long lastK = down ? k + 1 : k - 1;
        long lastX = last[lastK + d - 1], lastY = lastX - lastK;
        while (x > lastX && y > lastY) {
            x--;
            y--;
            edits.push_back(Edit{KEEP, (size_t)x, (size_t)y});
        }
        if (down)
            edits.push_back(Edit{ADD, (size_t)lastX, (size_t)lastY});
        else
            edits.push_back(Edit{REMOVE, (size_t)lastX, (size_t)lastY});
        x = lastX;
        y = lastY;
    }
    while (x > 0 && y > 0) {
        x--;
        y--;
        edits.push_back(Edit{KEEP, (size_t)x, (size_t)y});
    }
    std::reverse(edits.begin(), edits.end());
    return edits;
}

enum { DIFF_CONTEXT = 3 };

static void appendLine(std::string* out, char mark, const std::string& line)
{
    *out += mark;
    *out += line;
    if (line.empty() || line.back() != '\n')
        *out += "\n\\ No newline at end of file\n";
}

/* "-12,7" with the line before for an empty range, "-12" for one line. */
static std::string rangeOf(char mark, size_t start, size_t count)
{
    std::string text(1, mark);
    text += std::to_string(count == 0 ? start : start + 1);
    if (count != 1)
        text += "," + std::to_string(count);
    return text;
}

static void appendHunk(std::string* out, const std::vector<Edit>& edits, size_t first, size_t end,
                       const std::vector<std::string>& one, const std::vector<std::string>& other)
{
    size_t removed = 0, added = 0, kept = 0;
    for (size_t i = first; i < end; i++)
        (edits[i].kind == REMOVE ? removed : edits[i].kind == ADD ? added : kept)++;
    size_t beforeStart = edits[first].before, afterStart = edits[first].after;
    *out += "@@ " + rangeOf('-', beforeStart, removed + kept) + " " + rangeOf('+', afterStart, added + kept) + " @@\n";
    for (size_t i = first; i < end; i++) {
        const Edit& edit = edits[i];
        if (edit.kind == KEEP)
            appendLine(out, ' ', one[edit.before]);
        else if (edit.kind == REMOVE)
            appendLine(out, '-', one[edit.before]);
        else
            appendLine(out, '+', other[edit.after]);
    }
}

std::string hostUnifiedDiff(const std::string& before, const std::string& after, const std::string& beforeLabel,
                            const std::string& afterLabel)
{
    if (before == after)
        return "";
    std::vector<std::string> one = diffLinesOf(before), other = diffLinesOf(after);
    std::vector<Edit> edits = shortestEdit(one, other);
    std::string out = "--- " + beforeLabel + "\n+++ " + afterLabel + "\n";
    size_t i = 0;
    while (i < edits.size()) {
        while (i < edits.size() && edits[i].kind == KEEP)
            i++;
        if (i == edits.size())
            break;
        size_t first = i >= DIFF_CONTEXT ? i - DIFF_CONTEXT : 0;
        /* The hunk goes on while the next change lies within twice the
         * context of the last one. */
        size_t end = i;
        for (;;) {
            while (end < edits.size() && edits[end].kind != KEEP)
                end++;
            size_t keptRun = end;
            while (keptRun < edits.size() && edits[keptRun].kind == KEEP)
                keptRun++;
            if (keptRun < edits.size() && keptRun - end <= 2 * DIFF_CONTEXT) {
                end = keptRun;
                continue;
            }
            end = std::min(end + DIFF_CONTEXT, keptRun);
            break;
        }
        appendHunk(&out, edits, first, end, one, other);
        i = end;
    }
    return out;
}

/* ---- the run ---- */

static bool readFileText(const std::string& path, std::string* text)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (file == NULL)
        return false;
    char chunk[65536];
    size_t got;
    text->clear();
    while ((got = fread(chunk, 1, sizeof chunk, file)) > 0)
        text->append(chunk, got);
    bool whole = !ferror(file);
    fclose(file);
    return whole;
}

static HostAnswerPlan unprintedPlan(int boxButton)
{
    HostAnswerPlan plan = {};
    plan.boxButton = boxButton;
    plan.fileDialog = HOST_CANCEL_FILE_DIALOG;
    plan.colorDialog = HOST_CANCEL_CHOOSER;
    plan.fontDialog = HOST_CANCEL_CHOOSER;
    return plan;
}

/* The boxes the plugin shows for Show changes, each answered Yes: a box of
 * a long list asks whether to show the next part. Whatever comes after
 * (the plugin's end) is answered No, so that nothing waits for a user and
 * nothing is written. */
static std::vector<std::string> shownChangeBoxes(void)
{
    hostStartAnswering(unprintedPlan(IDYES));
    hostClearStatusTexts();
    hostBroadcast(COMMAND_TEXT(COMMAND_SHOW_CHANGES));
    hostPumpMessages();
    std::vector<std::string> texts;
    for (const HostAnsweredBox& box : hostAnsweredBoxes())
        if (box.messageBox)
            texts.push_back(box.text);
    hostStartAnswering(unprintedPlan(IDNO));
    return texts;
}

static std::string labelOf(const std::string& path, const std::string& styleGiven, const std::string& styleWhole)
{
    return equalsIgnoringCase(path.c_str(), styleWhole.c_str()) && !styleGiven.empty() ? styleGiven : path;
}

HostDiffResult hostPrintSaveDiff(const std::string& styleGiven, const std::string& styleWhole)
{
    std::vector<std::string> boxes = shownChangeBoxes();
    HostShownSave shown;
    std::string problem;
    if (boxes.empty() && !hostStatusTexts().empty())
        problem = hostStatusTexts().back();
    else if (hostReadShownSave(boxes, &shown, &problem) && shown.nothing)
        return HOST_DIFF_NONE;
    if (!problem.empty()) {
        fprintf(stderr, "Blackbox.exe: --diff: %s\n", problem.c_str());
        return HOST_DIFF_NO_PLAN;
    }
    const std::string& planned = shown.copiedFrom.empty() ? shown.path : shown.copiedFrom;
    std::string before, after;
    if (isRegularFile(planned.c_str()) && !readFileText(planned, &before)) {
        fprintf(stderr, "Blackbox.exe: --diff: cannot read %s\n", planned.c_str());
        return HOST_DIFF_NO_PLAN;
    }
    if (!hostApplyShownSave(shown, before, &after, &problem)) {
        fprintf(stderr, "Blackbox.exe: --diff: %s\n", problem.c_str());
        return HOST_DIFF_NO_PLAN;
    }
    std::string diff = hostUnifiedDiff(before, after, labelOf(planned, styleGiven, styleWhole),
                                       labelOf(shown.path, styleGiven, styleWhole) + " (after Save)");
    if (diff.empty())
        return HOST_DIFF_NONE;
    fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY); /* the file's bytes, its line ends among them */
    fwrite(diff.data(), 1, diff.size(), stdout);
    fflush(stdout);
    return HOST_DIFF_SOME;
}
