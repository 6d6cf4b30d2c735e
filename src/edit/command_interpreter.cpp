/* The broadcast commands as one table: each row a command word, whether it
 * needs a selected element, how its word is matched, how its argument is
 * read, its verb (verbs.h), which answers what follows it, and the shell
 * request of a row that is nothing else (the shell's toggles). One walk
 * over the table finds a command.
 *
 * Nothing a command cannot do is done silently: an unknown word, an element
 * command without a selection and an argument that is no value each answer
 * a status text and change nothing. An element command changes its fields
 * whatever the element looks like, and where the change does not show
 * there it says why and what would show it (shown_parts.h). */
#include "edit/command_interpreter.h"

#include <string.h>

#include "edit/color_replace.h"
#include "edit/color_slots.h"
#include "edit/command_arguments.h"
#include "edit/command_words.h"
#include "edit/editor_state.h"
#include "edit/font_presets.h"
#include "edit/shown_parts.h"
#include "edit/verbs.h"
#include "host/host_api.h"
#include "schema/record_reader.h"
#include "schema/style_schema.h"
#include "style/style_files.h"
#include "style/style_globals.h"

enum WordMatch {
    WHOLE_WORD,  /* the command word, without regard to case */
    ANY_PART     /* any command word that holds it: the colour commands */
};

enum ArgumentKind {
    NO_ARGUMENT,
    INTEGER_ARGUMENT, /* readIntegerArgument, into number */
    COLOR_ARGUMENT,   /* readColorArgument, into color */
    WORD_ARGUMENT,    /* compared without regard to case */
    FACE_ARGUMENT,    /* isFaceName */
    TEXT_ARGUMENT     /* taken as it stands */
};

struct CommandRow {
    const char* word;
    Needs needs;
    WordMatch match;
    ArgumentKind argument;
    Verb verb;            /* NULL: the request is all there is */
    ShellRequest request; /* asked of the shell after the verb */
    StyleValue bound;     /* an integer argument below this value's least is refused; STYLE_VALUE_COUNT: any */
};

/* ---- element commands ---- */

static int wordValue(const StyleWord* table, size_t count, const char* word)
{
    return valueOfWord(table, count, word, -1);
}

/* First the bevel words (Bevel1 among them); then Bevel2 and ParentRelative
 * end it, and every other word makes the element draw a background of its
 * own, with the texture it names, or else the texture it had. A bevel position shows
 * only on a raised or sunken background: Bevel2 keeps a parent-relative
 * element without one, while Bevel1 gives it its background back, so what
 * shows is told from the element as the word leaves it. */
static FollowUp setAppearance(ElementStyle* element, const EditInput* input)
{
    const char* word = input->argument;
    int bevelStyle = wordValue(bevelStyleWords, dimof(bevelStyleWords), word);
    int bevelPosition = wordValue(bevelPositionWords, dimof(bevelPositionWords), word);
    int texture = wordValue(textureWords, dimof(textureWords), word);
    bool parentRelative = equalsIgnoringCase(word, WORD_PARENT_RELATIVE);
    if (bevelStyle < 0 && bevelPosition < 0 && texture < 0 && !parentRelative)
        return statusOnly("Not an appearance: %s", word);
    bool keepsParentRelative = bevelPosition == BEVEL_POSITION_2;

    if (bevelStyle >= 0)
        element->bevelStyle = bevelStyle;
    if (bevelPosition >= 0)
        element->bevelPosition = bevelPosition;
    if (parentRelative) {
        makeParentRelative(element);
    } else if (texture >= 0) {
        setElementTexture(element, texture);
    } else if (!keepsParentRelative) {
        leaveParentRelative(element);
    }
    if (bevelPosition >= 0)
        return followUpOfChange(element, SHOWN_BEVEL_POSITION, AFTER_SHADOWS_REPAINT);
    return followUp(AFTER_SHADOWS_REPAINT);
}

static FollowUp setBorderWidth(ElementStyle* element, const EditInput* input)
{
    return setPartNumber(element, SHOWN_BORDER_WIDTH, &ElementStyle::borderWidth, input->number, AFTER_RELAYOUT);
}

/* The character after "SetColor" in a word that begins with it. */
enum { COLOR_SLOT_CHARACTER = sizeof COMMAND_SET_COLOR - 1 };

/* The slot is the ninth character of the word, wherever "SetColor" stands
 * in it; a word whose ninth character is not 1 to 4 is no colour command. */
