/*
 * Implements the desktop services through Qt widgets. Each box is built on the heap and dressed by
 * one shared helper with the program title, icon, buttons and Spanish button texts. Qt deletes it
 * when it closes, and open() shows it, so the caller returns at once and hears the outcome through
 * its callback, run on finished.
 */
#include "desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include "platform/spanish.h"

namespace vantrel {

namespace {

void dress(QMessageBox& box, const QString& text, Desktop::Buttons buttons, Desktop::Icon icon) {
  box.setWindowTitle(kProgramTitle);
  box.setText(text);
  switch (icon) {
    case Desktop::Icon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case Desktop::Icon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case Desktop::Icon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case Desktop::Icon::Question:
      box.setIcon(QMessageBox::Question);
      break;
  }
  if (buttons == Desktop::Buttons::OkCancel) {
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  setSpanishButtonTexts(box);
}

}  // namespace

void QtDesktop::openMessage(QWidget* parent, const QString& text, Icon icon,
                            std::function<void()> closed) {
  auto* box = new QMessageBox(parent);
  dress(*box, text, Buttons::Ok, icon);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // The callback is moved into the lambda, which the connection drops along with the box; an empty
  // function is skipped.
  QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)] {
    if (closed) closed();
  });
  box->open();
}

void QtDesktop::openQuestion(QWidget* parent, const QString& text,
                             std::function<void(bool)> answered) {
  auto* box = new QMessageBox(parent);
  dress(*box, text, Buttons::OkCancel, Icon::Question);
  box->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(box, &QDialog::finished, box, [answered = std::move(answered)](int result) {
    // QMessageBox reports the standard button pressed, Ok here, and Accepted also counts as yes;
    // anything else, Cancel included, gives false.
    if (answered) answered(result == QMessageBox::Ok || result == QDialog::Accepted);
  });
  box->open();
}

void QtDesktop::openUrl(const QString& url) {
  // Text holding a scheme separator or starting with mailto: is used as an address; anything else,
  // such as help/index.html, is taken as a local file path.
  const QUrl target = url.contains(QLatin1String("://")) || url.startsWith(QLatin1String("mailto:"))
                          ? QUrl(url)
                          : QUrl::fromLocalFile(url);
  QDesktopServices::openUrl(target);
}

QSize QtDesktop::screenSizeTwips() const {
  constexpr int kTwipsPerPixel = 15;  // at 96 dpi, the resolution the windows were laid out for
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, 1024x768 pixels is assumed, which gives 15360x11520 twips.
  const QSize px = screen ? screen->size() : QSize(1024, 768);
  return {px.width() * kTwipsPerPixel, px.height() * kTwipsPerPixel};
}

}  // namespace vantrel
