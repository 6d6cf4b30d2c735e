/* The painters of the preview: each draws one part of the window from the
 * element records and the geometry into any device context, so the same
 * drawing goes to the off-screen bitmap of a paint or to a test's bitmap. */
#ifndef VANTIGLAZE_PREVIEW_PAINT_H
#define VANTIGLAZE_PREVIEW_PAINT_H

#include <stddef.h>
#include <windows.h>

#include "render/preview_geometry.h"
#include "style/element_style.h"

/* What a paint shows of the window's and the editor's state. */
struct PaintState {
    const PreviewGeometry* geometry; /* the layout the paint follows */
    bool shaded;       /* the panel is folded away; button 1's glyph */
    bool sticky;       /* button 2's glyph */
    bool alwaysOnTop;  /* button 3's glyph */
    bool gapMaximized; /* button 5's glyph */
    int pressedButton; /* focused button 1 to 6 held down, 0 for none */
    int infoPage;      /* page of the information panel, 1 to pageCount */
    int pageCount;
    const char* helpText; /* what that page says, a line a line; "" or NULL for the about page */
};

/* The fonts and pens a paint draws with, borrowed from the objects the
 * paints keep (kept_objects.h): no painter makes, selects for good or
 * deletes them. */
struct PaintTools {
    const PaintState* state;
    HFONT labelFont;   /* the labels' font, from window.label.focus */
    HPEN glyphPens[2]; /* by PreviewIndex: the buttons' glyph colour */
    HPEN pressedPen;   /* glyph colour of the focused button held down */
};

/* True when button (1 to 6) of the focused title bar is shown held down. */
inline bool isPressedButton(const PaintState* state, int button)
{
    return state->pressedButton == button;
}

/* The tools for the records and the state as they are now: the kept ones,
 * each made anew where what it was made from has changed since. */
void takePaintTools(PaintTools* tools, const PaintState* state);

/* The labels' font as window.label.focus describes it, kept as the paints
 * keep it. */
HFONT keptLabelFont(void);

/* Whether the platform draws the labels in the face window.label.focus
 * names (compared without case); the face it draws them in goes to
 * shownFace either way. */
bool labelFontIsInstalled(char* shownFace, size_t size);

/* Frees every object the paints keep: the window's off-screen bitmap, the
 * fonts, the pens and the panel's picture, and forgets what the window
 * shows. The next paint makes what it needs again and draws all of it. For the window's end, and for a change of the display or of
 * the installed fonts, which a kept object would not follow. */
void releaseKeptPaintObjects(void);

/* Fills the rectangle with the element's background, bevel and border; a
 * parentRelative element paints nothing.
 *
 * Every painter draws only what the device context's clipping lets show,
 * and skips a part that lies wholly outside it: a paint of a few changed
 * rectangles costs what they cost. */
void paintElement(HDC dc, const RECT* rect, const ElementStyle* element);

/* How far right and down of its text a text's shadow is drawn. */
enum { TEXT_SHADOW_OFFSET = 1 };

/* What a text drawn in rect may colour with its shadow: rect, reaching
 * TEXT_SHADOW_OFFSET further right and down. */
RECT withTextShadow(const RECT* rect);

/* Draws the text, first TEXT_SHADOW_OFFSET right and down in the shadow
 * colour when shadow is set. The caller has selected the font and the
 * background mode. */
void drawShadowedText(HDC dc, const char* text, const RECT* rect, UINT format, COLORREF textColor,
                      COLORREF shadowColor, bool shadow);

/* The whole title bar of the focused or the unfocused preview, glyphs included. */
void paintTitleBar(HDC dc, const PaintTools* tools, bool focused);

/* The six button glyphs of one title bar, over the buttons already painted. */
void drawButtonGlyphs(HDC dc, const PaintTools* tools, bool focused);

/* The element whose look id is drawn in, by these records: id itself when
 * it has a background of its own; else the first element of its row's
 * lookFrom that has one; else the last of them, which then paints nothing. */
ElementId lookSourceIn(const ElementStyle records[ELEMENT_COUNT], ElementId id);

/* One grip rectangle, in the first record of its chain that has a background. */
void paintGrip(HDC dc, const RECT* rect, bool focused);

/* Both grips and the handle of one preview. */
void paintHandle(HDC dc, const PreviewGeometry* geometry, bool focused);

/* The information panel and its current page: state->helpText, or the
 * about page where there is none. Called only while the panel is shown;
 * it covers the whole of its rectangle. */
void paintInfoPanel(HDC dc, const PaintState* state);

/* Everything the panel is drawn from, so that a panel drawn before can be
 * told to be the one a paint would draw now. */
struct InfoPanelLook {
    int page, pageCount;
    RECT panel;
    COLORREF frameColor;
    int frameWidth;
};

InfoPanelLook infoPanelLook(const PaintState* state);
bool sameInfoPanelLook(const InfoPanelLook* one, const InfoPanelLook* other);

/* Both previews, title bars and handles, and the information panel unless
 * it is folded away, into any device context. */
void paintPreview(HDC dc, const PaintState* state);

/* The paint cycle of WM_PAINT: what is invalid drawn off screen and copied
 * in one step. It first invalidates whatever changed since the last paint
 * (painted_look.h), so that a paint always shows the state as it is; then
 * it draws the window's update region into the kept off-screen bitmap,
 * clipped to it, and copies that part to the window. The bitmap is kept
 * until the window's size changes (a new one is drawn whole), and the
 * information panel in it until the panel's look changes: a paint draws
 * the rest around it. What a paint leaves undrawn (where an element has no
 * background of its own) is black, as in a new bitmap. */
void paintWindow(HWND window, const PaintState* state);

/* A picture of the whole window: width x height pixels of the current
 * layout, rows from the top, four bytes a pixel (red, green, blue, alpha). */
struct WindowPicture {
    unsigned char* rgba;
    int width, height;
};

/* One paint of the whole window as the paint cycle makes it, read back:
 * opaque inside the window's shape, transparent (and black) in the gap
 * between the previews. False, with nothing to free, when the memory or a
 * drawing object could not be had. */
bool paintWindowPicture(const PaintState* state, WindowPicture* picture);
void freeWindowPicture(WindowPicture* picture);

#endif
