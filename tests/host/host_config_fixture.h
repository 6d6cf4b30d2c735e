/* A fresh temp folder per test for the configuration-file tests, and plain
 * Win32 file I/O to set up and inspect files behind the host's back. */
#ifndef TESTS_HOST_CONFIG_FIXTURE_H
#define TESTS_HOST_CONFIG_FIXTURE_H

#include <gtest/gtest.h>
#include <windows.h>
#include <string.h>

#include <string>

#include "host_config.h"
#include "test_files.h"

/* Gives every test a folder of its own and a known host state. SetUp makes the folder, then drops
   the host's config cache and unsets the config folder; TearDown repeats both resets before it
   removes the folder, so nothing one test cached or set reaches the next. */
class ConfigFileTest : public ::testing::Test {
protected:
    std::string folder; /* ends in a backslash */

    void SetUp() override
    {
        folder = makeTempFolder("cfg");
        ASSERT_EQ(FILE_ATTRIBUTE_DIRECTORY, GetFileAttributesA(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY) << folder;
        hostForgetConfigCache();
        hostSetConfigFolder(NULL);
    }

    void TearDown() override
    {
        hostForgetConfigCache();
        hostSetConfigFolder(NULL);
        removeFolder(folder);
    }

    std::string pathOf(const std::string& name) const { return folder + name; }

    std::string makeSubfolder(const std::string& name) const
    {
        std::string path = folder + name + "\\";
        CreateDirectoryA(path.c_str(), NULL);
        return path;
    }

    /* Checks with EXPECT, since gtest's ASSERT macros return no value and this method returns a
       string. */
    std::string writeFile(const std::string& name, const std::string& bytes) const
    {
        std::string path = pathOf(name);
        EXPECT_TRUE(writeFileBytes(path, bytes)) << path;
        return path;
    }

    /* A failed read gives "(no file)", which a comparison can tell from an empty file. */
    static std::string fileBytes(const std::string& path)
    {
        std::string bytes;
        if (!readFileBytes(path, &bytes))
            return "(no file)";
        return bytes;
    }

    template <size_t N> static void copyInto(char (&buffer)[N], const char* text)
    {
        snprintf(buffer, N, "%s", text);
    }
};

#endif
