#pragma once
// Every delay of the game at the table, in one place.
#include <array>
#include <chrono>

#include "settings/preferences.h"

namespace vantrel {

// The finished trick stays on the table this long; the table takes no card meanwhile.
inline constexpr std::chrono::milliseconds kTrickPause{1500};

// A computer seat answers at the next turn of the event loop, so the table paints
// between cards and the menus stay usable, without any visible wait.
inline constexpr std::chrono::milliseconds kComputerStep{0};

// "Velocidad de los contrarios": 0 Instantánea (as designed), 1 Rápida, 2 Normal, 3 Lenta.
inline constexpr int kPaces = kSlowestPace + 1;
// From the moment a computer seat is to play to its card lying on the cloth...
inline constexpr std::array<std::chrono::milliseconds, kPaces> kComputerCardTime{
    std::chrono::milliseconds{0}, std::chrono::milliseconds{250}, std::chrono::milliseconds{500},
    std::chrono::milliseconds{800}};
// ...of which the card's glide from its player's side is the end. The rest the seat
// thinks, its name marked.
inline constexpr std::array<std::chrono::milliseconds, kPaces> kGlideTime{
    std::chrono::milliseconds{0}, std::chrono::milliseconds{160}, std::chrono::milliseconds{280},
    std::chrono::milliseconds{400}};

constexpr std::chrono::milliseconds thinkingTime(int pace) {
  return kComputerCardTime.at(static_cast<std::size_t>(pace)) -
         kGlideTime.at(static_cast<std::size_t>(pace));
}

}  // namespace vantrel
