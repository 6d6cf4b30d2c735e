/* What the reader makes of one key chain or one text, for the writer too: a
 * save must tell whether the file already says, to the reader, what it
 * saves. The rules live in style_reader.cpp, once: a load reads every value
 * through the functions below, and a save asks them what a load would take
 * from the file as it is now. */
#ifndef VANTIGLAZE_READER_RULES_H
#define VANTIGLAZE_READER_RULES_H

#include <stddef.h>

#include "style/element_style.h"
#include "style/style_globals.h"
#include "style/style_words.h"

/* An element's key: its prefix followed by a suffix (a whole key is a suffix
 * after the prefix ""). False when it does not fit. */
bool elementKey(char* key, size_t size, const char* prefix, const char* suffix);

/* Reads the chain weakest first: text holds the default on entry and the
 * winning value on return. */
void readTextChain(const char* path, const KeyChain* chain, char* text, size_t size);

/* The same for a chain of whole keys holding numbers, from value on. */
int readIntChain(const char* path, const KeyChain* chain, int value);

/* Texture, bevel, bevel position and the flags of an appearance text. */
void applyAppearanceText(ElementStyle* record, const char* appearance);

/* FONT_WEIGHT_BOLD when the text says Bold, else FONT_WEIGHT_NORMAL. */
int fontWeightOfText(const char* text);

/* The Justify value of an alignment text. */
int justifyOfText(const char* alignment);

/* Face, height, weight and shadow of a compact font text (name/height/flags). */
void readCompactFontText(ElementStyle* label, const char* fontText);

/* ---- the values a load takes, one at a time ----
 * An element's values are read after its key prefix, each through its whole
 * chain with the reader's default. */

/* The appearance text's texture, bevel, bevel position and flags. */
void readAppearanceOf(const char* path, const char* prefix, ElementStyle* record);

COLORREF readBackgroundColor(const char* path, const char* prefix); /* color */

/* colorTo: the gradient end's chain, for a solid element too (its second
 * colour shows once it has a gradient); without a key, color for a solid
 * element, 0xdddddd for any other. */
COLORREF readGradientEndColor(const char* path, const char* prefix, bool solid, COLORREF color);
COLORREF readForegroundColor(const char* path, const char* prefix);  /* textColor and picColor */
/* The style-wide values a load of the file would read: the defaults of
 * the element values below that take them. */
void readStyleWideValuesOf(const char* path, StyleGlobals* globals);

COLORREF readBorderColor(const char* path, const char* prefix, const StyleGlobals* globals);

/* The width the key gives, else the style's default when border is set,
 * else 0. */
int readBorderWidth(const char* path, const char* prefix, bool border, const StyleGlobals* globals);

/* The margin of the record of element id, read for the section at prefix. */
int readMarginWidthOf(const char* path, ElementId id, const char* prefix);

/* Whether the margin of element id comes from window keys (the focused
 * title, label and buttons, whose margins the layout uses) rather than
 * from ".marginWidth:" after its prefix. */
bool marginIsWindowWide(ElementId id);

int readHandleHeight(const char* path);
int readJustify(const char* path); /* a Justify value */

/* The label's font text as the chain gives it: a face name, or the compact
 * name/height/flags. */
void readLabelFontText(const char* path, char* text, size_t size);

/* The label font fields and alignment as readLabelFont reads them, into any
 * record: what a load would make of the file's label font now. */
void readLabelFontInto(const char* path, ElementStyle* label);

#endif
