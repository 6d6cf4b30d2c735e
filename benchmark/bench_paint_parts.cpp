/*
 * Splits the time the plugin spends in a paint or a load into parts, by putting wrappers into its
 * import slots that time the host and platform functions it calls. startPaintParts swaps the
 * slots, then calibrates the wrappers against idle functions, since two clock readings weigh on a
 * call as short as SetTextColor. From then on a wrapper adds its interval to the shared clocks; a
 * caller clears them, runs the work and asks paintPartTimes for milliseconds per part with the
 * wrappers' own cost taken out. stopPaintParts puts the real functions back and must run while the
 * plugin's module is still loaded. The clocks are plain globals without a lock, so the timed calls
 * are expected on one thread.
 */
#include "bench_paint_parts.h"

#include <vector>

#include "bench_timing.h"
#include "host/host_api.h"
#include "import_patch.h"

// Indexed by PaintPart, so the order here has to follow that enum.
const char* const paintPartNames[PART_COUNT] = {
    "inside the host's painter (MakeGradient)",
    "inside the platform's text calls",
    "inside the host's configuration reads",
};

namespace {

// One id per wrapped import. It indexes clocks, timedImports, patched and wrapperCosts alike, so a
// new import needs its id here and its row at the same place in timedImports.
enum TimedId {
    TIMED_MAKE_GRADIENT,
    TIMED_DRAW_TEXT,
    TIMED_SET_TEXT_COLOR,
    TIMED_SET_BK_MODE,
    TIMED_CREATE_FONT,
    TIMED_SELECT_OBJECT,
    TIMED_READ_STRING,
    TIMED_READ_INT,
    TIMED_READ_BOOL,
    TIMED_READ_COLOR,
    TIMED_COUNT
};

/* What the wrapper of one import saw since the last clear. */
struct ImportClock {
    LONGLONG ticks;     /* inside the charged calls, the clock's share included */
    long chargedCalls;  /* the calls that belong to the part */
    long calls;         /* every call, charged or not: each costs the wrapper */
};

// Written by the wrappers through noteCall, zeroed by clearPaintParts and read by paintPartTimes.
// Calibration runs through the same clocks, so it has to leave them empty.
ImportClock clocks[TIMED_COUNT];

inline LONGLONG ticksNow(void)
{
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return count.QuadPart;
}

// The wrappers read the end time before this body runs, so the bookkeeping falls outside the
// interval. It still costs the caller time, which is why calls counts uncharged calls too: with
// four SelectObject calls of which one selects a font, calls is 4 and chargedCalls is 1.
inline void noteCall(TimedId id, LONGLONG start, LONGLONG end, bool charged = true)
{
    ImportClock& clock = clocks[id];
    clock.calls++;
    if (charged) {
        clock.ticks += end - start;
        clock.chargedCalls++;
    }
}

// The functions the wrappers pass on to, filled by startPaintParts and pointed at the idle
// functions for a moment during calibration. Taking the types from the declarations keeps
// signature and calling convention in step with the headers.
decltype(&MakeGradient) realMakeGradient;
decltype(&DrawTextA) realDrawTextA;
decltype(&SetTextColor) realSetTextColor;
decltype(&SetBkMode) realSetBkMode;
decltype(&CreateFontA) realCreateFontA;
decltype(&SelectObject) realSelectObject;
decltype(&ReadString) realReadString;
decltype(&ReadInt) realReadInt;
decltype(&ReadBool) realReadBool;
decltype(&ReadColor) realReadColor;

// A wrapper stands in the slot of the real function, so its parameters and calling convention must
// match exactly: on 32-bit x86 the caller clears the stack after a __cdecl call, the callee after
// a WINAPI one, and a mismatch would corrupt it.
void __cdecl timedMakeGradient(HDC dc, RECT rect, int texture, COLORREF color, COLORREF colorTo, bool interlaced,
                               int bevelStyle, int bevelPosition, int bevelWidth, COLORREF borderColor,
                               int borderWidth)
{
    LONGLONG start = ticksNow();
    realMakeGradient(dc, rect, texture, color, colorTo, interlaced, bevelStyle, bevelPosition, bevelWidth,
                     borderColor, borderWidth);
    noteCall(TIMED_MAKE_GRADIENT, start, ticksNow());
}

int WINAPI timedDrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format)
{
    LONGLONG start = ticksNow();
    int height = realDrawTextA(dc, text, length, rect, format);
    noteCall(TIMED_DRAW_TEXT, start, ticksNow());
    return height;
}

