/* The script format: words, a table of actions, and running a line. */
#include "host_script.h"

#include <limits.h>
#include <stdio.h>
#include <string.h>

#include "host_core.h"
#include "host_menu.h"
#include "host_paths.h"
#include "host_shell_picture.h"
#include "host_strings.h"

/* What follows the action word. */
enum ScriptArguments {
    ARGUMENTS_POINT,       /* X Y */
    ARGUMENTS_TWO_POINTS,  /* X1 Y1 X2 Y2 */
    ARGUMENTS_NOTCHES,     /* X Y N */
    ARGUMENTS_TEXT,        /* one word */
    ARGUMENTS_ITEM,        /* a word and an optional second one */
    ARGUMENTS_DURATION     /* MS */
};

// One action word and what it stands for. The parser copies action, button and clicks into the
// ScriptLine; button and clicks matter only for SCRIPT_CLICK, as carryOut passes them on for
// nothing else.
struct ActionRow {
    const char* word;
    ScriptAction action;
    ReplayButton button;
    int clicks;
    bool takesModifiers;
    ScriptArguments arguments;
    const char* form; /* for messages */
};

static const ActionRow actions[] = {
    /* word         action             button         clicks modifiers arguments             form */
    {"click",      SCRIPT_CLICK,      REPLAY_LEFT,   1,     true,     ARGUMENTS_POINT,      "click X Y"},
    {"rclick",     SCRIPT_CLICK,      REPLAY_RIGHT,  1,     true,     ARGUMENTS_POINT,      "rclick X Y"},
    {"mclick",     SCRIPT_CLICK,      REPLAY_MIDDLE, 1,     true,     ARGUMENTS_POINT,      "mclick X Y"},
    {"xclick",     SCRIPT_CLICK,      REPLAY_X1,     1,     true,     ARGUMENTS_POINT,      "xclick X Y"},
    {"dblclick",   SCRIPT_CLICK,      REPLAY_LEFT,   2,     true,     ARGUMENTS_POINT,      "dblclick X Y"},
    {"drag",       SCRIPT_DRAG,       REPLAY_LEFT,   1,     true,     ARGUMENTS_TWO_POINTS, "drag X1 Y1 X2 Y2"},
    {"wheel",      SCRIPT_WHEEL,      REPLAY_LEFT,   0,     true,     ARGUMENTS_NOTCHES,    "wheel X Y N"},
    {"key",        SCRIPT_KEY,        REPLAY_LEFT,   0,     false,    ARGUMENTS_TEXT,       "key TEXT"},
    {"choose",     SCRIPT_CHOOSE,     REPLAY_LEFT,   0,     false,    ARGUMENTS_ITEM,       "choose PATH [VALUE]"},
    {"select",     SCRIPT_SELECT,     REPLAY_LEFT,   0,     false,    ARGUMENTS_TEXT,       "select NAME"},
    {"screenshot", SCRIPT_SCREENSHOT, REPLAY_LEFT,   0,     false,    ARGUMENTS_TEXT,       "screenshot PNG"},
    {"wait",       SCRIPT_WAIT,       REPLAY_LEFT,   0,     false,    ARGUMENTS_DURATION,   "wait MS"},
};

struct ModifierRow {
    const char* word;
    unsigned modifier;
};

// These words must be in lower case too, for findModifier compares them with a lowered word.
static const ModifierRow modifierWords[] = {
    {"alt", REPLAY_ALT},
    {"ctrl", REPLAY_CTRL},
    {"shift", REPLAY_SHIFT},
};

/* The keys a chord may name besides a character. */
struct NamedKey {
    const char* name;
    WORD key;
};

// Names in lower case, as readChordKey compares them. The error text of readChord lists them from
// this table, so a new row shows up there by itself.
static const NamedKey namedKeys[] = {
    {"space", VK_SPACE},   {"enter", VK_RETURN},   {"tab", VK_TAB},       {"escape", VK_ESCAPE},
    {"backspace", VK_BACK}, {"delete", VK_DELETE}, {"insert", VK_INSERT}, {"home", VK_HOME},
    {"end", VK_END},       {"pageup", VK_PRIOR},   {"pagedown", VK_NEXT}, {"left", VK_LEFT},
    {"right", VK_RIGHT},   {"up", VK_UP},          {"down", VK_DOWN},
};

