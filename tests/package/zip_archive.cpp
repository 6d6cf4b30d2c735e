/*
 * Loads the whole archive into memory, searches backwards for the end record, then follows the
 * count and offset held there through the central directory, adding one ZipEntry per entry. Each
 * failure stores its reason and returns false through one helper. The checksum stands apart and
 * works on bytes the caller supplies.
 */
#include "zip_archive.h"

#include "test_files.h"

namespace {

enum : unsigned {
    END_OF_DIRECTORY = 0x06054b50,
    DIRECTORY_ENTRY = 0x02014b50,
    END_RECORD_SIZE = 22,
    ENTRY_SIZE = 46
};

unsigned little(const std::string& bytes, size_t at, int size)
{
    unsigned value = 0;
    // The lowest byte comes first, so the loop starts at the last: 50 4b 05 06 gives 0x06054b50.
    for (int i = size - 1; i >= 0; i--)
        value = value << 8 | (unsigned char)bytes[at + i];
    return value;
}

bool fail(std::string* problem, const std::string& why)
{
    *problem = why;
    return false;
}

} // namespace

unsigned zipCrc32(const std::string& bytes)
{
    unsigned crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // The subtraction makes a mask: all ones when the low bit is set, zero otherwise, so the
        // polynomial applies only then.
        for (int bit = 0; bit < 8; bit++)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

bool readZipDirectory(const std::string& path, std::vector<ZipEntry>* entries, std::string* problem)
{
    std::string zip;
    if (!readFileBytes(path, &zip))
        return fail(problem, "no file " + path);
    if (zip.size() < END_RECORD_SIZE)
        return fail(problem, "too short for a zip");
    /* The end record is last, but for a comment after it. */
    size_t end = zip.size() - END_RECORD_SIZE;
    while (end > 0 && little(zip, end, 4) != END_OF_DIRECTORY)
        end--;
    // The search also stops at offset 0 without a match.
    if (little(zip, end, 4) != END_OF_DIRECTORY)
        return fail(problem, "no end of the central directory");
    unsigned count = little(zip, end + 10, 2);
    size_t at = little(zip, end + 16, 4);
    entries->clear();
    for (unsigned i = 0; i < count; i++) {
        if (at + ENTRY_SIZE > zip.size() || little(zip, at, 4) != DIRECTORY_ENTRY)
            return fail(problem, "entry " + std::to_string(i) + " of the central directory is broken");
        size_t nameLength = little(zip, at + 28, 2);
        ZipEntry entry = {zip.substr(at + ENTRY_SIZE, nameLength), little(zip, at + 10, 2), little(zip, at + 16, 4),
                          little(zip, at + 24, 4)};
        entries->push_back(entry);
        // Extra field and comment follow the name; their lengths are read at the old offset.
        at += ENTRY_SIZE + nameLength + little(zip, at + 30, 2) + little(zip, at + 32, 2);
    }
    return true;
}