COLORREF WINAPI timedSetTextColor(HDC dc, COLORREF color)
{
    LONGLONG start = ticksNow();
    COLORREF previous = realSetTextColor(dc, color);
    noteCall(TIMED_SET_TEXT_COLOR, start, ticksNow());
    return previous;
}

int WINAPI timedSetBkMode(HDC dc, int mode)
{
    LONGLONG start = ticksNow();
    int previous = realSetBkMode(dc, mode);
    noteCall(TIMED_SET_BK_MODE, start, ticksNow());
    return previous;
}

HFONT WINAPI timedCreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                              DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                              DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR face)
{
    LONGLONG start = ticksNow();
    HFONT font = realCreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                                 charSet, outPrecision, clipPrecision, quality, pitchAndFamily, face);
    noteCall(TIMED_CREATE_FONT, start, ticksNow());
    return font;
}

/* Selecting a font serves the text; selecting a pen or the off-screen
 * bitmap is the plugin's own drawing. The object's kind is asked after
 * the interval, and the same way for every object, so that every call
 * costs the wrapper alike. */
HGDIOBJ WINAPI timedSelectObject(HDC dc, HGDIOBJ object)
{
    LONGLONG start = ticksNow();
    HGDIOBJ previous = realSelectObject(dc, object);
    LONGLONG end = ticksNow();
    // GetObjectType runs after end was read, so it is missing from the ticks but is part of the
    // wrapper's whole cost, which calibration measures along this same path.
    noteCall(TIMED_SELECT_OBJECT, start, end, GetObjectType(object) == OBJ_FONT);
    return previous;
}

const char* __cdecl timedReadString(const char* path, const char* key, const char* defaultText)
{
    LONGLONG start = ticksNow();
    const char* text = realReadString(path, key, defaultText);
    noteCall(TIMED_READ_STRING, start, ticksNow());
    return text;
}

int __cdecl timedReadInt(const char* path, const char* key, int defaultValue)
{
    LONGLONG start = ticksNow();
    int value = realReadInt(path, key, defaultValue);
    noteCall(TIMED_READ_INT, start, ticksNow());
    return value;
}

bool __cdecl timedReadBool(const char* path, const char* key, bool defaultValue)
{
    LONGLONG start = ticksNow();
    bool value = realReadBool(path, key, defaultValue);
    noteCall(TIMED_READ_BOOL, start, ticksNow());
    return value;
}

COLORREF __cdecl timedReadColor(const char* path, const char* key, const char* defaultColorText)
{
    LONGLONG start = ticksNow();
    COLORREF color = realReadColor(path, key, defaultColorText);
    noteCall(TIMED_READ_COLOR, start, ticksNow());
    return color;
}

