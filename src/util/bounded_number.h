/* Numbers that come from outside (style files, the settings file, commands)
 * may hold any 32-bit value. Where the plugin computes with them, they pass
 * through these first, so that no sum or product of them can overflow.
 *
 * Sizes: a margin, border width, bevel width, font height or handle height
 * counts as at most SIZE_LIMIT pixels either way where the layout and the
 * painters use it. With every one of them at the limit the window is at most
 * 4356 x 3803 pixels (40 x 100 + 356 wide, 3 x (12 x 100 + 1) + 200 tall),
 * and so is the bitmap of a paint. The records keep what the file says, and
 * a save writes it back unchanged. */
#ifndef VANTIGLAZE_BOUNDED_NUMBER_H
#define VANTIGLAZE_BOUNDED_NUMBER_H

#include <limits.h>

enum { SIZE_LIMIT = 100 };

/* The size as the layout and the painters take it: within +-SIZE_LIMIT. */
inline int boundedSize(int pixels)
{
    if (pixels > SIZE_LIMIT)
        return SIZE_LIMIT;
    if (pixels < -SIZE_LIMIT)
        return -SIZE_LIMIT;
    return pixels;
}

/* A result worked out in 64 bits, stopped at the limits of an int. */
inline int saturatedInt(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return (int)value;
}

#endif
