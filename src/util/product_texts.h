/* The product's own texts: what pluginInfo answers, the caption of the
 * message boxes and the about page of the information panel all say the
 * same name, version and maker. They live at the bottom, with util/, so
 * that the shell and the painters can both reach them. */
#ifndef VANTIGLAZE_PRODUCT_TEXTS_H
#define VANTIGLAZE_PRODUCT_TEXTS_H

#define PLUGIN_NAME         "Vantiglaze"
#define PLUGIN_VERSION      "4.0.1"
#define PLUGIN_CAPTION      PLUGIN_NAME " " PLUGIN_VERSION /* name and version: message box caption */
#define PLUGIN_AUTHOR       "zepta"
#define PLUGIN_RELEASE_DATE "2006-02-10"
#define PLUGIN_WEB_ADDRESS  "https://vantiglaze.example.org/"
#define PLUGIN_CONTACT      "zepta@vantiglaze.example.org"
#define STATUS_PREFIX       PLUGIN_NAME " -> " /* what every status text begins with */

/* Who made the plugin and how to reach them, one line each, without a line
 * break before the first or after the last: each place that shows it sets
 * it off from the name in its own way. No "&", which DrawText would take
 * for a prefix. */
#define PLUGIN_CREDITS                                                 \
    "A live editor of window styles for the Blackbox shell\n"          \
    "\n"                                                               \
    "Made by " PLUGIN_AUTHOR ", released " PLUGIN_RELEASE_DATE "\n"    \
    "Web: " PLUGIN_WEB_ADDRESS "\n"                                    \
    "Mail: " PLUGIN_CONTACT

#endif
