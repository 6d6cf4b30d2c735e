/* Copying a whole style file, for a save into a file other than the loaded
 * one: the copy carries the name, the author and every section the preview
 * does not edit, and the save then writes the window keys into it. */
#ifndef VANTIGLAZE_STYLE_COPY_H
#define VANTIGLAZE_STYLE_COPY_H

enum StyleCopy {
    STYLE_COPIED,      /* target holds source's bytes */
    STYLE_SOURCE_GONE, /* there is no file at source; target is as it was */
    STYLE_NOT_COPIED   /* source could not be read or target not replaced; target is as it was */
};

/* Makes target a byte-for-byte copy of source. The bytes go into a new file
 * beside target first, which then takes target's place in one step: a
 * failure halfway leaves an existing target whole. The copy is dated now,
 * not with source's time, so that nothing that remembers target by its time
 * and size takes the copy for the old file. */
StyleCopy copyStyleFile(const char* source, const char* target);

#endif