/* Functions of the same signatures that do nothing, for the calibration. */
void __cdecl idleMakeGradient(HDC, RECT, int, COLORREF, COLORREF, bool, int, int, int, COLORREF, int) {}
// The calibration calls drop these results; only the signatures matter, because the wrapper calls
// the idle function through the real function's pointer type.
int WINAPI idleDrawTextA(HDC, LPCSTR, int, LPRECT, UINT) { return 0; }
COLORREF WINAPI idleSetTextColor(HDC, COLORREF) { return 0; }
int WINAPI idleSetBkMode(HDC, int) { return 0; }
HFONT WINAPI idleCreateFontA(int, int, int, int, int, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, LPCSTR)
{
    return NULL;
}
HGDIOBJ WINAPI idleSelectObject(HDC, HGDIOBJ) { return NULL; }
const char* __cdecl idleReadString(const char*, const char*, const char* defaultText) { return defaultText; }
int __cdecl idleReadInt(const char*, const char*, int defaultValue) { return defaultValue; }
bool __cdecl idleReadBool(const char*, const char*, bool defaultValue) { return defaultValue; }
COLORREF __cdecl idleReadColor(const char*, const char*, const char*) { return 0; }

/* The arguments of a calibration call, which only the wrappers look at: a
 * font, so that SelectObject's wrapper takes the path that charges the part. */
struct CalibrationArguments {
    HGDIOBJ font;
    RECT rect;
};

/* The calls of the calibration go through a pointer read anew each time,
 * as the plugin calls through its import slot, so that the compiler can
 * neither inline the wrapper nor drop the call. */
void callMakeGradient(void* const volatile* slot, const CalibrationArguments& a)
{
    ((decltype(&MakeGradient))*slot)(NULL, a.rect, 8, 0, 0, false, 0, 1, 1, 0, 0);
}
void callDrawTextA(void* const volatile* slot, const CalibrationArguments& a)
{
    // DrawTextA takes a rectangle it may write to, while the arguments are const and shared by all
    // batches, hence the copy. Its cost falls on the wrapped and the bare batch alike and cancels
    // out.
    RECT rect = a.rect;
    ((decltype(&DrawTextA))*slot)(NULL, "", -1, &rect, 0);
}
void callSetTextColor(void* const volatile* slot, const CalibrationArguments& a)
{
    ((decltype(&SetTextColor))*slot)(NULL, 0);
}
void callSetBkMode(void* const volatile* slot, const CalibrationArguments& a)
{
    ((decltype(&SetBkMode))*slot)(NULL, TRANSPARENT);
}
void callCreateFontA(void* const volatile* slot, const CalibrationArguments& a)
{
    ((decltype(&CreateFontA))*slot)(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "");
}
void callSelectObject(void* const volatile* slot, const CalibrationArguments& a)
{
    ((decltype(&SelectObject))*slot)(NULL, a.font);
}
void callReadString(void* const volatile* slot, const CalibrationArguments& a)
{
    ((decltype(&ReadString))*slot)("", "window.title.focus:", "");
}
void callReadInt(void* const volatile* slot, const CalibrationArguments& a)
{
    ((decltype(&ReadInt))*slot)("", "borderWidth:", 1);
}
void callReadBool(void* const volatile* slot, const CalibrationArguments& a)
{
    ((decltype(&ReadBool))*slot)("", "vantiglaze.shaded:", false);
}
void callReadColor(void* const volatile* slot, const CalibrationArguments& a)
{
    ((decltype(&ReadColor))*slot)("", "borderColor:", "#000000");
}

// Keeps what differs between the imports as data, so that patching, calibrating and restoring are
// one loop each. The functions are held as void* and cast back to their type where they are
// called.
struct TimedImport {
    const char* module;
    const char* function;
    PaintPart part;
    void* wrapper;
    // A pointer to the typed variable above, so that the loops can store into variables of
    // different function types.
    void** real;  /* where the wrapper finds the function it times */
    void* idle;
    // Makes one call through the given slot, which holds either the wrapper or the idle function.
    void (*call)(void* const volatile* slot, const CalibrationArguments& arguments);
};

