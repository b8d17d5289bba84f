#pragma once
// The look shared by the table and its small windows: the two fonts, fixed colours and
// the thin border of a label. Positions stay in twips until they reach the widget.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <optional>
#include <string_view>

#include "ui/twips.h"

namespace vantrel::look {

inline const QColor kTableGreen{0, 128, 0};
inline const QColor kLightGreen{128, 255, 128};
inline const QColor kLightGrey{192, 192, 192};
inline const QColor kBlue{0, 0, 255};
inline const QColor kCyan{0, 255, 255};
inline const QColor kRed{255, 0, 0};
inline const QColor kBrightGreen{0, 255, 0};
inline const QColor kYellow{255, 255, 0};
inline const QColor kDarkGrey{64, 64, 64};

// The engine's texts are UTF-8.
inline QString text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QFont plainFont(Scale scale = {}) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(scale.points(8));
  return f;
}

inline QFont boldFont(qreal points = 8.25, Scale scale = {}) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(scale.points(points));
  f.setBold(true);
  return f;
}

// The windows were laid out for a narrower system font than ours. A text that would be cut
// at `width` pixels takes the condensed face, half a point smaller at a time if need be.
inline QFont fittedFont(QFont font, const QString& text, int width, Scale scale = {}) {
  const qreal smallest = scale.points(6.5);
  const qreal step = scale.points(0.5);
  const auto fits = [&] { return QFontMetrics(font).horizontalAdvance(text) <= width; };
  if (fits()) return font;
  font.setFamily(QStringLiteral("DejaVu Sans Condensed"));
  while (!fits() && font.pointSizeF() > smallest) {
    font.setPointSizeF(font.pointSizeF() - step);
  }
  return font;
}

inline void setColours(QWidget* w, std::optional<QColor> background, std::optional<QColor> text) {
  QPalette pal = w->palette();
  if (background) {
    pal.setColor(QPalette::Window, *background);
    pal.setColor(QPalette::Base, *background);
    w->setAutoFillBackground(true);
  }
  if (text) {
    pal.setColor(QPalette::WindowText, *text);
    pal.setColor(QPalette::Text, *text);
  }
  w->setPalette(pal);
}

// A one-pixel line drawn in the label's text colour, as a "single border" label shows.
inline void setSingleBorder(QFrame* f) {
  f->setFrameStyle(QFrame::Box | QFrame::Plain);
  f->setLineWidth(1);
}

// Dialogs open centred on the window that owns them.
inline void centreOnOwner(QWidget* dialog) {
  if (const QWidget* owner = dialog->parentWidget()) {
    dialog->move(owner->window()->frameGeometry().center() -
                 QPoint(dialog->width() / 2, dialog->height() / 2));
  }
}

// A window's size, and each control's twips and designed font, are kept on the widgets,
// so that a window can be shown at another size at once.
inline constexpr const char* kScaleProperty = "vantrelPercent";
inline constexpr const char* kTwipsProperty = "vantrelTwips";
inline constexpr const char* kPointsProperty = "vantrelPoints";
inline constexpr const char* kFixedTwipsProperty = "vantrelFixedTwips";

// The size `w`'s window is shown at: the designed size until rescaled.
inline Scale scaleOf(const QWidget* w) {
  const QVariant percent = w->window()->property(kScaleProperty);
  return percent.isValid() ? Scale{percent.toInt()} : Scale{};
}

inline void placeTwips(QWidget* w, int left, int top, int width, int height) {
  w->setProperty(kTwipsProperty, QRect(left, top, width, height));
  w->setGeometry(scaleOf(w).rect(left, top, width, height));
}

// A window's client area, or an area within it, that does not change with its contents.
inline void setFixedTwips(QWidget* w, int width, int height) {
  w->setProperty(kFixedTwipsProperty, QSize(width, height));
  w->setFixedSize(scaleOf(w).size(width, height));
}

// A font given at the designed size, kept so the control follows the window's size.
inline void setDesignedFont(QWidget* w, QFont designed) {
  w->setProperty(kPointsProperty, designed.pointSizeF());
  const Scale scale = scaleOf(w);
  if (scale.percent != 100) designed.setPointSizeF(scale.points(designed.pointSizeF()));
  w->setFont(designed);
}

// A picture of a fixed logical size drawn for a window shown larger: `draw` renders at a
// density; the pixels it gives for density times factor are shown at the density.
template <class Draw>
QPixmap drawnAt(Scale scale, qreal devicePixelRatio, Draw draw) {
  if (scale.percent == 100) return draw(devicePixelRatio);
  QPixmap picture = draw(devicePixelRatio * scale.factor());
  picture.setDevicePixelRatio(devicePixelRatio);
  return picture;
}

// `base`, a font at the designed size, fitted to `width` pixels at the window's size and
// kept so.
inline void setFittedFont(QWidget* w, const QFont& base, const QString& text, int width) {
  const Scale scale = scaleOf(w);
  QFont scaled = base;
  scaled.setPointSizeF(scale.points(base.pointSizeF()));
  const QFont fitted = fittedFont(scaled, text, width, scale);
  w->setProperty(kPointsProperty, fitted.pointSizeF() / scale.factor());
  w->setFont(fitted);
}

// Shows `window` at `scale`: its own size, and every control placed in twips and every
// font given at the designed size within it. Windows it owns keep theirs.
void rescale(QWidget* window, Scale scale);

// A window the table opens takes the table's size, or the largest that still fits on
// the screen.
void followOwner(QWidget* window);

// A label at its twips rectangle; `name` is the control's name, as tests look it up.
inline QLabel* makeLabel(QWidget* parent, const QString& name, int left, int top, int width,
                         int height, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(align);
  placeTwips(label, left, top, width, height);
  return label;
}

}  // namespace vantrel::look
