/* What a save changes in a style file: only what changed. Style files of
 * both dialects and of many hands (columns lined up, CR LF, comments behind
 * values, words in any order and case, defaults left out, values under a
 * stronger key or a shared wildcard line, complete and incomplete, a few
 * keys) are loaded and saved:
 *   - right after the load, a save writes nothing: every byte stays, and
 *     no default is added to a file that leaves it out;
 *   - a second save writes nothing at all;
 *   - a save after one edit changes one line, of that value's keys, or
 *     adds one;
 *   - a load after each save gives back every value. */
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "schema/record_reader.h"
#include "unit/saving_fixture.h"
#include "unit/style_lines.h"
#include "unit/style_values.h"

namespace {

struct SaveFile {
    const char* name;
    const char* file; /* under tests/fixtures/styles, or styles/ for a sample; NULL: text */
    bool sample;
    bool crlf;        /* its line ends made CR LF */
    const char* text; /* the file itself, when file is NULL */
};

/* The values of the first worked layout (margins 0, no borders, label
 * font height 12, handle height 5), and little else. */
const char workedExample[] =
    "style.name: Worked\n"
    "window.title.focus.marginWidth: 0\n"
    "window.label.focus.marginWidth: 0\n"
    "window.button.focus.marginWidth: 0\n"
    "window.font: Tahoma/12/\n"
    "window.handleHeight: 5\n";

const SaveFile saveFiles[] = {
    {"the classic sample: lined-up columns", "dusk_classic.style", true, false, NULL},
    {"the appearance sample", "dusk_appearance.style", true, false, NULL},
    {"hand-written, CR LF: comments, any order and spelling, defaults left out", "hand_written.style", false, true,
     NULL},
    {"a few sections in the newer dialect", "appearance.style", false, false, NULL},
    {"older stronger keys in the newer dialect, widths of 255", "stronger_keys.style", false, false, NULL},
    {"shared values under wildcard lines, which answer for every key", "shared_values.style", false, false, NULL},
    {"the values of the worked layout and little else", NULL, false, false, workedExample},
    {"one key", NULL, false, false, "menu.frame: Flat Solid\n"},
    {"nothing at all", NULL, false, false, ""},
};

/* One value changed, and the keys whose line its save may change: those of
 * its chains, after prefix ("" for whole keys). */
struct OneEdit {
    const char* name;
    ElementId element;
    void (*apply)(ElementStyle* record);
    const char* prefix;
    StyleValue values[2]; /* the values whose keys the edit may write: STYLE_VALUE_COUNT for none */
};

void otherColor(ElementStyle* r) { r->color ^= 0x00203040; }
void otherColorTo(ElementStyle* r) { r->colorTo ^= 0x00405060; }
void otherTextColor(ElementStyle* r) { r->textColor = r->picColor = r->textColor ^ 0x00050607; }
void otherBorderColor(ElementStyle* r) { r->borderColor ^= 0x00111111; }
void widerBorder(ElementStyle* r) { r->borderWidth += 1; }
void otherBackground(ElementStyle* r)
{
    if (isParentRelative(r))
        leaveParentRelative(r);
    else
        makeParentRelative(r);
}
void nextBevel(ElementStyle* r) { r->bevelStyle = (r->bevelStyle + 1) % 3; }
void widerMargin(ElementStyle* r) { r->marginWidth += 1; }
void tallerFont(ElementStyle* r) { r->fontHeight += 1; }
void otherWeight(ElementStyle* r) { r->fontWeight = r->fontWeight == FONT_WEIGHT_BOLD ? FONT_WEIGHT_NORMAL : FONT_WEIGHT_BOLD; }
void nextAlignment(ElementStyle* r) { r->justify = (r->justify + 1) % 3; }
void tallerHandle(ElementStyle*) { styleGlobals.handleHeight += 1; }

#define ONE(value) {value, STYLE_VALUE_COUNT}
const OneEdit oneEdits[] = {
    {"the focused title's first colour", WindowTitleFocus, otherColor, "window.title.focus", ONE(VALUE_COLOR)},
    {"the unfocused label's text colour", WindowLabelUnfocus, otherTextColor, "window.label.unfocus",
     ONE(VALUE_TEXT_COLOR)},
    {"the focused button's second colour, whatever its texture", WindowButtonFocus, otherColorTo,
     "window.button.focus", ONE(VALUE_COLOR_TO)},
    {"the unfocused label parent-relative, or not", WindowLabelUnfocus, otherBackground, "window.label.unfocus",
     ONE(VALUE_APPEARANCE)},
    {"the unfocused handle's border width, with the border on or off", WindowHandleUnfocus, widerBorder,
     "window.handle.unfocus", ONE(VALUE_BORDER_WIDTH)},
    {"the unfocused grip's border colour", WindowGripUnfocus, otherBorderColor, "window.grip.unfocus",
     ONE(VALUE_BORDER_COLOR)},
    {"the focused grip's text colour, which no grip shows", WindowGripFocus, otherTextColor, "window.grip.focus",
     ONE(VALUE_TEXT_COLOR)},
    {"the unfocused title's margin, which the layout takes from the focused one", WindowTitleUnfocus, widerMargin,
     "window.title.unfocus", ONE(VALUE_MARGIN_WIDTH)},
    {"the focused button's bevel", WindowButtonFocus, nextBevel, "window.button.focus", ONE(VALUE_APPEARANCE)},
    {"the title margin", WindowTitleFocus, widerMargin, "", ONE(VALUE_MARGIN_WIDTH)},
    {"the label font height", WindowLabelFocus, tallerFont, "", {VALUE_LABEL_FONT, VALUE_LABEL_FONT_HEIGHT}},
    {"the label font weight", WindowLabelFocus, otherWeight, "", {VALUE_LABEL_FONT, VALUE_LABEL_FONT_WEIGHT}},
    {"the label alignment", WindowLabelFocus, nextAlignment, "", ONE(VALUE_LABEL_ALIGNMENT)},
    {"the handle height", WindowHandleFocus, tallerHandle, "", ONE(VALUE_HANDLE_HEIGHT)},
};
#undef ONE

/* Every key a load reads the edited values through, of either dialect. */
std::set<std::string> keysOf(const OneEdit& edit)
{
    std::set<std::string> keys;
    for (StyleValue value : edit.values) {
        if (value == STYLE_VALUE_COUNT)
            continue;
        ValueKeys chain = keysOfElementValue(edit.element, edit.prefix, value, elementStyle(edit.element));
        for (size_t i = 0; i < chain.count; i++)
            keys.insert(keyOfLine(std::string(chain.prefix) + chain.keys[i], false));
    }
    return keys;
}

std::string withCrLf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

/* after is before with one line changed in place or one line appended,
 * and that line is of one of keys. */
::testing::AssertionResult oneLineOf(const std::string& before, const std::string& after,
                                     const std::set<std::string>& keys)
{
    std::vector<std::string> old = linesOf(before), now = linesOf(after);
    size_t changed = now.size();
    if (now.size() == old.size() + 1 && std::equal(old.begin(), old.end(), now.begin())) {
        changed = old.size();
    } else if (now.size() == old.size()) {
        for (size_t i = 0; i < old.size(); i++) {
            if (now[i] == old[i])
                continue;
            if (changed != now.size())
                return ::testing::AssertionFailure() << "lines " << changed + 1 << " and " << i + 1 << " changed";
            changed = i;
        }
    }
    if (changed == now.size())
        return ::testing::AssertionFailure() << old.size() << " lines became " << now.size();
    std::string key = keyOfLine(now[changed], false);
    if (!keys.count(key))
        return ::testing::AssertionFailure() << "changed \"" << now[changed] << "\", a line of no key of the edit";
    if (changed < old.size() && keyOfLine(old[changed], false) != key)
        return ::testing::AssertionFailure() << "\"" << old[changed] << "\" became \"" << now[changed] << "\"";
    return ::testing::AssertionSuccess();
}

class SaveChangesOnlyWhatChanged : public SavingTest {
protected:
    static std::string textOf(const SaveFile& file)
    {
        std::string text = file.text ? file.text : "";
        if (file.file) {
            std::string path = file.sample ? sampleStylePath(file.file) : fixtureStylePath(file.file);
            EXPECT_TRUE(readFileBytes(path, &text)) << path;
        }
        return file.crlf ? withCrLf(text) : text;
    }

