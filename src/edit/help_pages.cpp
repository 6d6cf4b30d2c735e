/* The help pages from the rows. A mouse row reads "- Left click on an
 * element ...", a key row "- t: next texture ..."; a row's line break goes
 * on indented, and a blank line sets the mouse's groups apart. */
#include "edit/help_pages.h"

#include <string.h>

#include "edit/key_editing.h"
#include "edit/mouse_actions.h"
#include "util/bounded_text.h"
#include "util/product_texts.h"

/* The pages in their order: the mouse, then the keys by their topic. */
enum PageContent { MOUSE_PAGE, KEY_PAGE };

struct HelpPage {
    PageContent content;
    HelpTopic topic; /* KEY_PAGE */
    const char* heading;
};

static const HelpPage helpPages[] = {
    {MOUSE_PAGE, HELP_COLOUR_KEYS, "Mouse actions"},
    {KEY_PAGE,   HELP_COLOUR_KEYS, "Keyboard commands on the selected element: its colours"},
    {KEY_PAGE,   HELP_LOOK_KEYS,   "Keyboard commands on the selected element: its look, and the history"},
};

int helpPageCount(void)
{
    return (int)dimof(helpPages);
}

int infoPageCount(void)
{
    return helpPageCount() + 1;
}

/* "- " and the row's text, a line break in it going on two blanks in. */
static void addLine(char* text, size_t size, const char* first, const char* separator, const char* rest)
{
    size_t used = strlen(text);
    formatText(text + used, size - used, "- %s%s", first, separator);
    for (const char* c = rest; *c; c++) {
        used = strlen(text);
        formatText(text + used, size - used, *c == '\n' ? "\n  " : "%c", *c);
    }
    used = strlen(text);
    formatText(text + used, size - used, "\n");
}

static void addMouseRows(char* text, size_t size)
{
    for (size_t i = 0; i < mouseHelpCount(); i++) {
        MouseHelp row = mouseHelpAt(i);
        if (i > 0 && mouseHelpAt(i - 1).group != row.group) {
            size_t used = strlen(text);
            formatText(text + used, size - used, "\n");
        }
        addLine(text, size, row.action, " ", row.effect);
    }
}

static void addKeyRows(char* text, size_t size, HelpTopic topic)
{
    for (size_t i = 0; i < keyHelpCount(); i++) {
        KeyHelp row = keyHelpAt(i);
        if (row.topic == topic)
            addLine(text, size, row.keys, ": ", row.effect);
    }
}

void helpPageText(int page, int pageCount, char* text, size_t size)
{
    copyText(text, size, "");
    if (page < 1 || page > helpPageCount())
        return;
    const HelpPage* help = &helpPages[page - 1];
    formatText(text, size, PLUGIN_NAME " Help (%d/%d)\n%s\n\n", page, pageCount, help->heading);
    if (help->content == MOUSE_PAGE)
        addMouseRows(text, size);
    else
        addKeyRows(text, size, help->topic);
}
