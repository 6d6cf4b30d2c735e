/* The values an edit of the style can change, taken whole and compared
 * field by field: every record (its shadow colour too, which an undo
 * recomputes; not the bytes past the face name's terminator) and the handle height. For the tests of
 * the undo history and of the storms that undo and redo between everything
 * else; and the one table of a record's fields by name, which the tables of
 * edits, of reads and of writes go by. */
#ifndef VANTIGLAZE_TESTS_STYLE_VALUES_H
#define VANTIGLAZE_TESTS_STYLE_VALUES_H

#include <gtest/gtest.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "style/element_style.h"
#include "style/style_globals.h"

struct StyleValues {
    ElementStyle records[ELEMENT_COUNT];
    int handleHeight;
};

/* A face name is taken by its characters, not by what its buffer holds
 * past them. */
inline StyleValues currentValues(void)
{
    StyleValues values;
    memcpy(values.records, elementStyles, sizeof values.records);
    for (ElementStyle& record : values.records) {
        size_t length = strnlen(record.font, sizeof record.font);
        memset(record.font + length, 0, sizeof record.font - length);
    }
    values.handleHeight = styleGlobals.handleHeight;
    return values;
}

/* The fields of a record by name: where each lies and how wide it is. The
 * numbers and flags come first, colours leading, in the order of the
 * editing tests' Field (editing_fixture.h); the face name and the derived
 * shadow colour last. */
struct RecordField {
    const char* name;
    size_t offset, size;
};

#define STYLE_VALUES_FIELD(name) {#name, offsetof(ElementStyle, name), sizeof(((ElementStyle*)0)->name)}
constexpr RecordField recordFields[] = {
    STYLE_VALUES_FIELD(color), STYLE_VALUES_FIELD(colorTo), STYLE_VALUES_FIELD(textColor),
    STYLE_VALUES_FIELD(picColor), STYLE_VALUES_FIELD(borderColor), STYLE_VALUES_FIELD(borderWidth),
    STYLE_VALUES_FIELD(border), STYLE_VALUES_FIELD(texture), STYLE_VALUES_FIELD(parentRelative),
    STYLE_VALUES_FIELD(bevelStyle), STYLE_VALUES_FIELD(bevelPosition), STYLE_VALUES_FIELD(interlaced),
    STYLE_VALUES_FIELD(marginWidth), STYLE_VALUES_FIELD(fontHeight), STYLE_VALUES_FIELD(fontWeight),
    STYLE_VALUES_FIELD(justify), STYLE_VALUES_FIELD(textShadow),
    STYLE_VALUES_FIELD(font), STYLE_VALUES_FIELD(shadowColor),
};
#undef STYLE_VALUES_FIELD

inline const RecordField& recordFieldNamed(const char* name)
{
    for (const RecordField& span : recordFields)
        if (strcmp(span.name, name) == 0)
            return span;
    ADD_FAILURE() << "no field " << name;
    return recordFields[0];
}

/* A number or flag of the record (not the face name), as a number. */
inline long long fieldNumber(const ElementStyle& record, const RecordField& span)
{
    const char* at = (const char*)&record + span.offset;
    if (span.size == sizeof(bool)) {
        bool flag;
        memcpy(&flag, at, sizeof flag);
        return flag;
    }
    int32_t number;
    memcpy(&number, at, sizeof number);
    return number;
}

inline void setFieldNumber(ElementStyle* record, const RecordField& span, long long value)
{
    char* at = (char*)record + span.offset;
    if (span.size == sizeof(bool)) {
        bool flag = value != 0;
        memcpy(at, &flag, sizeof flag);
        return;
    }
    int32_t number = (int32_t)value;
    memcpy(at, &number, sizeof number);
}

/* "rrggbb" of a colour, for comparing colours with readable failures. */
inline std::string hex(COLORREF color)
{
    char text[16];
    snprintf(text, sizeof text, "%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

inline std::string differingField(const ElementStyle& a, const ElementStyle& b)
{
    for (const RecordField& span : recordFields)
        if (memcmp((const char*)&a + span.offset, (const char*)&b + span.offset, span.size) != 0)
            return span.name;
    return "bytes between the fields";
}

/* Every field alike, the bytes between them and past the face name aside. */
inline ::testing::AssertionResult sameFields(const ElementStyle& expected, const ElementStyle& actual)
{
    if (strncmp(expected.font, actual.font, sizeof expected.font) != 0)
        return ::testing::AssertionFailure() << "font differs";
    for (const RecordField& span : recordFields)
        if (span.offset != offsetof(ElementStyle, font) && memcmp((const char*)&expected + span.offset, (const char*)&actual + span.offset, span.size) != 0)
            return ::testing::AssertionFailure() << span.name << " differs";
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult sameValues(const StyleValues& expected, const StyleValues& actual)
{
    for (int id = 0; id < ELEMENT_COUNT; id++)
        if (memcmp(&expected.records[id], &actual.records[id], sizeof(ElementStyle)) != 0)
            return ::testing::AssertionFailure() << elementKeyPrefix((ElementId)(id)) << " differs in "
                                                 << differingField(expected.records[id], actual.records[id]);
    if (expected.handleHeight != actual.handleHeight)
        return ::testing::AssertionFailure() << "handle height " << actual.handleHeight << ", not "
                                             << expected.handleHeight;
    return ::testing::AssertionSuccess();
}

#endif
