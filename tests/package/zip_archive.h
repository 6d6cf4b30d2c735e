/* A zip archive's table of contents, its central directory, read as a
 * user's unzip reads it: the entries' names, sizes and CRCs, to check a
 * folder it was unpacked into against. No zip64: a release zip of a few
 * hundred kilobytes needs none. */
#ifndef PACKAGE_ZIP_ARCHIVE_H
#define PACKAGE_ZIP_ARCHIVE_H

#include <stddef.h>

#include <string>
#include <vector>

struct ZipEntry {
    std::string name; /* as stored: folders end in "/" */
    unsigned method;  /* 0 stored, 8 deflated */
    unsigned crc;     /* CRC-32 of the unpacked bytes */
    size_t size;      /* unpacked */
};

/* The entries in the archive's order. False, with the reason, when the file
 * is missing, is no zip, or its directory is broken. */
bool readZipDirectory(const std::string& path, std::vector<ZipEntry>* entries, std::string* problem);

/* The CRC-32 a zip records for these bytes. */
unsigned zipCrc32(const std::string& bytes);

#endif
