#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "host_config.h"
#include "host_config_fixture.h"
#include "host/host_messages.h"
#include "host_core.h"
#include "host_log.h"

static ULONGLONG ticksOf(FILETIME time)
{
    return ((ULONGLONG)time.dwHighDateTime << 32) | time.dwLowDateTime;
}

static FILETIME timeOfTicks(ULONGLONG ticks)
{
    FILETIME time = {(DWORD)ticks, (DWORD)(ticks >> 32)};
    return time;
}

enum : ULONGLONG { TICKS_PER_MS = 10000, TICKS_PER_SECOND = 10000000 };

static FILETIME secondsLater(FILETIME time, int seconds)
{
    return timeOfTicks(ticksOf(time) + (ULONGLONG)(LONGLONG)seconds * TICKS_PER_SECOND);
}

/* A file last written well before it was read keeps its stamp trusted. */
TEST_F(ConfigFileTest, AnUnchangedFileIsNotReadAgain)
{
    std::string path = writeFile("stamped.rc", "a: 1\n");
    FILETIME written;
    ASSERT_TRUE(lastWriteTime(path, &written)) << path;
    FILETIME anHourAgo = secondsLater(written, -3600);
    EXPECT_TRUE(setLastWriteTime(path, anHourAgo)) << path;
    EXPECT_EQ(1, ReadInt(path.c_str(), "a:", 0));
    writeFile("stamped.rc", "a: 2\n"); /* same size, and the old time put back */
    EXPECT_TRUE(setLastWriteTime(path, anHourAgo)) << path;
    EXPECT_EQ(1, ReadInt(path.c_str(), "a:", 0)) << "the cached parse should have answered";
    hostForgetConfigCache();
    EXPECT_EQ(2, ReadInt(path.c_str(), "a:", 0));
}

/* The gallery forgets a file that is no style without throwing away what it
 * knows of the others (the settings file among them). */
TEST_F(ConfigFileTest, ForgettingOneFileKeepsTheOthersParsed)
{
    const char* names[] = {"forgotten.rc", "kept.rc"};
    std::string paths[2];
    FILETIME anHourAgo[2];
    for (int i = 0; i < 2; i++) {
        paths[i] = writeFile(names[i], "a: 1\n");
        FILETIME written;
        ASSERT_TRUE(lastWriteTime(paths[i], &written)) << paths[i];
        anHourAgo[i] = secondsLater(written, -3600);
        ASSERT_TRUE(setLastWriteTime(paths[i], anHourAgo[i])) << paths[i];
        EXPECT_EQ(1, ReadInt(paths[i].c_str(), "a:", 0)) << paths[i];
    }
    for (int i = 0; i < 2; i++) {
        writeFile(names[i], "a: 2\n"); /* same size, and the old time put back */
        ASSERT_TRUE(setLastWriteTime(paths[i], anHourAgo[i])) << paths[i];
    }
    hostForgetConfigFile(paths[0].c_str());
    EXPECT_EQ(2, ReadInt(paths[0].c_str(), "a:", 0)) << "the forgotten file should have been read again";
    EXPECT_EQ(1, ReadInt(paths[1].c_str(), "a:", 0)) << "the other file's cached parse should have answered";
    hostForgetConfigFile("no such file.rc");
    EXPECT_EQ(1, ReadInt(paths[1].c_str(), "a:", 0));
}

static ULONGLONG nowTicks(void)
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return ticksOf(now);
}

/* A time with a fraction of a second, as fine file systems keep them. */
static FILETIME fineTime(ULONGLONG ticks)
{
    return timeOfTicks(ticks % TICKS_PER_SECOND == 0 ? ticks + 1 : ticks);
}

/* The current second as a whole-second time, as a file system that keeps
 * seconds gives it; it waits until the second is 150 to 600 ms old, so that
 * it is past a fine file system's tick and far from the two seconds a
 * whole-second time waits. */
static FILETIME thisWholeSecond(void)
{
    for (;;) {
        ULONGLONG now = nowTicks();
        ULONGLONG fraction = now % TICKS_PER_SECOND;
        if (fraction >= 150 * TICKS_PER_MS && fraction < 600 * TICKS_PER_MS)
            return timeOfTicks(now - fraction);
        Sleep(50);
    }
}

/* File times may tick too coarsely to show a quick rewrite of the same
 * size: a file written in the second (or, with fine times, in the few
 * milliseconds) before it was read is looked at again despite its stamp. A
 * fine time is checked only when the reads come within 50 ms of it, so
 * each attempt is timed and a late one tried again. */
