#include "shell/snapshot.h"

#include <windows.h>
#include <string.h>

#include "edit/command_words.h"
#include "render/preview_paint.h"
#include "shell/plugin_shell.h"
#include "shell/toggles.h"
#include "shell/dialog_guard.h"
#include "style/style_globals.h"
#include "shell/user_boxes.h"
#include "util/bounded_text.h"
#include "util/file_paths.h"
#include "util/png_file.h"

/* Beside the style file, its name's extension (if any) replaced by .png. */
static bool pathBesideStyle(char* path, size_t size)
{
    if (currentStylePath[0] == '\0')
        return false;
    char stem[PATH_SIZE];
    copyText(stem, sizeof stem, currentStylePath);
    char* name = stem;
    for (char* c = stem; *c; c++)
        if (*c == '\\' || *c == '/')
            name = c + 1;
    char* dot = strrchr(name, '.');
    if (dot && dot != name)
        *dot = '\0';
    return formatText(path, size, "%s.png", stem);
}

/* The path asked for, without the quotes a path with blanks may come in. */
static void unquoted(const char* requested, char* path, size_t size)
{
    size_t length = strlen(requested);
    bool quoted = length >= 2 && requested[0] == '"' && requested[length - 1] == '"';
    copyText(path, size, quoted ? requested + 1 : requested);
    size_t kept = strlen(path);
    if (quoted && kept > 0 && path[kept - 1] == '"')
        path[kept - 1] = '\0';
}

static bool exists(const char* path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

/* Room for the longest path and reason there are: the box never cuts the
 * reason off after a long path. */
static void reportFailure(const char* path, const char* reason)
{
    char text[2 * TEXT_SIZE];
    formatText(text, sizeof text, "Could not write the snapshot   \n%s\n\n%s   ", path, reason);
    tellUserOfFailure(text);
}

/* What keeps the file at path from being written at all, before the user
 * is asked anything; NULL when nothing does. */
static const char* refusal(const char* path)
{
    if (strlen(path) >= PATH_SIZE)
        return "The path is longer than Windows allows (259 characters).";
    if (currentStylePath[0] != '\0' && isSamePath(path, currentStylePath))
        return "That is the style file itself.";
    if (isFolder(path))
        return "A folder has that name.";
    return NULL;
}

static bool userAllowsReplacing(const char* path)
{
    if (!exists(path))
        return true;
    char question[TEXT_SIZE];
    formatText(question, sizeof question, "Are you sure you want to replace   \n%s ?   ", path);
    return userSaysYes(question);
}

static void writeSnapshot(const char* path)
{
    PaintState state = currentPaintState();
    WindowPicture picture = {NULL, 0, 0};
    if (!paintWindowPicture(&state, &picture)) {
        reportFailure(path, "There is not enough memory for a picture of the window.");
        return;
    }
    char reason[TEXT_SIZE];
    bool written = writePngFile(path, picture.rgba, picture.width, picture.height, reason, sizeof reason);
    freeWindowPicture(&picture);
    if (!written) {
        reportFailure(path, reason);
        return;
    }
    sayStatus("Snapshot written to %s", path);
}

/* A snapshot may ask or tell the user, so none is taken while a box of the
 * plugin is open. */
void takeSnapshot(const char* requestedPath)
{
    if (dialogIsOpen()) {
        sendStatusText(refusedForOpenDialog().statusText);
        return;
    }
    char given[TEXT_SIZE];
    unquoted(requestedPath, given, sizeof given);
    if (given[0] == '\0' && !pathBesideStyle(given, sizeof given)) {
        tellUserOfFailure("Could not write the snapshot: there is no style file to name it after.   \n"
                          "Give it a path: " COMMAND_TEXT(COMMAND_SNAPSHOT) " PATH   ");
        return;
    }
    /* The whole path, as the status text and the boxes name it; a path
     * that does not resolve stays as it was given, for the write to refuse. */
    if (pathNamesDevice(given)) { /* its whole path is the device's, "\\.\nul": named as given */
        reportFailure(given, "The name is a device's (nul, con, prn, aux, com1 to com9, lpt1 to lpt9), not a file's.");
        return;
    }
    char path[TEXT_SIZE];
    fullPathOf(given, path, sizeof path);
    const char* refused = refusal(path);
    if (refused) {
        reportFailure(path, refused);
        return;
    }
    if (userAllowsReplacing(path))
        writeSnapshot(path);
}
