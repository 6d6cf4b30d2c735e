/* The file operations. Only a drop, the host's reconfigure and Save as
 * change currentStylePath; Revert and Clone read the file it names, Save
 * writes it. */
#include "style/style_files.h"

#include <string.h>

#include "host/host_api.h"
#include "schema/style_schema.h"
#include "style/style_globals.h"
#include "util/status_text.h"

/* ---- a file shown ---- */

bool isStyleFile(const char* path)
{
    if (stylePathProblemOf(path) != STYLE_PATH_FINE)
        return false;
    char key[TEXT_SIZE];
    const KeyChain& appearanceKeys = styleValues[VALUE_APPEARANCE].keys;
    for (size_t i = 0; i < appearanceKeys.count; i++)
        if (schemaKey(key, sizeof key, sectionName(SECTION_MENU_FRAME), appearanceKeys.keys[i]) &&
            ReadString(path, key, "")[0] != '\0')
            return true;
    return false;
}

bool takeStyleFile(const char* path)
{
    return isStyleFile(path) && setCurrentStylePath(path);
}

void showStyleFile(char* status, size_t size)
{
    loadStyle();
    formatStatusText(status, size, "Previewing \"%s\" by %s...", styleGlobals.styleName, styleGlobals.styleAuthor);
}

/* ---- the host's style ---- */

/* The host's text lives until its next call: it is copied at once, as far
 * as a path may reach and one character past, so that a longer one is
 * told from one that fits. */
bool takeHostStylePath(char* status, size_t size)
{
    char path[PATH_SIZE + 1];
    copyText(path, sizeof path, stylePath(NULL));
    if (setCurrentStylePath(path))
        return true;
    char why[TEXT_SIZE];
    describeStylePathProblem(stylePathProblemOf(path), path, why, sizeof why);
    formatStatusText(status, size, "%s", why);
    return false;
}

/* Unsaved edits are lost, as in the shell's other plugins. */
bool followHostStyle(char* status, size_t size)
{
    if (!takeHostStylePath(status, size)) {
        size_t length = strlen(status);
        formatText(status + length, size - length, "; the preview keeps %s",
                   loadedStylePath[0] ? loadedStylePath : "the style it shows");
        return false;
    }
    loadStyle();
    return true;
}

/* ---- clone ---- */

/* A section is read from the file as a load reads the element's own. */
bool cloneStyle(ElementStyle* selected, const char* sourceName)
{
    StyleSection section = sectionNamed(sourceName);
    ElementId source = elementOfSection(section);
    if (selected == NULL || section == STYLE_SECTION_COUNT || elementStyle(source) == selected)
        return false;
    if (source < ELEMENT_COUNT)
        copySharedFields(selected, elementIdOf(selected), elementStyle(source), source);
    else
        readElementStyle(currentStylePath, selected, sectionName(section));
    return true;
}
