#pragma once
// A desktop for window tests: answers message boxes from a script and records what
// would have been shown or opened.
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "platform/desktop.h"

namespace vantrel::testing {

class FakeDesktop final : public Desktop {
 public:
  struct Box {
    QString text;
    Buttons buttons;
    Icon icon;
  };

  // Answered at once from `answers`.
  void openQuestion(QWidget*, const QString& text, std::function<void(bool)> answered) override {
    boxes.push_back({text, Buttons::OkCancel, Icon::Question});
    bool ok = true;
    if (!answers.empty()) {
      ok = answers.front();
      answers.pop_front();
    }
    if (answered) answered(ok);
  }
  void openUrl(const QString& url) override { opened << url; }
  // Answered at once, as a player pressing OK: `closed` runs before this returns, unless
  // messages are held.
  void openMessage(QWidget*, const QString& text, Icon icon,
                   std::function<void()> closed) override {
    boxes.push_back({text, Buttons::Ok, icon});
    if (onMessage) onMessage(text);
    if (holdMessages) {
      held.push_back(std::move(closed));
      return;
    }
    if (closed) closed();
  }
  // The messages held on the screen, closed in the order they opened.
  void closeHeldMessages() {
    std::vector<std::function<void()>> closing;
    closing.swap(held);
    for (auto& closed : closing) {
      if (closed) closed();
    }
  }
  QSize screenSizeTwips() const override { return screen; }

  std::vector<Box> boxes;
  std::deque<bool> answers;  // answers to OK/Cancel boxes, in order; OK when empty
  QStringList opened;
  // Runs while a message opened without waiting is still on the screen.
  std::function<void(const QString&)> onMessage;
  // With this set, a message stays on the screen until closeHeldMessages().
  bool holdMessages = false;
  std::vector<std::function<void()>> held;
  QSize screen{1920 * 15, 1080 * 15};
};

}  // namespace vantrel::testing
