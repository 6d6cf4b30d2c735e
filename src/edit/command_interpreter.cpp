/* The broadcast commands as one table: each row a command word, whether it
 * edits the selected element or needs no selection, how its word is
 * matched, how its argument is read, the body that carries it out, and
 * what always follows it. The body may add to that (a status text, a file
 * operation's own relayout); a row without a body is only its follow-up, as
 * the shell's toggles are. One walk over the table finds a command. */
#include "edit/command_interpreter.h"

#include <string.h>

#include "edit/chooser_commands.h"
#include "edit/color_slots.h"
#include "edit/command_arguments.h"
#include "edit/command_words.h"
#include "edit/edit_history.h"
#include "edit/editor_state.h"
#include "edit/font_presets.h"
#include "host/host_api.h"
#include "style/style_check.h"
#include "style/style_files.h"
#include "style/style_globals.h"
#include "style/style_words.h"
#include "style/style_writer.h"
#include "util/product_texts.h"

enum CommandKind {
    ELEMENT_COMMAND, /* edits the selected element: ignored while none is */
    GLOBAL_COMMAND   /* needs no selection */
};

enum WordMatch {
    WHOLE_WORD,  /* the command word, without regard to case */
    ANY_PART     /* any command word that holds it: the colour commands */
};

enum ArgumentKind {
    NO_ARGUMENT,
    INTEGER_ARGUMENT, /* readIntegerArgument */
    COLOR_ARGUMENT,   /* readColorArgument */
    WORD_ARGUMENT,    /* compared without regard to case */
    TEXT_ARGUMENT     /* taken as it stands */
};

/* A command as it was read. */
struct Command {
    const char* word;     /* the command word as sent */
    const char* argument; /* the rest of the text, without trailing blanks */
    int number;           /* INTEGER_ARGUMENT */
    COLORREF color;       /* COLOR_ARGUMENT */
};

/* element is the selected record (NULL for a global command run without one). */
typedef FollowUp (*CommandBody)(ElementStyle* element, const Command* command);

struct CommandRow {
    const char* word;
    int kind;      /* CommandKind */
    int match;     /* WordMatch */
    int argument;  /* ArgumentKind */
    CommandBody body;
    int redraw;    /* Redraw flags that always follow */
    int request;   /* ShellRequest that always follows */
};

static FollowUp nothingMore(void)
{
    return followUp(AFTER_NOTHING);
}

/* ---- element commands ---- */

static int wordValue(const ValueWord* table, size_t count, const char* word)
{
    return valueOfWord(table, count, word, -1);
}

/* First the bevel words (Bevel1 among them); then Bevel2 and ParentRelative
 * end it, and every other word makes the element draw a background of its
 * own, with the texture it names, if it names one. */
static FollowUp setAppearance(ElementStyle* element, const Command* command)
{
    const char* word = command->argument;
    int bevelStyle = wordValue(bevelStyleWords, dimof(bevelStyleWords), word);
    if (bevelStyle >= 0)
        element->bevelStyle = bevelStyle;
    int bevelPosition = wordValue(bevelPositionWords, dimof(bevelPositionWords), word);
    if (bevelPosition == BEVEL_POSITION_1)
        element->bevelPosition = BEVEL_POSITION_1;
    if (bevelPosition == BEVEL_POSITION_2) {
        element->bevelPosition = BEVEL_POSITION_2;
    } else if (equalsIgnoringCase(word, WORD_PARENT_RELATIVE)) {
        element->parentRelative = true;
        element->texture = TEXTURE_PARENT_RELATIVE;
    } else {
        element->parentRelative = false;
        element->texture = valueOfWord(textureWords, dimof(textureWords), word, element->texture);
    }
    return nothingMore();
}

static FollowUp toggleInterlaced(ElementStyle* element, const Command* command)
{
    element->interlaced = !element->interlaced;
    return nothingMore();
}

static FollowUp toggleBorder(ElementStyle* element, const Command* command)
{
    element->border = !element->border;
    return nothingMore();
}

static FollowUp setBorderWidth(ElementStyle* element, const Command* command)
{
    element->borderWidth = command->number;
    return nothingMore();
}

/* The character after "SetColor" in a word that begins with it. */
enum { COLOR_SLOT_CHARACTER = sizeof COMMAND_SET_COLOR - 1 };

/* The slot is the ninth character of the word, wherever "SetColor" stands
 * in it; any other character than 1 to 4 writes no colour (the shadows and
 * the repaint follow all the same). */
