#pragma once
// The real message boxes for the screenshot programs; nothing is handed to the desktop's
// browser.
#include <functional>
#include <utility>

#include "platform/desktop.h"

namespace vantrel {

class ShotDesktop final : public Desktop {
 public:
  void openMessage(QWidget* parent, const QString& text, Icon icon,
                   std::function<void()> closed) override {
    real_.openMessage(parent, text, icon, std::move(closed));
  }
  void openQuestion(QWidget* parent, const QString& text,
                    std::function<void(bool)> answered) override {
    real_.openQuestion(parent, text, std::move(answered));
  }
  void openUrl(const QString&) override {}
  QSize screenSizeTwips() const override { return real_.screenSizeTwips(); }

 private:
  QtDesktop real_;
};

}  // namespace vantrel
