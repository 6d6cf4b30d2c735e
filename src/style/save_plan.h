/* What a save writes, key by key, and whether each write reached the file.
 *
 * The writer first decides every key it must write (style_writer.cpp) into
 * a plan, without writing; then the plan is carried out through the host's
 * writers, and every key is read back through the host's readers. A key
 * whose value does not read back as written (a read-only file, a full disk,
 * a host whose writers do nothing) is a failure of the save, named by its
 * key, and the values it held count as unsaved. */
#ifndef VANTIGLAZE_SAVE_PLAN_H
#define VANTIGLAZE_SAVE_PLAN_H

#include <windows.h>

#include "util/bounded_text.h"

enum {
    SAVED_KEY_SIZE = 128,  /* longer than any key the writer makes */
    SAVED_TEXT_SIZE = 512, /* longer than any text it writes: a face name of 127 and a few words */
    MAX_SAVED_VALUES = 128 /* more than the eleven sections, the font and the handle hold */
};

enum SavedForm {
    SAVED_TEXT,   /* WriteString of text; reads back as that text */
    SAVED_NUMBER, /* WriteInt of number */
    SAVED_COLOR   /* WriteString of text, the colour spelt; reads back as color */
};

struct SavedValue {
    SavedForm form;
    char text[SAVED_TEXT_SIZE];
    int number;
    COLORREF color;
};

SavedValue savedText(const char* text);
SavedValue savedNumber(int number);
SavedValue savedColor(COLORREF color, const char* spelling);

struct PlannedWrite {
    char key[SAVED_KEY_SIZE];
    SavedValue value;
};

struct SavePlan {
    PlannedWrite writes[MAX_SAVED_VALUES];
    int count;
    int notPlanned; /* values that did not fit the plan (a key or a text too long): unsaved */
};

void clearSavePlan(SavePlan* plan);

/* The key and value join the plan; a key or text cut to fit, or a plan that
 * is full, counts in notPlanned instead. */
void planWrite(SavePlan* plan, const char* key, const SavedValue* value);

/* How a plan went. */
struct SaveOutcome {
    int written;                 /* keys that read back as written */
    int failed;                  /* keys that did not, and values that were never planned */
    char failedKeys[TEXT_SIZE];  /* the keys that did not, one a line, as many as fit whole */
    int listed;                  /* how many of them failedKeys holds */
};

/* Writes every key of the plan into the file at path, then reads each back. */
SaveOutcome carryOutSavePlan(const char* path, const SavePlan* plan);

#endif
