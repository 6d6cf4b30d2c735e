/* The copy of a style file a save keeps before it first overwrites the
 * file in a run of the plugin: its bytes as they were, in the folder the
 * shell names (here "backups" in the test's folder), named after the style
 * and the time; one a file and run; the newest 20 kept. */
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

#include "unit/saving_fixture.h"

namespace {

const char inkStyle[] =
    "style.name: Ink\r\n"
    "menu.frame: Flat Solid\r\n"
    "window.title.focus: Flat Solid\r\n"
    "window.title.focus.color: #102030\r\n";

class StyleBackups : public SavingTest {
protected:
    std::string backups() const { return folder + "backups\\"; }

    /* The names in the backups folder. */
    std::set<std::string> backedUp() const { return folderEntries(backups()); }

    /* Loads path, gives the focused title another colour, saves with Yes. */
    FollowUp editAndSave(const std::string& path, COLORREF color)
    {
        load(path);
        setBackgroundColor(elementStyle(WindowTitleFocus), color);
        return save(IDYES);
    }

    /* STEM-YYYYMMDD-HHMMSS.style, and what follows "the file as it was: ". */
    static ::testing::AssertionResult namesABackupOf(const std::string& name, const std::string& stem)
    {
        const std::string digits = "0123456789";
        bool named = name.size() == stem.size() + 1 + 15 + 6 && name.compare(0, stem.size() + 1, stem + "-") == 0 &&
                     name.find_first_not_of(digits, stem.size() + 1) == stem.size() + 9 &&
                     name[stem.size() + 9] == '-' &&
                     name.find_first_not_of(digits, stem.size() + 10) == stem.size() + 16 &&
                     name.compare(stem.size() + 16, 6, ".style") == 0;
        if (named)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << name << "\" is no backup of " << stem;
    }
};

} // namespace

TEST_F(StyleBackups, TheFirstSaveOfARunKeepsTheFileAsItWasAndSaysWhere)
{
    std::string path = writeFile("ink.style", inkStyle);
    FollowUp result = editAndSave(path, RGB(1, 2, 3));
    std::set<std::string> names = backedUp();
    ASSERT_EQ(1u, names.size());
    const std::string name = *names.begin();
    EXPECT_TRUE(namesABackupOf(name, "ink"));
    EXPECT_EQ(inkStyle, fileBytes(backups() + name)) << "the bytes as they were before the save";
    EXPECT_EQ("Vantiglaze -> Saved 1 value into " + path + "; the file as it was: " + backups() + name,
              result.statusText);
    EXPECT_NE(inkStyle, fileBytes(path));

    /* The next saves of the run keep the first copy: it is the file as the
     * user started from. */
    result = editAndSave(path, RGB(4, 5, 6));
    EXPECT_EQ("Vantiglaze -> Saved 1 value into " + path, result.statusText);
    EXPECT_EQ(names, backedUp());

    /* A new run of the plugin keeps the file as that run found it. */
    setStartingState();
    result = editAndSave(path, RGB(7, 8, 9));
    EXPECT_EQ(2u, backedUp().size());
    EXPECT_NE(std::string::npos, std::string(result.statusText).find("; the file as it was: ")) << result.statusText;
}

/* Nothing is overwritten, so nothing is copied: a save that writes
 * nothing, and one into a file that is not there yet. */
TEST_F(StyleBackups, ASaveThatOverwritesNothingKeepsNoCopy)
{
    std::string path = writeFile("ink.style", inkStyle);
    load(path);
    save(IDYES);
    EXPECT_TRUE(backedUp().empty());

    std::string fresh = pathOf("fresh.style");
    load(fresh);
    setBackgroundColor(elementStyle(WindowTitleFocus), RGB(1, 2, 3));
    FollowUp result = save(IDYES);
    EXPECT_EQ("Vantiglaze -> Saved 1 value into " + fresh + ", the window keys alone, into a new file",
              result.statusText);
    EXPECT_TRUE(backedUp().empty());

    /* Save as onto a new name: the copy of the loaded style it makes first
     * is no file as it was, nor is it at the next saves of the run. */
    load(path);
    std::string copy = pathOf("copy.style");
    setCurrentStylePath(copy.c_str());
    setBackgroundColor(elementStyle(WindowTitleFocus), RGB(4, 5, 6));
    result = save(IDYES);
    EXPECT_EQ(std::string::npos, std::string(result.statusText).find("the file as it was")) << result.statusText;
    EXPECT_NE(inkStyle, fileBytes(copy));
    setBackgroundColor(elementStyle(WindowTitleFocus), RGB(7, 8, 9));
    result = save(IDYES);
    EXPECT_EQ("Vantiglaze -> Saved 1 value into " + copy, result.statusText);
    EXPECT_TRUE(backedUp().empty()) << *backedUp().begin();
}

