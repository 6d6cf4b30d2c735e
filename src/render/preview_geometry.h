/* Every computed size and rectangle of the preview window.
 *
 * Start reading the rendering here: layout.cpp computes and applies the
 * geometry, title_bar.cpp, button_glyphs.cpp and handle.cpp paint from it,
 * paint_cycle.cpp puts a whole paint together. */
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
    int screenWidth;           /* screen measured by the last layout or display change */
    int screenHeight;
};

extern PreviewGeometry previewGeometry;

/* Baseline of the button glyphs in pixels: 7 or 9. */
extern int glyphSize;

/* The border width an element really draws. */
int effectiveBorderWidth(const ElementStyle* element);

/* Works out the whole geometry from the records; may pull x and y onto the screen. */
void computeLayout(void);

/* computeLayout, then move, size, shape, repaint and restack the window. */
void applyLayout(void);

/* WM_DISPLAYCHANGE: keeps the window's distance from the nearer screen edges. */
LRESULT onDisplayChange(void);

/* The arithmetic of the two steps above that depend on the screen, apart
 * from measuring it, so it can be checked against any screen size. */

/* Pulls the position of a width x height window onto a screen of
 * screenWidth x screenHeight; one larger than the screen ends aligned to its
 * right or bottom edge, at a negative coordinate. */
void clampToScreen(int* x, int* y, int width, int height, int screenWidth, int screenHeight);

/* A coordinate past the middle of the old screen size keeps its distance
 * from the far edge when the screen size changes; one before it stays. */
int followFarEdge(int position, int oldScreenSize, int newScreenSize);

#endif
