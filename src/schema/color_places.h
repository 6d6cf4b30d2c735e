/* The colours of the window style, place by place: each colour value that
 * a window element's row gives it (its background, the second colour of a
 * gradient, its text or glyph colour, its border), as the reader reads
 * them and a save writes them. The text and the glyph colour are one
 * colour, read and written as one (record_reader.h): one place, which
 * holds both fields; an element that draws neither has no such place.
 * A place counts whether or not the element shows it now (the second
 * colour of a solid element, the border colour while the border is off):
 * a save writes it all the same.
 *
 * The plugin replaces a colour in every place that holds it
 * (ReplaceColor); the stand-in shell lists the places of each colour
 * (--palette). Both walk these places, so the two never count
 * differently. */
#ifndef VANTIGLAZE_COLOR_PLACES_H
#define VANTIGLAZE_COLOR_PLACES_H

#include <windows.h>

#include <stddef.h>

#include "schema/window_elements.h"

struct ColorPlace {
    ElementId element;
    StyleValue value; /* a colour value of the element's (VALUE_COLOR, VALUE_TEXT_COLOR ...) */
};

enum { MAX_COLOR_PLACES = ELEMENT_COUNT * 8 }; /* more than the colour rows an element can have */

/* Every place, element by element in ElementId order, each element's in the
 * order of the value rows; how many. */
size_t windowColorPlaces(ColorPlace places[MAX_COLOR_PLACES]);

/* The colour a record holds at the place (red, green and blue). */
COLORREF colorAtPlace(const ElementStyle* record, const ColorPlace& place);

/* Every field of the place becomes color. */
void setColorAtPlace(ElementStyle* record, const ColorPlace& place, COLORREF color);

/* The value whose key a save adds for the place: the glyph colour's for an
 * element that draws glyphs, else the place's own. */
StyleValue addedValueOfPlace(const ColorPlace& place);

/* The key a load of the file at path takes the place's colour from, true;
 * or, false, the key a save of the record would add for it in the file's
 * dialect (no key of the file gives it: the colour is the reader's
 * default). */
bool keyOfPlace(const char* path, const ColorPlace& place, const ElementStyle* record, char* key, size_t size);

#endif
