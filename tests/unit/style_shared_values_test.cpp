/* A style in the newer key dialect that sets its shared values once under
 * resource wildcards ("*color1:", "window*alignment:"), loaded by the plugin
 * through the host's readers: the records get the shared values. */
#include <gtest/gtest.h>
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "host_config.h"
#include "style/element_style.h"
#include "style/style_globals.h"
#include "test_files.h"
#include "unit/style_values.h"

namespace {

// The reference is to the live record, so it shows what the latest load left there. The pointer is
// not checked for null: id must be an element that has a record.
const ElementStyle& record(ElementId id)
{
    return *elementStyle(id);
}

// Each test starts from a fresh load of the same style file and only reads the results, so the
// tests can run in any order.
class SharedValuesStyle : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cache goes before the load, so that nothing the host kept from an earlier test
        // answers for this file.
        hostForgetConfigCache();
        // A field the load leaves alone stays recognisable instead of passing as a plausible zero
        // or an earlier test's value: a 32-bit number reads -1330597712 and a colour "b0b0b0",
        // which no expectation below uses.
        memset(&styleGlobals, 0xb0, sizeof styleGlobals);
        memset(elementStyles, 0xb0, sizeof elementStyles);
        std::string path = fixtureStylePath("shared_values.style");
        // loadStyle takes no path, so the current one must be set first. A failure here returns
        // from SetUp, and googletest then skips the test body but still runs TearDown.
        ASSERT_TRUE(setCurrentStylePath(path.c_str())) << path;
        loadStyle();
    }
    void TearDown() override { hostForgetConfigCache(); }
};

TEST_F(SharedValuesStyle, StyleWideValuesComeFromTheSharedLines)
{
    EXPECT_STREQ("Meridian", styleGlobals.styleName);
    EXPECT_EQ(2, styleGlobals.defaultBorderWidth) << "*borderWidth:";
    // The name goes through the colour table: grey40 is 40% of 255, which is 102 or 0x66 in each
    // channel.
    EXPECT_EQ("666666", hex(styleGlobals.defaultBorderColor)) << "*borderColor: grey40";
    // The spelling is kept beside the parsed colour, so the name must survive as written.
    EXPECT_STREQ("grey40", styleGlobals.defaultBorderColorText);
    EXPECT_EQ("666666", hex(styleGlobals.frameFocusBorderColor)) << "window.frame.focus.borderColor: by *borderColor:";
    EXPECT_EQ(2, styleGlobals.frameBorderWidth);
    EXPECT_EQ(8, styleGlobals.handleHeight);
}

/* Each row: a colour of a record, what the file gives it, and through which line. */
TEST_F(SharedValuesStyle, RecordsGetTheSharedColours)
{
    struct Row {
        ElementId id;
        // A pointer to member lets one loop check different colour fields; it takes COLORREF
        // members only, so widths and flags have their own test.
        COLORREF ElementStyle::*field;
        // Red comes first here, while a COLORREF holds red in its lowest byte: 0x00e0d0c0 is
        // "c0d0e0".
        const char* expected;
        const char* why;
    } rows[] = {
        {WindowTitleFocus, &ElementStyle::color, "666663", "its own color1 over *backgroundColor:"},
        {WindowTitleFocus, &ElementStyle::colorTo, "c0d0e0", "*color2:"},
        {WindowTitleFocus, &ElementStyle::textColor, "202428", "*foregroundColor:"},
        {WindowTitleFocus, &ElementStyle::borderColor, "666666", "*borderColor:"},
        {WindowTitleUnfocus, &ElementStyle::color, "303438", "window*unfocus.color1: over *color1:"},
        {WindowTitleUnfocus, &ElementStyle::colorTo, "c0d0e0", "*color2:"},
        {WindowLabelFocus, &ElementStyle::textColor, "ffffff", "its own textColor"},
        {WindowLabelUnfocus, &ElementStyle::textColor, "a9a9a9", "its own textColor: darkgrey"},
        {WindowLabelUnfocus, &ElementStyle::color, "ddddd7",
         "parent-relative, solid once it is not: *backgroundColor: over window*unfocus.color1:"},
        {WindowButtonFocus, &ElementStyle::color, "ddddd7", "*backgroundColor:, a solid one's key over *color1:"},
        {WindowButtonFocus, &ElementStyle::colorTo, "c0d0e0", "*color2:, which a solid element reads too"},
        {WindowButtonFocus, &ElementStyle::picColor, "ffffff", "window.button*foregroundColor: over *foregroundColor:"},
        {WindowButtonUnfocus, &ElementStyle::picColor, "ffffff", "window.button*foregroundColor:"},
        {WindowButtonPressed, &ElementStyle::picColor, "ffffff", "window.button*foregroundColor:"},
        {WindowButtonPressed, &ElementStyle::colorTo, "c0d0e0", "*color2:"},
        {WindowHandleFocus, &ElementStyle::color, "ddddd7", "*backgroundColor:, a solid one's key over *color1:"},
        {WindowGripFocus, &ElementStyle::color, "777774", "its own backgroundColor over *color1:"},
        {WindowButtonPressed, &ElementStyle::color, "a0b0c0", "*color1:, a gradient's key over *backgroundColor:"},
        {WindowHandleUnfocus, &ElementStyle::borderColor, "666666", "*borderColor:"},
        {WindowGripUnfocus, &ElementStyle::textColor, "202428", "*foregroundColor:"},
    };
    // The count follows the table, so a new row needs no other change. EXPECT_EQ lets the
    // remaining rows run after a mismatch, and hex returns a std::string, so the texts are
    // compared by content, not by address.
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++)
        EXPECT_EQ(rows[i].expected, hex(record(rows[i].id).*rows[i].field))
            << "row " << i << " " << elementKeyPrefix(rows[i].id) << ": " << rows[i].why;
}

TEST_F(SharedValuesStyle, RecordsGetTheSharedWidthsAndAlignment)
{
    EXPECT_EQ(2, record(WindowTitleFocus).borderWidth) << "*borderWidth:";
    EXPECT_EQ(2, record(WindowHandleFocus).borderWidth) << "*borderWidth:";
    EXPECT_EQ(3, record(WindowTitleFocus).marginWidth) << "*marginWidth:";
    EXPECT_EQ(3, record(WindowButtonFocus).marginWidth) << "*marginWidth:";
    EXPECT_EQ(3, record(WindowHandleUnfocus).marginWidth) << "*marginWidth:";
    EXPECT_EQ(1, record(WindowLabelFocus).marginWidth) << "window.label.marginWidth: over *marginWidth:";
    EXPECT_EQ(JUSTIFY_RIGHT, record(WindowLabelFocus).justify) << "window*alignment:";
    EXPECT_EQ(TEXTURE_VERTICAL, record(WindowTitleFocus).texture);
    // The flag and the texture are separate fields: a parent-relative label still carries a
    // texture of its own, checked next.
    EXPECT_TRUE(record(WindowLabelFocus).parentRelative);
    EXPECT_EQ(TEXTURE_SOLID, record(WindowLabelFocus).texture);
    EXPECT_EQ(TEXTURE_CROSS_DIAGONAL, record(WindowButtonPressed).texture);
}

} // namespace
