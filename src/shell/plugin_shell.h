/* State of the running plugin that belongs to no other subsystem, and the
 * product texts. */
#ifndef VANTIGLAZE_PLUGIN_SHELL_H
#define VANTIGLAZE_PLUGIN_SHELL_H

#include <windows.h>

#define PLUGIN_NAME    "Vantiglaze"
#define PLUGIN_VERSION "4.0.1"
#define PLUGIN_CAPTION "Vantiglaze 4.0.1" /* name and version: message box caption */

struct ShellState {
    HINSTANCE pluginInstance; /* module handle passed to beginPlugin */
    HWND hostWindow;          /* the host core window: all host messages go here */
    HWND previewWindow;       /* the one window the plugin owns */
    bool running;             /* between a successful start and the stop */
};

extern ShellState shell;

/* {10103, 10901, 0}: what the host delivers to the preview window. Alive for
 * as long as the library is loaded, since the host keeps its address. */
extern const UINT hostMessageList[3];

/* The window procedure of the preview window. */
LRESULT CALLBACK previewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/* Invalidates the whole preview window without erasing: the paint cycle redraws it. */
void repaintPreview(void);

#endif
