/* For the tests of edits on the real preview window (keys, broadcast
 * commands): the fields an edit changes, named so that a table of cases can
 * set them before and expect them after, and a fixture that tells what
 * followed an edit from the window itself: a relayout picks up a layout
 * input changed behind its back, a repaint leaves the window invalid, new
 * shadows replace a poisoned shadow colour. */
#ifndef VANTIGLAZE_TESTS_EDITING_FIXTURE_H
#define VANTIGLAZE_TESTS_EDITING_FIXTURE_H

#include <stddef.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "unit/live_preview_fixture.h"
#include "unit/style_values.h"

namespace editing_test {

using namespace live_preview;

enum { NONE = ELEMENT_COUNT }; /* no element selected */

/* The fields of a record an edit changes are indexes into recordFields
 * (style_values.h), in its order; the editor's and the style-wide values
 * follow them. */
enum Field {
    COLOR, COLOR_TO, TEXT_COLOR, PIC_COLOR, BORDER_COLOR, /* colours first: shown as (R, G, B) */
    BORDER_WIDTH, BORDER, TEXTURE, PARENT_RELATIVE, BEVEL_STYLE, BEVEL_POSITION, INTERLACED,
    MARGIN_WIDTH, FONT_HEIGHT, FONT_WEIGHT, JUSTIFY, TEXT_SHADOW,
    SLOT, CHANNEL,              /* of the editor state */
    HANDLE_HEIGHT, GLYPH_SIZE, DEFAULT_BORDER_WIDTH /* style-wide */
};

static_assert(recordFields[COLOR].offset == offsetof(ElementStyle, color), "Field follows recordFields");
static_assert(recordFields[BORDER_COLOR].offset == offsetof(ElementStyle, borderColor), "Field follows recordFields");
static_assert(recordFields[TEXT_SHADOW].offset == offsetof(ElementStyle, textShadow), "Field follows recordFields");
static_assert(recordFields[SLOT].offset == offsetof(ElementStyle, font), "every number and flag has a Field");

inline const char* fieldName(Field field)
{
    static const char* const others[] = {"colorSlot", "colorChannel", "handleHeight", "glyphSize",
                                         "defaultBorderWidth"};
    return field < SLOT ? recordFields[field].name : others[field - SLOT];
}

struct FieldValue {
    Field field;
    long long value;
};

inline long long readField(const ElementStyle* e, Field field)
{
    switch (field) {
    case SLOT:            return editorState.colorSlot;
    case CHANNEL:         return editorState.colorChannel;
    case HANDLE_HEIGHT:   return styleGlobals.handleHeight;
    case GLYPH_SIZE:      return glyphSize;
    case DEFAULT_BORDER_WIDTH: return styleGlobals.defaultBorderWidth;
    default:              return fieldNumber(*e, recordFields[field]);
    }
}

inline void writeField(ElementStyle* e, Field field, long long value)
{
    switch (field) {
    case SLOT:            editorState.colorSlot = (int)value; break;
    case CHANNEL:         editorState.colorChannel = (int)value; break;
    case HANDLE_HEIGHT:   styleGlobals.handleHeight = (int)value; break;
    case GLYPH_SIZE:      glyphSize = (int)value; break;
    case DEFAULT_BORDER_WIDTH: styleGlobals.defaultBorderWidth = (int)value; break;
    default:              setFieldNumber(e, recordFields[field], value); break;
    }
}

inline std::string valueText(Field field, long long value)
{
    char text[64];
    if (field <= BORDER_COLOR)
        snprintf(text, sizeof text, "(%d, %d, %d)", GetRValue(value), GetGValue(value), GetBValue(value));
    else
        snprintf(text, sizeof text, "%lld", value);
    return text;
}

class EditingPreview : public LivePreview {
protected:
    /* What followed an edit, as the window shows it. */
    struct Followed {
        bool repainted, shadows, relaidOut;
    };

