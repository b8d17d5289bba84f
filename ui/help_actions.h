#pragma once
// "Como jugar": writes the how-to-play page beside the program and hands it to the
// desktop's browser, or says plainly that it could not be written.
#include <string>

class QWidget;

namespace vantrel {

class Desktop;

void ShowHowToPlay(Desktop& desktop, QWidget* parent, const std::string& folder,
                   const std::string& baseName);

}  // namespace vantrel