static FollowUp setColor(ElementStyle* element, const Command* command)
{
    const char* word = command->word;
    char slot = strlen(word) > COLOR_SLOT_CHARACTER ? word[COLOR_SLOT_CHARACTER] : '\0';
    if (slot >= '1' && slot <= '4')
        writeSlotColor(element, COLOR_SLOT_1 + (slot - '1'), command->color);
    return nothingMore();
}

static FollowUp setMarginWidth(ElementStyle* element, const Command* command)
{
    element->marginWidth = command->number;
    return nothingMore();
}

/* Style-wide, though an element command: the menus offer it on the handles,
 * grips and titles. */
static FollowUp setHandleHeight(ElementStyle* element, const Command* command)
{
    styleGlobals.handleHeight = command->number;
    return nothingMore();
}

static FollowUp setFont(ElementStyle* element, const Command* command)
{
    copyText(element->font, sizeof element->font, command->argument);
    return nothingMore();
}

static FollowUp setPresetFont(ElementStyle* element, const Command* command)
{
    applyFontPreset(element, command->argument);
    return nothingMore();
}

static FollowUp setFontHeight(ElementStyle* element, const Command* command)
{
    element->fontHeight = command->number;
    return nothingMore();
}

static FollowUp setFontWeight(ElementStyle* element, const Command* command)
{
    element->fontWeight = valueOfWord(fontWeightWords, dimof(fontWeightWords), command->argument, FONT_WEIGHT_NORMAL);
    return nothingMore();
}

static FollowUp toggleTextShadow(ElementStyle* element, const Command* command)
{
    element->textShadow = !element->textShadow;
    return nothingMore();
}

static FollowUp setAlignment(ElementStyle* element, const Command* command)
{
    element->justify = valueOfWord(justifyWords, dimof(justifyWords), command->argument, JUSTIFY_CENTER);
    return nothingMore();
}

static FollowUp clone(ElementStyle* element, const Command* command)
{
    return cloneStyle(element, command->argument);
}

/* The shell opens the dialog (it owns the window the dialog belongs to);
 * only a label has a font to choose. */
static FollowUp chooseFont(ElementStyle* element, const Command* command)
{
    if (isLabel(element))
        return shellRequest(REQUEST_CHOOSE_FONT);
    FollowUp result = nothingMore();
    copyText(result.statusText, sizeof result.statusText, STATUS_PREFIX "Select a label first");
    return result;
}

/* ---- global commands ---- */

static FollowUp setGlyphSize(ElementStyle* element, const Command* command)
{
    FollowUp result = nothingMore();
    glyphSize = command->number == GLYPH_SIZE_SMALL ? GLYPH_SIZE_SMALL : GLYPH_SIZE_DEFAULT;
    copyText(result.statusText, sizeof result.statusText,
             glyphSize == GLYPH_SIZE_SMALL ? STATUS_PREFIX "Baseline set to 7 pixel glyphs! (bbLeanSkin)"
                                           : STATUS_PREFIX "Baseline set to 9 pixel glyphs! (bb4nix/default)");
    return result;
}

static FollowUp save(ElementStyle* element, const Command* command) { return saveStyle(); }
static FollowUp saveAs(ElementStyle* element, const Command* command) { return saveStyleAs(); }
static FollowUp revert(ElementStyle* element, const Command* command) { return revertStyle(); }
static FollowUp reconfigure(ElementStyle* element, const Command* command) { return reconfigureStyle(); }
static FollowUp undo(ElementStyle* element, const Command* command) { return undoEdit(); }
static FollowUp redo(ElementStyle* element, const Command* command) { return redoEdit(); }
static FollowUp checkStyle(ElementStyle* element, const Command* command) { return checkCurrentStyle(); }

/* Only the shell has the window to take the picture of; the path, if any,
 * goes with the request as it was given. */
static FollowUp snapshot(ElementStyle* element, const Command* command)
{
    FollowUp result = nothingMore();
    copyText(result.requestText, sizeof result.requestText, command->argument);
    return result;
}

/* ---- the table ---- */

#define E ELEMENT_COMMAND
#define G GLOBAL_COMMAND

