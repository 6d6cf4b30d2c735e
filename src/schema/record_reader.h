/* Reading a style file into records, as the rows say: the style-wide
 * values, and the values of one window element from any section of the
 * file (its own, or another that Clone copies a look from).
 *
 * Everything goes through the host's readers, which give the default for a
 * missing key, so a missing or empty file yields a complete default style
 * and nothing here can fail. Where several keys name one value (a key
 * chain) they are read weakest first, each result the default of the next:
 * the strongest key present wins. Both dialects stand in the same chains.
 *
 * Nothing here keeps anything: every function reads into the records it is
 * given, so the plugin, the check and the stand-in shell can each read a
 * file without touching what another holds. */
#ifndef VANTIGLAZE_RECORD_READER_H
#define VANTIGLAZE_RECORD_READER_H

#include <windows.h>

#include <stddef.h>

#include "schema/style_schema.h"
#include "schema/window_elements.h"
#include "util/bounded_text.h"

/* The values of the style as a whole. */
struct StyleGlobals {
    char styleName[TEXT_SIZE];              /* VALUE_STYLE_NAME */
    char styleAuthor[TEXT_SIZE];            /* VALUE_STYLE_AUTHOR */
    int defaultBorderWidth;                 /* VALUE_BORDER_WIDTH's style-wide default */
    COLORREF defaultBorderColor;            /* VALUE_BORDER_COLOR's, as a colour */
    char defaultBorderColorText[TEXT_SIZE]; /* the same as text: every element's default */
    int handleHeight;                       /* VALUE_HANDLE_HEIGHT */
    int bevelWidth;                         /* VALUE_BEVEL_WIDTH's style-wide default */
    COLORREF frameFocusBorderColor;         /* VALUE_FRAME_FOCUS_COLOR: the information panel's border */
    int frameBorderWidth;                   /* VALUE_FRAME_BORDER_WIDTH: its width */
};

/* Where a value of whole keys lands in StyleGlobals; NULL for one that
 * lands in a record (the label font) or nowhere. */
const FieldSpan* globalFieldOfValue(StyleValue value);

/* Where the style-wide default of a section value (its whole keys,
 * "borderWidth:") lands in StyleGlobals; NULL for a value without one. */
const FieldSpan* globalDefaultFieldOfValue(StyleValue value);

/* The glyph baseline the reader's title margin goes by: 7 or 9 pixels. */
enum { GLYPH_SIZE_SMALL = 7, GLYPH_SIZE_DEFAULT = 9 };

/* The keys a value of a window element is read through, weakest first,
 * after the prefix: its own row's in the order of the record's texture
 * (record: the element as far as it is read; a gradient reads its first
 * colour in another order than a solid element), and for the text and
 * glyph colour of a
 * window element, which are one colour, the glyph colour's keys and then
 * the text colour's. The margin of an element whose margin is a window key
 * (MarginSource) has those whole keys instead, and the prefix "". */
struct ValueKeys {
    const char* prefix;
    const char* keys[8];
    size_t count;
};

ValueKeys keysOfElementValue(ElementId id, const char* prefix, StyleValue value, const ElementStyle* record);

/* The keys of a value of whole keys. */
ValueKeys keysOfWholeValue(StyleValue value);

/* The key of the chain a load takes the value from: the strongest one the
 * file answers for, with the prefix. False when it answers for none (the
 * value is the reader's default). */
bool keyGivingValue(const char* path, const ValueKeys& keys, char* key, size_t size);

/* The whole keys of a section value's style-wide default, weakest first. */
ValueKeys keysOfStyleWideDefault(StyleValue value);

/* What a load would make of one value of element id from the section at
 * prefix, into the value's fields of record. The record's other fields are
 * those the value's default goes by: a solid element has one colour unless
 * a key gives it a second, a width of no key is the style's while the
 * border is drawn and 0 while it is not. The label font values are read
 * together, from whole keys. */
void readElementValue(const char* path, const StyleGlobals* globals, int glyphSize, ElementId id,
                      const char* prefix, StyleValue value, ElementStyle* record);

/* Whether the file gives any value element id reads from the section at
 * prefix, by a line of the section's own or a shared one; the margins that
 * window keys hold aside, which come from no section. record: the element
 * (see keysOfElementValue). */
bool fileGivesSectionValues(const char* path, ElementId id, const char* prefix, const ElementStyle* record);

/* Every value of element id but the label font, from the section at prefix. */
void readElementValues(const char* path, const StyleGlobals* globals, int glyphSize, ElementId id,
                       const char* prefix, ElementStyle* record);

/* The label font and alignment, into any record. */
void readLabelFontInto(const char* path, ElementStyle* label);

/* The label's font text as its chain gives it: a face name, or the compact
 * name/height/flags. */
void readLabelFontText(const char* path, char* text, size_t size);

/* Face, height, weight and shadow of a compact font text (name/height/flags). */
void readCompactFontText(ElementStyle* label, const char* fontText);

/* The weight and the alignment a text says, as the reader takes it. */
int fontWeightOfText(const char* text);
int justifyOfText(const char* alignment);

/* The style-wide values. */
void readStyleWideValues(const char* path, StyleGlobals* globals);

/* The whole style: the style-wide values and ELEMENT_COUNT records by
 * ElementId, each element from its own section (no shadow colours). */
void readStyleInto(const char* path, int glyphSize, StyleGlobals* globals, ElementStyle* records);

/* DIALECT_APPEARANCE when the chain of dialect marks gives a text. */
StyleDialect styleDialectOf(const char* path);

/* A text read through a chain of keys after prefix, weakest first: text
 * holds the default on entry and the winning value on return. A key that
 * does not fit is not read. */
void readTextChain(const char* path, const char* prefix, const KeyChain& chain, char* text, size_t size);

/* The same for numbers, from value on. */
int readNumberChain(const char* path, const char* prefix, const KeyChain& chain, int value);

#endif
