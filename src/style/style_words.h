/* The words and keys of styles, once for the reader, the writer, the menus
 * and the command interpreter.
 *
 * A word here is both what the menus show and the commands take ("Solid",
 * "Raised", "Bevel2"), and what the reader looks for anywhere in an
 * appearance text, ignoring case. Keys of one element are its prefix
 * (window.label.focus) followed by a suffix (".textColor:"); a key chain
 * lists the keys of one value weakest first, as the reader reads them. */
#ifndef VANTIGLAZE_STYLE_WORDS_H
#define VANTIGLAZE_STYLE_WORDS_H

#include <stddef.h>

struct ValueWord {
    int value;
    const char* word;
};

/* Textures in the order the reader tests them: "Solid" first, since a solid
 * text may still name a gradient, and "CrossDiagonal" before "Diagonal",
 * which it contains. */
extern const ValueWord textureWords[9];
extern const ValueWord bevelStyleWords[3];    /* Flat, Raised, Sunken */
extern const ValueWord bevelPositionWords[2]; /* Bevel1, Bevel2 */
extern const ValueWord justifyWords[3];       /* Left, Center, Right */
extern const ValueWord fontWeightWords[2];    /* Normal, Bold */

#define WORD_GRADIENT        "Gradient"
#define WORD_INTERLACED      "Interlaced"
#define WORD_BORDER          "Border"
#define WORD_PARENT_RELATIVE "ParentRelative"
#define WORD_SHADOW          "Shadow"

/* Between the parts of a compact label font text: name/height/flags. */
#define FONT_PART_SEPARATOR "/"

/* The word of a value, or NULL when the table has none. */
const char* wordOf(const ValueWord* table, size_t count, int value);

/* The value of a word compared without case, or fallback. */
int valueOfWord(const ValueWord* table, size_t count, const char* word, int fallback);

/* The menu and command name of a texture value 0 to 8; NULL otherwise. */
const char* textureName(int texture);

/* ---- the least value of a size ----
 * A file may hold any number under a size's key, but a width, margin or
 * handle height below 0, or a font height below 1, is no size the reader
 * or the shell makes sense of: an edit refuses such a value, as it refuses
 * a text that is no number. */
struct SizeBound {
    const char* what; /* what a refusal calls the value: "Not a width: -3" */
    int least;
};

extern const SizeBound borderWidthBound;  /* a border width, 0 and up */
extern const SizeBound marginWidthBound;  /* a margin, 0 and up */
extern const SizeBound handleHeightBound; /* the handle height, 0 and up */
extern const SizeBound fontHeightBound;   /* the label font height, 1 and up */

/* ---- the reader's key chains, weakest key first ---- */

struct KeyChain {
    const char* keys[4];
    size_t count;
};

/* Suffixes of one element. */
extern const KeyChain appearanceChain;      /* bare key, ".appearance:" */
extern const KeyChain backgroundColorChain; /* ".backgroundColor:", ".color1:", ".color:" */
extern const KeyChain gradientEndChain;     /* ".color2:", ".colorTo:" */
extern const KeyChain foregroundColorChain; /* ".foregroundColor:", ".picColor:", ".textColor:" */
extern const KeyChain borderWidthChain;     /* ".borderWidth:" */
extern const KeyChain borderColorChain;     /* ".borderColor:" */
/* The margin of any element but the three whose margins the layout uses
 * (which read the window chains below): ".marginWidth:". */
extern const KeyChain elementMarginChain;

/* Whole keys. */
extern const KeyChain labelFontChain;
extern const KeyChain labelFontHeightChain;
extern const KeyChain labelFontWeightChain;
extern const KeyChain labelAlignmentChain;
extern const KeyChain handleHeightChain;
extern const KeyChain frameBorderWidthChain;
/* The focused frame's border colour, which the information panel takes:
 * "window.frame.focusColor:" read as text, then
 * "window.frame.focus.borderColor:" as a colour. */
extern const KeyChain frameFocusColorChain;

/* The margin keys of the three records whose margins the layout uses, read
 * whatever section fills the record. */
extern const KeyChain titleMarginChain;
extern const KeyChain labelMarginChain;
extern const KeyChain buttonMarginChain;

/* The keys that tell a file of the newer dialect: any appearance key of the
 * menus (or a wildcard one) with a value. */
extern const KeyChain dialectMarkChain;

/* Window keys of the shell that the preview has nothing to show for (the
 * unfocused frame), one of each dialect. The check of a style knows them
 * as keys, not as typos. */
extern const KeyChain unshownWindowKeys;

/* What every key of the window decoration begins with. */
#define WINDOW_KEY_PREFIX "window."

/* ---- the two key dialects ---- */

enum StyleDialect { DIALECT_CLASSIC, DIALECT_APPEARANCE };

/* What the writer writes, with its key in each dialect. Each key is one of
 * the reader's chain for that value, so the keys the reader prefers to it
 * are the ones after it in the chain. */
enum DialectKey {
    KEY_APPEARANCE,        /* element suffix: the appearance text */
    KEY_SOLID_COLOR,       /* element suffix: colour of a Solid element */
    KEY_COLOR_1,           /* element suffix: first gradient colour */
    KEY_COLOR_2,           /* element suffix: second gradient colour */
    KEY_TEXT_COLOR,        /* element suffix: label text colour */
    KEY_GLYPH_COLOR,       /* element suffix: button glyph colour */
    KEY_BORDER_WIDTH,      /* element suffix, both dialects */
    KEY_BORDER_COLOR,      /* element suffix, both dialects */
    KEY_ELEMENT_MARGIN,    /* element suffix, both dialects: the margin of the others */
    KEY_TITLE_MARGIN,      /* whole key, both dialects */
    KEY_LABEL_MARGIN,      /* whole key, both dialects */
    KEY_BUTTON_MARGIN,     /* whole key, both dialects */
    KEY_LABEL_FONT,        /* whole key, both dialects */
    KEY_LABEL_FONT_HEIGHT, /* whole key, both dialects */
    KEY_LABEL_FONT_WEIGHT, /* whole key, both dialects */
    KEY_JUSTIFY,           /* whole key: label alignment */
    KEY_HANDLE_HEIGHT,     /* whole key: handle height */
    DIALECT_KEY_COUNT
};

/* Where a written key stands in the reader's chain of its value. */
struct ChainPlace {
    const KeyChain* chain;
    size_t index; /* the key is chain->keys[index]; the stronger keys follow it */
};

ChainPlace dialectKeyPlace(int dialect, DialectKey what);

/* The key (or element suffix) of one thing in one dialect. */
const char* dialectKey(int dialect, DialectKey what);

/* The same in both dialects. */
#define SUFFIX_BORDER_WIDTH ".borderWidth:"
#define SUFFIX_BORDER_COLOR ".borderColor:"
#define SUFFIX_MARGIN_WIDTH ".marginWidth:"

/* ---- sections of a style file that Clone reads ---- */

struct StyleSection {
    const char* idName;    /* the Clone argument */
    const char* keyPrefix; /* the section's keys begin with it */
};

extern const StyleSection cloneSections[11];

/* A style file has a menu frame; a dropped file without one is no style. */
#define SECTION_MENU_FRAME "menu.frame"

/* The section whose Clone argument is name (compared without case), or NULL. */
const StyleSection* cloneSectionNamed(const char* name);

#endif