static FollowUp setColor(ElementStyle* element, const EditInput* input)
{
    const char* word = input->word;
    char slot = strlen(word) > COLOR_SLOT_CHARACTER ? word[COLOR_SLOT_CHARACTER] : '\0';
    if (slot < '1' || slot > '4')
        return statusOnly("Unknown command: %s", word);
    return setSlotColor(element, COLOR_SLOT_1 + (slot - '1'), input->color);
}

static FollowUp setMarginWidth(ElementStyle* element, const EditInput* input)
{
    return setPartNumber(element, SHOWN_MARGIN, &ElementStyle::marginWidth, input->number, AFTER_RELAYOUT);
}

/* Style-wide, though an element command: the menus offer it on the handles,
 * grips and titles, and the handles show it whatever is selected. */
static FollowUp setHandleHeight(ElementStyle* element, const EditInput* input)
{
    styleGlobals.handleHeight = input->number;
    return followUp(AFTER_RELAYOUT);
}

/* ---- the label font ----
 * Each change is made on the record that carries the font of both labels
 * (labelFontRecordFor): with the unfocused label selected the focused
 * label's changes, and the status text says so first; with an element
 * without text selected nothing changes, and the status text says why. */

/* What a change of the label font, made on label, is followed by: the
 * note of where it was made first. */
static FollowUp noted(FollowUp result, const FollowUp& note)
{
    putStatusTextFirst(&result, note.statusText);
    return result;
}

/* A face that is not installed is named with the face shown instead; a
 * preset comes at the preset height. */
static FollowUp setLabelFace(ElementStyle* element, const char* face, bool preset)
{
    FollowUp note;
    ElementStyle* label = labelFontRecordFor(element, SHOWN_FONT, &note);
    if (label == NULL)
        return note;
    if (preset)
        applyFontPreset(label, face);
    else
        copyText(label->font, sizeof label->font, face);
    return noted(afterFaceChange(preset ? AFTER_RELAYOUT : AFTER_REPAINT), note);
}

static FollowUp setLabelNumber(ElementStyle* element, ShownPart part, int ElementStyle::*field, int number,
                               Redraw redraw)
{
    FollowUp note;
    ElementStyle* label = labelFontRecordFor(element, part, &note);
    if (label == NULL)
        return note;
    label->*field = number;
    return noted(followUp(redraw), note);
}

static FollowUp setFont(ElementStyle* element, const EditInput* input)
{
    return setLabelFace(element, input->argument, false);
}

static FollowUp setPresetFont(ElementStyle* element, const EditInput* input)
{
    return setLabelFace(element, input->argument, true);
}

static FollowUp setFontHeight(ElementStyle* element, const EditInput* input)
{
    return setLabelNumber(element, SHOWN_FONT_HEIGHT, &ElementStyle::fontHeight, input->number, AFTER_RELAYOUT);
}

static FollowUp setFontWeight(ElementStyle* element, const EditInput* input)
{
    int weight = valueOfWord(fontWeightWords, dimof(fontWeightWords), input->argument, FONT_WEIGHT_NORMAL);
    return setLabelNumber(element, SHOWN_FONT_WEIGHT, &ElementStyle::fontWeight, weight, AFTER_REPAINT);
}

static FollowUp setAlignment(ElementStyle* element, const EditInput* input)
{
    int justify = valueOfWord(justifyWords, dimof(justifyWords), input->argument, JUSTIFY_CENTER);
    return setLabelNumber(element, SHOWN_ALIGNMENT, &ElementStyle::justify, justify, AFTER_REPAINT);
}

/* The shadow is drawn in the colours its follow-up works out anew. */
static FollowUp toggleTextShadow(ElementStyle* element, const EditInput* input)
{
    FollowUp note;
    ElementStyle* label = labelFontRecordFor(element, SHOWN_TEXT_SHADOW, &note);
    if (label == NULL)
        return note;
    label->textShadow = !label->textShadow;
    return noted(followUp(AFTER_SHADOWS_REPAINT), note);
}

/* A name of no section and no element, or the element itself, would copy
 * nothing. */
