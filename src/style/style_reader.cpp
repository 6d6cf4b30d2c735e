/* Loading the style file shown: the schema's reader (schema/record_reader.h)
 * into the plugin's records and style-wide values. */
#include "style/style_globals.h"

#include "style/style_file_watch.h"

StyleGlobals styleGlobals;
char currentStylePath[PATH_SIZE];
char loadedStylePath[PATH_SIZE];
int glyphSize = GLYPH_SIZE_DEFAULT;
unsigned styleLoadCount;

// The records, styleGlobals and styleLoadCount keep their values here; the next loadStyle replaces
// the records and moves the count on.
void resetStyleReader(void)
{
    currentStylePath[0] = '\0';
    loadedStylePath[0] = '\0';
    glyphSize = GLYPH_SIZE_DEFAULT;
}

bool setCurrentStylePath(const char* path)
{
    if (stylePathProblemOf(path) != STYLE_PATH_FINE)
        return false;
    // The check above has refused a path of PATH_SIZE characters or more, so the copy holds the
    // whole path and its end.
    copyText(currentStylePath, sizeof currentStylePath, path);
    return true;
}

void readElementStyle(const char* path, ElementStyle* record, const char* keyPrefix)
{
    readElementValues(path, &styleGlobals, glyphSize, elementIdOf(record), keyPrefix, record);
}

void readLabelFont(const char* path)
{
    readLabelFontInto(path, elementStyle(WindowLabelFocus));
}

void loadStyle(void)
{
    const char* path = currentStylePath;
    noteStyleFileLoad(path);
    clearElementStyles();
    // The glyph size is handed over as it is now, so a change of glyphSize reaches the values read
    // only with another load.
    readStyleInto(path, glyphSize, &styleGlobals, elementStyles);
    updateShadowColors();
    copyText(loadedStylePath, sizeof loadedStylePath, path);
    styleLoadCount++;
}
