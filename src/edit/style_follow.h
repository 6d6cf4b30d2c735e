/* Following the style file while it is edited elsewhere: what one look at
 * the file (a tick of the shell's follow timer) leads to.
 *
 * A change of the file that has settled (style/style_file_watch.h) is
 * loaded as the shell's reconfigure loads a style, when the records hold
 * nothing that the file lacks; with unsaved edits nothing is loaded and the
 * status text says that Revert would. A file that is gone, or that has
 * become empty (an editor that truncated it and did not write it again, a
 * full disk), is said once; the records stay, since loading it would show
 * nothing but the default style. Each status text is sent once per change
 * of the file. */
#ifndef VANTIGLAZE_STYLE_FOLLOW_H
#define VANTIGLAZE_STYLE_FOLLOW_H

#include "edit/follow_up.h"

/* One look at the style file: nothing to do (one attribute query), a load
 * with its relayout and status text, or a status text alone. */
FollowUp followStyleFile(void);

#endif