TEST_F(ConfigFileTest, AFileRewrittenWithinOneTickWithTheSameSizeIsReadAgain)
{
    const char* const cases[] = {"whole second", "fine time"};
    for (int index = 0; index < 2; index++) {
        SCOPED_TRACE(cases[index]);
        bool timely = false;
        for (int attempt = 0; attempt < 5 && !timely; attempt++) {
            hostForgetConfigCache();
            std::string path = writeFile("fresh.rc", "a: 1\nb: x\n");
            FILETIME stamp = index == 0 ? thisWholeSecond() : fineTime(nowTicks());
            EXPECT_TRUE(setLastWriteTime(path, stamp)) << path;
            EXPECT_EQ(1, ReadInt(path.c_str(), "a:", 0));
            writeFile("fresh.rc", "a: 2\nb: x\n");
            EXPECT_TRUE(setLastWriteTime(path, stamp)) << path;
            int second = ReadInt(path.c_str(), "a:", 0);
            timely = index == 0 || nowTicks() < ticksOf(stamp) + 50 * TICKS_PER_MS;
            if (timely) {
                EXPECT_EQ(2, second);
            }
        }
        if (!timely)
            GTEST_SKIP() << "five attempts came too late to be within one tick of the file's time";
        WriteString(pathOf("fresh.rc").c_str(), "b:", "y");
        EXPECT_EQ(std::string("a: 2\nb: y\n"), fileBytes(pathOf("fresh.rc")))
            << "a write must start from the bytes on disk";
    }
}

/* A fine time is trusted once a tick has passed: long before the two
 * seconds a whole-second time waits. */
TEST_F(ConfigFileTest, AFineTimeIsTrustedSoonAfterTheWrite)
{
    std::string path = writeFile("fine.rc", "a: 1\n");
    FILETIME halfASecondAgo = fineTime(nowTicks() - 500 * TICKS_PER_MS);
    EXPECT_TRUE(setLastWriteTime(path, halfASecondAgo)) << path;
    EXPECT_EQ(1, ReadInt(path.c_str(), "a:", 0));
    writeFile("fine.rc", "a: 2\n");
    EXPECT_TRUE(setLastWriteTime(path, halfASecondAgo)) << path;
    EXPECT_EQ(1, ReadInt(path.c_str(), "a:", 0)) << "the cached parse should have answered";
    hostForgetConfigCache();
    EXPECT_EQ(2, ReadInt(path.c_str(), "a:", 0));
}

/* A file dated ahead of the clock (another machine's clock, a copied time)
 * may still be rewritten within the tick of its time. */
TEST_F(ConfigFileTest, ATimeAheadOfTheClockIsNotTrusted)
{
    std::string path = writeFile("ahead.rc", "a: 1\n");
    FILETIME anHourAhead = fineTime(nowTicks() + 3600 * TICKS_PER_SECOND);
    EXPECT_TRUE(setLastWriteTime(path, anHourAhead)) << path;
    EXPECT_EQ(1, ReadInt(path.c_str(), "a:", 0));
    writeFile("ahead.rc", "a: 2\n");
    EXPECT_TRUE(setLastWriteTime(path, anHourAhead)) << path;
    EXPECT_EQ(2, ReadInt(path.c_str(), "a:", 0));
}

/* The host's own write is no reason to trust what another program writes
 * in the same tick. */
TEST_F(ConfigFileTest, ARewriteBehindTheHostsBackJustAfterItsWriteIsSeen)
{
    std::string path = writeFile("shared.rc", "a: 1\n");
    EXPECT_EQ(1, ReadInt(path.c_str(), "a:", 0));
    WriteInt(path.c_str(), "a:", 2);
    FILETIME written;
    ASSERT_TRUE(lastWriteTime(path, &written)) << path;
    writeFile("shared.rc", "a: 3\n");
    EXPECT_TRUE(setLastWriteTime(path, written)) << path;
    EXPECT_EQ(3, ReadInt(path.c_str(), "a:", 0));
}

/* The shell re-reads its configuration when it reconfigures, whatever the
 * file stamps say. */
TEST_F(ConfigFileTest, AReconfigureOfTheHostReadsEveryFileAgain)
{
    std::string path = writeFile("reconfigured.rc", "a: 1\n");
    FILETIME written;
    ASSERT_TRUE(lastWriteTime(path, &written)) << path;
    FILETIME anHourAgo = secondsLater(written, -3600);
    EXPECT_TRUE(setLastWriteTime(path, anHourAgo)) << path;
    EXPECT_EQ(1, ReadInt(path.c_str(), "a:", 0));
    writeFile("reconfigured.rc", "a: 2\n");
    EXPECT_TRUE(setLastWriteTime(path, anHourAgo)) << path;
    PostMessageA(GetBBWnd(), MSG_HOST_REQUEST_RECONFIGURE, 0, 0);
    hostPumpMessages();
    EXPECT_EQ(2, ReadInt(path.c_str(), "a:", 0));
}

TEST_F(ConfigFileTest, ASizeChangeAloneMakesARead)
{
    std::string path = writeFile("resized.rc", "a: 1\n");
    FILETIME written;
    ASSERT_TRUE(lastWriteTime(path, &written)) << path;
    FILETIME anHourAgo = secondsLater(written, -3600);
    EXPECT_TRUE(setLastWriteTime(path, anHourAgo)) << path;
    EXPECT_EQ(1, ReadInt(path.c_str(), "a:", 0));
    writeFile("resized.rc", "a: 22\n");
    EXPECT_TRUE(setLastWriteTime(path, anHourAgo)) << path;
    EXPECT_EQ(22, ReadInt(path.c_str(), "a:", 0));
}

