/*
 * Builds the help page for a tuning method that is laid out as a table. There are six formula
 * columns: three for a SP change and three for a load change, each holding a formula with an A and
 * a B sub-column. Below them are nine coefficient rows, three actions under each of three
 * criteria. Items() gathers headings, formula pictures, coefficient cells and ruling lines into
 * one vector. SMPage() builds the page from that vector on its first call and returns the same
 * object after that.
 */
#include "help/window/HelpContent.h"

namespace morvex {

namespace {

// The columns are 1320 apart. Each column has its A cell at its left edge and its B cell
// PairOffset to the right, so every index here is the A position of one pair.
constexpr int ColumnLefts[] = {1560, 2880, 4200, 5520, 6840, 8160}; // SP Kc, Ti, Td, load Kc, Ti, Td
constexpr int PairOffset = 720;                                      // from the A to the B column
constexpr const char* Headings[] = {"Kc", "Ti", "Td"};
// Indexed by column in the same order as ColumnLefts, and Headings[column % 3] names each one. The
// A and B in each formula stand for the coefficient pair printed under it.
constexpr const char* Formulas[] = {
    "\\f{A}{K_{p}} \\p{\\f{θ}{τ}}^{B}", "\\f{τ}{A + B \\f{θ}{τ}}", "A τ \\p{\\f{θ}{τ}}^{B}",
    "\\f{A}{K_{p}} \\p{\\f{θ}{τ}}^{B}", "\\f{τ}{A \\p{\\f{θ}{τ}}^{B}}", "A τ \\p{\\f{θ}{τ}}^{B}",
};
// Row r starts at FirstRowTop + r * RowPitch. Row 8 therefore starts at 3120 + 8 * 360 = 6000,
// which ends at 6255, just past the bottom rule at 6240.
constexpr int FirstRowTop = 3120;
constexpr int RowPitch = 360;

// Per criterion (IAE, ISE, ITAE) and action (P only, P + I, PID): A and B of each column; an
// empty text has no label.
constexpr const char* Coefficients[9][12] = {
    {"", "", "", "", "", "", "0.902", "-0.985", "", "", "", ""},
    {"0.758", "-0.861", "1.020", "-0.323", "", "", "0.984", "-0.986", "0.608", "-0.707", "", ""},
    {"1.086", "-0.869", "0.740", "-0.130", "0.348", "0.914", "1.435", "-0.921", "0.878", "-0.749", "0.482", "1.137"},
    {"", "", "", "", "", "", "1.411", "-0.917", "", "", "", ""},
    {"", "", "", "", "", "", "1.305", "-0.959", "0.492", "-0.739", "", ""},
    {"", "", "", "", "", "", "1.495", "-0.945", "1.101", "-0.771", "0.560", "1.006"},
    {"", "", "", "", "", "", "0.490", "-1.084", "", "", "", ""},
    {"0.586", "-0.916", "1.030", "-0.165", "", "", "0.859", "-0.977", "0.674", "-0.680", "", ""},
    {"0.965", "-0.855", "0.796", "-0.147", "0.308", "0.929", "1.357", "-0.947", "0.842", "-0.738", "0.381", "0.995"},
};
// Row r of Coefficients belongs to Criteria[r / 3] and Actions[r % 3]. For example, row 4 is ISE
// with P + I.
constexpr const char* Criteria[] = {"IAE", "ISE", "ITAE"};
constexpr const char* Actions[] = {"P only", "P + I", "PID"};

std::vector<HelpItem> Items()
{
    // The θ and τ labels are positioned over the gap left in the introduction's "a    /    ratio"
    // text.
    std::vector<HelpItem> items{
        Label(120, 120, 1335, 2655,
              "The method developed by Smith, Murrill et al provides tuning constants which will minimise IAE, ISE or "
              "ITAE for either a SP or a load change. It was developed assuming a    /    ratio between 0 and 1."),
        Label(930, 2070, 255, 255, "θ"),
        Label(1110, 2055, 255, 255, "τ"),
        Label(1560, 660, 3975, 255, "SP change (Rovira, Murrill and Smith)", Centred),
        Label(5520, 660, 3975, 255, "load change (Lopez, Miller, Smith and Murrill)", Centred),
    };
    for (int column = 0; column < 6; ++column) {
        const int left = ColumnLefts[column];
        // The Kc, Ti, Td headings repeat across both groups of three columns.
        items.push_back(Label(left, 1020, 1335, 255, Headings[column % 3], Centred));
        items.push_back(FormulaPicture(left, 1380, 1320, 1095, Formulas[column]));
        items.push_back(Label(left, 2700, 615, 255, "A", SerifItalic | Centred));
        items.push_back(Label(left + PairOffset, 2700, 615, 255, "B", SerifItalic | Centred));
    }
    for (int row = 0; row < 9; ++row) {
        const int top = FirstRowTop + row * RowPitch;
        // Each criterion name is written once per group of three rows, on the middle row.
        if (row % 3 == 1)
            items.push_back(Label(120, top, 615, 255, Criteria[row / 3], Centred));
        items.push_back(Label(840, top, 615, 255, Actions[row % 3]));
        // Cell c goes to pair c / 2, shifted by PairOffset when c is odd. For example, cell 5 of
        // row 2 ("0.914") lands at 4200 + 720 = 4920. Empty texts are skipped, so that cell gets
        // no label.
        for (int cell = 0; cell < 12; ++cell)
            if (*Coefficients[row][cell])
                items.push_back(Label(ColumnLefts[cell / 2] + (cell % 2) * PairOffset, top, 615, 255,
                                      Coefficients[row][cell], Centred));
    }
    for (int y : {600, 960, 1320, 2640})
        items.push_back(Line(1560, y, 9480, y, Thick));
    // Thick rules close off each criterion group: 3000 + 3 * 360 = 4080, then 5160 and 6240.
    for (int y : {3000, 4080, 5160, 6240})
        items.push_back(Line(120, y, 9480, y, Thick));
    for (int x : {120, 720})
        items.push_back(Line(x, 3000, x, 6240, Thick));
    for (int x : {1560, 5520, 9480})
        items.push_back(Line(x, 600, x, 6240, Thick));
    // Thin rules separate the rows inside a group. These y values leave out 4080 and 5160, which
    // are already drawn thick.
    for (int y : {3360, 3720, 4440, 4800, 5520, 5880})
        items.push_back(Line(720, y, 9480, y));
    for (int x : {2880, 4200, 6840, 8160})
        items.push_back(Line(x, 960, x, 6240));
    // Each of these x values is a column's left edge plus PairOffset. The rules divide A from B,
    // running from the A/B caption rule at 2640 down to the bottom.
    for (int x : {2220, 3540, 4860, 6180, 7500, 8820})
        items.push_back(Line(x, 2640, x, 6240));
    return items;
}

} // namespace

const HelpPage& SMPage()
{
    // A function-local static, so Items() runs only on the first call.
    static const HelpPage page{"MorvSM", "Smith, Murrill et al Tuning Method", 7320, 8640, 6360, false, Items()};
    return page;
}

} // namespace morvex
