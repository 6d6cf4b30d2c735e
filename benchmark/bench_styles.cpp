/*
 * Builds two style texts as lists of lines and writes style files to disk. Both texts draw on
 * windowPrefixes and on colours computed from a running seed, so a given call yields the same text
 * on every run. The diagonal text holds window elements and a few global keys; the large one puts
 * the window section between two stretches of filler, whose length depends on the line count
 * reached so far. Each list is joined with CRLF only at the end, so one list entry must stay one
 * line.
 */
#include "bench_styles.h"

#include <windows.h>
#include <stdio.h>

#include <vector>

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

// Pads the key to 40 characters so that values line up; a key already that long gets one space,
// which keeps it apart from its value. "style.name:" has 11 characters and gets 29 spaces.
static void addLine(std::vector<std::string>* lines, const std::string& key, const std::string& value)
{
    std::string line = key;
    line.resize(line.size() < 40 ? 40 : line.size() + 1, ' ');
    lines->push_back(line + value);
}

static std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::string diagonalStyleText(void)
{
    std::vector<std::string> lines;
    addLine(&lines, "style.name:", "Diagonal");
    addLine(&lines, "style.author:", "Vantiglaze benchmark");
    // Four colours for each of the 11 prefixes use seeds 1 to 44, so inserting or reordering a
    // prefix changes the colours of those after it.
    unsigned seed = 1;
    for (const char* prefix : windowPrefixes) {
        std::string key = prefix;
        addLine(&lines, key + ".appearance:", "Raised Gradient Diagonal Bevel1 Border");
        addLine(&lines, key + ".color1:", colorText(seed++));
        addLine(&lines, key + ".color2:", colorText(seed++));
        addLine(&lines, key + ".foregroundColor:", colorText(seed++));
        addLine(&lines, key + ".borderColor:", colorText(seed++));
        addLine(&lines, key + ".borderWidth:", "1");
    }
    addLine(&lines, "window.font:", "Tahoma/11/BoldShadow");
    addLine(&lines, "window.alignment:", "Center");
    addLine(&lines, "borderWidth:", "1");
    addLine(&lines, "borderColor:", "#101218");
    addLine(&lines, "bevelWidth:", "2");
    addLine(&lines, "window.handleHeight:", "6");
    return joinLines(lines);
}

/* The wildcard lines a newer style opens with: defaults for every element
 * of a kind, resolved by the reader like X resources. */
static void addWildcardLines(std::vector<std::string>* lines)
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
    lines->push_back("! Defaults for every element of a kind");
    for (const auto& wildcard : wildcards)
        addLine(lines, wildcard[0], wildcard[1]);
    lines->push_back("");
}

// Adds 50 lines: a comment, four keys for each of the 11 prefixes, four single keys and a blank.
static void addWindowSection(std::vector<std::string>* lines)
{
    lines->push_back("! The window decoration");
    unsigned seed = 100;
    for (const char* prefix : windowPrefixes) {
        std::string key = prefix;
        addLine(lines, key + ".appearance:", "Raised Gradient Diagonal Bevel1");
        addLine(lines, key + ".color1:", colorText(seed++));
        addLine(lines, key + ".color2:", colorText(seed++));
        addLine(lines, key + ".foregroundColor:", colorText(seed++));
    }
    addLine(lines, "window.label.focus.font:", "Tahoma/11/BoldShadow");
    addLine(lines, "window.handleHeight:", "6");
    addLine(lines, "window.frame.focus.borderColor:", "#e07a3c");
    addLine(lines, "window.frame.borderWidth:", "1");
    lines->push_back("");
}

/* Sections of other parts of the desktop and of plugins, none of which the
 * preview reads, until the file has lineCount lines. */
static void addUnrelatedSections(std::vector<std::string>* lines, size_t lineCount)
{
    static const char* const owners[] = {"toolbar", "menu", "slit", "bbpager", "bbleanbar", "bbinterface",
                                         "bbkeys", "bbsysmon", "bbcalendar", "bbanalog", "bbcolor3dc"};
    static const char* const parts[] = {"frame", "title", "label", "button", "button.pressed", "clock",
                                        "item", "hilite", "active", "bullet"};
    static const char* const properties[] = {".appearance:", ".color1:", ".color2:", ".foregroundColor:",
                                             ".borderWidth:", ".marginWidth:"};
    const size_t pairs = dimof(owners) * dimof(parts); /* after these, the keys take a number */
    unsigned seed = 1000;
    // A full section takes seven lines, a heading and six keys. The loop wants room for a heading
    // and at least one key, so it can stop one line short of lineCount.
    for (size_t section = 0; lines->size() + 1 < lineCount; section++) {
        // Owners change fastest and parts once per 11 sections: section 0 is toolbar.frame, 11 is
        // toolbar.title, and 110, past the last pair, is toolbar.frame.1. The number keeps the
        // keys of one call distinct.
        std::string owner = owners[section % dimof(owners)];
        std::string part = parts[(section / dimof(owners)) % dimof(parts)];
        std::string key = owner + "." + part + (section >= pairs ? "." + std::to_string(section / pairs) : "");
        lines->push_back("! " + key);
        for (const char* property : properties) {
            if (lines->size() >= lineCount)
                break;
            std::string name = property;
            std::string value = name == ".appearance:"    ? "Sunken Gradient Horizontal Bevel1"
                                : name == ".borderWidth:" ? "1"
                                : name == ".marginWidth:" ? "2"
                                                          : colorText(seed++);
            addLine(lines, key + property, value);
        }
    }
}

std::string largeStyleText(int lineCount)
{
    std::vector<std::string> lines;
    lines.push_back("! A large style: the window section among many others");
    addLine(&lines, "style.name:", "Large");
    addLine(&lines, "style.author:", "Vantiglaze benchmark");
    lines.push_back("");
    addWildcardLines(&lines);
    // Each call starts again at section 0 and seed 1000, so the second stretch runs through the
    // same keys and values from the beginning. With lineCount 100, the 28 opening lines grow to
    // 49, the window section makes 99, the second call finds no room, and the resize adds the
    // blank line.
    addUnrelatedSections(&lines, (size_t)lineCount / 2);
    addWindowSection(&lines);
    addUnrelatedSections(&lines, (size_t)lineCount);
    lines.resize((size_t)lineCount); /* a last blank line where one section's comment had no room */
    return joinLines(lines);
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
