/* The host's configuration files.
 *
 * Start reading at findValue and rewriteKeyLine. A style load makes a few
 * hundred reads of one file, so each file is parsed once into a cache. Its
 * bytes are read again when its last-write time or size on disk changes,
 * while it was written too recently for its time to be trusted (see
 * stampSettled), and after the host's reconfigure; they are parsed again
 * only when they differ. Every read costs one attribute query. A read takes the line of exactly its
 * key, else the best of the wildcard lines that match it (resolveKeyLine;
 * the rules are in host_config.h); the wildcard lines are indexed by their
 * last component, so a read looks only at the few that can match. A writer
 * rebuilds the file's bytes with the line of exactly its key replaced or one
 * appended, writes them whole, and keeps the cache in step. */
#include "host_config.h"

#include "host_color.h"
#include "host_log.h"
#include "host_strings.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum {
    CONFIG_TEXT_SIZE = 4096, /* values and paths, terminator included */
    MAX_KEY_COMPONENTS = 64 /* longer keys are matched by their exact text only */
};

struct KeyLine {
    size_t lineStart;   /* first byte of the line */
    size_t contentEnd;  /* where the line end (CR LF, LF) or the file's end begins */
    size_t keyStart;    /* the key's name, from its first byte that is no blank to the last before its colon */
    size_t keyLength;
    size_t valueStart;  /* the value, blanks around it excluded */
    size_t valueLength;
};

/* One component of a wildcard line's key with the binding before it. */
struct KeyStep {
    std::string name; /* lower case */
    bool any;         /* "?": any one component */
    bool loose;       /* after "*": any number of components may come first */
};

struct WildcardLine {
    size_t line;                /* index in ConfigFile::lines */
    std::vector<KeyStep> steps; /* at least one, at most MAX_KEY_COMPONENTS */
};

struct DiskStamp {
    FILETIME lastWrite;
    DWORD sizeHigh, sizeLow;
};

struct ConfigFile {
    std::string pathKey;  /* lower case, '/' as '\\': one entry per file */
    bool present;         /* the file was there and read when last checked */
    bool stampKnown;      /* stamp holds what content was read with */
    DiskStamp stamp;
    FILETIME readAt;      /* when content was taken from the disk (or written) */
    std::string content;  /* the file's bytes, as on disk */
    std::string lowerContent; /* the same in lower case, where the keys are compared */
    std::vector<KeyLine> lines;
    /* The first line of each key: an open-addressing table of indexes into
     * lines, each one more than the index (0 is a free slot), at least twice
     * as many slots as key lines. The keys are compared where they stand in
     * lowerContent, so a parse allocates the table once: a node for each key
     * was most of what a large style's parse cost. */
    std::vector<uint32_t> firstLineOfKey;
    std::vector<WildcardLine> wildcards; /* the lines whose keys hold "*" or "?", in file order */
    std::unordered_map<std::string, std::vector<size_t>> wildcardsByLastName; /* -> indexes in wildcards */
    std::vector<size_t> wildcardsEndingInAny; /* those whose last component is "?" */
};

/* Every file read or written so far, each held where it was made: the
 * views of its keys point into its own lowerContent. */
static std::vector<std::unique_ptr<ConfigFile>> cachedFiles;
static char readStringResult[CONFIG_TEXT_SIZE]; /* ReadString's text, valid until the next call */
static char foundPath[CONFIG_TEXT_SIZE];        /* ConfigFileExists' answer */
static char configFolder[CONFIG_TEXT_SIZE];     /* "" = the executable's folder */

/* ---------------------------------------------------------------- texts */

static std::string lowerKeyOf(const char* text, size_t length)
{
    while (length > 0 && hostIsLineBlank(*text)) {
        text++;
        length--;
    }
    while (length > 0 && hostIsLineBlank(text[length - 1]))
        length--;
    std::string key(text, length);
    for (char& c : key)
        c = hostLowerAscii(c);
    return key;
}

