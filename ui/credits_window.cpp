/*
 * Builds the credits dialog at a fixed client size in twips, scaled to its owner by followOwner
 * before any control is placed, so every label and picture is placed and drawn at that scale.
 * Pictures come from CardArt, rendered for the scale through drawnAt; texts are plain labels with
 * designed fonts; paintEvent adds a rule and the coloured panel behind the contact banner.
 * openModal opens a self-deleting window and reports its closing through a callback.
 */
#include "ui/credits_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "platform/desktop.h"
#include "ui/card_art.h"
#include "ui/control_look.h"
#include "ui/maker_addresses.h"
#include "ui/twips.h"

namespace vantrel {
namespace {

QLabel* TextLabel(QWidget* parent, const QString& name, const QString& text, QRect twipsRect) {
  QLabel* label = look::makeLabel(parent, name, twipsRect.x(), twipsRect.y(), twipsRect.width(),
                                  twipsRect.height());
  // Plain text keeps the label from reading markup in its text, such as the addresses joined into
  // the contact lines.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

QLabel* Picture(QWidget* parent, const QString& name, const QPixmap& pixmap, QRect twipsRect) {
  QLabel* label = look::makeLabel(parent, name, twipsRect.x(), twipsRect.y(), twipsRect.width(),
                                  twipsRect.height());
  label->setPixmap(pixmap);
  return label;
}

}  // namespace

CreditsWindow::CreditsWindow(const Desktop& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("Agradeciemientos"));
  setWindowIcon(CardArt::programIcon());
  // The fixed size must be set before followOwner, which reads it back as the window's designed
  // size, and followOwner must run before the controls are made, since placeTwips, setDesignedFont
  // and drawnAt all take the scale it stores on the window.
  look::setFixedTwips(this, kClientTwips.width(), kClientTwips.height());
  look::followOwner(this);
  const Scale scale = look::scaleOf(this);

  // drawnAt renders at this ratio times the scale factor and shows the result at this ratio, so at
  // 150 percent on a ratio-1 screen a picture gets 1.5 times the pixels and appears 1.5 times its
  // designed size.
  const qreal dpr = devicePixelRatioF();
  Picture(this, QStringLiteral("imgBaraja"), look::drawnAt(scale, dpr, &CardArt::deckCredit),
          {120, 240, 1875, 690});
  QLabel* baraja = TextLabel(
      this, QStringLiteral("lblBaraja"),
      QStringLiteral("Las cartas de esta baraja española son un diseño propio de Vantrel."),
      {2280, 240, 3135, 735});
  look::setDesignedFont(baraja, look::boldFont(9.75));
  baraja->setWordWrap(true);

  QLabel* gracias = TextLabel(
      this, QStringLiteral("lblGracias"),
      QStringLiteral("   Gracias a todos los que juegan a la Pocha y la enseñan a jugar: "
                     "sin sus partidas y sus variantes este juego no existiría. Si quieres "
                     "contarnos la tuya o saber más del juego, visita la página del proyecto."),
      {120, 1320, 5175, 855});
  look::setDesignedFont(gracias, look::plainFont());
  gracias->setWordWrap(true);

  // Shape1 is painted; the banner sits on it, scaled to its control.
  QLabel* contacto =
      Picture(this, QStringLiteral("imgContacto"),
              look::drawnAt(scale, dpr, &CardArt::contactBanner), {240, 2280, 1500, 480});
  contacto->setScaledContents(true);

  QLabel* mail = TextLabel(this, QStringLiteral("lblContacto0"),
                           QStringLiteral("Email: ") + kMakerMail, {2040, 2160, 3255, 255});
  QLabel* web = TextLabel(this, QStringLiteral("lblContacto1"), QStringLiteral("URL: ") + kMakerWeb,
                          {2040, 2520, 2895, 255});
  for (QLabel* label : {mail, web}) look::setDesignedFont(label, look::boldFont(9.75));

  const QSize screen = desktop.screenSizeTwips();
  // The window is centred on the screen in twips: its scaled width at 150 percent, 5430 * 150 /
  // 100 = 8145, is taken from the screen width and half of what is left becomes the left edge,
  // converted to pixels by px.
  move(px((screen.width() - kClientTwips.width() * scale.percent / 100) / 2),
       px((screen.height() - kClientTwips.height() * scale.percent / 100) / 2));
}

void CreditsWindow::openModal(const Desktop& desktop, QWidget* parent,
                              std::function<void()> closed) {
  auto* window = new CreditsWindow(desktop, parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  // finished fires for every way the dialog closes, Escape through keyPressEvent and the close box
  // alike; the callback is moved into the lambda and skipped when empty, and WA_DeleteOnClose
  // discards the window afterwards.
  QObject::connect(window, &QDialog::finished, window, [closed = std::move(closed)] {
    if (closed) closed();
  });
  window->open();
}

void CreditsWindow::keyPressEvent(QKeyEvent* event) {
  // Only Escape does anything; Enter must not act as a dialog's default button.
  if (event->key() == Qt::Key_Escape) reject();
  // Every key is accepted here, so no key, Escape aside, reaches QDialog's own handling or the
  // parent.
  event->accept();
}

void CreditsWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Scale s = look::scaleOf(this);
  painter.setPen(palette().color(QPalette::WindowText));
  // Drawn with the same scale as the controls: the rule at 1200 twips runs between the top
  // pictures and the thanks text, and the filled rectangle spans 120 to 1935 by 2160 to 2895
  // twips, the area behind the contact banner.
  painter.drawLine(s.px(120), s.px(1200), s.px(5280), s.px(1200));
  painter.fillRect(s.rect(120, 2160, 1815, 735), QColor(255, 192, 128));
}

}  // namespace vantrel
