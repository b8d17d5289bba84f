#pragma once
// Key preview for Escape: the window's action runs whichever of its controls has the
// focus, as the windows that close on Escape expect. Install it once the controls exist.
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <functional>

namespace vantrel {

class EscapeKey final : public QObject {
 public:
  EscapeKey(QWidget* window, std::function<void()> action)
      : QObject(window), action_(std::move(action)) {
    window->installEventFilter(this);
    for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) {
      return false;
    }
    action_();
    return true;
  }

 private:
  std::function<void()> action_;
};

}  // namespace vantrel