/* The cache's name of a path: case and slash direction do not matter. */
static bool pathKeyOf(const char* path, std::string* pathKey)
{
    if (path == NULL || path[0] == '\0' || strlen(path) >= CONFIG_TEXT_SIZE)
        return false;
    pathKey->assign(path);
    for (char& c : *pathKey)
        c = (c == '/') ? '\\' : hostLowerAscii(c);
    return true;
}

/* ---------------------------------------------------------------- keys */

/* A lower-case key without its colon and the blanks before it; false when
 * the key does not end in a colon. */
static bool keyNameOf(const std::string& key, std::string* name)
{
    if (key.empty() || key.back() != ':')
        return false;
    size_t end = key.size() - 1;
    while (end > 0 && hostIsLineBlank(key[end - 1]))
        end--;
    name->assign(key, 0, end);
    return true;
}

static bool holdsWildcard(std::string_view name)
{
    return name.find_first_of("*?") != std::string::npos;
}

/* A wildcard line's key as steps: runs of "." and "*" bind (loose when a "*"
 * is among them, as the X resource manager reads "a.*b"), the text between
 * them are components, "?" alone is any one component. False for a key that
 * ends in a binding or has more components than MAX_KEY_COMPONENTS. */
static bool splitWildcardKey(const std::string& name, std::vector<KeyStep>* steps)
{
    steps->clear();
    size_t at = 0;
    while (at < name.size()) {
        bool loose = false;
        for (; at < name.size() && (name[at] == '.' || name[at] == '*'); at++)
            if (name[at] == '*')
                loose = true;
        size_t end = name.find_first_of(".*", at);
        if (end == std::string::npos)
            end = name.size();
        if (end == at || steps->size() == MAX_KEY_COMPONENTS)
            return false;
        KeyStep step = {name.substr(at, end - at), false, loose};
        step.any = step.name == "?";
        steps->push_back(step);
        at = end;
    }
    return !steps->empty();
}

/* The components of a key asked for; false when it is no plain dotted name
 * (a wildcard, an empty component, too many components): such a key names
 * only the line with its own text. */
static bool splitQueryKey(const std::string& name, std::vector<std::string>* components)
{
    components->clear();
    if (holdsWildcard(name))
        return false;
    size_t at = 0;
    for (;;) {
        size_t end = name.find('.', at);
        if (end == std::string::npos)
            end = name.size();
        if (end == at || components->size() == MAX_KEY_COMPONENTS)
            return false;
        components->push_back(name.substr(at, end - at));
        if (end == name.size())
            return true;
        at = end + 1;
    }
}

/* How a line meets one component of the key asked for, weakest first: the
 * order of the X resource manager's precedence at one level. */
enum LevelMatch {
    LEVEL_SKIPPED = 0,    /* passed over by a "*" */
    LEVEL_ANY_LOOSE = 1,  /* "?" after "*" */
    LEVEL_ANY_TIGHT = 2,  /* "?" after "." or first */
    LEVEL_NAME_LOOSE = 3, /* the component's name after "*" */
    LEVEL_NAME_TIGHT = 4  /* the component's name after "." or first */
};

static bool stepMeets(const KeyStep& step, const std::string& component)
{
    return step.any || step.name == component;
}

static unsigned char levelOf(const KeyStep& step)
{
    if (step.any)
        return step.loose ? LEVEL_ANY_LOOSE : LEVEL_ANY_TIGHT;
    return step.loose ? LEVEL_NAME_LOOSE : LEVEL_NAME_TIGHT;
}

/* Whether the steps match the components, and if so, in levels (one per
 * component) the best way they do: where a "*" could either skip a
 * component or let a step meet it, meeting it is better, and the levels are
 * compared from the left, so taking the better choice at every level while a
 * match stays possible gives the best match. */
static bool matchLevels(const std::vector<KeyStep>& steps, const std::vector<std::string>& components,
                        unsigned char* levels)
{
    size_t count = components.size(), stepCount = steps.size();
    if (stepCount > count)
        return false;
    /* finishes[i * (stepCount + 1) + j]: components from i on are matched by steps from j on */
    bool finishes[(MAX_KEY_COMPONENTS + 1) * (MAX_KEY_COMPONENTS + 1)];
    const size_t width = stepCount + 1;
    for (size_t i = count + 1; i-- > 0;)
        for (size_t j = stepCount + 1; j-- > 0;) {
            bool done;
            if (i == count || j == stepCount)
                done = i == count && j == stepCount;
            else
                done = (stepMeets(steps[j], components[i]) && finishes[(i + 1) * width + j + 1]) ||
                       (steps[j].loose && finishes[(i + 1) * width + j]);
            finishes[i * width + j] = done;
        }
    if (!finishes[0])
        return false;
    for (size_t i = 0, j = 0; i < count; i++) {
        if (j < stepCount && stepMeets(steps[j], components[i]) && finishes[(i + 1) * width + j + 1]) {
            levels[i] = levelOf(steps[j]);
            j++;
        } else {
            levels[i] = LEVEL_SKIPPED; /* a match goes on from here, so steps[j] is loose and skips */
        }
    }
    return true;
}

/* ------------------------------------------------------------- parsing */

/* A key line's key as it stands in lowerContent: its name, without the
 * colon and the blanks before it ("key : value" is the line of "key:"). */
static std::string_view keyOfLine(const ConfigFile& file, const KeyLine& line)
{
    return std::string_view(file.lowerContent.data() + line.keyStart, line.keyLength);
}

static void clearParsedLines(ConfigFile& file)
{
    file.lines.clear();
    file.firstLineOfKey.clear();
    file.lowerContent.clear();
    file.wildcards.clear();
    file.wildcardsByLastName.clear();
    file.wildcardsEndingInAny.clear();
}

/* Files the line under its key's last component, or with the lines that end
 * in "?", so that a read looks only at the wildcard lines that can match. */
static void indexWildcardLine(ConfigFile& file, std::string_view key, size_t line)
{
    std::string name;
    WildcardLine wildcard = {line, {}};
    name.assign(key);
    if (!holdsWildcard(key) || !splitWildcardKey(name, &wildcard.steps))
        return; /* a key with its exact text only */
    const KeyStep& last = wildcard.steps.back();
    size_t index = file.wildcards.size();
    if (last.any)
        file.wildcardsEndingInAny.push_back(index);
    else
        file.wildcardsByLastName[last.name].push_back(index);
    file.wildcards.push_back(std::move(wildcard));
}

/* One line [start, contentEnd): a key line when, blanks aside, it does not
 * open with a comment mark and holds a colon. The key runs to the first
 * colon, colon included, so values may hold colons ("rgb:ff/00/00"). */
static void parseLine(ConfigFile& file, size_t start, size_t contentEnd)
{
    const std::string& text = file.content;
    size_t keyStart = start;
    while (keyStart < contentEnd && hostIsLineBlank(text[keyStart]))
        keyStart++;
    if (keyStart == contentEnd || text[keyStart] == '!' || text[keyStart] == '#')
        return;
    /* Within the line: a search on to the next colon of the file would
     * make every line without one cost the rest of the file. */
    const char* found = (const char*)memchr(text.data() + keyStart, ':', contentEnd - keyStart);
    if (found == NULL)
        return;
    size_t colon = (size_t)(found - text.data());
    size_t nameEnd = colon;
    while (nameEnd > keyStart && hostIsLineBlank(text[nameEnd - 1]))
        nameEnd--;
    size_t valueStart = colon + 1;
    while (valueStart < contentEnd && hostIsLineBlank(text[valueStart]))
        valueStart++;
    size_t valueEnd = contentEnd;
    while (valueEnd > valueStart && hostIsLineBlank(text[valueEnd - 1]))
        valueEnd--;
    KeyLine line = {start, contentEnd, keyStart, nameEnd - keyStart, valueStart, valueEnd - valueStart};
    file.lines.push_back(line);
    indexWildcardLine(file, keyOfLine(file, line), file.lines.size() - 1);
}

