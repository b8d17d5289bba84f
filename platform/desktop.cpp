#include "desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include "platform/spanish.h"

namespace vantrel {

bool QtDesktop::messageBox(QWidget* parent, const QString& text, Buttons buttons, Icon icon) {
  QMessageBox box(parent);
  box.setWindowTitle(kProgramTitle);
  box.setText(text);
  switch (icon) {
    case Icon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case Icon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case Icon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case Icon::Question:
      box.setIcon(QMessageBox::Question);
      break;
  }
  if (buttons == Buttons::OkCancel) {
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  setSpanishButtonTexts(box);
  return box.exec() == QMessageBox::Ok;
}

void QtDesktop::openUrl(const QString& url) {
  const QUrl target = url.contains(QLatin1String("://")) || url.startsWith(QLatin1String("mailto:"))
                          ? QUrl(url)
                          : QUrl::fromLocalFile(url);
  QDesktopServices::openUrl(target);
}

void QtDesktop::processEvents() {
  QCoreApplication::processEvents();
}

QSize QtDesktop::screenSizeTwips() const {
  constexpr int kTwipsPerPixel = 15;  // at 96 dpi, the resolution the windows were laid out for
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize px = screen ? screen->size() : QSize(1024, 768);
  return {px.width() * kTwipsPerPixel, px.height() * kTwipsPerPixel};
}

}  // namespace vantrel
