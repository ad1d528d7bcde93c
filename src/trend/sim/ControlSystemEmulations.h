#pragma once
// The emulations of the thirteen named control systems, each its system's own PID equation in
// the contract of TrendEmulation.h. HoneywellTDC2000 computes ABB MOD300's equations, Honeywell
// HPM Emerson's and Honeywell AM the standard ones, so their rows share those functions.
#include "trend/sim/TrendEmulation.h"

namespace morvex {

void ABBMOD300controller(TrendRunState& s, const TrendAlgorithm& algorithm);
void ABB800xAController(TrendRunState& s, const TrendAlgorithm& algorithm);
void EmersonController(TrendRunState& s, const TrendAlgorithm& algorithm);
void EurothermController(TrendRunState& s, const TrendAlgorithm& algorithm);
void FoxboroController(TrendRunState& s, const TrendAlgorithm& algorithm);
void ContronicController(TrendRunState& s, const TrendAlgorithm& algorithm);
void MelodyController(TrendRunState& s, const TrendAlgorithm& algorithm);
void SiemensController(TrendRunState& s, const TrendAlgorithm& algorithm);
void ValmetController(TrendRunState& s, const TrendAlgorithm& algorithm);
void YokogawaController(TrendRunState& s, const TrendAlgorithm& algorithm);

} // namespace morvex
