/* Where a paint or a load of the plugin's window spends its time outside
 * the plugin's own code: inside the host's painter (MakeGradient, which in
 * the real shell is the shell's), inside the platform's text calls
 * (DrawTextA, SetTextColor, SetBkMode, CreateFontA, and SelectObject of a
 * font) and inside the host's configuration reads (ReadString, ReadInt,
 * ReadBool, ReadColor: the stand-in's reader, in the real shell the
 * shell's). The plugin DLL's import slots of those functions are pointed at
 * wrappers that read the clock around the real call, so the figures come
 * from the very paints and loads the rows time.
 *
 * A wrapper costs time of its own: the clock reads and the bookkeeping. It
 * is measured once per wrapper when the wrappers go in, each wrapper timed
 * around a function of the same signature that does nothing, and taken off
 * per call: the share that falls inside a measured call from that part, the
 * whole from the paint or load. So it is charged to no figure of the table. */
#ifndef BENCH_PAINT_PARTS_H
#define BENCH_PAINT_PARTS_H

#include <windows.h>

enum PaintPart { PART_PAINTER, PART_TEXT, PART_CONFIG_READS, PART_COUNT };

/* The row names of the parts, by PaintPart. */
extern const char* const paintPartNames[PART_COUNT];

struct PaintPartTimes {
    double ms[PART_COUNT];  /* inside the calls of each part */
    double wrappersMs;      /* what the wrappers added to the paint or load, to take off it */
};

/* Points the plugin's import slots at the wrappers and measures what each
 * costs. A part none of whose functions the plugin imports is not timed
 * (paintPartTimed says so); the others are. */
void startPaintParts(HMODULE plugin);

/* Puts the plugin's imports back. */
void stopPaintParts(void);

/* Whether the plugin imports any function of the part, so that its figure
 * means something. */
bool paintPartTimed(PaintPart part);

/* Starts the figures afresh: before each paint or load measured. */
void clearPaintParts(void);

/* What the paints and loads since clearPaintParts spent in each part. */
PaintPartTimes paintPartTimes(void);

#endif
