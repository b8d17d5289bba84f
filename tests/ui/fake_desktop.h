#pragma once
// A desktop for window tests: answers message boxes from a script and records what
// would have been shown or opened.
#include <QStringList>
#include <deque>
#include <functional>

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
  // Answered at once, as a player pressing OK: `closed` runs before this returns.
  void openMessage(QWidget*, const QString& text, Icon icon,
                   std::function<void()> closed) override {
    boxes.push_back({text, Buttons::Ok, icon});
    if (onMessage) onMessage(text);
    if (closed) closed();
  }
  QSize screenSizeTwips() const override { return screen; }

  std::vector<Box> boxes;
  std::deque<bool> answers;  // answers to OK/Cancel boxes, in order; OK when empty
  QStringList opened;
  // Runs while a message opened without waiting is still on the screen.
  std::function<void(const QString&)> onMessage;
  QSize screen{1920 * 15, 1080 * 15};
};

}  // namespace vantrel::testing
