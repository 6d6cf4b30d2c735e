/*
 * Turns a style file into text by loading it into element records, walking their colour places to
 * group the keys by colour, then sorting the groups by size and writing a line for each.
 */
#include "host_palette.h"

#include <algorithm>
#include <vector>

#include "schema/color_places.h"
#include "schema/color_text.h"
#include "schema/record_reader.h"

struct PaletteColor {
    COLORREF color;
    std::vector<std::string> keys;
};

// Colours stay in the order first met, which the sort later relies on for ties; a new colour
// starts with its first key, so no entry has an empty list.
static void addPlace(std::vector<PaletteColor>* colors, COLORREF color, const std::string& key)
{
    for (PaletteColor& known : *colors)
        if (known.color == color) {
            known.keys.push_back(key);
            return;
        }
    colors->push_back(PaletteColor{color, {key}});
}

std::string hostPaletteOf(const std::string& path)
{
    // Static, so one set of records serves every call: calls must not overlap.
    static StyleGlobals globals;
    static ElementStyle records[ELEMENT_COUNT];
    readStyleInto(path.c_str(), GLYPH_SIZE_DEFAULT, &globals, records);
    ColorPlace places[MAX_COLOR_PLACES];
    size_t count = windowColorPlaces(places);
    std::vector<PaletteColor> colors;
    for (size_t i = 0; i < count; i++) {
        const ElementStyle* record = &records[places[i].element];
        char key[TEXT_SIZE];
        bool given = keyOfPlace(path.c_str(), places[i], record, key, sizeof key);
        addPlace(&colors, colorAtPlace(record, places[i]), std::string(key) + (given ? "" : " (default)"));
    }
    // Must be stable: colours met with 2, 3 and 2 keys come out second, first, third.
    std::stable_sort(colors.begin(), colors.end(), [](const PaletteColor& one, const PaletteColor& other) {
        return one.keys.size() > other.keys.size();
    });
    std::string lines;
    for (const PaletteColor& entry : colors) {
        size_t used = entry.keys.size();
        lines += std::string(colorToText(entry.color).text) + " in " + std::to_string(used) +
                 (used == 1 ? " place: " : " places: ");
        for (size_t i = 0; i < used; i++)
            lines += (i > 0 ? ", " : "") + entry.keys[i];
        lines += "\n";
    }
    return lines;
}