/* Save as onto a file that is there replaces it with a copy of the loaded
 * style: the file that was there is kept first. */
TEST_F(StyleBackups, SaveAsOntoAFileThatIsThereKeepsThatFileFirst)
{
    std::string path = writeFile("ink.style", inkStyle);
    const char otherStyle[] = "style.name: Other\nmenu.frame: Raised\n";
    std::string other = writeFile("other.style", otherStyle);
    load(path);
    setCurrentStylePath(other.c_str());
    FollowUp result = save(IDYES);
    std::set<std::string> names = backedUp();
    ASSERT_EQ(1u, names.size());
    EXPECT_TRUE(namesABackupOf(*names.begin(), "other"));
    EXPECT_EQ(otherStyle, fileBytes(backups() + *names.begin()));
    EXPECT_EQ(inkStyle, fileBytes(other)) << "a copy of the loaded style";
    EXPECT_NE(std::string::npos, std::string(result.statusText).find("; the file as it was: " + backups()))
        << result.statusText;
}

/* The newest 20 copies stay; older ones of the backups' form go, and
 * nothing else in the folder is touched. */
TEST_F(StyleBackups, TheNewest20AreKept)
{
    CreateDirectoryA(backups().c_str(), NULL);
    for (int i = 0; i < 25; i++) {
        char name[64];
        snprintf(name, sizeof name, "old-2001%02d%02d-120000.style", 1 + i / 28, 1 + i % 28);
        ASSERT_TRUE(writeFileBytes(backups() + name, "old\n"));
    }
    ASSERT_TRUE(writeFileBytes(backups() + "old-20010101-120000-2.style", "a second one that second\n"));
    ASSERT_TRUE(writeFileBytes(backups() + "notes.txt", "mine\n"));
    ASSERT_TRUE(writeFileBytes(backups() + "old-2001.style", "no stamp\n"));

    std::string path = writeFile("ink.style", inkStyle);
    editAndSave(path, RGB(1, 2, 3));
    std::set<std::string> names = backedUp();
    EXPECT_TRUE(names.count("notes.txt"));
    EXPECT_TRUE(names.count("old-2001.style"));
    names.erase("notes.txt");
    names.erase("old-2001.style");
    EXPECT_EQ(20u, names.size());
    EXPECT_FALSE(names.count("old-20010101-120000.style")) << "the oldest went";
    EXPECT_FALSE(names.count("old-20010101-120000-2.style")) << "and the second of its second";
    EXPECT_TRUE(names.count("old-20010125-120000.style")) << "the newest of the old stayed";
    int inks = 0;
    for (const std::string& name : names)
        inks += name.compare(0, 4, "ink-") == 0;
    EXPECT_EQ(1, inks) << "the new copy stayed";
}

/* Where no copy can be kept, the save goes on and the status bar says that
 * there is none, and why. */
TEST_F(StyleBackups, WithoutAFolderForCopiesTheSaveSaysThereIsNone)
{
    setStyleBackupFolder("");
    std::string path = writeFile("ink.style", inkStyle);
    FollowUp result = editAndSave(path, RGB(1, 2, 3));
    EXPECT_EQ("Vantiglaze -> Saved 1 value into " + path +
                  " (no backup of the file as it was: the plugin has no settings folder to keep backups in)",
              result.statusText);

    /* The folder the style itself lies in is never one for copies: the shell
     * would list them as styles. */
    setStartingState();
    setStyleBackupFolder(folder.c_str());
    result = editAndSave(path, RGB(4, 5, 6));
    EXPECT_NE(std::string::npos, std::string(result.statusText).find("is the style's own folder")) << result.statusText;
    EXPECT_EQ(std::set<std::string>{"ink.style"}, folderEntries(folder)) << "no copy among the styles";
}
