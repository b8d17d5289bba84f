#pragma once
// "Preferencias": the added choices of "Juego → Preferencias…", in one window. It shows
// the values it opens with and hands back the new ones on "Aceptar", nothing on
// "Cancelar" or Escape; writing them is the caller's (settings/preferences.h).
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "settings/preferences.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace vantrel {

class PreferencesDialog final : public QDialog {
  Q_OBJECT

 public:
  PreferencesDialog(const Preferences& current, QWidget* owner);

  // A new window, modal to `owner` and centred on it, deleted when closed; it opens
  // without waiting and hands `finished` the chosen values, or nothing when cancelled.
  static PreferencesDialog* openFor(const Preferences& current, QWidget* owner,
                                    std::function<void(std::optional<Preferences>)> finished);

  Preferences chosen() const;

 private:
  QComboBox* cboNivel_;
  QCheckBox* chkTeclado_;
  QComboBox* cboTamano_;
  QComboBox* cboVelocidad_;
  QPushButton* cmdAceptar_;
  QPushButton* cmdCancelar_;
};

}  // namespace vantrel
