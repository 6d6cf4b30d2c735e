/* What must follow a change, as a value: the vocabulary between the editor,
 * which says what follows each key, command and mouse action, and the
 * shell above it, which carries it out in one place (carryOut in
 * shell/carry_out.cpp). The editor cannot reach the window, the shell's
 * toggles, its boxes and dialogs or the style file's questions, so it asks
 * for them here; the file operations below the editor (style/) answer with
 * reports of their own, which the shell turns into these.
 *
 * A change that could not be made says why in its status text, and asks
 * for nothing else: the user is never left guessing.
 *
 * The order of carrying out is fixed: the request first (a toggle does its
 * own redraw and status text), then the redraw, then the status text. */
#ifndef VANTIGLAZE_FOLLOW_UP_H
#define VANTIGLAZE_FOLLOW_UP_H

#include "util/bounded_text.h"

/* Redraw flags; a relayout repaints as well. */
enum Redraw {
    REDRAW_NOTHING = 0,
    REDRAW_REPAINT = 1,  /* repaint what the change made look different: the
                            shell compares with what the window shows */
    REDRAW_SHADOWS = 2,  /* recompute the labels' shadow colours first */
    REDRAW_RELAYOUT = 4, /* recompute and apply the geometry */

    AFTER_NOTHING = REDRAW_NOTHING,
    AFTER_REPAINT = REDRAW_REPAINT,
    AFTER_SHADOWS_REPAINT = REDRAW_SHADOWS | REDRAW_REPAINT,
    AFTER_RELAYOUT = REDRAW_RELAYOUT,
    AFTER_SHADOWS_RELAYOUT = REDRAW_SHADOWS | REDRAW_RELAYOUT
};

/* Flags combined stay flags. */
inline Redraw operator|(Redraw one, Redraw other)
{
    return (Redraw)((int)one | (int)other);
}

inline Redraw& operator|=(Redraw& flags, Redraw more)
{
    return flags = flags | more;
}

/* What only the shell can do: its window-state toggles, the messages to
 * the host's core window, and whatever asks or tells the user in a box or
 * dialog of the plugin's. */
enum ShellRequest {
    REQUEST_NONE,
    REQUEST_TOGGLE_SHADED,
    REQUEST_TOGGLE_STICKY,
    REQUEST_TOGGLE_ALWAYS_ON_TOP,
    REQUEST_TOGGLE_WINDOW,
    REQUEST_TOGGLE_GAP,
    REQUEST_TOGGLE_SNAP_WINDOW_TO_EDGE,
    REQUEST_SHOW_ABOUT,
    REQUEST_FLASH_TASK,          /* flash a task window of the host's list */
    REQUEST_SAVE,                /* ask, then save into the style file */
    REQUEST_SAVE_AS,             /* choose a file, ask, then save into it */
    REQUEST_REVERT,              /* ask, then read the style file again */
    REQUEST_RECONFIGURE,         /* ask, then post the host's reconfigure request */
    REQUEST_CHECK_STYLE,         /* check the style file and show what was found */
    REQUEST_CHECK_STYLE_ALL,     /* the same, and what of its window keys the preview does not show */
    REQUEST_SHOW_CHANGES,        /* show what a save would write now, writing nothing */
    REQUEST_SNAPSHOT,            /* a picture of the window into a PNG file: requestText's path, or
                                    beside the style file when that is "" */
    REQUEST_CHOOSE_COLOR_1,      /* the colour dialog for colour slot 1, owned by the window */
    REQUEST_CHOOSE_COLOR_2,
    REQUEST_CHOOSE_COLOR_3,
    REQUEST_CHOOSE_COLOR_4,
    REQUEST_CHOOSE_FONT,         /* the font dialog for the label font */
    REQUEST_TOGGLE_FOLLOW_STYLE_FILE, /* watch the style file for changes, or stop */
    REQUEST_TELL_FAILURE         /* a box with requestText: what could not be done, and why */
};

struct FollowUp {
    Redraw redraw;               /* what the window needs */
    ShellRequest request;        /* carried out before the redraw */
    char requestText[TEXT_SIZE]; /* what the request works on, as the user gave it; "" for nothing */
    char statusText[TEXT_SIZE];  /* for the host's toolbar, sent last; "" for none */
};

inline FollowUp followUp(Redraw redraw)
{
    FollowUp result;
    result.redraw = redraw;
    result.request = REQUEST_NONE;
    result.requestText[0] = '\0';
    result.statusText[0] = '\0';
    return result;
}

inline FollowUp shellRequest(ShellRequest request)
{
    FollowUp result = followUp(AFTER_NOTHING);
    result.request = request;
    return result;
}

/* Sets the status text: STATUS_PREFIX, then the text made as formatText
 * makes it, cut to the buffer. */
void setStatusText(FollowUp* followUp, const char* format, ...) __attribute__((format(printf, 2, 3)));

/* A status text (one made as setStatusText makes it) goes before what
 * the follow-up says already, the two joined by "; "; "" adds nothing. */
void putStatusTextFirst(FollowUp* followUp, const char* statusText);

/* Nothing follows but that status text: what a change that could not be
 * made answers. */
FollowUp statusOnly(const char* format, ...) __attribute__((format(printf, 1, 2)));

/* The same for a status text made already (util/status_text.h). */
FollowUp saying(const char* statusText);

#endif
