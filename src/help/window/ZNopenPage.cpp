/*
 * Defines the help page for open-loop tuning as one static list of items. It holds two text labels
 * and a table of Kc, Ti and Td formulas for each action, where Kc has three sub-columns.
 * ZNopenPage builds the list on its first call and returns the same page after that.
 */
#include "help/window/HelpContent.h"

namespace morvex {

const HelpPage& ZNopenPage()
{
    static const HelpPage page{
        "MorvZNopen",
        "Ziegler-Nichols (open loop) Tuning Method",
        7320,
        8640,
        6360,
        false,
        {
            Label(240, 480, 9015, 615,
                  "The open loop method was originally published as a graphical method. It involves determining on "
                  "the reaction curve the point of steepest slop. Dividing the gradient at this point by the change "
                  "made to the MV gives the parameter R1. For use in this tuning package it has been converted to a "
                  "numerical approach."),
            Label(240, 1320, 9015, 855,
                  "Like the closed loop method it is designed to give a quarter decay response following a load "
                  "disturbance. It should therefore be used for the 'proportional on  PV' controller. Unlike the "
                  "closed loop method though, the controller is not part of the plant test. It does not therefore "
                  "account for any difference between the control algorithm and that used in developing the method. "
                  "It can thus produce slightly different tuning constants."),
            Label(3240, 2670, 2535, 255, "Kc", Centred),
            Label(3240, 2910, 855, 495, "originally published", Centred),
            Label(4080, 2910, 855, 495, "self- regulating", Centred),
            Label(4920, 3000, 855, 255, "integrating", Centred),
            Label(5760, 2880, 855, 255, "Ti", Centred),
            Label(6600, 2880, 855, 255, "Td", Centred),
            Label(2520, 3720, 495, 255, "PID"),
            Label(2520, 4560, 495, 255, "P + I"),
            Label(2520, 5400, 495, 255, "P only"),
            Line(3240, 2640, 7440, 2640, Thick),
            Line(2400, 3360, 7440, 3360, Thick),
            Line(2400, 5880, 7440, 5880, Thick),
            Line(2400, 3360, 2400, 5880, Thick),
            Line(3240, 2640, 3240, 5880, Thick),
            Line(7440, 2640, 7440, 5880, Thick),
            Line(3240, 2880, 5760, 2880),
            Line(2400, 4200, 7440, 4200),
            Line(2400, 5040, 7440, 5040),
            Line(4080, 2880, 4080, 5880),
            Line(4920, 2880, 4920, 5880),
            Line(5760, 2640, 5760, 5880),
            Line(6600, 2640, 6600, 5880),
            FormulaPicture(3420, 3480, 495, 645, "\\f{1.2}{R_{1} L}"),
            FormulaPicture(4200, 3480, 615, 645, "\\f{1.2 τ}{K_{p} θ}"),
            FormulaPicture(5040, 3480, 615, 645, "\\f{1.2}{K_{p} θ}"),
            FormulaPicture(6000, 3480, 375, 585, "\\f{θ}{0.5}"),
            FormulaPicture(6840, 3480, 375, 585, "\\f{θ}{2}"),
            FormulaPicture(3420, 4320, 495, 645, "\\f{0.9}{R_{1} L}"),
            FormulaPicture(4200, 4320, 615, 645, "\\f{0.9 τ}{K_{p} θ}"),
            FormulaPicture(5100, 4320, 495, 645, "\\f{0.9}{K_{p} θ}"),
            FormulaPicture(6000, 4320, 375, 585, "\\f{θ}{0.3}"),
            FormulaPicture(3420, 5160, 495, 645, "\\f{1}{R_{1} L}"),
            FormulaPicture(4260, 5160, 495, 645, "\\f{τ}{K_{p} θ}"),
            FormulaPicture(5100, 5160, 495, 645, "\\f{1}{K_{p} θ}"),
        },
    };
    return page;
}

} // namespace morvex
