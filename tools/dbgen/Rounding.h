#pragma once
// The figures a table cell is stored with, and its literal.
#include "database/given/Stated.h"

#include <string>

namespace morvex::dbgen {

// Kc·Kp, Ti/τ and Td/τ keep `figures` significant figures (three as a rule); overshoots two
// decimals, an MV overshoot that rounds to 15 (or more) being the limit 15 itself.
double Stored(given::Table table, double value, int figures = 3);

// The shortest fixed-point text that reads back as the value: 0.0000194, 44, 14.9.
std::string Literal(double value);

// One step in the last stored figure of the value: what a shape repair moves a cell by.
double Quantum(given::Table table, double value);

} // namespace morvex::dbgen
