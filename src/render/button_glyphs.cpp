/* The glyphs on the title-bar buttons, drawn with 1-pixel lines around each
 * button's centre pixel. Four of them mirror a window state, so each glyph
 * row names the button, the state it shows and the baseline it belongs to.
 *
 * A stroke is a polyline: one move to its first point and lines through
 * the rest; a line colours every pixel up to, not including, its end point. */
#include "render/preview_geometry.h"
#include "render/preview_paint.h"
#include "style/style_globals.h"

enum { MAX_STROKE_POINTS = 5, MAX_GLYPH_STROKES = 8 };

enum GlyphState { STATE_OFF, STATE_ON, STATE_ANY };
enum GlyphBaseline { BASELINE_ANY = 0, BASELINE_7 = GLYPH_SIZE_SMALL, BASELINE_9 = GLYPH_SIZE_DEFAULT };

struct GlyphPoint {
    int dx, dy; /* from the button's centre pixel; dy grows downward */
};

struct GlyphStroke {
    int pointCount;
    GlyphPoint points[MAX_STROKE_POINTS];
};

struct Glyph {
    int button;   /* 1 to 6 */
    int state;    /* GlyphState of the window state the button shows */
    int baseline; /* GlyphBaseline */
    int strokeCount;
    GlyphStroke strokes[MAX_GLYPH_STROKES];
};

static const Glyph glyphs[] = {
    /* 1: the panel open (hourglass) or folded away (diamond without its middle row) */
    {1, STATE_OFF, BASELINE_ANY, 7,
     {{2, {{-3, -3}, {4, -3}}}, {2, {{-2, -2}, {3, -2}}}, {2, {{-1, -1}, {2, -1}}}, {2, {{0, 0}, {1, 0}}},
      {2, {{-1, 1}, {2, 1}}}, {2, {{-2, 2}, {3, 2}}}, {2, {{-3, 3}, {4, 3}}}}},
    {1, STATE_ON, BASELINE_9, 8,
     {{2, {{0, -4}, {1, -4}}}, {2, {{-1, -3}, {2, -3}}}, {2, {{-2, -2}, {3, -2}}}, {2, {{-3, -1}, {4, -1}}},
      {2, {{-3, 1}, {4, 1}}}, {2, {{-2, 2}, {3, 2}}}, {2, {{-1, 3}, {2, 3}}}, {2, {{0, 4}, {1, 4}}}}},
    {1, STATE_ON, BASELINE_7, 6,
     {{2, {{0, -3}, {1, -3}}}, {2, {{-1, -2}, {2, -2}}}, {2, {{-2, -1}, {3, -1}}}, {2, {{-2, 1}, {3, 1}}},
      {2, {{-1, 2}, {2, 2}}}, {2, {{0, 3}, {1, 3}}}}},

    /* 2: a pin lying on its side (loose) or standing upright (pinned) */
    {2, STATE_OFF, BASELINE_ANY, 3, {{2, {{-3, 0}, {4, 0}}}, {2, {{-3, -3}, {-3, 4}}}, {2, {{-2, -3}, {-2, 4}}}}},
    {2, STATE_ON, BASELINE_ANY, 3, {{2, {{-3, -3}, {4, -3}}}, {2, {{-3, -2}, {4, -2}}}, {2, {{0, -3}, {0, 4}}}}},

    /* 3: a triangle pointing down (normal) or up (always on top) */
    {3, STATE_OFF, BASELINE_ANY, 4,
     {{2, {{-3, -1}, {4, -1}}}, {2, {{-2, 0}, {3, 0}}}, {2, {{-1, 1}, {2, 1}}}, {2, {{0, 2}, {1, 2}}}}},
    {3, STATE_ON, BASELINE_ANY, 4,
     {{2, {{0, -2}, {1, -2}}}, {2, {{-1, -1}, {2, -1}}}, {2, {{-2, 0}, {3, 0}}}, {2, {{-3, 1}, {4, 1}}}}},

    /* 4: a bar at the bottom */
    {4, STATE_ANY, BASELINE_9, 2, {{2, {{-4, 3}, {5, 3}}}, {2, {{-4, 4}, {5, 4}}}}},
    {4, STATE_ANY, BASELINE_7, 1, {{2, {{-3, 3}, {4, 3}}}}},

    /* 5: one window (normal gap) or two overlapping windows (gap maximized) */
    {5, STATE_OFF, BASELINE_9, 2, {{5, {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}, {-4, -4}}}, {2, {{-4, -3}, {4, -3}}}}},
    {5, STATE_OFF, BASELINE_7, 2, {{5, {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}, {-3, -3}}}, {2, {{-3, -2}, {3, -2}}}}},
    {5, STATE_ON, BASELINE_9, 5,
     {{5, {{-4, -1}, {1, -1}, {1, 4}, {-4, 4}, {-4, -1}}}, {2, {{-4, 0}, {1, 0}}},
      {4, {{-1, -4}, {4, -4}, {4, 1}, {1, 1}}}, {2, {{-1, 0}, {-1, -4}}}, {2, {{-1, -3}, {4, -3}}}}},
    {5, STATE_ON, BASELINE_7, 5,
     {{5, {{-3, -1}, {1, -1}, {1, 3}, {-3, 3}, {-3, -1}}}, {2, {{-3, 0}, {1, 0}}},
      {4, {{-1, -3}, {3, -3}, {3, 1}, {1, 1}}}, {2, {{-1, 0}, {-1, -3}}}, {2, {{-1, -2}, {3, -2}}}}},

    /* 6: a cross of the two diagonals */
    {6, STATE_ANY, BASELINE_9, 2, {{2, {{-4, -4}, {5, 5}}}, {2, {{-4, 4}, {5, -5}}}}},
    {6, STATE_ANY, BASELINE_7, 2, {{2, {{-3, -3}, {4, 4}}}, {2, {{-3, 3}, {4, -4}}}}},
};

