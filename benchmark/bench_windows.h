/* The benchmark's own windows of the plugin window's size and shape (its
 * region, window styles and class style), shown beside it without
 * covering it, and painted by the same means as it (invalidated, then
 * UpdateWindow: paintWindowNow): what a paint costs the platform alone, and
 * the least any paint of such a window must do. */
#ifndef BENCH_WINDOWS_H
#define BENCH_WINDOWS_H

#include <windows.h>

enum BenchWindowPaint {
    PAINT_EMPTY,        /* BeginPaint and EndPaint only */
    PAINT_FILL_AND_COPY /* between them, one fill of a bitmap of the window's
                           area, made once, and one copy of it to the window */
};

/* slot 1 stands right of the pattern, slot 2 below it. */
HWND makeBenchWindow(HWND pattern, BenchWindowPaint paint, int slot);

/* Destroys the window and frees what its paint keeps. */
void destroyBenchWindow(HWND window);

#endif