static FollowUp clone(ElementStyle* element, const EditInput* input)
{
    const char* name = input->argument;
    StyleSection section = sectionNamed(name);
    if (section == STYLE_SECTION_COUNT)
        return statusOnly("Not a section or element to clone: %s", name);
    if (elementStyle(elementOfSection(section)) == element)
        return statusOnly("%s is selected: clone another element onto it", elementName(element));
    bool fromFile = elementOfSection(section) >= ELEMENT_COUNT;
    bool defaultsOnly =
        fromFile && !fileGivesSectionValues(currentStylePath, elementIdOf(element), sectionName(section), element);
    cloneStyle(element, name);
    FollowUp result = followUp(AFTER_SHADOWS_RELAYOUT);
    if (defaultsOnly)
        setStatusText(&result, "The style file has no keys of %s: %s took the defaults", sectionName(section),
                      elementName(element));
    return result;
}

/* The shell opens the dialog (it owns the window the dialog belongs to);
 * only a label has a font to choose. */
static FollowUp chooseFont(ElementStyle* element, const EditInput* input)
{
    if (isLabel(element))
        return shellRequest(REQUEST_CHOOSE_FONT);
    return statusOnly("Select a label first");
}

/* ---- global commands ---- */

static FollowUp setGlyphSize(ElementStyle* element, const EditInput* input)
{
    FollowUp result = followUp(AFTER_RELAYOUT);
    glyphSize = input->number == GLYPH_SIZE_SMALL ? GLYPH_SIZE_SMALL : GLYPH_SIZE_DEFAULT;
    setStatusText(&result, glyphSize == GLYPH_SIZE_SMALL ? "Baseline set to 7 pixel glyphs! (bbLeanSkin)"
                                                          : "Baseline set to 9 pixel glyphs! (bb4nix/default)");
    return result;
}

/* "All" adds what the preview does not show; any other word checks nothing. */
static FollowUp checkStyle(ElementStyle* element, const EditInput* input)
{
    if (input->argument[0] == '\0')
        return shellRequest(REQUEST_CHECK_STYLE);
    if (equalsIgnoringCase(input->argument, COMMAND_CHECK_ALL))
        return shellRequest(REQUEST_CHECK_STYLE_ALL);
    return statusOnly("Unknown check: %s (" COMMAND_CHECK_STYLE " or " COMMAND_CHECK_STYLE " " COMMAND_CHECK_ALL ")",
                      input->argument);
}

/* Only the shell has the window to take the picture of; the path, if any,
 * goes with the request as it was given. */
static FollowUp snapshot(ElementStyle* element, const EditInput* input)
{
    FollowUp result = followUp(AFTER_NOTHING);
    copyText(result.requestText, sizeof result.requestText, input->argument);
    return result;
}

/* As a click selects: the keys, menus and element commands edit that
 * element from now on. No name selects nothing; a name of no element
 * leaves the selection as it is. */
static FollowUp selectElement(ElementStyle* element, const EditInput* input)
{
    const char* name = input->argument;
    if (name[0] == '\0') {
        editorState.selected = NULL;
        editorState.hitArea = HIT_NONE;
        return statusOnly("Nothing selected");
    }
    ElementStyle* named = elementStyle(elementIdOfAnyName(name));
    if (named == NULL)
        return statusOnly("Unknown element: %s", name);
    editorState.selected = named;
    editorState.hitArea = HIT_NONE;
    return statusOnly("Selected: %s", elementName(named));
}

/* ---- the table ---- */

#define E NEEDS_SELECTION
#define G NEEDS_NOTHING
#define NO_BOUND STYLE_VALUE_COUNT

