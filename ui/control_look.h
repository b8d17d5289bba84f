#pragma once
// The look shared by the table and its small windows: the two fonts, fixed colours and
// the thin border of a label. Positions stay in twips until they reach the widget.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPalette>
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

// A control keeps its twips, so that a window can be shown at another size at once.
inline constexpr const char* kTwipsProperty = "vantrelTwips";
inline constexpr const char* kPointsProperty = "vantrelPoints";

inline void placeTwips(QWidget* w, int left, int top, int width, int height, Scale scale = {}) {
  w->setProperty(kTwipsProperty, QRect(left, top, width, height));
  w->setGeometry(scale.rect(left, top, width, height));
}

// A font given at the designed size, kept so the control follows the window's size.
inline void setDesignedFont(QWidget* w, QFont designed, Scale scale = {}) {
  w->setProperty(kPointsProperty, designed.pointSizeF());
  if (scale.percent != 100) designed.setPointSizeF(scale.points(designed.pointSizeF()));
  w->setFont(designed);
}

// Every control placed in twips, and every font given at the designed size, within
// `root` (itself included) at `scale`.
void rescale(QWidget* root, Scale scale);

// A label at its twips rectangle; `name` is the control's name, as tests look it up.
inline QLabel* makeLabel(QWidget* parent, const QString& name, int left, int top, int width,
                         int height, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop,
                         Scale scale = {}) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(align);
  placeTwips(label, left, top, width, height, scale);
  return label;
}

}  // namespace vantrel::look
