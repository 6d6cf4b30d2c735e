/* The stand-in shell's --palette: each colour of a style's window
 * decoration, most used first, with the keys that give it, so that a
 * style author can pick the colour to replace (@Vantiglaze ReplaceColor
 * FROM TO).
 *
 * The colours are those the plugin's records hold once it has loaded the
 * file: the host reads the file with the plugin's own reader and walks the
 * plugin's own colour places (schema/color_places.h), the places
 * ReplaceColor goes through. So right after a load ReplaceColor FROM TO
 * replaces FROM in as many places as --palette lists for it. Edits not
 * saved are not in the file, and not in the palette.
 *
 * A line per colour on stdout:
 *   #102030 in 3 places: window.title.focus.color:, window.label.focus.color:,
 *   window.handle.focus.colorTo: (default)
 * (one line), each place named by the key a load takes it from, or, marked
 * "(default)", the key a save would add for it when no line of the file
 * gives it. Of colours used equally often the one whose first place comes
 * first (in the order of the elements) comes first. */
#ifndef HOSTSIM_HOST_PALETTE_H
#define HOSTSIM_HOST_PALETTE_H

#include <string>

/* The lines for the style file at path (a whole Windows path). */
std::string hostPaletteOf(const std::string& path);

#endif
