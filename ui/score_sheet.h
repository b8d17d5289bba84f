#pragma once
// frmPuntos: the score sheet, as a text list or as a graph of the four running totals.
// Created at each opening and discarded when closed; it keeps no data of its own.
#include <QDialog>
#include <QStringList>
#include <array>

#include "ui/score_graph.h"

class QLabel;
class QListWidget;
class QRadioButton;

namespace vantrel {

// What the sheet shows: the listed lines, the graph's scale and the players' names.
struct ScoreSheetData {
  std::vector<std::string> lines;  // header first, up to the first empty line
  int mintMaximo = 0;
  int mintMinimo = 0;
  bool mbolFinito = false;
  PerSeat<QString> names;
  ScoreHistory history;  // what the graph is drawn from
};

class ScoreGraphView;

class frmPuntos final : public QDialog {
  Q_OBJECT

 public:
  frmPuntos(ScoreSheetData shown, QWidget* owner);

  const ScoreGraph& graph() const;
  int graphBuilds() const { return graphBuilds_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Activate();
  void optTipo_Click();

  ScoreSheetData data_;
  QListWidget* lstDatos_ = nullptr;
  ScoreGraphView* shpDatos_ = nullptr;
  std::array<QRadioButton*, 2> optTipo_{};
  int graphBuilds_ = 0;
};

}  // namespace vantrel
