/*
 * Captures text drawn through the patched DrawTextA import so tests can check its content,
 * placement and font. Constructing a ScopedTextRecording empties the shared drawnTexts list and
 * redirects the import to a hook, which stores each call and then forwards it. Destruction
 * restores the import but leaves the list readable. The list and the saved pointer are global, so
 * recordings must not overlap.
 */
#include "unit/text_recording.h"

#include <string.h>

#include "import_patch.h"

std::vector<DrawnText> drawnTexts;

namespace {

// Null means no hook is installed; active() and the destructor depend on that.
decltype(&DrawTextA) realDrawTextA;

int WINAPI recordDrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format)
{
    DrawnText call;
    // A negative length means null-terminated text; otherwise "OK!" with length 2 is stored as
    // "OK".
    call.text = length < 0 ? std::string(text) : std::string(text, length);
    // Copied before forwarding because DrawTextA rewrites the rectangle under DT_CALCRECT.
    call.rect = *rect;
    call.format = format;
    call.textColor = GetTextColor(dc);
    call.backgroundMode = GetBkMode(dc);
    // Keeps the font all zeros if GetObjectA fails.
    memset(&call.font, 0, sizeof call.font);
    GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof call.font, &call.font);
    drawnTexts.push_back(call);
    return realDrawTextA(dc, text, length, rect, format);
}

} // namespace

ScopedTextRecording::ScopedTextRecording()
{
    drawnTexts.clear();
    realDrawTextA = (decltype(&DrawTextA))replaceImport("user32.dll", "DrawTextA", (void*)recordDrawTextA);
}

ScopedTextRecording::~ScopedTextRecording()
{
    if (realDrawTextA)
        replaceImport("user32.dll", "DrawTextA", (void*)realDrawTextA);
    realDrawTextA = NULL;
}

bool ScopedTextRecording::active() const
{
    return realDrawTextA != NULL;
}

::testing::AssertionResult isPlainFont(const LOGFONTA& font, int height, int weight, const char* face)
{
    struct Field {
        const char* name;
        // Widening to long makes the BYTE members of LOGFONTA print as numbers, not characters.
        long expected, actual;
    } fields[] = {
        {"height", height, font.lfHeight},
        {"width", 0, font.lfWidth},
        {"escapement", 0, font.lfEscapement},
        {"orientation", 0, font.lfOrientation},
        {"weight", weight, font.lfWeight},
        {"italic", 0, font.lfItalic},
        {"underline", 0, font.lfUnderline},
        {"strike-out", 0, font.lfStrikeOut},
        {"character set", DEFAULT_CHARSET, font.lfCharSet},
        {"output precision", OUT_DEFAULT_PRECIS, font.lfOutPrecision},
        {"clip precision", CLIP_DEFAULT_PRECIS, font.lfClipPrecision},
        {"quality", DEFAULT_QUALITY, font.lfQuality},
        {"pitch and family", DEFAULT_PITCH | FF_DONTCARE, font.lfPitchAndFamily},
    };
    // Only the first mismatch is reported, for example "font height is 12, not 16".
    for (size_t i = 0; i < sizeof fields / sizeof fields[0]; i++)
        if (fields[i].expected != fields[i].actual)
            return ::testing::AssertionFailure() << "font " << fields[i].name << " is " << fields[i].actual
                                                 << ", not " << fields[i].expected;
    if (strcmp(face, font.lfFaceName) != 0)
        return ::testing::AssertionFailure() << "font face is \"" << font.lfFaceName << "\", not \"" << face
                                             << "\"";
    return ::testing::AssertionSuccess();
}
