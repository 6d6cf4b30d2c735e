/* A fresh temp folder per test for the configuration-file tests, and plain
 * Win32 file I/O to set up and inspect files behind the host's back. */
#ifndef TESTS_HOST_CONFIG_FIXTURE_H
#define TESTS_HOST_CONFIG_FIXTURE_H

#include <gtest/gtest.h>
#include <windows.h>
#include <string.h>

#include <string>

#include "host_config.h"

class ConfigFileTest : public ::testing::Test {
protected:
    std::string folder; /* ends in a backslash */

    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        static unsigned counter;
        char name[MAX_PATH];
        snprintf(name, sizeof name, "%scfgtest_%lu_%lu_%u\\", temp, GetCurrentProcessId(),
                 GetTickCount(), ++counter);
        folder = name;
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), NULL)) << folder;
        hostForgetConfigCache();
        hostSetConfigFolder(NULL);
    }

    void TearDown() override
    {
        hostForgetConfigCache();
        hostSetConfigFolder(NULL);
        removeTree(folder);
    }

    static void removeTree(const std::string& dir)
    {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((dir + "*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                std::string name = found.cFileName;
                if (name == "." || name == "..")
                    continue;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    removeTree(dir + name + "\\");
                else
                    DeleteFileA((dir + name).c_str());
            } while (FindNextFileA(search, &found));
            FindClose(search);
        }
        RemoveDirectoryA(dir.c_str());
    }

    std::string pathOf(const std::string& name) const { return folder + name; }

    std::string makeSubfolder(const std::string& name) const
    {
        std::string path = folder + name + "\\";
        CreateDirectoryA(path.c_str(), NULL);
        return path;
    }

    std::string writeFile(const std::string& name, const std::string& bytes) const
    {
        std::string path = pathOf(name);
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, NULL);
        EXPECT_NE(INVALID_HANDLE_VALUE, file) << path;
        DWORD wrote = 0;
        if (!bytes.empty())
            WriteFile(file, bytes.data(), (DWORD)bytes.size(), &wrote, NULL);
        CloseHandle(file);
        EXPECT_EQ(bytes.size(), (size_t)wrote) << path;
        return path;
    }

    static std::string fileBytes(const std::string& path)
    {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, NULL);
        if (file == INVALID_HANDLE_VALUE)
            return "(no file)";
        std::string bytes;
        char chunk[4096];
        DWORD got = 0;
        while (ReadFile(file, chunk, sizeof chunk, &got, NULL) && got > 0)
            bytes.append(chunk, got);
        CloseHandle(file);
        return bytes;
    }

    template <size_t N> static void copyInto(char (&buffer)[N], const char* text)
    {
        snprintf(buffer, N, "%s", text);
    }
};

#endif