static const CommandRow commandRows[] = {
    /* word                               needs  match       argument          verb              request                             bound */
    {COMMAND_SET_APPEARANCE,             E,     WHOLE_WORD, WORD_ARGUMENT,    setAppearance,    REQUEST_NONE,                       NO_BOUND},
    {COMMAND_TOGGLE_INTERLACED,          E,     WHOLE_WORD, NO_ARGUMENT,      toggleInterlaced, REQUEST_NONE,                       NO_BOUND},
    {COMMAND_TOGGLE_BORDER,              E,     WHOLE_WORD, NO_ARGUMENT,      toggleBorder,     REQUEST_NONE,                       NO_BOUND},
    {COMMAND_SET_BORDER_WIDTH,           E,     WHOLE_WORD, INTEGER_ARGUMENT, setBorderWidth,   REQUEST_NONE,                       VALUE_BORDER_WIDTH},
    {COMMAND_SET_COLOR,                  E,     ANY_PART,   COLOR_ARGUMENT,   setColor,         REQUEST_NONE,                       NO_BOUND},
    {COMMAND_SET_MARGIN_WIDTH,           E,     WHOLE_WORD, INTEGER_ARGUMENT, setMarginWidth,   REQUEST_NONE,                       VALUE_MARGIN_WIDTH},
    {COMMAND_SET_HANDLE_HEIGHT,          E,     WHOLE_WORD, INTEGER_ARGUMENT, setHandleHeight,  REQUEST_NONE,                       VALUE_HANDLE_HEIGHT},
    {COMMAND_SET_FONT,                   E,     WHOLE_WORD, FACE_ARGUMENT,    setFont,          REQUEST_NONE,                       NO_BOUND},
    {COMMAND_SET_PRESET_FONT,            E,     WHOLE_WORD, FACE_ARGUMENT,    setPresetFont,    REQUEST_NONE,                       NO_BOUND},
    {COMMAND_SET_FONT_HEIGHT,            E,     WHOLE_WORD, INTEGER_ARGUMENT, setFontHeight,    REQUEST_NONE,                       VALUE_LABEL_FONT_HEIGHT},
    {COMMAND_SET_FONT_WEIGHT,            E,     WHOLE_WORD, WORD_ARGUMENT,    setFontWeight,    REQUEST_NONE,                       NO_BOUND},
    {COMMAND_TOGGLE_TEXT_SHADOW,         E,     WHOLE_WORD, NO_ARGUMENT,      toggleTextShadow, REQUEST_NONE,                       NO_BOUND},
    {COMMAND_SET_ALIGNMENT,              E,     WHOLE_WORD, WORD_ARGUMENT,    setAlignment,     REQUEST_NONE,                       NO_BOUND},
    {COMMAND_CLONE,                      E,     WHOLE_WORD, WORD_ARGUMENT,    clone,            REQUEST_NONE,                       NO_BOUND},
    {COMMAND_CHOOSE_COLOR_1,             E,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_CHOOSE_COLOR_1,             NO_BOUND},
    {COMMAND_CHOOSE_COLOR_2,             E,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_CHOOSE_COLOR_2,             NO_BOUND},
    {COMMAND_CHOOSE_COLOR_3,             E,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_CHOOSE_COLOR_3,             NO_BOUND},
    {COMMAND_CHOOSE_COLOR_4,             E,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_CHOOSE_COLOR_4,             NO_BOUND},
    {COMMAND_CHOOSE_FONT,                E,     WHOLE_WORD, NO_ARGUMENT,      chooseFont,       REQUEST_NONE,                       NO_BOUND},
    {COMMAND_SET_GLYPH_SIZE,             G,     WHOLE_WORD, INTEGER_ARGUMENT, setGlyphSize,     REQUEST_NONE,                       NO_BOUND},
    {COMMAND_SAVE,                       G,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_SAVE,                       NO_BOUND},
    {COMMAND_SAVE_AS,                    G,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_SAVE_AS,                    NO_BOUND},
    {COMMAND_REVERT,                     G,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_REVERT,                     NO_BOUND},
    {COMMAND_RECONFIGURE,                G,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_RECONFIGURE,                NO_BOUND},
    {COMMAND_TOGGLE_WINDOW,              G,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_TOGGLE_WINDOW,              NO_BOUND},
    {COMMAND_TOGGLE_SHADED,              G,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_TOGGLE_SHADED,              NO_BOUND},
    {COMMAND_TOGGLE_STICKY,              G,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_TOGGLE_STICKY,              NO_BOUND},
    {COMMAND_TOGGLE_ALWAYS_ON_TOP,       G,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_TOGGLE_ALWAYS_ON_TOP,       NO_BOUND},
    {COMMAND_TOGGLE_SNAP_WINDOW_TO_EDGE, G,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_TOGGLE_SNAP_WINDOW_TO_EDGE, NO_BOUND},
    {COMMAND_ABOUT,                      G,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_SHOW_ABOUT,                 NO_BOUND},
    {COMMAND_UNDO,                       G,     WHOLE_WORD, NO_ARGUMENT,      undo,             REQUEST_NONE,                       NO_BOUND},
    {COMMAND_REDO,                       G,     WHOLE_WORD, NO_ARGUMENT,      redo,             REQUEST_NONE,                       NO_BOUND},
    {COMMAND_SNAPSHOT,                   G,     WHOLE_WORD, TEXT_ARGUMENT,    snapshot,         REQUEST_SNAPSHOT,                   NO_BOUND},
    {COMMAND_TOGGLE_FOLLOW_STYLE_FILE,   G,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_TOGGLE_FOLLOW_STYLE_FILE,   NO_BOUND},
    {COMMAND_CHECK_STYLE,                G,     WHOLE_WORD, TEXT_ARGUMENT,    checkStyle,       REQUEST_NONE,                       NO_BOUND},
    {COMMAND_SELECT,                     G,     WHOLE_WORD, TEXT_ARGUMENT,    selectElement,    REQUEST_NONE,                       NO_BOUND},
    {COMMAND_SHOW_CHANGES,               G,     WHOLE_WORD, NO_ARGUMENT,      NULL,             REQUEST_SHOW_CHANGES,               NO_BOUND},
    {COMMAND_REPLACE_COLOR,              G,     WHOLE_WORD, TEXT_ARGUMENT,    replaceColor,     REQUEST_NONE,                       NO_BOUND},
};

