/* What an appearance text says ("Sunken Gradient Diagonal Bevel2 Border"),
 * and the text that says an element's look: for the plugin's reader and
 * writer, the check, and the shell's own parts alike.
 *
 * The words are found anywhere in the text, without regard to case (the
 * host's IsInString): the first texture word of textureWords that stands
 * in it decides (none: Solid); Flat, else Sunken, else Raised; Bevel2, else
 * Bevel1; Interlaced, Border and ParentRelative where they stand. */
#ifndef VANTIGLAZE_APPEARANCE_TEXT_H
#define VANTIGLAZE_APPEARANCE_TEXT_H

#include <stddef.h>

#include "schema/window_elements.h"

struct AppearanceLook {
    int texture; /* a Texture value, also of a parent-relative look */
    bool parentRelative;
    int bevelStyle;
    int bevelPosition;
    bool interlaced;
    bool border;
};

AppearanceLook lookOfAppearanceText(const char* text);

/* The look of a record, and a look given to a record (its background state
 * through the functions of window_elements.h). */
AppearanceLook lookOfRecord(const ElementStyle* record);
void applyLook(ElementStyle* record, const AppearanceLook& look);

/* Whether two looks read alike: every field an appearance text gives, the
 * texture a parent-relative one keeps among them. */
bool sameLook(const AppearanceLook& one, const AppearanceLook& other);

/* The appearance text a save writes for the record, such as "Raised
 * Gradient Vertical Bevel1", "ParentRelative", or "ParentRelative Sunken
 * Gradient Diagonal Bevel1" for one that keeps a look of its own for when
 * it has its background again. A bevel value of no word is written as
 * Raised, and reads so. */
void appearanceTextOf(const ElementStyle* record, char* text, size_t size);

/* Whether a word of an appearance text is one the reader looks for. */
bool isAppearanceWord(const char* word);

#endif
