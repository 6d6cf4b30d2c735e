/* The facts of the style file that the shell's own parts read: the toolbar
 * and the menus. One row per section and one row per value, and nothing
 * else names their keys: the reader (host_shell_style.cpp) loops over
 * these rows.
 *
 * The rows hold plain data and include nothing of the host, so that they
 * can join the plugin's own rows of the window decoration as they stand:
 * the value rows have the form the plugin's reader gives its element keys
 * (a chain of suffixes after the section's prefix, weakest first, with the
 * key each dialect writes), and the section rows name the Clone word the
 * plugin gives the same section.
 *
 * How a value is found, for a section and one of its values:
 *   1. the value's suffixes after each of the section's prefixes, weakest
 *      prefix first and within it weakest suffix first, each read with the
 *      result so far as its default (the strongest key present wins, as
 *      the plugin reads its key chains);
 *   2. when none is present: the parent section's value, if the value is
 *      inherited and the section has a parent ("toolbar.label" takes its
 *      font and text colour from "toolbar");
 *   3. else the value's default: the whole keys it names (weakest first)
 *      over its literal, or another value of the same section, or the mean
 *      of two of them.
 * Wildcard lines ("toolbar*textColor:", "*color1:") take part in every
 * read, as the host's reader resolves each key.
 */
#ifndef HOSTSIM_HOST_SHELL_SCHEMA_H
#define HOSTSIM_HOST_SHELL_SCHEMA_H

#include <stddef.h>

/* Several keys of one value, weakest first. */
struct SchemaKeyChain {
    const char* keys[4];
    size_t count;
};

/* The key dialects of style files: the older keys of Blackbox 0.65 and the
 * Windows shells (bare appearance key, ".color:", ".picColor:", ".justify:")
 * and the newer ones of Blackbox 0.70 (".appearance:", ".backgroundColor:",
 * ".foregroundColor:", ".alignment:"). */
enum SchemaDialect { SCHEMA_CLASSIC, SCHEMA_APPEARANCE };

/* The keys whose presence (with a value) tells a file of the newer
 * dialect: an appearance key of the menus, or a wildcard one. */
extern const SchemaKeyChain schemaDialectMarks;

enum ShellValueForm {
    FORM_APPEARANCE, /* "Raised Gradient Vertical Bevel1", read by its words */
    FORM_COLOR,      /* any colour the host reads */
    FORM_NUMBER,     /* a decimal number, within the row's bounds */
    FORM_WORD,       /* one of the words of the row */
    FORM_FONT        /* a face name, or a face with its size and weight */
};

enum ShellValue {
    SHELL_APPEARANCE,
    SHELL_COLOR,          /* background, or a gradient's first colour */
    SHELL_COLOR_TO,       /* a gradient's second colour */
    SHELL_TEXT_COLOR,
    SHELL_PIC_COLOR,      /* glyphs, bullets and check marks */
    SHELL_DISABLED_COLOR, /* inert lines of a menu */
    SHELL_BORDER_WIDTH,
    SHELL_BORDER_COLOR,
    SHELL_BEVEL_WIDTH,
    SHELL_MARGIN_WIDTH,   /* room around texts and between parts */
    SHELL_FONT,
    SHELL_FONT_HEIGHT,    /* for a face named without its size */
    SHELL_FONT_WEIGHT,    /* for a face named without its weight */
    SHELL_JUSTIFY,
    SHELL_BULLET,         /* the shape that marks a submenu */
    SHELL_BULLET_POSITION,
    SHELL_VALUE_COUNT
};

enum DefaultKind {
    DEFAULT_LITERAL, /* the whole keys over the literal */
    DEFAULT_VALUE,   /* another value of the section */
    DEFAULT_MEAN     /* the mean of two colours of the section */
};

struct ValueDefault {
    DefaultKind kind;
    SchemaKeyChain wholeKeys; /* DEFAULT_LITERAL: style-wide keys, weakest first */
    const char* literal;      /* DEFAULT_LITERAL */
    ShellValue first, second; /* DEFAULT_VALUE (first) and DEFAULT_MEAN */
};

/* The numbers the reader makes of the words of FORM_WORD values. */
enum ShellJustify { SHELL_JUSTIFY_LEFT, SHELL_JUSTIFY_CENTER, SHELL_JUSTIFY_RIGHT };
enum ShellBullet { SHELL_BULLET_EMPTY, SHELL_BULLET_SQUARE, SHELL_BULLET_TRIANGLE, SHELL_BULLET_DIAMOND };
enum ShellBulletPosition { SHELL_BULLET_LEFT, SHELL_BULLET_RIGHT };
enum { SHELL_WEIGHT_NORMAL = 400, SHELL_WEIGHT_BOLD = 700 };

/* A word of a FORM_WORD value, and the number the reader makes of it. */
struct SchemaWord {
    const char* word;
    int value;
};

struct ShellValueRow {
    ShellValue value; /* the row's own place in the table */
    const char* name;
    ShellValueForm form;
    SchemaKeyChain suffixes; /* after the section's prefix; ":" is the bare key */
    size_t classicKey;       /* the suffix each dialect writes */
    size_t appearanceKey;
    ValueDefault fallback;
    bool inherited;          /* a section with a parent takes the parent's value first */
    int minimum, maximum;    /* FORM_NUMBER */
    const SchemaWord* words; /* FORM_WORD, tested in order as parts of the text */
    size_t wordCount;
};

extern const ShellValueRow shellValues[SHELL_VALUE_COUNT];

enum ShellSection {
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
    SHELL_SECTION_COUNT
};

struct ShellSectionRow {
    ShellSection section; /* the row's own place in the table */
    const char* idName;   /* the plugin's Clone word for the section; NULL for none */
    const char* prefixes[2]; /* weakest first; the strongest is the section's own name */
    size_t prefixCount;
    ShellSection parent;  /* whose inherited values it takes; itself for none */
    unsigned values;      /* a bit (1u << ShellValue) for each value it has keys of */
    bool framed;          /* an outer part of a bar or a menu: in the older dialect the
                             shell draws its border whatever its appearance says */
};

extern const ShellSectionRow shellSections[SHELL_SECTION_COUNT];

/* The words an appearance text is read by, ignoring case, anywhere in the
 * text. Textures in the order they are tested ("Solid" first, since a
 * solid text may still name a gradient, "CrossDiagonal" before
 * "Diagonal"); the value is the painter's texture code. */
extern const SchemaWord schemaTextureWords[9];
#define SCHEMA_WORD_FLAT            "Flat"
#define SCHEMA_WORD_SUNKEN          "Sunken"
#define SCHEMA_WORD_BEVEL2          "Bevel2"
#define SCHEMA_WORD_INTERLACED      "Interlaced"
#define SCHEMA_WORD_BORDER          "Border"
#define SCHEMA_WORD_PARENT_RELATIVE "ParentRelative"
#define SCHEMA_WORD_BOLD            "Bold"

/* The full key of a section's value: prefix and suffix, the bare key for
 * ":"; false when it does not fit. */
bool schemaKey(char* key, size_t size, const char* prefix, const char* suffix);

#endif
