#pragma once
// The about box: black, the logo, a credit line and two links to the maker. A click on
// the background or the logo, or any key that types a character, closes it.
#include <QDialog>
#include <QSize>
#include <functional>

class QLabel;

namespace vantrel {

class Desktop;

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  static constexpr QSize kClientTwips{5025, 2115};

  explicit AboutBox(Desktop& desktop, QWidget* parent = nullptr);

  // What the table's "Acreca de...": a new box, modal to its owner and opened without
  // waiting; `closed` runs when it is dismissed, and the box is then discarded.
  static void openModal(Desktop& desktop, QWidget* parent, std::function<void()> closed);

  QLabel* mailLink() const { return lblMail_; }
  QLabel* webLink() const { return lblURL_; }
  QLabel* logo() const { return imgLogo_; }
  QLabel* creditLine() const { return lblCredit_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void setUnderlined(QLabel* label, bool underlined);

  Desktop& desktop_;
  QLabel* imgLogo_;
  QLabel* lblCredit_;
  QLabel* lblMail_;
  QLabel* lblURL_;
};

}  // namespace vantrel