enum {
    COORDINATE_LIMIT = 32767, /* -32768 to 32767, what a message's point carries */
    NOTCH_LIMIT = 100,
    WAIT_LIMIT_MS = 600000,   /* ten minutes: longer is a mistake, not a pause */
    FUNCTION_KEY_COUNT = 12
};

/* --- words --- */

/* A quoted word from just after its opening quote; cursor ends after the
 * closing one. */
static bool readQuoted(const char** cursor, std::string* word, std::string* problem)
{
    // The cursor moves only on success. Reaching the end of the text before a closing quote is an
    // error.
    const char* at = *cursor;
    for (; *at && *at != '"'; at++) {
        if (at[0] == '\\' && (at[1] == '"' || at[1] == '\\'))
            at++;
        *word += *at;
    }
    if (*at != '"') {
        *problem = "a quote is not closed";
        return false;
    }
    at++;
    // Without this check, "a"b would quietly fall apart into two words.
    if (*at && !hostIsWordBlank(*at)) {
        *problem = "a closing quote must end its word";
        return false;
    }
    *cursor = at;
    return true;
}

/* A word of a line, and whether it was written in double quotes: a key
 * line types a quoted word and reads an unquoted one as a key. */
struct ScriptWord {
    std::string text;
    bool quoted;
};

static bool splitWords(const char* text, std::vector<ScriptWord>* words, std::string* problem)
{
    const char* cursor = text;
    while (true) {
        while (hostIsWordBlank(*cursor))
            cursor++;
        if (*cursor == '\0')
            return true;
        ScriptWord word = {"", *cursor == '"'};
        if (word.quoted) {
            cursor++;
            if (!readQuoted(&cursor, &word.text, problem))
                return false;
        } else {
            while (*cursor && !hostIsWordBlank(*cursor))
                word.text += *cursor++;
        }
        words->push_back(word);
    }
}

/* A word that is a number and nothing else: a script says what it means,
 * so "12px" or "0x10" is a mistake to point out, not a number to guess. */
static bool readNumber(const std::string& word, long limit, long* number, std::string* problem)
{
    long long value = 0;
    const char* end = hostReadDecimal(word.c_str(), &value);
    // The number must reach to the end of the word; anything left over makes the word no number.
    if (end == NULL || *end != '\0') {
        *problem = "\"" + word + "\" is not a whole number";
        return false;
    }
    // The range runs from -limit - 1 to limit, so 32767 lets -32768 through. Callers with a
    // narrower range check the low end themselves. The sum is done in long long because limit may
    // be LONG_MAX.
    if (value > limit || value < -(long long)limit - 1) {
        *problem = "\"" + word + "\" is out of range";
        return false;
    }
    *number = (long)value;
    return true;
}

static bool readPoint(const std::string& x, const std::string& y, POINT* point, std::string* problem)
{
    long px = 0, py = 0;
    // Both numbers are read before point is written, so a bad y does not leave half a point.
    if (!readNumber(x, COORDINATE_LIMIT, &px, problem) || !readNumber(y, COORDINATE_LIMIT, &py, problem))
        return false;
    *point = POINT{px, py};
    return true;
}

/* --- the action word ---
 * Action, modifier and key words are read in any case ("Click",
 * "Ctrl+Z"): they name things, and a script is easier to write without
 * minding their case. */

static std::string lowerCase(std::string word)
{
    for (char& c : word)
        c = hostLowerAscii(c);
    return word;
}

static const ActionRow* findAction(const std::string& word)
{
    for (const ActionRow& row : actions)
        if (lowerCase(word) == row.word)
            return &row;
    return NULL;
}

static const ModifierRow* findModifier(const std::string& word)
{
    for (const ModifierRow& row : modifierWords)
        if (lowerCase(word) == row.word)
            return &row;
    return NULL;
}

static bool readModifier(const std::string& word, unsigned* modifiers, std::string* problem)
{
    const ModifierRow* row = findModifier(word);
    if (row == NULL) {
        *problem = "unknown modifier \"" + word + "\" (alt, ctrl, shift)";
        return false;
    }
    // Each modifier is one bit, so a bit already set means the word came twice, as in
    // "ctrl+ctrl+click".
    if (*modifiers & row->modifier) {
        *problem = "\"" + word + "\" is given twice";
        return false;
    }
    *modifiers |= row->modifier;
    return true;
}

