#pragma once

// Whether a run is short or long, as a test needs it whatever the machine's speed (a sanitized
// build runs an analysis many times slower): while an `OlayAraligi::Tempo` of `KisaTempo` stands,
// no run lets events through after its first check; of `UzunTempo`, every run does at every check.

#include "core/window/OlayAraligi.h"

#include <limits>

inline constexpr int KisaTempo = std::numeric_limits<int>::max();
inline constexpr int UzunTempo = 0;
