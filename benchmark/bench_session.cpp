/*
 * Runs a plugin DLL through the life a host gives it: load, start, paint or click, stop, unload. A
 * PluginSession carries the folder, module, two entry points and window between the calls, so
 * loading must come before starting, and stopping before unloading, since stopping calls into the
 * module. Style and settings are put in place before beginPlugin runs. The driving functions send
 * their messages directly and force painting instead of leaving work in the queue, so the cost
 * falls inside the call.
 */
#include "bench_session.h"

#include <stdio.h>

#include <vector>

#include "host/host_messages.h"
#include "host_config.h"
#include "host_core.h"
#include "host_screenshot.h"
#include "test_files.h"

bool loadPluginSession(PluginSession* session, const std::string& folder)
{
    session->folder = folder;
    session->window = NULL;
    std::string dll = folder + "vantiglaze.dll";
    // FALSE lets the copy replace a DLL already in the folder.
    if (!CopyFileA(PLUGIN_DLL_PATH, dll.c_str(), FALSE)) {
        fprintf(stderr, "bench: cannot copy %s (error %lu)\n", PLUGIN_DLL_PATH, GetLastError());
        return false;
    }
    session->module = LoadLibraryA(dll.c_str());
    if (session->module == NULL) {
        fprintf(stderr, "bench: cannot load %s (error %lu)\n", dll.c_str(), GetLastError());
        return false;
    }
    session->beginPlugin = (int(__cdecl*)(HINSTANCE))(void*)GetProcAddress(session->module, "beginPlugin");
    session->endPlugin = (void(__cdecl*)(HINSTANCE))(void*)GetProcAddress(session->module, "endPlugin");
    if (session->beginPlugin == NULL || session->endPlugin == NULL) {
        fprintf(stderr, "bench: %s exports no beginPlugin and endPlugin\n", dll.c_str());
        return false;
    }
    hostSetConfigFolder(folder.c_str());
    return true;
}

void unloadPluginSession(PluginSession* session)
{
    if (session->module)
        FreeLibrary(session->module);
    session->module = NULL;
    hostPumpMessages();
}

/* The settings file the plugin finds beside itself: the window where the
 * whole of it is on the screen, and the panel shown or folded away. */
static bool writeSettings(const std::string& folder, bool shaded)
{
    std::string text = std::string("vantiglaze.x: 10\r\nvantiglaze.y: 10\r\nvantiglaze.shaded: ") +
                       (shaded ? "true" : "false") + "\r\n";
    bool ok = writeFileBytes(folder + "vantiglaze.rc", text);
    hostForgetConfigCache();
    return ok;
}

bool startPlugin(PluginSession* session, const std::string& stylePath, bool shaded)
{
    if (!writeSettings(session->folder, shaded)) {
        fprintf(stderr, "bench: cannot write the settings file in %s\n", session->folder.c_str());
        return false;
    }
    hostSetStylePath(stylePath.c_str());
    int started = session->beginPlugin(session->module);
    hostPumpMessages();
    session->window = hostFirstRegisteredWindow();
    // A zero return alone is not enough: the window must also be registered with the host and
    // visible, because a hidden window gets no WM_PAINT and there would be nothing to measure.
    if (started != 0 || session->window == NULL || !IsWindowVisible(session->window)) {
        fprintf(stderr, "bench: the plugin did not start with a shown window on %s\n", stylePath.c_str());
        return false;
    }
    finishPainting(session->window);
    return true;
}

void stopPlugin(PluginSession* session)
{
    session->endPlugin(session->module);
    hostPumpMessages();
    hostReset();
    session->window = NULL;
}

void paintWindowNow(HWND window)
{
    // Marking the whole client area gives the window something to update, so UpdateWindow sends
    // WM_PAINT straight to the window procedure without waiting for the queue.
    InvalidateRect(window, NULL, FALSE);
    UpdateWindow(window);
}

void finishPainting(HWND window)
{
    UpdateWindow(window);
}

void reconfigureFromHost(HWND window)
{
    SendMessageA(GetBBWnd(), MSG_HOST_REQUEST_RECONFIGURE, 0, 0);
    UpdateWindow(window);
}

void clickWindow(HWND window, int x, int y)
{
    LPARAM point = MAKELPARAM(x, y);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(window, WM_LBUTTONUP, 0, point);
    finishPainting(window);
}

// Each pixel is mixed in by XOR and then a wrapping multiplication, so position matters as well as
// colour. A failed capture returns the starting value, so two failed captures compare equal.
uint64_t windowPixelHash(HWND window)
{
    std::vector<unsigned int> pixels;
    int width = 0, height = 0;
    uint64_t hash = 14695981039346656037ull;
    if (hostCaptureWindowPixels(window, &pixels, &width, &height))
        for (unsigned int pixel : pixels)
            hash = (hash ^ pixel) * 1099511628211ull;
    return hash;
}
