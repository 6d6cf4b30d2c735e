/* Laying out and painting the toolbar. The parts stand in a row inside the
 * bar's border and margin, a margin apart; the labels are as high as the
 * tallest of their fonts with the margin around it, the buttons square. */
#include "host_toolbar.h"

#include <stdio.h>

#include "host_shell_paint.h"

enum {
    MINIMUM_WINDOW_LABEL = 40,
    MAXIMUM_WIDTH = 4000 /* a wider request is cut: no bar is wider than a screen of screens */
};

static const char WORKSPACE_NAME[] = "Workspace 1"; /* the shell's name for an unnamed first workspace */

/* What each part is drawn in, and the text it shows. */
static const StyleSection partSections[TOOLBAR_PART_COUNT] = {
    SECTION_TOOLBAR_BUTTON, SECTION_TOOLBAR_LABEL, SECTION_TOOLBAR_BUTTON, SECTION_TOOLBAR_WINDOW_LABEL,
    SECTION_TOOLBAR_CLOCK,
};

static int larger(int one, int other)
{
    return one > other ? one : other;
}

static int paddingOf(const ShellLook& look)
{
    return larger(1, look.marginWidth);
}

static bool isButton(int part)
{
    return part == TOOLBAR_PREVIOUS || part == TOOLBAR_NEXT;
}

static const std::string* textOf(const ToolbarTexts& texts, int part)
{
    if (part == TOOLBAR_WORKSPACE)
        return &texts.workspace;
    if (part == TOOLBAR_WINDOW)
        return &texts.window;
    if (part == TOOLBAR_CLOCK)
        return &texts.clock;
    return NULL;
}

ToolbarTexts hostToolbarTexts(HWND window)
{
    ToolbarTexts texts;
    texts.workspace = WORKSPACE_NAME;
    char title[256] = "";
    if (window != NULL && GetWindowTextA(window, title, sizeof title) == 0)
        GetClassNameA(window, title, sizeof title);
    texts.window = title;
    SYSTEMTIME now;
    GetLocalTime(&now);
    char clock[16];
    snprintf(clock, sizeof clock, "%02d:%02d", now.wHour, now.wMinute);
    texts.clock = clock;
    return texts;
}

ToolbarTexts hostPictureToolbarTexts(HWND window)
{
    ToolbarTexts texts = hostToolbarTexts(window);
    texts.clock = PICTURE_CLOCK;
    return texts;
}

ToolbarView hostLayoutToolbar(int width, const ShellStyle& style, const ToolbarTexts& texts)
{
    const ShellLook& bar = style.looks[SECTION_TOOLBAR];
    HDC dc = CreateCompatibleDC(NULL);
    int textHeight = 0, labelBorder = 0, widths[TOOLBAR_PART_COUNT] = {};
    for (int part = 0; part < TOOLBAR_PART_COUNT; part++) {
        const ShellLook& look = style.looks[partSections[part]];
        labelBorder = larger(labelBorder, look.borderWidth);
        const std::string* text = textOf(texts, part);
        if (text == NULL)
            continue;
        textHeight = larger(textHeight, hostShellLineHeight(dc, look.font));
        widths[part] = hostShellTextWidth(dc, look.font, text->c_str()) + 4 * paddingOf(look) + 2 * look.borderWidth;
    }
    DeleteDC(dc);
    int border = bar.borderWidth, margin = bar.marginWidth;
    int labelHeight = textHeight + 2 * paddingOf(bar) + 2 * labelBorder;
    widths[TOOLBAR_PREVIOUS] = widths[TOOLBAR_NEXT] = labelHeight;
    widths[TOOLBAR_WINDOW] = 0;
    int fixed = 2 * border + (TOOLBAR_PART_COUNT + 1) * margin;
    for (int part = 0; part < TOOLBAR_PART_COUNT; part++)
        fixed += widths[part];
    width = width > MAXIMUM_WIDTH ? MAXIMUM_WIDTH : width;
    widths[TOOLBAR_WINDOW] = larger(MINIMUM_WINDOW_LABEL, width - fixed);

    ToolbarView view = {};
    view.height = labelHeight + 2 * margin + 2 * border;
    int x = border + margin, top = border + margin;
    for (int part = 0; part < TOOLBAR_PART_COUNT; part++) {
        view.parts[part] = RECT{x, top, x + widths[part], top + labelHeight};
        x += widths[part] + margin;
    }
    view.width = x + border;
    return view;
}

int hostToolbarPartAt(const ToolbarView& view, POINT point)
{
    for (int part = 0; part < TOOLBAR_PART_COUNT; part++)
        if (PtInRect(&view.parts[part], point))
            return part;
    return -1;
}

static void paintPart(HDC dc, RECT rect, int part, const ShellStyle& style, const ToolbarTexts& texts, bool pressed)
{
    StyleSection section = pressed ? SECTION_TOOLBAR_BUTTON_PRESSED : partSections[part];
    const ShellLook& look = style.looks[section];
    hostPaintSection(dc, rect, section, look);
    if (isButton(part)) {
        hostDrawGlyph(dc, rect, part == TOOLBAR_PREVIOUS ? GLYPH_TRIANGLE_LEFT : GLYPH_TRIANGLE_RIGHT, look.picColor);
        return;
    }
    int inset = look.borderWidth + 2 * paddingOf(look);
    RECT text = {rect.left + inset, rect.top + look.borderWidth, rect.right - inset, rect.bottom - look.borderWidth};
    ShellFontInUse font(dc, look.font);
    hostDrawShellText(dc, textOf(texts, part)->c_str(), text, look.justify, look.textColor);
}

void hostPaintToolbar(HDC dc, POINT origin, const ToolbarView& view, const ShellStyle& style,
                      const ToolbarTexts& texts, int pressed)
{
    RECT bar = {origin.x, origin.y, origin.x + view.width, origin.y + view.height};
    hostPaintSection(dc, bar, SECTION_TOOLBAR, style.looks[SECTION_TOOLBAR]);
    for (int part = 0; part < TOOLBAR_PART_COUNT; part++) {
        RECT rect = view.parts[part];
        OffsetRect(&rect, origin.x, origin.y);
        paintPart(dc, rect, part, style, texts, part == pressed && isButton(part));
    }
}
