/* The window-state toggles, the About box, the host-wide show and hide
 * commands, the flash of a task window and the status texts on the host's
 * toolbar.
 *
 * Each toggle flips one PluginSettings flag and carries the change out at
 * once, in a fixed order: the window first (layout, pin, stacking, shown or
 * hidden), then the stored flag (all but the gap), then the status text.
 * They sit in the shell because they reach the window, the settings file
 * and the host; the editor asks for them by returning a FollowUp whose
 * request names one (carry_out.cpp). */
#ifndef VANTIGLAZE_TOGGLES_H
#define VANTIGLAZE_TOGGLES_H

void toggleShaded(void);
void toggleSticky(void);
void toggleAlwaysOnTop(void);
void toggleWindow(void);
void toggleGap(void);
void toggleSnapWindowToEdge(void);
void toggleFollowStyleFile(void);

/* The About box; returns when the user closes it. */
void showAbout(void);

/* "@BBShowPlugins" shows the window and repaints it, "@BBHidePlugins" hides
 * it, each only as the whole text, case ignored. Neither changes the stored
 * hidden flag, the layout or the settings file. True when the text was one
 * of them, so that it goes no further. */
bool runHostWideCommand(const char* text);

/* Flashes the taskbar entry of the first task in the host's list that is
 * not the preview window, or of the host core window when there is none,
 * until that window comes to the foreground. */
void flashTaskWindow(void);

/* Sends a status text to the host's toolbar, synchronously; the text need
 * only live for the call. */
void sendStatusText(const char* text);

/* Makes the status text of format (util/status_text.h) and sends it. */
void sayStatus(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif
