/* The style files of a folder. Start reading at hostListStyleFiles, then
 * hostSortStyleFiles. */
#include "host_style_files.h"

#include <windows.h>

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "host_config.h"
#include "host_strings.h"

/* ------------------------------------------------------------ listing */

static bool lessIgnoringCase(const StyleFile& one, const StyleFile& other)
{
    const std::string &a = one.name, &b = other.name;
    for (size_t i = 0; i < a.size() && i < b.size(); i++) {
        char x = hostLowerAscii(a[i]), y = hostLowerAscii(b[i]);
        if (x != y)
            return (unsigned char)x < (unsigned char)y;
    }
    return a.size() < b.size();
}

/* Every file under folder (which ends in a backslash), names prefixed by
 * prefix. Links to folders are not followed, so no loop can form. */
static void listFiles(const std::string& folder, const std::string& prefix, std::vector<StyleFile>* files)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                listFiles(folder + name + "\\", prefix + name + "\\", files);
            continue;
        }
        files->push_back(StyleFile{folder + name, prefix + name});
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

bool hostListStyleFiles(const char* given, std::vector<StyleFile>* files, std::string* shownAs, bool* folder)
{
    char full[MAX_PATH];
    DWORD length = given ? GetFullPathNameA(given, sizeof full, full, NULL) : 0;
    if (length == 0 || length >= sizeof full)
        return false;
    DWORD attributes = GetFileAttributesA(full);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    std::string path = full;
    *folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (!*folder) {
        size_t slash = path.find_last_of("\\/");
        files->push_back(StyleFile{path, path.substr(slash == std::string::npos ? 0 : slash + 1)});
        *shownAs = path;
        return true;
    }
    if (path.back() != '\\' && path.back() != '/')
        path += '\\';
    listFiles(path, "", files);
    std::sort(files->begin(), files->end(), lessIgnoringCase);
    *shownAs = path;
    return true;
}

/* ------------------------------------------------------------ sorting */

/* Why files are skipped, in the order their counts are printed; the
 * caller's reason for a file without a key of its sections last. */
static const char* const skipReasons[] = {
    "cannot be read", "larger than 64 MiB", "empty", "not a text file",
};
enum { SKIP_REASON_COUNT = sizeof skipReasons / sizeof skipReasons[0] + 1 };

static const char* skipReason(size_t index, const StyleFileTest& test)
{
    return index < SKIP_REASON_COUNT - 1 ? skipReasons[index] : test.noKeysReason;
}

/* The host's reader decides, as it would for a read of the style: a file
 * that is a style stays parsed for what comes next; any other file is
 * dropped again. */
const char* hostWhyNoStyle(const std::string& path, const StyleFileTest& test)
{
    bool reaches = false;
    ConfigFileSurvey survey = {};
    for (size_t i = 0; i < test.sectionCount && !reaches; i++) {
        survey = hostSurveyConfigFile(path.c_str(), test.sections[i]);
        reaches = survey.reachesSection;
    }
    const char* reason = NULL;
    if (survey.state == CONFIG_FILE_TOO_LARGE)
        reason = skipReasons[1];
    else if (survey.state != CONFIG_FILE_READ)
        reason = skipReasons[0];
    else if (survey.empty)
        reason = skipReasons[2];
    else if (survey.holdsNul)
        reason = skipReasons[3];
    else if (!reaches)
        reason = test.noKeysReason;
    if (reason)
        hostForgetConfigFile(path.c_str());
    return reason;
}

static size_t reasonIndex(const char* reason, const StyleFileTest& test)
{
    for (size_t i = 0; i < SKIP_REASON_COUNT; i++)
        if (strcmp(skipReason(i, test), reason) == 0)
            return i;
    return SKIP_REASON_COUNT - 1;
}

SortedStyleFiles hostSortStyleFiles(const std::vector<StyleFile>& files, const StyleFileTest& test, bool verbose)
{
    SortedStyleFiles sorted = {{}, 0, 0};
    int counts[SKIP_REASON_COUNT] = {};
    for (const StyleFile& file : files) {
        const char* reason = hostWhyNoStyle(file.path, test);
        if (reason == NULL) {
            sorted.styles.push_back(file);
            continue;
        }
        if (verbose)
            hostPrintLine("skipped %s: %s", file.name.c_str(), reason);
        counts[reasonIndex(reason, test)]++;
        sorted.skipped++;
    }
    for (size_t i = 0; i < SKIP_REASON_COUNT; i++)
        if (counts[i] > 0)
            hostPrintLine("skipped %d %s: %s", counts[i], counts[i] == 1 ? "file" : "files", skipReason(i, test));
    sorted.unreadable = counts[0] + counts[1];
    return sorted;
}

void hostPrintLine(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vprintf(format, arguments);
    va_end(arguments);
    putchar('\n');
    fflush(stdout);
}