#undef E
#undef G
#undef NO_BOUND

static bool matches(const CommandRow* row, const char* word)
{
    if (row->match == ANY_PART)
        return IsInString(word, row->word);
    return equalsIgnoringCase(word, row->word);
}

/* The first row of that need, in table order, whose word matches. */
static const CommandRow* findCommand(Needs needs, const char* word)
{
    for (size_t i = 0; i < dimof(commandRows); i++)
        if (commandRows[i].needs == needs && matches(&commandRows[i], word))
            return &commandRows[i];
    return NULL;
}

/* An argument that is no value of its kind answers the refusal. */
static bool readArgument(const CommandRow* row, EditInput* input, FollowUp* refusal)
{
    ArgumentKind kind = row->argument;
    if (kind == INTEGER_ARGUMENT && !readIntegerArgument(input->argument, &input->number)) {
        *refusal = statusOnly("Not a number: %s", input->argument);
        return false;
    }
    const ValueRow* bound = row->bound != STYLE_VALUE_COUNT ? &styleValues[row->bound] : NULL;
    if (kind == INTEGER_ARGUMENT && bound && input->number < bound->minimum) {
        *refusal = statusOnly("Not a %s: %s", bound->sizeName, input->argument);
        return false;
    }
    if (kind == FACE_ARGUMENT && !isFaceName(input->argument)) {
        *refusal = statusOnly("Not a face name: %s", input->argument);
        return false;
    }
    if (kind != COLOR_ARGUMENT)
        return true;
    ColorReading reading = readColorArgument(input->argument, &input->color);
    if (reading == NOT_A_COLOR)
        *refusal = statusOnly("Not a colour: %s", input->argument);
    else if (reading == COLOR_UNREADABLE)
        *refusal = statusOnly("Cannot read the colour without a temporary folder: %s", input->argument);
    return reading == COLOR_READ;
}

static FollowUp runCommand(const CommandRow* row, ElementStyle* element, const char* word, const char* argument)
{
    EditInput input = {0, word, argument, 0, RGB(0, 0, 0)};
    FollowUp result;
    if (!readArgument(row, &input, &result))
        return result;
    result = row->verb ? row->verb(element, &input) : followUp(AFTER_NOTHING);
    if (row->request != REQUEST_NONE)
        result.request = row->request;
    return result;
}

/* Ours only when the first word is the prefix: another plugin's text that
 * merely names us ("@bbNotes ToggleBorder see @Vantiglaze") is not. */
static bool beginsWithPrefix(const char* text)
{
    while (isBlankCharacter(*text))
        text++;
    size_t length = sizeof COMMAND_PREFIX - 1;
    char word[sizeof COMMAND_PREFIX];
    copyText(word, sizeof word, text);
    return equalsIgnoringCase(word, COMMAND_PREFIX) && (text[length] == '\0' || isBlankCharacter(text[length]));
}

FollowUp interpretCommand(char* text)
{
    if (!beginsWithPrefix(text))
        return followUp(AFTER_NOTHING);
    char first[TEXT_SIZE] = "";
    char word[TEXT_SIZE] = "";
    char rest[TEXT_SIZE] = "";
    char* tokens[] = {first, word};
    BBTokenize(text, tokens, dimof(tokens), rest);
    trimTrailingBlanks(rest);
    ElementStyle* selected = editorState.selected;
    const CommandRow* row = selected ? findCommand(NEEDS_SELECTION, word) : NULL;
    if (row == NULL)
        row = findCommand(NEEDS_NOTHING, word);
    if (row != NULL)
        return runCommand(row, selected, word, rest);
    if (findCommand(NEEDS_SELECTION, word) != NULL)
        return selectFirst(word);
    return statusOnly("Unknown command: %s", word);
}
