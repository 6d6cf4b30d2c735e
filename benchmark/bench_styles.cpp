#include "bench_styles.h"

#include <windows.h>
#include <stdio.h>


#include "test_files.h"
#include "util/bounded_text.h"

static const char* const windowPrefixes[] = {
    "window.title.focus",  "window.label.focus",   "window.handle.focus", "window.grip.focus",
    "window.button.focus", "window.button.pressed", "window.title.unfocus", "window.label.unfocus",
    "window.handle.unfocus", "window.grip.unfocus", "window.button.unfocus",
};

/* A colour text that differs from line to line but is the same every run. */
static std::string colorText(unsigned seed)
{
    // Unsigned multiplication wraps at 32 bits and the shift keeps the upper 24, so neighbouring
    // seeds give distant colours: seed 1 gives #9e3779 and seed 2 gives #3c6ef3.
    unsigned value = (seed * 2654435761u) >> 8;
    char text[16];
    snprintf(text, sizeof text, "#%06x", value & 0xffffff);
    return text;
}

/* A style's text as it grows, line by line, each ended by CR LF. */
struct StyleText {
    std::string text;
    size_t lines;
};

static void addRawLine(StyleText* style, const std::string& line)
{
    style->text += line;
    style->text += "\r\n";
    style->lines++;
}

static void addLine(StyleText* style, const std::string& key, const std::string& value)
{
    std::string line = key;
    line.resize(line.size() < 40 ? 40 : line.size() + 1, ' ');
    addRawLine(style, line + value);
}

/* How large a generated style grows: whichever limit comes first. */
struct StyleBudget {
    size_t lines;
    size_t bytes;
};

/* Whether a line of length more still fits. */
static bool roomFor(const StyleText& style, const StyleBudget& budget, size_t more)
{
    return style.lines < budget.lines && style.text.size() + more + 2 <= budget.bytes;
}

std::string diagonalStyleText(void)
{
    StyleText style = {"", 0};
    addLine(&style, "style.name:", "Diagonal");
    addLine(&style, "style.author:", "Vantiglaze benchmark");
    unsigned seed = 1;
    for (const char* prefix : windowPrefixes) {
        std::string key = prefix;
        addLine(&style, key + ".appearance:", "Raised Gradient Diagonal Bevel1 Border");
        addLine(&style, key + ".color1:", colorText(seed++));
        addLine(&style, key + ".color2:", colorText(seed++));
        addLine(&style, key + ".foregroundColor:", colorText(seed++));
        addLine(&style, key + ".borderColor:", colorText(seed++));
        addLine(&style, key + ".borderWidth:", "1");
    }
    addLine(&style, "window.font:", "Tahoma/11/BoldShadow");
    addLine(&style, "window.alignment:", "Center");
    addLine(&style, "borderWidth:", "1");
    addLine(&style, "borderColor:", "#101218");
    addLine(&style, "bevelWidth:", "2");
    addLine(&style, "window.handleHeight:", "6");
    return style.text;
}

/* The wildcard lines a newer style opens with: defaults for every element
 * of a kind, resolved by the reader like X resources. */
static void addWildcardLines(StyleText* style)
{
    static const char* const wildcards[][2] = {
        {"*appearance:", "Flat Solid"},
        {"*color1:", "#404858"},
        {"*color2:", "#202430"},
        {"*backgroundColor:", "#404858"},
        {"*foregroundColor:", "#e0e4ec"},
        {"*textColor:", "#e0e4ec"},
        {"*.borderWidth:", "1"},
        {"*.borderColor:", "#101218"},
        {"*.marginWidth:", "2"},
        {"*font:", "Tahoma/9"},
        {"*alignment:", "Left"},
        {"window*alignment:", "Center"},
        {"window*font:", "Tahoma/11/Bold"},
        {"window.*.appearance:", "Raised Gradient Vertical Bevel1"},
        {"window*focus.color1:", "#5d7096"},
        {"window*unfocus.color1:", "#6a7286"},
        {"window*button*picColor:", "#f4f6fa"},
        {"toolbar*appearance:", "Raised Gradient Vertical Bevel1"},
        {"toolbar*.borderWidth:", "0"},
        {"menu*appearance:", "Flat Gradient Horizontal"},
        {"menu*.marginWidth:", "3"},
        {"slit*appearance:", "ParentRelative"},
    };
    addRawLine(style, "! Defaults for every element of a kind");
    for (const auto& wildcard : wildcards)
        addLine(style, wildcard[0], wildcard[1]);
    addRawLine(style, "");
}

