/* The stand-in host's command line run as a process of its own, its output
 * collected from files, for the tests of what Blackbox.exe does as a program;
 * and likewise any other program of the build (the benchmark). */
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

/* Starts the program with the arguments in folder (ending in a backslash),
 * its output going to files there. */
HostProcess startProgram(const std::string& program, const std::string& folder,
                         const std::vector<std::string>& arguments);

/* startProgram of HOST_EXE_PATH. */
HostProcess startHost(const std::string& folder, const std::vector<std::string>& arguments);

/* Waits for the host to end and collects what it left. */
HostRun finishHost(const std::string& folder, HostProcess* host);

/* Both in one. */
HostRun runProgram(const std::string& program, const std::string& folder,
                   const std::vector<std::string>& arguments);
HostRun runHost(const std::string& folder, const std::vector<std::string>& arguments);

/* A copy of the built plugin in folder (ending in a backslash), loaded from
 * there so that its settings file lands there too; "" (and a failure of the
 * test) when it cannot be copied. */
std::string copyPluginInto(const std::string& folder);

/* The lines of what a program wrote, without their line ends (LF or CR LF). */
std::vector<std::string> outputLines(const std::string& text);

#endif
