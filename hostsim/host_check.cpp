/* The check of styles. Start reading at hostCheckStyles: list the files,
 * keep the styles, check each with the plugin's check, print its findings
 * in line order, and end with the count. Each file is dropped from the
 * reader's cache once checked, so that a folder of many styles costs the
 * memory of one. */
#include "host_check.h"

#include <stdio.h>

#include <algorithm>
#include <vector>

#include "host_config.h"
#include "host_style_files.h"

static const StyleFileTest checkedStyles = {checkedSections, CHECKED_SECTION_COUNT, "no style key"};

struct Finding {
    int line;
    std::string text;
};

static void takeFinding(void* context, int line, const char* text)
{
    ((std::vector<Finding>*)context)->push_back(Finding{line, text});
}

static bool byLine(const Finding& one, const Finding& other)
{
    return one.line < other.line;
}

/* Below a folder, the file's path under it as the folder was given: with
 * its separator, "/" for a Unix path, "\" for a Windows one. */
static std::string shownName(const std::string& given, const std::string& below)
{
    char separator = given.find('/') != std::string::npos || given.find('\\') == std::string::npos ? '/' : '\\';
    std::string name = given;
    if (!name.empty() && name.back() != '/' && name.back() != '\\')
        name += separator;
    for (char c : below)
        name += c == '\\' ? separator : c;
    return name;
}

/* False when the file could not be read after all. */
static bool checkOne(const StyleFile& file, const std::string& shown, CheckScope scope, int* findings)
{
    std::vector<Finding> found;
    FindingSink sink = {takeFinding, &found};
    StyleCheck check;
    checkStyleFile(file.path.c_str(), &check, GLYPH_SIZE_DEFAULT, &sink, scope);
    hostForgetConfigFile(file.path.c_str());
    if (!check.readable) {
        fprintf(stderr, "Blackbox.exe: %s cannot be read\n", shown.c_str());
        return false;
    }
    std::stable_sort(found.begin(), found.end(), byLine);
    for (const Finding& finding : found)
        if (finding.line > 0)
            printf("%s:%d: %s\n", shown.c_str(), finding.line, finding.text.c_str());
        else
            printf("%s: %s\n", shown.c_str(), finding.text.c_str());
    fflush(stdout);
    *findings = (int)found.size();
    return true;
}

static HostCheckResult refused(CheckScope scope, const std::string& given, const char* why)
{
    fprintf(stderr, "Blackbox.exe: %s %s: %s\n", scope == CHECK_ALL ? "--check-all" : "--check", given.c_str(), why);
    return HOST_CHECK_UNREADABLE;
}

HostCheckResult hostCheckStyles(const std::string& path, const std::string& given, CheckScope scope, bool verbose)
{
    std::vector<StyleFile> files;
    std::string shownAs;
    bool folder = false;
    if (!hostListStyleFiles(path.c_str(), &files, &shownAs, &folder))
        return refused(scope, given, "no such file or folder");
    std::vector<StyleFile> styles;
    int unreadable = 0;
    if (folder) {
        SortedStyleFiles sorted = hostSortStyleFiles(files, checkedStyles, verbose);
        if (sorted.styles.empty())
            return refused(scope, given, "no style in it (a file with a key of the window, the toolbar or the menus)");
        styles = sorted.styles;
        unreadable = sorted.unreadable;
    } else if (const char* why = hostWhyNoStyle(files[0].path, checkedStyles)) {
        return refused(scope, given, why);
    } else {
        styles = files;
    }
    int checked = 0, withFindings = 0;
    for (const StyleFile& style : styles) {
        int findings = 0;
        if (!checkOne(style, folder ? shownName(given, style.name) : given, scope, &findings)) {
            unreadable++;
            continue;
        }
        checked++;
        withFindings += findings > 0;
    }
    hostPrintLine("%d %s checked, %d with findings", checked, checked == 1 ? "style" : "styles", withFindings);
    if (unreadable > 0)
        return HOST_CHECK_UNREADABLE;
    return withFindings > 0 ? HOST_CHECK_FINDINGS : HOST_CHECK_CLEAN;
}
