#pragma once
// "Como jugar": writes the how-to-play page beside the program and hands it to the
// desktop's browser, or says plainly that it could not be written.
#include <functional>
#include <string>

class QWidget;

namespace vantrel {

class Desktop;

// `done` runs once the page is handed over, or once the warning is dismissed.
void ShowHowToPlay(Desktop& desktop, QWidget* parent, const std::string& folder,
                   const std::string& baseName, std::function<void()> done = {});

}  // namespace vantrel
