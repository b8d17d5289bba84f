/*
 * Shows the human's record in a fixed-size dialog and clears it on confirmation. The constructor
 * lays out one label and one value per stats line, loads the record, and fills the values through
 * showRecord. showRecord also enables Borrar only when the record differs from an empty one.
 * Borrar opens a window-modal question; on Sí the record is reset, saved and shown again. confirm_
 * is cleared once the question finishes.
 */
#include "ui/stats_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/control_look.h"
#include "ui/escape_key.h"

namespace vantrel {

namespace {

// A count followed by percentage(part, whole) in brackets.
QString countWithShare(int part, int whole) {
  return QStringLiteral("%1 (%2 %)").arg(part).arg(percentage(part, whole));
}

}  // namespace

// The order matches the window's rows: values_[i] shows line i.
std::array<StatsLine, 5> statsLines(const PlayerRecord& r) {
  return {{
      {QStringLiteral("Partidas terminadas:"), QString::number(r.gamesPlayed)},
      {QStringLiteral("Partidas ganadas:"), countWithShare(r.gamesWon, r.gamesPlayed)},
      {QStringLiteral("Rondas jugadas:"), QString::number(r.dealsPlayed)},
      {QStringLiteral("Rondas con lo pedido:"), countWithShare(r.exactBids, r.dealsPlayed)},
      {QStringLiteral("Mejor puntuación:"),
       r.bestScore ? QString::number(*r.bestScore) : QStringLiteral("—")},
  }};
}

StatsWindow::StatsWindow(ProgramPath program, QWidget* owner)
    : QDialog(owner), program_(std::move(program)) {
  setObjectName(QStringLiteral("frmEstadisticas"));
  setWindowTitle(QStringLiteral("Estadísticas"));
  setWindowModality(Qt::WindowModal);
  look::setDesignedFont(this, look::plainFont());

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(18);
  // record_ is still empty here, so only the labels are used; the values come from showRecord once
  // the record is loaded.
  const auto lines = statsLines(record_);
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    auto* label = new QLabel(lines[i].label, this);
    values_[i] = new QLabel(this);
    values_[i]->setObjectName(QStringLiteral("lblValor%1").arg(i));
    values_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    look::setDesignedFont(values_[i], look::boldFont());
    grid->addWidget(label, i, 0);
    grid->addWidget(values_[i], i, 1);
  }

  cmdBorrar_ = new QPushButton(QStringLiteral("Borrar"), this);
  cmdBorrar_->setObjectName(QStringLiteral("cmdBorrar"));
  // Borrar does not take Enter; Cerrar is the default button.
  cmdBorrar_->setAutoDefault(false);
  auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
  cerrar->setObjectName(QStringLiteral("cmdCerrar"));
  cerrar->setDefault(true);
  connect(cmdBorrar_, &QPushButton::clicked, this, [this] { cmdBorrar_Click(); });
  connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdBorrar_);
  buttons->addStretch();
  buttons->addWidget(cerrar);
  auto* column = new QVBoxLayout(this);
  column->addLayout(grid);
  column->addSpacing(8);
  column->addLayout(buttons);
  // The dialog takes the layout's size and cannot be resized.
  column->setSizeConstraint(QLayout::SetFixedSize);

  record_ = LoadPlayerRecord(program_);
  showRecord();
  // Escape closes the window as rejected.
  new EscapeKey(this, [this] { reject(); });
  look::followOwner(this);
}

StatsWindow* StatsWindow::openFor(const ProgramPath& program, QWidget* owner) {
  auto* window = new StatsWindow(program, owner);
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The window is sized before centring, so centreOnOwner works from its final size; open()
  // returns at once.
  window->adjustSize();
  look::centreOnOwner(window);
  window->open();
  return window;
}

void StatsWindow::showRecord() {
  const auto lines = statsLines(record_);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    values_[i]->setText(lines[i].value);
    // The accessible name reads the label and the value together, for example "Rondas jugadas:
    // 12".
    values_[i]->setAccessibleName(lines[i].label + QLatin1Char(' ') + lines[i].value);
  }
  cmdBorrar_->setEnabled(record_ != PlayerRecord{});
}

void StatsWindow::cmdBorrar_Click() {
  confirm_ =
      new QMessageBox(QMessageBox::Question, QStringLiteral("Vantrel"),
                      QStringLiteral("¿Borrar las estadísticas?"), QMessageBox::NoButton, this);
  QPushButton* yes = confirm_->addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
  confirm_->addButton(QStringLiteral("No"), QMessageBox::NoRole)->setObjectName("cmdNo");
  yes->setObjectName(QStringLiteral("cmdSi"));
  confirm_->setAttribute(Qt::WA_DeleteOnClose);
  // Any close other than Sí leaves the record as it was. confirm_ is nulled because the box
  // deletes itself on close.
  connect(confirm_, &QMessageBox::finished, this, [this, yes] {
    if (confirm_->clickedButton() == yes) {
      record_ = PlayerRecord{};
      SavePlayerRecord(program_, record_);
      showRecord();
    }
    confirm_ = nullptr;
  });
  confirm_->open();
}

}  // namespace vantrel
