/*
 * Picks the largest table percent at which the scaled window, plus its unscaled frame, fits the
 * screen's free area, trying the sizes from largest down.
 */
#include "ui/twips.h"

namespace vantrel {

int fittingPercent(QSize available, QSize designed, QSize frame) {
  // Rounds to the nearest pixel: 641 pixels at 125 gives (80125 + 50) / 100 = 801.
  const auto scaled = [](int pixels, int percent) { return (pixels * percent + 50) / 100; };
  for (auto it = kTablePercents.rbegin(); it != kTablePercents.rend(); ++it) {
    if (scaled(designed.width(), *it) + frame.width() <= available.width() &&
        scaled(designed.height(), *it) + frame.height() <= available.height()) {
      return *it;
    }
  }
  return kTablePercents.front();
}

}  // namespace vantrel
