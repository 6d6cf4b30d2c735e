/* State of the running plugin that belongs to no other subsystem; the
 * product texts are in util/product_texts.h. */
#ifndef VANTIGLAZE_PLUGIN_SHELL_H
#define VANTIGLAZE_PLUGIN_SHELL_H

#include <windows.h>

#include "render/preview_geometry.h"
#include "render/preview_paint.h"
#include "edit/follow_up.h"
#include "util/product_texts.h"

struct ShellState {
    HINSTANCE pluginInstance; /* module handle passed to beginPlugin */
    HWND hostWindow;          /* the host core window: all host messages go here */
    HWND previewWindow;       /* the one window the plugin owns */
    bool running;             /* between a successful start and the stop */
};

extern ShellState shell;

/* The last layout of the window. The shell keeps it and hands it to the
 * painters and the hit test, which read no geometry of their own. */
extern PreviewGeometry previewGeometry;

/* The timer of the preview window that looks at the style file, from the
 * window's creation to just before its destruction (edit/style_follow.h). */
enum { FOLLOW_TIMER_ID = 1, FOLLOW_TIMER_MS = 500 };

/* {10103, 10901, 0}: what the host delivers to the preview window. Alive for
 * as long as the library is loaded, since the host keeps its address. */
extern const UINT hostMessageList[3];

/* The window procedure of the preview window. */
LRESULT CALLBACK previewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/* The state of plugin start: settings at their defaults, gap restored,
 * nothing selected, no undo history, no element records, no geometry,
 * nothing kept by the paints, 9-pixel glyphs, no style path, the Classic
 * dialect. The start sets it
 * before reading the settings file. */
void setStartingState(void);

/* Works the geometry out for the current style and window flags, gives the
 * records their rectangles and pulls the position onto the screen. Needs no
 * window. */
void layoutPreview(void);

/* The relayout: layoutPreview, then the window's place, size, shape,
 * repaint and stacking order. */
void applyLayout(void);

/* A position proposed for the window, moved onto a screen edge close by
 * while snapping is on and the window is shown: what every move of the
 * window does (WM_WINDOWPOSCHANGING). */
void snapProposedPosition(HWND window, WINDOWPOS* proposed);

/* Invalidates the whole preview window without erasing: the paint cycle redraws it. */
void repaintPreview(void);

/* Invalidates, without erasing, only the parts of the preview window whose
 * look differs from what it shows (render/painted_look.h): what an edit
 * repaints. */
void repaintChangedParts(void);

/* What a paint shows now of the window flags and the editor's state. */
PaintState currentPaintState(void);

/* WM_PAINT, WM_DISPLAYCHANGE and WM_FONTCHANGE of the preview window. A
 * change of the display or of the installed fonts frees what the paints
 * keep, as it may no longer match the screen or the face it stands for. */
LRESULT paintPreviewWindow(HWND window);
LRESULT onDisplayChange(void);
LRESULT onFontChange(void);

/* Carries out what a change asked for: its request, then its redraw, then
 * its status text. Whatever the change did to the style becomes a step of
 * the undo history first (edit/edit_history.h). Returns 0, the answer to
 * the message that caused it. */
LRESULT carryOut(const FollowUp& followUp);

#endif
