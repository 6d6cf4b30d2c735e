/* Which paths the plugin takes as its style file. */
#include "style/style_globals.h"

#include <string.h>

#include "util/file_paths.h"

static const char* const deviceNames[] = {
    "con", "prn", "aux", "nul", "conin$", "conout$",
    "com1", "com2", "com3", "com4", "com5", "com6", "com7", "com8", "com9",
    "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9",
};

/* The system takes a device's name in any folder, before any extension and
 * with blanks or dots after it: "C:\styles\Nul .style" is the device. */
static bool namesDevice(const char* path)
{
    if (strncmp(path, "\\\\.\\", 4) == 0)
        return true;
    const char* name = path;
    for (const char* c = path; *c; c++)
        if (*c == '\\' || *c == '/' || *c == ':')
            name = c + 1;
    char base[16];
    size_t length = strcspn(name, ".");
    while (length > 0 && (name[length - 1] == ' ' || name[length - 1] == '.'))
        length--;
    if (length == 0 || length >= sizeof base)
        return false;
    memcpy(base, name, length);
    base[length] = '\0';
    for (size_t i = 0; i < dimof(deviceNames); i++)
        if (equalsIgnoringCase(base, deviceNames[i]))
            return true;
    return false;
}

/* The length is measured within the most a path may hold: a text from
 * outside need not end soon. */
StylePathProblem stylePathProblemOf(const char* path)
{
    if (path == NULL || path[0] == '\0')
        return STYLE_PATH_NONE;
    if (strnlen(path, PATH_SIZE) >= PATH_SIZE)
        return STYLE_PATH_TOO_LONG;
    if (namesDevice(path))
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
