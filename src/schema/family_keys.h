/* The keys that other shells of the family read and no reader here takes:
 * fluxbox's pictures in place of textures, its font effects, round
 * corners, opacity and heights, the parts it has beside Blackbox's (window
 * tabs, the iconbar, the workspace label, the active label), the window
 * frame's texture of Blackbox 0.70, and the values of the toolbar's and the
 * menus' parts that those shells read and the stand-in shell's toolbar and
 * menus do not draw (a menu title's foreground colour, the margins of the
 * toolbar's and the menus' parts). A key of these is no typo and its value
 * must be one of its form, but nothing here shows it.
 *
 * Each fact in one row, beside the schema's (style_schema.h): a value of
 * other shells (its keys after a part's prefix, its form and words), a
 * part only other shells have (its prefix and the values it has, of the
 * schema's and of these), and the values of these, or of the schema's,
 * that a section of the schema has in other shells. A key the schema's rows
 * name as well stays the schema's. The check reads these rows
 * (style_check.h). */
#ifndef VANTIGLAZE_FAMILY_KEYS_H
#define VANTIGLAZE_FAMILY_KEYS_H

#include <stddef.h>

#include "schema/style_schema.h"

enum FamilyValue {
    FAMILY_PICTURE,           /* a picture file in place of the texture */
    FAMILY_BUTTON_PICTURES,   /* a window button's glyph as pictures: focused, pressed, unfocused */
    FAMILY_MARK_PICTURES,     /* a menu's check marks and submenu arrow as pictures */
    FAMILY_FONT_EFFECT,       /* a shadow or a halo around the text of a font */
    FAMILY_SHADOW_COLOR,
    FAMILY_SHADOW_OFFSET,
    FAMILY_HALO_COLOR,
    FAMILY_ROUND_CORNERS,     /* which corners are rounded */
    FAMILY_ALPHA,             /* opacity, 0 to 255 */
    FAMILY_TITLE_HEIGHT,      /* a window's title bar */
    FAMILY_HANDLE_WIDTH,      /* a window's handle, in the newer key */
    FAMILY_ITEM_HEIGHT,       /* a menu's items */
    FAMILY_MENU_TITLE_HEIGHT,
    FAMILY_BAR_HEIGHT,        /* the toolbar's */
    FAMILY_BUTTON_SCALE,      /* the toolbar buttons' glyphs */
    FAMILY_SHAPED,            /* the toolbar takes the shape of its round corners */
    FAMILY_UNDERLINE_COLOR,   /* a menu item's key, underlined */
    FAMILY_VALUE_COUNT
};

constexpr unsigned familyBit(FamilyValue value) { return 1u << value; }

/* A font's effect and its colours and offsets, wherever a font is. */
constexpr unsigned FONT_EFFECT_VALUES = familyBit(FAMILY_FONT_EFFECT) | familyBit(FAMILY_SHADOW_COLOR) |
                                        familyBit(FAMILY_SHADOW_OFFSET) | familyBit(FAMILY_HALO_COLOR);

struct FamilyValueRow {
    FamilyValue value;      /* the row's own place in the table */
    ValueForm form;
    KeyChain keys;          /* each after a part's prefix */
    const StyleWord* words; /* FORM_WORD: the text holds one of them, as the shells find words */
    size_t wordCount;
};

extern const FamilyValueRow familyValues[FAMILY_VALUE_COUNT];

/* A part that only other shells draw. */
struct FamilyPartRow {
    const char* prefix;
    unsigned values;       /* valueBit(): the schema's values whose keys it has */
    unsigned familyValues; /* familyBit() */
};

extern const FamilyPartRow familyParts[];
extern const size_t familyPartCount;

/* What the sections first to last of the schema (in the order of
 * StyleSection) have in other shells besides what they have here. */
struct FamilySectionRow {
    StyleSection first, last;
    unsigned values;       /* valueBit() */
    unsigned familyValues; /* familyBit() */
};

extern const FamilySectionRow familySectionValues[];
extern const size_t familySectionValueCount;

/* A word of an appearance text that other shells read and the readers
 * here pass over ("Pixmap": the picture key names the texture). */
bool isFamilyAppearanceWord(const char* word);

#endif