static const CommandRow commandRows[] = {
    /* word                               kind match       argument          body              redraw                  request */
    {COMMAND_SET_APPEARANCE,              E,   WHOLE_WORD, WORD_ARGUMENT,    setAppearance,    AFTER_SHADOWS_REPAINT,  REQUEST_NONE},
    {COMMAND_TOGGLE_INTERLACED,           E,   WHOLE_WORD, NO_ARGUMENT,      toggleInterlaced, AFTER_REPAINT,          REQUEST_NONE},
    {COMMAND_TOGGLE_BORDER,               E,   WHOLE_WORD, NO_ARGUMENT,      toggleBorder,     AFTER_RELAYOUT,         REQUEST_NONE},
    {COMMAND_SET_BORDER_WIDTH,            E,   WHOLE_WORD, INTEGER_ARGUMENT, setBorderWidth,   AFTER_RELAYOUT,         REQUEST_NONE},
    {COMMAND_SET_COLOR,                   E,   ANY_PART,   COLOR_ARGUMENT,   setColor,         AFTER_SHADOWS_REPAINT,  REQUEST_NONE},
    {COMMAND_SET_MARGIN_WIDTH,            E,   WHOLE_WORD, INTEGER_ARGUMENT, setMarginWidth,   AFTER_RELAYOUT,         REQUEST_NONE},
    {COMMAND_SET_HANDLE_HEIGHT,           E,   WHOLE_WORD, INTEGER_ARGUMENT, setHandleHeight,  AFTER_RELAYOUT,         REQUEST_NONE},
    {COMMAND_SET_FONT,                    E,   WHOLE_WORD, TEXT_ARGUMENT,    setFont,          AFTER_REPAINT,          REQUEST_NONE},
    {COMMAND_SET_PRESET_FONT,             E,   WHOLE_WORD, TEXT_ARGUMENT,    setPresetFont,    AFTER_RELAYOUT,         REQUEST_NONE},
    {COMMAND_SET_FONT_HEIGHT,             E,   WHOLE_WORD, INTEGER_ARGUMENT, setFontHeight,    AFTER_RELAYOUT,         REQUEST_NONE},
    {COMMAND_SET_FONT_WEIGHT,             E,   WHOLE_WORD, WORD_ARGUMENT,    setFontWeight,    AFTER_REPAINT,          REQUEST_NONE},
    {COMMAND_TOGGLE_TEXT_SHADOW,          E,   WHOLE_WORD, NO_ARGUMENT,      toggleTextShadow, AFTER_SHADOWS_REPAINT,  REQUEST_NONE},
    {COMMAND_SET_ALIGNMENT,               E,   WHOLE_WORD, WORD_ARGUMENT,    setAlignment,     AFTER_REPAINT,          REQUEST_NONE},
    {COMMAND_CLONE,                       E,   WHOLE_WORD, WORD_ARGUMENT,    clone,            AFTER_SHADOWS_RELAYOUT, REQUEST_NONE},
    {COMMAND_CHOOSE_COLOR_1,              E,   WHOLE_WORD, NO_ARGUMENT,      NULL,             AFTER_NOTHING,          REQUEST_CHOOSE_COLOR_1},
    {COMMAND_CHOOSE_COLOR_2,              E,   WHOLE_WORD, NO_ARGUMENT,      NULL,             AFTER_NOTHING,          REQUEST_CHOOSE_COLOR_2},
    {COMMAND_CHOOSE_COLOR_3,              E,   WHOLE_WORD, NO_ARGUMENT,      NULL,             AFTER_NOTHING,          REQUEST_CHOOSE_COLOR_3},
    {COMMAND_CHOOSE_COLOR_4,              E,   WHOLE_WORD, NO_ARGUMENT,      NULL,             AFTER_NOTHING,          REQUEST_CHOOSE_COLOR_4},
    {COMMAND_CHOOSE_FONT,                 E,   WHOLE_WORD, NO_ARGUMENT,      chooseFont,       AFTER_NOTHING,          REQUEST_NONE},
    {COMMAND_SET_GLYPH_SIZE,              G,   WHOLE_WORD, INTEGER_ARGUMENT, setGlyphSize,     AFTER_RELAYOUT,         REQUEST_NONE},
    {COMMAND_SAVE,                        G,   WHOLE_WORD, NO_ARGUMENT,      save,             AFTER_NOTHING,          REQUEST_NONE},
    {COMMAND_SAVE_AS,                     G,   WHOLE_WORD, NO_ARGUMENT,      saveAs,           AFTER_NOTHING,          REQUEST_NONE},
    {COMMAND_REVERT,                      G,   WHOLE_WORD, NO_ARGUMENT,      revert,           AFTER_NOTHING,          REQUEST_NONE},
    {COMMAND_RECONFIGURE,                 G,   WHOLE_WORD, NO_ARGUMENT,      reconfigure,      AFTER_NOTHING,          REQUEST_NONE},
    {COMMAND_TOGGLE_WINDOW,               G,   WHOLE_WORD, NO_ARGUMENT,      NULL,             AFTER_NOTHING,          REQUEST_TOGGLE_WINDOW},
    {COMMAND_TOGGLE_SHADED,               G,   WHOLE_WORD, NO_ARGUMENT,      NULL,             AFTER_NOTHING,          REQUEST_TOGGLE_SHADED},
    {COMMAND_TOGGLE_STICKY,               G,   WHOLE_WORD, NO_ARGUMENT,      NULL,             AFTER_NOTHING,          REQUEST_TOGGLE_STICKY},
    {COMMAND_TOGGLE_ALWAYS_ON_TOP,        G,   WHOLE_WORD, NO_ARGUMENT,      NULL,             AFTER_NOTHING,          REQUEST_TOGGLE_ALWAYS_ON_TOP},
    {COMMAND_TOGGLE_SNAP_WINDOW_TO_EDGE,  G,   WHOLE_WORD, NO_ARGUMENT,      NULL,             AFTER_NOTHING,          REQUEST_TOGGLE_SNAP_WINDOW_TO_EDGE},
    {COMMAND_ABOUT,                       G,   WHOLE_WORD, NO_ARGUMENT,      NULL,             AFTER_NOTHING,          REQUEST_SHOW_ABOUT},
    {COMMAND_UNDO,                        G,   WHOLE_WORD, NO_ARGUMENT,      undo,             AFTER_NOTHING,          REQUEST_NONE},
    {COMMAND_REDO,                        G,   WHOLE_WORD, NO_ARGUMENT,      redo,             AFTER_NOTHING,          REQUEST_NONE},
    {COMMAND_SNAPSHOT,                    G,   WHOLE_WORD, TEXT_ARGUMENT,    snapshot,         AFTER_NOTHING,          REQUEST_SNAPSHOT},
    {COMMAND_TOGGLE_FOLLOW_STYLE_FILE,    G,   WHOLE_WORD, NO_ARGUMENT,      NULL,             AFTER_NOTHING,          REQUEST_TOGGLE_FOLLOW_STYLE_FILE},
    {COMMAND_CHECK_STYLE,                 G,   WHOLE_WORD, NO_ARGUMENT,      checkStyle,       AFTER_NOTHING,          REQUEST_NONE},
};

