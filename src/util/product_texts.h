/* The product's own texts: what pluginInfo answers, the caption of the
 * message boxes, the about page of the information panel and the DLL's
 * version resource all say the same name, version and maker. They live at
 * the bottom, with util/, so that the shell and the painters can both
 * reach them. Macros only, for the resource compiler. */
#ifndef VANTIGLAZE_PRODUCT_TEXTS_H
#define VANTIGLAZE_PRODUCT_TEXTS_H

#include "product_version.h" /* PLUGIN_VERSION, made by the build */

#define PLUGIN_NAME         "Vantiglaze"
#define PLUGIN_CAPTION      PLUGIN_NAME " " PLUGIN_VERSION /* name and version: message box caption */
#define PLUGIN_AUTHOR       "zepta"
#define PLUGIN_RELEASE_DATE "2006-02-10"
#define PLUGIN_WEB_ADDRESS  "https://vantiglaze.example.org/"
#define PLUGIN_CONTACT      "zepta@vantiglaze.example.org"
#define STATUS_PREFIX       PLUGIN_NAME " -> " /* what every status text begins with */
#define PLUGIN_DESCRIPTION  "A live editor of window styles for the Blackbox shell" /* one line */

/* Who made the plugin and how to reach them, one line each, without a line
 * break before the first or after the last: each place that shows it sets
 * it off from the name in its own way. No "&", which DrawText would take
 * for a prefix. */
#define PLUGIN_CREDITS                                                 \
    PLUGIN_DESCRIPTION "\n"                                           \
    "\n"                                                               \
    "Made by " PLUGIN_AUTHOR ", released " PLUGIN_RELEASE_DATE "\n"    \
    "Web: " PLUGIN_WEB_ADDRESS "\n"                                    \
    "Mail: " PLUGIN_CONTACT

#endif
