/* Numbers that come from outside (style files, the settings file, commands)
 * may hold any 32-bit value. Where the plugin computes with them, they pass
 * through these first, so that no sum or product of them can overflow. */
#ifndef VANTIGLAZE_BOUNDED_NUMBER_H
#define VANTIGLAZE_BOUNDED_NUMBER_H

#include <limits.h>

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
