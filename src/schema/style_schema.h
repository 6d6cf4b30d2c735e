/* The facts of style files, each in one row: a row per value (its keys,
 * form, default, bounds and words) and a row per section (its prefixes,
 * Clone word, parent and values). Start reading the schema here.
 *
 * Everything in schema/ is plain data and functions of their arguments: no
 * state of the plugin, no editor, no window. The same files are compiled
 * into the plugin, into the stand-in shell (Blackbox.exe), which draws its
 * toolbar and menus from the toolbar and menu sections, and into the tests
 * (CMakeLists.txt: schema_objects). window_elements.h adds the eleven
 * elements of the window decoration the plugin previews, with what each
 * draws and where it takes what it lacks; record_reader.h reads a section
 * into a record through the host's configuration functions;
 * appearance_text.h and color_text.h say what a text means and how a value
 * is spelt; color_places.h names every colour of the window elements; style_check.h finds what in a file's window keys no reader
 * takes.
 *
 * Data flows one way: a style file -> the rows' keys -> a record (the
 * reader) -> the plugin's layout and paint, or the shell's looks. Only the
 * host's functions (host/) and util/ lie below.
 *
 * How a value is found, for a section and one of its values:
 *   1. the value's keys after each of the section's prefixes, weakest
 *      prefix first and within it weakest key first, each read with the
 *      result so far as its default (the strongest key present wins);
 *   2. when none is present: the parent section's value, if the value is
 *      inherited and the section has a parent ("toolbar.label" takes its
 *      font and text colour from "toolbar");
 *   3. else the value's default: the whole keys it names (weakest first)
 *      over its literal, or another value of the same section, or the mean
 *      of two of them.
 * A value of whole keys ("window.handleHeight:") belongs to no section: its
 * keys are read as they stand, weakest first, over its default. Wildcard
 * lines ("toolbar*textColor:", "*color1:") take part in every read, as the
 * host's reader resolves each key. */
#ifndef VANTIGLAZE_STYLE_SCHEMA_H
#define VANTIGLAZE_STYLE_SCHEMA_H

#include <stddef.h>

/* Several keys of one value, weakest first. */
struct KeyChain {
    const char* keys[4];
    size_t count;
};

/* The key dialects of style files: the older keys of Blackbox 0.65 and the
 * Windows shells (bare appearance key, ".color:", ".picColor:", ".justify:")
 * and the newer ones of Blackbox 0.70 (".appearance:", ".backgroundColor:",
 * ".foregroundColor:", ".alignment:"). A save adds a key a file lacks in
 * the file's own dialect. */
enum StyleDialect { DIALECT_CLASSIC, DIALECT_APPEARANCE };

/* The keys that tell a file of the newer dialect, weakest first: an
 * appearance key of the menus, or a wildcard one, with a value. */
extern const KeyChain dialectMarks;

enum ValueForm {
    FORM_APPEARANCE, /* "Raised Gradient Vertical Bevel1", read by its words */
    FORM_COLOR,      /* any colour the host reads */
    FORM_NUMBER,     /* a decimal number, within the row's bounds */
    FORM_WORD,       /* one of the words of the row */
    FORM_FONT,       /* a face name, or a face with its size and weight */
    FORM_TEXT,       /* shown as it stands */
    FORM_FILE_NAME   /* a picture's file, as it stands (a key of other shells: family_keys.h) */
};

enum StyleValue {
    /* the values of a section: keys after its prefix */
    VALUE_APPEARANCE,
    VALUE_COLOR,          /* background, or a gradient's first colour */
    VALUE_COLOR_TO,       /* a gradient's second colour */
    VALUE_TEXT_COLOR,
    VALUE_PIC_COLOR,      /* glyphs, bullets and check marks */
    VALUE_DISABLED_COLOR, /* inert lines of a menu */
    VALUE_BORDER_WIDTH,
    VALUE_BORDER_COLOR,
    VALUE_BEVEL_WIDTH,
    VALUE_MARGIN_WIDTH,   /* room around texts and between parts */
    VALUE_FONT,
    VALUE_FONT_HEIGHT,    /* for a face named without its size */
    VALUE_FONT_WEIGHT,    /* for a face named without its weight */
    VALUE_JUSTIFY,
    VALUE_BULLET,         /* the shape that marks a submenu */
    VALUE_BULLET_POSITION,
    /* values of whole keys */
    VALUE_STYLE_NAME,
    VALUE_STYLE_AUTHOR,
    VALUE_LABEL_FONT,        /* the window labels' face, or name/height/flags */
    VALUE_LABEL_FONT_HEIGHT, /* for a face named without its height */
    VALUE_LABEL_FONT_WEIGHT,
    VALUE_LABEL_ALIGNMENT,
    VALUE_HANDLE_HEIGHT,
    VALUE_FRAME_FOCUS_COLOR,   /* the focused window's frame: the information panel's border */
    VALUE_FRAME_BORDER_WIDTH,
    VALUE_FRAME_UNFOCUS_COLOR, /* a key of the shell's that the preview has nothing to show for */
    STYLE_VALUE_COUNT
};

