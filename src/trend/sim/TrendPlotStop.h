#pragma once
// Why a plot ended before its last scan, other than "Stop", and the note that tells the user.
#include <string>

namespace morvex {

enum class TrendScanEnd {
    Ran,               // the scan ran; the plot goes on
    OutputNotFinite,   // the controller's output or error is no longer a number
    CriteriaNotFinite, // a criterion of the scan would no longer be a number
};

// The note for a plot that ended at simTime (seconds) for the reason given, with the time in the
// unit of the end time; empty for a scan that ran.
std::string StoppedPlotNote(TrendScanEnd end, double simTime, bool endTimeInHours);

} // namespace morvex
