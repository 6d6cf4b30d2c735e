#include "util/png_file.h"

#include <windows.h>
#include <string.h>

#include "util/bounded_text.h"
#include "util/file_paths.h"

/* Static, so that it cannot clash with another copy in a program that
 * links the plugin's sources; without stdio, so that no C runtime file
 * function is used. */
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
/* Inlined here, the encoder's growth of its compressed output shows GCC a
 * write after a reallocation it does not test. The picture's and the
 * filter's large buffers are tested; that output is a small fraction of
 * them. */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#define PATH_TOO_LONG "The path is longer than Windows allows (259 characters)."

/* ---- why it failed ---- */

/* The system's own sentence for an error, without its line end. */
static void systemReason(DWORD error, char* reason, size_t size)
{
    char text[512];
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, error, 0, text,
                                  (DWORD)sizeof text, NULL);
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' '))
        text[--length] = '\0';
    if (length == 0)
        formatText(reason, size, "Windows error %lu.", (unsigned long)error);
    else
        copyText(reason, size, text);
}

/* What went wrong while making the file in the folder. */
static void creationReason(DWORD error, char* reason, size_t size)
{
    if (error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT)
        copyText(reason, size, "The folder is not writable.");
    else if (error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND || error == ERROR_DIRECTORY)
        copyText(reason, size, "The folder does not exist.");
    else if (error == ERROR_FILENAME_EXCED_RANGE)
        copyText(reason, size, PATH_TOO_LONG);
    else
        systemReason(error, reason, size);
}

/* What kept the finished file from taking the old one's place. */
static void replacingReason(DWORD error, char* reason, size_t size)
{
    if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        copyText(reason, size, "The file cannot be replaced: it is read-only or open in another program.");
    else
        creationReason(error, reason, size);
}

/* ---- the folder and the temporary file ---- */

enum { TEMPORARY_NAME_TRIES = 64 };

/* Makes a new file of a name no other file has in folder and opens it for
 * writing; INVALID_HANDLE_VALUE and the reason when it cannot. */
static HANDLE createTemporaryFile(const char* folder, char* temporary, size_t size, char* reason,
                                  size_t reasonSize)
{
    unsigned seed = (unsigned)GetTickCount() ^ ((unsigned)GetCurrentProcessId() << 16);
    for (unsigned attempt = 0; attempt < TEMPORARY_NAME_TRIES; attempt++) {
        if (!formatText(temporary, size, "%s~vg%04x.tmp", folder, (seed + attempt * 7919u) & 0xffffu)) {
            copyText(reason, reasonSize, PATH_TOO_LONG);
            return INVALID_HANDLE_VALUE;
        }
        HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            creationReason(error, reason, reasonSize);
            return INVALID_HANDLE_VALUE;
        }
    }
    copyText(reason, reasonSize, "No temporary file could be made in the folder.");
    return INVALID_HANDLE_VALUE;
}

/* ---- the encoder's output ---- */

struct FileSink {
    HANDLE file;
    DWORD error; /* of the first write that failed; 0 while all went well */
};

static void writeToFile(void* context, void* data, int size)
{
    FileSink* sink = (FileSink*)context;
    DWORD wrote = 0;
    if (sink->error != 0 || size <= 0)
        return;
    if (!WriteFile(sink->file, data, (DWORD)size, &wrote, NULL))
        sink->error = GetLastError();
    else if (wrote != (DWORD)size)
        sink->error = ERROR_DISK_FULL;
}

/* The PNG into the open file; false with the reason when it is not whole. */
static bool encodeInto(HANDLE file, const unsigned char* rgba, int width, int height, char* reason,
                       size_t reasonSize)
{
    FileSink sink = {file, 0};
    int encoded = stbi_write_png_to_func(writeToFile, &sink, width, height, 4, rgba, width * 4);
    if (sink.error != 0) {
        systemReason(sink.error, reason, reasonSize);
        return false;
    }
    if (!encoded) {
        copyText(reason, reasonSize, "There is not enough memory to encode the picture.");
        return false;
    }
    return true;
}

bool writePngFile(const char* path, const unsigned char* rgba, int width, int height, char* reason,
                  size_t reasonSize)
{
    char folder[PATH_SIZE];
    char temporary[PATH_SIZE];
    if (strlen(path) >= PATH_SIZE) {
        copyText(reason, reasonSize, PATH_TOO_LONG);
        return false;
    }
    folderOf(path, folder, sizeof folder);
    if (!isFolder(folder)) {
        copyText(reason, reasonSize, "The folder does not exist.");
        return false;
    }
    HANDLE file = createTemporaryFile(folder, temporary, sizeof temporary, reason, reasonSize);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool whole = encodeInto(file, rgba, width, height, reason, reasonSize);
    if (!CloseHandle(file) && whole) {
        systemReason(GetLastError(), reason, reasonSize);
        whole = false;
    }
    if (whole && !MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING)) {
        replacingReason(GetLastError(), reason, reasonSize);
        whole = false;
    }
    if (!whole)
        DeleteFileA(temporary);
    return whole;
}
