/*
 * Reads two colours from the command's argument, rewrites the listed colour places that hold the
 * first, and reports how many changed. Each refusal returns before a record is written, so new
 * shadows and a repaint follow only a real change.
 */
#include "edit/color_replace.h"

#include "edit/command_arguments.h"
#include "schema/color_places.h"
#include "schema/color_text.h"

/* How many places held from. */
static int replaceEverywhere(COLORREF from, COLORREF to)
{
    ColorPlace places[MAX_COLOR_PLACES];
    size_t count = windowColorPlaces(places);
    int replaced = 0;
    for (size_t i = 0; i < count; i++) {
        ElementStyle* record = elementStyle(places[i].element);
        // The match is exact: with #ff0000 as from, a place holding #fe0000 is left alone and not
        // counted.
        if (colorAtPlace(record, places[i]) != from)
            continue;
        setColorAtPlace(record, places[i], to);
        replaced++;
    }
    return replaced;
}

FollowUp replaceColor(ElementStyle* element, const EditInput* input)
{
    const char* argument = input->argument;
    COLORREF from, to;
    // Both colours are set only on COLOR_PAIR_READ; every other reading returns here, so nothing
    // below uses them unset.
    switch (readColorPair(argument, &from, &to)) {
    case NOT_TWO_COLORS:
        return statusOnly("Not two colours: %s", argument);
    case TWO_COLORS_TWO_WAYS:
        return statusOnly("Two colours can be read from \"%s\" in more than one way: give them as #rrggbb",
                          argument);
    case COLOR_PAIR_UNREADABLE:
        return statusOnly("Cannot read the colours without a temporary folder: %s", argument);
    case COLOR_PAIR_READ:
        break;
    }
    ColorText fromText = colorToText(from), toText = colorToText(to);
    // Without this, equal colours would be counted as replacements and repainted though nothing
    // changed.
    if (from == to)
        return statusOnly("Nothing replaced: both colours are %s", fromText.text);
    int places = replaceEverywhere(from, to);
    if (places == 0)
        return statusOnly("No colour of the window style is %s", fromText.text);
    FollowUp result = followUp(AFTER_SHADOWS_REPAINT);
    setStatusText(&result, "Replaced %s with %s in %d %s", fromText.text, toText.text, places,
                  places == 1 ? "place" : "places");
    return result;
}