/* "ctrl+alt+click": the modifiers before the last '+', then the action. */
static const ActionRow* readActionWord(const std::string& word, unsigned* modifiers, std::string* problem)
{
    size_t start = 0;
    // For "ctrl+alt+click" start goes from 0 to 5 to 9, and what remains is "click". Everything
    // before a '+' must be a modifier here, so "+click" fails on an empty one; readChord is more
    // lenient.
    for (size_t plus = word.find('+'); plus != std::string::npos; plus = word.find('+', start)) {
        if (!readModifier(word.substr(start, plus - start), modifiers, problem))
            return NULL;
        start = plus + 1;
    }
    std::string name = word.substr(start);
    const ActionRow* row = findAction(name);
    if (row == NULL) {
        *problem = "unknown action \"" + name + "\" (";
        for (const ActionRow& known : actions)
            *problem += std::string(known.word) + ", ";
        *problem += "or @ for a broadcast)";
        return NULL;
    }
    // A chord is an argument of key, not a prefix to it, so "ctrl+key z" is refused with a hint at
    // the right form.
    if (*modifiers && !row->takesModifiers) {
        *problem = std::string("\"") + row->word + "\" takes no modifiers" +
                   (row->action == SCRIPT_KEY ? " (a chord is written key ctrl+z)" : "");
        return NULL;
    }
    return row;
}

/* --- chords --- */

/* A key of a chord: a named key, F1 to F12, or one character of the
 * keyboard (its shift goes with it: "+" is Shift and "=" on a US layout).
 * Letters name their key whatever their case; Shift is a modifier of its
 * own. False when the name is no key. */
static bool readChordKey(const std::string& name, WORD* key, unsigned* modifiers)
{
    std::string lower = lowerCase(name);
    // Names go first, as the tests further down accept only F keys and single characters.
    for (const NamedKey& row : namedKeys)
        if (lower == row.name)
            return *key = row.key, true;
    long number = 0;
    std::string ignored;
    // A lone "f" is the letter, hence the size test. readNumber with limit 12 still lets 0 and
    // negative numbers through, so the low end is checked here: "f5" gives VK_F1 + 4, while "f0"
    // and "f13" are no keys.
    if (lower.size() >= 2 && lower[0] == 'f' && readNumber(lower.substr(1), FUNCTION_KEY_COUNT, &number, &ignored) &&
        number >= 1)
        return *key = (WORD)(VK_F1 + number - 1), true;
    // Only visible ASCII gets further; a blank has to be named "space". The cast keeps bytes above
    // 0x7F from turning negative where char is signed.
    if (name.size() != 1 || (unsigned char)name[0] < 0x21 || (unsigned char)name[0] > 0x7e)
        return false;
    if (lower[0] >= 'a' && lower[0] <= 'z')
        return *key = (WORD)(lower[0] - 'a' + 'A'), true; /* a letter key's code is its capital */
    // The answer depends on the keyboard layout: the key's code in the low byte, the shift state
    // in the high byte, or -1 when no key gives the character. Bit 1 of the high byte is Shift,
    // which joins the modifiers the script wrote.
    SHORT scan = VkKeyScanA(name[0]);
    if (scan == -1)
        return false;
    *key = LOBYTE(scan);
    if (HIBYTE(scan) & 1)
        *modifiers |= REPLAY_SHIFT;
    return true;
}

static std::string keyNames(void)
{
    std::string names;
    for (const NamedKey& row : namedKeys)
        names += std::string(row.name) + ", ";
    return names + "f1 to f12";
}

static bool isOneCharacter(const std::string& text)
{
    int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), (int)text.size(), NULL, 0);
    if (units == 1)
        return true;
    wchar_t pair[2];
    return units == 2 && MultiByteToWideChar(CP_UTF8, 0, text.data(), (int)text.size(), pair, 2) == 2 &&
           IS_HIGH_SURROGATE(pair[0]);
}

/* The word of a key line says what it presses. A word in double quotes is
 * typed, character by character ("1r++n"; "escape" types e, s, c ...). An
 * unquoted word is one key: a single character, typed as such; a named key
 * or F1 to F12, pressed; or a chord, modifiers and a "+" before the key
 * (ctrl+z, ctrl+shift+f1), the modifiers held while it is pressed. Any other
 * unquoted word is refused, saying why: typed, it would do what its author
 * did not mean (key escape would type six letters). */