/* FNV-1a: the keys of a style differ in their last bytes as often as in
 * their first. */
static uint32_t keyHash(std::string_view key)
{
    uint32_t hash = 2166136261u;
    for (char c : key)
        hash = (hash ^ (unsigned char)c) * 16777619u;
    return hash;
}

/* The slot of the key: the one that holds its first line, or the free one
 * where that would go. */
static size_t slotOfKey(const ConfigFile& file, std::string_view key)
{
    size_t mask = file.firstLineOfKey.size() - 1;
    for (size_t slot = keyHash(key) & mask;; slot = (slot + 1) & mask) {
        uint32_t entry = file.firstLineOfKey[slot];
        if (entry == 0 || keyOfLine(file, file.lines[entry - 1]) == key)
            return slot;
    }
}

/* A line whose key came before keeps the slot: the first occurrence wins. */
static void indexKeyLines(ConfigFile& file)
{
    size_t slots = 16;
    while (slots < 2 * file.lines.size())
        slots *= 2;
    file.firstLineOfKey.assign(slots, 0);
    for (size_t i = 0; i < file.lines.size(); i++) {
        size_t slot = slotOfKey(file, keyOfLine(file, file.lines[i]));
        if (file.firstLineOfKey[slot] == 0)
            file.firstLineOfKey[slot] = (uint32_t)(i + 1);
    }
}

static const char utf8ByteOrderMark[] = "\xEF\xBB\xBF";

static void parseContent(ConfigFile& file)
{
    clearParsedLines(file);
    const std::string& text = file.content;
    file.lines.reserve((size_t)std::count(text.begin(), text.end(), '\n') + 1);
    file.lowerContent.resize(text.size());
    std::transform(text.begin(), text.end(), file.lowerContent.begin(), hostLowerAscii);
    /* Editors may put a byte order mark first; it belongs to no key, and a
     * rewrite of the first line keeps it where it is. */
    size_t start = text.compare(0, 3, utf8ByteOrderMark) == 0 ? 3 : 0;
    while (start < text.size()) {
        size_t newline = text.find('\n', start);
        size_t end = (newline == std::string::npos) ? text.size() : newline;
        size_t contentEnd = end;
        if (contentEnd > start && text[contentEnd - 1] == '\r')
            contentEnd--;
        parseLine(file, start, contentEnd);
        start = (newline == std::string::npos) ? text.size() : newline + 1;
    }
    indexKeyLines(file);
}

/* ----------------------------------------------------------- disk I/O */

/* False when there is no regular file at the path. */
static bool readDiskStamp(const char* path, DiskStamp* stamp)
{
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &attributes))
        return false;
    if (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return false;
    stamp->lastWrite = attributes.ftLastWriteTime;
    stamp->sizeHigh = attributes.nFileSizeHigh;
    stamp->sizeLow = attributes.nFileSizeLow;
    return true;
}

static bool sameStamp(const DiskStamp& one, const DiskStamp& other)
{
    return one.sizeHigh == other.sizeHigh && one.sizeLow == other.sizeLow &&
           CompareFileTime(&one.lastWrite, &other.lastWrite) == 0;
}

static ULONGLONG ticksOf(const FILETIME& time)
{
    return ((ULONGLONG)time.dwHighDateTime << 32) | time.dwLowDateTime;
}

/* A file time is taken from a clock that ticks coarsely (every few
 * milliseconds on ext4 and NTFS, every one or two seconds on older file
 * systems), so a file rewritten with the same size within one tick of its
 * last write keeps its stamp. Once the content was taken a tick after the
 * last write, any later write gives the file a later time; until then every
 * read looks at the bytes. A time with a fraction of a second comes from a
 * file system that keeps fine times, whose clock ticks at least every 16 ms
 * (Windows' default timer; Linux' is 1 to 10 ms), so 100 ms is a tick with
 * room to spare; a time of whole seconds may tick by two. */
