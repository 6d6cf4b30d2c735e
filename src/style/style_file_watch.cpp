/*
 * Tells a finished change of the watched file from one still under way by keeping two stamps in
 * styleFileWatch. The known stamp is reset by the load and save hooks through watchAsItIs, which
 * also drops a waiting change. The seen stamp carries a difference from one call of
 * lookAtStyleFile to the next, and only a difference met twice is answered.
 */
#include "style/style_file_watch.h"

#include <string.h>

#include "style/style_globals.h"

StyleFileWatch styleFileWatch;
unsigned styleSaveCount;

FileStamp fileStampOf(const char* path)
{
    FileStamp stamp;
    // These zeros are the whole answer for a null or empty path, a folder and a failed query
    // alike.
    memset(&stamp, 0, sizeof stamp);
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    if (path == NULL || path[0] == '\0' || !GetFileAttributesExA(path, GetFileExInfoStandard, &attributes) ||
        (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return stamp;
    stamp.present = true;
    stamp.lastWrite = attributes.ftLastWriteTime;
    stamp.sizeHigh = attributes.nFileSizeHigh;
    stamp.sizeLow = attributes.nFileSizeLow;
    return stamp;
}

bool sameFileStamp(const FileStamp& one, const FileStamp& other)
{
    if (one.present != other.present)
        return false;
    return !one.present || (one.sizeHigh == other.sizeHigh && one.sizeLow == other.sizeLow &&
                            CompareFileTime(&one.lastWrite, &other.lastWrite) == 0);
}

/* The file at path is what the records were made from (or written to) as
 * it is now: no change is waiting any more. */
static void watchAsItIs(const char* path)
{
    StyleFileWatch* watch = &styleFileWatch;
    copyText(watch->path, sizeof watch->path, path);
    watch->known = fileStampOf(watch->path);
    watch->changeSeen = false;
    watch->announced = false;
}

void noteStyleFileLoad(const char* path)
{
    watchAsItIs(path);
}

void noteStyleFileSave(const char* path)
{
    watchAsItIs(path);
    styleSaveCount++;
}

void noteStyleFileWritten(const char* path)
{
    watchAsItIs(path);
}

StyleFileChange lookAtStyleFile(void)
{
    StyleFileWatch* watch = &styleFileWatch;
    // The comparison is exact, so the same file spelled in another case is watched afresh and a
    // waiting change is dropped.
    if (strcmp(watch->path, currentStylePath) != 0) {
        watchAsItIs(currentStylePath);
        return STYLE_FILE_SAME;
    }
    FileStamp now = fileStampOf(watch->path);
    if (sameFileStamp(now, watch->known)) {
        watch->changeSeen = false;
        watch->announced = false;
        return STYLE_FILE_SAME;
    }
    // With 100 bytes known, a look finding 180 stores them, a next one finding 240 stores those
    // instead, and a third still finding 240 answers STYLE_FILE_CHANGED.
    if (!watch->changeSeen || !sameFileStamp(now, watch->seen)) {
        watch->seen = now;
        watch->changeSeen = true;
        watch->announced = false;
        return STYLE_FILE_SAME;
    }
    if (!now.present)
        return STYLE_FILE_GONE;
    return now.sizeHigh == 0 && now.sizeLow == 0 ? STYLE_FILE_EMPTY : STYLE_FILE_CHANGED;
}

void forgetStyleFileWatch(void)
{
    memset(&styleFileWatch, 0, sizeof styleFileWatch);
}
