#pragma once
// "Estadísticas": the human's record over every game, with "Borrar" to start it again.
// Modal to the table; the record is read when the window opens and written by "Borrar".
#include <QDialog>
#include <QString>
#include <array>

#include "platform/program_path.h"
#include "settings/player_record.h"

class QLabel;
class QMessageBox;
class QPushButton;

namespace vantrel {

// The five lines the window shows, in order: label and value.
struct StatsLine {
  QString label;
  QString value;
};
std::array<StatsLine, 5> statsLines(const PlayerRecord& record);

class StatsWindow final : public QDialog {
  Q_OBJECT

 public:
  StatsWindow(ProgramPath program, QWidget* owner);

  // A new window, modal to `owner`, deleted when closed.
  static StatsWindow* openFor(const ProgramPath& program, QWidget* owner);

  const PlayerRecord& record() const { return record_; }
  QPushButton* clearButton() const { return cmdBorrar_; }
  // The confirmation "Borrar" opens, while it is open.
  QMessageBox* confirmation() const { return confirm_; }

 private:
  void showRecord();
  void cmdBorrar_Click();

  ProgramPath program_;
  PlayerRecord record_;
  std::array<QLabel*, 5> values_{};
  QPushButton* cmdBorrar_;
  QMessageBox* confirm_ = nullptr;
};

}  // namespace vantrel
