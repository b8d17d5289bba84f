#pragma once
// Positions in the windows are kept in twips, as designed; this is the one place that
// turns them into pixels (15 twips to a pixel at 96 dpi).
#include <QPoint>
#include <QRect>
#include <QSize>

namespace vantrel {

constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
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

}  // namespace vantrel
