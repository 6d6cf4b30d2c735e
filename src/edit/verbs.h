/* The verbs of the editor as both of its tables call them: the key table
 * (key_editing.cpp) and the command table (command_interpreter.cpp). A verb
 * that a key and a command both perform is one function, with one
 * follow-up, that both tables name; those are declared here.
 *
 * A verb answers what must follow it. One that cannot be done (nothing
 * selected, a value that is none, a key that does not apply there) changes
 * nothing and answers a status text alone, which also leaves no step in the
 * undo history. One whose change is made where the selected element does
 * not show it answers its redraw and a status text that says why and what
 * would show it (shown_parts.h); the change is a step like any other. */
#ifndef VANTIGLAZE_VERBS_H
#define VANTIGLAZE_VERBS_H

#include <windows.h>

#include "edit/shown_parts.h"
#include "style/element_style.h"
#include "edit/follow_up.h"

/* What a key or a command hands the verb it runs. */
struct EditInput {
    unsigned char key;    /* the character of a key; 0 for a command */
    const char* word;     /* the command word as sent; "" for a key */
    const char* argument; /* the rest of the command, without trailing blanks; "" for a key */
    int number;           /* a number argument, read */
    COLORREF color;       /* a colour argument, read */
};

/* element is the selected record; NULL for a verb that needs none, run
 * without a selection. */
typedef FollowUp (*Verb)(ElementStyle* element, const EditInput* input);

/* Whether a key or a command needs a selected element. */
enum Needs {
    NEEDS_SELECTION, /* edits the selected element */
    NEEDS_NOTHING    /* works with and without one */
};

/* The answer to a verb that needs a selection while there is none; what
 * names the key or the command word. */
FollowUp selectFirst(const char* what);

/* What most verbs are: one flag of the element flipped, or one number of
 * it set, followed by the redraw and, where the part cannot show, the note
 * that says so. */
FollowUp togglePartFlag(ElementStyle* element, ShownPart part, bool ElementStyle::*flag, Redraw redraw);
FollowUp setPartNumber(ElementStyle* element, ShownPart part, int ElementStyle::*field, int number, Redraw redraw);

/* The verbs of keys and commands both. */
FollowUp toggleInterlaced(ElementStyle* element, const EditInput* input); /* "i", ToggleInterlaced */
FollowUp toggleBorder(ElementStyle* element, const EditInput* input);     /* "o", ToggleBorder */
FollowUp undo(ElementStyle* element, const EditInput* input);             /* Ctrl+Z, Undo */
FollowUp redo(ElementStyle* element, const EditInput* input);             /* Ctrl+Y, Redo */

/* The texture cycle: "t" and the middle button (style_cycles.h). */
FollowUp nextTexture(ElementStyle* element, const EditInput* input);

#endif