static bool stampSettled(const ConfigFile& file)
{
    const ULONGLONG ticksPerSecond = 10000000ULL; /* file times count 100 ns */
    ULONGLONG lastWrite = ticksOf(file.stamp.lastWrite);
    ULONGLONG settleTicks = lastWrite % ticksPerSecond != 0 ? ticksPerSecond / 10 : 2 * ticksPerSecond;
    return ticksOf(file.readAt) > lastWrite + settleTicks;
}

static bool readWholeFile(const char* path, std::string* content)
{
    HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size;
    bool ok = GetFileSizeEx(handle, &size) && size.QuadPart <= HOST_MAX_CONFIG_FILE_BYTES;
    if (ok) {
        content->resize((size_t)size.QuadPart);
        size_t done = 0;
        while (ok && done < content->size()) {
            DWORD got = 0;
            ok = ReadFile(handle, &(*content)[done], (DWORD)(content->size() - done), &got, NULL) && got > 0;
            done += got;
        }
    }
    CloseHandle(handle);
    return ok;
}

/* Windows opens no read-only file for writing; Wine run as root does, and
 * would rewrite a style its author marked read-only. The shell's writes
 * fail there as they fail on Windows. */
static bool writeWholeFile(const char* path, const std::string& content)
{
    DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    HANDLE handle = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, NULL, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, NULL);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < content.size()) {
        DWORD wrote = 0;
        ok = WriteFile(handle, content.data() + done, (DWORD)(content.size() - done), &wrote, NULL) &&
             wrote > 0;
        done += wrote;
    }
    ok = ok && SetEndOfFile(handle);
    CloseHandle(handle);
    return ok;
}

/* -------------------------------------------------------------- cache */

static ConfigFile* cacheEntryOf(const std::string& pathKey)
{
    for (const std::unique_ptr<ConfigFile>& file : cachedFiles)
        if (file->pathKey == pathKey)
            return file.get();
    cachedFiles.push_back(std::make_unique<ConfigFile>());
    ConfigFile& file = *cachedFiles.back();
    file.pathKey = pathKey;
    file.present = false;
    file.stampKnown = false;
    return &file;
}

static void forgetContent(ConfigFile& file)
{
    file.present = false;
    file.content.clear();
    clearParsedLines(file);
}

/* The file's parsed state as it is on disk now: parsed again only when the
 * disk stamp differs from the one it was read with. A file that is missing
 * stays missing at the cost of one attribute query. */
static ConfigFile* currentFile(const char* path)
{
    std::string pathKey;
    if (!pathKeyOf(path, &pathKey))
        return NULL;
    ConfigFile* file = cacheEntryOf(pathKey);
    DiskStamp stamp;
    if (!readDiskStamp(path, &stamp)) {
        forgetContent(*file);
        file->stampKnown = false;
        return file;
    }
    if (file->stampKnown && sameStamp(stamp, file->stamp) && stampSettled(*file))
        return file;
    std::string content;
    FILETIME readAt;
    GetSystemTimeAsFileTime(&readAt);
    if (!readWholeFile(path, &content)) {
        forgetContent(*file); /* unreadable now (locked?): tried again at the next call */
        file->stampKnown = false;
        return file;
    }
    bool unchanged = file->present && content == file->content;
    file->stamp = stamp;
    file->readAt = readAt;
    file->stampKnown = true;
    if (!unchanged) {
        file->content.swap(content);
        file->present = true;
        parseContent(*file);
    }
    return file;
}

/* The first line whose key is exactly this one (with its colon), letter
 * case and the blanks around it aside: the line a writer replaces. */
