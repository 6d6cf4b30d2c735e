/* The plugin's name and version, for the shell's product texts and the
 * caption of every question the plugin asks. */
#ifndef VANTIGLAZE_PRODUCT_TEXTS_H
#define VANTIGLAZE_PRODUCT_TEXTS_H

#define PLUGIN_NAME    "Vantiglaze"
#define PLUGIN_VERSION "4.0.1"
#define PLUGIN_CAPTION "Vantiglaze 4.0.1" /* name and version: message box caption */

#endif
