/* The stand-in host's record of what the plugin asked of it, in order, so that
 * tests can check sequences (registration, pinning, settings writes) as the
 * host saw them. */
#ifndef HOSTSIM_HOST_LOG_H
#define HOSTSIM_HOST_LOG_H

#include <string>
#include <vector>

void hostLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
const std::vector<std::string>& hostLogEntries(void);
void hostLogClear(void);

#endif
