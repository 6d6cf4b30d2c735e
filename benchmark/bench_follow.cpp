/* What following the style file costs while nothing changes, which is
 * nearly always: a tick of the plugin's follow timer, as the system
 * delivers it to the window, against the one attribute query of the file
 * that the tick cannot do without. */
#include <windows.h>

#include "bench_sections.h"
#include "bench_timing.h"
#include "shell/plugin_shell.h"

/* A call takes some microseconds: each round times a batch of them. */
enum { TICKS_A_ROUND = 100 };

void measureFollowTick(BenchRun* run)
{
    if (!startPlugin(&run->session, run->sampleStyle, true))
        return;
    HWND window = run->session.window;
    const char* path = run->sampleStyle.c_str();
    TimedPair pair = timePair(
        run->options.rounds,
        [&] {
            for (int i = 0; i < TICKS_A_ROUND; i++)
                SendMessageA(window, WM_TIMER, FOLLOW_TIMER_ID, 0);
        },
        [&] {
            WIN32_FILE_ATTRIBUTE_DATA attributes;
            for (int i = 0; i < TICKS_A_ROUND; i++)
                GetFileAttributesExA(path, GetFileExInfoStandard, &attributes);
        });
    run->rows.push_back(measuredRow("follow, a tick of the file unchanged (x100)", UNIT_MS, pair.task, pair.floor,
                                    TARGET_RATIO_AT_MOST, 1.5));
    stopPlugin(&run->session);
}
