/* Which paths the plugin takes as its style file. */
#include "style/style_globals.h"

#include <string.h>

#include "util/file_paths.h"

/* The length is measured within the most a path may hold: a text from
 * outside need not end soon. */
StylePathProblem stylePathProblemOf(const char* path)
{
    if (path == NULL || path[0] == '\0')
        return STYLE_PATH_NONE;
    if (strnlen(path, PATH_SIZE) >= PATH_SIZE)
        return STYLE_PATH_TOO_LONG;
    if (pathNamesDevice(path))
        return STYLE_PATH_DEVICE;
    if (isFolder(path))
        return STYLE_PATH_FOLDER;
    return STYLE_PATH_FINE;
}

void describeStylePathProblem(StylePathProblem problem, const char* path, char* text, size_t size)
{
    switch (problem) {
    case STYLE_PATH_NONE:
        copyText(text, size, "No style file is named");
        break;
    case STYLE_PATH_TOO_LONG:
        formatText(text, size, "Style path longer than %d characters: %s", PATH_SIZE - 1, path);
        break;
    case STYLE_PATH_FOLDER:
        formatText(text, size, "Style path is a folder: %s", path);
        break;
    case STYLE_PATH_DEVICE:
        formatText(text, size, "Style path names a device: %s", path);
        break;
    case STYLE_PATH_FINE:
        text[0] = '\0';
        break;
    }
}