    void poison(void)
    {
        record(WindowLabelFocus)->shadowColor = RGB(1, 2, 3);
        record(WindowLabelUnfocus)->shadowColor = RGB(1, 2, 3);
        pluginSettings.gapMaximized = true; /* only a relayout takes it in */
        validate();
    }

    Followed observe(int heightBefore)
    {
        Followed followed;
        followed.repainted = invalid();
        followed.shadows = record(WindowLabelFocus)->shadowColor != RGB(1, 2, 3);
        followed.relaidOut = windowHeight() != heightBefore;
        pluginSettings.gapMaximized = false;
        applyLayout();
        return followed;
    }

    /* The follow-up flags as the window showed them; follows is what was
     * expected (Redraw flags). */
    void expectFollowed(const Followed& followed, int follows, const std::string& name)
    {
        EXPECT_EQ((follows & REDRAW_REPAINT) != 0 || (follows & REDRAW_RELAYOUT) != 0, followed.repainted)
            << name << ": repaint";
        EXPECT_EQ((follows & REDRAW_SHADOWS) != 0, followed.shadows) << name << ": shadows";
        EXPECT_EQ((follows & REDRAW_RELAYOUT) != 0, followed.relaidOut) << name << ": relayout";
    }

    /* The records as they were before an edit, to tell that no other changed. */
    struct Snapshot {
        ElementStyle records[ELEMENT_COUNT];
    };

    Snapshot snapshot(void)
    {
        Snapshot taken;
        memcpy(taken.records, elementStyles, sizeof taken.records);
        return taken;
    }

    /* No record but the edited one changed; shadows and rectangles aside. */
    void expectOnlyEdited(const Snapshot& before, const ElementStyle* edited, const std::string& name)
    {
        for (int id = 0; id < ELEMENT_COUNT; id++) {
            if (&elementStyles[id] == edited || id == WindowLabelFocus || id == WindowLabelUnfocus)
                continue;
            EXPECT_EQ(0, memcmp(&before.records[id], &elementStyles[id], sizeof(ElementStyle)))
                << name << ": " << elementKeyPrefix((ElementId)(id)) << " changed";
        }
    }

    /* The records and layout of the fixture again, for the next case. */
    void resetCase(void)
    {
        resetRenderState();
        elementStyles[WindowTitleFocus].marginWidth = TITLE_MARGIN;
        shell.previewWindow = window;
        applyLayout();
    }

    ElementStyle* record(int id) { return elementStyle((ElementId)id); }

    /* The fields have these values, each failure named by the field. */
    void expectFields(const ElementStyle* element, const std::vector<FieldValue>& fields, const std::string& name)
    {
        for (const FieldValue& value : fields)
            EXPECT_EQ(valueText(value.field, value.value), valueText(value.field, readField(element, value.field)))
                << name << ": " << fieldName(value.field);
    }

    /* One case of a table of edits: the fixture's records again, the
     * element given the fields of before and selected (NONE: none, with the
     * focused handle's record looked at), the follow-ups poisoned and the
     * edit made; then the fields of after (of the record changed, when
     * the edit changes another than the one selected: the label font, which
     * the focused label carries), the follow-ups, and no other record
     * changed. Returns the record looked at, for checks of a case's own. */
    ElementStyle* runCase(const std::string& name, int selected, const std::vector<FieldValue>& before,
                          const std::function<void(void)>& edit, const std::vector<FieldValue>& after, int follows,
                          int changed = NONE)
    {
        resetCase();
        ElementStyle* element = selected == NONE ? record(WindowHandleFocus) : record(selected);
        for (const FieldValue& value : before)
            writeField(element, value.field, value.value);
        Snapshot untouched = snapshot();
        editorState.selected = selected == NONE ? NULL : element;

        int height = windowHeight();
        poison();
        edit();
        Followed followed = observe(height);

        ElementStyle* looked = changed == NONE ? element : record(changed);
        expectFields(looked, after, name);
        expectFollowed(followed, follows, name);
        expectOnlyEdited(untouched, element, name);
        return looked;
    }
};

} // namespace editing_test

#endif
