/*
 * Finds the colours the window style holds by matching elements against the value rows, then reads
 * them, sets them and names their keys. A ColorPlace holds no pointer to a record: its value leads
 * through fieldsOfValue to offsets within an ElementStyle, so callers must pass the record that
 * belongs to place.element.
 */
#include "schema/color_places.h"

#include "schema/record_reader.h"

/* The glyph colour is read with the text colour, as the reader reads it:
 * it has no place of its own. An element that draws neither has no
 * foreground colour of the style's: nothing shows it. */
static bool hasPlace(ElementId id, const ValueRow& row)
{
    if (row.value == VALUE_TEXT_COLOR && elementRowOf(id).foreground == FOREGROUND_NONE)
        return false;
    return row.form == FORM_COLOR && row.scope == AFTER_PREFIX && row.value != VALUE_PIC_COLOR &&
           elementHasValue(id, row.value) && fieldsOfValue(row.value) != NULL;
}

size_t windowColorPlaces(ColorPlace places[MAX_COLOR_PLACES])
{
    size_t count = 0;
    for (int id = 0; id < ELEMENT_COUNT; id++)
        for (const ValueRow& row : styleValues)
            if (hasPlace((ElementId)id, row) && count < MAX_COLOR_PLACES)
                places[count++] = ColorPlace{(ElementId)id, row.value};
    return count;
}

/* Whether the fields of value are among those of the place. */
static bool heldAtPlace(StyleValue value, const ColorPlace& place)
{
    return value == place.value || (place.value == VALUE_TEXT_COLOR && value == VALUE_PIC_COLOR);
}

static COLORREF* colorField(ElementStyle* record, const FieldSpan& span)
{
    // The offset counts bytes from the record's start. Size alone tells a colour field from
    // others, and callers must expect NULL.
    return span.size == sizeof(COLORREF) ? (COLORREF*)((char*)record + span.offset) : NULL;
}

COLORREF colorAtPlace(const ElementStyle* record, const ColorPlace& place)
{
    const ValueFields* fields = fieldsOfValue(place.value);
    if (fields == NULL || fields->count == 0)
        return RGB(0, 0, 0);
    // The first field speaks for the whole place. The cast drops const only to share colorField;
    // the record is just read. Masking clears the top byte, so 0x01102030 compares equal to
    // 0x00102030.
    COLORREF* color = colorField((ElementStyle*)record, fields->fields[0]);
    return color ? *color & 0x00ffffff : RGB(0, 0, 0);
}

void setColorAtPlace(ElementStyle* record, const ColorPlace& place, COLORREF color)
{
    // Goes over all value rows, not just place.value, so that a text colour place also reaches the
    // glyph colour's fields.
    for (const ValueRow& row : styleValues) {
        const ValueFields* fields = heldAtPlace(row.value, place) ? fieldsOfValue(row.value) : NULL;
        for (size_t i = 0; fields != NULL && i < fields->count; i++)
            if (COLORREF* field = colorField(record, fields->fields[i]))
                *field = color & 0x00ffffff;
    }
}

StyleValue addedValueOfPlace(const ColorPlace& place)
{
    if (place.value == VALUE_TEXT_COLOR && elementRowOf(place.element).foreground == FOREGROUND_GLYPHS)
        return VALUE_PIC_COLOR;
    return place.value;
}

bool keyOfPlace(const char* path, const ColorPlace& place, const ElementStyle* record, char* key, size_t size)
{
    const char* prefix = elementKeyPrefix(place.element);
    if (keyGivingValue(path, keysOfElementValue(place.element, prefix, place.value, record), key, size))
        return true;
    // Indexing by value requires the rows of styleValues to stand in StyleValue order.
    const ValueRow& row = styleValues[addedValueOfPlace(place)];
    // Whether the record is solid picks the set of keys, and the file's dialect picks the key
    // within it.
    schemaKey(key, size, prefix, rowKeys(row, !isSolid(record)).keys[dialectKeyIndex(row, styleDialectOf(path))]);
    return false;
}
