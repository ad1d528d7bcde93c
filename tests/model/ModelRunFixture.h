#pragma once
// A model run on a small hand-checkable loop: one scan of 6 s whose sub-steps pass the controller
// output straight to the PV (no lag, no dead time), and limits wide enough to charge nothing.
#include "model/ModelRun.h"

namespace morvex::test {

struct ModelRunLoop {
    ModelRunInputs inputs;
    SimulationSetup setup;
    SearchLimits limits;
    SimulationState state{setup.DeadtimeBufferLength};

    ModelRunLoop()
    {
        inputs.Kp = 1;
        inputs.MVovershootMax = 1e12;
        inputs.PVovershootMax = 1e12;
        inputs.settings.criterion = std::nullopt;
        setup.ScanInterval = 6;
        setup.RunLength = 60;
        setup.ModelStep = 1.2;
        setup.ScanCount = 1;
        setup.DeadtimeSteps = 0;
        setup.model = {0, 1, 0};
        setup.SPStep = 1;
    }

    void Use(ControllerForm form) { inputs.settings.controller = form; }

    ModelRunResult Run(double Kc, double Ti = 1, double Td = 0.1)
    {
        return ModelRun(inputs, setup, limits, Kc, Ti, Td, state);
    }
};

} // namespace morvex::test
