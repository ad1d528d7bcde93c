/*
 * Builds the IMC help page: two text labels, then a table picture of tuning formulas laid out in
 * twips from the constants below. The table has a row-name column and six formula columns under
 * two group headings: Kc, Ti and Td for self-regulating processes, then the same for integrating
 * ones. Its rows are ideal PID, interactive PID and PI. Items() assembles the labels, lines and
 * formula pictures, and IMCPage keeps the page in a function-local static.
 */
#include "help/window/HelpContent.h"

namespace morvex {

namespace {

// The table picture at 360, 1800: a column of row names, then Kc, Ti and Td for each process type.
constexpr int Left = 360;
// Equal to the last column edge, so Right and ColumnEdges[7] close the table at the same x.
constexpr int Right = 8895;
constexpr int Top = 1800;
constexpr int Bottom = 6120;
// Eight edges bound seven columns: the row names from 360 to 1575, then six formula columns.
constexpr int ColumnEdges[] = {360, 1575, 3175, 4175, 5235, 6835, 7835, 8895};
constexpr int GroupBottom = 2160;
constexpr int HeadingBottom = 2520;
// Three rows of RowHeight lie below the headings: 2520 + 3 × 1200 = 6120, which is Bottom.
constexpr int RowTops[] = {2520, 3720, 4920};
constexpr int RowHeight = 1200;

// Row by row, the self-regulating then the integrating Kc, Ti and Td; an empty cell has none.
constexpr const char* Cells[3][6] = {
    {"\\f{1}{K_{p}} \\f{τ + \\f{θ}{2}}{λ + θ}", "τ + \\f{θ}{2}", "\\f{τθ}{2τ + θ}",
     "\\f{1}{K_{p}} \\f{2λ + θ}{\\p{λ + \\f{θ}{2}}^{2}}", "2λ + θ", "\\f{λθ + \\f{θ^{2}}{4}}{2λ + θ}"},
    {"\\f{1}{K_{p}} \\f{τ}{λ + θ}", "τ", "\\f{θ}{2}", "\\f{1}{K_{p}} \\f{2λ + \\f{θ}{2}}{\\p{λ + \\f{θ}{2}}^{2}}",
     "2λ + \\f{θ}{2}", "\\f{θ}{2}"},
    {"\\f{1}{K_{p}} \\f{τ}{λ + θ}", "τ", nullptr, "\\f{1}{K_{p}} \\f{2λ + θ}{\\p{λ + θ}^{2}}", "2λ + θ", nullptr},
};
// The rows of Cells follow the order of these names.
constexpr const char* RowNames[] = {"PID ideal", "PID interactive", "PI"};
constexpr const char* ColumnNames[] = {"K_{c}", "T_{i}", "T_{d}"};

std::vector<HelpItem> Items()
{
    // Thick lines frame the table and the heading band and split the row names from the two
    // groups. The line at GroupBottom spans only the formula columns.
    std::vector<HelpItem> items{
        Label(240, 240, 9135, 855,
              "'Direct synthesis' is a technique which derives tuning constants to give a desired form of response to "
              "(in this case) a set-point change. The form is defined as a first order approach to the final value, "
              "with a user-defined time constant ( lambda ).  A low value, e.g. 2 x deadtime,will give aggressive, "
              "less robust control. A high value, e.g. 2(deadtime + lag), will be more robust. The software selects a "
              "value for lambda which will give approximately a 15% MV overshoot, but the user can overwrite this, if "
              "required."),
        Label(240, 1200, 9135, 495,
              "The resulting tuning can be known as 'IMC' (internal model control) or 'lambda' tuning. The tuning "
              "equations, depending on the developer, vary slightly but those used here are shown below."),
        Label(Left, Top, ColumnEdges[1] - Left, HeadingBottom - Top, "algorithm", Serif | Centred),
        Label(ColumnEdges[1], Top, ColumnEdges[4] - ColumnEdges[1], GroupBottom - Top, "self-regulating", Serif | Centred),
        Label(ColumnEdges[4], Top, Right - ColumnEdges[4], GroupBottom - Top, "integrating", Serif | Centred),
        Line(Left, Top, Right, Top, Thick),
        Line(ColumnEdges[1], GroupBottom, Right, GroupBottom),
        Line(Left, HeadingBottom, Right, HeadingBottom, Thick),
        Line(Left, Bottom, Right, Bottom, Thick),
        Line(Left, Top, Left, Bottom, Thick),
        Line(ColumnEdges[1], Top, ColumnEdges[1], Bottom, Thick),
        Line(ColumnEdges[4], Top, ColumnEdges[4], Bottom, Thick),
        Line(Right, Top, Right, Bottom, Thick),
    };
    // The thin lines between Kc, Ti and Td within each group start at GroupBottom, so the group
    // headings stay undivided.
    for (int edge : {ColumnEdges[2], ColumnEdges[3], ColumnEdges[5], ColumnEdges[6]})
        items.push_back(Line(edge, GroupBottom, edge, Bottom));
    // Starts at row 1 because RowTops[0] is HeadingBottom, which is already drawn thick.
    for (int row = 1; row < 3; ++row)
        items.push_back(Line(Left, RowTops[row], Right, RowTops[row]));
    // The headings repeat Kc, Ti, Td over both groups through column % 3. Every picture keeps
    // table 0, so headings and cells share one scale.
    for (int column = 0; column < 6; ++column)
        items.push_back(FormulaPicture(ColumnEdges[column + 1], GroupBottom,
                                       ColumnEdges[column + 2] - ColumnEdges[column + 1], HeadingBottom - GroupBottom,
                                       ColumnNames[column % 3]));
    for (int row = 0; row < 3; ++row) {
        // Each row name is 540 twips tall and centred on its row: row 0 runs from 2520 + 600 − 270
        // = 2850 to 3390, around the row's middle at 3120.
        items.push_back(Label(Left, RowTops[row] + RowHeight / 2 - 270, ColumnEdges[1] - Left, 540, RowNames[row],
                              Serif | Centred));
        // A null cell, the PI Td in both groups, gets no picture; every other cell is inset 30
        // twips on each side.
        for (int column = 0; column < 6; ++column)
            if (Cells[row][column])
                items.push_back(FormulaPicture(ColumnEdges[column + 1] + 30, RowTops[row] + 30,
                                               ColumnEdges[column + 2] - ColumnEdges[column + 1] - 60, RowHeight - 60,
                                               Cells[row][column]));
    }
    return items;
}

} // namespace

const HelpPage& IMCPage()
{
    // Built on the first call: the name, the caption, an outer height of 7320, Close at 8640,
    // 6360, and no title-bar close button.
    static const HelpPage page{"MorvIMC", "IMC Tuning Method", 7320, 8640, 6360, false, Items()};
    return page;
}

} // namespace morvex
