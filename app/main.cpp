// Vantrel: Pocha against three computer players.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/desktop.h"
#include "platform/program_path.h"
#include "platform/random.h"
#include "platform/spanish.h"
#include "ui/table_window.h"

namespace {

constexpr const char* kNoDisplay =
    "vantrel: no display found; run it in a desktop session or under xvfb-run -a "
    "build/vantrel\n";

bool displayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// A display that is named but cannot be reached makes Qt print a trace and abort while
// the application is made. Its messages are held back until then: on success they are
// passed on, on failure one plain line replaces them.
std::vector<QString>& heldBackMessages() {
  static std::vector<QString> messages;
  return messages;
}

void holdBackUntilConnected(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(kNoDisplay, stderr);
    std::_Exit(1);
  }
  heldBackMessages().push_back(qFormatLogMessage(type, context, text));
}

void passOnHeldBackMessages() {
  qInstallMessageHandler(nullptr);
  for (const QString& message : heldBackMessages()) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
  heldBackMessages().clear();
}

}  // namespace

int main(int argc, char* argv[]) {
  // Qt would abort with a long trace; one plain line says what to do instead.
  if (!displayAvailable()) {
    std::fputs(kNoDisplay, stderr);
    return 1;
  }
  qInstallMessageHandler(holdBackUntilConnected);
  QApplication app(argc, argv);
  passOnHeldBackMessages();
  const std::string_view entry = vantrel::desktopEntryId();
  QGuiApplication::setDesktopFileName(QString::fromUtf8(entry.data(), entry.size()));
  vantrel::installSpanishTexts(app);

  // The one seeding of the run.
  vantrel::SeededRandom random(vantrel::seedFromClock());
  vantrel::QtDesktop desktop;

  vantrel::frmMain table(desktop, random, vantrel::currentProgram());
  table.show();
  return app.exec();
}