static const KeyLine* findExactLine(const ConfigFile& file, const std::string& key)
{
    std::string name;
    if (file.firstLineOfKey.empty() || !keyNameOf(key, &name))
        return NULL;
    uint32_t entry = file.firstLineOfKey[slotOfKey(file, name)];
    return entry ? &file.lines[entry - 1] : NULL;
}

/* Whether the candidate's levels beat the best so far; at equal levels the
 * earlier line stays. */
static bool beats(const unsigned char* levels, size_t line, const unsigned char* bestLevels, size_t bestLine,
                  size_t count)
{
    int order = memcmp(levels, bestLevels, count);
    return order > 0 || (order == 0 && line < bestLine);
}

/* The line a read takes: the line of exactly the key, else the wildcard line
 * that matches it best; NULL when none does. */
static const KeyLine* resolveKeyLine(const ConfigFile& file, const char* key)
{
    if (key == NULL)
        return NULL;
    std::string exactKey = lowerKeyOf(key, strlen(key));
    const KeyLine* exact = findExactLine(file, exactKey);
    std::string name;
    std::vector<std::string> components;
    if (exact != NULL || file.wildcards.empty() || !keyNameOf(exactKey, &name) ||
        !splitQueryKey(name, &components))
        return exact;
    const std::vector<size_t>* groups[2] = {&file.wildcardsEndingInAny, NULL};
    auto named = file.wildcardsByLastName.find(components.back());
    if (named != file.wildcardsByLastName.end())
        groups[1] = &named->second;
    unsigned char levels[MAX_KEY_COMPONENTS], bestLevels[MAX_KEY_COMPONENTS];
    const WildcardLine* best = NULL;
    for (const std::vector<size_t>* group : groups)
        for (size_t i = 0; group != NULL && i < group->size(); i++) {
            const WildcardLine& candidate = file.wildcards[(*group)[i]];
            if (!matchLevels(candidate.steps, components, levels))
                continue;
            if (best == NULL || beats(levels, candidate.line, bestLevels, best->line, components.size())) {
                best = &candidate;
                memcpy(bestLevels, levels, components.size());
            }
        }
    return best ? &file.lines[best->line] : NULL;
}

/* Copies the key's value into value (cut to fit); false when the file or
 * the key is missing, leaving value untouched. */
static bool findValue(const char* path, const char* key, char* value, size_t size)
{
    ConfigFile* file = currentFile(path);
    if (file == NULL || !file->present)
        return false;
    const KeyLine* line = resolveKeyLine(*file, key);
    if (line == NULL)
        return false;
    hostCopyBounded(value, size, file->content.data() + line->valueStart, line->valueLength);
    return true;
}

/* ---------------------------------------------------------- rewriting */

static const char* lineEndStyleOf(const std::string& content)
{
    size_t newline = content.find('\n');
    if (newline != std::string::npos && newline > 0 && content[newline - 1] == '\r')
        return "\r\n";
    return "\n";
}

/* The value up to any line break: one key stays one line. */
static std::string keyLineText(const char* key, const char* value)
{
    std::string text(key);
    text += ' ';
    text.append(value, strcspn(value, "\r\n"));
    return text;
}

/* The file's new bytes: the key's first line replaced up to its own line
 * end, or a line appended; every other byte as it was. */
static std::string rewriteKeyLine(const ConfigFile& file, const char* key, const char* value)
{
    const std::string& old = file.content;
    std::string lineText = keyLineText(key, value);
    const KeyLine* line = file.present ? findExactLine(file, lowerKeyOf(key, strlen(key))) : NULL;
    if (line != NULL)
        return old.substr(0, line->lineStart) + lineText + old.substr(line->contentEnd);
    const char* lineEnd = lineEndStyleOf(old);
    std::string result = old;
    if (!result.empty() && result.back() != '\n')
        result += lineEnd;
    return result + lineText + lineEnd;
}

std::string hostContentAfterWrite(const std::string& content, const char* key, const char* value)
{
    ConfigFile file;
    file.present = true;
    file.content = content;
    parseContent(file);
    return rewriteKeyLine(file, hostTextOrEmpty(key), hostTextOrEmpty(value));
}