static bool readKeyWord(const ScriptWord& word, ScriptLine* line, std::string* problem)
{
    line->action = SCRIPT_KEY;
    if (word.quoted)
        return true;
    unsigned modifiers = 0;
    size_t start = 0;
    for (size_t plus = word.text.find('+'); plus != std::string::npos && plus > start;
         plus = word.text.find('+', start)) {
        std::string part = word.text.substr(start, plus - start);
        if (findModifier(part) == NULL)
            break;
        if (!readModifier(part, &modifiers, problem))
            return false;
        start = plus + 1;
    }
    std::string name = word.text.substr(start);
    if (modifiers == 0 && isOneCharacter(name))
        return true;
    WORD key = 0;
    if (modifiers == 0 && findModifier(name)) {
        *problem = "\"" + name + "\" is a modifier: a chord is written " + lowerCase(name) + "+KEY (ctrl+z)";
        return false;
    }
    if (modifiers != 0 && (name.empty() || !readChordKey(name, &key, &modifiers))) {
        *problem = "\"" + name + "\" is no key for a chord (a letter, a digit, a character of the keyboard, or " +
                   keyNames() + ")";
        return false;
    }
    if (modifiers == 0 && !readChordKey(name, &key, &modifiers)) {
        *problem = "\"" + name + "\" is no key: write one character, a named key (" + keyNames() +
                   "), a chord (ctrl+z), or the characters to type in double quotes (key \"" + name + "\")";
        return false;
    }
    line->action = SCRIPT_CHORD;
    line->modifiers = modifiers;
    line->virtualKey = key;
    return true;
}

/* --- the arguments --- */

static bool countFits(const ActionRow& row, size_t count)
{
    // Count leaves out the action word. readArguments indexes words without checking, so a new
    // kind of argument needs its exact count here.
    switch (row.arguments) {
    case ARGUMENTS_POINT: return count == 2;
    case ARGUMENTS_TWO_POINTS: return count == 4;
    case ARGUMENTS_NOTCHES: return count == 3;
    case ARGUMENTS_TEXT: return count == 1;
    case ARGUMENTS_ITEM: return count == 1 || count == 2;
    case ARGUMENTS_DURATION: return count == 1;
    }
    return false;
}

static bool isUtf8(const std::string& text)
{
    // Empty text is accepted separately because the conversion fails on a length of 0. With
    // MB_ERR_INVALID_CHARS the call returns 0 for a malformed sequence where it would otherwise
    // put in a replacement.
    return text.empty() ||
           MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), (int)text.size(), NULL, 0) > 0;
}

static bool readArguments(const ActionRow& row, const std::vector<ScriptWord>& words, ScriptLine* line,
                          std::string* problem)
{
    if (row.arguments == ARGUMENTS_POINT || row.arguments == ARGUMENTS_NOTCHES)
        if (!readPoint(words[1].text, words[2].text, &line->point, problem))
            return false;
    if (row.arguments == ARGUMENTS_TWO_POINTS)
        return readPoint(words[1].text, words[2].text, &line->point, problem) &&
               readPoint(words[3].text, words[4].text, &line->end, problem);
    if (row.arguments == ARGUMENTS_NOTCHES) {
        long notches = 0;
        if (!readNumber(words[3].text, NOTCH_LIMIT, &notches, problem))
            return false;
        if (notches == 0 || notches < -NOTCH_LIMIT) {
            *problem = "the wheel turns 1 to 100 notches, or -1 to -100";
            return false;
        }
        line->notches = (int)notches;
    }
    if (row.arguments == ARGUMENTS_TEXT || row.arguments == ARGUMENTS_ITEM) {
        line->text = words[1].text;
        if (line->text.empty()) {
            *problem = std::string("\"") + row.word + "\" needs a text that is not empty";
            return false;
        }
    }
    if (row.action == SCRIPT_KEY && !isUtf8(line->text)) {
        *problem = "the text to type is not UTF-8";
        return false;
    }
    if (row.action == SCRIPT_KEY && !readKeyWord(words[1], line, problem))
        return false;
    if (row.action == SCRIPT_SCREENSHOT && !hostWindowsPath(line->text.c_str(), &line->text, problem)) {
        *problem = "the picture's path " + words[1].text + " " + *problem;
        return false;
    }
    if (row.arguments == ARGUMENTS_DURATION) {
        long milliseconds = 0;
        if (!readNumber(words[1].text, LONG_MAX, &milliseconds, problem))
            return false;
        if (milliseconds < 0 || milliseconds > WAIT_LIMIT_MS) {
            *problem = "a wait lasts 0 to 600000 milliseconds";
            return false;
        }
        line->milliseconds = (DWORD)milliseconds;
    }
    if (row.arguments == ARGUMENTS_ITEM && words.size() == 3) {
        line->hasValue = true;
        line->value = words[2].text;
    }
    return true;
}

