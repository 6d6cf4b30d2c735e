/* What the reader makes of one key chain or one text, for the writer too: a
 * save must tell whether a line of the file already says, to the reader,
 * what it saves. The rules live in style_reader.cpp, once. */
#ifndef VANTIGLAZE_READER_RULES_H
#define VANTIGLAZE_READER_RULES_H

#include <stddef.h>

#include "style/element_style.h"
#include "style/style_words.h"

/* An element's key: its prefix followed by a suffix (a whole key is a suffix
 * after the prefix ""). False when it does not fit. */
bool elementKey(char* key, size_t size, const char* prefix, const char* suffix);

/* Reads the chain weakest first: text holds the default on entry and the
 * winning value on return. */
void readTextChain(const char* path, const KeyChain* chain, char* text, size_t size);

/* Texture, bevel, bevel position and the flags of an appearance text. */
void applyAppearanceText(ElementStyle* record, const char* appearance);

/* FONT_WEIGHT_BOLD when the text says Bold, else FONT_WEIGHT_NORMAL. */
int fontWeightOfText(const char* text);

/* The Justify value of an alignment text. */
int justifyOfText(const char* alignment);

/* Face, height, weight and shadow of a compact font text (name/height/flags). */
void readCompactFontText(ElementStyle* label, const char* fontText);

/* The label font fields and alignment as readLabelFont reads them, into any
 * record: what a load would make of the file's label font now. */
void readLabelFontInto(const char* path, ElementStyle* label);

#endif
