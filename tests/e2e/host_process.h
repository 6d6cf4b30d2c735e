/* The stand-in host's command line run as a process of its own, its output
 * collected from files, for the tests of what Blackbox.exe does as a program. */
#ifndef E2E_HOST_PROCESS_H
#define E2E_HOST_PROCESS_H

#include <windows.h>

#include <string>
#include <vector>

struct HostRun {
    DWORD exitCode;
    std::string out; /* what the host wrote to stdout */
    std::string err; /* and to stderr */
};

struct HostProcess {
    PROCESS_INFORMATION process;
    std::string commandLine;
    bool started;
};

/* Starts HOST_EXE_PATH with the arguments in folder (ending in a backslash),
 * its output going to files there. */
HostProcess startHost(const std::string& folder, const std::vector<std::string>& arguments);

/* Waits for the host to end and collects what it left. */
HostRun finishHost(const std::string& folder, HostProcess* host);

/* Both in one. */
HostRun runHost(const std::string& folder, const std::vector<std::string>& arguments);

#endif
