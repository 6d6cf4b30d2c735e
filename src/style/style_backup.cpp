/* Backups of style files. Plain file calls, as for the copy of Save as
 * (style_copy.h): a backup carries every byte, comments and all. */
#include "style/style_backup.h"

#include <windows.h>
#include <string.h>

#include "style/style_copy.h"
#include "util/file_paths.h"

enum { REMEMBERED_FILES = 16 }; /* files backed up in this run; the oldest is forgotten beyond */

struct BackupState {
    char folder[PATH_SIZE];                       /* without a trailing backslash; "" for none */
    char backedUp[REMEMBERED_FILES][PATH_SIZE];   /* full paths, the oldest first */
    int backedUpCount;
};

static BackupState backups;

void setStyleBackupFolder(const char* folder)
{
    if (!copyText(backups.folder, sizeof backups.folder, folder))
        backups.folder[0] = '\0';
    size_t length = strlen(backups.folder);
    if (length > 0 && backups.folder[length - 1] == '\\')
        backups.folder[length - 1] = '\0';
}

void forgetStyleBackups(void)
{
    backups.backedUpCount = 0;
}

/* The full path, and where its file name begins in it. */
static bool fullPathAndNameOf(const char* path, char* full, size_t size, const char** name)
{
    char* part = NULL;
    DWORD length = GetFullPathNameA(path, (DWORD)size, full, &part);
    if (length == 0 || length >= size || part == NULL)
        return false;
    *name = part;
    return true;
}

static bool backedUpBefore(const char* full)
{
    for (int i = 0; i < backups.backedUpCount; i++)
        if (equalsIgnoringCase(backups.backedUp[i], full))
            return true;
    return false;
}

static void rememberBackedUp(const char* full)
{
    if (backups.backedUpCount == REMEMBERED_FILES) {
        memmove(backups.backedUp[0], backups.backedUp[1], sizeof backups.backedUp[0] * (REMEMBERED_FILES - 1));
        backups.backedUpCount--;
    }
    copyText(backups.backedUp[backups.backedUpCount++], PATH_SIZE, full);
}

void noteStyleFileMade(const char* stylePath)
{
    char full[PATH_SIZE];
    const char* name = NULL;
    if (fullPathAndNameOf(stylePath, full, sizeof full, &name) && !backedUpBefore(full))
        rememberBackedUp(full);
}

/* ---- names: STEM-YYYYMMDD-HHMMSS[-N]EXT ---- */

static bool digitsAt(const char* text, size_t count)
{
    for (size_t i = 0; i < count; i++)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

enum { STAMP_LENGTH = 15 }; /* YYYYMMDD-HHMMSS */

/* Where a backup's stamp stands in a file name, and its number within the
 * second (1 without one); false for a name of no backup. */
static bool stampOf(const char* name, const char** stamp, int* number)
{
    bool found = false;
    for (const char* at = name; *at; at++) {
        if (at[0] != '-' || strlen(at) < 1 + STAMP_LENGTH || !digitsAt(at + 1, 8) || at[9] != '-' ||
            !digitsAt(at + 10, 6))
            continue;
        const char* after = at + 1 + STAMP_LENGTH;
        int n = 1;
        if (after[0] == '-' && after[1] >= '0' && after[1] <= '9') {
            n = 0;
            for (after++; *after >= '0' && *after <= '9' && n < 100000; after++)
                n = n * 10 + (*after - '0');
        }
        if (*after == '\0' || *after == '.') {
            *stamp = at + 1;
            *number = n;
            found = true;
        }
    }
    return found;
}

/* Older: an earlier stamp, or the same stamp with a lower number. */
static bool isOlder(const char* stamp, int number, const char* than, int thanNumber)
{
    int order = strncmp(stamp, than, STAMP_LENGTH);
    return order < 0 || (order == 0 && number < thanNumber);
}

/* The oldest backup in the folder and how many there are. */
static int findOldest(char* oldest, size_t size)
{
    char pattern[PATH_SIZE];
    if (!formatText(pattern, sizeof pattern, "%s\\*", backups.folder))
        return 0;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    int count = 0;
    char oldestStamp[STAMP_LENGTH + 1] = "";
    int oldestNumber = 0;
    do {
        const char* stamp;
        int number;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !stampOf(found.cFileName, &stamp, &number))
            continue;
        if (count == 0 || isOlder(stamp, number, oldestStamp, oldestNumber)) {
            copyText(oldestStamp, sizeof oldestStamp, stamp);
            oldestNumber = number;
            copyText(oldest, size, found.cFileName);
        }
        count++;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
}

static void pruneBackups(void)
{
    char oldest[PATH_SIZE];
    for (int count = findOldest(oldest, sizeof oldest); count > STYLE_BACKUPS_KEPT;
         count = findOldest(oldest, sizeof oldest)) {
        char path[PATH_SIZE];
        if (!formatText(path, sizeof path, "%s\\%s", backups.folder, oldest) || !DeleteFileA(path))
            return;
    }
}

/* A name no file in the folder has yet: the style's, the time, a number
 * within the second where one is taken. */
static bool newBackupPath(const char* name, char* path, size_t size)
{
    char stem[PATH_SIZE];
    copyText(stem, sizeof stem, name);
    const char* dot = strrchr(name, '.');
    const char* extension = dot && dot != name ? dot : "";
    stem[strlen(name) - strlen(extension)] = '\0';
    SYSTEMTIME now;
    GetLocalTime(&now);
    for (int number = 1; number < 100; number++) {
        char numbered[16] = "";
        if (number > 1)
            formatText(numbered, sizeof numbered, "-%d", number);
        if (!formatText(path, size, "%s\\%s-%04u%02u%02u-%02u%02u%02u%s%s", backups.folder, stem, now.wYear,
                        now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, numbered, extension))
            return false;
        if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
            return true;
    }
    return false;
}

static StyleBackup failed(const char* format, const char* what)
{
    StyleBackup backup;
    backup.result = BACKUP_FAILED;
    backup.path[0] = '\0';
    formatText(backup.reason, sizeof backup.reason, format, what);
    return backup;
}

/* The folder is never the style's own: the shell lists every file of its
 * styles folder as a style. */
StyleBackup backUpStyleFile(const char* stylePath)
{
    StyleBackup backup;
    backup.result = BACKUP_NOT_NEEDED;
    backup.path[0] = backup.reason[0] = '\0';
    char full[PATH_SIZE];
    const char* name = NULL;
    if (!fullPathAndNameOf(stylePath, full, sizeof full, &name) || !isRegularFile(full) || backedUpBefore(full))
        return backup;
    if (backups.folder[0] == '\0')
        return failed("%s", "the plugin has no settings folder to keep backups in");
    char styleFolder[PATH_SIZE];
    copyText(styleFolder, sizeof styleFolder, full);
    styleFolder[name - full > 0 ? name - full - 1 : 0] = '\0';
    if (equalsIgnoringCase(styleFolder, backups.folder))
        return failed("the backups folder %s is the style's own folder", backups.folder);
    if (!isFolder(backups.folder) && !CreateDirectoryA(backups.folder, NULL))
        return failed("the folder %s cannot be made", backups.folder);
    if (!newBackupPath(name, backup.path, sizeof backup.path) || copyStyleFile(full, backup.path) != STYLE_COPIED)
        return failed("the copy cannot be written into %s", backups.folder);
    backup.result = BACKUP_MADE;
    rememberBackedUp(full);
    pruneBackups();
    return backup;
}