bool hostParseScriptLine(const char* text, ScriptLine* line, std::string* problem)
{
    *line = ScriptLine{};
    line->action = SCRIPT_NOTHING;
    const char* start = text ? text : "";
    while (hostIsWordBlank(*start))
        start++;
    if (*start == '\0' || *start == '#')
        return true;
    if (*start == '@') {
        line->action = SCRIPT_BROADCAST;
        line->text = start;
        return true;
    }
    std::vector<ScriptWord> words;
    if (!splitWords(start, &words, problem))
        return false;
    const ActionRow* row = readActionWord(words[0].text, &line->modifiers, problem);
    if (row == NULL)
        return false;
    if (!countFits(*row, words.size() - 1)) {
        *problem = std::string("\"") + row->word + "\" is written " + row->form;
        return false;
    }
    line->action = row->action;
    line->button = row->button;
    line->clicks = row->clicks;
    return readArguments(*row, words, line, problem);
}

/* --- files --- */

static bool readLines(const char* path, std::vector<std::string>* lines)
{
    FILE* file = path ? fopen(path, "rb") : NULL;
    if (file == NULL)
        return false;
    std::string line;
    for (int c = fgetc(file);; c = fgetc(file)) {
        if (c != EOF && c != '\n') {
            line += (char)c;
            continue;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (c != EOF || !line.empty())
            lines->push_back(line);
        line.clear();
        if (c == EOF)
            break;
    }
    bool failed = ferror(file) != 0;
    fclose(file);
    /* Notepad begins a file it saves as UTF-8 with a byte order mark. */
    static const char byteOrderMark[] = "\xEF\xBB\xBF";
    if (!lines->empty() && lines->front().compare(0, 3, byteOrderMark) == 0)
        lines->front().erase(0, 3);
    return !failed;
}

ScriptFileResult hostReadScriptFile(const char* path, std::vector<ScriptStep>* steps, int* badLine,
                                    std::string* problem)
{
    std::vector<std::string> lines;
    if (!readLines(path, &lines)) {
        *problem = std::string("cannot read the script ") + (path ? path : "");
        return SCRIPT_FILE_UNREADABLE;
    }
    for (size_t i = 0; i < lines.size(); i++) {
        ScriptLine line;
        std::string reason;
        if (lines[i].find('\0') != std::string::npos) {
            reason = "the line holds a NUL character";
        } else if (hostParseScriptLine(lines[i].c_str(), &line, &reason)) {
            if (line.action != SCRIPT_NOTHING)
                steps->push_back(ScriptStep{(int)i + 1, line});
            continue;
        }
        *badLine = (int)i + 1;
        *problem = reason;
        return SCRIPT_FILE_BAD_LINE;
    }
    return SCRIPT_FILE_READ;
}

/* --- running --- */

static std::wstring wideText(const std::string& text)
{
    // The first call measures, the second converts. The length is passed explicitly, so no
    // terminating NUL gets into the result, and empty text gives an empty string.
    int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), (int)text.size(), NULL, 0);
    std::wstring wide(length > 0 ? length : 0, L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), (int)text.size(), &wide[0], length);
    return wide;
}

/* What a path could have named at the level where it went astray: the
 * titles a choice can take, a submenu's with a ">" after it. */
static std::string itemTitles(const Menu& menu)
{
    std::string titles;
    for (const std::unique_ptr<MenuItem>& item : menu.items) {
        if (item->kind == MENU_ITEM_NOP)
            continue;
        titles += (titles.empty() ? "\"" : ", \"") + item->title + (item->kind == MENU_ITEM_SUBMENU ? ">" : "") + "\"";
    }
    return titles.empty() ? "none" : titles;
}

