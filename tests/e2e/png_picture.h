/* PNG files the host wrote (screenshots, the gallery's sheet), read back
 * pixel by pixel. */
#ifndef E2E_PNG_PICTURE_H
#define E2E_PNG_PICTURE_H

#include <string>
#include <vector>

struct Picture {
    std::vector<unsigned char> rgba; /* rows from the top, 4 bytes a pixel */
    int width, height;
};

/* False when there is no file or it is no PNG. */
bool decodePng(const std::string& path, Picture* picture);

/* The pixel as 0xAABBGGRR: the low three bytes are its COLORREF. */
unsigned pixelAt(const Picture& picture, int x, int y);

#endif
