/* Writing a plan and reading it back. The host's writers give no result, so
 * the reading back is the only word on whether a write reached the file:
 * each key is read as schema/given_keys.h reads it, so that a key the file
 * lacks is never taken for one that holds the default. */
#include "style/save_plan.h"

#include <string.h>

#include "host/host_api.h"
#include "schema/given_keys.h"

SavedValue savedText(const char* text)
{
    SavedValue value;
    memset(&value, 0, sizeof value);
    value.form = SAVED_TEXT;
    copyText(value.text, sizeof value.text, text);
    return value;
}

SavedValue savedNumber(int number)
{
    SavedValue value = savedText("");
    value.form = SAVED_NUMBER;
    value.number = number;
    return value;
}

SavedValue savedColor(COLORREF color, const char* spelling)
{
    SavedValue value = savedText(spelling);
    value.form = SAVED_COLOR;
    value.color = color & 0x00ffffff;
    return value;
}

void clearSavePlan(SavePlan* plan)
{
    plan->count = 0;
    plan->notPlanned = 0;
}

/* Cut, a key names another key and a text says another value: neither is
 * written. */
void planWrite(SavePlan* plan, const char* key, const SavedValue* value)
{
    if (plan->count == MAX_SAVED_VALUES || strlen(value->text) >= sizeof value->text - 1) {
        plan->notPlanned++;
        return;
    }
    PlannedWrite* write = &plan->writes[plan->count];
    if (!copyText(write->key, sizeof write->key, key)) {
        plan->notPlanned++;
        return;
    }
    write->value = *value;
    plan->count++;
}

static void writeValue(const char* path, const PlannedWrite* write)
{
    if (write->value.form == SAVED_NUMBER)
        WriteInt(path, write->key, write->value.number);
    else
        WriteString(path, write->key, write->value.text);
}

/* The host hands a value back without the blanks around it. */
static bool sameTextTrimmed(const char* read, const char* written)
{
    while (isBlankCharacter(*written))
        written++;
    size_t length = strlen(written);
    while (length > 0 && isBlankCharacter(written[length - 1]))
        length--;
    return strlen(read) == length && strncmp(read, written, length) == 0;
}

static bool readsBack(const char* path, const PlannedWrite* write)
{
    const SavedValue* value = &write->value;
    int number;
    COLORREF color;
    char read[SAVED_TEXT_SIZE];
    if (value->form == SAVED_NUMBER)
        return readGivenNumber(path, write->key, &number) && number == value->number;
    if (value->form == SAVED_COLOR)
        return readGivenColor(path, write->key, &color) && color == value->color;
    return readGivenText(path, write->key, read, sizeof read) && sameTextTrimmed(read, value->text);
}

/* The keys as many as fit, the rest counted: the box that names them says
 * how many more there are. */
static void noteFailedKey(SaveOutcome* outcome, const char* key)
{
    outcome->failed++;
    size_t used = strlen(outcome->failedKeys);
    if (used + strlen(key) + 2 > sizeof outcome->failedKeys)
        return;
    formatText(outcome->failedKeys + used, sizeof outcome->failedKeys - used, "%s%s", used > 0 ? "\n" : "", key);
    outcome->listed++;
}

SaveOutcome carryOutSavePlan(const char* path, const SavePlan* plan)
{
    SaveOutcome outcome;
    memset(&outcome, 0, sizeof outcome);
    for (int i = 0; i < plan->count; i++)
        writeValue(path, &plan->writes[i]);
    for (int i = 0; i < plan->count; i++) {
        if (readsBack(path, &plan->writes[i]))
            outcome.written++;
        else
            noteFailedKey(&outcome, plan->writes[i].key);
    }
    outcome.failed += plan->notPlanned;
    return outcome;
}
