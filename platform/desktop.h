#pragma once
// The desktop services the windows need: message boxes, the shell and the screen. Windows receive a
// Desktop so that tests can answer boxes and see what would be opened without a real desktop.
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace vantrel {

class Desktop {
 public:
  enum class Icon { None, Information, Warning, Question };
  enum class Buttons { Ok, OkCancel };

  virtual ~Desktop() = default;
  // A box titled "Vantrel" with an OK button, modal to its window, opened without
  // waiting: `closed` runs when it is dismissed. No box runs an event loop of its own.
  virtual void openMessage(QWidget* parent, const QString& text, Icon icon,
                           std::function<void()> closed) = 0;
  // An OK/Cancel question with the question icon, the same way: `answered` gets true
  // for OK.
  virtual void openQuestion(QWidget* parent, const QString& text,
                            std::function<void(bool)> answered) = 0;
  // Hands a file or a mailto:/http:// address to the desktop; returns at once.
  virtual void openUrl(const QString& url) = 0;
  virtual QSize screenSizeTwips() const = 0;
};

// The real desktop, through Qt.
class QtDesktop final : public Desktop {
 public:
  void openMessage(QWidget* parent, const QString& text, Icon icon,
                   std::function<void()> closed) override;
  void openQuestion(QWidget* parent, const QString& text,
                    std::function<void(bool)> answered) override;
  void openUrl(const QString& url) override;
  QSize screenSizeTwips() const override;
};

inline const QString kProgramTitle = QStringLiteral("Vantrel");

}  // namespace vantrel
