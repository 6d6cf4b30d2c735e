/* A picture written into a PNG file without ever leaving half a file: the
 * PNG goes into a new file of a temporary name in the same folder, and only
 * once it is whole is that moved over the file named. A failure removes the
 * temporary file and leaves whatever was at the path as it was.
 *
 * The encoder is stb_image_write, compiled into the plugin; it writes
 * through a callback into a file opened with the Windows API, so the
 * plugin takes no file functions from a C runtime. */
#ifndef VANTIGLAZE_PNG_FILE_H
#define VANTIGLAZE_PNG_FILE_H

#include <stddef.h>

/* Writes width x height pixels, rows from the top, four bytes a pixel (red,
 * green, blue, alpha), as an RGBA PNG file at path. False when it could not,
 * with why in reason: one sentence for the user ("The folder does not
 * exist."). */
bool writePngFile(const char* path, const unsigned char* rgba, int width, int height, char* reason,
                  size_t reasonSize);

#endif
