#include "style/style_files.h"

#include <shellapi.h>

#include "host/host_api.h"
#include "render/preview_geometry.h"
#include "style/style_globals.h"

/* Dropped styles are not taken yet; the drop must still be released. */
LRESULT onDropFiles(HWND window, WPARAM wParam, LPARAM lParam)
{
    DragFinish((HDROP)wParam);
    return 0;
}

/* The host changed its style: follow it. Unsaved edits are lost, as in the
 * shell's other plugins. */
LRESULT onHostReconfigure(HWND window, WPARAM wParam, LPARAM lParam)
{
    setCurrentStylePath(stylePath(NULL));
    loadStyle();
    applyLayout();
    return 0;
}