    /* Saves into the loaded file, answering Yes, with the host's log of
     * writes cleared first; returns the file's bytes. */
    static std::string saveAndRead(const std::string& path)
    {
        hostLogClear();
        save(IDYES);
        return fileBytes(path);
    }
};

} // namespace

TEST_F(SaveChangesOnlyWhatChanged, ASaveAfterALoadChangesNoByte)
{
    for (size_t f = 0; f < dimof(saveFiles); f++) {
        const SaveFile& file = saveFiles[f];
        std::string original = textOf(file);
        std::string path = writeFile("loaded" + std::to_string(f) + ".style", original);
        load(path);
        StyleValues loaded = currentValues();
        FILETIME before = {};
        EXPECT_TRUE(lastWriteTime(path, &before));
        Sleep(20);

        std::string saved = saveAndRead(path);
        EXPECT_EQ(original, saved) << file.name;
        EXPECT_TRUE(writtenKeys(path).empty()) << file.name << ": a write of " << *writtenKeys(path).begin();
        FILETIME after = {};
        EXPECT_TRUE(lastWriteTime(path, &after));
        EXPECT_EQ(0, CompareFileTime(&before, &after)) << file.name << ": the file was written";
        EXPECT_TRUE(sameValues(loaded, currentValues())) << file.name << ": a save changes no record";

        load(path);
        EXPECT_TRUE(sameValues(loaded, currentValues())) << file.name << ": read back";
    }
}

