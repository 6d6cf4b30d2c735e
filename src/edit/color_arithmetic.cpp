#include "edit/color_arithmetic.h"

#include "edit/editor_state.h"

/* Channels as the keys number them: index 0 red, 1 green, 2 blue. */
struct Channels {
    int value[3];
};

static Channels splitColor(COLORREF color)
{
    Channels channels = {{GetRValue(color), GetGValue(color), GetBValue(color)}};
    return channels;
}

/* Every channel is taken modulo 256 here, which is the wrapping. */
static COLORREF joinColor(const Channels* channels)
{
    return RGB(channels->value[0] & 0xff, channels->value[1] & 0xff, channels->value[2] & 0xff);
}

static bool isChannel(int channel)
{
    return channel >= CHANNEL_RED && channel <= CHANNEL_BLUE;
}

COLORREF addToChannel(COLORREF color, int channel, int amount)
{
    if (!isChannel(channel))
        return color;
    Channels channels = splitColor(color);
    channels.value[channel - CHANNEL_RED] += amount;
    return joinColor(&channels);
}

enum { STEP = 8 };

COLORREF brightenColor(COLORREF color)
{
    Channels channels = splitColor(color);
    for (int& value : channels.value)
        value = value >= 256 - STEP ? 0 : value + STEP;
    return joinColor(&channels);
}

COLORREF darkenColor(COLORREF color)
{
    Channels channels = splitColor(color);
    for (int& value : channels.value)
        value = value <= STEP ? 0 : value - STEP;
    return joinColor(&channels);
}

/* Rows by channel, red first: the change of red, green and blue. No channel
 * chosen shifts as blue does. */
static const int shiftRows[3][3] = {
    /* R    G    B */
    {+16, +8,  -8},  /* red */
    {-8,  +16, +8},  /* green */
    {+8,  -8,  +16}, /* blue */
};

COLORREF shiftColor(COLORREF color, int channel)
{
    int shifted = isChannel(channel) ? channel : CHANNEL_BLUE;
    const int* change = shiftRows[shifted - CHANNEL_RED];
    Channels channels = splitColor(color);
    for (int i = 0; i < 3; i++)
        channels.value[i] += change[i];
    return joinColor(&channels);
}

COLORREF invertColor(COLORREF color)
{
    Channels channels = splitColor(color);
    for (int& value : channels.value)
        value = 255 - value;
    return joinColor(&channels);
}
