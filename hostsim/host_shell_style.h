/* The style the shell's own parts are drawn in: the toolbar and the menus,
 * read from the current style file through the host's configuration
 * readers, as the rows of the style schema say (schema/style_schema.h).
 *
 * The shell reads its style when it takes a style up: at the first draw
 * after the style path was set and after every reconfigure, not at every
 * paint. A file that cannot be read gives the defaults of the rows.
 *
 * What the painters need of a section is in its ShellLook, every size
 * within the bounds of its row, so that no sum of them can overflow. */
#ifndef HOSTSIM_HOST_SHELL_STYLE_H
#define HOSTSIM_HOST_SHELL_STYLE_H

#include <windows.h>

#include "schema/style_schema.h"

/* A face as CreateFont takes it. */
struct ShellFont {
    char face[LF_FACESIZE];
    int height; /* positive: the cell height; negative: the character height (from a size in points) */
    int weight; /* FONT_WEIGHT_NORMAL or FONT_WEIGHT_BOLD */
};

struct ShellLook {
    /* the texture, as the painter takes it */
    int texture; /* 0 to 8 */
    bool parentRelative; /* nothing is painted: the part beneath shows */
    int bevelStyle;      /* 0 flat, 1 raised, 2 sunken */
    int bevelPosition;   /* 1 or 2 */
    bool interlaced;
    COLORREF color, colorTo;
    int borderWidth; /* as drawn: 0 when no border is drawn */
    COLORREF borderColor;
    int bevelWidth;
    /* around and in it */
    int marginWidth;
    COLORREF textColor, picColor, disabledColor;
    ShellFont font;
    int justify;        /* ShellJustify */
    int bullet;         /* ShellBullet */
    int bulletPosition; /* ShellBulletPosition */
};

struct ShellStyle {
    StyleDialect dialect;
    ShellLook looks[STYLE_SECTION_COUNT];
};

/* The style at the path the core last set, read once until it is set
 * again or hostForgetShellStyle is called. */
const ShellStyle& hostShellStyle(void);

/* The path the shell's style is read from (the current style); NULL as "". */
void hostSetShellStylePath(const char* path);

/* The next hostShellStyle reads the file again (the host's reconfigure). */
void hostForgetShellStyle(void);

/* Reads the style at path now, whatever was read before. */
void hostReadShellStyle(const char* path, ShellStyle* style);

#endif
