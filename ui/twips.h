#pragma once
// Positions in the windows are kept in twips, as designed; this is the one place that
// turns them into pixels (15 twips to a pixel at 96 dpi), at the table's size.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace vantrel {

constexpr int kTwipsPerPixel = 15;

// The sizes the table may be shown at, in percent; 100 is the designed size.
inline constexpr std::array<int, 4> kTablePercents{100, 125, 150, 200};

// The nearest pixel, a half away from zero. Scaled twips are exact in hundredths, so the
// designed size rounds as the plain division always has.
constexpr int px(int twips, int percent = 100) {
  constexpr long long kDivisor = kTwipsPerPixel * 100LL;
  const long long scaled = static_cast<long long>(twips) * percent;
  return static_cast<int>(scaled >= 0 ? (scaled + kDivisor / 2) / kDivisor
                                      : -((-scaled + kDivisor / 2) / kDivisor));
}
constexpr int twips(int pixels) {
  return pixels * kTwipsPerPixel;
}

inline QPoint pxPoint(int left, int top) {
  return {px(left), px(top)};
}
inline QSize pxSize(int width, int height) {
  return {px(width), px(height)};
}
inline QRect pxRect(int left, int top, int width, int height) {
  return {px(left), px(top), px(width), px(height)};
}

// A window's size: its twips and font points times the factor. Borders and lines stay
// one pixel, as a bigger window on the desktop keeps them.
struct Scale {
  int percent = 100;

  constexpr int px(int twips) const { return vantrel::px(twips, percent); }
  constexpr qreal factor() const { return percent / 100.0; }
  constexpr qreal points(qreal designed) const { return designed * percent / 100.0; }
  QPoint point(int left, int top) const { return {px(left), px(top)}; }
  QSize size(int width, int height) const { return {px(width), px(height)}; }
  QRect rect(int left, int top, int width, int height) const {
    return {px(left), px(top), px(width), px(height)};
  }
  QRect rect(const QRect& twips) const {
    return rect(twips.x(), twips.y(), twips.width(), twips.height());
  }
  friend constexpr bool operator==(const Scale&, const Scale&) = default;
};

// The largest size at which a window fits the screen's free area: `designed` is the
// window at 100 with whatever of it scales (client area, menu bar), `frame` what the
// window system adds around it, which does not. The designed size when none fits.
int fittingPercent(QSize available, QSize designed, QSize frame);

}  // namespace vantrel
