/*
 * Defines the help page on the control algorithm. The page is built once and returned by reference
 * on every call. Its items are explanatory labels followed by a ruled table. The table's rows are
 * the ideal, series and parallel forms, and its columns are the plain and the filtered derivative,
 * with one formula picture per cell.
 */
#include "help/window/HelpContent.h"

namespace morvex {

// The page is a function-local static, so its whole item list is built during the first call only,
// and every caller shares that one object.
const HelpPage& AlgorithmPage()
{
    // Table cells are tied to the grid lines by their coordinates. Columns start at 1800, 5160 and
    // 8520, and rows at 1440, 2160, 2880 and 3600. Each formula picture's corner sits on a grid
    // crossing, with a size a little larger than its 3360 by 720 cell, so moving a line means
    // moving the pictures and labels beside it. In the formula markup, \f makes a fraction of its
    // two arguments, \b wraps its argument in square brackets, and _{ } sets a subscript.
    static const HelpPage page{
        "MorvAlgorithm",
        "Control algorithm",
        7320,
        8640,
        6360,
        false,
        {
            Label(120, 120, 9375, 495,
                  "The user may select whether the algorithm is 'ideal', 'series' (also known as 'interactive') or "
                  "'parallel'. If there is no derivative action, the ideal and series algorithms perform identically."),
            Label(120, 600, 9375, 495,
                  "The derivative action in many systems is modified to limit its effect. A 'filter' or 'smoothing' "
                  "parameter (a) is added. Its value is often fixed at 0.1. Setting this parameter to zero will cause "
                  "the algorithm to revert to the unmodified version."),
            Label(120, 3720, 9375, 255,
                  "The user may specify whether the proportional and derivative actions are based on error (E) or "
                  "process measurement (PV)."),
            Label(360, 4080, 8895, 855,
                  "If the system supports it, then derivative should normally be based on PV. This avoids the "
                  "'derivative spike' when the SP changed and therefore permits increased derivative action. However "
                  "care should be taken if the PV is subject to step changes, such as measurements from discontinous "
                  "instruments, since the steps will also cause a spike. Under these circumstances the derivative on "
                  "E option should be used for tuning, even if the actual controller has derivative based on PV."),
            Label(360, 5040, 8895, 855,
                  "If available, the proportional on PV should normally be used. It will give a very similar response "
                  "to SP changes as proportional on E but will respond much more quickly to load changes. However, if "
                  "the process dynamics are fast, the difference may not be noticeable. Note that the choice of "
                  "option can have a large impact on tuning. Automatic switching between the options, supported by "
                  "some systems, should be disabled - unless tuning constants are also changed automatically."),
            Label(120, 6000, 9375, 495,
                  "The user can select PID, PI or I only control. PID control should be used unless the PV is noisy "
                  "and cannot effectively be filtered. Derivative action can significantly amplify measurement noise "
                  "and transmit it to the final actuator."),

            // The table of equations: M the controller output, E the error, s the Laplace variable.
            Line(1800, 1080, 8520, 1080),
            Line(480, 1440, 8520, 1440),
            Line(480, 2160, 8520, 2160),
            Line(480, 2880, 8520, 2880),
            Line(480, 3600, 8520, 3600),
            Line(1800, 1080, 1800, 3600),
            Line(5160, 1080, 5160, 3600),
            Line(8520, 1080, 8520, 3600),
            Line(480, 1440, 480, 3600),
            Label(3120, 1140, 975, 255, "unmodified", Centred),
            Label(6480, 1140, 975, 255, "modified", Centred),
            Label(600, 1680, 1095, 495, "ideal", Centred),
            Label(600, 2280, 1095, 495, "series (interactive)", Centred),
            Label(600, 3120, 1095, 495, "parallel", Centred),
            FormulaPicture(1800, 1440, 3375, 735, "M = K_{c} \\b{1 + \\f{1}{T_{i} s} + T_{d} s} E", Bordered | WhiteImage),
            FormulaPicture(5160, 1440, 3375, 735, "M = K_{c} \\b{1 + \\f{1}{T_{i} s} + \\f{T_{d} s}{1 + a T_{d} s}} E",
                           Bordered | WhiteImage),
            FormulaPicture(1800, 2160, 3375, 735, "M = K_{c} \\b{1 + \\f{1}{T_{i} s}} \\b{1 + T_{d} s} E",
                           Bordered | WhiteBack),
            FormulaPicture(5160, 2160, 3375, 735,
                           "M = K_{c} \\b{1 + \\f{1}{T_{i} s}} \\b{\\f{1 + T_{d} s}{1 + a T_{d} s}} E",
                           Bordered | WhiteBack),
            FormulaPicture(1800, 2880, 3375, 735, "M = \\b{K_{c} + \\f{1}{T_{i} s} + T_{d} s} E", Bordered | WhiteBack),
            FormulaPicture(5160, 2880, 3375, 735, "M = \\b{K_{c} + \\f{1}{T_{i} s} + \\f{T_{d} s}{1 + a T_{d} s}} E",
                           Bordered | WhiteBack),
        },
    };
    // The reference stays valid after return because the static lives until the program ends.
    return page;
}

} // namespace morvex
