/* A style file's lines as the host splits them, the key of each, and the
 * keys a save wrote, for the tests that compare a file before and after a
 * save line by line. */
#ifndef VANTIGLAZE_TESTS_STYLE_LINES_H
#define VANTIGLAZE_TESTS_STYLE_LINES_H

#include <set>
#include <string>
#include <vector>

#include "host_log.h"
#include "host_strings.h"

/* A line as the host splits a file: up to a line feed, the carriage return
 * before it kept with the line. */
inline std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/* The key of a line as the host reads it (lower case, blanks around it
 * dropped, colon kept), or "" for a comment or a line without a colon.
 * first: the file's first line, which may open with a byte order mark. */
inline std::string keyOfLine(std::string line, bool first)
{
    if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
        line = line.substr(3);
    size_t start = 0;
    while (start < line.size() && hostIsLineBlank(line[start]))
        start++;
    size_t colon = line.find(':', start);
    if (start == line.size() || line[start] == '!' || line[start] == '#' || colon == std::string::npos)
        return "";
    size_t end = colon;
    while (end > start && hostIsLineBlank(line[end - 1]))
        end--;
    std::string key = line.substr(start, end - start) + ":";
    for (char& c : key)
        c = hostLowerAscii(c);
    return key;
}

/* The keys the last save wrote (since the host's log was cleared), each as
 * keyOfLine gives it. */
inline std::set<std::string> writtenKeys(const std::string& path)
{
    std::set<std::string> keys;
    for (const std::string& entry : hostLogEntries()) {
        for (const char* writer : {"WriteString ", "WriteInt ", "WriteBool "}) {
            std::string prefix = std::string(writer) + path + " ";
            if (entry.compare(0, prefix.size(), prefix) != 0)
                continue;
            std::string key = entry.substr(prefix.size(), entry.find(' ', prefix.size()) - prefix.size());
            keys.insert(keyOfLine(key, false));
        }
    }
    return keys;
}

#endif
