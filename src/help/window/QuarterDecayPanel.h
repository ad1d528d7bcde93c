#pragma once
namespace morvex {

class HelpWindow;

// Adds the criteria window's panel picQuarterDecay and draws the demonstration on it.
void AddQuarterDecayPanel(HelpWindow& window);

} // namespace morvex
