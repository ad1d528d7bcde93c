/*
 * Defines the Process help page: text on self-regulating and integrating processes, each with its
 * transfer function as a formula picture, and a hidden Last button.
 */
#include "help/window/HelpContent.h"

namespace morvex {

// The page is a function-local static, built on the first call and returned by reference after
// that, so a HelpWindow's reference to it stays valid.
const HelpPage& ProcessPage()
{
    // Each of the two labels with three-blank gaps is followed by its Greek letters in gap order,
    // θ then τ for the first. HelpWindow moves those letters into the gaps, so their x here is
    // only a starting place. Both formulas keep table 0 and so share one scale.
    static const HelpPage page{
        "MorvProcess",
        "Process",
        7320,
        8640,
        6360,
        false,
        {
            Label(360, 360, 8895, 255,
                  "The model identification and tuning packages support both self-regulating and non-self-regulating "
                  "(or 'integrating') processes."),
            Label(360, 960, 8895, 255, "Self-regulating", Blue | Underlined),
            Label(360, 1200, 8895, 495,
                  "Making an open loop step change to the MV in a self-regulating process will cause the PV to "
                  "approach new steady state value. Typical examples include flow, temperature and most composition "
                  "controllers."),
            Label(360, 1680, 8895, 255,
                  "The dynamic behaviour is defined by process gain (Kp), deadtime (   ) and lag (   ):"),
            Label(5040, 1680, 135, 255, "θ"),
            Label(5880, 1680, 135, 255, "τ"),
            FormulaPicture(3840, 2040, 2055, 735, "ΔPV = \\f{K_{p} e^{−θs}}{1 + τs} ΔMV"),
            Label(360, 3000, 8775, 615,
                  "The Vossmere method, unlike the published methods also included in this package, will support "
                  "integrating (I only) control, but not proportional (P only) control. MV and PV overshoot limits "
                  "can be applied to SP changes. Only an MV overshoot limit can be applied to load changes."),
            Label(360, 4080, 8895, 255, "Integrating", Blue | Underlined),
            Label(360, 4320, 8895, 495,
                  "Making an open loop step change to the MV in an integrating process will cause the PV to ramp. "
                  "Typical examples include level and many pressure controlllers."),
            Label(360, 4800, 8895, 255, "The dynamic behaviour is defined by process gain (Kp) and deadtime (   ):"),
            Label(5280, 4800, 255, 255, "θ"),
            FormulaPicture(3840, 5280, 2175, 735, "ΔPV = \\f{K_{p} e^{−θs}}{s} ΔMV"),
            // Nothing in the system shows "Last"; it is kept hidden and does nothing.
            Button(7680, 6360, 855, 375, "Last", "cmdLast", Hidden),
        },
    };
    return page;
}

} // namespace morvex
