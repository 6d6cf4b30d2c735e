/* Paints and loads of the whole window, against what any paint of it must
 * at least do: fill its area once and copy a bitmap of its size to it; and
 * for a load, read the style file's bytes once besides. */
#include <windows.h>
#include <ctype.h>
#include <stdio.h>

#include <string>

#include "bench_sections.h"
#include "bench_styles.h"
#include "bench_timing.h"
#include "test_files.h"

/* The window's floor: a window-sized bitmap made once, filled and copied
 * to the window in every round. */
struct PaintFloor {
    HWND window;
    HDC windowDc;
    HDC memory;
    HBITMAP bitmap;
    HGDIOBJ previous;
    HBRUSH brush;
    RECT area;
};

static void makePaintFloor(PaintFloor* floor, HWND window)
{
    floor->window = window;
    GetClientRect(window, &floor->area);
    floor->windowDc = GetDC(window);
    floor->memory = CreateCompatibleDC(NULL);
    floor->bitmap = CreateCompatibleBitmap(floor->windowDc, floor->area.right, floor->area.bottom);
    floor->previous = SelectObject(floor->memory, floor->bitmap);
    floor->brush = CreateSolidBrush(RGB(90, 112, 150));
}

static void runPaintFloor(const PaintFloor* floor)
{
    FillRect(floor->memory, &floor->area, floor->brush);
    BitBlt(floor->windowDc, 0, 0, floor->area.right, floor->area.bottom, floor->memory, 0, 0, SRCCOPY);
}

static void freePaintFloor(PaintFloor* floor)
{
    SelectObject(floor->memory, floor->previous);
    DeleteObject(floor->bitmap);
    DeleteObject(floor->brush);
    DeleteDC(floor->memory);
    ReleaseDC(floor->window, floor->windowDc);
}

/* A window of the plugin window's size and shape whose paint draws
 * nothing: what the platform's paint cycle costs by itself. */
static LRESULT CALLBACK emptyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    return 0;
}

static HWND makeEmptyWindow(HWND pattern)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = emptyWindowProc;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.lpszClassName = "BenchEmptyWindow";
    RegisterClassA(&windowClass); /* fails harmlessly when already registered */
    RECT rect;
    GetWindowRect(pattern, &rect);
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, windowClass.lpszClassName, NULL, WS_POPUP, rect.left + 20,
                                  rect.top + 20, rect.right - rect.left, rect.bottom - rect.top, NULL, NULL,
                                  windowClass.hInstance, NULL);
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    if (GetWindowRgn(pattern, shape) == ERROR || !SetWindowRgn(window, shape, FALSE))
        DeleteObject(shape);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    return window;
}

/* The platform's share of a paint, against the same floor. */
static BenchRow emptyPaintRow(const BenchRun* run, HWND pluginWindow, PaintFloor* floor, bool shaded)
{
    HWND empty = makeEmptyWindow(pluginWindow);
    TimedPair pair = timePair(run->options.rounds, [&] { paintWindowNow(empty); }, [&] { runPaintFloor(floor); });
    DestroyWindow(empty);
    std::string name = std::string("  of it the platform's (empty paint)") + (shaded ? ", shaded" : ", unshaded");
    return measuredRow(name, UNIT_MS, pair.task, pair.floor, TARGET_NONE, 0);
}

struct StyleCase {
    const char* name;
    std::string BenchRun::*path;
};

static const StyleCase paintStyles[] = {
    {"sample style", &BenchRun::sampleStyle},
    {"diagonal bevelled bordered", &BenchRun::diagonalStyle},
};

void measurePaints(BenchRun* run)
{
    for (const StyleCase& style : paintStyles) {
        for (int shaded = 0; shaded <= 1; shaded++) {
            if (!startPlugin(&run->session, run->*style.path, shaded != 0))
                continue;
            HWND window = run->session.window;
            PaintFloor floor;
            makePaintFloor(&floor, window);
            TimedPair pair = timePair(run->options.rounds, [&] { paintWindowNow(window); },
                                      [&] { runPaintFloor(&floor); });
            std::string name = std::string("paint, ") + style.name + (shaded ? ", shaded" : ", unshaded");
            run->rows.push_back(measuredRow(name, UNIT_MS, pair.task, pair.floor, TARGET_RATIO_AT_MOST, 2));
            if (&style == &paintStyles[0])
                run->rows.push_back(emptyPaintRow(run, window, &floor, shaded != 0));
            freePaintFloor(&floor);
            stopPlugin(&run->session);
        }
    }
}

/* The file's bytes, once, as any reader must take them. */
static size_t readFileOnce(const std::string& path, std::string* buffer)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    LARGE_INTEGER size;
    DWORD got = 0;
    if (GetFileSizeEx(file, &size)) {
        buffer->resize((size_t)size.QuadPart);
        ReadFile(file, &(*buffer)[0], (DWORD)buffer->size(), &got, NULL);
    }
    CloseHandle(file);
    return got;
}

/* A letter of the style's first comment: a round turns its case, so that
 * the file's bytes change and its values stay. npos when there is none. */
static size_t commentLetterOf(const std::string& text)
{
    for (size_t line = 0; line < text.size();) {
        size_t end = text.find('\n', line);
        if (end == std::string::npos)
            end = text.size();
        for (size_t i = line; text[line] == '!' && i < end; i++)
            if (isalpha((unsigned char)text[i]))
                return i;
        line = end + 1;
    }
    return std::string::npos;
}

/* A load is the shell's reconfigure after the style changed: each round
 * writes the style anew with one byte of a comment changed (untimed), so
 * the host parses it again, as it must any changed file. */
void measureLoads(BenchRun* run)
{
    char largeName[64];
    snprintf(largeName, sizeof largeName, "load, %d-line style", run->largeStyleLines);
    struct LoadCase {
        std::string name;
        const std::string* path;
        TargetKind target;
    } cases[] = {
        {"load, sample style", &run->sampleStyle, TARGET_NONE},
        {largeName, &run->largeStyle, TARGET_RATIO_AT_MOST},
    };
    const std::string loadedPath = run->session.folder + "loaded.style";
    for (const LoadCase& load : cases) {
        std::string text;
        size_t letter = readFileBytes(*load.path, &text) ? commentLetterOf(text) : std::string::npos;
        if (letter == std::string::npos || !writeStyleFile(loadedPath, text)) {
            fprintf(stderr, "bench: no style with a comment to change at %s\n", load.path->c_str());
            continue;
        }
        if (!startPlugin(&run->session, loadedPath, false))
            continue;
        HWND window = run->session.window;
        std::string bytes;
        TimedPair pair = timePreparedPair(run->options.slowRounds,
                                          [&] {
                                              text[letter] ^= 0x20; /* the other letter case */
                                              writeStyleFile(loadedPath, text);
                                          },
                                          [&] { reconfigureFromHost(window); },
                                          [&] {
                                              readFileOnce(loadedPath, &bytes);
                                              paintWindowNow(window);
                                          });
        run->rows.push_back(measuredRow(load.name, UNIT_MS, pair.task, pair.floor, load.target, 5));
        stopPlugin(&run->session);
    }
}
