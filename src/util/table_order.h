/* The check that a table read by position has every row at the place of
 * its own key, so that a row out of order, or one missing, stops the build
 * instead of answering for another key:
 *
 *   static_assert(rowsInKeyOrder(partRows, &PartRow::part), "...");
 */
#ifndef VANTIGLAZE_TABLE_ORDER_H
#define VANTIGLAZE_TABLE_ORDER_H

#include <stddef.h>

template <typename Row, typename Key, size_t count>
constexpr bool rowsInKeyOrder(const Row (&rows)[count], Key Row::*key)
{
    for (size_t i = 0; i < count; i++)
        if ((size_t)(rows[i].*key) != i)
            return false;
    return true;
}

#endif
