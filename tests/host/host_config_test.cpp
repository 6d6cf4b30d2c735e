/*
 * Checks that values read from "key: value" files, lines written back, and the searches and
 * surveys of such files come out right, using real files on disk. A typical test writes exact
 * bytes through the fixture, calls the reader or writer under test, then compares the returned
 * value or the file's bytes. Tables of cases drive the larger tests, and the case index in the
 * failure message tells which row broke. Reads share a cache of parsed files, so several tests
 * read once before a write to fill it, and drop it again when the answer must come from disk.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <limits.h>

#include <string>
#include <vector>

#include "host_config.h"
#include "host_config_fixture.h"
#include "host_log.h"

/* ------------------------------------------------------------ reading */

TEST_F(ConfigFileTest, ReadsValuesOfKeysInAnyCase)
{
    // The bytes mix the awkward forms on purpose: comment lines that hold a colon, blanks around
    // key and value, a key given twice, a value that itself has colons, and a last line without a
    // line end.
    std::string path = writeFile("reads.rc",
                                 "! a comment: not a key\r\n"
                                 "# another: neither\r\n"
                                 "\r\n"
                                 "  window.Label.Focus.font:   Tahoma/8/Bold  \r\n"
                                 "style.name: first\r\n"
                                 "style.name: second\r\n"
                                 "*font: Verdana\r\n"
                                 "color: rgb:ff/00/00\r\n"
                                 "empty:\r\n"
                                 "last: no line end");
    // The colon is part of the key asked for, so "style.name" finds nothing while "style.name:"
    // finds the first of its two lines. "(default)" stands nowhere in the file, which tells a
    // missing key from "empty:", whose value is found and is "".
    struct { const char* key; const char* expected; } cases[] = {
        {"window.label.focus.font:", "Tahoma/8/Bold"},
        {"WINDOW.LABEL.FOCUS.FONT:", "Tahoma/8/Bold"},
        {"style.name:", "first"},
        {"*font:", "Verdana"},
        {"*.font:", "(default)"},
        {"font:", "Verdana"}, /* "*" stands for no component too */
        {"color:", "rgb:ff/00/00"},
        {"empty:", ""},
        {"last:", "no line end"},
        {"a comment:", "(default)"},
        {"! a comment:", "(default)"},
        {"another:", "(default)"},
        {"style.name", "(default)"},
        {"missing:", "(default)"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++)
        EXPECT_STREQ(cases[i].expected, ReadString(path.c_str(), cases[i].key, "(default)"))
            << "case " << i << " " << cases[i].key;
}

TEST_F(ConfigFileTest, MissingFileGivesEveryDefault)
{
    std::string path = pathOf("absent.rc");
    EXPECT_STREQ("fallback", ReadString(path.c_str(), "a:", "fallback"));
    EXPECT_EQ(-7, ReadInt(path.c_str(), "a:", -7));
    EXPECT_TRUE(ReadBool(path.c_str(), "a:", true));
    EXPECT_FALSE(ReadBool(path.c_str(), "a:", false));
    // The default color is text and goes through the parser too: "#123456" must give red 0x12,
    // green 0x34 and blue 0x56, which RGB packs with red in the lowest byte.
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), ReadColor(path.c_str(), "a:", "#123456"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str())) << "a read created the file";
}

// A caller may hand in its own buffer or the pointer an earlier call returned. EXPECT_STREQ
// compares the characters, so these checks say nothing about which pointer comes back.
TEST_F(ConfigFileTest, ReadStringCopiesTheCallersDefault)
{
    std::string path = writeFile("chain.rc", "strong: from file\n");
    char own[64];
    copyInto(own, "caller's text");
    EXPECT_STREQ("caller's text", ReadString(path.c_str(), "weak:", own));

    /* a chain passes the previous result back as the default */
    const char* text = ReadString(path.c_str(), "weakest:", "start");
    // Here the default is the previous result itself, so the call must not overwrite that text
    // before it has taken it in.
    text = ReadString(path.c_str(), "weak:", text);
    EXPECT_STREQ("start", text);
    text = ReadString(path.c_str(), "strong:", text);
    EXPECT_STREQ("from file", text);
    // A miss hands the default through, so a value found earlier in the chain survives. Callers
    // can therefore ask from the weakest key to the strongest and keep the last one found.
    text = ReadString(path.c_str(), "missing:", text);
    EXPECT_STREQ("from file", text);

    // EXPECT_STREQ holds NULL and "" to be different, so this fails if a NULL default is passed
    // straight back.
    EXPECT_STREQ("", ReadString(path.c_str(), "weak:", NULL)) << "never NULL";
}