TEST_F(ConfigFileTest, AByteOrderMarkBelongsToNoKey)
{
    std::string path = writeFile("marked.rc", "\xEF\xBB\xBFstyle.name: Marked\r\nb: 1\r\n");
    EXPECT_STREQ("Marked", ReadString(path.c_str(), "style.name:", "none"));
    WriteString(path.c_str(), "style.name:", "Renamed");
    EXPECT_EQ(std::string("\xEF\xBB\xBFstyle.name: Renamed\r\nb: 1\r\n"), fileBytes(path));
}

TEST_F(ConfigFileTest, ANewerTimeAloneMakesARead)
{
    std::string path = writeFile("retimed.rc", "a: 1\n");
    FILETIME written;
    ASSERT_TRUE(lastWriteTime(path, &written)) << path;
    EXPECT_EQ(1, ReadInt(path.c_str(), "a:", 0));
    writeFile("retimed.rc", "a: 2\n");
    EXPECT_TRUE(setLastWriteTime(path, secondsLater(written, 10))) << path;
    EXPECT_EQ(2, ReadInt(path.c_str(), "a:", 0));
}

TEST_F(ConfigFileTest, AMissingFileIsSeenOnceItAppears)
{
    std::string path = pathOf("later.rc");
    EXPECT_STREQ("none", ReadString(path.c_str(), "a:", "none"));
    EXPECT_STREQ("none", ReadString(path.c_str(), "a:", "none"));
    writeFile("later.rc", "a: here\n");
    EXPECT_STREQ("here", ReadString(path.c_str(), "a:", "none"));
}

TEST_F(ConfigFileTest, AFolderIsNoConfigFile)
{
    std::string path = makeSubfolder("folder.rc");
    path.pop_back();
    EXPECT_EQ(4, ReadInt(path.c_str(), "a:", 4));
    WriteInt(path.c_str(), "a:", 5);
    EXPECT_EQ(FILE_ATTRIBUTE_DIRECTORY, GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(ConfigFileTest, AValueWithLineBreaksStaysOneLine)
{
    std::string path = writeFile("breaks.rc", "a: 1\nb: 2\n");
    WriteString(path.c_str(), "a:", "x\r\nb: injected");
    WriteString(path.c_str(), "c:", "y\nd: injected");
    EXPECT_EQ("a: x\nb: 2\nc: y\n", fileBytes(path));
    EXPECT_EQ(2, ReadInt(path.c_str(), "b:", 0));
}

TEST_F(ConfigFileTest, OverlongPathsAndNamesAreRefusedSafely)
{
    std::string longPath = folder + std::string(5000, 'x') + ".rc";
    EXPECT_STREQ("default", ReadString(longPath.c_str(), "a:", "default"));
    EXPECT_EQ(3, ReadInt(longPath.c_str(), "a:", 3));
    WriteString(longPath.c_str(), "a:", "b");
    EXPECT_STREQ("default", ReadString(longPath.c_str(), "a:", "default"));

    writeFile("found.rc", "a: 1\n");
    std::string longFolder = folder + std::string(4090, 'f');
    std::string longName(5000, 'n');
    hostSetConfigFolder(folder.c_str());
    EXPECT_STREQ("", ConfigFileExists(longName.c_str(), folder.c_str()));
    EXPECT_STREQ(pathOf("found.rc").c_str(), ConfigFileExists("found.rc", longFolder.c_str()));

    EXPECT_STREQ("default", ReadString(NULL, "a:", "default"));
    EXPECT_STREQ("default", ReadString(pathOf("found.rc").c_str(), NULL, "default"));
}

TEST_F(ConfigFileTest, TheConfigFolderDefaultsToTheExecutablesFolder)
{
    char executable[MAX_PATH];
    DWORD length = GetModuleFileNameA(NULL, executable, sizeof executable);
    ASSERT_GT(length, 0u);
    std::string exeFolder(executable, length);
    exeFolder.erase(exeFolder.find_last_of('\\') + 1);
    std::string name = "cfgtest_" + std::to_string(GetCurrentProcessId()) + ".rc";
    std::string besideExe = exeFolder + name;
    HANDLE file = CreateFileA(besideExe.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    CloseHandle(file);

    EXPECT_STREQ(besideExe.c_str(), ConfigFileExists(name.c_str(), folder.c_str()));
    hostSetConfigFolder(folder.c_str());
    EXPECT_STREQ("", ConfigFileExists(name.c_str(), folder.c_str()));
    hostSetConfigFolder(NULL);
    EXPECT_STREQ(besideExe.c_str(), ConfigFileExists(name.c_str(), ""));
    DeleteFileA(besideExe.c_str());
}
