/* Recording what the plugin's painters write: the executable's DrawTextA
 * import is replaced by a wrapper that notes each call with the state of the
 * device context at that moment, then draws as usual. */
#ifndef VANTIGLAZE_TESTS_TEXT_RECORDING_H
#define VANTIGLAZE_TESTS_TEXT_RECORDING_H

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

/* One DrawTextA call as the device context stood at that moment. */
struct DrawnText {
    std::string text;
    RECT rect;
    UINT format;
    COLORREF textColor;
    int backgroundMode;
    LOGFONTA font;
};

/* The calls recorded since the last recording began. */
extern std::vector<DrawnText> drawnTexts;

/* Records from construction to destruction; clears what an earlier
 * recording left. */
struct ScopedTextRecording {
    ScopedTextRecording();
    ~ScopedTextRecording();
    bool active() const; /* the import was found and replaced */
};

/* The font was made with this height, weight and face and every other
 * creation parameter at its plain default: width, escapement and orientation
 * 0, not italic, underlined or struck out, default character set,
 * precisions and quality, default pitch with any family. */
::testing::AssertionResult isPlainFont(const LOGFONTA& font, int height, int weight, const char* face);

#endif
