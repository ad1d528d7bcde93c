/*
 * Copies the boxes a tuning record keeps: eleven as raw text and the settling percentage parsed as
 * a number, in SnapshotBoxes' field order.
 */
#include "mainwindow/MorvSnapshotBoxes.h"

#include "mainwindow/BoxValues.h"
#include "mainwindow/Morv.h"

namespace morvex {

SnapshotBoxes SnapshotBoxesOf(const Morv& w)
{
    return {TextOf(w.txtKp),  TextOf(w.txtTheta), TextOf(w.txtTau),  TextOf(w.txtLambda),
            TextOf(w.txtTs),  TextOf(w.txtA),     TextOf(w.txtVD),   TextOf(w.txtKD),
            TextOf(w.txtTfil), TextOf(w.txtTdf),  TextOf(w.txtDiffGain), ValueOf(w.txtSettlingPercentage)};
}

} // namespace morvex