#undef E
#undef G

static bool matches(const CommandRow* row, const char* word)
{
    if (row->match == ANY_PART)
        return IsInString(word, row->word);
    return equalsIgnoringCase(word, row->word);
}

/* The first row of that kind, in table order, whose word matches. */
static const CommandRow* findCommand(int kind, const char* word)
{
    for (size_t i = 0; i < dimof(commandRows); i++)
        if (commandRows[i].kind == kind && matches(&commandRows[i], word))
            return &commandRows[i];
    return NULL;
}

static FollowUp runCommand(const CommandRow* row, ElementStyle* element, const char* word, const char* argument)
{
    Command command = {word, argument, 0, RGB(0, 0, 0)};
    if (row->argument == INTEGER_ARGUMENT)
        command.number = readIntegerArgument(argument);
    else if (row->argument == COLOR_ARGUMENT)
        command.color = readColorArgument(argument);
    FollowUp result = row->body ? row->body(element, &command) : nothingMore();
    result.redraw |= row->redraw;
    if (row->request != REQUEST_NONE)
        result.request = row->request;
    return result;
}

FollowUp interpretCommand(char* text)
{
    if (!IsInString(text, COMMAND_PREFIX))
        return nothingMore();
    char first[TEXT_SIZE] = "";
    char word[TEXT_SIZE] = "";
    char rest[TEXT_SIZE] = "";
    char* tokens[] = {first, word};
    BBTokenize(text, tokens, dimof(tokens), rest);
    trimTrailingBlanks(rest);
    ElementStyle* selected = editorState.selected;
    const CommandRow* row = selected ? findCommand(ELEMENT_COMMAND, word) : NULL;
    if (row == NULL)
        row = findCommand(GLOBAL_COMMAND, word);
    if (row == NULL)
        return nothingMore();
    return runCommand(row, selected, word, rest);
}
