/* The pages of the information panel: the help pages, made from the rows
 * of the mouse actions (mouse_actions.h) and of the keys (key_editing.h),
 * then the about page, which render/ draws on its own. What a row says
 * stands once, in its row; a page is its heading and its rows' lines. */
#ifndef VANTIGLAZE_HELP_PAGES_H
#define VANTIGLAZE_HELP_PAGES_H

#include <stddef.h>

/* The help pages, and all pages with the about page after them. */
int helpPageCount(void);
int infoPageCount(void);

/* The text of help page `page` (1 to helpPageCount) of `pageCount` pages:
 * its heading with the page count, its topic, then a line a row, each
 * ended by a line break. "" for any other page. */
void helpPageText(int page, int pageCount, char* text, size_t size);

#endif
