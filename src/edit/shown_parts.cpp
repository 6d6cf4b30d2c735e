/* One table of the parts, each with its test; one of the elements, with
 * what each carries that the others draw from it. */
#include "edit/shown_parts.h"

#include "util/table_order.h"

enum { NO_MARGIN = ELEMENT_COUNT };

/* What an element shows of its own, by element. */
struct ElementParts {
    ElementId element;  /* the row's own place in the table: checked below */
    bool foreground;    /* draws text (the labels) or glyphs (the buttons) */
    int marginFrom;     /* ElementId whose margin the layout takes for it, or NO_MARGIN */
};

static constexpr ElementParts elementParts[ELEMENT_COUNT] = {
    /* element            foreground marginFrom */
    {WindowTitleFocus,    false,     WindowTitleFocus},
    {WindowLabelFocus,    true,      WindowLabelFocus},
    {WindowHandleFocus,   false,     NO_MARGIN},
    {WindowGripFocus,     false,     NO_MARGIN},
    {WindowButtonFocus,   true,      WindowButtonFocus},
    {WindowButtonPressed, true,      WindowButtonFocus},
    {WindowTitleUnfocus,  false,     WindowTitleFocus},
    {WindowLabelUnfocus,  true,      WindowLabelFocus},
    {WindowHandleUnfocus, false,     NO_MARGIN},
    {WindowGripUnfocus,   false,     NO_MARGIN},
    {WindowButtonUnfocus, true,      WindowButtonFocus},
};

static_assert(rowsInKeyOrder(elementParts, &ElementParts::element),
              "every row of elementParts stands at the place of its element");

const char* elementName(const ElementStyle* element)
{
    ElementId id = elementIdOf(element);
    return id == ELEMENT_COUNT ? "" : elementTable[id].keyPrefix;
}

/* A test answers true, with the refusal, when the part cannot show. */
typedef bool (*ShowTest)(const ElementStyle* element, const char* setting, FollowUp* refusal);

static bool withoutBackground(const ElementStyle* element, const char* setting, FollowUp* refusal)
{
    if (!element->parentRelative)
        return false;
    *refusal = statusOnly("%s is parent-relative: give it a texture first", elementName(element));
    return true;
}

/* A part drawn on the background, which shows there when shown is true;
 * reason says why not, with the element's name for its one %s. */
static bool hiddenOnBackground(const ElementStyle* element, bool shown, const char* reason, FollowUp* refusal)
{
    if (withoutBackground(element, NULL, refusal))
        return true;
    if (shown)
        return false;
    *refusal = statusOnly(reason, elementName(element));
    return true;
}

static bool withoutGradient(const ElementStyle* element, const char* setting, FollowUp* refusal)
{
    return hiddenOnBackground(element, element->texture != TEXTURE_SOLID, "%s is solid: give it a gradient first",
                              refusal);
}

static bool withoutBevel(const ElementStyle* element, const char* setting, FollowUp* refusal)
{
    return hiddenOnBackground(element, element->bevelStyle != BEVEL_FLAT, "%s is flat: raise or sink it first",
                              refusal);
}

static bool withoutBorder(const ElementStyle* element, const char* setting, FollowUp* refusal)
{
    return hiddenOnBackground(element, element->border, "The border of %s is off: turn it on first", refusal);
}

static bool withoutForeground(const ElementStyle* element, const char* setting, FollowUp* refusal)
{
    if (elementParts[elementIdOf(element)].foreground)
        return false;
    *refusal = statusOnly("%s has no text or glyphs: select a label or a button", elementName(element));
    return true;
}

static bool withoutOwnMargin(const ElementStyle* element, const char* setting, FollowUp* refusal)
{
    ElementId id = elementIdOf(element);
    int from = elementParts[id].marginFrom;
    if (from == id)
        return false;
    if (from == NO_MARGIN)
        *refusal = statusOnly("%s has no margin: select a focused title, label or button", elementName(element));
    else
        *refusal = statusOnly("%s uses the margin of %s: select that one", elementName(element),
                              elementTable[from].keyPrefix);
    return true;
}

/* Both labels draw their text in what window.label.focus carries. */
static bool notTheTextCarrier(const ElementStyle* element, const char* setting, FollowUp* refusal)
{
    if (element == elementStyle(WindowLabelFocus))
        return false;
    if (element == elementStyle(WindowLabelUnfocus))
        *refusal = statusOnly("The unfocused label uses the focused label's %s: select %s", setting,
                              elementTable[WindowLabelFocus].keyPrefix);
    else
        *refusal = statusOnly("%s has no text: select %s", elementName(element),
                              elementTable[WindowLabelFocus].keyPrefix);
    return true;
}

/* The preset cycle changes the font of window.label.focus from either label. */
static bool notALabel(const ElementStyle* element, const char* setting, FollowUp* refusal)
{
    if (element == elementStyle(WindowLabelFocus) || element == elementStyle(WindowLabelUnfocus))
        return false;
    *refusal = statusOnly("%s has no text: select a label", elementName(element));
    return true;
}

struct PartRow {
    ShownPart part;      /* the row's own place in the table: checked below */
    ShowTest test;
    const char* setting; /* what the status text calls it, where it names it */
};

static constexpr PartRow partRows[SHOWN_PART_COUNT] = {
    {SHOWN_BACKGROUND,     withoutBackground, NULL},
    {SHOWN_GRADIENT_END,   withoutGradient,   NULL},
    {SHOWN_BEVEL_POSITION, withoutBevel,      NULL},
    {SHOWN_BORDER,         withoutBackground, NULL},
    {SHOWN_BORDER_LOOK,    withoutBorder,     NULL},
    {SHOWN_FOREGROUND,     withoutForeground, NULL},
    {SHOWN_MARGIN,         withoutOwnMargin,  NULL},
    {SHOWN_FONT,           notTheTextCarrier, "font"},
    {SHOWN_FONT_HEIGHT,    notTheTextCarrier, "font height"},
    {SHOWN_FONT_WEIGHT,    notTheTextCarrier, "font weight"},
    {SHOWN_ALIGNMENT,      notTheTextCarrier, "alignment"},
    {SHOWN_TEXT_SHADOW,    notTheTextCarrier, "text shadow"},
    {SHOWN_PRESET_FONT,    notALabel,         NULL},
};

static_assert(rowsInKeyOrder(partRows, &PartRow::part), "every row of partRows stands at the place of its part");

bool cannotShow(const ElementStyle* element, ShownPart part, FollowUp* refusal)
{
    if (elementIdOf(element) == ELEMENT_COUNT)
        return false;
    const PartRow* row = &partRows[part];
    return row->test(element, row->setting, refusal);
}

bool shows(const ElementStyle* element, ShownPart part)
{
    FollowUp unused;
    return !cannotShow(element, part, &unused);
}
