#pragma once
// The distillation loops' tuning as the host shows it after a copy, kept for the host's side:
// nothing here reads it back.
#include <array>
#include <cstddef>
#include <cstdint>

namespace morvex {

enum class DistillationLoop { LC2, LC3, TC2, TC3, QC2, QC3 };

struct LoopTuning {
    std::int16_t Ts = 0; // whole seconds
    double Kc = 0;       // negated for a reverse-acting loop
    double Ti = 0;
    double Td = 0;
};

struct LoopTuningStore {
    std::array<LoopTuning, 6> loops{};

    LoopTuning& operator[](DistillationLoop loop) { return loops[static_cast<std::size_t>(loop)]; }
    const LoopTuning& operator[](DistillationLoop loop) const { return loops[static_cast<std::size_t>(loop)]; }
};

} // namespace morvex
