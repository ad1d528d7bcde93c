/*
 * Defines the help page for closed-loop tuning as one static list of items. It holds explanatory
 * text, a table of Kc, Ti and Td formulas for each action, and the equations that predict Ku and
 * Pu. ZNclosedPage builds the list on its first call and returns the same page after that.
 */
#include "help/window/HelpContent.h"

namespace morvex {

namespace {

// The equations that predict Ku and Pu, under the tuning table, are a set of their own.
constexpr int PredictionEquations = 1;

} // namespace

const HelpPage& ZNclosedPage()
{
    static const HelpPage page{
        "MorvZNclosed",
        "Ziegler-Nichols (closed loop) Tuning Method",
        7320,
        8640,
        6360,
        false,
        {
            Label(360, 720, 5055, 1215,
                  "The closed loop method is designed to give quarter decay response following a load disturbance. It "
                  "should therefore be applied to the 'proportional on PV' type of controller. It involves tuning a "
                  "proportional only controller by trial and error until a sustained oscillation is obtained. The "
                  "controller gain at which this occurs is known as the 'ultimate gain' (Ku). Pu is the period of "
                  "oscillation."),
            Label(360, 2160, 5055, 855,
                  "Note however that a 'proportional on PV' controller with only proportional action, will not respond "
                  "to SP changes. The oscillation may be triggered either by making a process disturbance or by "
                  "temporarily using the 'proportional on error' controller."),
            Label(6480, 360, 855, 255, "Kc", Centred),
            Label(7320, 360, 855, 255, "Ti", Centred),
            Label(8160, 360, 855, 255, "Td", Centred),
            Label(5880, 1080, 495, 255, "PID"),
            Label(5880, 1920, 495, 255, "P + I"),
            Label(5880, 2760, 495, 255, "P only"),
            Line(6480, 240, 9000, 240, Thick),
            Line(5760, 720, 9000, 720, Thick),
            Line(5760, 3240, 9000, 3240, Thick),
            Line(5760, 720, 5760, 3240, Thick),
            Line(6480, 240, 6480, 3240, Thick),
            Line(9000, 240, 9000, 3240, Thick),
            Line(5760, 1560, 9000, 1560),
            Line(5760, 2400, 9000, 2400),
            Line(7320, 240, 7320, 3240),
            Line(8160, 240, 8160, 3240),
            FormulaPicture(6540, 960, 735, 375, "0.6 K_{u}"),
            FormulaPicture(7500, 840, 495, 615, "\\f{P_{u}}{2}"),
            FormulaPicture(8340, 840, 495, 615, "\\f{P_{u}}{8}"),
            FormulaPicture(6540, 1800, 735, 375, "0.45 K_{u}"),
            FormulaPicture(7500, 1680, 495, 615, "\\f{P_{u}}{1.2}"),
            FormulaPicture(6540, 2640, 735, 375, "0.5 K_{u}"),
            Label(240, 3480, 9015, 255,
                  "Ku and Pu can also be predicted from the equations below but the prediction may be inaccurate if "
                  "the process is not first order."),
            Label(1080, 3840, 2055, 255, "self-regulating process", Underlined),
            Label(5880, 3840, 1575, 255, "integrating process", Underlined | Centred),
            FormulaPicture(1080, 4200, 1815, 975, "K_{u} = \\f{−1}{K_{p} \\r{cos}\\p{\\f{2πθ}{P_{u}}}}", Plain,
                           PredictionEquations),
            FormulaPicture(3240, 4200, 1935, 735, "\\f{2πτ}{P_{u}} + \\r{tan}\\p{\\f{2πθ}{P_{u}}} = 0", Plain,
                           PredictionEquations),
            FormulaPicture(6000, 4200, 1215, 645, "K_{u} = \\f{π}{2θ K_{p}}", Plain, PredictionEquations),
            FormulaPicture(7560, 4440, 735, 345, "P_{u} = 4θ", Plain, PredictionEquations),
            Label(240, 5400, 9015, 375,
                  "For a self-regulating process, Ku may also be predicted by the formula developed by Lopez, Miller, "
                  "Smith and Murrill:"),
            FormulaPicture(2760, 5880, 3495, 735,
                           "K_{u} = \\f{2.133}{K_{p}} \\p{\\f{θ}{τ}}^{−0.877}   \\r{for} 0 < \\f{θ}{τ} ≤ 1", Plain,
                           PredictionEquations),
        },
    };
    return page;
}

} // namespace morvex