/* The window state a button shows; buttons 4 and 6 show none. */
static int buttonState(const PaintState* state, int button)
{
    switch (button) {
    case 1: return state->shaded ? STATE_ON : STATE_OFF;
    case 2: return state->sticky ? STATE_ON : STATE_OFF;
    case 3: return state->alwaysOnTop ? STATE_ON : STATE_OFF;
    case 5: return state->gapMaximized ? STATE_ON : STATE_OFF;
    default: return STATE_ANY;
    }
}

static const Glyph* findGlyph(int button, int state, int baseline)
{
    for (size_t i = 0; i < dimof(glyphs); i++) {
        const Glyph* glyph = &glyphs[i];
        if (glyph->button == button && glyph->state == state &&
            (glyph->baseline == BASELINE_ANY || glyph->baseline == baseline))
            return glyph;
    }
    return NULL;
}

/* The strokes of the glyphs drawn in one pen, gathered for one call: each
 * is a polyline, which colours the pixels a move to its first point and
 * lines through the rest would. */
struct GlyphStrokes {
    POINT points[BUTTON_COUNT * MAX_GLYPH_STROKES * MAX_STROKE_POINTS];
    DWORD pointCounts[BUTTON_COUNT * MAX_GLYPH_STROKES];
    int pointCount;
    int strokeCount;
};

static void addGlyph(GlyphStrokes* strokes, const Glyph* glyph, int centreX, int centreY)
{
    for (int s = 0; s < glyph->strokeCount; s++) {
        const GlyphStroke* stroke = &glyph->strokes[s];
        for (int p = 0; p < stroke->pointCount; p++) {
            POINT* point = &strokes->points[strokes->pointCount++];
            point->x = centreX + stroke->points[p].dx;
            point->y = centreY + stroke->points[p].dy;
        }
        strokes->pointCounts[strokes->strokeCount++] = (DWORD)stroke->pointCount;
    }
}

static void drawStrokes(HDC dc, HPEN pen, const GlyphStrokes* strokes)
{
    if (strokes->strokeCount == 0)
        return;
    HGDIOBJ previousPen = SelectObject(dc, pen);
    PolyPolyline(dc, strokes->points, strokes->pointCounts, (DWORD)strokes->strokeCount);
    SelectObject(dc, previousPen);
}

/* The buttons cannot overlap, so the glyphs of one pen go in one call and
 * the held-down button's, in the other pen, in a second. */
void drawButtonGlyphs(HDC dc, const PaintTools* tools, bool focused)
{
    int baseline = glyphSize == GLYPH_SIZE_SMALL ? BASELINE_7 : BASELINE_9;
    const PreviewGeometry* geometry = tools->state->geometry;
    GlyphStrokes plain = {}, pressed = {};
    for (int button = 1; button <= BUTTON_COUNT; button++) {
        const Glyph* glyph = findGlyph(button, buttonState(tools->state, button), baseline);
        if (glyph == NULL)
            continue;
        const RECT* rect = buttonRectOf(geometry, button, focused);
        if (!RectVisible(dc, rect))
            continue;
        bool held = focused && isPressedButton(tools->state, button);
        addGlyph(held ? &pressed : &plain, glyph, rect->left + geometry->halfButton, rect->top + geometry->halfButton);
    }
    drawStrokes(dc, tools->glyphPens[focused ? PREVIEW_FOCUSED : PREVIEW_UNFOCUSED], &plain);
    drawStrokes(dc, tools->pressedPen, &pressed);
}