/* Where a value's keys stand. */
enum KeyScope {
    AFTER_PREFIX, /* each key follows a section's prefix; ":" is the bare key */
    WHOLE_KEYS    /* the keys as they stand */
};

enum DefaultKind {
    DEFAULT_LITERAL, /* the whole keys over the literal */
    DEFAULT_VALUE,   /* another value of the section (of a whole value: that value's own default) */
    DEFAULT_MEAN,    /* the mean of two colours of the section */
    DEFAULT_OF_ELEMENT /* what the window element read says (its margin source, window_elements.h) */
};

struct ValueDefault {
    DefaultKind kind;
    KeyChain wholeKeys;       /* DEFAULT_LITERAL: style-wide keys, weakest first */
    const char* literal;      /* DEFAULT_LITERAL */
    StyleValue first, second; /* DEFAULT_VALUE (first) and DEFAULT_MEAN */
};

/* The numbers the words of the rows stand for. */
enum Texture {
    TEXTURE_HORIZONTAL = 0,
    TEXTURE_VERTICAL = 1,
    TEXTURE_DIAGONAL = 2,
    TEXTURE_CROSS_DIAGONAL = 3,
    TEXTURE_PIPE_CROSS = 4,
    TEXTURE_ELLIPTIC = 5,
    TEXTURE_RECTANGLE = 6,
    TEXTURE_PYRAMID = 7,
    TEXTURE_SOLID = 8 /* the last: the host's painter takes 0 to 8 */
};
enum BevelStyle { BEVEL_FLAT = 0, BEVEL_RAISED = 1, BEVEL_SUNKEN = 2 };
enum BevelPosition { BEVEL_POSITION_1 = 1, BEVEL_POSITION_2 = 2 };
enum Justify { JUSTIFY_LEFT = 0, JUSTIFY_CENTER = 1, JUSTIFY_RIGHT = 2 };
enum FontWeight { FONT_WEIGHT_NORMAL = 400, FONT_WEIGHT_BOLD = 700 };
enum Bullet { BULLET_EMPTY, BULLET_SQUARE, BULLET_TRIANGLE, BULLET_DIAMOND };
enum BulletPosition { BULLET_LEFT, BULLET_RIGHT };

/* A word of a style file and the number the reader makes of it. Words are
 * found anywhere in a text, without regard to case. */
struct StyleWord {
    const char* word;
    int value;
};

struct ValueRow {
    StyleValue value; /* the row's own place in the table */
    const char* name;
    ValueForm form;
    KeyScope scope;
    KeyChain keys;               /* weakest first; of a solid element where gradientKeys differ */
    size_t classicKey;           /* the key each dialect adds a line under, in either chain */
    size_t appearanceKey;
    KeyChain gradientKeys;       /* the same keys in a gradient's order; none: keys */
    ValueDefault fallback;
    bool inherited;              /* a section with a parent takes the parent's value first */
    int minimum, maximum;        /* FORM_NUMBER: a smaller number is no such value; a drawn one stops at maximum */
    const char* sizeName;        /* FORM_NUMBER: what a refused number is called ("Not a width: -3") */
    const StyleWord* words;      /* FORM_WORD, tested in order as parts of the text */
    size_t wordCount;
};

extern const ValueRow styleValues[STYLE_VALUE_COUNT];

/* The row's keys for an element of a gradient texture or of a solid one.
 * Blackbox 0.70 reads a solid colour from ".backgroundColor:" and a
 * gradient's first from ".color1:": the texture's own key is the stronger,
 * so that a shared "*color1:" line does not beat a solid element's own
 * ".backgroundColor:", nor "*backgroundColor:" a gradient's ".color1:". */
const KeyChain& rowKeys(const ValueRow& row, bool gradient);

/* Where in either chain of a row the key stands that the dialect adds. */
size_t dialectKeyIndex(const ValueRow& row, StyleDialect dialect);

