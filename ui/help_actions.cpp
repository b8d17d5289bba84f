#include "ui/help_actions.h"

#include <QString>
#include <utility>

#include "help/help_page.h"
#include "platform/desktop.h"

namespace vantrel {

void ShowHowToPlay(Desktop& desktop, QWidget* parent, const std::string& folder,
                   const std::string& baseName, std::function<void()> done) {
  const HelpPageResult page = WriteHelpPage(folder, baseName);
  if (!page.written) {
    // A half-written or stale page must not be opened as if all had gone well.
    desktop.openMessage(parent,
                        QStringLiteral("No se ha podido escribir la página de ayuda en ") +
                            QString::fromStdString(page.path) + QStringLiteral("."),
                        Desktop::Icon::Warning, std::move(done));
    return;
  }
  desktop.openUrl(QString::fromStdString(page.path));
  if (done) done();
}

}  // namespace vantrel