// 4095 characters and the closing NUL make 4096 bytes. Of the 5000 characters here the last 905
// are dropped, and the line after must still parse as a key of its own. A default is cut at the
// same length as a value from the file.
TEST_F(ConfigFileTest, ReadStringCutsLongValuesAt4095)
{
    std::string longValue(5000, 'v');
    std::string path = writeFile("long.rc", "long: " + longValue + "\nnext: 1\n");
    const char* text = ReadString(path.c_str(), "long:", "");
    EXPECT_EQ(4095u, strlen(text));
    EXPECT_EQ(1, ReadInt(path.c_str(), "next:", 0));

    std::string longDefault(5000, 'd');
    EXPECT_EQ(4095u, strlen(ReadString(path.c_str(), "missing:", longDefault.c_str())));
}

TEST_F(ConfigFileTest, ReadIntTakesOnlyDecimals)
{
    // The whole value has to be a number: "12px" gives the default and not 12. The last two lines
    // sit on either side of INT_MAX: 2147483647 is read, while 2147483648 gives the default
    // instead of wrapping round to a negative number.
    std::string path = writeFile("ints.rc",
                                 "plain: 42\n"
                                 "negative: -17\n"
                                 "plus: +5\n"
                                 "padded:    8   \r\n"
                                 "junk: abc\n"
                                 "tail: 12px\n"
                                 "hex: 0x10\n"
                                 "sign: -\n"
                                 "empty:\n"
                                 "huge: 99999999999\n"
                                 "lowest: -2147483648\n"
                                 "highest: 2147483647\n"
                                 "over: 2147483648\n");
    // No line of the file has the value 99, so getting it back means the default was used.
    struct { const char* key; int expected; } cases[] = {
        {"plain:", 42},   {"negative:", -17}, {"plus:", 5},      {"padded:", 8},
        {"junk:", 99},    {"tail:", 99},      {"hex:", 99},      {"sign:", 99},
        {"empty:", 99},   {"huge:", 99},      {"lowest:", INT_MIN}, {"highest:", INT_MAX},
        {"over:", 99},    {"missing:", 99},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++)
        EXPECT_EQ(cases[i].expected, ReadInt(path.c_str(), cases[i].key, 99))
            << "case " << i << " " << cases[i].key;
}

TEST_F(ConfigFileTest, ReadBoolTakesTrueAndFalseInAnyCase)
{
    std::string path = writeFile("bools.rc",
                                 "a: true\nb: FALSE\nc: True\r\nd: yes\ne: 1\nf: truely\ng:\n");
    // "yes" and "1" are asked for with both defaults, since a single one could not tell a returned
    // default from a value wrongly taken as true or false.
    struct { const char* key; bool defaultValue; bool expected; } cases[] = {
        {"a:", false, true}, {"b:", true, false}, {"c:", false, true},
        {"d:", false, false}, {"d:", true, true}, {"e:", false, false}, {"e:", true, true},
        {"f:", false, false}, {"g:", true, true}, {"missing:", true, true},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++)
        EXPECT_EQ(cases[i].expected, ReadBool(path.c_str(), cases[i].key, cases[i].defaultValue))
            << "case " << i << " " << cases[i].key;
}

/* ------------------------------------------------------------ writing */

struct RewriteCase {
    // The whole file before the write, line ends included.
    const char* before;
    // The key with its colon, spelled as it must stand in the file afterwards.
    const char* key;
    // The new value without a line end; a read after the write must give back the same text.
    const char* value;
    // The whole file expected after the write, so that a change to any other line shows as well.
    const char* after;
};

