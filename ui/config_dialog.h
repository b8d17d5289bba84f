#pragma once
// frmConfig: names, rule options and the game type of a new game. The table creates it
// once and only hides it afterwards, so its boxes keep their ticks between games. It is
// left only through OK, which composes the schedule and saves the settings.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "engine/game.h"
#include "engine/schedule.h"
#include "settings/settings.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vantrel {

class Desktop;

class frmConfig final : public QDialog {
  Q_OBJECT

 public:
  // `settings` are the shared values the dialog opens with and OK updates; `save`
  // writes them to the settings file.
  frmConfig(Desktop& desktop, SettingsValues& settings,
            std::function<void(const SettingsValues&)> save, QWidget* parent = nullptr);

  // Opens the dialog, modal to its parent and centred on it, without waiting; OK hands
  // what it decided to `confirmed`.
  void ask(std::function<void(const GameSetup&)> confirmed);

 public slots:
  void reject() override;  // Escape: the dialog is left only through OK

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void Form_Load();
  void chkOpciones_Click();
  void optJuego_Click(int index);
  void cmdJugada_Click(int index);
  void cmdBorrarUltima_Click();
  void cmdBorrarTodas_Click();
  void cmdOk_Click();

  int selectedGameType() const;
  void setListBackground(QPalette::ColorRole systemColour);
  void warn(const QString& text);

  Desktop& desktop_;
  SettingsValues& settings_;
  std::function<void(const SettingsValues&)> save_;

  std::array<QCheckBox*, 4> chkOpciones_{};
  std::array<QLineEdit*, 4> txtNombre_{};
  std::array<QRadioButton*, 4> optJuego_{};
  std::array<QPushButton*, 8> cmdJugada_{};
  QListWidget* lstJugadas_ = nullptr;
  QPushButton* cmdBorrarUltima_ = nullptr;
  QPushButton* cmdBorrarTodas_ = nullptr;
  QPushButton* cmdOk_ = nullptr;

  BlockStrings blocks_;  // mstrSubir, mstrBajar, mstrTodas, following "Usar los doses."
  std::function<void(const GameSetup&)> confirmed_;
};

}  // namespace vantrel
