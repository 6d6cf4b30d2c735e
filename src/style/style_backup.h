/* A copy of a style file as it was, before the first save of a run of the
 * plugin overwrites it: whatever a save does to a file, the bytes it had
 * when the user started editing are kept.
 *
 * The copies go into a folder "backups" beside the plugin's settings file
 * (the shell names it at start), never among the styles: the shell lists
 * every file of its styles folder as a style. A copy is named after the
 * style file and the time, dusk.style giving dusk-20250101-093000.style
 * (a second one of that second gets -2, and so on); the newest 20 copies
 * are kept, and older ones of that form are deleted. Nothing else in the
 * folder is touched. */
#ifndef VANTIGLAZE_STYLE_BACKUP_H
#define VANTIGLAZE_STYLE_BACKUP_H

#include "util/bounded_text.h"

enum { STYLE_BACKUPS_KEPT = 20 };

/* The folder the copies go into; "" for none (the plugin has no settings
 * file), and then no copy can be made. */
void setStyleBackupFolder(const char* folder);

/* A new run: no file has been backed up yet. The folder stays. */
void forgetStyleBackups(void);

enum StyleBackupResult {
    BACKUP_NOT_NEEDED, /* no file there, or backed up before in this run */
    BACKUP_MADE,       /* path names the copy */
    BACKUP_FAILED      /* reason says why; the file is as it was */
};

struct StyleBackup {
    StyleBackupResult result;
    char path[PATH_SIZE];
    char reason[TEXT_SIZE];
};

/* The file at stylePath is made by this run (a save into a file that was
 * not there, Save as onto a new name): it had no bytes before the user
 * started, so no save of the run copies it. */
void noteStyleFileMade(const char* stylePath);

/* Copies the file at stylePath into the backups folder unless it has been
 * backed up in this run already; then prunes the folder to the newest
 * STYLE_BACKUPS_KEPT copies. */
StyleBackup backUpStyleFile(const char* stylePath);

#endif
