/* One table of the parts, each with its test and what its note calls the
 * change; what an element draws, and what it takes from another, is its
 * row's (schema/window_elements.h). */
#include "edit/shown_parts.h"

#include "util/table_order.h"

const char* elementName(const ElementStyle* element)
{
    return elementKeyPrefix(elementIdOf(element));
}

/* A test answers true, with the note, when a change of the part cannot
 * show; what is the change as the note names it. */
typedef bool (*ShowTest)(const ElementStyle* element, const char* what, FollowUp* note);

static bool withoutBackground(const ElementStyle* element, const char* what, FollowUp* note)
{
    if (!isParentRelative(element))
        return false;
    setStatusText(note, "%s is parent-relative: the %s shows once it has a texture (t, SetAppearance)",
                  elementName(element), what);
    return true;
}

/* A texture that is a gradient also gives a parent-relative element its
 * background back. */
static bool withoutGradient(const ElementStyle* element, const char* what, FollowUp* note)
{
    if (!isParentRelative(element) && !isSolid(element))
        return false;
    setStatusText(note, "%s is %s: the %s shows once it has a gradient (t, SetAppearance)", elementName(element),
                  isParentRelative(element) ? "parent-relative" : "solid", what);
    return true;
}

static bool withoutBevel(const ElementStyle* element, const char* what, FollowUp* note)
{
    bool flat = element->bevelStyle == BEVEL_FLAT;
    if (!flat)
        return withoutBackground(element, what, note);
    if (isParentRelative(element))
        setStatusText(note, "%s is parent-relative and flat: the %s shows once it has a texture (t) and a bevel (l)",
                      elementName(element), what);
    else
        setStatusText(note, "%s is flat: the %s shows once it is raised or sunken (l, SetAppearance)",
                      elementName(element), what);
    return true;
}

/* Without a width of its own a border is drawn in the style's default
 * colour, so a parent-relative element, whose border colour brings no
 * width, is promised its border, not the colour. */
static bool withoutBorder(const ElementStyle* element, const char* what, FollowUp* note)
{
    const char* name = elementName(element);
    if (!isParentRelative(element)) {
        if (element->border)
            return false;
        setStatusText(note, "The border of %s is off: the %s shows once it is on (o, ToggleBorder)", name, what);
    } else if (element->border) {
        setStatusText(note, "%s is parent-relative: its border shows once it has a texture (t, SetAppearance)", name);
    } else {
        setStatusText(note, "%s is parent-relative and its border is off: its border shows once it has a texture (t) "
                      "and is on (o)", name);
    }
    return true;
}

static bool withoutForeground(const ElementStyle* element, const char* what, FollowUp* note)
{
    if (elementRowOf(elementIdOf(element)).foreground != FOREGROUND_NONE)
        return false;
    setStatusText(note, "%s has no text or glyphs: select a label or a button", elementName(element));
    return true;
}

static bool withoutOwnMargin(const ElementStyle* element, const char* what, FollowUp* note)
{
    ElementId id = elementIdOf(element);
    ElementId from = elementRowOf(id).margin.layoutFrom;
    if (from == id)
        return false;
    if (from == ELEMENT_COUNT)
        setStatusText(note, "The layout takes no margin from %s: select a focused title, label or button",
                      elementName(element));
    else
        setStatusText(note, "%s uses the margin of %s: select that one", elementName(element), elementKeyPrefix(from));
    return true;
}

/* Both labels draw their text in what window.label.focus carries: a
 * change made on the other goes there (labelFontRecordFor). */
static bool notTheTextCarrier(const ElementStyle* element, const char* what, FollowUp* note)
{
    ElementId id = elementIdOf(element);
    if (elementRowOf(id).labelFont)
        return false;
    const char* carrier = elementKeyPrefix(labelFontCarrier());
    if (drawsText(id))
        setStatusText(note, "The unfocused label uses the focused label's %s: changed on %s", what, carrier);
    else
        setStatusText(note, "%s has no text: select %s", elementName(element), carrier);
    return true;
}

struct PartRow {
    ShownPart part;   /* the row's own place in the table: checked below */
    ShowTest test;
    const char* what; /* the change as its note names it, where the note does */
};

static constexpr PartRow partRows[SHOWN_PART_COUNT] = {
    {SHOWN_COLOR,          withoutBackground, "colour"},
    {SHOWN_BACKGROUND,     withoutBackground, "change"},
    {SHOWN_GRADIENT_END,   withoutGradient,   "second colour"},
    {SHOWN_BEVEL_POSITION, withoutBevel,      "bevel position"},
    {SHOWN_BORDER,         withoutBackground, "change"},
    {SHOWN_BORDER_WIDTH,   withoutBorder,     "width"},
    {SHOWN_BORDER_COLOR,   withoutBorder,     "colour"},
    {SHOWN_FOREGROUND,     withoutForeground, "colour"},
    {SHOWN_MARGIN,         withoutOwnMargin,  "margin"},
    {SHOWN_FONT,           notTheTextCarrier, "font"},
    {SHOWN_FONT_HEIGHT,    notTheTextCarrier, "font height"},
    {SHOWN_FONT_WEIGHT,    notTheTextCarrier, "font weight"},
    {SHOWN_ALIGNMENT,      notTheTextCarrier, "alignment"},
    {SHOWN_TEXT_SHADOW,    notTheTextCarrier, "text shadow"},
};

static_assert(rowsInKeyOrder(partRows, &PartRow::part), "every row of partRows stands at the place of its part");

bool cannotShow(const ElementStyle* element, ShownPart part, FollowUp* note)
{
    if (elementIdOf(element) == ELEMENT_COUNT)
        return false;
    const PartRow* row = &partRows[part];
    return row->test(element, row->what, note);
}

ElementStyle* labelFontRecordFor(ElementStyle* element, ShownPart part, FollowUp* note)
{
    *note = followUp(AFTER_NOTHING);
    if (!cannotShow(element, part, note))
        return element;
    ElementId id = elementIdOf(element);
    return drawsText(id) ? elementStyle(elementRowOf(id).fontFrom) : NULL;
}

FollowUp followUpOfChange(const ElementStyle* element, ShownPart part, Redraw redraw)
{
    FollowUp result = followUp(redraw);
    cannotShow(element, part, &result);
    return result;
}

/* What the colour keys ask for before they edit a border colour. */
bool borderNotDrawn(const ElementStyle* element, FollowUp* refusal)
{
    const char* name = elementName(element);
    if (!isParentRelative(element)) {
        if (element->border)
            return false;
        *refusal = statusOnly("The border of %s is off: turn it on first (o, ToggleBorder)", name);
    } else if (element->border) {
        *refusal = statusOnly("%s is parent-relative: give it a texture first (t, SetAppearance)", name);
    } else {
        *refusal = statusOnly("%s is parent-relative and its border is off: give it a texture (t) and turn the "
                              "border on (o) first", name);
    }
    return true;
}
