/*
 * Defines the tuning-criteria help page, built once as a static and returned by reference. It has
 * labels on which methods support which criteria, four captioned formulas for IAE, ISE, ITAE and
 * ITSE, and a right-hand column of notes on settling time, quarter decay and penalty scaling.
 * AddQuarterDecayPanel, from the quarter-decay panel header, is passed as the page's final
 * argument. Below the formulas, every note starts at x 4800, so the lower left of the page holds
 * no item of this list.
 */
#include "help/window/HelpContent.h"
#include "help/window/QuarterDecayPanel.h"

namespace morvex {

// Each caption is 1815 wide and each formula 1575 wide, offset 120 to the right, so both share one
// centre line: 1387.5 for the first pair and 2280 further for each next pair. The two longer
// captions start 120 higher and are 495 tall so their text can wrap to two lines above the
// formulas.
const HelpPage& CriteriaPage()
{
    static const HelpPage page{
        "MorvCriteria",
        "Tuning Criteria",
        7320,
        8640,
        6360,
        false,
        {
            Label(240, 120, 9015, 615,
                  "Many published methods do not support integrating processes. Only the Vossmere and IMC methods are "
                  "applicable. Tuning for level controllers may also be calculated theoretically. Integrating (I "
                  "only) control cannot be applied. An MV overshoot limit can only be applied to load changes. A PV "
                  "overshoot limit can only be applied to SP changes."),
            Label(240, 840, 9015, 855,
                  "Depending on the tuning method chosen, the user may select one of five tuning criteria. The first "
                  "four are each penalty functions. Tuning constants are derived to minimise the chosen function. IAE "
                  "and ISE tend to give tuning which is too tight, often giving a fast return to SP but generating "
                  "sustained minor oscillations. ITAE and ITSE overcome this problem and generally will give good "
                  "results."),
            Label(480, 1800, 1815, 255, "integral of absolute error", Underlined | Centred),
            Label(2760, 1800, 1815, 255, "integral of square of error", Underlined | Centred),
            Label(5040, 1680, 1815, 495, "integral over time of absolute error", Underlined | Centred),
            Label(7320, 1680, 1815, 495, "integral over time of square of error", Underlined | Centred),
            FormulaPicture(600, 2160, 1575, 735, "IAE = \\i{0}{∞} \\a{E} dt"),
            FormulaPicture(2880, 2160, 1575, 735, "ISE = \\i{0}{∞} E^{2} dt"),
            FormulaPicture(5160, 2160, 1575, 735, "ITAE = \\i{0}{∞} \\a{E} t dt"),
            FormulaPicture(7440, 2160, 1575, 735, "ITSE = \\i{0}{∞} E^{2} t dt"),
            Label(4800, 3000, 4455, 615,
                  "By default settling time is defined as the time taken for the change in PV to reach (and stay "
                  "within) 98% of the SP change. The user can adjust this in the range 90% to 99%"),
            Label(4800, 3720, 4455, 1455,
                  "Quarter decay is used by the Ziegler-Nichols and Cohen-Coon methods. However the resulting "
                  "responses may not exactly show quarter decay. Both techniques were originally developed for analog "
                  "controllers. The algorithms used by more modern controllers can differ significantly. Further, for "
                  "any situation, there are many combinatiions of tuning constants that will give quarter decay."),
            Label(4800, 5280, 4455, 615,
                  "IAE, ISE and ITAE are used by the Smith, Murrill et al method. ITAE is the default for the Vossmere "
                  "method. Vossmere will also tune using IAE, ISE, ITSE or settling time."),
            Label(4800, 6000, 4455, 495,
                  "For display purposes the penalty is scaled so that no control action (i.e. Kc = 0) gives a penalty "
                  "of 100%."),
        },
        AddQuarterDecayPanel,
    };
    return page;
}

} // namespace morvex