static void writeKeyValue(const char* path, const char* key, const char* value)
{
    if (key == NULL || key[0] == '\0')
        return;
    ConfigFile* file = currentFile(path);
    if (file == NULL)
        return;
    DiskStamp stamp;
    if (!file->present && readDiskStamp(path, &stamp))
        return; /* there but unreadable: rewriting it from nothing would lose it */
    std::string content = rewriteKeyLine(*file, key, value);
    forgetContent(*file);
    file->stampKnown = false;
    /* Dated before the write: another writer's bytes that land between the
     * write and the stamp are then never taken for ours. */
    FILETIME writtenAt;
    GetSystemTimeAsFileTime(&writtenAt);
    if (!writeWholeFile(path, content) || !readDiskStamp(path, &file->stamp))
        return; /* the next read asks the disk */
    file->readAt = writtenAt;
    file->content.swap(content);
    file->present = true;
    file->stampKnown = true;
    parseContent(*file);
}

/* ------------------------------------------------------------ exports */

const char* ReadString(const char* path, const char* key, const char* defaultText)
{
    if (!findValue(path, key, readStringResult, sizeof readStringResult)) {
        hostCopyText(readStringResult, sizeof readStringResult, defaultText);
    }
    return readStringResult;
}

/* A value that is a decimal int and nothing else (its blanks are gone with
 * the line's). Anything more, or a number past the int range, is no number
 * of the key's: the reader's default stands, rather than a guess at what a
 * damaged line meant. */
static bool parseDecimal(const char* text, int* number)
{
    long long value = 0;
    const char* end = hostReadDecimal(text, &value);
    if (end == NULL || *end != '\0' || value < -2147483647LL - 1 || value > 2147483647LL)
        return false;
    *number = (int)value;
    return true;
}

int ReadInt(const char* path, const char* key, int defaultValue)
{
    char value[CONFIG_TEXT_SIZE];
    int number;
    if (findValue(path, key, value, sizeof value) && parseDecimal(value, &number))
        return number;
    return defaultValue;
}

bool ReadBool(const char* path, const char* key, bool defaultValue)
{
    char value[CONFIG_TEXT_SIZE];
    if (!findValue(path, key, value, sizeof value))
        return defaultValue;
    std::string word = lowerKeyOf(value, strlen(value));
    if (word == "true" || word == "false")
        return word == "true";
    return defaultValue;
}

COLORREF ReadColor(const char* path, const char* key, const char* defaultColorText)
{
    char value[CONFIG_TEXT_SIZE];
    COLORREF color;
    if (findValue(path, key, value, sizeof value) && hostParseColorText(value, &color))
        return color;
    if (hostParseColorText(defaultColorText, &color))
        return color;
    return RGB(0, 0, 0);
}

void WriteString(const char* path, const char* key, const char* value)
{
    hostLog("WriteString %s %s %s", hostTextOrEmpty(path), hostTextOrEmpty(key), hostTextOrEmpty(value));
    writeKeyValue(path, key, hostTextOrEmpty(value));
}

void WriteInt(const char* path, const char* key, int value)
{
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    hostLog("WriteInt %s %s %s", hostTextOrEmpty(path), hostTextOrEmpty(key), text);
    writeKeyValue(path, key, text);
}

void WriteBool(const char* path, const char* key, bool value)
{
    const char* text = value ? "true" : "false";
    hostLog("WriteBool %s %s %s", hostTextOrEmpty(path), hostTextOrEmpty(key), text);
    writeKeyValue(path, key, text);
}

/* ------------------------------------------------------ finding files */