TEST_F(ConfigFileTest, WriteStringReplacesInPlaceOrAppends)
{
    // A replaced line is written anew with the caller's spelling and one blank after the colon, so
    // "  B:\t old value  " becomes "b: new". In the mixed files an appended line takes the line
    // end of the first line, not the last: "a: 1\r\nb: 2\n" gets "c: 3\r\n". A last line without
    // an end is given one first, and a file with no line end at all gets "\n".
    RewriteCase cases[] = {
        /* replaced in place, its own line end kept, the rest byte for byte */
        {"a: 1\r\nb: 2\r\nc: 3\r\n", "b:", "20", "a: 1\r\nb: 20\r\nc: 3\r\n"},
        {"a: 1\nb: 2\nc: 3\n", "b:", "20", "a: 1\nb: 20\nc: 3\n"},
        {"a: 1\r\nb: 2\nc: 3\r\n", "b:", "x", "a: 1\r\nb: x\nc: 3\r\n"},
        {"a: 1\nb: 2", "b:", "long value", "a: 1\nb: long value"},
        {"  B:\t old value  \r\n", "b:", "new", "b: new\r\n"},
        {"b: first\nb: second\n", "b:", "new", "b: new\nb: second\n"},
        {"! b: comment\n# b: comment\nb: 2\n", "b:", "3", "! b: comment\n# b: comment\nb: 3\n"},
        {"\n\nb: 2\n\n", "b:", "3", "\n\nb: 3\n\n"},
        {"Window.Font: Tahoma\n", "window.font:", "Verdana", "window.font: Verdana\n"},
        {"a: 1\n", "a:", "", "a: \n"},
        /* appended in the file's line end style */
        {"a: 1\r\nb: 2\r\n", "c:", "3", "a: 1\r\nb: 2\r\nc: 3\r\n"},
        {"a: 1\nb: 2\n", "c:", "3", "a: 1\nb: 2\nc: 3\n"},
        {"a: 1\r\nb: 2\n", "c:", "3", "a: 1\r\nb: 2\nc: 3\r\n"},
        {"a: 1\nb: 2\r\n", "c:", "3", "a: 1\nb: 2\r\nc: 3\n"},
        {"a: 1\r\nb: 2", "c:", "3", "a: 1\r\nb: 2\r\nc: 3\r\n"},
        {"a: 1", "c:", "3", "a: 1\nc: 3\n"},
        {"", "c:", "3", "c: 3\n"},
        {"! only a comment\r\n", "c:", "3", "! only a comment\r\nc: 3\r\n"},
        {"*font: Tahoma\n", "font:", "Arial", "*font: Tahoma\nfont: Arial\n"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        // Each case has a file name of its own, so the cached parse of one case cannot answer for
        // another.
        std::string path = writeFile("rewrite" + std::to_string(i) + ".rc", cases[i].before);
        ReadString(path.c_str(), "a:", ""); /* cached before the write */
        WriteString(path.c_str(), cases[i].key, cases[i].value);
        EXPECT_EQ(std::string(cases[i].after), fileBytes(path)) << "case " << i;
        // Fails if the parse cached before the write still answers. The "*font:" case also shows
        // that an exact key wins over a wildcard standing earlier in the file: "font:" reads
        // "Arial", not "Tahoma".
        EXPECT_STREQ(cases[i].value, ReadString(path.c_str(), cases[i].key, "(default)")) << "case " << i;
        // With the cache dropped, the next read has to parse the written bytes, which shows that
        // cache and disk agree.
        hostForgetConfigCache();
        EXPECT_STREQ(cases[i].value, ReadString(path.c_str(), cases[i].key, "(default)"))
            << "case " << i << " from disk";
    }
}

TEST_F(ConfigFileTest, WriteCreatesAMissingFile)
{
    std::string path = pathOf("new.rc");
    ReadInt(path.c_str(), "vantiglaze.x:", 10); /* remembered as missing */
    WriteInt(path.c_str(), "vantiglaze.x:", -20);
    WriteBool(path.c_str(), "vantiglaze.shaded:", true);
    WriteString(path.c_str(), "vantiglaze.name:", "a b");
    // A new file gets plain "\n" line ends, and its keys stand in the order of the calls, since
    // each later write appends.
    EXPECT_EQ("vantiglaze.x: -20\nvantiglaze.shaded: true\nvantiglaze.name: a b\n", fileBytes(path));
    EXPECT_EQ(-20, ReadInt(path.c_str(), "vantiglaze.x:", 10));
    EXPECT_TRUE(ReadBool(path.c_str(), "vantiglaze.shaded:", false));
}

/* A read-only file takes no write, as on Windows, also where the platform
 * would let it (Wine run as root); its lines read as they were. */
TEST_F(ConfigFileTest, AReadOnlyFileKeepsItsBytes)
{
    const std::string bytes = "vantiglaze.x: 10\r\nwindow.title.focus.color: #102030\r\n";
    std::string path = writeFile("locked.style", bytes);
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    // One write would replace a line and the other append one, so both ways of changing the file
    // are tried.
    WriteString(path.c_str(), "window.title.focus.color:", "#405060");
    WriteInt(path.c_str(), "vantiglaze.y:", 20);
    std::string after = fileBytes(path);
    // The reads come after the refused writes and must show neither "#405060" nor 20, so a failed
    // write may not leave its value in the cache either.
    EXPECT_STREQ("#102030", ReadString(path.c_str(), "window.title.focus.color:", "(default)"));
    EXPECT_EQ(7, ReadInt(path.c_str(), "vantiglaze.y:", 7));
    // The attribute comes off before the last comparison because Windows does not delete a
    // read-only file, and the test should leave none behind.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(bytes, after);
}

TEST_F(ConfigFileTest, WritersRewriteTheirOwnLines)
{
    std::string path = writeFile("settings.rc",
                                 "vantiglaze.x: 10\r\nvantiglaze.y: 10\r\nvantiglaze.shaded: true\r\n");
    // The writes go in another order than the lines and change their lengths both ways (10 to 345,
    // 10 to 0), so a writer that misjudged where a line starts or ends would damage a neighbor.
    WriteInt(path.c_str(), "vantiglaze.y:", 345);
    WriteBool(path.c_str(), "vantiglaze.shaded:", false);
    WriteInt(path.c_str(), "vantiglaze.x:", 0);
    EXPECT_EQ("vantiglaze.x: 0\r\nvantiglaze.y: 345\r\nvantiglaze.shaded: false\r\n", fileBytes(path));
    EXPECT_EQ(345, ReadInt(path.c_str(), "vantiglaze.y:", 10));
    EXPECT_FALSE(ReadBool(path.c_str(), "vantiglaze.shaded:", true));
}

TEST_F(ConfigFileTest, WritersLogWhatTheyWrite)
{
    std::string path = pathOf("logged.rc");
    // The whole log is compared at the end, so entries from before must be gone.
    hostLogClear();
    WriteString(path.c_str(), "window.font:", "Lucida Sans");
    WriteInt(path.c_str(), "handleWidth:", -3);
    WriteBool(path.c_str(), "vantiglaze.sticky:", true);
    WriteBool(path.c_str(), "vantiglaze.sticky:", false);
    std::vector<std::string> expected = {
        "WriteString " + path + " window.font: Lucida Sans",
        "WriteInt " + path + " handleWidth: -3",
        "WriteBool " + path + " vantiglaze.sticky: true",
        "WriteBool " + path + " vantiglaze.sticky: false",
    };
    // Comparing the full list checks order and number too: a WriteInt that also logged itself as a
    // WriteString would add an entry and fail.
    EXPECT_EQ(expected, hostLogEntries());
}

/* -------------------------------------------------------------- cache */

TEST_F(ConfigFileTest, ChangesBehindTheCacheAreSeen)
{
    std::string path = writeFile("changing.rc", "a: 1\nb: 2\n");
    EXPECT_EQ(1, ReadInt(path.c_str(), "a:", 0));
    // The new text is two bytes longer, so the change shows in the file's size even when both
    // writes get the same time stamp.
    writeFile("changing.rc", "a: 100\nb: 2\n");
    EXPECT_EQ(100, ReadInt(path.c_str(), "a:", 0));

    /* a write after the change starts from the disk's bytes */
    writeFile("changing.rc", "a: 1000\nb: 2\nc: 3\n");
    // The last parse held "a: 100" and no "c:" line. A write built on it would put back the old
    // value and lose "c: 3".
    WriteInt(path.c_str(), "b:", 5);
    EXPECT_EQ("a: 1000\nb: 5\nc: 3\n", fileBytes(path));

    // The cached parse must not outlive its file, and the remembered absence must not hide the
    // file that appears next.
    DeleteFileA(path.c_str());
    EXPECT_EQ(-1, ReadInt(path.c_str(), "a:", -1));
    writeFile("changing.rc", "a: 7\n");
    EXPECT_EQ(7, ReadInt(path.c_str(), "a:", -1));
}

TEST_F(ConfigFileTest, PathsNameOneFileWhateverTheirCaseAndSlashes)
{
    std::string path = writeFile("Mixed.rc", "a: 1\n");
    std::string other = path;
    // The same path in upper case with forward slashes, which Windows takes for the same file. The
    // cast to unsigned char is needed because toupper is undefined for negative values other than
    // EOF.
    for (char& c : other)
        c = (c == '\\') ? '/' : (char)toupper((unsigned char)c);
    EXPECT_EQ(1, ReadInt(other.c_str(), "a:", 0));
    // Each spelling writes once and the other reads it back. A cache with one entry per spelling
    // could go on answering with the old number, as every version of the file is 5 bytes long and
    // the size gives nothing away.
    WriteInt(other.c_str(), "a:", 2);
    EXPECT_EQ(2, ReadInt(path.c_str(), "a:", 0));
    WriteInt(path.c_str(), "a:", 3);
    EXPECT_EQ(3, ReadInt(other.c_str(), "a:", 0));
    EXPECT_EQ("a: 3\n", fileBytes(path));
}

/* ------------------------------------------------------ finding files */

TEST_F(ConfigFileTest, ConfigFileExistsLooksInTheFolderThenTheConfigFolder)
{
    // This name exists in both folders, so a hit shows which is searched first; "shared.rc" exists
    // only in the config folder and shows the second step.
    std::string inFolder = writeFile("vantiglaze.rc", "x: 1\n");
    std::string configDir = makeSubfolder("config");
    std::string inConfig = writeFile("config\\shared.rc", "x: 1\n");
    writeFile("config\\vantiglaze.rc", "x: 2\n");
    hostSetConfigFolder(configDir.c_str());

    // The folder without its trailing separator must lead to the same full path, so the lookup has
    // to add one when it is missing.
    std::string folderNoSlash = folder.substr(0, folder.size() - 1);
    // The last row names the subfolder made above: it exists, but a folder does not count as a
    // file, so the result is "".
    struct { const char* name; std::string folder; std::string expected; } cases[] = {
        {"vantiglaze.rc", folder, inFolder},
        {"vantiglaze.rc", folderNoSlash, inFolder},
        {"shared.rc", folder, inConfig},
        {"shared.rc", "", inConfig},
        {"none.rc", folder, ""},
        {"config", folderNoSlash, ""},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++)
        EXPECT_STREQ(cases[i].expected.c_str(), ConfigFileExists(cases[i].name, cases[i].folder.c_str()))
            << "case " << i;
    // A NULL name gives an empty string and not NULL, while a NULL folder only skips the first
    // place and the config folder is still searched.
    EXPECT_STREQ("", ConfigFileExists(NULL, folder.c_str()));
    EXPECT_STREQ(inConfig.c_str(), ConfigFileExists("shared.rc", NULL));
}

/* Which files have a key line for a section, as the gallery asks of every
 * file: the section named first, or a wildcard that can stand for it. */
TEST_F(ConfigFileTest, ASurveyFindsTheKeyLinesThatCanGiveASectionsKeys)
{
    // Blanks before the colon are allowed, as in "*Font.Height : 12", but the note "* make sure
    // transients are associated:" has them inside the key and must not count, though it begins
    // with the wildcard and has a colon.
    struct Row {
        const char* bytes;
        bool reaches;
    } rows[] = {
        {"window.title.focus: Flat Solid\n", true},
        {"  Window.Label.Focus.TextColor :  #ffffff\r\n", true},
        {"window*textColor: #ffffff\n", true},
        {"*color1: #2040c0\n", true},         /* stands for window.title.focus.color1 too */
        {"*Font.Height : 12\n", true},
        {"?.title.focus.color: #102030\n", true},
        {"\xEF\xBB\xBFwindow.font: Tahoma\n", true},
        {"menu.frame: Flat Solid\ntoolbar*color: #000000\n", false},
        {"windows.title: Flat\n", false},     /* another section that begins with the same letters */
        {"window: Flat\n", false},            /* the section alone names no key of it */
        {"! window.title.focus: Flat\n# window.label.focus: Flat\n", false},
        {"window.title.focus Flat Solid\n", false}, /* no colon: no key line */
        {"these: are notes\n", false},
        {"* make sure transients are associated: at startup\n", false}, /* a note, no resource */
        {"?package(blackbox):needs=\"wm\" section=\"WindowManagers\"\n", false},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        std::string path = writeFile("survey" + std::to_string(i), rows[i].bytes);
        // The section is passed bare, without a dot or colon, and must match in any case, as the
        // row with "Window.Label" shows.
        ConfigFileSurvey survey = hostSurveyConfigFile(path.c_str(), "window");
        EXPECT_EQ(CONFIG_FILE_READ, survey.state) << "case " << i;
        EXPECT_EQ(rows[i].reaches, survey.reachesSection) << "case " << i << ": " << rows[i].bytes;
        EXPECT_FALSE(survey.empty || survey.holdsNul) << "case " << i;
    }
}

TEST_F(ConfigFileTest, ASurveySaysWhatKeepsAFileFromBeingRead)
{
    std::string empty = writeFile("empty", "");
    // The length is given because a string built from the literal alone would stop at the NUL. The
    // key line with its line end is 25 bytes, and the NUL and \x01 make 27.
    std::string binary = writeFile("binary", std::string("window.title.focus: Flat\n\0\x01", 27));
    std::string folderPath = makeSubfolder("folder");
    ConfigFileSurvey survey = hostSurveyConfigFile(empty.c_str(), "window");
    EXPECT_EQ(CONFIG_FILE_READ, survey.state);
    EXPECT_TRUE(survey.empty);
    survey = hostSurveyConfigFile(binary.c_str(), "window");
    EXPECT_TRUE(survey.holdsNul);
    EXPECT_TRUE(survey.reachesSection) << "its key line is still one";
    // An absent file, a folder and a NULL path all report the same state, apart from a file that
    // is there but cannot be opened.
    EXPECT_EQ(CONFIG_FILE_MISSING, hostSurveyConfigFile(pathOf("missing").c_str(), "window").state);
    EXPECT_EQ(CONFIG_FILE_MISSING, hostSurveyConfigFile(folderPath.c_str(), "window").state);
    EXPECT_EQ(CONFIG_FILE_MISSING, hostSurveyConfigFile(NULL, "window").state);

    std::string locked = writeFile("locked", "window.title.focus: Flat\n");
    // Share mode 0 makes every other open of the file fail while this handle lives, even from the
    // same process.
    HANDLE holder = CreateFileA(locked.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    // Without the handle nothing would block the survey and the next check would mean nothing, so
    // the test stops here.
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);
    EXPECT_EQ(CONFIG_FILE_UNREADABLE, hostSurveyConfigFile(locked.c_str(), "window").state);
    // The handle must be closed before the last survey, which also shows that the failed attempt
    // is not remembered.
    CloseHandle(holder);
    EXPECT_EQ(CONFIG_FILE_READ, hostSurveyConfigFile(locked.c_str(), "window").state) << "read once it is let go";
}