// Rows stand in the order of TimedId, because they are found by index and nothing checks the
// match.
const TimedImport timedImports[TIMED_COUNT] = {
    {"Blackbox.exe", "MakeGradient", PART_PAINTER, (void*)timedMakeGradient, (void**)&realMakeGradient,
     (void*)idleMakeGradient, callMakeGradient},
    {"user32.dll", "DrawTextA", PART_TEXT, (void*)timedDrawTextA, (void**)&realDrawTextA, (void*)idleDrawTextA,
     callDrawTextA},
    {"gdi32.dll", "SetTextColor", PART_TEXT, (void*)timedSetTextColor, (void**)&realSetTextColor,
     (void*)idleSetTextColor, callSetTextColor},
    {"gdi32.dll", "SetBkMode", PART_TEXT, (void*)timedSetBkMode, (void**)&realSetBkMode, (void*)idleSetBkMode,
     callSetBkMode},
    {"gdi32.dll", "CreateFontA", PART_TEXT, (void*)timedCreateFontA, (void**)&realCreateFontA,
     (void*)idleCreateFontA, callCreateFontA},
    {"gdi32.dll", "SelectObject", PART_TEXT, (void*)timedSelectObject, (void**)&realSelectObject,
     (void*)idleSelectObject, callSelectObject},
    {"Blackbox.exe", "ReadString", PART_CONFIG_READS, (void*)timedReadString, (void**)&realReadString,
     (void*)idleReadString, callReadString},
    {"Blackbox.exe", "ReadInt", PART_CONFIG_READS, (void*)timedReadInt, (void**)&realReadInt, (void*)idleReadInt,
     callReadInt},
    {"Blackbox.exe", "ReadBool", PART_CONFIG_READS, (void*)timedReadBool, (void**)&realReadBool,
     (void*)idleReadBool, callReadBool},
    {"Blackbox.exe", "ReadColor", PART_CONFIG_READS, (void*)timedReadColor, (void**)&realReadColor,
     (void*)idleReadColor, callReadColor},
};

/* A wrapper's own cost per call, in clock ticks. */
struct WrapperCost {
    double whole;  /* from the plugin's call to its return, beyond the real call */
    double inside; /* of it, inside the interval the wrapper measures */
};

HMODULE patchedModule;
// Whether the slot was found and replaced. Calibration and restoring skip the others, whose real
// pointer is NULL.
bool patched[TIMED_COUNT];
WrapperCost wrapperCosts[TIMED_COUNT];
// Counter ticks per second. ticksToMs divides by it, so startPaintParts has to set it before any
// time is converted.
LARGE_INTEGER frequency;

// An odd number of batches has a middle one, so a batch disturbed by a task switch hardly moves
// the median. Two hundred calls make a batch long enough for the clock to resolve.
enum { CALIBRATION_BATCHES = 9, CALIBRATION_CALLS = 200 };

/* Ticks of a batch of calls through the slot. */
LONGLONG timeBatch(const TimedImport& timed, void* const volatile* slot, const CalibrationArguments& arguments)
{
    // The loop and the indirect call are timed too; they are the same for wrapper and idle
    // function and vanish in the difference.
    LONGLONG start = ticksNow();
    for (int i = 0; i < CALIBRATION_CALLS; i++)
        timed.call(slot, arguments);
    return ticksNow() - start;
}

/* The wrapper around the idle function against the idle function called
 * directly, batch by batch; the medians per call. What the wrapper measures
 * inside holds the idle function's own call too, a few nanoseconds. */
WrapperCost measureWrapperCost(TimedId id, const CalibrationArguments& arguments)
{
    const TimedImport& timed = timedImports[id];
    void* const volatile wrapperSlot = timed.wrapper;
    void* const volatile idleSlot = timed.idle;
    // Kept because the wrapper finds its target through this variable: it must point at the idle
    // function during the batches and at the real one again before the plugin next calls.
    void* real = *timed.real;
    *timed.real = timed.idle;
    std::vector<double> whole, inside;
    for (int batch = 0; batch < CALIBRATION_BATCHES; batch++) {
        // Emptied for each batch, so that the ticks read after it belong to its 200 calls alone.
        clocks[id] = ImportClock{};
        double wrapped = (double)timeBatch(timed, &wrapperSlot, arguments);
        double measuredInside = (double)clocks[id].ticks;
        double bare = (double)timeBatch(timed, &idleSlot, arguments);
        // Both batches hold one idle call per turn, so the difference is the wrapper alone. With
        // 12000 ticks wrapped, 1000 bare and 8000 on the clock, whole is 55 and inside is 40 ticks
        // a call.
        whole.push_back((wrapped - bare) / CALIBRATION_CALLS);
        inside.push_back(measuredInside / CALIBRATION_CALLS);
    }
    *timed.real = real;
    clocks[id] = ImportClock{};
    WrapperCost cost = {median(whole), median(inside)};
    return cost;
}