static bool isRegularFile(const char* path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

/* folder joined with name into foundPath; false when it does not fit. */
static bool joinPath(const char* folder, const char* name)
{
    size_t folderLength = strlen(folder);
    bool needsSeparator = folderLength > 0 && folder[folderLength - 1] != '\\' &&
                          folder[folderLength - 1] != '/';
    int written = snprintf(foundPath, sizeof foundPath, "%s%s%s", folder, needsSeparator ? "\\" : "",
                           name);
    return written >= 0 && (size_t)written < sizeof foundPath;
}

static const char* hostConfigFolder(void)
{
    static char executableFolder[CONFIG_TEXT_SIZE];
    if (configFolder[0])
        return configFolder;
    DWORD length = GetModuleFileNameA(NULL, executableFolder, sizeof executableFolder);
    if (length == 0 || length >= sizeof executableFolder)
        length = 0;
    while (length > 0 && executableFolder[length - 1] != '\\' && executableFolder[length - 1] != '/')
        length--;
    executableFolder[length] = '\0';
    return executableFolder;
}

static bool foundIn(const char* folder, const char* name)
{
    return folder[0] && joinPath(folder, name) && isRegularFile(foundPath);
}

const char* ConfigFileExists(const char* fileName, const char* folder)
{
    if (fileName && fileName[0] &&
        (foundIn(hostTextOrEmpty(folder), fileName) || foundIn(hostConfigFolder(), fileName)))
        return foundPath;
    foundPath[0] = '\0';
    return foundPath;
}

void hostSetConfigFolder(const char* folder)
{
    hostCopyText(configFolder, sizeof configFolder, folder);
}

void hostForgetConfigCache(void)
{
    cachedFiles.clear();
}

void hostForgetConfigFile(const char* path)
{
    std::string pathKey;
    if (!pathKeyOf(path, &pathKey))
        return;
    for (size_t i = 0; i < cachedFiles.size(); i++)
        if (cachedFiles[i]->pathKey == pathKey) {
            cachedFiles.erase(cachedFiles.begin() + i);
            return;
        }
}

void hostRereadConfigFiles(void)
{
    for (const std::unique_ptr<ConfigFile>& file : cachedFiles)
        file->stampKnown = false;
}


/* A resource key is components and wildcards alone: a note such as
 * "* make sure of this: ..." or a menu entry's "?package(x):" only has the
 * wildcard's first character. */
static bool isResourceKey(std::string_view key)
{
    while (!key.empty() && hostIsLineBlank(key.back()))
        key.remove_suffix(1);
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '*' || c == '?' || c == '_' ||
              c == '-'))
            return false;
    return true;
}

static bool keyReachesSection(std::string_view key, const std::string& section)
{
    if (!key.empty() && (key[0] == '*' || key[0] == '?'))
        return isResourceKey(key);
    return key.size() > section.size() && key.compare(0, section.size(), section) == 0 &&
           (key[section.size()] == '.' || key[section.size()] == '*');
}

ConfigFileSurvey hostSurveyConfigFile(const char* path, const char* section)
{
    ConfigFileSurvey survey = {CONFIG_FILE_MISSING, false, false, false};
    DiskStamp stamp;
    if (path == NULL || !readDiskStamp(path, &stamp))
        return survey;
    if (stamp.sizeHigh != 0 || stamp.sizeLow > HOST_MAX_CONFIG_FILE_BYTES) {
        survey.state = CONFIG_FILE_TOO_LARGE;
        return survey;
    }
    ConfigFile* file = currentFile(path);
    if (file == NULL || !file->present) {
        survey.state = CONFIG_FILE_UNREADABLE;
        return survey;
    }
    survey.state = CONFIG_FILE_READ;
    survey.empty = file->content.empty();
    survey.holdsNul = file->content.find('\0') != std::string::npos;
    std::string lowerSection = lowerKeyOf(hostTextOrEmpty(section), strlen(hostTextOrEmpty(section)));
    for (const KeyLine& line : file->lines)
        if (keyReachesSection(keyOfLine(*file, line), lowerSection)) {
            survey.reachesSection = true;
            break;
        }
    return survey;
}

