/* The plugin as the shell runs it: the built DLL copied into a folder of
 * its own, loaded by this program (which is itself named Blackbox.exe, so
 * the DLL's imports bind to the stand-in host linked into it), started on a
 * style and driven through its window's messages. */
#ifndef BENCH_SESSION_H
#define BENCH_SESSION_H

#include <windows.h>

#include <stdint.h>
#include <string>

struct PluginSession {
    std::string folder; /* the plugin's folder, with a trailing backslash */
    HMODULE module;
    int(__cdecl* beginPlugin)(HINSTANCE);
    void(__cdecl* endPlugin)(HINSTANCE);
    HWND window; /* while started */
};

/* Copies the DLL into folder and loads it; false with the reason on stderr. */
bool loadPluginSession(PluginSession* session, const std::string& folder);
void unloadPluginSession(PluginSession* session);

/* Starts the plugin on the style, shaded or not (through its settings
 * file), with its window shown and painted once. */
bool startPlugin(PluginSession* session, const std::string& stylePath, bool shaded);
void stopPlugin(PluginSession* session);

/* One paint cycle, as the platform runs it for an invalidated window. */
void paintWindowNow(HWND window);

/* Whatever the window has to show now is painted before this returns. */
void finishPainting(HWND window);

/* The host's reconfigure: the plugin reads the host's style again, lays out
 * and paints. */
void reconfigureFromHost(HWND window);

/* A left click on a point of the window, as the mouse gives it. */
void clickWindow(HWND window, int x, int y);

/* A fingerprint of the pixels the window shows, to tell whether an edit
 * changed what is on the screen. */
uint64_t windowPixelHash(HWND window);

#endif
