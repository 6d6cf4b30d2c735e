/*
 * Runs a child process with stdout and stderr sent to program.out and program.err, and reads both
 * back after it ends. The folder is joined to those names directly, so it must end in a backslash,
 * and startProgram and finishProgram must be given the same one. finishProgram closes the process
 * handles, so it is called once per start.
 */
#include "program_runs.h"

#include <gtest/gtest.h>

#include "test_files.h"

/* Backslashes before the closing quote are doubled, or the last one would
 * escape the quote (folders end in one). */
static std::string quoted(const std::string& argument)
{
    size_t trailing = argument.size() - argument.find_last_not_of('\\') - 1;
    // With nothing but backslashes, or nothing at all, the whole length counts; an empty argument
    // still becomes a pair of quotes.
    if (argument.find_last_not_of('\\') == std::string::npos)
        trailing = argument.size();
    return "\"" + argument + std::string(trailing, '\\') + "\"";
}

static HANDLE inheritableFile(const std::string& path)
{
    // TRUE makes the handle inheritable, without which the child could not write to it.
    SECURITY_ATTRIBUTES security = {sizeof security, NULL, TRUE};
    return CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &security, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, NULL);
}

ProgramProcess startProgram(const std::string& program, const std::string& folder,
                            const std::vector<std::string>& arguments)
{
    ProgramProcess started = {};
    started.commandLine = quoted(program);
    for (const std::string& argument : arguments)
        started.commandLine += " " + quoted(argument);
    HANDLE out = inheritableFile(folder + "program.out");
    HANDLE err = inheritableFile(folder + "program.err");
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    // CreateProcess takes a non-const command line, hence the writable copy with its own
    // terminator.
    std::vector<char> line(started.commandLine.begin(), started.commandLine.end());
    line.push_back('\0');
    started.started = CreateProcessA(NULL, line.data(), NULL, NULL, TRUE, 0, NULL, folder.c_str(), &startup,
                                     &started.process) != 0;
    if (!started.started)
        ADD_FAILURE() << "cannot start " << started.commandLine << " error " << GetLastError();
    // The child holds inherited duplicates, so closing these does not cut off its output.
    CloseHandle(out);
    CloseHandle(err);
    return started;
}

ProgramRun finishProgram(const std::string& folder, ProgramProcess* program)
{
    // This exit code stays when the program never started, so that a caller cannot take it for 0.
    ProgramRun run = {0xb0b0b0b0, "", ""};
    if (!program->started)
        return run;
    /* Not a timing check: only a guard against a program that never ends. */
    if (WaitForSingleObject(program->process.hProcess, 120000) != WAIT_OBJECT_0) {
        TerminateProcess(program->process.hProcess, 99);
        ADD_FAILURE() << "the program did not end: " << program->commandLine;
    }
    GetExitCodeProcess(program->process.hProcess, &run.exitCode);
    CloseHandle(program->process.hProcess);
    CloseHandle(program->process.hThread);
    readFileBytes(folder + "program.out", &run.out);
    readFileBytes(folder + "program.err", &run.err);
    return run;
}

ProgramRun runProgram(const std::string& program, const std::string& folder,
                      const std::vector<std::string>& arguments)
{
    ProgramProcess started = startProgram(program, folder, arguments);
    return finishProgram(folder, &started);
}
