/* The history is a fixed ring of the edited values: the values before its
 * oldest step, then the values after each step. Undo goes back one set,
 * redo forward one; a new step after an undo overwrites the sets above.
 * Nothing is allocated: the ring and one scratch set are all there is.
 *
 * Values are kept as the fields each element's row names its own
 * (schema/window_elements.h), compared and put back as bytes, the face
 * name's bytes past its terminator zeroed; the derived shadow colour and
 * a field that is no element's own (the font of a record that does not
 * carry it) are no part of an edit. A value added to the schema is
 * thereby remembered without a change here. */
#include "edit/edit_history.h"

#include <string.h>

#include "schema/window_elements.h"
#include "style/element_style.h"
#include "style/style_file_watch.h"
#include "style/style_globals.h"

/* What one set of edited values holds: the values of each element's row,
 * and the one style-wide value an edit changes (SetHandleHeight). */
struct EditedValues {
    ElementStyle records[ELEMENT_COUNT]; /* each record's own fields; the rest zero */
    int handleHeight;                    /* of StyleGlobals */
};

enum { VALUE_SETS = EDIT_HISTORY_STEPS + 1 };

struct EditHistory {
    EditedValues sets[VALUE_SETS]; /* ring: before the oldest step, then after each */
    Redraw redraw[VALUE_SETS];     /* of the change that led to a set */
    int oldest;                    /* ring index of the set before the oldest step */
    int stepCount;                 /* steps held, 0 to EDIT_HISTORY_STEPS */
    int applied;                   /* steps in effect; those above them can be redone */
    bool started;                  /* false: the next message starts the history */
    unsigned loadCount;            /* styleLoadCount of the load the steps edit */
    EditedValues fileValues;       /* as the file holds them: at the load or the last save */
    unsigned saveCount;            /* styleSaveCount when fileValues were taken */
};

static EditHistory history;
static EditedValues scratch; /* the values after a change, until they are compared */

static int ringIndex(int step)
{
    return (history.oldest + step) % VALUE_SETS;
}

static EditedValues* valuesAfter(int step)
{
    return &history.sets[ringIndex(step)];
}

/* A face name is its characters: the bytes a longer name left past the
 * terminator would make two sets of the same values differ. */
static void clearPastTerminator(char* text, size_t size)
{
    size_t length = strnlen(text, size);
    if (length < size)
        memset(text + length, 0, size - length);
}

/* Each record's own fields, as its row gives them; the others stay zero. */
static void captureValues(EditedValues* values)
{
    memset(values, 0, sizeof *values);
    for (int i = 0; i < ELEMENT_COUNT; i++) {
        ElementStyle* record = &values->records[i];
        copyOwnFields(record, &elementStyles[i], (ElementId)i);
        clearPastTerminator(record->font, sizeof record->font);
    }
    values->handleHeight = styleGlobals.handleHeight;
}

static bool sameValues(const EditedValues* a, const EditedValues* b)
{
    return memcmp(a, b, sizeof *a) == 0;
}

/* The derived shadow stays as it is, and so does every field that is no
 * record's own: the follow-up of the undo brings the shadow up to date. */
static void restoreValues(const EditedValues* values)
{
    for (int i = 0; i < ELEMENT_COUNT; i++)
        copyOwnFields(&elementStyles[i], &values->records[i], (ElementId)i);
    styleGlobals.handleHeight = values->handleHeight;
}

static bool historyIsCurrent(void)
{
    return history.started && history.loadCount == styleLoadCount;
}

/* A save changes no value: the values as they are now are what it wrote. */
static void takeFileValues(void)
{
    captureValues(&history.fileValues);
    history.saveCount = styleSaveCount;
}

static void startHistory(void)
{
    history.oldest = 0;
    history.stepCount = 0;
    history.applied = 0;
    history.started = true;
    history.loadCount = styleLoadCount;
    captureValues(valuesAfter(0));
    takeFileValues();
}

/* A save since the history last looked: its values are the saved ones. */
static void noticeSave(void)
{
    if (history.saveCount != styleSaveCount)
        takeFileValues();
}

void prepareEditHistory(void)
{
    if (!historyIsCurrent())
        startHistory();
    noticeSave();
}

/* The set before the oldest step goes; the oldest step's values become the
 * new start. */
static void dropOldestStep(void)
{
    history.oldest = ringIndex(1);
    history.stepCount--;
    history.applied--;
}

void recordEdit(Redraw redraw)
{
    if (!historyIsCurrent()) {
        startHistory();
        return;
    }
    noticeSave();
    captureValues(&scratch);
    if (sameValues(&scratch, valuesAfter(history.applied)))
        return;
    history.stepCount = history.applied;
    if (history.stepCount == EDIT_HISTORY_STEPS)
        dropOldestStep();
    history.stepCount++;
    history.applied++;
    memcpy(valuesAfter(history.applied), &scratch, sizeof scratch);
    history.redraw[ringIndex(history.applied)] = redraw;
}

/* Shadows always, since they are not kept; then what the change needed. */
static FollowUp followUpOfStep(int step)
{
    Redraw redraw = history.redraw[ringIndex(step)];
    return followUp(REDRAW_SHADOWS | ((redraw & REDRAW_RELAYOUT) ? REDRAW_RELAYOUT : REDRAW_REPAINT));
}

FollowUp undoEdit(void)
{
    if (!historyIsCurrent() || history.applied == 0)
        return statusOnly("Nothing to undo");
    FollowUp result = followUpOfStep(history.applied);
    history.applied--;
    restoreValues(valuesAfter(history.applied));
    return result;
}

FollowUp redoEdit(void)
{
    if (!historyIsCurrent() || history.applied == history.stepCount)
        return statusOnly("Nothing to redo");
    history.applied++;
    restoreValues(valuesAfter(history.applied));
    return followUpOfStep(history.applied);
}

void forgetEditHistory(void)
{
    history.started = false;
    history.stepCount = 0;
    history.applied = 0;
}

/* Before the history has started on the values of a load, or right after
 * a save it has not seen yet, the values are the file's. */
bool hasUnsavedEdits(void)
{
    if (!historyIsCurrent() || history.saveCount != styleSaveCount)
        return false;
    captureValues(&scratch);
    return !sameValues(&scratch, &history.fileValues);
}