enum StyleSection {
    /* the shell's own parts */
    SECTION_TOOLBAR,
    SECTION_TOOLBAR_LABEL,        /* the workspace's name */
    SECTION_TOOLBAR_WINDOW_LABEL, /* the focused window's title */
    SECTION_TOOLBAR_CLOCK,
    SECTION_TOOLBAR_BUTTON,
    SECTION_TOOLBAR_BUTTON_PRESSED,
    SECTION_MENU,                 /* what the menu's parts share: borders, bevels, margins */
    SECTION_MENU_TITLE,
    SECTION_MENU_FRAME,
    SECTION_MENU_HILITE,          /* the item under the mouse */
    SECTION_MENU_BULLET,
    /* sections Clone takes a look from, drawn by no part here */
    SECTION_MENU_ACTIVE,
    SECTION_SLIT,
    /* the window decoration, in the order of the window elements (ElementId) */
    SECTION_WINDOW_TITLE_FOCUS,
    SECTION_WINDOW_LABEL_FOCUS,
    SECTION_WINDOW_HANDLE_FOCUS,
    SECTION_WINDOW_GRIP_FOCUS,
    SECTION_WINDOW_BUTTON_FOCUS,
    SECTION_WINDOW_BUTTON_PRESSED,
    SECTION_WINDOW_TITLE_UNFOCUS,
    SECTION_WINDOW_LABEL_UNFOCUS,
    SECTION_WINDOW_HANDLE_UNFOCUS,
    SECTION_WINDOW_GRIP_UNFOCUS,
    SECTION_WINDOW_BUTTON_UNFOCUS,
    STYLE_SECTION_COUNT
};

struct SectionRow {
    StyleSection section;    /* the row's own place in the table */
    const char* idName;      /* its Clone word; NULL for none */
    const char* prefixes[2]; /* weakest first; the strongest is the section's own name */
    size_t prefixCount;
    StyleSection parent;     /* whose inherited values it takes; itself for none */
    unsigned values;         /* a bit (1u << StyleValue) for each value it has keys of */
    bool framed;             /* an outer part of a bar or a menu: in the older dialect the
                                shell draws its border whatever its appearance says */
    bool shellPart;          /* a part the shell draws (toolbar, menus) */
};

extern const SectionRow styleSections[STYLE_SECTION_COUNT];

/* A value's bit in a section's values, and the values the kinds of part
 * have: a textured part its look and its border, a part with text its
 * text's colour, font and alignment, a bar or a menu its spacing. */
constexpr unsigned valueBit(StyleValue value) { return 1u << value; }
constexpr unsigned TEXTURED_VALUES = valueBit(VALUE_APPEARANCE) | valueBit(VALUE_COLOR) | valueBit(VALUE_COLOR_TO) |
                                     valueBit(VALUE_BORDER_WIDTH) | valueBit(VALUE_BORDER_COLOR);
constexpr unsigned TEXT_FACE_VALUES = valueBit(VALUE_TEXT_COLOR) | valueBit(VALUE_FONT) | valueBit(VALUE_FONT_HEIGHT) |
                                      valueBit(VALUE_FONT_WEIGHT) | valueBit(VALUE_JUSTIFY);
constexpr unsigned SPACING_VALUES = valueBit(VALUE_BEVEL_WIDTH) | valueBit(VALUE_MARGIN_WIDTH);

/* The section's own name: its strongest prefix ("menu.hilite"). */
const char* sectionName(StyleSection section);

/* Whether the section has keys of the value. */
bool sectionHasValue(StyleSection section, StyleValue value);

/* The section whose Clone word is name, compared without case;
 * STYLE_SECTION_COUNT when none is. */
StyleSection sectionNamed(const char* name);

/* The words an appearance text is read by. Textures in the order they are
 * tested ("Solid" first, since a solid text may still name a gradient,
 * "CrossDiagonal" before "Diagonal", which it contains). */
extern const StyleWord textureWords[9];
extern const StyleWord bevelStyleWords[3];    /* Flat, Raised, Sunken */
extern const StyleWord bevelPositionWords[2]; /* Bevel1, Bevel2 */
/* Tested in this order too: Bold before Normal, Right before Center
 * ("centre right" holds both). */
extern const StyleWord fontWeightWords[2];
extern const StyleWord justifyWords[3];

#define WORD_GRADIENT        "Gradient"
#define WORD_INTERLACED      "Interlaced"
#define WORD_BORDER          "Border"
#define WORD_PARENT_RELATIVE "ParentRelative"
#define WORD_SHADOW          "Shadow"

/* Between the parts of a compact font text: name/height/flags. */
#define FONT_PART_SEPARATOR "/"

/* The word of a value in a table, or NULL when it has none. */
const char* wordOf(const StyleWord* table, size_t count, int value);

/* The value of a word compared as a whole without case, or fallback. */
int valueOfWord(const StyleWord* table, size_t count, const char* word, int fallback);

/* The menu and command name of a texture value 0 to 8; NULL otherwise. */
const char* textureName(int texture);

/* A key: a prefix and a key of a row after it (a whole key after ""). False
 * when it does not fit; a key cut to fit would name another. */
bool schemaKey(char* key, size_t size, const char* prefix, const char* suffix);

/* What every key of the window decoration begins with. */
#define WINDOW_KEY_PREFIX "window."

#endif
