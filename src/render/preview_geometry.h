/* Every computed size and rectangle of the preview window.
 *
 * Start reading the rendering here: layout.cpp works the geometry out and
 * gives the window its place, size, shape and stacking; preview_paint.h
 * lists the painters (title_bar.cpp, button_glyphs.cpp, handle.cpp,
 * info_panel.cpp) and the paint cycle (paint_cycle.cpp) that puts one paint
 * together; kept_objects.h what one paint keeps for the next, and
 * painted_look.h what the window shows, so that a change repaints only the
 * parts it made look different.
 *
 * Data flows: the style records (style/) -> the layout, a record of its own
 * (this geometry: every rectangle, the elements' among them, which the
 * style records do not hold) -> the paint, into any device context. Whose
 * look an element is drawn in when it has none of its own, and whose font
 * and shadow a label takes, are the element rows' (schema/window_elements.h).
 *
 * Dependencies: render reads the style records and globals (style/, and
 * the schema's rows below them) and calls the host's painter (host/); it
 * knows nothing of the editor or the shell. What a paint shows of their
 * state (the window flags, the pressed button, the panel's page and its
 * text) comes in a PaintState, and what the layout depends on beyond the
 * style in LayoutInputs, both filled by the shell. The geometry is the
 * shell's: computeLayout fills the one it is given, and whoever reads a
 * geometry (the painters, the hit test) is handed it. */
#ifndef VANTIGLAZE_PREVIEW_GEOMETRY_H
#define VANTIGLAZE_PREVIEW_GEOMETRY_H

#include <windows.h>

#include "style/element_style.h"

enum {
    BUTTON_COUNT = 6,
    LABEL_WIDTH = 350,
    INFO_PANEL_HEIGHT = 200,
    RESTORED_GAP_HEIGHT = 3
};

/* Indexes into gripRect. */
enum GripIndex { GRIP_FOCUSED_LEFT, GRIP_FOCUSED_RIGHT, GRIP_UNFOCUSED_LEFT, GRIP_UNFOCUSED_RIGHT };

/* Index of the focused and the unfocused preview in the per-preview arrays. */
enum PreviewIndex { PREVIEW_FOCUSED = 0, PREVIEW_UNFOCUSED = 1 };

struct PreviewGeometry {
    int buttonSize;            /* side of every button; odd; equals labelHeight */
    int labelHeight;           /* height of both labels; equals buttonSize */
    int halfButton;            /* buttonSize / 2: offset of a button's centre pixel */
    int barInset;              /* label and buttons from the title bar's top, button 1 from the left */
    int buttonX[BUTTON_COUNT]; /* left edges of buttons 1 to 6 (index 0 to 5) */
    int labelX;                /* left edge of both labels */
    int labelWidth;            /* always 350 */
    int titleHeight;           /* height of a title bar */
    int infoPanelHeight;       /* 200, or 0 while shaded */
    RECT infoPanelRect;        /* the information panel; empty while shaded */
    int gripWidth;             /* width of each grip; left edge of the handle */
    int handleSpan;            /* width of the handle between the grips */
    int handleBlockHeight;     /* height of handle and grips */
    int handleTop;             /* top of the focused handle and grips */
    int previewHeight;         /* one preview without the panel */
    int gapHeight;             /* 3, or previewHeight while gapMaximized */
    int windowWidth;           /* size of the preview window */
    int windowHeight;
    int unfocusedOffset;       /* unfocused title bar below the focused one */
    int unfocusedHandleOffset; /* unfocused handle below the focused one */
    RECT buttonRect[2 * BUTTON_COUNT]; /* focused buttons 1-6, then unfocused 1-6 */
    RECT gripRect[4];          /* by GripIndex */
    RECT titleRect[2];         /* title bars, by PreviewIndex */
    RECT labelRect[2];         /* labels, by PreviewIndex */
    RECT handleRect[2];        /* handles between the grips, by PreviewIndex */
    int screenWidth;           /* screen measured by the last layout or display change */
    int screenHeight;
};

/* What the geometry depends on besides the style records, the style-wide
 * values and the glyph baseline. */
struct LayoutInputs {
    bool shaded;       /* the information panel is folded away */
    bool gapMaximized; /* the gap between the previews is as tall as a preview */
    int screenWidth;   /* the screen the window is kept on */
    int screenHeight;
};

/* Works the whole geometry out; plain arithmetic, no window needed. */
void computeLayout(const LayoutInputs* inputs, PreviewGeometry* geometry);

/* The rectangle of an element that has one of its own (a title bar, a
 * label, a handle); NULL for the buttons and grips, which are six and
 * two. */
const RECT* elementRectOf(const PreviewGeometry* geometry, ElementId id);

/* The rectangle of button 1 to 6 of the focused or the unfocused title bar. */
const RECT* buttonRectOf(const PreviewGeometry* geometry, int button, bool focused);

/* Every rectangle an element is painted over, into rects: one for a title
 * bar, a label or a handle, two for the grips, six for the buttons (the
 * pressed look's are the focused buttons, any of which it may show on).
 * Returns how many. */
enum { ELEMENT_RECTS_MAX = BUTTON_COUNT };
int elementRectsOf(const PreviewGeometry* geometry, ElementId id, RECT rects[ELEMENT_RECTS_MAX]);

/* The size of the primary screen, or of the virtual screen spanning all
 * monitors (its size only, not its origin). */
void measureScreen(bool virtualScreen, int* width, int* height);

enum { SHAPE_PARTS = 2 };

/* The window's shape, whose union is its region: the focused preview with
 * the panel, and the unfocused preview below the gap, which belongs to
 * neither. */
void windowShapeParts(const PreviewGeometry* geometry, RECT parts[SHAPE_PARTS]);

/* Moves and sizes the window to (x, y) and the geometry's size with a
 * repaint (unless it is there at that size already), gives it the two-part
 * shape that leaves the gap out, invalidates it and restacks it. */
void placeWindow(HWND window, const PreviewGeometry* geometry, int x, int y, bool alwaysOnTop);

/* Above or among normal windows, without moving, sizing or activating. */
void setStackingOrder(HWND window, bool alwaysOnTop);

/* The arithmetic that depends on the screen, so it can be checked against
 * any screen size. */

/* Pulls the position of a width x height window onto a screen of
 * screenWidth x screenHeight; one larger than the screen ends aligned to its
 * right or bottom edge, at a negative coordinate. */
void clampToScreen(int* x, int* y, int width, int height, int screenWidth, int screenHeight);

/* A coordinate past the middle of the old screen size keeps its distance
 * from the far edge when the screen size changes; one before it stays. */
int followFarEdge(int position, int oldScreenSize, int newScreenSize);

#endif
