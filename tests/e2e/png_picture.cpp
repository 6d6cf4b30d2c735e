/*
 * Decodes a whole PNG from memory into a vector the picture owns, then reads single pixels out of
 * it.
 */
#include "png_picture.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "test_files.h"

bool decodePng(const std::string& path, Picture* picture)
{
    std::string bytes;
    if (!readFileBytes(path, &bytes))
        return false;
    int channels = 0;
    // The last argument makes stb_image deliver four channels whatever the file holds, which the
    // size below relies on.
    unsigned char* pixels = stbi_load_from_memory((const unsigned char*)bytes.data(), (int)bytes.size(),
                                                  &picture->width, &picture->height, &channels, 4);
    if (pixels == NULL)
        return false;
    picture->rgba.assign(pixels, pixels + (size_t)picture->width * picture->height * 4);
    stbi_image_free(pixels);
    return true;
}

unsigned pixelAt(const Picture& picture, int x, int y)
{
    // x and y must lie inside the picture; at width 456, (200, 22) starts at byte (22 * 456 + 200)
    // * 4 = 40928.
    const unsigned char* p = &picture.rgba[((size_t)y * picture.width + x) * 4];
    return (unsigned)p[0] | (unsigned)p[1] << 8 | (unsigned)p[2] << 16 | (unsigned)p[3] << 24;
}
