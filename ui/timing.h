#pragma once
// Every delay of the game at the table, in one place.
#include <chrono>

namespace vantrel {

// The finished trick stays on the table this long; the table takes no card meanwhile.
inline constexpr std::chrono::milliseconds kTrickPause{1500};

// A computer seat answers at the next turn of the event loop, so the table paints
// between cards and the menus stay usable, without any visible wait.
inline constexpr std::chrono::milliseconds kComputerStep{0};

}  // namespace vantrel