void calibrateWrappers(void)
{
    // A stock font needs no deleting, and GetObjectType reports it as OBJ_FONT.
    CalibrationArguments arguments = {GetStockObject(DEFAULT_GUI_FONT), RECT{0, 0, 16, 16}};
    for (int id = 0; id < TIMED_COUNT; id++)
        if (patched[id])
            wrapperCosts[id] = measureWrapperCost((TimedId)id, arguments);
}

double ticksToMs(double ticks)
{
    return ticks * 1000.0 / (double)frequency.QuadPart;
}

} // namespace

// Call it while no plugin code runs, since a slot already leads to the wrapper before the real
// pointer is stored. A second start needs a stop first: the slot would otherwise hand back the
// wrapper as the real function, and it would call itself.
void startPaintParts(HMODULE plugin)
{
    QueryPerformanceFrequency(&frequency);
    patchedModule = plugin;
    for (int id = 0; id < TIMED_COUNT; id++) {
        const TimedImport& timed = timedImports[id];
        *timed.real = replaceImportOf(plugin, timed.module, timed.function, timed.wrapper);
        // NULL means the plugin has no such import; its clock then stays at zero and adds nothing
        // to its part.
        patched[id] = *timed.real != NULL;
    }
    // Needs the patched flags and real pointers set by the loop above.
    calibrateWrappers();
    clearPaintParts();
}

// Leaves the clocks and wrapper costs as they are, so times gathered before the stop can still be
// read after it.
void stopPaintParts(void)
{
    for (int id = 0; id < TIMED_COUNT; id++) {
        const TimedImport& timed = timedImports[id];
        if (patched[id])
            replaceImportOf(patchedModule, timed.module, timed.function, *timed.real);
        patched[id] = false;
    }
    patchedModule = NULL;
}

// One patched import is enough for the part to count as timed. After stopPaintParts the answer is
// false for every part.
bool paintPartTimed(PaintPart part)
{
    for (int id = 0; id < TIMED_COUNT; id++)
        if (patched[id] && timedImports[id].part == part)
            return true;
    return false;
}

// Leaves the calibration alone, so it is cheap enough to call before each round.
void clearPaintParts(void)
{
    for (ImportClock& clock : clocks)
        clock = ImportClock{};
}

// A caller that timed the whole work itself subtracts wrappersMs from its own figure, as the load
// benchmark does, since the parts are already corrected here.
PaintPartTimes paintPartTimes(void)
{
    PaintPartTimes times = {};
    for (int id = 0; id < TIMED_COUNT; id++) {
        const ImportClock& clock = clocks[id];
        const WrapperCost& cost = wrapperCosts[id];
        // Only charged calls put ticks on the clock, so only they are corrected. With 5000 ticks,
        // 10 charged calls and 20 ticks inside, 4800 remain, or 0.48 ms at ten million ticks a
        // second. Nothing is clamped, so for very short calls noise can push a figure slightly
        // below zero.
        times.ms[timedImports[id].part] += ticksToMs((double)clock.ticks - clock.chargedCalls * cost.inside);
        // Every call slowed the caller, charged or not, so this one multiplies by calls and by the
        // whole cost.
        times.wrappersMs += ticksToMs(clock.calls * cost.whole);
    }
    return times;
}
