/* The host log (hostsim/host_log.h) as tests read it: the lines of the
 * kinds a check is about, with the rest of what the host logged left out. */
#ifndef TESTS_LOG_LINES_H
#define TESTS_LOG_LINES_H

#include <string>
#include <vector>

#include "host_log.h"

/* The host log lines that begin with one of the prefixes, in order. */
inline std::vector<std::string> logLinesStartingWith(const std::vector<std::string>& prefixes)
{
    std::vector<std::string> lines;
    for (const std::string& line : hostLogEntries())
        for (const std::string& prefix : prefixes)
            if (line.compare(0, prefix.size(), prefix) == 0) {
                lines.push_back(line);
                break;
            }
    return lines;
}

#endif