static void addWindowSection(StyleText* style)
{
    addRawLine(style, "! The window decoration");
    unsigned seed = 100;
    for (const char* prefix : windowPrefixes) {
        std::string key = prefix;
        addLine(style, key + ".appearance:", "Raised Gradient Diagonal Bevel1");
        addLine(style, key + ".color1:", colorText(seed++));
        addLine(style, key + ".color2:", colorText(seed++));
        addLine(style, key + ".foregroundColor:", colorText(seed++));
    }
    addLine(style, "window.label.focus.font:", "Tahoma/11/BoldShadow");
    addLine(style, "window.handleHeight:", "6");
    addLine(style, "window.frame.focus.borderColor:", "#e07a3c");
    addLine(style, "window.frame.borderWidth:", "1");
    addRawLine(style, "");
}

/* What a theme's author writes about a section, without comment marks: lines
 * without a colon, which every reader must pass over. */
static const char* const sectionNotes[] = {
    "These keys set the look of the plugin in the section below",
    "Each one may be left out, and the plugin then takes its own",
    "Written by hand and checked on a screen of 1600 by 1200 pixels",
};

/* Sections of other parts of the desktop and of plugins, none of which the
 * preview reads, while the budget lasts; with notes, every fourth section
 * is introduced by lines without a colon. */
static void addUnrelatedSections(StyleText* style, const StyleBudget& budget, bool withNotes)
{
    static const char* const owners[] = {"toolbar", "menu", "slit", "bbpager", "bbleanbar", "bbinterface",
                                         "bbkeys", "bbsysmon", "bbcalendar", "bbanalog", "bbcolor3dc"};
    static const char* const parts[] = {"frame", "title", "label", "button", "button.pressed", "clock",
                                        "item", "hilite", "active", "bullet"};
    static const char* const properties[] = {".appearance:", ".color1:", ".color2:", ".foregroundColor:",
                                             ".borderWidth:", ".marginWidth:"};
    const size_t pairs = dimof(owners) * dimof(parts); /* after these, the keys take a number */
    enum { LONGEST_LINE = 80, SECTION_ROOM = 1024 };
    unsigned seed = 1000;
    for (size_t section = 0; roomFor(*style, {budget.lines - 1, budget.bytes}, SECTION_ROOM); section++) {
        std::string owner = owners[section % dimof(owners)];
        std::string part = parts[(section / dimof(owners)) % dimof(parts)];
        std::string key = owner + "." + part + (section >= pairs ? "." + std::to_string(section / pairs) : "");
        if (withNotes && section % 4 == 0)
            for (const char* note : sectionNotes)
                addRawLine(style, note);
        addRawLine(style, "! " + key);
        for (const char* property : properties) {
            if (!roomFor(*style, budget, LONGEST_LINE))
                break;
            std::string name = property;
            std::string value = name == ".appearance:"    ? "Sunken Gradient Horizontal Bevel1"
                                : name == ".borderWidth:" ? "1"
                                : name == ".marginWidth:" ? "2"
                                                          : colorText(seed++);
            addLine(style, key + property, value);
        }
    }
}

/* The opening, the wildcards, unrelated sections to half the budget, the
 * window section, unrelated sections to the end. */
static StyleText composedStyle(const StyleBudget& budget, bool withNotes)
{
    StyleText style = {"", 0};
    style.text.reserve(budget.bytes < 128u << 20 ? budget.bytes : 0);
    addRawLine(&style, "! A large style: the window section among many others");
    addLine(&style, "style.name:", "Large");
    addLine(&style, "style.author:", "Vantiglaze benchmark");
    addRawLine(&style, "");
    addWildcardLines(&style);
    addUnrelatedSections(&style, {budget.lines / 2, budget.bytes / 2}, withNotes);
    addWindowSection(&style);
    addUnrelatedSections(&style, budget, withNotes);
    return style;
}

std::string largeStyleText(int lineCount)
{
    StyleText style = composedStyle({(size_t)lineCount, (size_t)-1}, false);
    while (style.lines < (size_t)lineCount) /* a last blank line where one section's comment had no room */
        addRawLine(&style, "");
    return style.text;
}

std::string styleTextOfSize(size_t bytes)
{
    StyleText style = composedStyle({(size_t)-1, bytes}, true);
    size_t room = bytes - style.text.size(); /* the sections left room for one more line */
    addRawLine(&style, "!" + std::string(room - 3, '-'));
    return style.text;
}

bool writeStyleFile(const std::string& path, const std::string& text)
{
    if (!writeFileBytes(path, text))
        return false;
    // The date is set after the text is written, since writing would move it to the present again.
    HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER ticks = {{now.dwLowDateTime, now.dwHighDateTime}};
    // FILETIME counts 100-nanosecond ticks, so an hour is 3600 times 10,000,000. Subtracting from
    // the joined 64-bit value carries any borrow into the high half.
    ticks.QuadPart -= 3600ULL * 10000000ULL;
    FILETIME hourAgo = {ticks.LowPart, ticks.HighPart};
    // The NULLs leave the creation and access times alone; only the last write time moves. A
    // failure here returns false even though the text is already on disk.
    bool dated = SetFileTime(file, NULL, NULL, &hourAgo) != 0;
    CloseHandle(file);
    return dated;
}
