#pragma once
// frmConfig: names, rule options and the game type of a new game. The table creates it
// once and only hides it afterwards, so its boxes keep their ticks between games. It opens
// with the settings it is given and answers with a value: the new game and the settings to
// keep. It is left only through OK; the table saves what it answers.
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

// What OK decides: the game to begin and the settings to keep.
struct NewGame {
  GameSetup setup;
  SettingsValues settings;
};

class frmConfig final : public QDialog {
  Q_OBJECT

 public:
  explicit frmConfig(Desktop& desktop, QWidget* parent = nullptr);

  // Opens the dialog with `current`, modal to its parent and centred on it, without
  // waiting; OK hands what it decided to `answered`. A way to leave without a game would
  // hand it nothing; the dialog offers none.
  void ask(const SettingsValues& current, std::function<void(std::optional<NewGame>)> answered);

 public slots:
  void reject() override;  // Escape: the dialog is left only through OK

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void Form_Load(const SettingsValues& current);
  void chkOpciones_Click();
  void optJuego_Click(int index);
  void cmdJugada_Click(int index);
  void cmdBorrarUltima_Click();
  void cmdBorrarTodas_Click();
  void cmdOk_Click();

  GameType selectedGameType() const;
  void setListBackground(QPalette::ColorRole systemColour);
  void warn(const QString& text);

  Desktop& desktop_;

  std::array<QCheckBox*, 4> chkOpciones_{};
  std::array<QLineEdit*, 4> txtNombre_{};
  std::array<QRadioButton*, 4> optJuego_{};
  std::array<QPushButton*, 8> cmdJugada_{};
  QListWidget* lstJugadas_ = nullptr;
  QPushButton* cmdBorrarUltima_ = nullptr;
  QPushButton* cmdBorrarTodas_ = nullptr;
  QPushButton* cmdOk_ = nullptr;

  BlockStrings blocks_;  // mstrSubir, mstrBajar, mstrTodas, following "Usar los doses."
  std::function<void(std::optional<NewGame>)> answered_;
};

}  // namespace vantrel
