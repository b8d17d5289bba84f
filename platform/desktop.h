#pragma once
// The desktop services the windows need: message boxes, the shell, pending events and
// the screen. Windows receive a Desktop so that tests can answer boxes and see what
// would be opened without a real desktop.
#include <QSize>
#include <QString>

class QWidget;

namespace vantrel {

class Desktop {
 public:
  enum class Icon { None, Information, Warning, Question };
  enum class Buttons { Ok, OkCancel };

  virtual ~Desktop() = default;
  // Modal, titled "Vantrel"; true when OK was pressed.
  virtual bool messageBox(QWidget* parent, const QString& text, Buttons buttons, Icon icon) = 0;
  // Hands a file or a mailto:/http:// address to the desktop; returns at once.
  virtual void openUrl(const QString& url) = 0;
  virtual void processEvents() = 0;
  virtual QSize screenSizeTwips() const = 0;
};

// The real desktop, through Qt.
class QtDesktop final : public Desktop {
 public:
  bool messageBox(QWidget* parent, const QString& text, Buttons buttons, Icon icon) override;
  void openUrl(const QString& url) override;
  void processEvents() override;
  QSize screenSizeTwips() const override;
};

inline const QString kProgramTitle = QStringLiteral("Vantrel");

}  // namespace vantrel
