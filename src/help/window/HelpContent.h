#pragma once
// What a help window shows, as data: labels, lines and formula pictures placed in twips in the
// window's client area. One window class builds any page from it.
#include <vector>

namespace morvex {

class HelpWindow;

enum class HelpItemKind { Label, Line, Formula, Button };

enum HelpStyle : unsigned {
    Plain = 0,
    Centred = 1U << 0,
    RightAligned = 1U << 1,
    Underlined = 1U << 2,
    Blue = 1U << 3,
    Red = 1U << 4,
    Green = 1U << 5,
    Bold = 1U << 6,
    SerifItalic = 1U << 7, // the table headings "A" and "B"
    Thick = 1U << 8,       // lines: 2 pixels wide
    Bordered = 1U << 9,    // formulas: a thin border
    WhiteBack = 1U << 10,  // formulas: the whole box white
    WhiteImage = 1U << 11, // formulas: white only under the formula, the box grey around it
    Hidden = 1U << 12,
    Serif = 1U << 13,      // an upright serif, where a table picture names its rows
};

struct HelpItem {
    HelpItemKind kind;
    int x;
    int y;
    int width; // a line: the x of its end
    int height; // a line: the y of its end
    const char* text; // a formula: its markup (see Formula.h); a line: nothing
    unsigned style = Plain;
    const char* name = nullptr; // objectName, where the rest of the system names the control
    int table = 0; // formulas: those of one table share one size
};

constexpr HelpItem Label(int x, int y, int width, int height, const char* text, unsigned style = Plain)
{
    return {HelpItemKind::Label, x, y, width, height, text, style};
}

constexpr HelpItem Line(int x1, int y1, int x2, int y2, unsigned style = Plain)
{
    return {HelpItemKind::Line, x1, y1, x2, y2, nullptr, style};
}

constexpr HelpItem FormulaPicture(int x, int y, int width, int height, const char* markup, unsigned style = Plain,
                                  int table = 0)
{
    return {HelpItemKind::Formula, x, y, width, height, markup, style, nullptr, table};
}

constexpr HelpItem Button(int x, int y, int width, int height, const char* caption, const char* name, unsigned style)
{
    return {HelpItemKind::Button, x, y, width, height, caption, style, name};
}

struct HelpPage {
    const char* name;    // the window's name, e.g. "MorvProcess"
    const char* caption;
    int outerHeight;     // twips; every help window is 9720 wide
    int closeLeft;
    int closeTop;
    bool controlBox;     // a title-bar close button
    std::vector<HelpItem> items;
    void (*addContent)(HelpWindow&) = nullptr; // what is not static: note buttons, the demonstration
};

// The pages of the ten help windows.
const HelpPage& ProcessPage();
const HelpPage& AlgorithmPage();
const HelpPage& SystemPage();
const HelpPage& CriteriaPage();
const HelpPage& VossmerePage();
const HelpPage& IMCPage();
const HelpPage& SMPage();
const HelpPage& CCPage();
const HelpPage& ZNopenPage();
const HelpPage& ZNclosedPage();

} // namespace morvex
