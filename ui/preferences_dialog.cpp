/*
 * Builds the "Preferencias" dialog: three combo boxes and a checkbox in a form, then "Aceptar" and
 * "Cancelar". Each combo box's index is the value it stands for. The constructor casts the current
 * preferences to indices, and chosen() casts the indices back, so the item lists must keep the
 * order of the enums. openFor opens the dialog modal to its owner without waiting. When it
 * finishes, it hands the callback the chosen values if accepted, or nothing otherwise.
 */
#include "ui/preferences_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/control_look.h"

namespace vantrel {

namespace {

// A list in the order of the values it stands for, with the label that names it.
QComboBox* addChoice(QFormLayout* form, QWidget* parent, const QString& name,
                     const QString& caption, const QStringList& items, int current) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->addItems(items);
  box->setCurrentIndex(current);
  auto* label = new QLabel(caption, parent);
  // The label's & mnemonic moves the focus to the box.
  label->setBuddy(box);
  form->addRow(label, box);
  return box;
}

}  // namespace

PreferencesDialog::PreferencesDialog(const Preferences& current, QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmPreferencias"));
  setWindowTitle(QStringLiteral("Preferencias"));
  setFont(look::plainFont());
  setWindowModality(Qt::WindowModal);

  auto* form = new QFormLayout;
  // "Normal" is index 0 and "Difícil" is index 1, read straight as OpponentLevel values by
  // chosen().
  cboNivel_ = addChoice(
      form, this, QStringLiteral("cboNivel"), QStringLiteral("&Nivel de los contrarios"),
      {QStringLiteral("Normal"), QStringLiteral("Difícil")}, static_cast<int>(current.level));
  chkTeclado_ = new QCheckBox(QStringLiteral("&Jugar con el teclado"), this);
  chkTeclado_->setObjectName(QStringLiteral("chkTeclado"));
  chkTeclado_->setChecked(current.keyboard);
  form->addRow(chkTeclado_);
  // The five items follow TableSize's order, because the index is cast to and from it.
  cboTamano_ =
      addChoice(form, this, QStringLiteral("cboTamano"), QStringLiteral("&Tamaño de la mesa"),
                {QStringLiteral("100%"), QStringLiteral("125%"), QStringLiteral("150%"),
                 QStringLiteral("200%"), QStringLiteral("Ajustar a la pantalla")},
                static_cast<int>(current.tableSize));
  // Unlike the other choices, pace is checked first: a value outside 0..kSlowestPace opens at
  // index 0, "Instantánea".
  cboVelocidad_ = addChoice(form, this, QStringLiteral("cboVelocidad"),
                            QStringLiteral("&Velocidad de los contrarios"),
                            {QStringLiteral("Instantánea"), QStringLiteral("Rápida"),
                             QStringLiteral("Normal"), QStringLiteral("Lenta")},
                            current.pace >= 0 && current.pace <= kSlowestPace ? current.pace : 0);

  auto* buttons = new QDialogButtonBox(this);
  cmdAceptar_ = buttons->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
  cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
  // Enter accepts from anywhere in the dialog.
  cmdAceptar_->setDefault(true);
  cmdCancelar_ = buttons->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
  cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addSpacing(8);
  column->addWidget(buttons);
  // The dialog keeps the size its layout asks for and cannot be resized.
  column->setSizeConstraint(QLayout::SetFixedSize);

  // Top to bottom, whatever order the button box lays its buttons out in.
  setTabOrder(cboNivel_, chkTeclado_);
  setTabOrder(chkTeclado_, cboTamano_);
  setTabOrder(cboTamano_, cboVelocidad_);
  setTabOrder(cboVelocidad_, cmdAceptar_);
  setTabOrder(cmdAceptar_, cmdCancelar_);
  // The dialog opens with the focus on the first choice.
  cboNivel_->setFocus();
}

PreferencesDialog* PreferencesDialog::openFor(
    const Preferences& current, QWidget* owner,
    std::function<void(std::optional<Preferences>)> finished) {
  auto* dialog = new PreferencesDialog(current, owner);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // chosen() is read inside the finished handler. The dialog still exists there, because deletion
  // on close is deferred until control returns to the event loop.
  connect(dialog, &QDialog::finished, dialog, [dialog, finished = std::move(finished)](int result) {
    // With an empty callback, closing the dialog does nothing more.
    if (!finished) return;
    finished(result == QDialog::Accepted ? std::optional(dialog->chosen()) : std::nullopt);
  });
  dialog->adjustSize();
  look::centreOnOwner(dialog);
  dialog->open();
  return dialog;
}

Preferences PreferencesDialog::chosen() const {
  // The fields follow Preferences' order: level, keyboard, table size, pace.
  return {static_cast<OpponentLevel>(cboNivel_->currentIndex()), chkTeclado_->isChecked(),
          static_cast<TableSize>(cboTamano_->currentIndex()), cboVelocidad_->currentIndex()};
}

}  // namespace vantrel
