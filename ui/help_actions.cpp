#include "ui/help_actions.h"

#include <QString>

#include "help/help_page.h"
#include "platform/desktop.h"

namespace vantrel {

void ShowHowToPlay(Desktop& desktop, QWidget* parent, const std::string& folder,
                   const std::string& baseName) {
  const HelpPageResult page = WriteHelpPage(folder, baseName);
  if (!page.written) {
    // A half-written or stale page must not be opened as if all had gone well.
    desktop.messageBox(parent,
                       QStringLiteral("No se ha podido escribir la página de ayuda en ") +
                           QString::fromStdString(page.path) + QStringLiteral("."),
                       Desktop::Buttons::Ok, Desktop::Icon::Warning);
    return;
  }
  desktop.openUrl(QString::fromStdString(page.path));
}

}  // namespace vantrel
