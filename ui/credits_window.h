#pragma once
// The credits window ("Agradeciemientos"): who drew the cards and a word of thanks. It
// only shows its texts and pictures; Escape or the close box closes it.
#include <QDialog>
#include <QSize>
#include <functional>

class QLabel;

namespace vantrel {

class Desktop;

class CreditsWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr QSize kClientTwips{5430, 3030};

  // The desktop gives the screen it is centred on.
  explicit CreditsWindow(const Desktop& desktop, QWidget* parent = nullptr);

  // What the table's "Agradecimientos": a new window, modal to its owner and opened
  // without waiting; `closed` runs when it is dismissed, and the window is then discarded.
  static void openModal(const Desktop& desktop, QWidget* parent, std::function<void()> closed);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
