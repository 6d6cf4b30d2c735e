/*
 * Builds plain windows that copy a pattern window's size, region and styles, and paints them
 * through one window procedure. A window's user data decides its paint: a FillAndCopy pointer
 * means fill and blit, null means BeginPaint and EndPaint alone. That pointer belongs to the
 * window from makeBenchWindow until destroyBenchWindow frees it.
 */
#include "bench_windows.h"

static const char BENCH_WINDOW_CLASS[] = "VantiglazeBenchWindow";

/* What a fill-and-copy window paints from, made once with the window. */
struct FillAndCopy {
    HDC memory;
    HBITMAP bitmap;
    HGDIOBJ previous;
    HBRUSH brush;
    RECT area;
};

static FillAndCopy* makeFillAndCopy(HWND window)
{
    FillAndCopy* source = new FillAndCopy;
    GetClientRect(window, &source->area);
    HDC windowDc = GetDC(window);
    source->memory = CreateCompatibleDC(NULL);
    // Made from the window's DC because a new memory DC holds a monochrome bitmap, and a bitmap
    // compatible with it would be monochrome too.
    source->bitmap = CreateCompatibleBitmap(windowDc, source->area.right, source->area.bottom);
    source->previous = SelectObject(source->memory, source->bitmap);
    source->brush = CreateSolidBrush(RGB(90, 112, 150));
    ReleaseDC(window, windowDc);
    return source;
}

static void freeFillAndCopy(FillAndCopy* source)
{
    // A bitmap still selected into a DC cannot be deleted, so the original goes back first.
    SelectObject(source->memory, source->previous);
    DeleteObject(source->bitmap);
    DeleteObject(source->brush);
    DeleteDC(source->memory);
    delete source;
}

static LRESULT CALLBACK benchWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcA(window, message, wParam, lParam);
    const FillAndCopy* source = (const FillAndCopy*)GetWindowLongPtrA(window, GWLP_USERDATA);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (source) {
        FillRect(source->memory, &source->area, source->brush);
        BitBlt(dc, 0, 0, source->area.right, source->area.bottom, source->memory, 0, 0, SRCCOPY);
    }
    EndPaint(window, &paint);
    return 0;
}

/* The class style matters to a paint (a window's own or a class DC is
 * painted differently): it is the plugin's. */
static void registerBenchClass(HWND pattern)
{
    WNDCLASSA windowClass = {};
    windowClass.style = (UINT)GetClassLongPtrA(pattern, GCL_STYLE);
    windowClass.lpfnWndProc = benchWindowProc;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.lpszClassName = BENCH_WINDOW_CLASS;
    RegisterClassA(&windowClass); /* fails harmlessly when already registered */
}

HWND makeBenchWindow(HWND pattern, BenchWindowPaint paint, int slot)
{
    registerBenchClass(pattern);
    RECT rect;
    GetWindowRect(pattern, &rect);
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // A pattern spanning 100 to 400 across and 50 to 250 down puts slot 1 at (410, 50) and any
    // other slot at (100, 260).
    int x = slot == 1 ? rect.right + 10 : rect.left;
    int y = slot == 1 ? rect.top : rect.bottom + 10;
    // Created hidden, so that region and user data are in place before the first paint.
    DWORD style = (DWORD)GetWindowLongA(pattern, GWL_STYLE) & ~WS_VISIBLE;
    HWND window = CreateWindowExA((DWORD)GetWindowLongA(pattern, GWL_EXSTYLE), BENCH_WINDOW_CLASS, NULL, style, x,
                                  y, width, height, NULL, NULL, GetModuleHandleA(NULL), NULL);
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    // After a successful SetWindowRgn the system owns the region; it is deleted here only when the
    // pattern has none or the call fails.
    if (GetWindowRgn(pattern, shape) == ERROR || !SetWindowRgn(window, shape, FALSE))
        DeleteObject(shape);
    if (paint == PAINT_FILL_AND_COPY)
        SetWindowLongPtrA(window, GWLP_USERDATA, (LONG_PTR)makeFillAndCopy(window));
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    return window;
}

void destroyBenchWindow(HWND window)
{
    // Read before DestroyWindow, while the handle is still valid.
    FillAndCopy* source = (FillAndCopy*)GetWindowLongPtrA(window, GWLP_USERDATA);
    DestroyWindow(window);
    if (source)
        freeFillAndCopy(source);
}
