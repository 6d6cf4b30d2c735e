/* The keys the check knows, made once from the rows: every key of the
 * schema (style_schema.h, window_elements.h) and every key other shells of
 * the family read (family_keys.h), each with its form, what reads it here,
 * and where a load puts its value. Plain data made from constant rows, the
 * same for every check; nothing of a file or of the plugin. */
#ifndef VANTIGLAZE_STYLE_CHECK_KEYS_H
#define VANTIGLAZE_STYLE_CHECK_KEYS_H

#include <stddef.h>

#include "schema/style_schema.h"
#include "schema/window_elements.h"

enum {
    KNOWN_KEY_SIZE = 64,  /* longer than any key known */
    MAX_KNOWN_KEYS = 2048
};

/* What here reads a key. */
enum KeyReader {
    READ_BY_PREVIEW, /* the plugin's preview: the window keys it shows, the style-wide ones */
    READ_BY_SHELL,   /* the shell's toolbar and menus, drawn by the stand-in shell */
    READ_ELSEWHERE   /* other shells of the family, or the shell where nothing here shows it */
};

struct KnownKey {
    char key[KNOWN_KEY_SIZE]; /* with its colon, as a reader asks for it */
    ValueForm form;
    const StyleWord* words;   /* FORM_WORD */
    size_t wordCount;
    StyleValue value;         /* the schema's value; STYLE_VALUE_COUNT for one of other shells */
    ElementId record;         /* the window element whose record holds the value; ELEMENT_COUNT for none */
    size_t prefixLength;      /* of the part the key follows; 0 for a whole key */
    KeyReader reader;
};

/* The known keys, made at the first call. */
const KnownKey* knownKeys(size_t* count);

/* The known key a key name of a file names (no colon, any case); -1 for none. */
int knownKeyNamed(const char* name);

/* The known key nearest to an unknown name, within a typo or two; -1 for none. */
int nearestKnownKey(const char* name);

/* A known key as findings name it: without its colon. */
const char* bareKeyName(const KnownKey* known, char* text, size_t size);

/* Whether a colour key is one of a part's background or border, which a
 * parent-relative part does not draw, and whether it is a gradient's second
 * colour, which a solid part does not draw. */
bool isBackgroundColorKey(const KnownKey* known);
bool isSecondColorKey(const KnownKey* known);

#endif
