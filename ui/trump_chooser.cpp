#include "ui/trump_chooser.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <utility>

#include "ui/card_art.h"
#include "ui/control_look.h"

namespace vantrel {
namespace {

constexpr int kClientWidth = 2745;
constexpr int kClientHeight = 1410;
constexpr int kButtonSide = 495;
constexpr int kButtonTop = 720;
constexpr std::array<int, 4> kButtonLeft{240, 840, 2040, 1440};

}  // namespace

frmPalo::frmPalo(QWidget* owner) : QDialog(owner) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral(" "));
  setObjectName(QStringLiteral("frmPalo"));
  setModal(true);
  look::setDesignedFont(this, look::plainFont());
  look::setFixedTwips(this, kClientWidth, kClientHeight);

  // DejaVu Sans needs three lines where the original font took two: the label reaches
  // down to the buttons (600 twips instead of 495) so that the last line is not cut.
  QLabel* texto = look::makeLabel(this, QStringLiteral("lblTexto"), 240, 120, 2295, 600);
  texto->setWordWrap(true);
  texto->setText(QStringLiteral("Has hecho la mayor apuesta. Selecciona el palo de triunfo:"));

  for (int i = 0; i < 4; ++i) {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("cmdPalo%1").arg(i));
    look::placeTwips(button, kButtonLeft[i], kButtonTop, kButtonSide, kButtonSide);
    button->setToolTip(look::text(suitName(suitOfButton(i))));
    button->setAccessibleName(button->toolTip());
    connect(button, &QToolButton::clicked, this, [this, i] { cmdPalo_Click(i); });
    cmdPalo_[i] = button;
  }
  // Tab goes as the eye does, left to right: Espadas (2) lies right of Oros (3).
  setTabOrder(cmdPalo_[0], cmdPalo_[1]);
  setTabOrder(cmdPalo_[1], cmdPalo_[3]);
  setTabOrder(cmdPalo_[3], cmdPalo_[2]);
  drawEmblems();
}

// Drawn for the buttons' size, which follows the table's.
void frmPalo::drawEmblems() {
  const QSize iconSize = cmdPalo_[0]->size() - QSize(6, 6);
  for (int i = 0; i < 4; ++i) {
    cmdPalo_[i]->setIconSize(iconSize);
    cmdPalo_[i]->setIcon(QIcon(CardArt::emblem(suitOfButton(i), iconSize, devicePixelRatioF())));
  }
}

void frmPalo::ask(std::function<void(Suit)> chosen) {
  chosen_.reset();
  answer_ = std::move(chosen);
  look::followOwner(this);
  drawEmblems();
  look::centreOnOwner(this);
  open();
}

void frmPalo::reject() {}

void frmPalo::closeEvent(QCloseEvent* event) {
  event->ignore();
}

void frmPalo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmPalo::cmdPalo_Click(int index) {
  chosen_ = suitOfButton(index);
  accept();
  // Taken first: the answer may ask again.
  if (auto answer = std::exchange(answer_, nullptr)) answer(*chosen_);
}

}  // namespace vantrel
