/* What the window shows, as the paint that drew it saw it, so that a
 * change can repaint only what it made out of date.
 *
 * Which parts a change touches is read from the records themselves: an
 * element whose record differs from the one last painted, and every
 * element whose row says its look follows that one, where what it shows of
 * that one changed (a parent-relative element drawn in its look, the
 * unfocused label's text in the focused label's font; a label's shadow,
 * measured on its title, is a colour of the label's own record). So no
 * key, command or menu needs to say what it changed, and one that changes
 * nothing repaints nothing. What is not an element's (the layout, the
 * style-wide values, the glyph baseline, the window flags, a button held
 * down) repaints the whole window when it changes; a turned page of the
 * panel repaints the panel. */
#ifndef VANTIGLAZE_PAINTED_LOOK_H
#define VANTIGLAZE_PAINTED_LOOK_H

#include <windows.h>

#include "render/preview_paint.h"

/* Invalidates, without erasing, the parts of the window whose look differs
 * from what its last paint drew; the whole window before a first paint or
 * after forgetPaintedLook. Nothing when nothing differs, nor when it has
 * invalidated for this very state since that paint (the update region
 * holds it, unless something validated the window without painting). */
void invalidateChangedParts(HWND window, const PaintState* state);

/* After a paint that drew every part invalidateChangedParts found: what
 * the window shows is now the state's. */
void rememberPaintedLook(const PaintState* state);

/* Nothing known of what the window shows: the next change or paint
 * repaints all of it. */
void forgetPaintedLook(void);

#endif