// Explains a failed lookup by walking the path again to the level where it stopped. A menu must
// have been shown, as its title is read without a check; chooseItem tests that first.
static std::string missingItemProblem(const std::string& path)
{
    std::string problem = "the menu shown last (\"" + hostLastShownMenu()->title + "\") has no item \"" + path + "\"";
    MenuPathWalk walk = hostWalkMenuPath(path.c_str());
    // No level means the path went on below something that has no menu; an empty levelPath further
    // down means it failed in the top menu itself.
    if (walk.level == NULL)
        return problem + ": \"" + walk.levelPath + "\" holds no menu";
    if (walk.levelPath.empty())
        return problem + "; its items: " + itemTitles(*walk.level);
    return problem + "; the items of \"" + walk.levelPath + "\": " + itemTitles(*walk.level);
}

static bool chooseItem(const ScriptLine& line, std::string* problem)
{
    if (hostLastShownMenu() == NULL) {
        *problem = "no menu is shown";
        return false;
    }
    const MenuItem* item = hostFindMenuItem(line.text.c_str());
    if (item == NULL) {
        *problem = missingItemProblem(line.text);
        return false;
    }
    // Only integer and text items take a value. The test comes before the choice, so a line with a
    // misplaced value has no effect on the menu.
    bool takesValue = item->kind == MENU_ITEM_INTEGER || item->kind == MENU_ITEM_TEXT;
    if (line.hasValue && !takesValue) {
        *problem = "the item \"" + line.text + "\" takes no value";
        return false;
    }
    // NULL stands for no value given, which differs from an empty one.
    if (!hostChooseMenuItem(line.text.c_str(), line.hasValue ? line.value.c_str() : NULL)) {
        *problem = "the item \"" + line.text + "\" cannot be chosen (a submenu or an inert line)";
        return false;
    }
    return true;
}

/* The plugin says on the status bar what it selected; a name it does not
 * know selects nothing, and the line fails with what it said. */
static bool selectElement(const std::string& name, std::string* problem)
{
    size_t said = hostStatusTexts().size();
    hostBroadcast(("@Vantiglaze Select " + name).c_str());
    const std::vector<std::string>& texts = hostStatusTexts();
    for (size_t i = said; i < texts.size(); i++)
        if (texts[i].find("Unknown element") != std::string::npos) {
            *problem = "no element \"" + name + "\": " + texts[i];
            return false;
        }
    return true;
}

static bool saveScreenshot(HWND window, const std::string& path, std::string* problem)
{
    if (window == NULL || !IsWindow(window)) {
        *problem = "there is no window to take a picture of";
        return false;
    }
    std::string why;
    if (!hostPathServes(path, HOST_PATH_NEW_FILE, &why)) {
        *problem = "cannot save the screenshot " + path + ": " + why;
        return false;
    }
    if (!hostSaveShellPicture(window, path.c_str())) {
        *problem = "cannot save the screenshot " + path;
        return false;
    }
    return true;
}

static bool carryOut(HWND window, const ScriptLine& line, std::string* problem)
{
    switch (line.action) {
    case SCRIPT_NOTHING: return true;
    case SCRIPT_BROADCAST: return hostBroadcast(line.text.c_str()), true;
    case SCRIPT_CLICK: return hostReplayClick(window, line.point, line.button, line.clicks, line.modifiers, problem);
    case SCRIPT_DRAG: return hostReplayDrag(window, line.point, line.end, line.modifiers, problem);
    case SCRIPT_WHEEL: return hostReplayWheel(window, line.point, line.notches, line.modifiers, problem);
    case SCRIPT_KEY: return hostReplayTyping(window, wideText(line.text), problem);
    case SCRIPT_CHORD: return hostReplayChord(window, line.modifiers, line.virtualKey, problem);
    case SCRIPT_WAIT: return hostReplayPause(line.milliseconds, problem);
    case SCRIPT_CHOOSE: return chooseItem(line, problem);
    case SCRIPT_SELECT: return selectElement(line.text, problem);
    case SCRIPT_SCREENSHOT: return saveScreenshot(window, line.text, problem);
    }
    *problem = "unknown action";
    return false;
}

bool hostRunScriptLine(HWND window, const ScriptLine& line, std::string* problem)
{
    bool done = carryOut(window, line, problem);
    // Messages are pumped after a failed action too, so what it set off is handled before the
    // caller goes on.
    hostPumpMessages();
    return done;
}

bool hostRunScriptText(HWND window, const char* text, std::string* problem)
{
    ScriptLine line;
    // A line that does not parse is never run. A blank line or a comment does run, as
    // SCRIPT_NOTHING: it succeeds and only pumps messages.
    return hostParseScriptLine(text, &line, problem) && hostRunScriptLine(window, line, problem);
}
