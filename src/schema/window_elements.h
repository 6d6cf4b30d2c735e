/* The eleven elements of the window decoration, a row each, and the record
 * that holds one element's style.
 *
 * An element's row says everything that is true of it whatever the style:
 * its section (key prefix and Clone word, style_schema.h), the values it
 * has and so the fields of its record, what it draws (text, glyphs) and
 * what of it the preview shows, where its margin is read from and whose
 * margin the layout takes for it, whose look it borrows while it has no
 * background of its own, whose colours its text shadow is measured on,
 * whose font its text is drawn in, and what a click on it selects. The
 * reader, the writer, the check, Clone, the undo history, the painters,
 * the hit test and the menus read these rows; none restates them.
 *
 * "Follows" below means: when the other element's look changes, so may
 * this one's (elementFollows). */
#ifndef VANTIGLAZE_WINDOW_ELEMENTS_H
#define VANTIGLAZE_WINDOW_ELEMENTS_H

#include <windows.h>

#include <stddef.h>

#include "schema/style_schema.h"
#include "util/bounded_text.h"

/* The elements in the order of creation and of reading; their sections
 * stand in the same order (SECTION_WINDOW_TITLE_FOCUS ...). */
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

/* The background of an element is one of two states: parent-relative (no
 * background of its own; it shows what lies under it) or filled with one of
 * the textures 0 to 8. The record keeps the texture while the element is
 * parent-relative, so that leaving parent-relative gives back the texture
 * it had. Every reader and writer of that state goes through the functions
 * below the record, never the two fields.
 *
 * Every record has every field; an element's row says which of them are
 * its own (elementHasField): the label font is window.label.focus's alone,
 * whose font both labels draw. */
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
    COLORREF shadowColor;     /* derived from the colours (labels only): no value of the style */
    bool textShadow;          /* label text drawn with a shadow */
    COLORREF picColor;        /* button glyph colour */
    int borderWidth;          /* pixels; 0 means none of its own */
    COLORREF borderColor;     /* border colour */
    int marginWidth;          /* pixels */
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

/* ---- the rows ---- */

/* What an element's foreground colour (textColor and picColor, one colour)
 * draws, and so the key a save adds for it. */
enum Foreground {
    FOREGROUND_NONE,  /* nothing: kept under the text colour's key */
    FOREGROUND_TEXT,  /* the label's text */
    FOREGROUND_GLYPHS /* the glyphs of six buttons */
};

/* Where an element's margin comes from. */
struct MarginSource {
    KeyChain windowKeys;  /* weakest first; none: the section's own ".marginWidth:" */
    size_t writtenKey;    /* of windowKeys: what a save adds, in either dialect */
    int defaultWidth;     /* without a key */
    int smallGlyphWidth;  /* the same while the glyphs are 7 pixels: a thinner title bar */
    ElementId layoutFrom; /* whose margin the layout takes for the element; ELEMENT_COUNT for none */
};

struct ElementRow {
    ElementId id;            /* the row's own place in the table */
    StyleSection section;    /* key prefix and Clone word */
    Foreground foreground;
    bool title;              /* a title bar, which the others lie on: it is never parent-relative itself */
    bool labelFont;          /* carries the label font (the VALUE_LABEL_... values) */
    ElementId fontFrom;      /* whose label font its text is drawn in (follows it); ELEMENT_COUNT: no text */
    MarginSource margin;
    ElementId shadowFrom;    /* while parent-relative, its text shadow is measured on this one's colours
                                (follows it); ELEMENT_COUNT: no text */
    ElementId lookFrom[2];   /* while parent-relative, it is drawn in the look of the first of these
                                with a background (follows them); ELEMENT_COUNT ends the list */
    bool handleHeight;       /* as tall as the handle height */
    int hitArea;             /* the area a click on it gives (HitArea; a button's: the first of six) */
    ElementId altElement;    /* what a click on it with Alt selects instead */
};

extern const ElementRow elementRows[ELEMENT_COUNT];

/* The row of an element; for ELEMENT_COUNT, a record of no element (one a
 * test or a check reads on its own), the row of a window element without
 * text whose margin is its own. */
const ElementRow& elementRowOf(ElementId id);

StyleSection sectionOfElement(ElementId id);

/* Its style-key prefix ("window.label.focus") and its Clone word
 * ("WindowLabelFocus"); "" for ELEMENT_COUNT. */
const char* elementKeyPrefix(ElementId id);
const char* elementCloneWord(ElementId id);

/* The element whose key prefix or Clone word is name, compared without
 * case; ELEMENT_COUNT when none is. */
ElementId elementIdOfAnyName(const char* name);

/* The element a window section is; ELEMENT_COUNT for any other section. */
ElementId elementOfSection(StyleSection section);

/* window.label.focus or window.label.unfocus: the records whose text the
 * label font draws. */
bool drawsText(ElementId id);

/* The element that carries the label font: window.label.focus. */
ElementId labelFontCarrier(void);

/* Whether the element has the value: its section's values, its margin,
 * and the label font where it carries it. */
bool elementHasValue(ElementId id, StyleValue value);

/* Whether the look of follower may change with leader's: a parent-relative
 * element drawn in the look of another, a label whose shadow is measured
 * on its title, the unfocused label drawn in the focused label's font. */
bool elementFollows(ElementId follower, ElementId leader);

/* ---- the fields of the values ---- */

/* Where a value lands in a record: up to six fields. */
struct FieldSpan {
    size_t offset, size;
};

struct ValueFields {
    StyleValue value;
    FieldSpan fields[6];
    size_t count;
};

/* The fields of a value of a window element; NULL for a value no record
 * holds. */
const ValueFields* fieldsOfValue(StyleValue value);

/* Whether the field at offset is one of the element's own. */
bool elementHasField(ElementId id, size_t offset);

/* Every field of `to`'s own that `from` has as well, copied: Clone of one
 * element onto another. */
void copySharedFields(ElementStyle* to, ElementId toId, const ElementStyle* from, ElementId fromId);

/* Every field of the element's own, copied; the others of `to` stay. */
void copyOwnFields(ElementStyle* to, const ElementStyle* from, ElementId id);

#endif
