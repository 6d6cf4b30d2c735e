/* The tests of saving: a fresh folder for style files (ConfigFileTest), the
 * plugin's state as a start finds it (its backups in a folder "backups" of
 * the test's own), and a load and a save as the plugin makes them, the
 * save's question answered from the test. */
#ifndef VANTIGLAZE_TESTS_SAVING_FIXTURE_H
#define VANTIGLAZE_TESTS_SAVING_FIXTURE_H

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "dialog_answers.h"
#include "host/host_config_fixture.h"
#include "shell/plugin_shell.h"
#include "shell/style_dialogs.h"
#include "style/style_backup.h"
#include "style/style_globals.h"
#include "style/style_writer.h"

class SavingTest : public ConfigFileTest {
protected:
    void SetUp() override
    {
        ConfigFileTest::SetUp();
        setStartingState();
        setStyleBackupFolder((folder + "backups").c_str());
    }

    void TearDown() override
    {
        stopAnsweringMessageBoxes();
        setStartingState();
        setStyleBackupFolder("");
        ConfigFileTest::TearDown();
    }

    static void load(const std::string& path)
    {
        ASSERT_TRUE(setCurrentStylePath(path.c_str())) << path;
        loadStyle();
    }

    /* Saves into currentStylePath as the Save command does, answering the
     * question with `button`. */
    static FollowUp save(int button)
    {
        startAnsweringMessageBoxes(button);
        FollowUp result = saveCurrentStyle();
        stopAnsweringMessageBoxes();
        return result;
    }
};

/* What a save's status text says of the values, without what it says of
 * the backup it made first. */
inline std::string savedWithoutBackup(const char* status)
{
    std::string text = status;
    size_t backup = text.find("; the file as it was: ");
    return backup == std::string::npos ? text : text.substr(0, backup);
}

#endif
