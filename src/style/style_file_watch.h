/* The style file on disk as the records last met it, and as it is now.
 *
 * A style is often written by hand in a text editor while the preview shows
 * it. To follow such a file, the plugin remembers the file's last-write time
 * and size at every load and every save of its own (the hooks below), and
 * compares them with the file's now: one attribute query, nothing read
 * unless they differ. What to do about a change (reload, or only say so)
 * is the editor's to decide (edit/style_follow.h), since only it knows
 * whether there are edits a reload would lose.
 *
 * An editor may write a file in several steps, so a change counts only
 * once the file has looked the same for two looks in a row: a half-written
 * file is never taken. */
#ifndef VANTIGLAZE_STYLE_FILE_WATCH_H
#define VANTIGLAZE_STYLE_FILE_WATCH_H

#include <windows.h>

#include "util/bounded_text.h"

/* A file as one attribute query gives it. */
struct FileStamp {
    bool present;       /* a regular file is there */
    FILETIME lastWrite; /* the rest only while present */
    DWORD sizeHigh;
    DWORD sizeLow;
};

/* The stamp of the file at path now; not present for a folder or nothing. */
FileStamp fileStampOf(const char* path);

bool sameFileStamp(const FileStamp& one, const FileStamp& other);

struct StyleFileWatch {
    char path[PATH_SIZE]; /* the file the stamps are of */
    FileStamp known;      /* as the plugin last loaded or saved it */
    FileStamp seen;       /* unlike known at the last look */
    bool changeSeen;      /* seen holds a change that must hold for one more look */
    bool announced;       /* the change in seen has had its status text */
};

extern StyleFileWatch styleFileWatch;

/* How many saves the plugin has made; whatever remembers the records as
 * the file holds them (the editor's undo history) notices it move. */
extern unsigned styleSaveCount;

/* The hooks: a load is about to read the file at path (its stamp is taken
 * first, so that a change during the read is seen later), and a save has
 * written it (its own bytes are never taken for a change). A save that did
 * not reach the file whole has written it too, but what it did not write
 * is still unsaved: the save count stays. */
void noteStyleFileLoad(const char* path);
void noteStyleFileSave(const char* path);
void noteStyleFileWritten(const char* path);

enum StyleFileChange {
    STYLE_FILE_SAME,    /* as known, or still changing */
    STYLE_FILE_CHANGED, /* another time or size, the same for two looks */
    STYLE_FILE_EMPTY,   /* changed to no byte at all, for two looks */
    STYLE_FILE_GONE     /* no file there any more, for two looks */
};

/* Looks at currentStylePath once. A path other than the watched one (a
 * Save as answered No: nothing was written there) is taken as it is now,
 * a change only from then on. A change keeps being answered at each look
 * until a load or save meets the file again. */
StyleFileChange lookAtStyleFile(void);

/* The state of a fresh start: nothing watched. */
void forgetStyleFileWatch(void);

#endif
