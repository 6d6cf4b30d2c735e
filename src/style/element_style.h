/* The style of one preview element, and the fixed set of eleven of them.
 *
 * Start reading the style model here, then style_globals.h (style-wide
 * values, the reader's entry points, which paths can be a style file, the
 * border rule), style_words.h (the words and keys of style files, both
 * dialects, and the least value of each size), style_writer.h (saving:
 * what a save writes, planned in save_plan.h, colours spelt by
 * color_text.h, the file kept first by style_backup.h), style_files.h (the
 * operations on whole files), style_file_watch.h (the file on disk as last
 * loaded or saved) and style_check.h (what in a style's window keys the
 * preview could not use). The reader
 * (style_reader.cpp) fills the records, the painters draw from them, the
 * editors change them, the writer writes them back. The set is a fixed
 * array reached by element: a load re-creates the records in place, so a
 * pointer to one (the editor's selection) always names the new record of
 * the same element and can never dangle.
 *
 * Dependencies: style/ reads and writes style files only through the host's
 * configuration functions (host/) and uses util/; it knows nothing of the
 * painters, the editor or the shell. A file operation returns a FollowUp
 * (util/follow_up.h) instead of laying the window out itself.
 */
#ifndef VANTIGLAZE_ELEMENT_STYLE_H
#define VANTIGLAZE_ELEMENT_STYLE_H

#include <windows.h>

#include "util/bounded_text.h"

enum Texture {
    TEXTURE_HORIZONTAL = 0,
    TEXTURE_VERTICAL = 1,
    TEXTURE_DIAGONAL = 2,
    TEXTURE_CROSS_DIAGONAL = 3,
    TEXTURE_PIPE_CROSS = 4,
    TEXTURE_ELLIPTIC = 5,
    TEXTURE_RECTANGLE = 6,
    TEXTURE_PYRAMID = 7,
    TEXTURE_SOLID = 8 /* the last: the host's painter takes 0 to 8 */
};

enum BevelStyle { BEVEL_FLAT = 0, BEVEL_RAISED = 1, BEVEL_SUNKEN = 2 };

enum BevelPosition { BEVEL_POSITION_1 = 1, BEVEL_POSITION_2 = 2 };

enum Justify { JUSTIFY_LEFT = 0, JUSTIFY_CENTER = 1, JUSTIFY_RIGHT = 2 };

enum FontWeight { FONT_WEIGHT_NORMAL = 400, FONT_WEIGHT_BOLD = 700 };

/* The background of an element is one of two states: parent-relative (no
 * background of its own; it shows what lies under it) or filled with one of
 * the textures 0 to 8. The record keeps the texture while the element is
 * parent-relative, so that leaving parent-relative gives back the texture
 * it had. Every reader and writer of that state goes through the functions
 * below the record, never the two fields. */
struct ElementStyle {
    int texture;              /* a Texture value, also kept while parentRelative */
    int bevelStyle;           /* a BevelStyle value */
    int bevelPosition;        /* a BevelPosition value */
    bool interlaced;          /* background drawn interlaced */
    bool border;              /* a border is drawn around the element */
    bool parentRelative;      /* no background of its own */
    COLORREF color;           /* solid colour, or gradient start */
    COLORREF colorTo;         /* gradient end */
    char font[FONT_NAME_SIZE];/* label face name (window.label.focus only) */
    int fontHeight;           /* label font height as the style gives it */
    int fontWeight;           /* 400 normal, 700 bold */
    int justify;              /* a Justify value */
    COLORREF textColor;       /* label text colour */
    COLORREF shadowColor;     /* derived by updateShadowColors (labels only) */
    bool textShadow;          /* label text drawn with a shadow */
    COLORREF picColor;        /* button glyph colour */
    int borderWidth;          /* pixels; 0 means none of its own */
    COLORREF borderColor;     /* border colour */
    int marginWidth;          /* pixels */
    RECT rect;                /* where the layout placed it; layout writes it */
};

/* ---- the background ---- */

/* True when the element has no background of its own. */
bool isParentRelative(const ElementStyle* element);

/* The texture the element is filled with when it has a background of its
 * own: always one of 0 to 8 (a value outside them counts as Solid). */
int elementTexture(const ElementStyle* element);

/* Filled with that texture: the element has its background again. */
bool showsTexture(const ElementStyle* element, int texture);

/* Whether the element's texture is Solid, with or without its background
 * shown: one colour, no gradient. */
bool isSolid(const ElementStyle* element);

/* Parent-relative from now on; the texture is kept for later. */
void makeParentRelative(ElementStyle* element);

/* A background of its own again, with the texture it had. */
void leaveParentRelative(ElementStyle* element);

/* A background of its own, filled with texture (0 to 8; any other value
 * gives Solid). */
void setElementTexture(ElementStyle* element, int texture);

/* The background colour (color) becomes color. A solid element of one
 * colour (colorTo the same, as a style file without a second colour gives
 * it) keeps one colour: its second colour follows. */
void setBackgroundColor(ElementStyle* element, COLORREF color);

/* The eleven elements in the order of creation and of reading. */
enum ElementId {
    WindowTitleFocus,
    WindowLabelFocus,
    WindowHandleFocus,
    WindowGripFocus,
    WindowButtonFocus,
    WindowButtonPressed,
    WindowTitleUnfocus,
    WindowLabelUnfocus,
    WindowHandleUnfocus,
    WindowGripUnfocus,
    WindowButtonUnfocus,
    ELEMENT_COUNT
};

struct ElementInfo {
    ElementId id;
    const char* idName;    /* the element's name in the Clone command */
    const char* keyPrefix; /* its section in the style file */
};

extern const ElementInfo elementTable[ELEMENT_COUNT];

extern ElementStyle elementStyles[ELEMENT_COUNT]; /* the records, by ElementId */

/* The record of an element. */
ElementStyle* elementStyle(ElementId id);

/* Which element a record is; ELEMENT_COUNT for a pointer outside the set. */
ElementId elementIdOf(const ElementStyle* record);

/* window.label.focus or window.label.unfocus: the records whose text the
 * label font draws. */
bool isLabel(const ElementStyle* record);

/* The one lookup of Clone's argument, for any table of rows with an idName
 * (elementTable, cloneSections): the index of the row whose idName is name,
 * compared without case; count when none is. */
template <typename Row>
size_t rowNamed(const Row* rows, size_t count, const char* name)
{
    for (size_t i = 0; i < count; i++)
        if (equalsIgnoringCase(rows[i].idName, name))
            return i;
    return count;
}

/* The element whose id name (Clone's argument) is name, compared without
 * case; ELEMENT_COUNT when none is. */
ElementId elementIdNamed(const char* name);

/* The element whose key prefix (window.label.unfocus) or id name
 * (WindowLabelUnfocus) is name, compared without case; ELEMENT_COUNT when
 * none is. */
ElementId elementIdOfAnyName(const char* name);

void createElementStyles(void);
void destroyElementStyles(void);

/* Recomputes shadowColor of both labels from their (or their title's) colours. */
void updateShadowColors(void);

#endif
