/* Another program started from a test, as its own process, with its output
 * going to files in a folder of the test's and read back when it ends. */
#ifndef E2E_PROGRAM_RUNS_H
#define E2E_PROGRAM_RUNS_H

#include <windows.h>

#include <string>
#include <vector>

struct ProgramRun {
    DWORD exitCode;
    std::string out; /* what the program wrote to stdout */
    std::string err; /* and to stderr */
};

struct ProgramProcess {
    PROCESS_INFORMATION process;
    std::string commandLine;
    bool started;
};

/* Starts the program with the arguments in folder, its output going to
 * files there; a start that fails is a test failure. */
ProgramProcess startProgram(const std::string& program, const std::string& folder,
                            const std::vector<std::string>& arguments);

/* Waits for the program to end (killing it after two minutes, a failure)
 * and collects what it left. */
ProgramRun finishProgram(const std::string& folder, ProgramProcess* program);

ProgramRun runProgram(const std::string& program, const std::string& folder,
                      const std::vector<std::string>& arguments);

#endif
