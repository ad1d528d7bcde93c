#include "help/window/HelpContent.h"

namespace morvex {

namespace {

std::vector<HelpItem> Items()
{
    // The runs of spaces inside the parentheses of the intro text leave room for the θ and τ
    // labels placed over them. Rewording the text moves those gaps, and the two labels' x
    // positions would have to follow.
    std::vector<HelpItem> items{
        Label(480, 720, 8775, 495,
              "The Cohen-Coon tuning method, like Ziegler-Nichols, is designed to give a quarter decay ratio. Tuning "
              "constants Kc, Ti and Td are derived from the process gain (Kp), deadtime (    ) and lag (   ) as "
              "follows:"),
        Label(4200, 915, 255, 255, "θ"),
        Label(5055, 900, 255, 255, "τ"),
        Line(1560, 1440, 8040, 1440, Thick),
        Line(1560, 6120, 8040, 6120, Thick),
        Line(1560, 1440, 1560, 6120, Thick),
        Line(8040, 1440, 8040, 6120, Thick),
        Label(2280, 1560, 2175, 255, "Kc", Centred),
        Label(4440, 1560, 1815, 255, "Ti", Centred),
        Label(6240, 1560, 1815, 255, "Td", Centred),
        Label(1680, 2400, 495, 255, "P only"),
        Label(1680, 3840, 495, 255, "P + I"),
        Label(1680, 5280, 495, 255, "PID"),
        FormulaPicture(2400, 2160, 1935, 735, "\\f{1}{K_{p}} \\f{τ}{θ} \\b{1.03 + 0.35\\f{θ}{τ}}"),
        FormulaPicture(2400, 3600, 1935, 735, "\\f{1}{K_{p}} \\f{τ}{θ} \\b{0.9 + 0.083\\f{θ}{τ}}"),
        FormulaPicture(2400, 5040, 1935, 735, "\\f{1}{K_{p}} \\f{τ}{θ} \\b{1.35 + 0.25\\f{θ}{τ}}"),
        FormulaPicture(4560, 3360, 1575, 1215, "θ \\b{\\f{0.9 + 0.083\\f{θ}{τ}}{0.27 + 0.6\\f{θ}{τ}}}"),
        FormulaPicture(4560, 4800, 1575, 1215, "θ \\b{\\f{1.35 + 0.25\\f{θ}{τ}}{0.54 + 0.33\\f{θ}{τ}}}"),
        FormulaPicture(6360, 4800, 1575, 1215, "θ \\b{\\f{0.5}{1.35 + 0.25\\f{θ}{τ}}}"),
    };
    // The horizontal rules at 1800, 3240 and 4680 separate the header from the three 1440-high
    // rows, and the vertical rules at 2280, 4440 and 6240 separate the columns. All of them span
    // the thick border from 1560 to 8040 and from 1440 to 6120.
    for (int y : {1800, 3240, 4680})
        items.push_back(Line(1560, y, 8040, y));
    for (int x : {2280, 4440, 6240})
        items.push_back(Line(x, 1440, x, 6120));
    return items;
}

} // namespace

const HelpPage& CCPage()
{
    // Items() runs only while the static is first initialised, so the loops above add their lines
    // exactly once.
    static const HelpPage page{"MorvCC", "Cohen-Coon Tuning Method", 7320, 8640, 6360, false, Items()};
    return page;
}

} // namespace morvex
