/*
 * Runs a program as a child process whose stdout and stderr go to files, and turns those files and
 * the exit code into a HostRun. A start hands back a HostProcess that owns the open process
 * handles, and finishHost waits on them, reads the results and closes them, so each started
 * process needs one finishHost call with the same folder. The output file names are fixed, so a
 * folder serves one run at a time.
 */
#include "host_process.h"

#include <gtest/gtest.h>

#include "test_files.h"

/* Backslashes before the closing quote are doubled, or the last one would
 * escape the quote (folders end in one). */
static std::string quoted(const std::string& argument)
{
    size_t trailing = argument.size() - argument.find_last_not_of('\\') - 1;
    if (argument.find_last_not_of('\\') == std::string::npos)
        trailing = argument.size();
    return "\"" + argument + std::string(trailing, '\\') + "\"";
}

static HANDLE inheritableFile(const std::string& path)
{
    // TRUE makes the handle inheritable; without it the child could not write to the file.
    SECURITY_ATTRIBUTES security = {sizeof security, NULL, TRUE};
    return CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &security, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, NULL);
}

HostProcess startProgram(const std::string& program, const std::string& folder,
                         const std::vector<std::string>& arguments)
{
    // Zeroed, so started is false until a start succeeds.
    HostProcess host = {};
    host.commandLine = quoted(program);
    for (const std::string& argument : arguments)
        host.commandLine += " " + quoted(argument);
    HANDLE out = inheritableFile(folder + "host.out");
    HANDLE err = inheritableFile(folder + "host.err");
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    // CreateProcessA takes a non-const buffer, so it gets a copy and commandLine stays intact for
    // the failure messages.
    std::vector<char> line(host.commandLine.begin(), host.commandLine.end());
    line.push_back('\0');
    /* Wine now and then fails a start with an internal error while its
     * server is busy with other runs; a second try starts the same program. */
    DWORD error = 0;
    for (int attempt = 0; attempt < 3 && !host.started; attempt++) {
        host.started = CreateProcessA(NULL, line.data(), NULL, NULL, TRUE, 0, NULL, folder.c_str(), &startup,
                                      &host.process) != 0;
        error = host.started ? 0 : GetLastError();
        // Success sets error to 0 and leaves here too; only ERROR_INTERNAL_ERROR leads to another
        // try.
        if (error != ERROR_INTERNAL_ERROR)
            break;
        Sleep(200);
    }
    if (!host.started)
        ADD_FAILURE() << "cannot start " << host.commandLine << " error " << error;
    // The child holds its own inherited handles, so closing these does not cut off its output.
    CloseHandle(out);
    CloseHandle(err);
    return host;
}

HostProcess startHost(const std::string& folder, const std::vector<std::string>& arguments)
{
    return startProgram(HOST_EXE_PATH, folder, arguments);
}

HostRun finishHost(const std::string& folder, HostProcess* host)
{
    // This exit code remains when the program never started.
    HostRun run = {0xb0b0b0b0, "", ""};
    if (!host->started)
        return run;
    /* Not a timing check: only a guard against a host that never ends. */
    if (WaitForSingleObject(host->process.hProcess, 120000) != WAIT_OBJECT_0) {
        TerminateProcess(host->process.hProcess, 99);
        ADD_FAILURE() << "the host did not end: " << host->commandLine;
    }
    // Needs the process handle, so it comes before the closing.
    GetExitCodeProcess(host->process.hProcess, &run.exitCode);
    CloseHandle(host->process.hProcess);
    CloseHandle(host->process.hThread);
    readFileBytes(folder + "host.out", &run.out);
    readFileBytes(folder + "host.err", &run.err);
    return run;
}

HostRun runProgram(const std::string& program, const std::string& folder,
                   const std::vector<std::string>& arguments)
{
    HostProcess started = startProgram(program, folder, arguments);
    return finishHost(folder, &started);
}

HostRun runHost(const std::string& folder, const std::vector<std::string>& arguments)
{
    return runProgram(HOST_EXE_PATH, folder, arguments);
}

std::string copyPluginInto(const std::string& folder)
{
    std::string copy = folder + "vantiglaze.dll";
    // FALSE lets the copy overwrite an earlier one.
    if (CopyFileA(PLUGIN_DLL_PATH, copy.c_str(), FALSE))
        return copy;
    ADD_FAILURE() << "cannot copy " PLUGIN_DLL_PATH " into " << folder << " error " << GetLastError();
    return "";
}

std::vector<std::string> outputLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        // Steps past the LF. Text ending in one yields no extra empty line, while "a\n\nb" keeps
        // its empty middle line.
        start = end + 1;
    }
    return lines;
}
