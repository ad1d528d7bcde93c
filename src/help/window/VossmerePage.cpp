/*
 * Defines the help page for an iterative tuning method as a fixed list of text labels.
 * VossmerePage builds it on its first call and returns the same page after that.
 */
#include "help/window/HelpContent.h"

namespace morvex {

const HelpPage& VossmerePage()
{
    // The sixth argument is true here, while the other pages in this set pass false. The labels
    // are stacked with room between them, and each label's height grows with its text. For
    // example, the label at 2400 is 735 tall and ends at 3135, before the next one at 3360. The
    // last label, at 5040, ends at 6135. Lengthening or moving a label means shifting the ones
    // below it.
    static const HelpPage page{
        "MorvVossmere",
        "Vossmere Tuning Method",
        7320,
        8640,
        6360,
        true,
        {
            Label(480, 360, 8775, 615,
                  "The Vossmere method is iterative. It will search for best tuning constants which satsify the "
                  "requirements specified by the user. However it also includes a database of previously optimised "
                  "tuning constants. These were defined assuming the following criteria:"),
            Label(1440, 1200, 6855, 255, "- no limit on the range of tuning constants which may be used"),
            Label(1440, 1560, 6855, 255, "- tuning optimised to minimise ITAE (subject to a MV overshoot limit of 15%)"),
            Label(1440, 1920, 6855, 255, "- no limit on PV overshoot (although using ITAE will keep the overshoot small)"),
            Label(480, 2400, 8775, 735,
                  "These tuning constants are displayed if the 'estimate only' option is selected under Iteration. "
                  "The user can force a full iteration using either his own starting estimate or that recovered from "
                  "the database. The software will detect whether the user has selected criteria different from the "
                  "default and suggest that a full iteration is peformed."),
            Label(480, 3360, 8775, 735,
                  "A full iteration will also be suggested if the controller scan interval exceeds the process lag or "
                  "if the deadtime is more than 4.5 times the lag. Although constants can be generated for these "
                  "situations by iteration, it is unlikley that they will result in good control. The user should aim "
                  "to reduce the scan interval or to apply a special purpose deadtime compensation algorithm."),
            Label(480, 4320, 8775, 495,
                  "If the iteration stops prematurely (e.g. because the maximum number of iterations is reached or "
                  "because the user stops it) then the best estimate so far is displayed."),
            Label(480, 5040, 8775, 1095,
                  "Unlike the other methods, Vossmere will generate different tuning constants as the controller scan "
                  "interval is changed. Analog controller tuning will be displayed if the scan interval is set to "
                  "zero. It will also provide tuning for either SP or load changes. The dynamics of load changes are "
                  "assumed to be the same as the dynamics of disturbances caused by changes to the MV. It supports any "
                  "of the chosen algorithms with the exception of proportional only (since for this algorithm, due to "
                  "the sustained offset, ITAE will always be infinite)."),
        },
    };
    return page;
}

} // namespace morvex
