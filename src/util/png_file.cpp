#include "util/png_file.h"

#include <windows.h>
#include <string.h>

#include "util/bounded_text.h"
#include "util/file_beside.h"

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
        describeFileError(sink.error, reason, reasonSize);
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
    char temporary[PATH_SIZE];
    HANDLE file = createFileBeside(path, temporary, sizeof temporary, reason, reasonSize);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool whole = encodeInto(file, rgba, width, height, reason, reasonSize);
    return finishFileBeside(file, temporary, path, whole, reason, reasonSize);
}