TEST_F(SaveChangesOnlyWhatChanged, ASecondSaveWritesNothing)
{
    for (size_t f = 0; f < dimof(saveFiles); f++) {
        const SaveFile& file = saveFiles[f];
        std::string path = writeFile("twice" + std::to_string(f) + ".style", textOf(file));
        load(path);
        std::string first = saveAndRead(path);
        FILETIME before = {};
        EXPECT_TRUE(lastWriteTime(path, &before));
        Sleep(20);

        std::string second = saveAndRead(path);
        std::set<std::string> written = writtenKeys(path);
        EXPECT_TRUE(written.empty()) << file.name << ": wrote " << (written.empty() ? "" : *written.begin());
        EXPECT_EQ(first, second) << file.name;
        FILETIME after = {};
        EXPECT_TRUE(lastWriteTime(path, &after));
        EXPECT_EQ(0, CompareFileTime(&before, &after)) << file.name << ": the file was written";
    }
}

TEST_F(SaveChangesOnlyWhatChanged, ASaveAfterOneEditChangesThatValuesLineAlone)
{
    for (size_t f = 0; f < dimof(saveFiles); f++) {
        const SaveFile& file = saveFiles[f];
        std::string path = writeFile("edited" + std::to_string(f) + ".style", textOf(file));
        load(path);
        std::string whole = saveAndRead(path);

        for (const OneEdit& edit : oneEdits) {
            ASSERT_TRUE(writeFileBytes(path, whole));
            load(path);
            edit.apply(elementStyle(edit.element));
            updateShadowColors();
            StyleValues edited = currentValues();

            std::string saved = saveAndRead(path);
            EXPECT_TRUE(oneLineOf(whole, saved, keysOf(edit))) << file.name << ", " << edit.name;
            load(path);
            EXPECT_TRUE(sameValues(edited, currentValues())) << file.name << ", " << edit.name << ": read back";
        }
    }
}
